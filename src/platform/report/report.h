#pragma once
// The report engine of every printed document, slip, label sheet and list.
//
// A report is a page (paper, orientation, margins), a data set (a db::Query or rows in memory)
// and bands (title, page header, column header, detail, group footers, page footer, summary)
// that hold elements (labels, data texts with masks, shapes, pictures, line numbers, sums, page
// numbers, print date and time, barcodes). Each render runs the report's before-print handler
// first, resets every running value and lays the bands out into a page model (page_model.h),
// which the preview window, the default printer and PDF files draw. See docs/report_engine.md.
//
//   report::Report rep("TrWork_Page");
//   rep.setPaper(report::Paper::mm(215.9, 165.1));
//   rep.onBeforePrint([&] { lines.open(); rep.setMargins(prnTop, prnLeft, std::max(0.0, 12.5 - prnTop), 10); });
//   rep.setDataSet(lines);
//   auto *row = rep.detail(5.6);
//   row->addField("QRDBText1", {6.6, 0, 5.0}, "pro_qty");
//   row->addField("QRDBText2", {12.2, 0, 30.4}, "pro_name");
//   row->addField("QRDBText3", {42.6, 0, 12.4}, "total", "##,###,##0.00", {}, report::Align::Right);
//   rep.preview();
//
// Element geometry is always in millimetres from the band's top left corner (left, top, width,
// height; a height of 0 gives a text one line of its font). Page values (paper, margins) are in
// the report's units (millimetres unless setUnits(Unit::Inches)). Everything runs on the
// user-interface thread.
#include "platform/report/page_model.h"
#include "platform/report/row_spool.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
namespace db { class Query; }

namespace report {

// Screen pixels of a layout (96 per inch) in millimetres: px(69) is 18.26 mm.
constexpr double px(double screenPixels) { return screenPixels * 25.4 / 96.0; }

enum class Unit { Millimetres, Inches };
enum class Orientation { Portrait, Landscape };

// A paper size in millimetres, as it stands in portrait.
struct Paper {
  double widthMm = 215.9;
  double heightMm = 279.4;
  static Paper letter() { return {215.9, 279.4}; }
  static Paper a4() { return {210.0, 297.0}; }
  static Paper halfLetter() { return {215.9, 139.7}; }   // 8.5 x 5.5 in
  static Paper mm(double w, double h) { return {w, h}; }
  static Paper inches(double w, double h) { return {w * 25.4, h * 25.4}; }
};

// Place of an element in its band, in millimetres.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// ---------------------------------------------------------------------------------------------
// Data: a set of rows with named fields (names compare without regard to case).

class RowSet {
public:
  RowSet() = default;
  explicit RowSet(const QStringList &fields);
  // Every row of an open (or openable) query, from its first row; the query is left at its end.
  static RowSet fromQuery(db::Query &query);

