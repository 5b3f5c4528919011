// Compensation pay: the group-0 lines, the compensation per line, one person, the payment list
// and the receipt sheet.
#include "reports/pay_com.h"
#include "report_fixture.h"
#include "support/print_check.h"

using namespace reptest;

namespace {

class PayComTest : public ReportTest {};

TEST_P(PayComTest, CompensationListAndReceiptSheet) {
  sale(*shop, "ABCD2000020", "20/01/2567", "2", "Dan", "S1", "Somchai", 0,
       {{"M1", QStringLiteral("นิด"), 2, 300, 600, 0, 600, 2, {}, {}, "0", 120},
        {"M2", QStringLiteral("หน่อย"), 1, 300, 300, 0, 300, 2, {}, {}, "0", 0},
        {"M1", QStringLiteral("นิด"), 1, 300, 300, 0, 300, 2, {}, {}, "0", 120}});
  auto *w = open<Trpay_com>("Trpay_com");
  ASSERT_NE(w, nullptr);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  // group-0 lines only, ordered by the person; the line of ABCD1000001 with type 2 is one of them
  EXPECT_EQ(column(w, "pro_name"), QStringList({QStringLiteral("ต้มยำ"), QStringLiteral("นิด"), QStringLiteral("นิด"),
                                                QStringLiteral("หน่อย")}));
  EXPECT_EQ(column(w, "tt_com_price"), QStringList({"0", "240", "120", "0"}));
  EXPECT_EQ(text(w, "Label12"), "1,230.00");
  EXPECT_EQ(text(w, "Label8"), "1,230.00");
  EXPECT_EQ(text(w, "Label15"), "360.00");

  ReportCapture cap;
  click(w, "SpeedButton5");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_TRUE(doc.findAll("d_inv_no").empty());
  ASSERT_EQ(doc.findAll("g_pro_name").size(), 3u);
  EXPECT_EQ(doc.findAll("gs_tt_com_price")[1]->text, "360.00");
  EXPECT_EQ(doc.text("ss_tt_com_price"), "360.00");
  EXPECT_EQ(doc.find("ss_tt_price"), nullptr);
  // The payment list: the compensation and the signature column do not run together.
  click(w, "SpeedButton4");
  const report::Page list = report::Capture::last().document.page(0);
  EXPECT_EQ(printcheck::textsRunTogether(list, report::BandType::ColumnHeader), QStringList());
  EXPECT_EQ(printcheck::textsRunTogether(list, report::BandType::Detail), QStringList());

  // one person, picked from the grid
  w->RadioGroup1->setItemIndex(0);
  w->findChild<QLineEdit *>("Edit1")->setText(QStringLiteral("หน่อย"));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "pro_no"), QStringList({"M2"}));
  EXPECT_EQ(text(w, "Label15"), "0.00");
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(PayComTest);

} // namespace
