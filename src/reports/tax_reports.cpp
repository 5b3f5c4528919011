/*
 * Lists one month of sales or purchase documents with value and VAT, and prints them as a ledger.
 * One class serves both kinds: sales() reads the object name, and the captions, the table and the
 * number filter follow from it. The constructor builds the window and the report layout,
 * activation reads the firm's name and tax number, and processing runs the query and writes the
 * sums to three labels. Printing copies those labels, so the report button stays disabled until
 * processing has been started.
 */
#include "reports/tax_reports.h"

#include "core/orvyfunc.h"
#include "core/window_registry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace reports;

// sales() compares the object name, so that name must already be in place when this body starts;
// changing it later would also switch the table that is queried.
TsTax::TsTax(const QString &className, QWidget *parent) : ReportWindow(className, parent) {
  setWindowTitle(sales() ? QStringLiteral(" รายงานภาษีขาย") : QStringLiteral(" รายงานภาษีซื้อ"));
  auto *l2 = new QLabel(sales() ? QStringLiteral("ภาษีขายเดือน") : QStringLiteral("ภาษีซื้อเดือน"), this);
  l2->setObjectName("Label2");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // Months are padded to two digits because the query compares them as text with the month part of
  // the date: "03" matches where "3" would not.
  for (int m = 1; m <= 12; ++m) ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  auto *l3 = new QLabel(QStringLiteral("พ.ศ."), this);
  l3->setObjectName("Label3");
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  // The list ends at 2555, but the box is editable, so the current year set below appears even
  // when it is not in the list.
  for (int y = 2539; y <= 2555; ++y) ComboBox2->addItem(QString::number(y));
  // The date text has the month at offset 3 and the year at offset 6: "05/03/2550" gives "03" and
  // "2550".
  const QString today = DateToBuddhistText(QDate::currentDate());
  ComboBox1->setEditText(today.mid(3, 2));
  ComboBox2->setEditText(today.mid(6, 4));
  for (QWidget *x : {static_cast<QWidget *>(l2), static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(l3),
                     static_cast<QWidget *>(ComboBox2)})
    topRow()->addWidget(x);
  topRow()->addStretch(1);
  addButton("SpeedButton2", QStringLiteral("ประมวลผล"), [this] { SpeedButton2Click(); });
  auto *b4 = addButton("BitBtn4", QStringLiteral("รายงาน"), [this] { previewReport(qTAX); });
  b4->setEnabled(false);
  addButton("SpeedButton1", QStringLiteral("เลิก"), [this] {
    Query1.close();
    closeWindow();
  });
  addGrid("DBGrid1", {{"inv_date", sales() ? QStringLiteral("วีนที่") : QStringLiteral("วันที่"), {}, false, 90},
                      {"inv_no", QStringLiteral("เลขที่"), {}, false, 110},
                      {"cust_name", QStringLiteral("รายการ"), {}, false, 300},
                      {"total", QStringLiteral("มูลค่าสินค้า/บริการ"), kGrid, false, 150},
                      {"tax", QStringLiteral("ภาษีมูลค่าเพิ่ม"), kGrid, false, 130}});
  // l4_ shows the sum of the values, l1_ the sum of the VAT and l6_ both together; the print takes
  // its totals from these same labels.
  l4_ = addTotal("Label5", QStringLiteral("รวม"), "Label4");
  l1_ = addTotal("Label7", {}, "Label1");
  l6_ = addTotal("Label8", QStringLiteral("ยอดรวมทั้งหมด"), "Label6");

  // This list sets both the report columns and, through columnLeft, the place of the footer
  // totals, so a changed width moves the totals along with their columns.
  const QList<ReportColumn> cols = {{QStringLiteral("วัน/เดือน/ปี"), "inv_date", 22},
                                    {QStringLiteral("เลขใบสำคัญ"), "inv_no", 26},
                                    {QStringLiteral("รายการ"), "cust_name", 75},
                                    {QStringLiteral("มูลค่าสินค้า/บริการ"), "total", 36, kMask},
                                    {QStringLiteral("ภาษีมูลค่าเพิ่ม"), "tax", 36, kMask}};
  buildListReport(qTAX, sales() ? QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย") : QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ"),
                  cols, report::Orientation::Portrait, true, false);
  // A month without documents still produces a ledger page.
  qTAX.setPrintIfEmpty(true);
  auto *head = qTAX.pageHeader();
  head->setHeight(30);
  head->addLabel("establishment", {0, 16, 120, 0}, {});
  head->addLabel("taxid", {0, 22, 120, 0}, {});
  head->addPageNumber("head_page", {150, 16, 45, 0}, {}, report::Align::Right)->setPrefix(QStringLiteral("หน้า "));
  // The period line carries a fixed notice instead of a month: the copy is for reference only and
  // cannot be filed with government offices.
  setLabel(qTAX, "period", QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"));
  auto *foot = qTAX.pageFooter();
  foot->setHeight(15);
  // The caption starts 20 left of the value column and is 19 wide, so it ends 1 before the total
  // printed there.
  foot->addLabel("fc_sum", {columnLeft(cols, "total") - 20, 7, 19, 0}, QStringLiteral("รวม"), {}, report::Align::Right);
  foot->addLabel("fv_total", {columnLeft(cols, "total"), 7, 35, 0}, {}, {}, report::Align::Right);
  foot->addLabel("fv_tax", {columnLeft(cols, "tax"), 7, 35, 0}, {}, {}, report::Align::Right);
  foot->addLabel("fv_all", {0, 7, 100, 0}, {});
  // These labels are filled just before printing because their texts do not exist yet in the
  // constructor: the firm's data comes with activation and the totals with processing.
  qTAX.onBeforePrint([this] {
    setLabel(qTAX, "establishment", QStringLiteral("ชื่อสถานประกอบการ ") + ofName_);
    setLabel(qTAX, "taxid", QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + ofTaxId_);
    setLabel(qTAX, "fv_total", l4_->text());
    setLabel(qTAX, "fv_tax", l1_->text());
    setLabel(qTAX, "fv_all", QStringLiteral("ยอดรวมทั้งสิ้น : ") + l6_->text().trimmed() + QStringLiteral(" บาท"));
  });
}

