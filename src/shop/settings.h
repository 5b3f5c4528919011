#pragma once
// The shop's settings: the one row of table tavinsys, read once by each window that needs it
// (Settings::read) and held as typed values. The codes of the row are texts of one character;
// here each becomes an enum or a flag, and a code outside its list reads as the value that the
// window using it takes for "any other value".
//
// The settings and establishment windows edit the row itself (every column as it is stored, the
// ones no code reads included) and keep their own select and update.
#include "shop/document_heads.h"
#include "shop/totals.h"

#include <QString>

namespace db { class Connection; }

namespace shop {

// line1: how the document forms print.
enum class Stationery {
  Preprinted,   // "0": pre-printed forms, data only
  Plain,        // "1": plain paper, frames and headings printed
  Unchanged     // any other value: the form keeps the layout it was built with
};
// line2: the layout of the ordering screen's documents, "0" to "8"; None for any other value.
enum class BillLayout {
  HalfLetterByCode = 0, LetterByCode, HalfLetterByLine, LetterByLine, SlipDetail, SlipPage, SlipDetailSum,
  SlipPageSum, Custom, None
};
// view1: what a print does.
enum class PrintView {
  Preview,   // "0"
  Print,     // "1": at once, on the default printer
  None       // any other value ("2" "ไม่ใช้"): no document
};
// pos_print: the document a bill close prints ("0" delivery note, "1" receipt, "2" document set).
enum class DefaultDocument { DeliveryNote, Receipt, DocumentSet, None };
// have_vat: the tax system. Without ("0") gives the odd document kinds, With ("1") the even ones;
// the report windows take any other value as "documents of both kinds".
enum class VatSystem { Without, With, Other };
// pack: what the stock card counts on each line.
enum class StockCardCount {
  BothColumns,   // "0": the quantity under both received and issued, balance 0
  ByDirection,   // "1": received or issued by the document's direction
  Nothing        // any other value: the counted columns stay empty
};
// timmer: timed use of tables and rooms. The screen lays out its timing page unless the code is
// "0"; the header save and the timers act only on "1".
enum class TimedUse { Off, On, Other };

struct Settings {
  bool found = false;   // false: no row; every value below is its default

  // Establishment (also copied into the program-wide values at start-up).
  QString of_no, of_name, of_add1, of_add2, of_add3, of_add4, of_zip, of_tel, of_fax, of_email, of_taxid;

  Prefixes prefixes;

  Stationery stationery = Stationery::Unchanged;   // line1
  BillLayout billLayout = BillLayout::None;        // line2
  BillLayout entryLayout = BillLayout::None;       // line5: the embedded file's entry documents
  int couponLayout = 0;                            // line3: 0 half-Letter, 1 roll
  bool logo = true;                                // line4 other than "0": logo.bmp on documents
  PrintView printView = PrintView::None;           // view1
  double prnTop = 0, prnLeft = 0;                  // print offsets in millimetres
  DefaultDocument defaultDocument = DefaultDocument::None;   // pos_print
  bool showDates = true;                           // hide_date other than "0"
  VatSystem vatSystem = VatSystem::Other;          // have_vat
  bool withVat = false;                            // have_vat "1": VAT documents (even kinds)
  VatStyle vatStyle = VatStyle::OnTop;             // type_vat
  QString vatStyleCode;                            // type_vat as stored: the v_status a line copies
  bool sendLater = false;                          // fg_send "1": kitchen sends later
  TimedUse timedUse = TimedUse::Other;             // timmer
  QString timedUseStored;                          // timmer as stored: the timer an entry record copies
  QString comPort;                                 // com_port: "0" none, "1" to "8" COM1 to COM8
  QString accessoryName;                           // the word for the place that is sold
  StockCardCount stockCardCount = StockCardCount::Nothing;   // pack

  // The document kind of the ordering screen's bills: 2 with VAT, 1 otherwise.
  int billKind() const { return withVat ? 2 : 1; }
  // have_vat as the program-wide copy holds it: "0", "1", or empty for any other value.
  QString vatSystemCode() const;
  // The codes as the stored records copy them (a bill's timer, a line's fg_send).
  QString timedUseCode() const;
  QString sendCode() const { return sendLater ? QStringLiteral("1") : QStringLiteral("0"); }

  // Reads the row (a missing row gives the defaults, found false).
  static Settings read(db::Connection &conn);
};

// The code texts as the row stores them.
BillLayout billLayoutOf(const QString &line2);
PrintView printViewOf(const QString &view1);
DefaultDocument defaultDocumentOf(const QString &posPrint);
Stationery stationeryOf(const QString &line1);
TimedUse timedUseOf(const QString &timmer);
VatSystem vatSystemOf(const QString &haveVat);
StockCardCount stockCardCountOf(const QString &pack);

} // namespace shop
