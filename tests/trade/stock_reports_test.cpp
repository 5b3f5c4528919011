// The stock card of a product and period, the reorder report and the product export: balances,
// print order, the two counting modes, stock on hand against the product register and the
// ordering screen, and the bytes of the exported files.
#include "trade_test_util.h"

#include "front/product_lookup.h"
#include "platform/report/report.h"
#include "platform/textfile.h"
#include "shop/stock.h"
#include "trade/stock_reports.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>

using namespace tradetest;

namespace {

// A purchase (kind 3) or sale (kind 1) of one line.
void movement(TestShop &shop, const QString &no, const QString &date, const QString &time, const QString &pro, double qty,
              double stkPost = -1) {
  // The fifth character of the document number picks the tables: "PURC3000001" has 3 there and
  // goes to order0 and order1, "SALE1000001" and "BILL1000001" have 1 and go to invoice and
  // invoice1. A number with 4 in that place also counts as a purchase, and every other character
  // falls through to a sale.
  const bool buy = no.mid(4, 1) == "3" || no.mid(4, 1) == "4";
  const QString h = buy ? "order0" : "invoice", l = buy ? "order1" : "invoice1";
  // The date is stored only on the header and the time only on the line, so a movement needs both
  // rows before it can be placed in date and time order.
  shop.exec(QStringLiteral("insert into %1 (inv_no, inv_date, cust_name, sum_total) values (:n, :d, :c, 0)").arg(h),
            {{":n", no}, {":d", date}, {":c", buy ? QStringLiteral("ร้านส่งดี") : QStringLiteral("ลูกค้า")}});
  // A negative stkPost, the default, stands for the usual value of the kind: 2 for a purchase, 1
  // for a sale. An explicit 0 is stored as 0, which the reorder test relies on.
  shop.exec(QStringLiteral("insert into %1 (inv_no, inv_time, pro_no, pro_name, pro_qty, pro_unit, stk_post, attrib) "
                           "values (:n, :t, :p, 'กาแฟ', :q, 'ชิ้น', :s, '')")
                .arg(l),
            {{":n", no}, {":t", time}, {":p", pro}, {":q", qty}, {":s", stkPost >= 0 ? stkPost : (buy ? 2.0 : 1.0)}});
}

// Collects the text of every printed item with this name in the order findAll returns them, so
// comparing the list checks the values and the row order together.
QStringList column(const report::Document &d, const QString &name) {
  QStringList out;
  for (const report::Item *i : d.findAll(name)) out << i->text;
  return out;
}

class StockReportsTest : public ShopFixture {};

// The balance traced through: 4 bought before the period opens the card, then +10 gives 14, -3
// gives 11, -1 gives 10 and -5 gives 5. The 99 bought in March must appear in neither balance.
TEST_P(StockReportsTest, StockCardBalancesInDateAndTimeOrder) {
  addProduct(*shop, "P1", QStringLiteral("กาแฟ"));
  // With pack '1' a purchase fills only the in column and a sale only the out column; the next
  // test sets '0' for the other counting mode.
  shop->exec("update tavinsys set pack = '1', of_name = 'ร้านทดสอบ'");
  movement(*shop, "PURC3000001", "20/12/2555", "09:00:00", "P1", 4);     // before the period
  movement(*shop, "PURC3000002", "05/01/2556", "10:00:00", "P1", 10);
  movement(*shop, "SALE1000001", "10/01/2556", "11:00:00", "P1", 3);
  movement(*shop, "BILL1000001", "03/02/2556", "08:00:00", "P1", 5);
  movement(*shop, "BILL1000002", "03/02/2556", "07:00:00", "P1", 1);     // the same day, earlier
  movement(*shop, "PURC3000003", "05/03/2556", "10:00:00", "P1", 99);    // after the period
  // Declared before the window, so it is destroyed after it and is still there while the window
  // closes.
  Dialogs d;
  std::unique_ptr<TrStock_Card> w(new TrStock_Card);
  w->show();
  settle();
  EXPECT_EQ(w->ComboBox1->itemText(0), "");
  EXPECT_EQ(w->ComboBox1->itemText(1), "P1");   // codes of sale lines
  EXPECT_FALSE(w->SpeedButton4->isEnabled());
  // The pickers take ordinary QDate values, so the Buddhist year in the text has to be converted
  // first: 2556 becomes 2013.
  w->Picker1->setDate(BuddhistTextToDate("01/01/2556"));
  w->Picker2->setDate(BuddhistTextToDate("28/02/2556"));
  w->ComboBox1->setEditText("P1");
  // Rows or balances left over from the first pass would show in the second as eight rows or an
  // opening balance other than 4.
  for (int build = 0; build < 2; ++build) {   // building twice gives the same card
    click(w.get(), "SpeedButton1");
    EXPECT_EQ(w->openingBalance().value(), 4);
    EXPECT_EQ(w->Label7->text(), "4.00");
    EXPECT_EQ(w->closingBalance().value(), 5);
    EXPECT_EQ(w->Label4->text(), "5.00");
    EXPECT_EQ(w->cardRows().size(), 4);
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
  }
  // The capture has to be in place before the print button is clicked, because the checks read the
  // printed document from it.
  CaptureScope capture;
  click(w.get(), "SpeedButton4");
  const report::Document &card = report::Capture::last().document;
  // BILL1000002 comes before BILL1000001 although it was inserted later and has the higher number:
  // both are dated 03/02/2556, and 07:00 precedes 08:00.
  EXPECT_EQ(column(card, "QRDBText1"), (QStringList{"PURC3000002", "SALE1000001", "BILL1000002", "BILL1000001"}));
  EXPECT_EQ(column(card, "QRDBText3"), (QStringList{"10.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(column(card, "QRDBText4"), (QStringList{"0.00", "3.00", "1.00", "5.00"}));
  EXPECT_EQ(column(card, "QRDBText5"), (QStringList{"14.00", "11.00", "10.00", "5.00"}));
  // The period runs into February, but the heading names month 01, the month in which it starts.
  EXPECT_EQ(card.text("QRLabel2"), QStringLiteral("เดือนภาษี  01    ปี  2556"));
  EXPECT_EQ(card.text("QRLabel5"), QStringLiteral("ชื่อสถานประกอบการ  ร้านทดสอบ"));
  EXPECT_EQ(card.text("QRLabel19"), "01/01/2556");
  EXPECT_EQ(card.text("QRLabel20"), "4.00");
  // A preview again starts its running balance afresh.
  click(w.get(), "SpeedButton4");
  // The document is fetched from the capture again, since the earlier reference was taken before
  // this preview. A balance carried on from the closing 5 would begin at 15.00 instead of 14.00.
  EXPECT_EQ(column(report::Capture::last().document, "QRDBText5"), (QStringList{"14.00", "11.00", "10.00", "5.00"}));

  // The CSV holds the period rows with their own in and out.
  ASSERT_TRUE(QDir(shop->appPath()).mkpath("CSV"));
  // Earlier messages are dropped so that the next check can only see the one from this export.
  d.clear();
  click(w.get(), "Button_CSV");
  EXPECT_EQ(d.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + shop->appPath() +
                          QStringLiteral("CSV/รายงานสินค้าและวัตถุดิบคงเหลือ.csv เรียบร้อยแล้ว..."));
  const auto csv = textfile::readCp874(shop->appPath() + QStringLiteral("CSV/รายงานสินค้าและวัตถุดิบคงเหลือ.csv"));
  ASSERT_TRUE(csv);
  const QStringList lines = csv->split("\r\n");
  EXPECT_EQ(lines.value(0), "'inv_no','inv_date','due_date','cust_no','cust_name','sum_total','fg_ok','pro_no','pro_name',"
                            "'pro_qty','pro_unit','price','min','mout','mbalance','inv_time'");
  EXPECT_EQ(lines.size(), 6);   // heading, four rows, and the empty text after the last line end
  EXPECT_TRUE(csv->contains(QStringLiteral("'SALE1000001','10/01/2556'")));
  // Here mbalance is the row's own in minus out, 0 - 3 = -3, not the running balance of 11 that
  // the printed card shows for the same sale.
  EXPECT_TRUE(csv->contains(QStringLiteral("'0','3','-3','11:00:00'")));
}

TEST_P(StockReportsTest, CountingTheSameQuantityInAndOut) {
  addProduct(*shop, "P1", QStringLiteral("กาแฟ"));
  movement(*shop, "PURC3000002", "05/01/2556", "10:00:00", "P1", 10);
  movement(*shop, "SALE1000001", "10/01/2556", "11:00:00", "P1", 3);
  // With pack '0' each quantity is printed as both in and out, so 10 - 10 and 3 - 3 leave the
  // balance at 0.00 on both rows.
  shop->exec("update tavinsys set pack = '0'");
  Dialogs d;
  std::unique_ptr<TrStock_Card> w(new TrStock_Card);
  w->Picker1->setDate(BuddhistTextToDate("01/01/2556"));
  w->Picker2->setDate(BuddhistTextToDate("31/01/2556"));
  w->ComboBox1->setEditText("P1");
  click(w.get(), "SpeedButton1");
  CaptureScope capture;
  click(w.get(), "SpeedButton4");
  const report::Document &card = report::Capture::last().document;
  EXPECT_EQ(column(card, "QRDBText3"), (QStringList{"10.00", "3.00"}));
  EXPECT_EQ(column(card, "QRDBText4"), (QStringList{"10.00", "3.00"}));
  EXPECT_EQ(column(card, "QRDBText5"), (QStringList{"0.00", "0.00"}));
}

// One purchase of 10 through the window and one sale of 4 written straight to the tables must give
// 6 in four separate places: the ordering screen, the product register's movement, the stock card
// and the reorder report.
TEST_P(StockReportsTest, PurchaseAndSaleAgreeAcrossEveryStockFigure) {
  basicShop(*shop);
  const QString today = DateToBuddhistText(QDate::currentDate());
  Dialogs d;
  Main m;
  login(m, "boss", "boss-pw");
  Tinstock *w = openInstock(m);
  newDocument(w, "S0001");
  addLine(w, "P1", "10", "50");
  click(w, "Button1");
  movement(*shop, "BILL1000001", today, "23:00:00", "P1", 4);
  const auto p = front::loadProduct(shop->conn(), "P1");
  ASSERT_TRUE(p);
  EXPECT_EQ(front::availableQty(shop->conn(), *p, "add", 0), 6);
  EXPECT_EQ(shop::stockMovement(shop->conn(), "P1").value(), 6);
  std::unique_ptr<TrStock_Card> card(new TrStock_Card);
  // Both movements are dated today, so a period from yesterday to today contains them.
  card->Picker1->setDate(QDate::currentDate().addDays(-1));
  card->Picker2->setDate(QDate::currentDate());
  card->ComboBox1->setEditText("P1");
  click(card.get(), "SpeedButton1");
  EXPECT_EQ(card->closingBalance().value(), 6);
  std::unique_ptr<TPoint> point(new TPoint);
  click(point.get(), "SpeedButton1");
  // This stops the test if the report is empty, because the next line reads row 0.
  ASSERT_EQ(point->products().size(), 1);
  EXPECT_EQ(report::Row(&point->products(), 0).num("m_pro_total"), 6);
}

// The starting stock counts too: A and B each have 5 + 10 - 12 = 3. A's point is 3, and a stock
// equal to the point is not listed; B's point is 4, so B is.
TEST_P(StockReportsTest, ReorderReportListsWhatFellBelowItsPoint) {
  addProduct(*shop, "A", QStringLiteral("สินค้าเอ"), 5, 10, 20, "1", 3);
  addProduct(*shop, "B", QStringLiteral("สินค้าบี"), 5, 10, 20, "1", 4);
  addProduct(*shop, "C", QStringLiteral("สินค้าซี"), 7, 10, 20, "1", 8);   // never moved: 7 < 8
  for (const char *p : {"A", "B"}) {
    movement(*shop, QStringLiteral("PURC300000%1").arg(p[0] == 'A' ? 1 : 2), "01/01/2567", "10:00:00", p, 10);
    movement(*shop, QStringLiteral("SALE100000%1").arg(p[0] == 'A' ? 1 : 2), "02/01/2567", "10:00:00", p, 12);
  }
  movement(*shop, "PURC3000009", "03/01/2567", "10:00:00", "a", 100, 0);   // posts nothing
  // If this sale were counted, B would print 3 - 100 = -97.00 instead of the 3.00 expected below.
  movement(*shop, "SALE1000009", "03/01/2567", "10:00:00", "B", 100, 4);   // posts nothing
  Dialogs d;
  std::unique_ptr<TPoint> w(new TPoint);
  CaptureScope capture;
  click(w.get(), "SpeedButton1");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(column(doc, "QRDBText1"), (QStringList{"B", "C"}));
  EXPECT_EQ(column(doc, "QRDBText4"), (QStringList{"3.00", "7.00"}));
  EXPECT_EQ(column(doc, "QRDBText3"), (QStringList{"4.00", "8.00"}));
}

TEST_P(StockReportsTest, ProductExportSearchesAndWritesItsFiles) {
  addProduct(*shop, "K1", QStringLiteral("กาแฟ, ดำ"), 2, 10, 25);
  addProduct(*shop, "K2", QStringLiteral("กาแฟเย็น"), 0, 10, 12.5);
  // This name contains the search text but does not begin with it, so it must stay out of the
  // result.
  addProduct(*shop, "T1", QStringLiteral("ชากา"), 0, 10, 30);
  Dialogs d;
  std::unique_ptr<Texport_product> w(new Texport_product);
  w->show();
  settle();
  EXPECT_FALSE(w->Button2->isEnabled());
  // "1. ชื่อ" with an empty box finds nothing.
  click(w.get(), "Button3");
  EXPECT_EQ(w->model()->rowCount(), 0);
  EXPECT_FALSE(w->SpeedButton8->isEnabled());
  w->RadioGroup1->setItemIndex(1);
  EXPECT_EQ(w->Label1->text(), QStringLiteral("ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา"));
  type(w.get(), "Edit1", QStringLiteral("กา"));
  click(w.get(), "Button3");
  ASSERT_EQ(w->model()->rowCount(), 2);   // names that begin with it, by name
  EXPECT_EQ(w->model()->index(0, 0).data().toString(), "K1");
  EXPECT_EQ(w->model()->index(0, 3).data().toString(), "2.00");
  EXPECT_TRUE(w->Button2->isEnabled());

  click(w.get(), "Button2");
  EXPECT_EQ(d.last(), QStringLiteral("Export ข้อมูล TO : Report_Barcode.csv เรียบร้อยแล้ว..."));
  QFile f(shop->appPath() + "Report_Barcode.csv");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The comparison is byte for byte in code page 874. Names are quoted, which keeps the comma
  // inside K1's name from splitting the field, prices carry no padding zeros (25 and 12.5), and
  // two lines holding a single space close the file.
  const QByteArray expected = textfile::toCp874(QStringLiteral("รหัส , ชื่อ , ราคา  \r\n\"K1\",\"กาแฟ, ดำ\",\"25\"\r\n"
                                                               "\"K2\",\"กาแฟเย็น\",\"12.5\"\r\n \r\n \r\n"));
  EXPECT_EQ(f.readAll(), expected);

  // The barcode file above goes directly into the application folder, while this export writes to
  // the CSV folder below it, which the test creates first.
  ASSERT_TRUE(QDir(shop->appPath()).mkpath("CSV"));
  click(w.get(), "Button1");
  EXPECT_EQ(d.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + shop->appPath() +
                          QStringLiteral("CSV/รายการทะเบียนสินค้า.csv เรียบร้อยแล้ว..."));
  const auto csv = textfile::readCp874(shop->appPath() + QStringLiteral("CSV/รายการทะเบียนสินค้า.csv"));
  ASSERT_TRUE(csv);
  EXPECT_TRUE(csv->startsWith("'PRO_NO','PRO_NAME','ATTRIB','PRO_GROUP','PRO_BPRICE','PRO_SPRICE','PRO_RPRICE','EARN','FINE',"
                              "'F_VAT','WARN_TERM','PRO_TOTAL','PRO_UNIT','PRO_PACK','PRO_RORDER','LAST_BUY','LAST_SALE',"
                              "'INVEN_NO','INV_NO','FP','PRO_SP2','PRO_SP3','PRO_SP4','PRO_SP5','CUT_STOCK','TAX_RATE',"
                              "'m_pro_total'\r\n'K1',"));
  // Three line ends are the heading and the two products found, so the export follows the search
  // and leaves T1 out.
  EXPECT_EQ(csv->count("\r\n"), 3);

  CaptureScope capture;
  click(w.get(), "SpeedButton8");
  const report::Document &list = report::Capture::last().document;
  EXPECT_EQ(column(list, "QRDBText1"), (QStringList{"K1", "K2"}));
  // The totals cover the listed products: 2 + 0 pieces, and 2 x 10 + 0 x 10 = 20.00. The amount
  // uses the price of 10; K1's exported price of 25 would give 50.00.
  EXPECT_EQ(list.text("QRExpr1"), "2.00");
  EXPECT_EQ(list.text("QRExpr2"), "20.00");
}

// A TEST_P suite runs nothing until it is instantiated, so a new suite needs a line like this of
// its own.
VELMORA_BOTH_ENGINES(StockReportsTest);

} // namespace

namespace {

class StockCardsApartTest : public ShopFixture {};

TEST_P(StockCardsApartTest, TwoStockCardsKeepTheirOwnRows) {
  addProduct(*shop, "P1", QStringLiteral("กาแฟ"));
  addProduct(*shop, "P2", QStringLiteral("ชา"));
  movement(*shop, "PURC3000001", "05/01/2556", "10:00:00", "P1", 10);
  movement(*shop, "PURC3000002", "06/01/2556", "10:00:00", "P2", 3);
  movement(*shop, "SALE1000002", "07/01/2556", "10:00:00", "P2", 1);
  Dialogs d;
  std::unique_ptr<TrStock_Card> a(new TrStock_Card), b(new TrStock_Card);
  for (auto *w : {a.get(), b.get()}) {
    w->Picker1->setDate(BuddhistTextToDate("01/01/2556"));
    w->Picker2->setDate(BuddhistTextToDate("31/01/2556"));
  }
  a->ComboBox1->setEditText("P1");
  b->ComboBox1->setEditText("P2");
  click(a.get(), "SpeedButton1");
  click(b.get(), "SpeedButton1");
  // Building the first card again after the second is the point of the test: if the two windows
  // shared their rows, b would now hold P1's single row instead of its own two, with a balance of
  // 3 - 1 = 2.
  click(a.get(), "SpeedButton1");
  EXPECT_EQ(a->cardRows().size(), 1);
  EXPECT_EQ(b->cardRows().size(), 2);
  EXPECT_EQ(b->closingBalance().value(), 2);
}

VELMORA_BOTH_ENGINES(StockCardsApartTest);

} // namespace