void TsTax::FormActivate() {
  if (processed_ || !firstActivationNow()) return;
  guardEvent([this] {
    const shop::Settings s = shop::Settings::read(Database1);
    // Without a settings record both strings stay empty, and the ledger prints the two captions
    // with nothing after them.
    if (s.found) {
      ofName_ = s.of_name;
      ofTaxId_ = s.of_taxid;
    }
  });
}

void TsTax::SpeedButton2Click() {
  findChild<QToolButton *>("BitBtn4")->setEnabled(true);
  processed_ = true;
  const QString id = beginProcessing();
  const QString table = sales() ? QStringLiteral("invoice") : QStringLiteral("order0");
  // The quoted lower-case aliases give the result columns the exact names that the grid, the sums
  // and the report columns refer to.
  Query1.add(QStringLiteral(" select Inv_date as \"inv_date\", Inv_No as \"inv_no\", Cust_Name as \"cust_name\", "
                            "total as \"total\", tax as \"tax\" from ") + table);
  if (knownDialect(id)) {
    // Despite their names, :mBegin takes the year and :mEnd the month. Positions in SQL count from
    // 1, so 7 and 4 here are the same places as offsets 6 and 3 in the constructor. The fifth
    // character of the document number must be 2 for sales or 4 for purchases.
    Query1.add(QStringLiteral(" where ") + substrExpr(id, "Inv_Date", 7, 4) + QStringLiteral(" = :mBegin and ") +
               substrExpr(id, "Inv_Date", 4, 2) + QStringLiteral(" = :mEnd and ") + substrExpr(id, "Inv_No", 5, 1) +
               QStringLiteral(" = :mgroup "));
    Query1.bind(":mBegin", ComboBox2->currentText()).bind(":mEnd", ComboBox1->currentText());
    Query1.bind(":mgroup", sales() ? "2" : "4");
  }
  Query1.add(QStringLiteral(" order by Inv_No "));
  if (!openQuery1()) return;
  sumRows({{&value, "total"}, {&vat, "tax"}});
  // The grand total is added from the two sums, not from the formatted label texts.
  const shop::Money all = value.amount() + vat.amount();
  // The purchase ledger keeps at least two digits before the point.
  const QString mask = sales() ? kMask : QStringLiteral("##,###,#00.00");
  l4_->setText(money(value.amount(), mask));
  l1_->setText(money(vat.amount(), mask));
  l6_->setText(money(all, mask));
}

// TbTax differs from TsTax only in the name it passes on, which is enough to make sales() false.
VELMORA_REGISTER_WINDOW(TsTax)
VELMORA_REGISTER_WINDOW(TbTax)
