/*
 * Searches the customer table by name, number, group or province and prints the result as a
 * register with two lines per customer. RadioGroup1 decides both the column searched and the form
 * of the pattern, and Button1Click turns that choice and the text in Edit1 into one query. Memo1
 * follows the grid's current row and shows its cust_favorite text. Clicking a cell copies a value
 * from that row back into Edit1 as the start of the next search.
 */
#include "reports/repcust.h"

#include "core/window_registry.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reports;

namespace {
// Captions for Edit1, matched by position to the items of RadioGroup1. A new search item needs an
// entry here and in columns in Button1Click, at the same index.
const QStringList kLabels = {QStringLiteral("ชื่อ ที่ต้องการค้นหา"), QStringLiteral("ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"),
                             QStringLiteral("รหัส ที่ต้องการค้นหา"), QStringLiteral("ส่วนหนึ่งของรหัส ที่ต้องการค้นหา"),
                             QStringLiteral("กลุ่ม ที่ต้องการค้นหา"), QStringLiteral("ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"),
                             QStringLiteral("ทั้งหมด")};
} // namespace

Trepcust::Trepcust(QWidget *parent) : ReportWindow(QStringLiteral("Trepcust"), parent) {
  setWindowTitle(QStringLiteral(" ทะเบียนลูกค้า"));
  setPlacement(Placement::TopLeft, {15, 5});
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral(" ค้นหาโดย "),
                          {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"), QStringLiteral("3. รหัส"),
                           QStringLiteral("4. ส่วนของรหัส"), QStringLiteral("5. กลุ่ม"), QStringLiteral("6. ส่วนของจังหวัด"),
                           QStringLiteral("7. ทั้งหมด")});
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral(" จัด เรียงโดย  "),
                          {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")});
  Edit1 = addEdit("Edit1", "Label1", kLabels[0], nullptr, 200);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setMaximumHeight(110);
  topRow()->addWidget(Memo1, 1);
  // QList::value returns an empty string for an index outside the list, so a cleared selection
  // just blanks the caption.
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this](int i) {
    findChild<QLabel *>("Label1")->setText(kLabels.value(i));
    Edit1->setFocus(Qt::OtherFocusReason);
  });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { Button1Click(); }); });
  // The focus returns to Edit1 after the search, so that the next text can be typed at once.
  addButton("Button1", QStringLiteral("ประมวลผล"), [this] {
    Button1Click();
    Edit1->setFocus(Qt::OtherFocusReason);
  });
  auto *b8 = addButton("SpeedButton8", QStringLiteral("พิมพ์"), [this] { previewReport(QuickRep1); });
  auto *b2 = addButton("Button2", QStringLiteral("Export CSV"), [this] { Button2Click(); });
  addButton("SpeedButton2", QStringLiteral("เลิก"), [this] { closeWindow(); });
  addGrid("DBGrid2", {{"CUST_NO", QStringLiteral("รหัสลูกค้า")},
                      {"CUST_NAME", QStringLiteral("ชื่อลูกค้า"), {}, false, 180},
                      {"CUST_GROUP", QStringLiteral("กลุ่ม")},
                      {"CUST_ADD1", QStringLiteral("ที่อยู่"), {}, false, 150},
                      {"CUST_ADD2", QStringLiteral("ตำบล  / อำเภอ")},
                      {"CUST_ADD4", QStringLiteral("จังหวัด")},
                      {"CUST_ZIP", QStringLiteral("รหัสไปรษณีย์")},
                      {"CUST_TEL", QStringLiteral("โทร.")},
                      {"CUST_FAX", QStringLiteral("แฟกซ์")},
                      {"cust_email", QStringLiteral("E-mail")},
                      {"CUST_CRE", QStringLiteral("เครดิต")},
                      {"CUST_DISC", QStringLiteral(" ส่วนลด %")}});
  enableWithRows({b8, b2});
  // Model columns count from 0 while DBGrid2CellClick counts from 1: a click on CUST_NAME, model
  // column 1, arrives as 2.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid2CellClick(i.column() + 1); });
  // Needs the grid's selection model, so it has to come after addGrid. A view gets a new selection
  // model when its model is replaced, which would drop this connection.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &i) { Memo1->setPlainText(str(i.row(), "cust_favorite")); });

  // Letter paper is 215.9 mm wide; less the two margins of 10 this leaves 195.9, the width of the
  // centred title. The other elements end at or before that edge.
  QuickRep1.setPaper(report::Paper::letter());
  QuickRep1.setMargins(10, 10, 10, 10);
  QuickRep1.setDefaultFont(report::Font(QStringLiteral("CordiaUPC"), 12));
  QuickRep1.setPrintIfEmpty(true);
  auto *head = QuickRep1.pageHeader(12);
  head->addLabel("title", {0, 1, 195.9, 0}, QStringLiteral("ทะเบียนลูกค้า"), report::Font(QStringLiteral("CordiaUPC"), 16, true),
                 report::Align::Center);
  head->addSysData("printed", {145, 1, 50, 0}, report::SysData::Date, {}, report::Align::Right);
  // The band holds two lines, at 0.5 and 6.5: number, name and group above, the address below.
  auto *d = QuickRep1.detail(13);
  d->addLineNumber("d_no", {0, 0.5, 10, 0});
  d->addLabel("c_no", {12, 0.5, 20, 0}, QStringLiteral("รหัสลูกค้า"));
  d->addField("d_CUST_NO", {32, 0.5, 25, 0}, "CUST_NO");
  d->addLabel("c_name", {60, 0.5, 20, 0}, QStringLiteral("ชื่อลูกค้า"));
  d->addField("d_CUST_NAME", {80, 0.5, 85, 0}, "CUST_NAME");
  d->addLabel("c_group", {168, 0.5, 12, 0}, QStringLiteral("กลุ่ม"));
  d->addField("d_CUST_GROUP", {180, 0.5, 15, 0}, "CUST_GROUP");
  d->addLabel("c_address", {12, 6.5, 20, 0}, QStringLiteral("ที่อยู่"));
  // Joins the address into one line and leaves out empty parts, so that no gaps or bare captions
  // are printed. With CUST_ADD1 "A", CUST_ADD2 empty, CUST_ADD4 "C" and CUST_ZIP "10000" it gives
  // "A  C  10000".
  d->addValue("d_address", {32, 6.5, 163, 0}, [](const report::Row &r) -> QVariant {
    QString line = r.str("CUST_ADD1");
    for (const char *f : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
      if (!r.str(f).isEmpty()) line += QStringLiteral("  ") + r.str(f);
    if (!r.str("CUST_TEL").isEmpty()) line += QStringLiteral(" โทร. ") + r.str("CUST_TEL");
    if (!r.str("CUST_FAX").isEmpty()) line += QStringLiteral(" แฟกซ์ ") + r.str("CUST_FAX");
    return line;
  });
  auto *foot = QuickRep1.pageFooter(8);
  foot->addPageNumber("page", {150, 1.5, 45, 0}, {}, report::Align::Right)->setPrefix(QStringLiteral("หน้า "));
}

