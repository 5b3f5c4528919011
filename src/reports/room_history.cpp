/*
 * Two windows list the history of the rooms: the bookings in h_booking_detail, and the use of
 * rooms recorded in invoice joined to invoice1. Each constructor lays out the choices, the grid
 * and a portrait report form, and FormActivate sets the starting choices on the first activation.
 * RunQuery turns those choices into one statement in Query1 and reads its rows through openQuery1.
 * The grid and the report form find their values by the statement's quoted aliases, so an alias
 * must change together with the columns that name it. Periods are compared as yyyy/mm/dd texts,
 * which slashDate makes from the pickers.
 */
#include "reports/room_history.h"

#include "core/orvyfunc.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace reports;

namespace reports {

// Builds a scalar subquery that fetches a room's name for each row of the outer statement. It must
// yield at most one row, so when several accessory rows share a number the one with the lowest
// acc_index wins; with no match the name is null. roomColumn is spliced in as it stands, so pass a
// fixed column name with its table: a bare accessory_no would mean the subquery's own column and
// match every row.
QString roomNameExpr(const QString &installId, const QString &roomColumn) {
  // Dialect "2" limits the rows with "top 1" after select; the other identifiers get "limit 1" at
  // the end.
  if (installId.trimmed() == "2")
    return QStringLiteral("(select top 1 accessory_name from accessory where accessory_no = %1 order by acc_index)").arg(roomColumn);
  return QStringLiteral("(select accessory_name from accessory where accessory_no = %1 order by acc_index limit 1)").arg(roomColumn);
}

// Turns the dd/mm/yyyy text into yyyy/mm/dd by position, counted from 0: "05/03/2567" gives "2567"
// + "/" + "03" + "/" + "05". With year first and fixed widths, comparing two such texts as strings
// also compares the dates.
QString slashDate(const QDate &d) {
  const QString t = DateToBuddhistText(d);
  return t.mid(6, 4) + "/" + t.mid(3, 2) + "/" + t.mid(0, 2);
}

} // namespace reports

namespace {
// yyyy/mm/dd shown as dd/mm/yyyy.
QString dmyExpr(const QString &id, const QString &col) {
  // SQL positions count from 1, unlike mid() above: in "2567/03/05" the day starts at 9, the month
  // at 6 and the year at 1, giving "05/03/2567". The slashes carry their own quotes because the
  // parts are spliced in as SQL.
  return concatExpr(id, {substrExpr(id, col, 9, 2), "'/'", substrExpr(id, col, 6, 2), "'/'", substrExpr(id, col, 1, 4)});
}

// The note under the grid ("Label5") that says what its status column's codes mean.
void addLegend(QWidget *w, const QString &text) {
  // The window owns the label through its parent. addWidget appends, so the note stands below what
  // that layout already holds, and the call belongs after addGrid.
  auto *legend = new QLabel(text, w);
  legend->setObjectName("Label5");
  w->layout()->addWidget(legend);
}

// The list report of both windows: margins of 9.906 mm, without page number or print date.
void buildRoomReport(report::Report &r, const QString &title, const QList<ReportColumn> &cols, bool withPeriod) {
  // The skeleton comes first because it sets margins of its own and creates the elements that are
  // adjusted below; in the other order the margins would be overwritten and showElement would find
  // nothing to hide.
  buildListReport(r, title, cols, report::Orientation::Portrait, withPeriod, false);
  r.setMargins(9.906, 9.906, 9.906, 9.906);
  showElement(r, "page", false);
  showElement(r, "printed", false);
}

// Gives the period's pickers and captions the names that the window looks up later. It relies on
// addPeriod having created "Label1" and "Label2", and it must run before another label takes one
// of those names.
void renamePickers(ReportWindow *w, QDateEdit *p1, QDateEdit *p2, const QString &l1, const QString &l2) {
  p1->setObjectName("DateTimePicker1");
  p2->setObjectName("DateTimePicker2");
  // Both labels are found before either is renamed: l1 may itself be "Label2", and a later search
  // for "Label2" could then return the from caption instead of the to caption.
  QLabel *from = w->findChild<QLabel *>("Label1");
  QLabel *to = w->findChild<QLabel *>("Label2");
  from->setObjectName(l1);
  to->setObjectName(l2);
}
} // namespace