  const QStringList &fields() const { return fields_; }
  int fieldIndex(const QString &name) const;    // -1 when there is no such field
  int size() const { return base_ + int(rows_.size()); }   // every row added, also those let go
  bool empty() const { return size() == 0; }
  void addRow(std::vector<QVariant> values);    // values in field order (missing ones are null)
  void addRow(std::initializer_list<QVariant> values) { addRow(std::vector<QVariant>(values)); }
  int addField(const QString &name);            // a new field, null in every row; returns its index
  const QVariant &at(int row, int field) const;
  void set(int row, int field, const QVariant &value);
  // Rows before this one are let go (a report reading its query row by row keeps only the rows
  // its bands still see); their numbers stay as they were.
  void dropBefore(int row);

private:
  QStringList fields_;
  QHash<QString, int> index_;
  std::vector<std::vector<QVariant>> rows_;
  int base_ = 0;   // the number of the first row held
};

// One row of a row set, as band handlers and data texts see it. A field the row set does not
// have reads as a null value (empty text, 0).
class Row {
public:
  Row() = default;
  Row(const RowSet *set, int index) : set_(set), index_(index) {}
  bool isValid() const { return set_ && index_ >= 0 && index_ < set_->size(); }
  int index() const { return index_; }
  QVariant value(const QString &field) const;
  QString str(const QString &field) const { return value(field).toString(); }
  double num(const QString &field) const;
  bool has(const QString &field) const { return set_ && set_->fieldIndex(field) >= 0; }

private:
  const RowSet *set_ = nullptr;
  int index_ = -1;
};

// ---------------------------------------------------------------------------------------------
// Elements

class Band;
class Report;

class Element {
public:
  virtual ~Element() = default;
  const QString &name() const { return name_; }
  const Box &box() const { return box_; }
  void setBox(const Box &b) { box_ = b; }
  void setLeft(double x) { box_.x = x; }
  void setTop(double y) { box_.y = y; }
  void setWidth(double w) { box_.w = w; }
  void setHeight(double h) { box_.h = h; }
  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  Band *band() const { return band_; }

protected:
  Element(Band *band, const QString &name, const Box &box) : band_(band), name_(name), box_(box) {}
  friend class Band;
  friend class Report;
  Band *band_;
  QString name_;
  Box box_;
  bool visible_ = true;
};

// What all text elements share.
class TextElement : public Element {
public:
  const Font &font() const { return font_; }
  void setFont(const Font &f) { font_ = f; }
  Align alignment() const { return align_; }
  void setAlignment(Align a) { align_ = a; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { wordWrap_ = w; }
  // Transparent (the default) draws the text alone; opaque fills the box with the background.
  bool isTransparent() const { return transparent_; }
  void setTransparent(bool t) { transparent_ = t; }
  void setColor(const QColor &c) { color_ = c; }
  void setBackground(const QColor &c) { background_ = c; }
  const QColor &color() const { return color_; }
  const QColor &background() const { return background_; }

protected:
  TextElement(Band *band, const QString &name, const Box &box, const Font &font, Align align)
      : Element(band, name, box), font_(font), align_(align) {}
  friend class Report;
  Font font_;
  Align align_;
  bool wordWrap_ = false;
  bool transparent_ = true;
  QColor color_ = Qt::black;
  QColor background_ = Qt::white;
};

// A fixed text (its caption may be changed by the handlers).
class Label : public TextElement {
public:
  const QString &text() const { return text_; }
  void setText(const QString &t) { text_ = t; }

private:
  friend class Band;
  Label(Band *band, const QString &name, const Box &box, const QString &text, const Font &font, Align align)
      : TextElement(band, name, box, font, align), text_(text) {}
  QString text_;
};

using ValueFn = std::function<QVariant(const Row &)>;

// A value of the current row (a field, or a computed value), printed under a mask.
class DataText : public TextElement {
public:
  const QString &field() const { return field_; }
  void setField(const QString &f) { field_ = f; expr_ = {}; }
  void setExpression(ValueFn fn) { expr_ = std::move(fn); }
  const QString &mask() const { return mask_; }
  void setMask(const QString &m) { mask_ = m; }
  QString textFor(const Row &row) const;

private:
  friend class Band;
  DataText(Band *band, const QString &name, const Box &box, const Font &font, Align align)
      : TextElement(band, name, box, font, align) {}
  QString field_;
  ValueFn expr_;
  QString mask_;
};

// Values of the run: the running line number (rows printed so far), the page number, the date
// and time of the print. An optional text stands before the value ("หน้า ").
class SysData : public TextElement {
public:
  enum Kind { LineNumber, PageNumber, Date, Time, DateTime };
  Kind kind() const { return kind_; }
  void setPrefix(const QString &p) { prefix_ = p; }
  const QString &prefix() const { return prefix_; }
  void setMask(const QString &m) { mask_ = m; }

private:
  friend class Band;
  friend class Report;
  SysData(Band *band, const QString &name, const Box &box, Kind kind, const Font &font, Align align)
      : TextElement(band, name, box, font, align), kind_(kind) {}
  Kind kind_;
  QString prefix_;
  QString mask_;
};

// A sum of a field (or computed value) over the rows printed so far. Each render starts it at 0;
// with resetAfterPrint it starts again after its band has printed (the default in group footers,
// where it then restarts at every group).
class Sum : public TextElement {
public:
  void setMask(const QString &m) { mask_ = m; }
  const QString &mask() const { return mask_; }
  void setResetAfterPrint(bool r) { resetAfterPrint_ = r; }
  bool resetAfterPrint() const { return resetAfterPrint_; }
  double value() const { return value_; }

private:
  friend class Band;
  friend class Report;
  Sum(Band *band, const QString &name, const Box &box, const Font &font, Align align)
      : TextElement(band, name, box, font, align) {}
  QString field_;
  ValueFn expr_;
  QString mask_;
  bool resetAfterPrint_ = false;
  double value_ = 0;
};

// A frame, a horizontal or vertical rule (drawn along the box's top or left edge).
class Shape : public Element {
public:
  enum Kind { Rectangle, HorizontalLine, VerticalLine };
  Kind kind() const { return kind_; }
  void setDotted(bool d) { dotted_ = d; }
  void setPenWidth(double mm) { penWidth_ = mm; }

private:
  friend class Band;
  friend class Report;
  Shape(Band *band, const QString &name, const Box &box, Kind kind) : Element(band, name, box), kind_(kind) {}
  Kind kind_;
  bool dotted_ = false;
  double penWidth_ = 0.26;
};

// A picture loaded from a file (BMP, JPEG), stretched into its box by default.
class Picture : public Element {
public:
  // Loads the file; raises AppError naming the file when it cannot be read.
  void load(const QString &path);
  void setImage(const QImage &image) { image_ = image; }
  void clear() { image_ = QImage(); }
  const QImage &image() const { return image_; }
  void setStretch(bool s) { stretch_ = s; }

private:
  friend class Band;
  friend class Report;
  Picture(Band *band, const QString &name, const Box &box) : Element(band, name, box) {}
  QImage image_;
  bool stretch_ = true;
};

// A barcode symbol fitted into its box. EAN-13 codes are completed with their check digit.
class BarcodeBox : public Element {
public:
  void setCode(const QString &code) { code_ = code; }
  const QString &code() const { return code_; }
  void setSymbology(barcode::Symbology s) { symbology_ = s; }
  barcode::Symbology symbology() const { return symbology_; }
  void setShowText(bool s) { showText_ = s; }
  void setTextFont(const Font &f) { textFont_ = f; }
  void setField(const QString &f) { field_ = f; }   // take the code from the row instead

private:
  friend class Band;
  friend class Report;
  BarcodeBox(Band *band, const QString &name, const Box &box, barcode::Symbology s)
      : Element(band, name, box), symbology_(s) {}
  QString code_;
  QString field_;
  barcode::Symbology symbology_;
  bool showText_ = true;
  Font textFont_{QStringLiteral("MS Sans Serif"), 10};
};

// ---------------------------------------------------------------------------------------------
// Bands

// What a band's before-print handler gets: the band (its height and elements may be changed),
// the current row, and the choice to print the band (for a detail band, false skips the row:
// no line number, no sums).
struct BandEvent {
  Band &band;
  const Row &row;
  bool print = true;
  int page = 0;
};

class Band {
public:
  BandType type() const { return type_; }
  double height() const { return height_; }
  void setHeight(double mm) { height_ = mm; }
  bool isEnabled() const { return enabled_; }
  // A disabled band never prints (a disabled detail band still counts its rows into the sums
  // and still breaks its groups).
  void setEnabled(bool e) { enabled_ = e; }
  void onBeforePrint(std::function<void(BandEvent &)> fn) { beforePrint_ = std::move(fn); }
  Report &report() const { return *report_; }