void Trepcust::FormActivate() {
  // Stands before the first-activation check, so the window goes back to this position every time
  // it is activated. The parent is tested because the window need not sit in an MDI subwindow.
  if (auto *sub = parentWidget(); sub && sub->inherits("QMdiSubWindow")) sub->move(15, 5);
  if (!firstActivationNow()) return;
  Edit1->setFocus(Qt::OtherFocusReason);
  RadioGroup1->setItemIndex(0);
  guardEvent([this] { Button1Click(); });
  // Comes after the first search on purpose: whatever that search finds, printing and export start
  // out disabled.
  for (const char *n : {"Button2", "SpeedButton8"}) findChild<QToolButton *>(n)->setEnabled(false);
}

void Trepcust::Button1Click() {
  // With nothing selected the index is -1; it becomes 0 here because columns[item] below does not
  // check its range.
  const int item = std::max(0, RadioGroup1->itemIndex());
  QString pattern = Edit1->text();
  // The "part of" items look for the text anywhere in the column: "ab" becomes "%ab%". The
  // remaining text searches pass it to like unchanged, so a % or _ typed by the user still acts as
  // a wildcard.
  if (item == 1 || item == 3 || item == 5) pattern = QStringLiteral("%") + pattern + QStringLiteral("%");
  // Item 6 lists without regard to Edit1: its text is replaced by a fixed pattern and the
  // condition below changes to not like.
  if (item == 6) pattern = QStringLiteral("aา1lสสp2wสากดwp");
  // One column per item of RadioGroup1, in the same order. Names and numbers appear twice, once
  // for the exact search and once for the partial one.
  static const QStringList columns = {"cust_name", "cust_name", "cust_no", "cust_no", "cust_group", "cust_add4", "cust_no"};
  static const QStringList orders = {"Cust_Name", "Cust_No", "Cust_Group"};
  QStringList taken;
  beginProcessing();
  Query1.add(QStringLiteral(" select ") + allColumnsSql("customer", taken) + QStringLiteral(" from customer "));
  // The column name comes from the fixed list above, while the user's text is bound as :p, so a
  // quote in it cannot alter the statement.
  Query1.add(QStringLiteral(" where ") + columns[item] + (item == 6 ? QStringLiteral(" not like :p ") : QStringLiteral(" like :p ")));
  Query1.add(QStringLiteral(" order by ") + orders.value(std::max(0, RadioGroup2->itemIndex())));
  Query1.bind(":p", pattern);
  openQuery1();
  // Shows the first row's text straight away, and clears the memo when nothing was found so that
  // no text from the previous search remains.
  Memo1->setPlainText(rowCount() > 0 ? str(0, "cust_favorite") : QString());
}

void Trepcust::DBGrid2CellClick(int column) {
  const int r = currentRow();
  if (column == 1 || (column >= 3 && column <= 6)) Edit1->setText(str(r, "CUST_NO"));
  else if (column == 2) Edit1->setText(str(r, "CUST_NAME"));
  else if (column == 7) Edit1->setText(str(r, "CUST_GROUP"));
  // The click only fills Edit1. With the focus there, Return runs the search, still by the item
  // chosen in RadioGroup1.
  Edit1->setFocus(Qt::OtherFocusReason);
}

VELMORA_REGISTER_WINDOW(Trepcust)
