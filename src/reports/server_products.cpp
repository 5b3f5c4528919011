/*
 * Lists the product lines bought or sold in a period, read from a MySQL server over a connection
 * of the window's own, with totals, a filter and two reports. runQuery reads the whole result into
 * all_, and applyFilter copies all of it or the matching rows into the shown set and sums them, so
 * changing the filter needs no new query. A click on a grid cell supplies the filter's field and
 * value. processed_ marks that a first run was started; until then the choice handlers do not
 * query. The second report prints a heading per product and relies on lines of one product
 * standing together.
 */
#include "reports/server_products.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/install_settings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>

using namespace reports;

namespace {

// Ties a grid field to the caption shown when it becomes the filter, and tells whether its values
// are compared as numbers or as text. A field without an entry here cannot be filtered on.
struct CellWord {
  QString field, word;
  bool number;
};
const QList<CellWord> kWords = {{"pro_no", QStringLiteral("รหัสสินค้า ="), false},
                                {"Pro_Name", QStringLiteral("ชื่อสินค้า ="), false},
                                {"inv_no", QStringLiteral("เลขใบสำคัญ ="), false},
                                {"inv_Date", QStringLiteral("วันที่ขาย ="), false},
                                {"Pro_Qty", QStringLiteral("จำนวน ="), true},
                                {"Price", QStringLiteral("ราคา ="), true}};

// yyyymmdd of a "dd/mm/yyyy" column in the server's SQL.
QString serverDateKey(const QString &col) {
  // With year, month and day in fixed widths, comparing the texts gives date order: 25/03/2567
  // becomes 25670325. The column must hold two-digit days and months for the positions to fit.
  return QStringLiteral("concat(substring(%1 from 7 for 4), substring(%1 from 4 for 2), substring(%1 from 1 for 2))").arg(col);
}
} // namespace

