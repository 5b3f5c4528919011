// The customer list report: the seven searches, the order, the address line and the CSV file.
#include "reports/repcust.h"
#include "report_fixture.h"

#include "platform/textfile.h"

using namespace reptest;

namespace {

// Derives from ShopTest rather than ReportTest, so everyKind does not run and the customers
// searched are the three inserted below.
class RepcustTest : public ShopTest {};

TEST_P(RepcustTest, SearchesOrderAndPrint) {
  SHOP_OR_SKIP(shop);
  ScriptedDialogs d;
  // C01 fills every address part while C02 leaves some empty; "Anan 2" sorts before "Anan Shop",
  // so name order and code order differ.
  shop->exec("insert into customer (cust_no, cust_name, cust_group, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, "
             "cust_favorite) values ('C01', 'Anan Shop', 'A', '1 Road', 'Muang', 'Lampang', '52000', '054-1', 'likes tea'), "
             "('C02', 'Bee Mart', 'B', '2 Lane', '', 'Lamphun', '', '', ''), ('X03', 'Anan 2', 'A', '', '', 'Chiang Mai', '', '', '')");
  auto *w = open<Trepcust>("Trepcust");
  ASSERT_NE(w, nullptr);
  // the first search looks for the empty name
  EXPECT_EQ(w->rowCount(), 0);
  EXPECT_FALSE(enabled(w, "Button2"));
  struct Case {
    int item;
    QString text;
    QStringList nos;
  };
  // Results come in name order: "nan" matches inside a name, and "Lamp" finds both Lampang and
  // Lamphun. The last case, an empty text under item 6, lists everyone and stays in force for the
  // steps below.
  for (const Case &c : {Case{0, "Anan Shop", {"C01"}}, Case{1, "nan", {"X03", "C01"}}, Case{3, "C0", {"C01", "C02"}},
                        Case{4, "A", {"X03", "C01"}}, Case{5, "Lamp", {"C01", "C02"}}, Case{6, "", {"X03", "C01", "C02"}}}) {
    w->RadioGroup1->setItemIndex(c.item);
    type(w, "Edit1", c.text);
    enter(w, "Edit1");
    EXPECT_EQ(column(w, "cust_no"), c.nos) << c.item;
  }
  // The memo follows the first row: X03 has no favourite text, and sorting by code brings C01 to
  // the top.
  EXPECT_EQ(text(w, "Memo1"), "");
  w->RadioGroup2->setItemIndex(1);
  click(w, "Button1");
  EXPECT_EQ(column(w, "cust_no"), QStringList({"C01", "C02", "X03"}));
  EXPECT_EQ(text(w, "Memo1"), "likes tea");
  ReportCapture cap;
  click(w, "SpeedButton8");
  const auto lines = report::Capture::last().document.findAll("d_address");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->text, QStringLiteral("1 Road  Muang  Lampang  52000 โทร. 054-1"));
  // Empty parts drop out with their separators, and the telephone label goes with an empty number.
  EXPECT_EQ(lines[1]->text, QStringLiteral("2 Lane  Lamphun"));
  click(w, "Button2");
  const QByteArray csv = readFile(csvPath(*shop, QStringLiteral("รายการทะเบียนลูกค้า.csv")));
  EXPECT_TRUE(textfile::fromCp874(csv).startsWith("'cust_no','cust_flag','cust_head','cust_name',"));
  // One heading line plus three customers.
  EXPECT_EQ(csv.count("\r\n"), 4);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(RepcustTest);

} // namespace
