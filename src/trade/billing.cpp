/*
 * Two windows that follow billing notes and the money due on them, one over the invoice table for
 * customers and one over order0 for suppliers. A shared base builds two linked grids: notes on one
 * side, the documents of the current note on the other, with a grand total and a status editor
 * below. A query fills the note list, a row change there reloads the documents, and a save writes
 * one status to the listed documents before reloading them. While the notes are being loaded,
 * building_ holds back the row-change handlers. The print buttons copy the loaded rows into a
 * BillingPrintData and open a preview.
 */
#include "trade/billing.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/front_messages.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_mask.h"
#include "settings/form_util.h"
#include "trade/billing_prints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include "widgets/buddhist_date_edit.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

VELMORA_REGISTER_WINDOW(TP_Bill2)
VELMORA_REGISTER_WINDOW(TR_Bill)

using widgets::RowList;

namespace trade {

namespace {

const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
const QString kBusy = QStringLiteral("  ....กำลังประมวลผล....");

// A grid column shown with a number mask.
class MaskDelegate : public QStyledItemDelegate {
public:
  MaskDelegate(QObject *parent, QString mask) : QStyledItemDelegate(parent), mask_(std::move(mask)) {}
  // Only the shown text changes; the list keeps its own value. Text that does not parse as a
  // number is shown as it stands.
  QString displayText(const QVariant &value, const QLocale &) const override {
    const auto n = widgets::parseNumber(value.toString());
    return n ? numfmt::formatFloat(*n, mask_) : value.toString();
  }
  void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  }

private:
  QString mask_;
};

// Copies the listed fields of each row into a report row set. The names in "as" replace the field
// names by position, so both lists need the same length and order; the windows use this to hand
// their differently named sums to the reports as note_total.
report::RowSet rowsOf(const RowList *l, const QStringList &fields, const QStringList &as = {}) {
  report::RowSet s(as.isEmpty() ? fields : as);
  for (int i = 0; i < l->count(); ++i) {
    std::vector<QVariant> v;
    for (const QString &f : fields) v.push_back(l->valueAt(i, f));
    s.addRow(std::move(v));
  }
  return s;
}

} // namespace

