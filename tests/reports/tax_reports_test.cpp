// Monthly sales and purchase tax: the VAT documents of the month, the totals and the ledger.
#include "reports/tax_reports.h"
#include "report_fixture.h"

#include <QComboBox>

using namespace reptest;

namespace {

class TaxReportsTest : public ReportTest {};

TEST_P(TaxReportsTest, MonthOfVatDocuments) {
  shop->exec("update tavinsys set of_name = :n, of_taxid = '0105551234567'", {{":n", QStringLiteral("ร้านทดสอบ")}});
  auto *s = open<TsTax>("TsTax");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(enabled(s, "BitBtn4"));
  s->ComboBox1->setEditText("01");
  s->ComboBox2->setEditText("2567");
  click(s, "SpeedButton2");
  // digit "2" only, the last day of the month included, empty documents too
  EXPECT_EQ(column(s, "inv_no"), QStringList({"ABCD2000001", "ABCD2000002", "ABCD2000003"}));
  EXPECT_EQ(text(s, "Label4"), "240.00");
  EXPECT_EQ(text(s, "Label1"), "16.80");
  EXPECT_EQ(text(s, "Label6"), "256.80");
  ReportCapture cap;
  click(s, "BitBtn4");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(doc.text("fv_all"), QStringLiteral("ยอดรวมทั้งสิ้น : 256.80 บาท"));
  EXPECT_EQ(doc.text("establishment"), QStringLiteral("ชื่อสถานประกอบการ ร้านทดสอบ"));
  // a Gregorian year matches nothing; the ledger still previews its header
  s->ComboBox2->setEditText("2024");
  click(s, "SpeedButton2");
  EXPECT_EQ(s->rowCount(), 0);
  EXPECT_EQ(text(s, "Label6"), "0.00");
  closeWindow(s);

  auto *b = open<TbTax>("TbTax");
  b->ComboBox1->setEditText("01");
  b->ComboBox2->setEditText("2567");
  click(b, "SpeedButton2");
  EXPECT_EQ(column(b, "inv_no"), QStringList({"ABCD4000001"}));
  EXPECT_EQ(text(b, "Label1"), "04.06");
  closeWindow(b);
}

VELMORA_BOTH_ENGINES(TaxReportsTest);

} // namespace
