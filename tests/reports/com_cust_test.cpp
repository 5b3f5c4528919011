// Tour-agent commission: documents with a commission percent, one customer picked from the list
// and the totals.
#include "reports/com_cust.h"
#include "report_fixture.h"

using namespace reptest;

namespace {

class ComCustTest : public ReportTest {};

TEST_P(ComCustTest, CommissionLinesAndOneCustomer) {
  shop->exec("insert into customer (cust_no, cust_name) values ('C-Bob', 'Bob'), ('C-Ann', 'Ann')");
  sale(*shop, "ABCD1000005", "12/01/2567", "2", "Bobby", "S1", "Somchai", 0,
       {{"P2", "x", 1, 50, 50, 0, 50}}, "10:00:00", "T1", 5);
  auto *w = open<Trep_com_cust>("Trep_com_cust");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Query_List->count(), 2);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton1");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000001", "ABCD2000001", "ABCD1000005"}));
  EXPECT_EQ(text(w, "Label13"), "5.00");
  EXPECT_EQ(text(w, "Label15"), "221.20");
  EXPECT_EQ(text(w, "Label8"), "19.62");

  // one customer, found by the leading part of the name
  w->RadioGroup2->setItemIndex(1);
  type(w, "Edit1", "Bo");
  enter(w, "Edit1");
  EXPECT_EQ(text(w, "Edit1"), "Bob");
  EXPECT_EQ(column(w, "cust_name"), QStringList({"Bob", "Bob"}));
  ReportCapture cap;
  click(w, "SpeedButton4");
  EXPECT_EQ(report::Capture::last().document.text("ss_m_com"), "17.12");

  // a customer without documents of the period
  type(w, "Edit1", "Ann");
  enter(w, "Edit1");
  EXPECT_EQ(w->rowCount(), 0);
  EXPECT_EQ(d.last(), QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));
  EXPECT_EQ(text(w, "Label8"), "0.00");
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(ComCustTest);

} // namespace