// ------------------------------------------------------------------ Trepbooking_lock

Trepbooking_lock::Trepbooking_lock(QWidget *parent) : ReportWindow(QStringLiteral("Trepbooking_lock"), parent) {
  setPlacement(Placement::TopLeft, {0, 0});
  setWindowTitle(QStringLiteral(" รายงานการจองห้องพัก"));
  addPeriod(Preset::Today, QStringLiteral("วันที่เริ่มต้น"), QStringLiteral("วันที่สิ้นสุด"));
  renamePickers(this, Picker1, Picker2, "Label1", "Label3");
  // The item order is fixed by the code that reads the indexes: showDates and the period switch in
  // RunQuery test 0, 1 and 2, and RadioGroup2 below picks its order clause by position.
  RadioGroup3 = addChoice("RadioGroup3", QStringLiteral("  สถานะการจอง    "),
                          {QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("วันที่ถึงวันที่"), QStringLiteral("ระหว่างวันที่")});
  RadioGroup5 = addChoice("RadioGroup5", QStringLiteral("  ห้องพัก    "), {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะหมายเลข")});
  Edit1 = addEdit("Edit1", "Label4", QStringLiteral("หมายเลขห้องที่ต้องการค้นหา"), nullptr, 90);
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral("  จัดเรียงโดย   "),
                          {QStringLiteral("เลขจอง"), QStringLiteral("เลขห้อง"), QStringLiteral("วันที่จอง")}, 2);
  topRow()->addStretch(1);
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, [this] { showDates(); });
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] { showDates(); });
  // The room box accepts typing only while one room is asked for (index 1), and takes the focus
  // then so that the number can be typed at once.
  connect(RadioGroup5, &widgets::RadioGroup::changed, this, [this](int i) {
    Edit1->setEnabled(i == 1);
    if (i == 1) Edit1->setFocus(Qt::OtherFocusReason);
  });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { Button12Click(); }); });
  addButton("Button12", QStringLiteral("ประมวลผล"), [this] { Button12Click(); });
  auto *b7 = addButton("SpeedButton7", QStringLiteral("พิมพ์"), [this] { SpeedButton7Click(); });
  auto *b8 = addButton("SpeedButton8", QStringLiteral("Export CSV"), [this] { SpeedButton8Click(); });
  addButton("SpeedButton2", QStringLiteral("เลิก"), [this] { closeWindow(); });
  addGrid("DBGrid2", {{"room_no", QStringLiteral("เลขที่ห้อง")},
                      {"book_id", QStringLiteral("เลขที่จอง")},
                      {"mem_no", QStringLiteral("รหัสลูกค้า")},
                      {"mem_name", QStringLiteral("ชื่อลูกค้า"), {}, false, 200},
                      {"m_room_name", QStringLiteral("ชื่อห้อง"), {}, false, 150},
                      {"mbook_beg", QStringLiteral("เริ่ม"), {}, false, 90},
                      {"mbook_end", QStringLiteral("สิ้นสุด"), {}, false, 90},
                      {"fg_book", QStringLiteral("*"), {}, false, 30}});
  // A click copies the row's room number even while the box is disabled, so the number is already
  // there when the user switches to a single room.
  connect(grid_, &QTableView::clicked, this, [this] { Edit1->setText(gridValue("room_no")); });
  addLegend(this, QStringLiteral("หมายเหตุ   *   0 = ไม่จอง    1 = จอง"));
  enableWithRows({b7, b8});

  // The widths add up to 195 mm. Letter paper is 215.9 mm wide and the two margins of 9.906 mm
  // leave about 196 mm, so a wider column has to take its room from another.
  const QList<ReportColumn> cols = {{QStringLiteral("เลขที่จอง"), "book_id", 20}, {QStringLiteral("ชื่อห้อง"), "m_room_name", 40},
                                    {QStringLiteral("รหัสผู้จอง"), "mem_no", 25},  {QStringLiteral("ชื่อผู้จอง"), "mem_name", 58},
                                    {QStringLiteral("วันเริ่มจอง"), "mbook_beg", 26}, {QStringLiteral("วันสิ้นสุด"), "mbook_end", 26}};
  buildRoomReport(QuickRep1, QStringLiteral("รายงานการจองห้องพัก"), cols, false);
}