// The order matters: a text's position is the fg_ok value stored in the database, so 0 is not yet
// handled, 1 is money received and 2 is waiting to be collected. Both the filter and the status
// editor use these positions directly.
QStringList BillingWindow::statusTexts() {
  return {QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"), QStringLiteral("รอเรียกเก็บ")};
}

// headerTable is the table whose fg_ok a save updates. The two lists are created here, before
// buildShared gives them columns and connects to them, and the connection is open before a derived
// constructor runs.
BillingWindow::BillingWindow(const QString &className, const QString &headerTable, QWidget *parent)
    : widgets::ActivatingWindow(parent), headerTable_(headerTable) {
  setObjectName(className);
  keys_ = new widgets::EnterKeys(this);
  notes_ = new RowList(this);
  documents_ = new RowList(this);
  conn_.open(globals().conn_string, className);
}

// Builds the part common to both windows and returns it for the caller's layout. The caller names
// the field that holds a note's sum, since each query calls it differently, and gives four
// document titles in the order number, date, due date, total. Labels, boxes and buttons made here
// do not exist until this has run, so a derived constructor may touch them only afterwards.
QWidget *BillingWindow::buildShared(const QString &noteTitle, const QString &partyTitle, const QString &noteSumField,
                                    const QString &noteSumMask, const QStringList &docTitles, const QString &docSumMask) {
  auto *w = new QWidget(this);
  auto *v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  notes_->setColumns({{"p_bill", noteTitle}, {"cust_name", partyTitle}, {noteSumField, QStringLiteral("รวมเงิน")}});
  documents_->setColumns({{"inv_no", docTitles.value(0)},
                          {"inv_date", docTitles.value(1)},
                          {"due_date", docTitles.value(2)},
                          {"sum_total", docTitles.value(3)},
                          {"fg_ok", QStringLiteral("สถานะ")}});
  auto *grids = new QHBoxLayout;
  DBGrid2 = widgets::makeGrid(w, "DBGrid2", notes_);
  // Delegates are tied to column positions: 2 is the note sum here and 3 is sum_total in the other
  // grid. Reordering the setColumns lists means changing these numbers too.
  DBGrid2->setItemDelegateForColumn(2, new MaskDelegate(DBGrid2, noteSumMask));
  DBGrid1 = widgets::makeGrid(w, "DBGrid1", documents_);
  DBGrid1->setItemDelegateForColumn(3, new MaskDelegate(DBGrid1, docSumMask));
  // Each grid gets the room its columns ask for (the sales have five, the notes three), and only
  // what is left over is shared: equal halves hid the sales' status behind the scroll bar.
  grids->addWidget(DBGrid2);
  grids->addWidget(DBGrid1);
  v->addLayout(grids, 1);

  auto *totalRow = new QHBoxLayout;
  totalRow->addStretch(1);
  totalRow->addWidget(new QLabel(QStringLiteral("ยอดรวมทั้งหมด"), w));
  Label6 = new QLabel(QStringLiteral("0.00"), w);
  Label6->setObjectName("Label6");
  Label6->setMinimumWidth(120);
  Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label6->setFrameShape(QFrame::Panel);
  totalRow->addWidget(Label6);
  v->addLayout(totalRow);

  Panel4 = new QFrame(w);
  Panel4->setObjectName("Panel4");
  Panel4->setFrameShape(QFrame::StyledPanel);
  auto *p = new QGridLayout(Panel4);
  p->addWidget(new QLabel(QStringLiteral("บันทึกการรับเงิน"), Panel4), 0, 0, 1, 2);
  // Each entry pairs a member's address with its object name and caption, so one loop can create
  // the box, store it in the member and place it.
  struct B {
    QLineEdit **e;
    const char *name, *caption;
  };
  const B boxes[] = {{&DBEdit4, "DBEdit4", "เงินสด"}, {&DBEdit6, "DBEdit6", "เช็ค"},  {&DBEdit5, "DBEdit5", "ธนาคาร"},
                     {&DBEdit1, "DBEdit1", "สาขา"},   {&DBEdit2, "DBEdit2", "เลขที่เช็ค"}, {&DBEdit3, "DBEdit3", "ลงวันที่"}};
  int i = 0;
  for (const B &b : boxes) {
    *b.e = widgets::lineBox(Panel4, b.name);
    // Three label and box pairs go on each row, under the heading in row 0. For i = 4 (DBEdit2)
    // this gives row 2, label in column 2 and box in column 3.
    p->addWidget(new QLabel(QString::fromUtf8(b.caption), Panel4), 1 + i / 3, (i % 3) * 2);
    p->addWidget(*b.e, 1 + i / 3, (i % 3) * 2 + 1);
    ++i;
  }
  QStringList items;
  const QStringList texts = statusTexts();
  // The digit before each text is its index, the same number that is saved as fg_ok.
  for (int k = 0; k < 3; ++k) items << QStringLiteral("&%1 : ").arg(k) + texts[k];
  RadioGroup3 = new widgets::RadioGroup(Panel4, "RadioGroup3", QStringLiteral("สถานะเงิน"), items);
  p->addWidget(RadioGroup3, 0, 6, 3, 1);
  BitBtn1 = widgets::pushButton(Panel4, "BitBtn1", QStringLiteral("แก้ไข"));
  BitBtn2 = widgets::pushButton(Panel4, "BitBtn2", QStringLiteral("บันทึก"));
  BitBtn3 = widgets::pushButton(Panel4, "BitBtn3", QStringLiteral("ยกเลิก"));
  auto *pb = new QVBoxLayout;
  pb->addWidget(BitBtn1);
  pb->addWidget(BitBtn2);
  pb->addWidget(BitBtn3);
  p->addLayout(pb, 0, 7, 3, 1);
  v->addWidget(Panel4);
  keys_->chain({DBEdit4, DBEdit6, DBEdit5, DBEdit1, DBEdit2, DBEdit3});
  keys_->on(DBEdit3, [] {});
  connect(BitBtn1, &QPushButton::clicked, this, &BillingWindow::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &BillingWindow::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &BillingWindow::BitBtn3Click);
  // Connected last, because the handler uses BitBtn1, BitBtn2 and RadioGroup3, which must exist by
  // then.
  connect(documents_, &RowList::rowChanged, this, &BillingWindow::DataSource2DataChange);
  return w;
}

// An enabled BitBtn2 marks that editing is under way, so BitBtn1 is offered only when there is a
// document and no edit is open. The status group follows the fg_ok of the current document.
void BillingWindow::DataSource2DataChange() {
  BitBtn1->setEnabled(!documents_->isEmpty() && !BitBtn2->isEnabled());
  if (!documents_->isEmpty()) RadioGroup3->setItemIndex(int(documents_->num("fg_ok")));
}

// Adds up the note sums in whole ten-thousandths, so that binary fractions do not pile up over
// many rows. Sums of 150.25 and 99.50 become 1502500 + 995000 = 2497500, shown as 249.75.
// notesTotal_ stays in that unit and also goes to the reports; whoever displays it must divide by
// 10000.
void BillingWindow::sumNotes(const QString &field) {
  notesTotal_ = 0;
  for (int i = 0; i < notes_->count(); ++i) {
    // Each note total is rounded to two decimals before it is added.
    const double rounded = numfmt::formatFloat(widgets::variantNumber(notes_->valueAt(i, field)),
                                               QStringLiteral("########0.00"))
                               .toDouble();
    notesTotal_ += std::llround(rounded * 10000.0);
  }
  Label6->setText(numfmt::formatFloat(double(notesTotal_) / 10000.0, QStringLiteral("###,###,##0.00")));
}

// Opens the editing state: status group, save and cancel on, edit off. Enabling BitBtn2 is also
// what keeps DataSource2DataChange from switching BitBtn1 on again when the row changes.
void BillingWindow::BitBtn1Click() {
  RadioGroup3->setEnabled(true);
  if (!documents_->isEmpty()) RadioGroup3->setItemIndex(int(documents_->num("fg_ok")));
  BitBtn1->setEnabled(false);
  BitBtn3->setEnabled(true);
  BitBtn2->setEnabled(true);
  DBEdit4->setFocus();
}

// Writes the chosen status to every document in the list, not just the current row. What the
// document grid holds at this moment therefore decides which rows are updated.
void BillingWindow::BitBtn2Click() {
  // The status and the numbers are read before anything is saved, because reloading the list moves
  // its row and DataSource2DataChange then sets the status group again.
  const int status = RadioGroup3->itemIndex();
  QStringList numbers;
  for (int i = 0; i < documents_->count(); ++i) numbers << documents_->valueAt(i, "inv_no").toString();
  // Kept outside the lambda so that the code after guardEvent can tell whether the save went
  // through. If it did not, the window stays in the editing state and the user can try again or
  // cancel.
  bool ok = false;
  guardEvent([&] {
    // The updates for the whole list run inside one transaction call. The table name is joined
    // into the text because SQL cannot bind a name; it comes from the constructors, as invoice or
    // order0, while the status and number are bound.
    ok = front::runSaveTransaction(conn_, [&] {
      for (const QString &no : numbers)
        conn_.exec(QStringLiteral("update ") + headerTable_ + QStringLiteral(" set fg_ok = :pfg_ok where inv_no = :pinv_no"),
                   {{":pfg_ok", status}, {":pinv_no", no}});
    });
    if (!ok) {
      dlg::ShowMessage(kSaveFailed);
      return;
    }
    // Each window reloads the list with its own query, so what is seen after a save differs
    // between them.
    reopenAfterSave();
    documents_->first();
  });
  if (!ok) return;
  // Leaves the editing state. During the reload BitBtn2 was still enabled, which kept BitBtn1 off,
  // so BitBtn1 is set here from the reloaded list.
  RadioGroup3->setEnabled(false);
  BitBtn2->setEnabled(false);
  BitBtn3->setEnabled(false);
  BitBtn1->setEnabled(!documents_->isEmpty());
}

// Cancelling changes only the state of the controls; nothing is written and no list is reloaded.
void BillingWindow::BitBtn3Click() {
  // The payables window leaves the status to save enabled after a cancel.
  RadioGroup3->setEnabled(headerTable_ == QLatin1String("order0"));
  BitBtn2->setEnabled(false);
  BitBtn3->setEnabled(false);
  BitBtn1->setEnabled(true);
}

void BillingWindow::SpeedButton1Click() { settings::closeForm(this); }

void BillingWindow::closeEvent(QCloseEvent *e) {
  FormClose();
  widgets::ActivatingWindow::closeEvent(e);
}

// Exit handling stops first, and the lists are closed before the connection they were opened on.
void BillingWindow::FormClose() {
  keys_->stopExits();
  documents_->close();
  notes_->close();
  conn_.close();
}

} // namespace trade