TrPro::TrPro(QWidget *parent) : ReportWindow(QStringLiteral("TrPro"), parent) {
  setPlacement(Placement::TopLeft, {4, 4});
  setWindowTitle(QStringLiteral("รายงานขาย ") + QStringLiteral("สินค้าที่ขายได้"));
  addPeriod(Preset::Month);
  monthEndOnPick();
  group1 = addChoice("group1", QStringLiteral(" สินค้าที่.....ในช่วงเวลาที่กำหนด "), {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")});
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral(" กรองข้อมูล "), {QStringLiteral("กรอง"), QStringLiteral("ไม่กรอง")}, 1);
  RadioGroup3 = addChoice("RadioGroup3", QStringLiteral(" เรียงลำดับโดย "),
                          {QStringLiteral("วันที่"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")});
  Edit1 = addEdit("Edit1", "Label11", QStringLiteral("เงื่อนไข"), nullptr, 160);
  // The box is filled only by code, from the first row of a run or from a clicked cell, and
  // RadioGroup2Click takes an empty box to mean that there is nothing to filter by.
  Edit1->setReadOnly(true);
  Label11 = findChild<QLabel *>("Label11");
  topRow()->addStretch(1);
  connect(group1, &widgets::RadioGroup::changed, this, [this] { guardEvent([this] { group1Click(); }); });
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] { RadioGroup2Click(); });
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, [this] { guardEvent([this] { RadioGroup3Click(); }); });

  addButton("SpeedButton1", QStringLiteral("ประมวลผล"), [this] { SpeedButton1Click(); });
  auto *b4 = addButton("SpeedButton4", QStringLiteral(" รายงาน 1"), [this] { previewReport(QrPro1); });
  auto *b3 = addButton("SpeedButton3", QStringLiteral("รายงาน 2"), [this] { previewGroups(false); });
  auto *b5 = addButton("SpeedButton5", QStringLiteral("สรุป"), [this] { previewGroups(true); });
  addButton("SpeedButton2", QStringLiteral("เลิก"), [this] { closeWindow(); });
  // Report 1 becomes available after a run. The two product reports are switched by the filter and
  // by the sort order instead.
  for (QToolButton *b : {b4, b3, b5}) b->setEnabled(false);
  addGrid("DBGrid4", {{"pro_no", QStringLiteral("รหัสสินค้า"), {}, false, 110},
                      {"Pro_Name", QStringLiteral("ชื่อสินค้า"), {}, false, 250},
                      {"inv_no", QStringLiteral("เลขที่ใบสำคัญ"), {}, false, 100},
                      {"inv_Date", QStringLiteral("วันที่"), {}, false, 85},
                      {"Pro_Qty", QStringLiteral("จำนวน"), kGrid},
                      {"Price", QStringLiteral("ราคา"), kGrid}});
  // The clicked column decides the filter field, so the field name is passed on and not just the
  // row.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex &i) {
    DBGrid4CellClick(model_->columns().value(i.column()).field);
  });
  lQty_ = addTotal("Label12", QStringLiteral("จำนวน / หน่วย :"), "Label13");
  lTax_ = addTotal("Label4", QStringLiteral("ภาษี :"), "Label5");
  lAmount_ = addTotal("Label14", QStringLiteral("รวมเงิน"), "Label15");

  const QString legend = QStringLiteral("สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ");
  const QList<ReportColumn> cols1 = {{QStringLiteral("เลขใบส่งของ"), "INV_NO", 26}, {QStringLiteral("ว.ด.ป.ส่งของ"), "INV_DATE", 22},
                                     {QStringLiteral("รหัสสินค้า"), "pro_no", 28},   {QStringLiteral("สินค้า"), "Pro_Name", 60},
                                     {QStringLiteral("จำนวน"), "Pro_Qty", 26, kGrid}, {QStringLiteral("จำนวนเงิน"), "Price", 36, kGrid}};
  // Both reports get the same frame, summary and legend. The second has no product columns,
  // because the product stands in its group heading, and it uses the width for the rest.
  for (report::Report *r : {&QrPro1, &QrPro2}) {
    const QList<ReportColumn> cols = r == &QrPro1 ? cols1
                                                  : QList<ReportColumn>{{QStringLiteral("เลขใบส่งของ"), "INV_NO", 40},
                                                                        {QStringLiteral("ว.ด.ป.ส่งของ"), "INV_DATE", 40},
                                                                        {QStringLiteral("จำนวน"), "Pro_Qty", 55, kGrid},
                                                                        {QStringLiteral("จำนวนเงิน"), "Price", 63, kGrid}};
    buildListReport(*r, QStringLiteral("รายงาน "), cols, report::Orientation::Portrait, true, false);
    r->setMargins(10, 12, 10, 5);
    auto *s = r->summary(14);
    s->addLabel("sc_tax", {100, 1, 40, 0}, QStringLiteral("ภาษี"), {}, report::Align::Right);
    s->addLabel("sv_tax", {140, 1, 58, 0}, {}, {}, report::Align::Right);
    s->addLabel("sc_amount", {100, 7, 40, 0}, r == &QrPro1 ? QStringLiteral("รวมเงิน") : QStringLiteral("รวมเป็นเงินทั้งสิ้น"), {},
                report::Align::Right);
    s->addLabel("sv_amount", {140, 7, 58, 0}, {}, {}, report::Align::Right);
    r->pageFooter()->addLabel("legend", {0, 1.5, 120, 0}, legend);
    // The pointer r is captured by value, since the loop variable is gone when the report prints.
    // Clearing lastGroup_ makes each print begin with a fresh heading, and an amount not above
    // zero prints blank.
    r->onBeforePrint([this, r] {
      setLabel(*r, "period", periodTitle() + QStringLiteral(" ระหว่างวันที่ ") + fromText + QStringLiteral(" ถึงวันที่ ") + toText);
      setLabel(*r, "sv_tax", money(tax.amount()));
      setLabel(*r, "sv_amount", amount.value() > 0 ? money(amount.amount()) : QString());
      lastGroup_.clear();
    });
  }
  setLabel(QrPro2, "title", QStringLiteral("รายงาน"));
  // The product heading of the second report stands over the first row of each product.
  auto *d = QrPro2.detail();
  d->addLabel("hdr_caption", {0, 0.5, 25, 0}, QStringLiteral("** ชื่อสินค้า"));
  d->addField("hdr_name", {25, 0.5, 90, 0}, "Pro_Name");
  d->addLabel("hdr_code_caption", {118, 0.5, 22, 0}, QStringLiteral("รหัสสินค้า"));
  d->addField("hdr_code", {140, 0.5, 50, 0}, "pro_no");
  // Runs for each row and compares its product with that of the row before. For rows A, A, B the
  // detail heights are 12.5, 6 and 12.5, and the values move down to 6.5 where a heading stands
  // above them. In the summary only the first row of each product prints, with its heading alone.
  d->onBeforePrint([this](report::BandEvent &e) {
    const QString key = e.row.str(groupField_);
    // The index test is needed for a first row whose key is empty, as it would equal the cleared
    // lastGroup_ and get no heading.
    const bool first = key != lastGroup_ || e.row.index() == 0;
    lastGroup_ = key;
    for (const QString &n : {"hdr_caption", "hdr_name", "hdr_code_caption", "hdr_code"}) showElement(QrPro2, n, first);
    for (const QString &f : {"INV_NO", "INV_DATE", "Pro_Qty", "Price"}) {
      // Visibility and position are set on every row, because the elements keep what the previous
      // row gave them.
      report::Element *el = QrPro2.element("d_" + f);
      el->setVisible(!summary_);
      el->setTop(first ? 6.5 : 0.5);
    }
    if (summary_) {
      e.print = first;
      e.band.setHeight(6);
    } else {
      e.band.setHeight(first ? 12.5 : 6);
    }
  });

  // Connecting is tried once while the window is built; runQuery tries again if the connection is
  // not open.
  guardEvent([this] { Database1BeforeConnect(); });
}

