// The purchase and sale line report: rows, totals by the VAT mode, the line-kind choice, the four
// layouts, the CSV file and bad periods.
#include "reports/buy_sale_lod.h"
#include "report_fixture.h"

#include "platform/textfile.h"

using namespace reptest;

namespace {

class BuySaleLodTest : public ReportTest {
protected:
  // The window in its mode (1 sales, 0 purchases) on a shop of the VAT system haveVat.
  Trbuy_sale_lod *openLod(const QString &mode, const QString &haveVat) {
    setHaveVat(*shop, haveVat);
    globals().buy_sale_lod_mode = mode;
    return open<Trbuy_sale_lod>("Trbuy_sale_lod");
  }
};

TEST_P(BuySaleLodTest, SalesOfTheVatKindWithHeaderDiscountsOfThePeriod) {
  auto *w = openLod("1", "1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("รายการขาย-จำหน่าย"));
  EXPECT_FALSE(enabled(w, "SpeedButton4"));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  // kind 2 only, both ends of the period included, lines of a document together
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000001", "ABCD2000001", "ABCD2000002"}));
  EXPECT_EQ(column(w, "tt_price"), QStringList({"100", "60", "80"}));
  EXPECT_EQ(text(w, "Label12"), "240.00");
  EXPECT_EQ(text(w, "Label10"), "13.00");   // the empty document's discount counts
  EXPECT_EQ(text(w, "Label7"), "227.00");
  EXPECT_EQ(text(w, "Label6"), "16.80");
  EXPECT_EQ(text(w, "Label8"), "243.80");
  EXPECT_FALSE(w->findChild<QLabel *>("Label10")->isVisibleTo(w));
  EXPECT_TRUE(w->findChild<QLabel *>("Label6")->isVisibleTo(w));
  EXPECT_TRUE(enabled(w, "SpeedButton8"));

  // one line kind: the discounts of every document still count
  w->RadioGroup2->setItemIndex(0);
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "PRO_NO"), QStringList({"P3"}));
  EXPECT_EQ(text(w, "Label7"), "47.00");

  // the summary layout prints one line per document with its sums
  w->RadioGroup2->setItemIndex(3);
  click(w, "SpeedButton3");
  ReportCapture cap;
  click(w, "SpeedButton5");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_TRUE(doc.findAll("d_PRO_NAME").empty());
  ASSERT_EQ(doc.findAll("g_inv_no").size(), 2u);
  EXPECT_EQ(doc.findAll("gs_total")[0]->text, "171.20");
  EXPECT_EQ(doc.text("sv_net"), "243.80");
  click(w, "SpeedButton6");
  EXPECT_EQ(report::Capture::last().document.findAll("d_PRO_NAME").size(), 3u);
  EXPECT_TRUE(report::Capture::last().document.findAll("gs_total").empty());
  closeWindow(w);
}

TEST_P(BuySaleLodTest, PurchasesWithoutVatShowDiscountLines) {
  auto *w = openLod("0", "0");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("รายการซื้อ-นำเข้า"));
  EXPECT_FALSE(w->RadioGroup2->isVisibleTo(w));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD3000001"}));
  EXPECT_EQ(text(w, "Label10"), "2.00");
  EXPECT_EQ(text(w, "Label8"), "198.00");
  EXPECT_TRUE(w->findChild<QLabel *>("Label10")->isVisibleTo(w));
  EXPECT_FALSE(w->findChild<QLabel *>("Label6")->isVisibleTo(w));
  closeWindow(w);
}

TEST_P(BuySaleLodTest, CsvFileIsTheQueryInCodePage874) {
  auto *w = openLod("1", "1");
  setPeriod(w, be(31, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  click(w, "SpeedButton8");
  // The message names the file written, with this machine's separators.
  const QString path = QDir::toNativeSeparators(csvPath(*shop, QStringLiteral("รายการขาย.csv")));
  EXPECT_EQ(d.texts().value(d.texts().size() - 2), QStringLiteral("บันทึกลงแฟ้ม  ") + path + QStringLiteral(" สำเร็จ..."));
  EXPECT_EQ(d.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
  const QString auto_ = shop->scalar("select auto from invoice1 where inv_no = 'ABCD2000002'").toString();
  const QString expected =
      "'inv_no','inv_date','of_no','cust_disc','AUTO','CUST_NO','PRO_NO','PRO_NAME','ATTRIB','ATTRIB2','PRO_QTY',"
      "'PRO_UNIT','UNIT_PRICE','price','DISCOUNT','tt_price','Total_price','tax','Total_rate_vat','total'\r\n"
      "'ABCD2000002','31/01/2567','001','0','" + auto_ + "','C-Ann','P2','ต้มยำ','เผ็ด','','2','ชิ้น','40','80','0',"
      "'80','80','5.6','5.6','85.6'\r\n";
  EXPECT_EQ(readFile(csvPath(*shop, QStringLiteral("รายการขาย.csv"))), textfile::toCp874(expected));
  closeWindow(w);
}

TEST_P(BuySaleLodTest, BadPeriodsAndAMissingCsvFolder) {
  auto *w = openLod("1", "1");
  // the wrong way round and an empty period select nothing
  for (auto [from, to] : {std::pair{be(31, 1, 2567), be(1, 1, 2567)}, std::pair{be(1, 3, 2567), be(31, 3, 2567)}}) {
    setPeriod(w, from, to);
    click(w, "SpeedButton3");
    EXPECT_EQ(w->rowCount(), 0);
    EXPECT_EQ(text(w, "Label12"), "0.00");
    EXPECT_FALSE(enabled(w, "SpeedButton8"));
  }
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  QDir(shop->file("CSV")).removeRecursively();
  d.clear();
  click(w, "SpeedButton8");
  EXPECT_EQ(d.texts(), QStringList({QStringLiteral("ไม่สามารถดำเนิการได้..."), QStringLiteral("ไม่สามารถดำเนินการได้...")}));
  EXPECT_FALSE(QFile::exists(csvPath(*shop, QStringLiteral("รายการขาย.csv"))));
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(BuySaleLodTest);

} // namespace