// ====================================================================== TP_Bill2

TP_Bill2::TP_Bill2(QWidget *parent) : BillingWindow(QStringLiteral("TP_Bill2"), QStringLiteral("invoice"), parent) {
  setWindowTitle(QStringLiteral("การวางบิล / เก็บเงิน  "));
  auto *root = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  Picker1 = new widgets::BuddhistDateEdit(this);
  Picker1->setObjectName("Picker1");
  Picker2 = new widgets::BuddhistDateEdit(this);
  Picker2->setObjectName("Picker2");
  for (QDateEdit *p : {Picker1, Picker2}) {
    p->setCalendarPopup(true);
    p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  RadioGroup2 = new widgets::RadioGroup(this, "RadioGroup2", QStringLiteral(" กรองข้อมูลเฉพาะที่ "), statusTexts());
  SpeedButton2 = widgets::toolButton(this, "SpeedButton2", QStringLiteral("ประมวลผล"));
  SpeedButton6 = widgets::toolButton(this, "SpeedButton6", QStringLiteral("ใบวางบิล"));
  SpeedButton5 = widgets::toolButton(this, "SpeedButton5", QStringLiteral("ใบเสร็จ"));
  BitBtn4 = widgets::pushButton(this, "BitBtn4", QStringLiteral("รายงาน"));
  SpeedButton1 = widgets::toolButton(this, "SpeedButton1", QStringLiteral("เลิก"));
  auto *dates = new QGridLayout;
  dates->addWidget(new QLabel(QStringLiteral("เริ่มต้น"), this), 0, 0);
  dates->addWidget(Picker1, 0, 1);
  dates->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this), 1, 0);
  dates->addWidget(Picker2, 1, 1);
  top->addLayout(dates);
  top->addWidget(RadioGroup2);
  for (QWidget *b : {static_cast<QWidget *>(SpeedButton2), static_cast<QWidget *>(SpeedButton6),
                     static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(BitBtn4),
                     static_cast<QWidget *>(SpeedButton1)})
    top->addWidget(b);
  top->addStretch(1);
  root->addLayout(top);
  // buildShared creates Label6 and BitBtn1 to BitBtn3, so it has to come before the lines below
  // that set them.
  root->addWidget(buildShared(QStringLiteral("เลขใบวางบิล"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("msum_sum_total"),
                              QStringLiteral("###,###,#00.00"),
                              {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("วันครบชำระ"),
                               QStringLiteral("รวมเงิน")},
                              QStringLiteral("###,###,#00.00")),
                  1);

  // Creation: the current month, the print and status buttons off.
  const QString today = DateToBuddhistText(QDate::currentDate());
  // The text has the form dd/MM/yyyy with a Buddhist year: from 05/07/2567 position 3 gives month
  // 7 and position 6 gives year 2567. The pickers then run from the first to the last day of that
  // month.
  const int month = today.mid(3, 2).toInt(), year = today.mid(6, 4).toInt();
  Picker1->setDate(BuddhistTextToDate(MonthStartText(month, year)));
  Picker2->setDate(BuddhistTextToDate(MonthEndText(month, year)));
  for (QWidget *b : {static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(SpeedButton6),
                     static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(BitBtn2), static_cast<QWidget *>(BitBtn3),
                     static_cast<QWidget *>(BitBtn4)})
    b->setEnabled(false);
  SpeedButton1->setEnabled(true);
  Label6->setText(QStringLiteral("0.00"));

  connect(SpeedButton2, &QToolButton::clicked, this, &TP_Bill2::SpeedButton2Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TP_Bill2::SpeedButton6Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TP_Bill2::SpeedButton5Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TP_Bill2::BitBtn4Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TP_Bill2::SpeedButton1Click);
  // A day chosen in the start date's calendar (not merely leaving the box) sets the end date.
  connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this, &TP_Bill2::Picker1CloseUp);
  connect(Picker1->calendarWidget(), &QCalendarWidget::activated, this, &TP_Bill2::Picker1CloseUp);
  // Choosing another filter only resets the title. The note list keeps its rows until SpeedButton2
  // is clicked.
  connect(RadioGroup2, &widgets::RadioGroup::changed, this,
          [this] { setWindowTitle(QStringLiteral("การวางบิล / เก็บเงิน  ")); });
  connect(notes_, &RowList::rowChanged, this, &TP_Bill2::DataSource4DataChange);
}