// Later activations return at once, so the user's choices survive switching between windows.
// showDates is called directly, so the second date is right whether or not setItemIndex signals a
// change.
void Trepbooking_lock::FormActivate() {
  if (!firstActivationNow()) return;
  RadioGroup2->setItemIndex(2);
  RadioGroup3->setItemIndex(0);
  showDates();
  updateRowButtons();
  Edit1->setEnabled(false);
}

// Choices 1 and 2 show the second date with its caption, which renamePickers has named "Label3"
// here; any other index hides both.
void Trepbooking_lock::showDates() {
  const bool two = RadioGroup3->itemIndex() == 1 || RadioGroup3->itemIndex() == 2;
  findChild<QLabel *>("Label3")->setVisible(two);
  Picker2->setVisible(two);
}

// Builds the booking statement from the current choices. The room argument counts only when
// RadioGroup5 stands at 1, and it is bound, not spliced in.
void Trepbooking_lock::RunQuery(const QString &room) {
  const QString from = slashDate(Picker1->date());
  const QString to = slashDate(Picker2->date());
  // This empties Query1, so it has to come before the first add(); the identifier it returns
  // selects the dialect of the fragments below.
  const QString id = beginProcessing();
  Query1.add(QStringLiteral(
      " select book_id as \"book_id\", room_no as \"room_no\", mem_no as \"mem_no\", broker_no as \"broker_no\", fg_book as "
      "\"fg_book\", mem_name as \"mem_name\", mem_add1 as \"mem_add1\", mem_add2 as \"mem_add2\", mem_add4 as \"mem_add4\", "
      "mem_zip as \"mem_zip\", mem_tel as \"mem_tel\", mem_fax as \"mem_fax\", mem_email as \"mem_email\", mem_cre as "
      "\"mem_cre\", mem_com as \"mem_com\", book_earn as \"book_earn\", book_rem as \"book_rem\", "));
  Query1.add(roomNameExpr(id, "h_booking_detail.room_no") + QStringLiteral(" as \"m_room_name\", "));
  Query1.add(QStringLiteral(" book_date as \"book_date\", book_beg as \"book_beg\", book_end as \"book_end\", ") +
             dmyExpr(id, "book_beg") + QStringLiteral(" as \"mbook_beg\", ") + dmyExpr(id, "book_end") +
             QStringLiteral(" as \"mbook_end\" "));
  Query1.add(QStringLiteral(" from h_booking_detail "));
  // Both branches bind :proom. A row whose room_no is null appears in neither, because SQL does
  // not count a comparison with null as true.
  if (RadioGroup5->itemIndex() == 1) Query1.add(QStringLiteral(" where room_no = :proom ")).bind(":proom", room);
  else Query1.add(QStringLiteral(" where room_no <> :proom ")).bind(":proom", "!rff14");
  // Choice 1 wants both dates to match exactly. Choice 2 tests only the first day, both ends
  // included: for 2567/03/01 to 2567/03/31 it keeps a booking that begins on 2567/03/31 and ends
  // in April. Every branch uses both parameters, so the bind after the switch fits each of them.
  switch (RadioGroup3->itemIndex()) {
  case 1: Query1.add(QStringLiteral(" and book_beg = :mpBegin and book_end = :mpEnd ")); break;
  case 2: Query1.add(QStringLiteral(" and book_beg >= :mpBegin and book_beg <= :mpEnd ")); break;
  default: Query1.add(QStringLiteral(" and (:mpBegin >= book_beg  or :mpEnd <= book_end )")); break;
  }
  Query1.bind(":mpBegin", from).bind(":mpEnd", to);
  // Sorting uses the stored book_beg, not the shown mbook_beg: as dd/mm/yyyy text, "02/01/2568"
  // would come before "05/03/2567". With nothing chosen, index -1 becomes 0 and the booking number
  // decides.
  static const QStringList orders = {" order by book_id ", " order by room_no, book_id ", " order by book_beg, book_id "};
  Query1.add(orders.value(std::max(0, RadioGroup2->itemIndex())));
  openQuery1();
}

