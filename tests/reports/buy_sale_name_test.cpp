// Sales by date, time and staff: the time window, the staff choices, the discount sum, the
// summary layout and the CSV layout.
#include "reports/buy_sale_name.h"
#include "report_fixture.h"

#include "platform/textfile.h"

using namespace reptest;

namespace {

class BuySaleNameTest : public ReportTest {
protected:
  void arrange() override {
    ReportTest::arrange();
    setHaveVat(*shop, "1");
  }
};

Trbuy_sale_name *openName() {
  globals().buy_sale_name_mode = "1";
  return open<Trbuy_sale_name>("Trbuy_sale_name");
}

TEST_P(BuySaleNameTest, TimeWindowStaffAndDiscounts) {
  auto *w = openName();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
  EXPECT_FALSE(w->Edit1->isVisibleTo(w));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000001", "ABCD2000001", "ABCD2000002"}));
  EXPECT_EQ(text(w, "Label12"), "240.00");
  EXPECT_EQ(text(w, "Label10"), "13.00");
  EXPECT_EQ(text(w, "Label8"), "243.80");

  // a night from 20:00:00 on the 10th to 06:00:00 on the 11th
  setPeriod(w, be(10, 1, 2567), be(11, 1, 2567));
  type(w, "Edit2", "20:00:00");
  type(w, "Edit3", "06:00:00");
  enter(w, "Edit3");
  EXPECT_EQ(column(w, "inv_time"), QStringList({"21:15:00", "21:15:00"}));
  // a start after the end on one day gives nothing; quotes typed into a time change no statement
  setPeriod(w, be(10, 1, 2567), be(10, 1, 2567));
  type(w, "Edit2", "22:00:00");
  type(w, "Edit3", "' or '1'='1");
  click(w, "SpeedButton3");
  EXPECT_EQ(w->rowCount(), 0);

  // staff by code and by the leading part of the name; the discounts stay those of every staff
  type(w, "Edit2", "00:00:00");
  type(w, "Edit3", "23:59:59");
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  w->RadioGroup1->setItemIndex(0);
  type(w, "Edit1", "S1");
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000002"}));
  EXPECT_EQ(text(w, "Label10"), "13.00");
  w->RadioGroup1->setItemIndex(1);
  type(w, "Edit1", "Mal");
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "sale_name"), QStringList({"Malee", "Malee"}));
  closeWindow(w);
}

TEST_P(BuySaleNameTest, SummaryReportAndCsvLayout) {
  auto *w = openName();
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  ReportCapture cap;
  click(w, "SpeedButton7");
  const report::Document &doc = report::Capture::last().document;
  ASSERT_EQ(doc.findAll("g_inv_no").size(), 2u);
  EXPECT_EQ(doc.findAll("gs_total")[0]->text, "171.20");
  EXPECT_EQ(doc.text("ss_total"), "256.80");
  click(w, "SpeedButton4");
  EXPECT_EQ(report::Capture::last().document.text("sv_6"), "243.80");
  EXPECT_TRUE(report::Capture::last().document.findAll("g_inv_date").empty());

  click(w, "Button_CSV");
  const QByteArray csv = readFile(csvPath(*shop, QStringLiteral("สรุปการขายตามวันที่-เวลา และพนักงาน.csv")));
  const QString head = textfile::fromCp874(csv.left(csv.indexOf("\r\n")));
  EXPECT_EQ(head,
            "'inv_no','inv_date','inv_type','of_no','inv_time','cust_no','cust_name','cust_disc','sale_no','sale_name',"
            "'auto','of_no_1','inv_no_1','inv_date_1','inv_time_1','cust_no_1','pro_no','pro_name','pro_group',"
            "'pro_type','accessory_no','attrib','attrib2','pro_qty','pro_unit','unit_price','com_price','earn',"
            "'warn_date','discount','v_status','price','s_price','fg_bill','p_bill','tax_rate','tax','total',"
            "'cut_stock','stk_post','per_no','fg_send','inv_ref','pro_sale','pro_result','old_total','pro_mix',"
            "'ctrl_stk','Tt_price','Total_price','Total_rate_vat'");
  EXPECT_EQ(csv.count("\r\n"), 4);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(BuySaleNameTest);

} // namespace