  // Elements, drawn in the order they are added (a later one over an earlier one). Fonts
  // default to the report's default font.
  Label *addLabel(const QString &name, const Box &box, const QString &text, std::optional<Font> font = {},
                  Align align = Align::Left);
  DataText *addField(const QString &name, const Box &box, const QString &field, const QString &mask = {},
                     std::optional<Font> font = {}, Align align = Align::Left);
  DataText *addValue(const QString &name, const Box &box, ValueFn value, const QString &mask = {},
                     std::optional<Font> font = {}, Align align = Align::Left);
  // A field of another query than the data set (the document header beside its lines), read from
  // that query's current row when the band prints; a closed query, its end or a field it does not
  // have print as an empty text.
  DataText *addField(const QString &name, const Box &box, db::Query &source, const QString &field,
                     const QString &mask = {}, std::optional<Font> font = {}, Align align = Align::Left);
  SysData *addSysData(const QString &name, const Box &box, SysData::Kind kind, std::optional<Font> font = {},
                      Align align = Align::Left);
  SysData *addLineNumber(const QString &name, const Box &box, std::optional<Font> font = {}, Align align = Align::Center) {
    return addSysData(name, box, SysData::LineNumber, font, align);
  }
  SysData *addPageNumber(const QString &name, const Box &box, std::optional<Font> font = {}, Align align = Align::Left) {
    return addSysData(name, box, SysData::PageNumber, font, align);
  }
  Sum *addSum(const QString &name, const Box &box, const QString &field, const QString &mask = {},
              std::optional<Font> font = {}, Align align = Align::Right);
  Sum *addSum(const QString &name, const Box &box, ValueFn value, const QString &mask = {},
              std::optional<Font> font = {}, Align align = Align::Right);
  Shape *addRect(const QString &name, const Box &box);
  Shape *addHLine(const QString &name, double x, double y, double width);
  Shape *addVLine(const QString &name, double x, double y, double height);
  Picture *addPicture(const QString &name, const Box &box);
  BarcodeBox *addBarcode(const QString &name, const Box &box, barcode::Symbology symbology);

