// The lines grid of the ordering screen after each line saved or deleted holds what a fresh read
// of the bill gives, also when another workstation added a line to the bill meanwhile.
#include "food_wide_test_util.h"

#include "front/bill_store.h"
#include "shop/money.h"
#include "widgets/row_list.h"

namespace {

using namespace fwtest;

class FoodWideGrid : public ShopFixture {};

// Every cell of the screen's grid against the same select read afresh, and the totals shown
// against the stored header.
void expectGridAsStored(Tfood_wide *w, TestShop &shop, const QString &no) {
  widgets::RowList fresh;
  fresh.open(shop.conn(), w->q_detail->lastSql(), {{":pinv_no", no}});
  ASSERT_EQ(w->q_detail->count(), fresh.count());
  for (int r = 0; r < fresh.count(); ++r)
    for (const QString f : {"auto", "pro_no", "pro_name", "pro_qty", "unit_price", "price", "total", "fg_send", "msend"})
      EXPECT_EQ(w->q_detail->valueAt(r, f).toString(), fresh.valueAt(r, f).toString()) << "row " << r << " " << f.toStdString();
  const double stored = shop.scalar("select sum_total from invoice where inv_no = :n", {{":n", no}}).toDouble();
  EXPECT_EQ(text(w, "Panel3"), shop::Money(stored).text());
}

TEST_P(FoodWideGrid, ASavedOrDeletedLineChangesTheGridAsAFreshReadWould) {
  addCustomer(*shop, "0000001", QStringLiteral("ลูกค้าทั่วไป"));
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addProduct(*shop, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  addProduct(*shop, "A02", QStringLiteral("ข้าวมันไก่"), "1", 50);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  typeEnter(w, "Edit2", "0000001");
  child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("สมชาย"));
  click(w, "Button88");
  const QString no = child<QLineEdit>(w, "DBEdit2")->text();
  ASSERT_FALSE(no.isEmpty());

  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  typeEnter(w, "Edit5", "2");
  click(w, "Button2");
  typeEnter(w, "MaskEdit1", "A02");
  click(w, "Button2");
  expectGridAsStored(w, *shop, no);
  EXPECT_EQ(w->q_detail->count(), 2);

  // Another workstation adds a line to the same bill: the next save shows it too.
  shop->exec("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price, total, fg_send) "
             "values (:n, 'X1', 'อื่น', 1, 10, 10, 10, '1')", {{":n", no}});
  typeEnter(w, "MaskEdit1", "A01");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->q_detail->count(), 4);
  expectGridAsStored(w, *shop, no);
  click(w, "Button1");

  // Edit the second line's quantity, then delete the first line.
  w->q_detail->moveTo(1);
  click(w, "BitBtn3");
  typeEnter(w, "Edit5", "3");
  click(w, "Button2");
  expectGridAsStored(w, *shop, no);
  EXPECT_EQ(shop->scalar("select pro_qty from invoice1 where pro_no = 'A02'").toDouble(), 3);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "BitBtn2");
  EXPECT_EQ(w->q_detail->count(), 3);
  expectGridAsStored(w, *shop, no);
}

VELMORA_BOTH_ENGINES(FoodWideGrid);

} // namespace
