#pragma once
// The document windows of the embedded file (the device window and the goods receipt) share their
// frame: the tool bar, the party and document boxes, the line grid, the totals, the document
// search page and the party search page, with their Enter keys and the party they show. Each
// window builds its page from these pieces and adds its own controls and handlers.
#include "core/program_globals.h"
#include "embedded_entry/work_store.h"
#include "platform/db.h"
#include "shop/money.h"
#include "widgets/kit.h"

#include <QStringList>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace work {

class DocumentWindow : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  // openFlag: the program-wide flag that keeps the window single; cleared when it closes.
  DocumentWindow(QWidget *parent, bool ProgramGlobals::*openFlag);
  ~DocumentWindow() override;

  int kind = 1;
  Header record;                  // the header record
  front::BillTotals totals;
  // The party of the document (last looked up or loaded).
  struct Party {
    QString no, name, card, birth, group, cre, add1, add2, add4, zip, tel, fax;
    shop::Money disc;   // the party's discount
  } party;
  db::Connection &connection() { return Database1; }

public Q_SLOTS:
  // "ยกเลิก" of the party search page: back to the document, ready for a code.
  void Button3Click();

protected:
  void closeEvent(QCloseEvent *e) override;
  // A document is being typed (new or edited): Enter in the discount box goes on to the save.
  virtual bool typing() const = 0;

  // The pieces, each created with its controls' names.
  QFrame *buildToolbar();
  // The party's code, name and address boxes; besideCode goes to the right of the code box.
  QGridLayout *buildPartyBoxes(QWidget *page, QWidget *besideCode = nullptr);
  // Number, date, term, due date, staff, reference and header discount.
  QGridLayout *buildDocumentBoxes(QWidget *page);
  // The lines of the document (Table4 in DBGrid2), read-only; name stretches.
  QTableView *buildLineGrid(QWidget *page, const QList<widgets::RowList::Column> &columns);
  QHBoxLayout *buildTotals(QWidget *page);
  // The document search page: the given controls first, then the ordering group RadioGroup3 of
  // orders, the search box and the way back (Button6, captioned back). fields are the list's
  // columns the search box matches, by the ordering chosen; Enter in the box moves the list to the
  // first row that starts with the text and the focus to the list (toList) or to the way back.
  QWidget *buildDocumentSearch(const QList<QWidget *> &before, const QStringList &orders, const QString &back,
                               const QList<widgets::RowList::Column> &columns, const QStringList &fields,
                               bool toList);
  // The party search page over list_cust: by code or by name, the list and "ใช้ข้อมูลนี้" / "ยกเลิก".
  QWidget *buildPartySearch();
  // The Enter keys the two windows share (the party's address boxes, the reference, the discount,
  // the due date, the line grid's columns).
  void wireSharedKeys();

  // The searched field of the document search page by its ordering.
  QString searchField() const;

  // The party and header boxes read-only; unlocked, the party code, date, reference and discount
  // can be typed (the number, the due date and the party's details stay shown only).
  void LockHeaderBoxes(bool locked);
  // The party's row of a register query; zeroDiscount for the kinds whose party discount is 0.
  void takeParty(const widgets::RowList &rows, int row, bool zeroDiscount);
  // The party of the code typed (byName: of the name matched as a LIKE pattern, as typed) in the
  // party table. Not found: "ไม่พบ รหัสลูกค้านี้..", the party emptied and the code box emptied and
  // focused, and false.
  bool findParty(const QString &table, const QString &text, bool byName, bool zeroDiscount);
  // The party search page in place of the document, the tool bar hidden, the search box focused.
  void showPartySearch();
  void clearParty() { party = Party{}; }
  void ShowPartyBoxes();
  // The totals shown, the tax labels with the VAT kinds only.
  void showTotals(shop::Money total, shop::Money discount, shop::Money tax, shop::Money sum);
  // The document page and the tool bar again.
  void backToDocument();

  // A handler as an event of the window (its failure shown in the error box).
  template <class T>
  auto guarded(void (T::*fn)()) {
    return [this, fn] { guardEvent([this, fn] { (static_cast<T *>(this)->*fn)(); }); };
  }

  db::Connection Database1;
  bool activated_ = false;
  widgets::EnterKeys *keys_ = nullptr;
  widgets::RowList *q_master = nullptr, *Table4 = nullptr, *Query_Search = nullptr, *list_cust = nullptr;
  widgets::RadioGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
  widgets::DbNavigator *DBNavigator1 = nullptr;
  QFrame *Panel2 = nullptr;
  QStackedWidget *PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr, *Inv_Seek = nullptr, *fine_cust_mobile = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
              *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton9 = nullptr,
              *SpeedButton10 = nullptr, *Button88 = nullptr;
  QPushButton *Button3 = nullptr, *Button6 = nullptr, *Button7 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;
  QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
            *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit26 = nullptr, *DBEdit1 = nullptr,
            *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr;
  QLabel *Label2 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label13 = nullptr, *Label16 = nullptr,
         *Label17 = nullptr, *Label19 = nullptr, *Label24 = nullptr, *Label44 = nullptr, *Label50 = nullptr,
         *Label55 = nullptr, *Label60 = nullptr, *Label62 = nullptr, *Panel3 = nullptr;
  QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid4 = nullptr;

private:
  bool ProgramGlobals::*openFlag_;
  QStringList searchFields_;
};

} // namespace work