// Runs its body on the first activation only, so returning to the window in the middle of an edit
// does not switch the status group off.
void TP_Bill2::FormActivate() {
  if (!firstActivationNow()) return;
  RadioGroup3->setEnabled(false);
}

// Moves the end date to the last day of the start date's month: a start of 10/07/2567 gives an end
// of 31/07/2567.
void TP_Bill2::Picker1CloseUp() {
  const QString start = DateToBuddhistText(Picker1->date());
  Picker2->setDate(BuddhistTextToDate(MonthEndText(start.mid(3, 2).toInt(), start.mid(6, 4).toInt())));
}

void TP_Bill2::SpeedButton2Click() {
  guardEvent([this] {
    widgets::WaitCursor wait;
    setWindowTitle(QStringLiteral("การวางบิล / เก็บเงิน  ") + trade::kBusy);
    // The destructor puts the title back on the way out, also when loading throws, so the busy
    // text cannot stay behind.
    struct Restore {
      TP_Bill2 *w;
      ~Restore() { w->setWindowTitle(QStringLiteral("การวางบิล / เก็บเงิน  ")); }
    } restore{this};
    LoadBillingNotes();
  });
}

// Fills the note list for the chosen period and status, adds up the total, and shows the documents
// of the last note. The period is also kept as text in bill_period_start and bill_period_end.
void TP_Bill2::LoadBillingNotes() {
  bill_period_start = DateToBuddhistText(Picker1->date());
  bill_period_end = DateToBuddhistText(Picker2->date());
  notesTotal_ = 0;
  Label6->setText(QStringLiteral("0.00"));
  const db::Dialect d(globals().install_id);
  // The sixth character of a note number tells its kind, here the VAT setting plus 1: a setting of
  // 0 looks for "1", a setting of 1 for "2". The suppliers' window adds 3 instead.
  const QString kind = QString::number(globals().cfg_have_vat.toInt() + 1);
  const int status = RadioGroup2->itemIndex();
  building_ = true;
  // building_ stays true until this function returns, by whichever way. Opening the list and
  // moving to its last row therefore do not run DataSource4DataChange, and the documents are
  // loaded once, explicitly, at the end.
  struct Done {
    bool &b;
    ~Done() { b = false; }
  } done{building_};
  // The outer query picks notes with an invoice due in the period and in the chosen status. The
  // inner sum counts only the note's invoices that meet those same conditions and have fg_bill
  // other than 1: with 500 in the chosen status and 300 in another, the note shows 500. coalesce
  // turns a sum over no rows into 0 instead of null. Column and bounds both go through a date key,
  // so between compares like with like.
  notes_->open(conn_,
               QStringLiteral("select a.p_bill, a.cust_no, a.cust_name, "
                              "coalesce((select sum(b.sum_total) from invoice b where b.p_bill = a.p_bill and ") +
                   d.dateKey("b.due_date") +
                   QStringLiteral(" between :pstart and :pend and b.fg_bill <> 1 and b.fg_ok = :psub_ok), 0) as msum_sum_total "
                                  "from invoice a where ") +
                   d.dateKey("a.due_date") +
                   QStringLiteral(" between :mBegin and :mEnd and a.fg_ok = :mFg_Ok and ") + d.substr("a.p_bill", 6, 1) +
                   QStringLiteral(" = :pkind group by a.p_bill, a.cust_no, a.cust_name order by a.cust_name"),
               {{":pstart", db::dateKeyOf(bill_period_start)},
                {":pend", db::dateKeyOf(bill_period_end)},
                {":mBegin", db::dateKeyOf(bill_period_start)},
                {":mEnd", db::dateKeyOf(bill_period_end)},
                {":mFg_Ok", status},
                {":psub_ok", status},
                {":pkind", kind}});
  // With no note there is nothing to print or edit. The document list is closed here because the
  // row-change handler is held back and would not clear the previous note's documents.
  if (notes_->isEmpty()) {
    for (QWidget *b : {static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(SpeedButton6),
                       static_cast<QWidget *>(BitBtn4)})
      b->setEnabled(false);
    documents_->close();
    BitBtn1->setEnabled(false);
    return;
  }
  sumNotes("msum_sum_total");
  for (QWidget *b : {static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(SpeedButton6),
                     static_cast<QWidget *>(BitBtn4)})
    b->setEnabled(true);
  notes_->last();
  reopenAllOfNote();
}