  const std::vector<std::unique_ptr<Element>> &elements() const { return elements_; }

private:
  friend class Report;
  Band(Report *report, BandType type, double height) : report_(report), type_(type), height_(height) {}
  template <class T> T *keep(T *e);
  Report *report_;
  BandType type_;
  double height_;
  bool enabled_ = true;
  std::function<void(BandEvent &)> beforePrint_;
  std::vector<std::unique_ptr<Element>> elements_;
  // group footers
  QString groupField_;
  ValueFn groupKey_;
};

// ---------------------------------------------------------------------------------------------
// The report

class Report {
public:
  explicit Report(const QString &name = {});
  ~Report();
  Report(const Report &) = delete;
  Report &operator=(const Report &) = delete;

  const QString &name() const { return name_; }
  void setCaption(const QString &c) { caption_ = c; }   // the preview window's title

  // Page. Values in the report's units.
  void setUnits(Unit u) { units_ = u; }
  Unit units() const { return units_; }
  void setPaper(const Paper &p) { paper_ = p; }
  void setPaperSize(double width, double length);      // in the report's units
  void setOrientation(Orientation o) { orientation_ = o; }
  void setMargins(double top, double left, double bottom, double right);
  void setTopMargin(double v);
  void setLeftMargin(double v);
  void setBottomMargin(double v);
  void setRightMargin(double v);
  double topMargin() const;
  double leftMargin() const;
  double bottomMargin() const;
  double rightMargin() const;
  QSizeF pageSizeMm() const;                           // as laid out (landscape swapped)
  // Page header on the first page and page footer on the last page (both on by default).
  void setFirstPageHeader(bool on) { firstPageHeader_ = on; }
  void setLastPageFooter(bool on) { lastPageFooter_ = on; }
  // Print (title, headers, summary, footers) when the data set has no row (off by default:
  // then nothing is printed or shown).
  void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }
  void setDefaultFont(const Font &f) { defaultFont_ = f; }
  const Font &defaultFont() const { return defaultFont_; }

  // Data. Without a data set the detail band prints once. The query is read afresh at every
  // render, after the before-print handler (which may open it): band handlers see the current
  // row in BandEvent::row.
  void setDataSet(db::Query &query);
  void setRows(RowSet rows);
  // Rows kept in a spool (a report window's processing), read in order at every render.
  void setRows(std::shared_ptr<const RowSpool> rows);
  void clearDataSet();
  // A computed field added to every row (a calculated field of the query).
  void addCalcField(const QString &name, ValueFn value);

  // Bands (created on first use; the height is set when given).
  Band *title(double height = -1);
  Band *pageHeader(double height = -1);
  Band *columnHeader(double height = -1);
  Band *detail(double height = -1);
  Band *pageFooter(double height = -1);
  Band *summary(double height = -1);
  // A group on a field or an expression: its footer prints when the value changes between two
  // rows and after the last row (groups added first are the outer ones). No header is printed.
  Band *addGroupFooter(const QString &field, double height);
  Band *addGroupFooter(ValueFn key, double height);

  // Events. Before-print runs at the start of every render (preview, print, PDF, prepare), after
  // the running values have been reset; an exception from it (a missing logo) stops the render
  // and reaches the caller. After-preview runs when the preview window has closed, after-print
  // when printing has ended (for a print from the preview window: once that window has closed).
  void onBeforePrint(std::function<void()> fn) { beforePrint_ = std::move(fn); }
  void onAfterPreview(std::function<void()> fn) { afterPreview_ = std::move(fn); }
  void onAfterPrint(std::function<void()> fn) { afterPrint_ = std::move(fn); }
  // The print window hosting this report is released (deleteLater) once the preview has closed or
  // printing has ended, after the events.
  void releaseWhenDone(QObject *host) { releaseTarget_ = host; }