TrPro::~TrPro() {
  // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is reset first.
  // dbName_ is still empty if the driver was not available, and then there is nothing to remove.
  db_ = QSqlDatabase();
  if (!dbName_.isEmpty()) QSqlDatabase::removeDatabase(dbName_);
}

void TrPro::Database1BeforeConnect() {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
    throw AppError(QStringLiteral("ไม่พบตัวเชื่อมต่อฐานข้อมูล MySQL"));
  dbName_ = db::uniqueConnectionName(QStringLiteral("TrPro"));
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), dbName_);
  ProgramGlobals &g = globals();
  // Each install setting falls back to the value already in the globals, and the result is written
  // back there, so later readers of the globals see what this window uses.
  g.server_host = install::value(QStringLiteral("server_report/host"), g.server_host);
  g.server_port = install::value(QStringLiteral("server_report/port"), g.server_port);
  g.server_user = install::value(QStringLiteral("server_report/user"), g.server_user);
  db_.setDatabaseName(install::value(QStringLiteral("server_report/database"), g.embedded_db_file));
  db_.setUserName(g.server_user);
  db_.setPassword(install::dbPassword());
  db_.setHostName(g.server_host);
  // An empty port leaves the driver's default in place. Surrounding blanks are accepted, but a
  // text such as 33x6 raises an error before any attempt to connect.
  if (!g.server_port.trimmed().isEmpty()) {
    bool ok = false;
    const int port = g.server_port.trimmed().toInt(&ok);
    if (!ok) throw AppError(QStringLiteral("ไม่สามารถเชื่อมต่อฐานข้อมูลได้: port \"%1\"").arg(g.server_port));
    db_.setPort(port);
  }
  QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=30;CLIENT_COMPRESS=1");
  // The socket option is added only when one is configured; otherwise the driver picks the way to
  // connect from the host.
  const QString socket = install::value(QStringLiteral("server_report/socket"));
  if (!socket.isEmpty()) options += QStringLiteral(";UNIX_SOCKET=") + socket;
  db_.setConnectOptions(options);
  if (!db_.open())
    throw DbError(QStringLiteral("ไม่สามารถเชื่อมต่อฐานข้อมูลได้\n") + db::blankPasswords(db_.lastError().text()),
                  DbError::Kind::Connection);
}

void TrPro::FormActivate() {
  // After a run, coming back to the window must not reset the filter, the order or the buttons.
  if (processed_) return;
  RadioGroup2->setItemIndex(1);
  RadioGroup3->setItemIndex(0);
  for (const char *n : {"SpeedButton4", "SpeedButton3", "SpeedButton5"}) findChild<QToolButton *>(n)->setEnabled(false);
}

QString TrPro::periodTitle() const {
  return group1->itemIndex() == 1 ? QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด") : QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด");
}

void TrPro::SpeedButton1Click() {
  // Set before RadioGroup2 is touched, because its handler checks this flag. The filter is then
  // switched off so that a new run shows all its rows.
  processed_ = true;
  const QString t = periodTitle();
  setWindowTitle(QStringLiteral("รายงาน  ") + t + QStringLiteral("  ") + QStringLiteral(" ...กำลังประมวลผล..."));
  RadioGroup2->setItemIndex(1);
  runQuery();
  // Shows the product code of the first row, or nothing when the period has no rows.
  Edit1->setText(all_.empty() ? QString() : all_.at(0, all_.fieldIndex("pro_no")).toString());
  setWindowTitle(QStringLiteral("รายงาน  ") + t + QStringLiteral("  "));
  findChild<QToolButton *>("SpeedButton4")->setEnabled(true);
}