// Loads every invoice of the current note, with no limit on period, status or fg_bill, unlike
// DataSource4DataChange.
void TP_Bill2::reopenAllOfNote() {
  documents_->open(conn_, "select * from invoice where p_bill = :pp_bill order by inv_no", {{":pp_bill", notes_->str("p_bill")}});
}

// Reloading without the status filter keeps the invoices in view after their status has been
// changed.
void TP_Bill2::reopenAfterSave() { reopenAllOfNote(); }

// Moving to another note lists only its invoices that match the period and status. Both are read
// from the controls at that moment, not from the values used when the notes were loaded.
void TP_Bill2::DataSource4DataChange() {
  if (building_) return;
  guardEvent([this] {
    const db::Dialect d(globals().install_id);
    documents_->open(conn_,
                     QStringLiteral("select * from invoice where p_bill = :pp_bill and ") + d.dateKey("due_date") +
                         QStringLiteral(" between :mBegin and :mEnd and fg_bill <> 1 and fg_ok = :mFg_Ok order by inv_no"),
                     {{":pp_bill", notes_->str("p_bill")},
                      {":mBegin", db::dateKeyOf(DateToBuddhistText(Picker1->date()))},
                      {":mEnd", db::dateKeyOf(DateToBuddhistText(Picker2->date()))},
                      {":mFg_Ok", RadioGroup2->itemIndex()}});
  });
  const bool any = !notes_->isEmpty();
  for (QWidget *b : {static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(SpeedButton6),
                     static_cast<QWidget *>(BitBtn4)})
    b->setEnabled(any);
}

