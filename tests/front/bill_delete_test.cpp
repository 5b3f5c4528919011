// Deleting an empty bill and the two kitchen marks of a line, without the screen: the counters set
// back to the highest numbers left (empty when a series has none), the table freed, a line added
// meanwhile refusing the delete, a lock held by another workstation rolling back table, bill and
// counters together; served and back to the kitchen whatever the line's state, and a line deleted
// meanwhile. On SQLite and PostgreSQL.
#include "front/bill_delete.h"

#include "platform/db.h"
#include "support/test_shop.h"

namespace {

namespace del = front::billdelete;
using front::SaveResult;

class BillDelete : public ShopFixture {
protected:
  void bill(TestShop &shop, const QString &no, const QString &table, const QString &fgClear = "1") {
    shop.exec("insert into invoice (inv_no, inv_type, accessory_no, fg_clear) values (:n, '2', :a, :c)",
              {{":n", no}, {":a", table}, {":c", fgClear}});
    if (fgClear == "1") shop.exec("update accessory_food set fg_use = '1' where acc_index = :i", {{":i", table.toInt()}});
  }
  qlonglong line(TestShop &shop, const QString &no, const QString &fgSend) {
    shop.exec("insert into invoice1 (inv_no, pro_name, pro_qty, fg_send) values (:n, 'ต้มยำ', 1, :s)",
              {{":n", no}, {":s", fgSend}});
    return shop.scalar("select max(auto) from invoice1").toLongLong();
  }
  QString counter(TestShop &shop, const char *column) {
    return shop.scalar(QStringLiteral("select %1 from que where que_id = 1").arg(column)).toString();
  }
  QString use(TestShop &shop, int table) {
    return shop.scalar("select fg_use from accessory_food where acc_index = :i", {{":i", table}}).toString();
  }
  shop::Prefixes prefixes(TestShop &shop) {
    shop::Prefixes p;
    p.prefix11 = "BILL";
    p.prefix12 = "BILV";
    return p;
  }
};

TEST_P(BillDelete, DeletesAnEmptyBillFreesItsTableAndSetsBothCountersBack) {
  const db::Dialect d(shop->installId());
  bill(*shop, "BILL1000001", "3", "0");
  bill(*shop, "BILL1000002", "3");
  bill(*shop, "BILL1000003", "4");
  bill(*shop, "BILV2000001", "5");
  shop->exec("update que set que_res_n = 'BILL1000003', que_res_v = 'BILV2000001' where que_id = 1");

  // The highest of its series: the next bill gets its number again.
  SaveResult r = del::deleteBill(shop->conn(), d, prefixes(*shop), "BILL1000003", "4");
  EXPECT_EQ(r.outcome, SaveResult::Saved) << r.messages.join('|').toStdString();
  EXPECT_TRUE(shop->scalar("select inv_no from invoice where inv_no = 'BILL1000003'").isNull());
  EXPECT_EQ(use(*shop, 4), "0");
  EXPECT_EQ(counter(*shop, "que_res_n"), "BILL1000002");
  EXPECT_EQ(counter(*shop, "que_res_v"), "BILV2000001");

  // A lower number: the counter stays on the highest.
  r = del::deleteBill(shop->conn(), d, prefixes(*shop), "BILL1000001", "3");
  EXPECT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(counter(*shop, "que_res_n"), "BILL1000002");
  // The table is freed although BILL1000002 is still open on it.
  EXPECT_EQ(use(*shop, 3), "0");

  // The only bill of the VAT series: its counter is emptied (the next bill asks its first number).
  r = del::deleteBill(shop->conn(), d, prefixes(*shop), "BILV2000001", "5");
  EXPECT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(counter(*shop, "que_res_v"), "");
  EXPECT_EQ(counter(*shop, "que_res_n"), "BILL1000002");
  EXPECT_EQ(use(*shop, 5), "0");
}

TEST_P(BillDelete, ALineAddedMeanwhileOrALockHeldElsewhereChangesNothing) {
  const db::Dialect d(shop->installId());
  bill(*shop, "BILL1000001", "3");
  bill(*shop, "BILL1000002", "4");
  shop->exec("update que set que_res_n = 'BILL1000002' where que_id = 1");
  // A line saved on another workstation after the bill was loaded without lines.
  line(*shop, "BILL1000002", "0");
  SaveResult r = del::deleteBill(shop->conn(), d, prefixes(*shop), "BILL1000002", "4");
  EXPECT_EQ(r.outcome, SaveResult::Refused);
  EXPECT_EQ(r.messages, QStringList{del::msgs::stillHasLines});
  EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 2);
  EXPECT_EQ(use(*shop, 4), "1");

  // Another workstation holds the counters row: the delete waits, fails, and rolls back the
  // table flag and the header it had already changed.
  db::Connection other(shop->connString(), "delete-other");
  db::Transaction t(other);
  other.exec("update que set que_res_v = que_res_v where que_id = 1");
  r = del::deleteBill(shop->conn(), d, prefixes(*shop), "BILL1000001", "3");
  t.rollback();
  EXPECT_EQ(r.outcome, SaveResult::Failed);
  EXPECT_EQ(r.messages, QStringList{del::msgs::deleteFailed});
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = 'BILL1000001'").toString(), "1");
  EXPECT_EQ(use(*shop, 3), "1");
  EXPECT_EQ(counter(*shop, "que_res_n"), "BILL1000002");
}

TEST_P(BillDelete, KitchenMarksIgnoreTheLineStateAndAGoneLineIsTold) {
  bill(*shop, "BILL1000001", "3");
  const qlonglong ordered = line(*shop, "BILL1000001", "0");
  const qlonglong served = line(*shop, "BILL1000001", "2");
  auto state = [&](qlonglong a) {
    return shop->scalar("select fg_send from invoice1 where auto = :a", {{":a", a}}).toString();
  };
  EXPECT_EQ(del::setKitchenState(shop->conn(), ordered, "2").outcome, SaveResult::Saved);
  EXPECT_EQ(state(ordered), "2");
  EXPECT_EQ(del::setKitchenState(shop->conn(), served, "1").outcome, SaveResult::Saved);
  EXPECT_EQ(state(served), "1");
  EXPECT_EQ(del::setKitchenState(shop->conn(), ordered, "1").outcome, SaveResult::Saved);
  EXPECT_EQ(state(ordered), "1");
  shop->exec("delete from invoice1 where auto = :a", {{":a", served}});
  const SaveResult r = del::setKitchenState(shop->conn(), served, "2");
  EXPECT_EQ(r.outcome, SaveResult::Failed);
  EXPECT_EQ(r.messages, QStringList{front::msgs::lineDeletedElsewhere});
  EXPECT_EQ(del::msgs::confirmBackToKitchen(QStringLiteral("ต้มยำ")),
            QStringLiteral("ยืนยัน ยกเลิก การส่ง  ...ต้มยำ...  หรือไม่...  ? "));
}

VELMORA_BOTH_ENGINES(BillDelete);

} // namespace