void TrPro::runQuery() {
  if (!db_.isOpen()) Database1BeforeConnect();
  beginProcessing();
  // Sales come from invoice and invoice1, purchases from order0 and order1. The two pairs share
  // the column names used below, so one statement serves both.
  const bool sale = group1->itemIndex() == 1;
  const QString head = sale ? QStringLiteral("invoice") : QStringLiteral("order0");
  const QString line = sale ? QStringLiteral("invoice1") : QStringLiteral("order1");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A local object restores the cursor on every way out, including the exceptions thrown below.
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } restoreCursor;
  const HiddenWhileProcessing hidden(findChild<QToolButton *>("SpeedButton1"));
  const QString key = serverDateKey(head + ".inv_date");
  // The positions follow the items of RadioGroup3. Without a selection the index is -1, which max
  // turns into 0, the date order with the newest first.
  static const QStringList orders = {QStringLiteral("FInv_Date desc"), QStringLiteral("product.pro_no desc"),
                                     QStringLiteral("product.pro_name desc")};
  // Only fixed table, column and order texts are inserted with arg; the kinds and dates are bound.
  // The fifth character of the document number is its kind, 1 or 2 for sales and 3 or 4 for
  // purchases, and applyFilter reads the same character to work out the tax. Both ends of the
  // period are included. Number and auto as the last sort keys keep the lines of a document
  // together and in order.
  const QString sql =
      QStringLiteral("select product.pro_no as pro_no, product.pro_name as Pro_Name, product.last_buy as Last_Buy, "
                     "product.last_sale as Last_Sale, %2.pro_qty as Pro_Qty, %2.price as Price, %2.inv_no as inv_no, "
                     "%1.inv_no as inv_no_1, %1.inv_date as inv_Date, %3 as FInv_Date from product, %2, %1 "
                     "where product.pro_no = %2.pro_no and %2.inv_no = %1.inv_no "
                     "and substring(%1.inv_no from 5 for 1) in (:mType1, :mType2) and %3 between :mBegin and :mEnd "
                     "order by %4, %2.inv_no, %2.auto")
          .arg(head, line, key, orders.value(std::max(0, RadioGroup3->itemIndex())));
  QSqlQuery q(db_);
  if (!q.prepare(sql)) throw DbError(db::blankPasswords(q.lastError().text()));
  q.bindValue(":mType1", sale ? "1" : "3");
  q.bindValue(":mType2", sale ? "2" : "4");
  q.bindValue(":mBegin", fromKey);
  q.bindValue(":mEnd", toKey);
  if (!q.exec()) throw DbError(db::blankPasswords(q.lastError().text()));
  const QSqlRecord rec = q.record();
  // The row set takes its field names from the result, so a column added to the select becomes
  // available without a change here.
  QStringList fields;
  for (int i = 0; i < rec.count(); ++i) fields << rec.fieldName(i);
  report::RowSet rs(fields);
  while (q.next()) {
    std::vector<QVariant> v;
    for (int i = 0; i < rec.count(); ++i) v.push_back(q.value(i));
    rs.addRow(std::move(v));
  }
  // all_ keeps the unfiltered result. A filter still in force is applied to the new rows at once.
  all_ = std::move(rs);
  applyFilter();
}