  // Outputs. preview() and print() fire their after-events and release the print window also
  // when there is nothing to show (an empty data set without setPrintIfEmpty); when the render
  // fails (the before-print handler raised) the error reaches the caller, no after-event runs and
  // the print window is still released.
  Document prepare();                       // render into the page model only
  // Renders for a preview: every page goes to a page spool as it is laid out (a bounded part of
  // it in memory, the rest in a temporary file); the document reads its pages from it.
  Document prepareSpooled();
  void preview();                           // modal preview; returns when it is closed
  // The default printer, no dialog, one copy. When the installation setting print/pdf_folder
  // names a folder (relative: inside the application folder) the print goes to a new PDF file
  // there instead (the folder is created when missing); with neither a printer nor that setting
  // it raises AppError "ไม่พบเครื่องพิมพ์".
  void print();
  // Renders into a PDF file, page by page as the pages are laid out (raises AppError on failure,
  // leaving no partial file). The document returned holds the first pages of the model only
  // (pageCount() counts them all).
  Document writePdf(const QString &path);
  // The PDF file that the last print of this report wrote to the print/pdf_folder (empty: none).
  const QString &lastOutputFile() const { return lastOutputFile_; }
  // The folder of print/pdf_folder as an absolute path (empty when prints go to the printer).
  static QString pdfFolder();

  // Running values of the render in progress.
  int lineNumber() const { return lineNo_; }
  int pageNumber() const { return pageNo_; }

  // An element by name (nullptr when none, or of another kind).
  Element *element(const QString &name) const;
  template <class T> T *get(const QString &name) const { return dynamic_cast<T *>(element(name)); }

private:
  friend class Band;
  struct Run;
  Band *band(BandType type, double height);
  double toMm(double v) const { return units_ == Unit::Inches ? v * 25.4 : v; }
  double fromMm(double v) const { return units_ == Unit::Inches ? v / 25.4 : v; }
  void layout(Run &run);
  // One render: the before-print handler, then the pages, each handed to sink as it is finished
  // (an empty sink keeps them in the returned document).
  Document renderPages(const std::function<void(const Document &, Page &&)> &sink);
  void printDocument(const Document &doc);
  void printStreamed();
  void finish();

  QString name_;
  QString caption_;
  Unit units_ = Unit::Millimetres;
  Paper paper_;
  Orientation orientation_ = Orientation::Portrait;
  double top_ = 10, left_ = 10, bottom_ = 10, right_ = 10;   // millimetres
  bool firstPageHeader_ = true;
  bool lastPageFooter_ = true;
  bool printIfEmpty_ = false;
  Font defaultFont_;

  db::Query *query_ = nullptr;
  std::optional<RowSet> rows_;
  std::shared_ptr<const RowSpool> spool_;
  std::vector<std::pair<QString, ValueFn>> calcFields_;

  std::unique_ptr<Band> title_, pageHeader_, columnHeader_, detail_, pageFooter_, summary_;
  std::vector<std::unique_ptr<Band>> groups_;

  std::function<void()> beforePrint_, afterPreview_, afterPrint_;
  QPointer<QObject> releaseTarget_;

  int lineNo_ = 0;
  int pageNo_ = 0;
  bool rendering_ = false;
  QString lastOutputFile_;
};

// ---------------------------------------------------------------------------------------------
// Tests: while capturing, preview() and print() render and record the page model and return at
// once (no window, no printer; a print still writes its PDF file when print/pdf_folder is set);
// the events still run. Under the offscreen platform preview() never opens its window and print()
// never reaches a printer, capturing or not.
class Capture {
public:
  struct Entry {
    QString kind;       // "preview" or "print"
    QString report;     // the report's name
    Document document;
    QString file;       // a print sent to print/pdf_folder: the PDF file written
  };
  static void begin();                          // start capturing, clear everything
  static void end();
  static bool active();
  // The next preview behaves as if the user pressed its print button (count times) before
  // closing it: each press renders afresh and is recorded as a "print".
  static void queuePrintFromPreview(int count = 1);
  // The print date and time used while capturing (an invalid value: the clock).
  static void setNow(const QDateTime &now);
  static QDateTime now();
  static const std::vector<Entry> &entries();
  static const Entry &last();                   // the last record (an empty one when none)
  static void clear();
};

} // namespace report
