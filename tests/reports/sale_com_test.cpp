// Staff sales and commission: the commission per document, the staff list, one staff member and
// the due-date choice.
#include "reports/sale_com.h"
#include "report_fixture.h"
#include "support/print_check.h"

#include "platform/textfile.h"

#include <QComboBox>

using namespace reptest;

namespace {

class SaleComTest : public ReportTest {};

TEST_P(SaleComTest, CommissionByStaff) {
  sale(*shop, "ABCD2000010", "20/01/2567", "2", "Eve", "S9", "", 0, {{"P1", "x", 1, 33.33, 33.33, 0, 33.33}});
  auto *w = open<Trep_sale_com>("Trep_sale_com");
  ASSERT_NE(w, nullptr);
  // one staff member before any processing is refused
  w->RadioGroup1->setItemIndex(1);
  EXPECT_EQ(d.last(), QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."));
  EXPECT_EQ(w->RadioGroup1->itemIndex(), 0);

  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"),
            QStringList({"ABCD1000001", "ABCD2000001", "ABCD2000002", "ABCD2000003", "ABCD2000010"}));
  EXPECT_EQ(column(w, "Value_Com"), QStringList({"6.5", "16", "4", "0", "0"}));
  EXPECT_EQ(text(w, "Label3"), "403.33");
  EXPECT_EQ(text(w, "Label4"), "26.50");
  // a bill without a staff name is listed but not offered
  EXPECT_EQ(w->ComboBox1->count(), 2);
  EXPECT_EQ(w->ComboBox1->itemText(0), "Malee");

  w->RadioGroup1->setItemIndex(1);
  w->ComboBox1->setCurrentIndex(0);
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000001"}));
  EXPECT_EQ(text(w, "Label4"), "16.00");

  ReportCapture cap;
  click(w, "SpeedButton2");
  EXPECT_EQ(report::Capture::last().document.text("fv_com"), "16.00");
  EXPECT_TRUE(report::Capture::last().document.text("period").startsWith(QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ 01/01/2567")));
  // The commission and the note column (its title and its rule) do not run together.
  const report::Page page = report::Capture::last().document.page(0);
  EXPECT_EQ(printcheck::textsRunTogether(page, report::BandType::ColumnHeader), QStringList());
  EXPECT_EQ(printcheck::textsRunTogether(page, report::BandType::Detail), QStringList());

  click(w, "Button2");
  const QByteArray csv = readFile(csvPath(*shop, QStringLiteral("รายการผลงานพนักงาน.csv")));
  const QStringList head = textfile::fromCp874(csv.left(csv.indexOf("\r\n"))).split(',');
  EXPECT_EQ(head.first(), "'inv_no'");
  EXPECT_TRUE(head.contains("'sale_no_1'"));
  EXPECT_EQ(head.last(), "'Value_Com'");
  EXPECT_TRUE(csv.endsWith(",'16'\r\n"));
  closeWindow(w);
}

TEST_P(SaleComTest, DueDateChoice) {
  sale(*shop, "ABCD2000011", "20/12/2566", "2", "Eve", "S2", "Malee", 0, {}, "10:00:00", "T1", 0, "20/01/2567");
  auto *w = open<Trep_sale_com>("Trep_sale_com");
  w->RadioGroup2->setItemIndex(1);
  EXPECT_EQ(text(w, "Label1"), QStringLiteral("วันที่ครบชำระตั้งแต่"));
  setPeriod(w, be(16, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000002", "ABCD2000011"}));
  // the staff list still comes from the documents dated in the period
  EXPECT_EQ(w->ComboBox1->count(), 1);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(SaleComTest);

} // namespace