void TrPro::applyFilter() {
  // Filtering needs both the choice and a field clicked earlier. Without a field, or with one the
  // result does not have, every row passes.
  const bool on = RadioGroup2->itemIndex() == 0 && !filterField_.isEmpty();
  report::RowSet shown(all_.fields());
  const int f = all_.fieldIndex(filterField_);
  // Quantities and prices are compared as numbers, so 5 and 5.00 match, which they would not as
  // text.
  const bool number = std::any_of(kWords.begin(), kWords.end(),
                                  [this](const CellWord &w) { return w.number && w.field.compare(filterField_, Qt::CaseInsensitive) == 0; });
  for (int r = 0; r < all_.size(); ++r) {
    if (on && f >= 0) {
      const QVariant &v = all_.at(r, f);
      const bool match = number ? widgets::variantNumber(v) == filterValue_.toDouble() : v.toString() == filterValue_.toString();
      if (!match) continue;
    }
    std::vector<QVariant> values;
    for (int c = 0; c < all_.fields().size(); ++c) values.push_back(all_.at(r, c));
    shown.addRow(std::move(values));
  }
  setRows(std::move(shown));
  // The sums are members and describe only the shown rows, so they start from zero on each pass.
  qty.clear();
  amount.clear();
  tax.clear();
  for (int r = 0; r < rowCount(); ++r) {
    qty.add(num(r, "Pro_Qty"));
    // Index 4 is the fifth character. Kinds 1 and 3 count the price as it stands; kinds 2 and 4
    // add 7 percent on top, so a price of 200 adds 214 to the amount and 14 to the tax.
    const QString kind = str(r, "inv_no").mid(4, 1);
    const double price = num(r, "Price");
    if (kind == "1" || kind == "3") {
      amount.add(price);
    } else if (kind == "2" || kind == "4") {
      amount.add(price * 1.07);
      tax.add(price * 0.07);
    }
  }
  lQty_->setText(money(qty.amount()));
  lTax_->setText(money(tax.amount()));
  lAmount_->setText(money(amount.amount()));
}

void TrPro::DBGrid4CellClick(const QString &field) {
  const int r = currentRow();
  if (r < 0) return;
  for (const CellWord &w : kWords) {
    // Field names are compared without regard to case, because the spelling differs between the
    // grid, the reports and the query.
    if (w.field.compare(field, Qt::CaseInsensitive) != 0) continue;
    filterField_ = w.field;
    filterValue_ = w.number ? QVariant(num(r, field)) : QVariant(str(r, field));
    Edit1->setText(str(r, field));
    Label11->setText(w.word);
    // Field, value and box are filled before this point, since RadioGroup2Click reads them. If the
    // filter is already on, setting the same index would be no change, so the handler is called
    // directly; otherwise the change of index brings it in.
    if (RadioGroup2->itemIndex() == 0) RadioGroup2Click();
    else RadioGroup2->setItemIndex(0);
    return;
  }
}

void TrPro::RadioGroup2Click() {
  // Before a run, or without a value, the filter cannot be switched on and the choice goes back to
  // off. The index test keeps that step from repeating when the change brings this handler in
  // again.
  if (!processed_ || Edit1->text().isEmpty()) {
    if (RadioGroup2->itemIndex() != 1) RadioGroup2->setItemIndex(1);
    return;
  }
  const bool on = RadioGroup2->itemIndex() == 0;
  // A filter opens the two product reports and switching it off closes them, whatever order is
  // chosen.
  for (const char *n : {"SpeedButton3", "SpeedButton5"}) findChild<QToolButton *>(n)->setEnabled(on);
  applyFilter();
}

void TrPro::group1Click() {
  setWindowTitle(QStringLiteral("รายงานขาย  ") + (group1->itemIndex() == 1 ? QStringLiteral("สินค้าที่ขาย") : QStringLiteral("สินค้าที่ซื้อ")));
  // Before the first run only the title changes. Afterwards the other pair of tables is read at
  // once, and a filter that is on stays in force.
  if (!processed_) return;
  runQuery();
  findChild<QToolButton *>("SpeedButton4")->setEnabled(true);
}

void TrPro::RadioGroup3Click() {
  const int i = RadioGroup3->itemIndex();
  if (processed_) {
    runQuery();
    setWindowTitle(QStringLiteral("รายงานขาย  "));
  }
  // The product reports need equal products next to each other, which date order does not give, so
  // item 0 disables them.
  for (const char *n : {"SpeedButton3", "SpeedButton5"}) findChild<QToolButton *>(n)->setEnabled(i != 0);
  // The second report groups on the other product column than the order.
  groupField_ = i == 2 ? QStringLiteral("pro_no") : QStringLiteral("Pro_Name");
}

void TrPro::previewGroups(bool summary) {
  // The detail handler of QrPro2 reads this flag while printing, so it is set before the preview.
  // Headings and legend are set in both directions, because the full report and the summary share
  // one report object.
  summary_ = summary;
  for (const QString &f : {"INV_NO", "INV_DATE", "Pro_Qty", "Price"}) showElement(QrPro2, "h_" + f, !summary);
  showElement(QrPro2, "legend", !summary);
  previewReport(QrPro2);
}

VELMORA_REGISTER_WINDOW(TrPro)