// Fetches the name and address of the current note's customer for the bill and the receipt. When
// no customer is found both are emptied, so an earlier customer's details do not carry over.
void TP_Bill2::loadCustomer() {
  db::Query q(conn_, "select cust_name, cust_add1, cust_add2, cust_add4, cust_zip from customer where cust_no = :pcust_no");
  q.bind(":pcust_no", notes_->str("cust_no"));
  q.open();
  bill_cust_name = q.eof() ? QString() : q.str("cust_name");
  bill_cust_address = q.eof() ? QString() : q.str("cust_add1");
  if (!q.eof())
    for (const char *c : {"cust_add2", "cust_add4", "cust_zip"})
      if (!q.str(c).isEmpty()) bill_cust_address += QStringLiteral(" ") + q.str(c);
}

// Collects what a report needs from the lists as they are now loaded. Customer name and address
// are taken from the members, so loadCustomer must run first for a print that shows them.
// noteTotal is the current note's sum as a plain amount; notesTotal is the total of the list in
// ten-thousandths.
trade::BillingPrintData TP_Bill2::printData() {
  trade::BillingPrintData d;
  d.notes = trade::rowsOf(notes_, {"p_bill", "cust_no", "cust_name", "msum_sum_total"},
                          {"p_bill", "cust_no", "cust_name", "note_total"});
  d.documents = trade::rowsOf(documents_, {"inv_no", "inv_date", "due_date", "sum_total", "fg_ok"});
  d.p_bill = notes_->str("p_bill");
  d.noteTotal = notes_->num("msum_sum_total");
  d.notesTotal = notesTotal_;
  d.custName = bill_cust_name;
  d.custAddress = bill_cust_address;
  d.takeEstablishment();
  return d;
}

// loadCustomer comes before printData, which copies the customer fields at once; the other order
// would print the previous customer.
void TP_Bill2::SpeedButton6Click() {
  guardEvent([this] {
    loadCustomer();
    auto *p = new TprnBill1(printData());
    p->QuickRep1.preview();
  });
}

void TP_Bill2::SpeedButton5Click() {
  guardEvent([this] {
    loadCustomer();
    auto *p = new TReceipt(printData());
    p->QuickRep1.preview();
  });
}

// No customer is loaded here, so custName and custAddress hold whatever the last bill or receipt
// left and this report should not depend on them.
void TP_Bill2::BitBtn4Click() {
  guardEvent([this] {
    auto *p = new TrBillRE(printData());
    p->QuickRep1.preview();
  });
}

// ====================================================================== TR_Bill