// Any std::exception from the preview ends here in the no-data message, whatever its cause, and
// goes no further.
void Trepbooking_lock::SpeedButton7Click() {
  try {
    previewReport(QuickRep1);
  } catch (const std::exception &) {
    dlg::ShowMessage(QStringLiteral("ไม่มีข้อมูล..."));
  }
}

// ------------------------------------------------------------------ Trep_room_status

Trep_room_status::Trep_room_status(QWidget *parent) : ReportWindow(QStringLiteral("Trep_room_status"), parent) {
  setPlacement(Placement::TopLeft, {0, 0});
  setWindowTitle(QStringLiteral(" ประวัติการใช้งานห้องพัก"));
  addPeriod(Preset::Today);
  // This has to precede the addEdit below, which names its own caption "Label1"; afterwards the
  // period's from caption is "Label2" and its to caption "Label3".
  renamePickers(this, Picker1, Picker2, "Label2", "Label3");
  RadioGroup3 = addChoice("RadioGroup3", QStringLiteral("  สถานะวันที่ใช้งาน  "),
                          {QStringLiteral("ระหว่างวันที่"), QStringLiteral("วันที่ถึงวันที่"), QStringLiteral("เริ่มใช้งานวันที่")});
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral("  สถานะ  "),
                          {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("กำลังใช้งาน "), QStringLiteral("ทั้งหมด")}, 1);
  RadioGroup5 = addChoice("RadioGroup5", QStringLiteral("  แสดง  "), {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะหมายเลข")});
  Edit1 = addEdit("Edit1", "Label1", QStringLiteral("หมายเลขที่ต้องการค้นหา"), nullptr, 90);
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral("  จัดเรียงโดย   "),
                          {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("เลขห้องพัก"), QStringLiteral("วันที่เริ่มต้น"),
                           QStringLiteral("วันที่สิ้นสุด")},
                          2);
  topRow()->addStretch(1);
  // Sorting by document or by room rewrites the from caption; the two date orders leave it as it
  // was. The lambda is connected to three groups but reads only RadioGroup2.
  auto label2 = [this] {
    const int i = RadioGroup2->itemIndex();
    if (i == 0) findChild<QLabel *>("Label2")->setText(QStringLiteral("ระหว่างวันที่"));
    else if (i == 1) findChild<QLabel *>("Label2")->setText(QStringLiteral("ใช้งานวันที่"));
  };
  for (auto *g : {RadioGroup1, RadioGroup2, RadioGroup3}) connect(g, &widgets::RadioGroup::changed, this, label2);
  // Here the room box and its caption are hidden, not disabled, while all rooms are listed.
  connect(RadioGroup5, &widgets::RadioGroup::changed, this, [this](int i) {
    findChild<QLabel *>("Label1")->setVisible(i == 1);
    Edit1->setVisible(i == 1);
    if (i == 1) Edit1->setFocus(Qt::OtherFocusReason);
  });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { Button12Click(); }); });
  addButton("Button12", QStringLiteral("ประมวลผล"), [this] { Button12Click(); });
  auto *b7 = addButton("SpeedButton7", QStringLiteral("พิมพ์"), [this] { previewReport(QuickRep1); });
  auto *b8 = addButton("SpeedButton8", QStringLiteral("Export CSV"), [this] { SpeedButton8Click(); });
  addButton("SpeedButton2", QStringLiteral("เลิก"), [this] { closeWindow(); });
  addGrid("DBGrid2", {{"accessory_no", QStringLiteral("เลขที่ห้อง")},
                      {"maccessory_name", QStringLiteral("ชื่อห้อง"), {}, false, 140},
                      {"BOOK_ID", QStringLiteral("เลขจอง")},
                      {"inv_date", QStringLiteral("วันที่"), {}, false, 85},
                      {"inv_no", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                      {"cust_no", QStringLiteral("รหัสลูกค้า")},
                      {"cust_name", QStringLiteral("ชื่อลูกค้า"), {}, false, 160},
                      {"mtime_begin", QStringLiteral("เริ่ม"), {}, false, 85},
                      {"mtime_end", QStringLiteral("สิ้นสุด"), {}, false, 85},
                      {"fg_clear", QStringLiteral("สถานะ")}});
  // A click fills in the room number only while a single room is asked for; otherwise it empties
  // the box.
  connect(grid_, &QTableView::clicked, this, [this] {
    Edit1->setText(RadioGroup5->itemIndex() == 1 ? gridValue("accessory_no") : QString());
  });
  addLegend(this, QStringLiteral("*** สถานะ 0 = ว่าง     1 = ใช้งาน"));
  enableWithRows({b7, b8});

  // The widths add up to 176 mm, which leaves about 20 mm of the 196 mm between the margins.
  const QList<ReportColumn> cols = {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 22},   {QStringLiteral("วันที่"), "inv_date", 18},
                                    {QStringLiteral("รหัสลูกค้า"), "cust_no", 20},   {QStringLiteral("ชื่อลูกค้า"), "cust_name", 44},
                                    {QStringLiteral("เลขห้องพัก"), "accessory_no", 20}, {QStringLiteral("เลขที่จอง"), "BOOK_ID", 16},
                                    {QStringLiteral("วันเริ่ม"), "mtime_begin", 18},  {QStringLiteral("วันสิ้นสุด"), "mtime_end", 18}};
  buildRoomReport(QuickRep1, QStringLiteral("ประวัติการใช้งานห้องพัก"), cols, true);
  // The "period" label exists because the form was built with withPeriod. Its text is set as the
  // page header prints, so it follows the pickers at that moment.
  QuickRep1.pageHeader()->onBeforePrint([this](report::BandEvent &) {
    // The period in the Buddhist era, as every date of the prints (not the workstation's format).
    setLabel(QuickRep1, "period", QStringLiteral("ตั้งแต่วันที่ ") + DateToBuddhistText(Picker1->date()) +
                                      QStringLiteral("     ถึงวันที่ ") + DateToBuddhistText(Picker2->date()));
  });
}

void Trep_room_status::FormActivate() {
  if (!firstActivationNow()) return;
  RadioGroup2->setItemIndex(2);
  RadioGroup3->setItemIndex(0);
  // Set directly because order 2, chosen above, does not touch the caption.
  findChild<QLabel *>("Label2")->setText(QStringLiteral("ระหว่างวันที่"));
  updateRowButtons();
  findChild<QLabel *>("Label1")->hide();
  Edit1->hide();
}

// Builds the room-use statement in the same order as the booking one: dates, beginProcessing,
// fields, conditions, sort. After reading, it also checks the stored use dates.
void Trep_room_status::RunQuery(const QString &room) {
  const QString from = slashDate(Picker1->date());
  const QString to = slashDate(Picker2->date());
  const QString id = beginProcessing();
  // A use date shown as dd/mm/yyyy from a ten-character yyyy/mm/dd text; empty for any other text.
  auto shown = [&id](const QString &col) {
    // Trimming comes first, so that the length test and the positions work on the same text: "
    // 2567/03/05 " has length 10 and shows "05/03/2567", while "2567/3/5" has length 8 and shows
    // empty. A null also falls to the else branch.
    const QString t = QStringLiteral("trim(%1)").arg(col);
    return QStringLiteral("case when ") + lengthExpr(id, t) + QStringLiteral(" = 10 then ") +
           concatExpr(id, {QStringLiteral("trim(%1)").arg(substrExpr(id, t, 9, 2)), "'/'",
                           QStringLiteral("trim(%1)").arg(substrExpr(id, t, 6, 2)), "'/'",
                           QStringLiteral("trim(%1)").arg(substrExpr(id, t, 1, 4))}) +
           QStringLiteral(" else '' end");
  };
  Query1.add(QStringLiteral(
      " select invoice.inv_no as \"inv_no\", invoice.inv_date as \"inv_date\", invoice.accessory_no as \"accessory_no\", "
      "invoice.book_id as \"BOOK_ID\", invoice.cust_no as \"cust_no\", invoice.cust_name as \"cust_name\", "
      "invoice.fg_clear as \"fg_clear\", "));
  Query1.add(roomNameExpr(id, "invoice.accessory_no") + QStringLiteral(" as \"maccessory_name\", ") +
             shown("invoice.time_begin") + QStringLiteral(" as \"mtime_begin\", ") + shown("invoice.time_end") +
             QStringLiteral(" as \"mtime_end\", null as \"m_count_day\", "));
  // The stored texts are read beside the shown ones because the check at the end of this method
  // needs their original length.
  Query1.add(QStringLiteral(" invoice.time_begin as \"time_begin\", invoice.time_end as \"time_end\" "));
  // The join gives one row per matching invoice1 line: an invoice with two such lines appears
  // twice, and one without any does not appear.
  Query1.add(QStringLiteral(" from invoice, invoice1 where invoice1.inv_no = invoice.inv_no "));
  if (RadioGroup5->itemIndex() == 1) Query1.add(QStringLiteral(" and invoice1.accessory_no = :proom ")).bind(":proom", room);
  else Query1.add(QStringLiteral(" and invoice1.accessory_no <> :proom ")).bind(":proom", "7!@-");
  // Choice 0 keeps code 0 and choice 1 keeps code 1. Any other index keeps every code except 2,
  // though a null code still drops out.
  switch (RadioGroup1->itemIndex()) {
  case 0: Query1.add(QStringLiteral(" and invoice.fg_clear = :pclear ")).bind(":pclear", "0"); break;
  case 1: Query1.add(QStringLiteral(" and invoice.fg_clear = :pclear ")).bind(":pclear", "1"); break;
  default: Query1.add(QStringLiteral(" and invoice.fg_clear <> :pclear ")).bind(":pclear", "2"); break;
  }
  // Choice 1 matches both dates exactly, and choice 2 wants the first day of use within the
  // period. The default wants the whole period inside the stay: a stay from 2567/03/01 to
  // 2567/03/10 is found for 2567/03/03 to 2567/03/05, but not for 2567/03/08 to 2567/03/12.
  switch (RadioGroup3->itemIndex()) {
  case 1: Query1.add(QStringLiteral(" and time_begin = :mpBegin and time_end = :mpEnd ")); break;
  case 2: Query1.add(QStringLiteral(" and time_begin >= :mpBegin and time_begin <= :mpEnd ")); break;
  default: Query1.add(QStringLiteral(" and :mpBegin >= time_begin   and :mpEnd <= time_end ")); break;
  }
  Query1.bind(":mpBegin", from).bind(":mpEnd", to);
  Query1.add(QStringLiteral(" and invoice1.pro_type = :ppro_type ")).bind(":ppro_type", 0);
  // The use dates sort by the stored texts themselves.
  static const QStringList orders = {" order by invoice.inv_no, invoice1.auto ", " order by invoice.accessory_no, invoice1.auto ",
                                     " order by invoice.time_begin, invoice1.auto ",
                                     " order by invoice.time_end DESC, invoice1.auto "};
  Query1.add(orders.value(std::max(0, RadioGroup2->itemIndex())));
  // A cancelled read has dropped its rows, so there is nothing to check. The loop below tests the
  // trimmed length just as the SQL does and calls IsoDateTextToDmy without using its result; a row
  // with both texts off calls it twice.
  if (!openQuery1()) return;
  // A use date that is not ten characters long is shown empty and said once per row.
  for (int r = 0; r < rowCount(); ++r)
    for (const char *f : {"time_begin", "time_end"})
      if (str(r, f).trimmed().size() != 10) IsoDateTextToDmy(str(r, f));
}

VELMORA_REGISTER_WINDOW(Trepbooking_lock)
VELMORA_REGISTER_WINDOW(Trep_room_status)