TR_Bill::TR_Bill(QWidget *parent) : BillingWindow(QStringLiteral("TR_Bill"), QStringLiteral("order0"), parent) {
  auto *root = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // Months are padded to two digits, 7 as "07", because the text becomes part of the key compared
  // with note numbers.
  for (int m = 1; m <= 12; ++m) ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  // The list covers fixed years, but the box is editable, so setEditText below can put in a
  // current year outside it.
  for (int y = 2539; y <= 2555; ++y) ComboBox2->addItem(QString::number(y));
  RadioGroup2 = new widgets::RadioGroup(this, "RadioGroup2", QStringLiteral(" กรองข้อมูลเฉพาะที่ "), statusTexts());
  SpeedButton2 = widgets::toolButton(this, "SpeedButton2", QStringLiteral("ประมวลผล"));
  BitBtn4 = widgets::pushButton(this, "BitBtn4", QStringLiteral("รายงาน"));
  SpeedButton1 = widgets::toolButton(this, "SpeedButton1", QStringLiteral("เลิก"));
  top->addWidget(new QLabel(QStringLiteral("ครบชำระเดือน"), this));
  top->addWidget(ComboBox1);
  top->addWidget(new QLabel(QStringLiteral("พ.ศ."), this));
  top->addWidget(ComboBox2);
  top->addWidget(RadioGroup2);
  top->addWidget(SpeedButton2);
  top->addWidget(BitBtn4);
  top->addWidget(SpeedButton1);
  top->addStretch(1);
  root->addLayout(top);
  root->addWidget(buildShared(QStringLiteral("เลขที่ใบรับวางบิล"), QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("mmsum_total"),
                              QStringLiteral("###,###,##0.00"),
                              {QStringLiteral("เลขที่บิล"), QStringLiteral("วันที่บิล"), QStringLiteral("วันครบชำระ"),
                               QStringLiteral("รวม")},
                              QStringLiteral("###,###,##0.00")),
                  1);
  const QString today = DateToBuddhistText(QDate::currentDate());
  ComboBox1->setEditText(today.mid(3, 2));
  ComboBox2->setEditText(today.mid(6, 4));
  // These buttons start disabled, and three of them are made by buildShared, so this has to follow
  // it.
  for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) b->setEnabled(false);
  Label6->setText(QStringLiteral("0.00"));
  setWindowTitle(caption());

  connect(SpeedButton2, &QToolButton::clicked, this, &TR_Bill::SpeedButton2Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TR_Bill::BitBtn4Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TR_Bill::SpeedButton1Click);
  // activated is sent for a user's choice, not for the setEditText calls above, so building the
  // window starts no query. A chosen month may reload the notes; a chosen year only resets the
  // title.
  connect(ComboBox1, &QComboBox::activated, this, &TR_Bill::ComboBox1Click);
  connect(ComboBox2, &QComboBox::activated, this, [this] { setWindowTitle(caption()); });
  connect(notes_, &RowList::rowChanged, this, &TR_Bill::DataSource1DataChange);
}

QString TR_Bill::caption() const { return QStringLiteral("การรับวางบิล / จ่ายเงิน  ") + QStringLiteral("ประเภทใบส่งของ"); }

void TR_Bill::SpeedButton2Click() {
  // From now on choosing a month reloads the list by itself; see ComboBox1Click.
  builtOnce_ = true;
  guardEvent([this] {
    widgets::WaitCursor wait;
    setWindowTitle(caption() + QStringLiteral("  ....กำลังประมวลผล...."));
    struct Restore {
      TR_Bill *w;
      ~Restore() { w->setWindowTitle(w->caption()); }
    } restore{this};
    LoadBillingNotes();
  });
  BitBtn4->setEnabled(true);
}

// Before the first run of SpeedButton2Click a month choice only resets the title, so the user can
// set month, year and status without a query each time.
void TR_Bill::ComboBox1Click() {
  setWindowTitle(caption());
  if (!builtOnce_) return;
  guardEvent([this] {
    widgets::WaitCursor wait;
    setWindowTitle(caption() + QStringLiteral("....กำลังประมวลผล...."));
    LoadBillingNotes();
    setWindowTitle(caption());
  });
}

// Fills the note list for one month, taken from the note number itself rather than from due dates,
// then shows the first note's documents and the total.
void TR_Bill::LoadBillingNotes() {
  const db::Dialect d(globals().install_id);
  // Two digits of the year followed by the month: 2555 and "07" give "5507". The query builds the
  // same four characters from positions 2 to 5 of the note number.
  const QString key = ComboBox2->currentText().mid(2, 2) + ComboBox1->currentText();
  // Suppliers' notes use the VAT setting plus 3 as their kind, so a setting of 0 looks for "3" and
  // 1 for "4".
  const QString kind = QString::number(globals().cfg_have_vat.toInt() + 3);
  const int status = RadioGroup2->itemIndex();
  building_ = true;
  {
    // The guard sits in an inner block so that building_ is false again before
    // DataSource1DataChange is called below; with the flag still set that call would return at
    // once and leave the old documents in place.
    struct Done {
      bool &b;
      ~Done() { b = false; }
    } done{building_};
    // With no status chosen, a note's total counts every status.
    const QString statusCond = status < 0 ? QString() : QStringLiteral(" and b.fg_ok = :pstatus");
    widgets::Binds binds = {{":pfrom", key}, {":pto", key}, {":pkind", kind}, {":pfg_ok", status}};
    // Bound only when statusCond has put its placeholder into the query, so that the names in the
    // text and the binds agree.
    if (status >= 0) binds.push_back({":pstatus", status});
    notes_->open(conn_,
                 QStringLiteral("select a.p_bill, a.cust_no, a.cust_name, coalesce((select sum(b.sum_total) from order0 b "
                                "where b.p_bill = a.p_bill") +
                     statusCond + QStringLiteral("), 0) as mmsum_total from order0 a where ") +
                     d.concat({d.substr("a.p_bill", 2, 2), d.substr("a.p_bill", 4, 2)}) +
                     QStringLiteral(" between :pfrom and :pto and ") + d.substr("a.p_bill", 6, 1) +
                     QStringLiteral(" = :pkind and a.fg_ok = :pfg_ok group by a.p_bill, a.cust_no, a.cust_name "
                                    "order by a.p_bill"),
                 binds);
    // Reset before the check, since sumNotes runs only for a list with rows; an empty result must
    // end with a total of 0.00.
    notesTotal_ = 0;
    if (!notes_->isEmpty()) {
      sumNotes("mmsum_total");
      notes_->first();
    } else {
      Label6->setText(QStringLiteral("0.00"));
      dlg::ShowMessage(QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้.."));
    }
  }
  // Called by hand because the row changes during loading were held back. It also runs for an
  // empty note list, so the document query is opened afresh in that case too.
  DataSource1DataChange();
  Label6->setText(numfmt::formatFloat(double(notesTotal_) / 10000.0, QStringLiteral("###,###,##0.00")));
}

// Lists the current note's orders in the filter's status, leaving out those with fg_bill 1.
void TR_Bill::DataSource1DataChange() {
  if (building_) return;
  guardEvent([this] {
    documents_->open(conn_,
                     "select * from order0 where p_bill = :pp_bill and fg_ok = :pfg_ok and fg_bill <> 1 order by inv_no",
                     {{":pp_bill", notes_->str("p_bill")}, {":pfg_ok", RadioGroup2->itemIndex()}});
  });
}

// The status filter still applies after a save. With the filter on 0 and a saved status of 1, the
// documents just saved drop out of the list, and BitBtn2Click then leaves BitBtn1 disabled if
// nothing remains.
void TR_Bill::reopenAfterSave() { DataSource1DataChange(); }

// Hands over the same layout as the customers' window, with mmsum_total renamed to note_total, but
// leaves the customer name and address unset.
trade::BillingPrintData TR_Bill::printData() {
  trade::BillingPrintData d;
  d.notes = trade::rowsOf(notes_, {"p_bill", "cust_no", "cust_name", "mmsum_total"},
                          {"p_bill", "cust_no", "cust_name", "note_total"});
  d.documents = trade::rowsOf(documents_, {"inv_no", "inv_date", "due_date", "sum_total", "fg_ok"});
  d.p_bill = notes_->str("p_bill");
  d.noteTotal = notes_->num("mmsum_total");
  d.notesTotal = notesTotal_;
  d.takeEstablishment();
  return d;
}

void TR_Bill::BitBtn4Click() {
  guardEvent([this] {
    auto *p = new TrPbill1(printData());
    p->QuickRep1.preview();
  });
}
