// Moving, merging and freeing tables through their windows (TTran_Table, TMix_Table, TFree_Table):
// bills, lines and table flags change together; bad input and a failure half-way leave both
// tables as they were; two workstations (two processes) moving or merging onto the same tables
// at once end with every bill on one table and no line lost. On SQLite and PostgreSQL.
#include "front/table_moves.h"
#include "front/table_windows.h"

#include "core/program_globals.h"
#include "registers/register_test_util.h"
#include "support/workstation.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>

namespace {

using namespace regtest;
namespace tables = front::tables;

// Sets the flag alone: 0 is free, 1 in use, 2 hidden. As no bill is touched, a test can build a
// table whose flag and bills disagree, such as one in use without an open bill.
void useTable(TestShop &shop, const QString &table, const QString &use) {
  shop.exec("update accessory_food set fg_use = :u where acc_index = :i", {{":u", use}, {":i", table.toInt()}});
}

// Adds a bill, open unless fgClear says otherwise. The sum is total + tax - discount: 200 with tax
// 14 and discount 5 is stored as 209. The tax rate is 7, so a test can see when an operation sets
// it to zero.
void addBill(TestShop &shop, const QString &no, const QString &table, const QString &fgClear = "1",
             double discount = 0, double total = 0, double tax = 0) {
  shop.exec("insert into invoice (inv_no, inv_type, inv_date, accessory_no, fg_clear, fg_time, discount, total, tax, "
            "sum_total, tax_rate) values (:n, '2', '15/06/2568', :a, :c, '1', :d, :t, :x, :s, 7)",
            {{":n", no}, {":a", table}, {":c", fgClear}, {":d", discount}, {":t", total}, {":x", tax},
             {":s", total + tax - discount}});
  // An open bill marks its table as in use, as the windows expect. A closed bill leaves the flag
  // as it was.
  if (fgClear == "1") useTable(shop, table, "1");
}

qlonglong addLine(TestShop &shop, const QString &bill, const QString &table, const QString &name, double qty,
                  double price, double discount = 0, const QString &attrib = {}) {
  shop.exec("insert into invoice1 (inv_no, pro_no, pro_name, accessory_no, attrib, pro_qty, unit_price, discount, price, "
            "tax, total, stk_post, fg_send) values (:n, 'P1', :nm, :a, :at, :q, :u, :d, :p, :x, :t, 1, '0')",
            {{":n", bill}, {":nm", name}, {":a", table}, {":at", attrib}, {":q", qty}, {":u", price}, {":d", discount},
             {":p", qty * price}, {":x", qty * price * 0.07}, {":t", qty * price * 1.07}});
  // The highest auto is the line just added, as long as nobody else is adding lines at the same
  // time.
  return shop.scalar("select max(auto) from invoice1").toLongLong();
}

// The table's flag as text, to compare with "0", "1" or "2".
QString use(TestShop &shop, const QString &table) {
  return shop.scalar("select fg_use from accessory_food where acc_index = :i", {{":i", table.toInt()}}).toString();
}
// The field name is joined into the SQL because a column cannot be bound, so it must be a plain
// column name from the test. billAmount below does the same but returns a number, for amounts that
// the two engines may write differently as text.
QString billField(TestShop &shop, const QString &bill, const QString &field) {
  return shop.scalar("select " + field + " from invoice where inv_no = :n", {{":n", bill}}).toString();
}
double billAmount(TestShop &shop, const QString &bill, const QString &field) {
  return shop.scalar("select " + field + " from invoice where inv_no = :n", {{":n", bill}}).toDouble();
}
// inv_no, accessory_no, attrib of every line in auto order.
QStringList lines(TestShop &shop) {
  // Auto is the order of adding and a move or merge does not change it, so a line keeps its place
  // in the result. A line without a request ends in a bare colon, as in "BILL1000002@7:".
  db::Query q(shop.conn(), "select inv_no, accessory_no, attrib from invoice1 order by auto");
  q.open();
  QStringList out;
  while (!q.eof()) {
    out << q.str("inv_no") + "@" + q.str("accessory_no") + ":" + q.str("attrib");
    q.next();
  }
  return out;
}
// Everything the operations may change, to compare before and after a refusal or failure.
QString snapshot(TestShop &shop) {
  // Builds one text from the lines, bill headers, tables not free and line amounts. Two snapshots
  // are equal when none of these changed. The queries are sorted, as the database may otherwise
  // return the same rows in another order and make equal states look different.
  QString s = lines(shop).join(',');
  db::Query q(shop.conn(), "select inv_no, accessory_no, fg_clear, total, discount, tax, sum_total, tax_rate, "
                           "ref_order from invoice order by inv_no");
  q.open();
  while (!q.eof()) {
    for (int i = 0; i < q.fieldCount(); ++i) s += "|" + q.value(i).toString();
    q.next();
  }
  // Lists the numbers of the tables that are not free, so a table freed or taken shows as a number
  // gone or added.
  db::Query t(shop.conn(), "select acc_index from accessory_food where fg_use <> '0' order by acc_index");
  t.open();
  s += "|use:";
  while (!t.eof()) {
    s += t.str("acc_index") + " ";
    t.next();
  }
  db::Query l(shop.conn(), "select unit_price, price, tax, total, attrib2 from invoice1 order by auto");
  l.open();
  while (!l.eof()) {
    for (int i = 0; i < l.fieldCount(); ++i) s += "|" + l.value(i).toString();
    l.next();
  }
  return s;
}

// The texts of a box in their order. A box that does not exist gives an empty list because of the
// check on c in the loop.
QStringList entries(QWidget *w, const QString &box) {
  auto *c = child<QComboBox>(w, box);
  QStringList out;
  for (int i = 0; c && i < c->count(); ++i) out << c->itemText(i);
  return out;
}
// Chooses by text, since a table's position changes whenever the box is filled again. If the table
// is not offered, findText gives -1 and the assertion fails with its number; it leaves this
// function, not the calling test.
void pick(QWidget *w, const QString &box, const QString &table) {
  auto *c = child<QComboBox>(w, box);
  const int i = c->findText(table);
  ASSERT_GE(i, 0) << table.toStdString();
  c->setCurrentIndex(i);
}

// Raises a lock failure at the n-th midway point (1 = the first transaction).
struct FailMidway {
  int at;
  int count = 0;
  // The hook keeps a pointer to this object, so it has to stay in place while the hook is set. The
  // tests give it a block of its own around the click.
  explicit FailMidway(int n) : at(n) {
    tables::midwayHook() = [this] {
      // Throws at exactly the n-th call; earlier and later calls pass. With n = 2 the first
      // transaction commits and the second one fails. The count also lets a test check that the
      // point was reached.
      if (++count == at) throw DbError("database is locked", DbError::Kind::Busy);
    };
  }
  // Clears the hook even when an assertion leaves the block early. Otherwise the next operation
  // would call a function whose object is gone.
  ~FailMidway() { tables::midwayHook() = {}; }
};

class TableMoves : public ShopFixture {
protected:
  // The label texts the tests expect, such as "ย้ายจากโต๊ะ", contain this word.
  void arrange() override { globals().print_place_word = QStringLiteral("โต๊ะ"); }
};

TEST_P(TableMoves, MoveTakesTheNewestOpenBillOfTheTableAndItsLinesToTheFreeTable) {
  ScriptedDialogs d;
  // Two open bills on table 3: the move has to take BILL1000002, the newer one, and leave the
  // other with its line.
  addBill(*shop, "BILL1000001", "3");
  addBill(*shop, "BILL1000002", "3");
  addBill(*shop, "BILL1000003", "5");
  addBill(*shop, "BILL1000004", "6", "0");     // closed: its table stays free
  addLine(*shop, "BILL1000002", "3", "ต้มยำ", 1, 100);
  addLine(*shop, "BILL1000002", "3", "ข้าวผัด", 2, 50);
  addLine(*shop, "BILL1000001", "3", "น้ำ", 1, 10);
  useTable(*shop, "2", "2");                    // hidden

  auto *w = open<tables::TableWindow>("TTran_Table");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" การย้ายโต๊ะ"));
  EXPECT_EQ(text(w, "Label1"), QStringLiteral("ย้ายจากโต๊ะ"));
  EXPECT_EQ(text(w, "Label2"), QStringLiteral("ไปยังโต๊ะ"));
  EXPECT_EQ(globals().print_doc_kind, 1);
  // Table 3 is offered once although it has two open bills, and table 6 not at all, as its bill is
  // closed.
  EXPECT_EQ(entries(w, "ComboBox1"), (QStringList{"3", "5"}));
  const QStringList free = entries(w, "ComboBox2");
  EXPECT_EQ(free.first(), "1");
  EXPECT_FALSE(free.contains("2"));
  EXPECT_FALSE(free.contains("3"));
  EXPECT_TRUE(free.contains("6"));
  // 500 tables less 3 and 5 in use and 2 hidden.
  EXPECT_EQ(free.size(), 497);

  pick(w, "ComboBox1", "3");
  pick(w, "ComboBox2", "7");
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::done});
  EXPECT_EQ(billField(*shop, "BILL1000002", "accessory_no"), "7");
  EXPECT_EQ(billField(*shop, "BILL1000001", "accessory_no"), "3");   // the older bill stays
  EXPECT_EQ(billField(*shop, "BILL1000002", "fg_clear"), "1");
  EXPECT_EQ(billField(*shop, "BILL1000002", "fg_time"), "1");
  // The two lines of the moved bill now name table 7. The line added last belongs to the older
  // bill and still names table 3.
  EXPECT_EQ(lines(*shop), (QStringList{"BILL1000002@7:", "BILL1000002@7:", "BILL1000001@3:"}));
  // The table is freed although the older bill BILL1000001 is still open on it: the flag follows
  // the move, not the bills left behind.
  EXPECT_EQ(use(*shop, "3"), "0");
  EXPECT_EQ(use(*shop, "7"), "1");
  EXPECT_EQ(entries(w, "ComboBox1"), (QStringList{"5", "7"}));   // filled again
  EXPECT_TRUE(entries(w, "ComboBox2").contains("3"));
  closeWindow(w);
}

TEST_P(TableMoves, MoveRefusalsAndAFailureHalfWayLeaveBothTablesAsTheyWere) {
  ScriptedDialogs d;
  auto *w = open<tables::TableWindow>("TTran_Table");
  ASSERT_NE(w, nullptr);
  // No table in use: the first box is empty.
  EXPECT_TRUE(entries(w, "ComboBox1").isEmpty());
  // With nothing to choose, the click is refused with a message before any bill is looked for.
  click(w, "Button2");
  EXPECT_EQ(d.last(), tables::msgs::cannotDo);

  addBill(*shop, "BILL1000001", "3");
  addLine(*shop, "BILL1000001", "3", "ต้มยำ", 1, 100);
  useTable(*shop, "4", "1");                    // in use, but without an open bill
  // The flags were changed directly in the database, so the open window has to read the tables
  // again before table 4 can be picked.
  w->FillTableCombos();
  pick(w, "ComboBox1", "4");
  pick(w, "ComboBox2", "8");
  d.clear();
  const QString before = snapshot(*shop);
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::noBill});
  EXPECT_EQ(snapshot(*shop), before);

  // The target taken by another workstation after the boxes were filled.
  pick(w, "ComboBox1", "3");
  pick(w, "ComboBox2", "8");
  // Changed after the boxes were filled, so the window still offers table 8. The refusal can
  // therefore only come from a check of the flag at the time of the move, not from the contents of
  // the box.
  useTable(*shop, "8", "1");
  const QString taken = snapshot(*shop);
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::targetTaken});
  EXPECT_EQ(snapshot(*shop), taken);
  EXPECT_FALSE(entries(w, "ComboBox2").contains("8"));   // the boxes show the tables as they are
  useTable(*shop, "8", "0");

  // A failure after the header moved and before the lines did: rolled back whole.
  w->FillTableCombos();
  pick(w, "ComboBox1", "3");
  pick(w, "ComboBox2", "9");
  const QString start = snapshot(*shop);
  {
    FailMidway fail(1);
    d.clear();
    click(w, "Button2");
    // One call means the failed move was not repeated by itself. A second try would have passed
    // the hook, as it throws at the first call alone, and the move would have gone through.
    EXPECT_EQ(fail.count, 1);
  }
  EXPECT_EQ(d.texts(), QStringList{front::msgs::lockWork});
  EXPECT_EQ(snapshot(*shop), start);
  EXPECT_EQ(use(*shop, "3"), "1");
  EXPECT_EQ(use(*shop, "9"), "0");
  // Tried again, it moves.
  d.clear();
  // No table is picked again: after the failure the boxes still hold 3 and 9, so the user can
  // simply press the button once more.
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::done});
  EXPECT_EQ(lines(*shop), QStringList{"BILL1000001@9:"});

  closeWindow(w);
}

TEST_P(TableMoves, MergeMovesTheLinesClosesTheSourceAndLeavesTheTargetWithoutVat) {
  ScriptedDialogs d;
  // VAT is switched on in the settings, so the zero tax on the target below is the work of the
  // merge and not of a shop without VAT.
  shop->exec("update tavinsys set have_vat = '1'");
  addBill(*shop, "BILL2000001", "4", "1", 0, 300, 21);
  addBill(*shop, "BILL2000002", "4", "1", 0, 150, 10.5);   // the newest of table 4: the source
  addBill(*shop, "BILL2000003", "9", "1", 5, 200, 14);     // the target, with a bill discount
  // This line has a request of its own, so the test also shows that the merge replaces it with the
  // source bill's number.
  addLine(*shop, "BILL2000002", "4", "ต้มยำ", 1, 100, 0, "เผ็ดน้อย");
  addLine(*shop, "BILL2000002", "4", "ข้าวผัด", 2, 25, 10);
  addLine(*shop, "BILL2000003", "9", "น้ำ", 4, 50);
  addLine(*shop, "BILL2000001", "4", "เบียร์", 3, 100);

  auto *w = open<tables::TableWindow>("TMix_Table");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" การรวม"));
  EXPECT_EQ(text(w, "Label1"), QStringLiteral("จากโต๊ะ"));
  EXPECT_EQ(text(w, "Label2"), QStringLiteral("ไปรวมกับโต๊ะ"));
  EXPECT_EQ(globals().print_doc_kind, 2);
  // For a merge both boxes list the tables in use, so the same table can be chosen in both and the
  // operation itself must refuse it.
  EXPECT_EQ(entries(w, "ComboBox1"), (QStringList{"4", "9"}));
  EXPECT_EQ(entries(w, "ComboBox2"), (QStringList{"4", "9"}));

  // Onto the same table.
  pick(w, "ComboBox1", "4");
  pick(w, "ComboBox2", "4");
  const QString before = snapshot(*shop);
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::sameTable});
  // The refusal comes before anything is written, so the bills, lines and flags are as they were.
  EXPECT_EQ(snapshot(*shop), before);

  pick(w, "ComboBox2", "9");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::mergeDone});
  // The moved lines: on the target bill and table, their requests the source bill's number.
  EXPECT_EQ(lines(*shop), (QStringList{"BILL2000003@9:BILL2000002", "BILL2000003@9:BILL2000002", "BILL2000003@9:",
                                       "BILL2000001@4:"}));
  EXPECT_EQ(billField(*shop, "BILL2000002", "fg_clear"), "0");
  // The source is closed with zero amounts because its lines now count on the target; otherwise
  // the same sale would be summed twice.
  for (const char *f : {"total", "discount", "tax", "sum_total", "tax_rate"})
    EXPECT_EQ(billAmount(*shop, "BILL2000002", f), 0) << f;
  EXPECT_EQ(use(*shop, "4"), "0");   // freed, although BILL2000001 is still open on it
  EXPECT_EQ(use(*shop, "9"), "1");
  // Without VAT: 100 + 2 x 25 less 10 % + 4 x 50; the bill discount kept and taken off.
  EXPECT_DOUBLE_EQ(billAmount(*shop, "BILL2000003", "total"), 345);
  EXPECT_DOUBLE_EQ(billAmount(*shop, "BILL2000003", "tax"), 0);
  EXPECT_DOUBLE_EQ(billAmount(*shop, "BILL2000003", "discount"), 5);
  // The bill discount is an amount, not a percentage: 345 - 5 = 340.
  EXPECT_DOUBLE_EQ(billAmount(*shop, "BILL2000003", "sum_total"), 340);
  EXPECT_EQ(billField(*shop, "BILL2000003", "fg_clear"), "1");
  EXPECT_EQ(entries(w, "ComboBox1"), QStringList{"9"});
  closeWindow(w);
}

TEST_P(TableMoves, AMergeThatFailsHalfWayLeavesBothBillsAndTablesAsTheyWere) {
  ScriptedDialogs d;
  addBill(*shop, "BILL1000001", "4", "1", 0, 100, 0);
  addBill(*shop, "BILL1000002", "9", "1", 0, 200, 0);
  addLine(*shop, "BILL1000001", "4", "ต้มยำ", 1, 100);
  addLine(*shop, "BILL1000002", "9", "น้ำ", 4, 50);
  auto *w = open<tables::TableWindow>("TMix_Table");
  ASSERT_NE(w, nullptr);
  pick(w, "ComboBox1", "4");
  pick(w, "ComboBox2", "9");
  // No open bill on the target.
  useTable(*shop, "12", "1");
  w->FillTableCombos();
  // Both boxes were filled again, so both tables are picked again.
  pick(w, "ComboBox1", "4");
  pick(w, "ComboBox2", "12");
  const QString before = snapshot(*shop);
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::noBill});
  EXPECT_EQ(snapshot(*shop), before);

  // The first box still holds table 4 after the refusal; just the target is changed.
  pick(w, "ComboBox2", "9");
  {
    FailMidway fail(1);   // after the lines moved, before the source header closed
    d.clear();
    click(w, "Button2");
  }
  EXPECT_EQ(d.texts(), QStringList{front::msgs::lockWork});
  EXPECT_EQ(snapshot(*shop), before);   // the target's totals as they were, nothing recomputed

  // The first transaction commits and the recompute fails: the merge stands, the amounts are
  // put right on the ordering screen.
  {
    // A new object starts counting at 0 again. Its first call, inside the merge, passes, and the
    // second, inside the recompute, throws.
    FailMidway fail(2);
    d.clear();
    click(w, "Button2");
  }
  // Both messages are expected in this order: the merge is reported as done because it is
  // committed, then the user is told that the amounts are not up to date.
  EXPECT_EQ(d.texts(), (QStringList{tables::msgs::mergeDone, tables::msgs::recomputeFailed}));
  EXPECT_EQ(lines(*shop), (QStringList{"BILL1000002@9:BILL1000001", "BILL1000002@9:"}));
  EXPECT_EQ(billField(*shop, "BILL1000001", "fg_clear"), "0");
  // The target keeps its old 200 although its lines now come to 300 (100 moved and 4 x 50 of its
  // own). This is the state left until the amounts are computed again.
  EXPECT_DOUBLE_EQ(billAmount(*shop, "BILL1000002", "total"), 200);
  closeWindow(w);
}

TEST_P(TableMoves, FreeZeroesTheBillAfterTheNoticeAndClosesIt) {
  ScriptedDialogs d;
  auto *w = open<tables::TableWindow>("TFree_Table");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" การใช้งานแบบไม่คิดมูลค่า"));
  EXPECT_EQ(text(w, "Label1"), QStringLiteral("ฟรีโต๊ะ"));
  EXPECT_EQ(text(w, "Label3"), QStringLiteral("ต้องปิดหน้าเพิ่มการใช้ - บริการ ก่อน เริ่มดำเนินการ"));
  // Freeing works on one table, so there is no box for a target.
  EXPECT_EQ(w->findChild<QComboBox *>("ComboBox2"), nullptr);
  click(w, "Button2");
  // Without a table the refusal comes alone: the notice is not shown before there is something to
  // free.
  EXPECT_EQ(d.texts(), QStringList{tables::msgs::cannotDo});

  addBill(*shop, "BILL1000001", "6", "1", 10, 300, 0);
  addLine(*shop, "BILL1000001", "6", "ต้มยำ", 2, 100, 5);
  addLine(*shop, "BILL1000001", "6", "ข้าว", 1, 100);
  w->FillTableCombos();
  const QString before = snapshot(*shop);
  {
    FailMidway fail(1);
    d.clear();
    click(w, "Button2");
  }
  // The notice is shown before the work starts, so it comes first even when the work then fails
  // and is rolled back.
  EXPECT_EQ(d.texts(), (QStringList{tables::msgs::freeNotice, front::msgs::lockWork}));
  EXPECT_EQ(snapshot(*shop), before);

  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), (QStringList{tables::msgs::freeNotice, tables::msgs::done}));
  db::Query q(shop->conn(), "select attrib2, unit_price, price, tax, total, pro_qty, discount, stk_post from invoice1 "
                            "order by auto");
  q.open();
  int n = 0;
  // The rows are counted as they are checked, because with no rows the checks inside would pass
  // without testing anything. The count below must be 2.
  for (; !q.eof(); q.next(), ++n) {
    EXPECT_EQ(q.str("attrib2"), QStringLiteral("ฟรี"));
    for (const char *f : {"unit_price", "price", "tax", "total"}) EXPECT_EQ(q.num(f), 0) << f;
    EXPECT_GT(q.num("pro_qty"), 0);   // still counted as sold
    // The quantity and the stock mark stay as addLine wrote them; freeing removes the money from
    // the line, not the goods.
    EXPECT_EQ(q.num("stk_post"), 1);
  }
  EXPECT_EQ(n, 2);
  EXPECT_EQ(billField(*shop, "BILL1000001", "fg_clear"), "0");
  // The closed bill carries this text as a mark that it was freed, which tells it apart from a
  // bill closed by a merge, whose amounts are zero too.
  EXPECT_EQ(billField(*shop, "BILL1000001", "ref_order"), QStringLiteral("ใช้งานฟรี"));
  EXPECT_EQ(billField(*shop, "BILL1000001", "fg_time"), "1");
  for (const char *f : {"total", "discount", "tax", "sum_total", "tax_rate"})
    EXPECT_EQ(billAmount(*shop, "BILL1000001", f), 0) << f;
  EXPECT_EQ(use(*shop, "6"), "0");
  EXPECT_TRUE(entries(w, "ComboBox1").isEmpty());
  click(w, "Button1");
}

// ---------------------------------------------------------------------------------------------
// Two workstations at once, each a process of its own.

struct Job {
  // The order of the members matters: runBoth fills them by position, and as they are all strings,
  // two swapped values would still compile.
  QString conn, installId, op, from, to, go, out;
};

// Starts the worker test below in a new process and hands it the job through environment
// variables, whose names must match those it reads. The DISABLED_ prefix keeps the worker out of
// an ordinary run.
std::unique_ptr<QProcess> startWorkstation(const Job &job) {
  return workstation::start("TableMovesWorker.DISABLED_Operates", {{"VELMORA_TABLES_CONN", job.conn},
                                                                   {"VELMORA_TABLES_INSTALL", job.installId},
                                                                   {"VELMORA_TABLES_OP", job.op},
                                                                   {"VELMORA_TABLES_FROM", job.from},
                                                                   {"VELMORA_TABLES_TO", job.to},
                                                                   {"VELMORA_TABLES_GO", job.go},
                                                                   {"VELMORA_TABLES_OUT", job.out}});
}

// A worker that failed before writing leaves no file. That reads as an empty text, which matches
// none of the expected messages, so the count in the test fails.
QString readOut(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Runs both jobs at once (each starts when the go file appears); their results.
QStringList runBoth(TestShop &shop, const QString &op1, const QString &a1, const QString &b1, const QString &op2,
                    const QString &a2, const QString &b2) {
  // The folder is deleted when this function returns, so both results are read before that, in the
  // return statement itself.
  QTemporaryDir dir;
  const QString go = dir.filePath("go");
  auto p1 = startWorkstation({shop.connString(), shop.installId(), op1, a1, b1, go, dir.filePath("out1")});
  auto p2 = startWorkstation({shop.connString(), shop.installId(), op2, a2, b2, go, dir.filePath("out2")});
  // Gives both processes time to start and connect, so that they are likely to be waiting when the
  // go file appears. The tests do not depend on it: if one is late, the operations run one after
  // the other and the same results must hold.
  QThread::msleep(300);
  QFile g(go);
  // The content does not matter, the workers look just for the file's existence. It is created
  // after both processes are started, so neither gets a head start.
  EXPECT_TRUE(g.open(QIODevice::WriteOnly));
  g.close();
  for (auto *p : {p1.get(), p2.get()}) {
    EXPECT_TRUE(workstation::finished(*p));
    // A failed assertion in the worker ends its process with a code other than 0; its output is
    // then shown as part of this test's failure.
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
  }
  return {readOut(dir.filePath("out1")), readOut(dir.filePath("out2"))};
}

TEST_P(TableMoves, TwoWorkstationsMovingOntoTheSameFreeTableAtOnce) {
  addBill(*shop, "BILL1000001", "3");
  addBill(*shop, "BILL1000002", "5");
  addLine(*shop, "BILL1000001", "3", "ต้มยำ", 1, 100);
  addLine(*shop, "BILL1000002", "5", "น้ำ", 1, 10);
  const QStringList out = runBoth(*shop, "move", "3", "20", "move", "5", "20");
  // Exactly one moved; the other was refused and wrote nothing.
  const int moved = out.count(tables::msgs::done);
  EXPECT_EQ(moved, 1) << out.join(" / ").toStdString();
  EXPECT_EQ(out.count(tables::msgs::targetTaken), 1) << out.join(" / ").toStdString();
  // Either workstation may be first, so the winner is taken from the results: out[0] belongs to
  // the job that moves table 3, out[1] to the one that moves table 5.
  const QString winner = out[0] == tables::msgs::done ? "3" : "5";
  const QString loser = winner == "3" ? "5" : "3";
  // One bill and one line on table 20 show that the loser's data did not end up there, not even in
  // part. The checks below find them still on the loser's own table.
  EXPECT_EQ(shop->scalar("select count(*) from invoice where accessory_no = '20'").toInt(), 1);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where accessory_no = '20'").toInt(), 1);
  EXPECT_EQ(use(*shop, "20"), "1");
  EXPECT_EQ(use(*shop, winner), "0");
  EXPECT_EQ(use(*shop, loser), "1");
  EXPECT_EQ(shop->scalar("select count(*) from invoice where accessory_no = :a", {{":a", loser}}).toInt(), 1);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where accessory_no = :a", {{":a", loser}}).toInt(), 1);
}

TEST_P(TableMoves, TwoWorkstationsMergingTwoTablesIntoEachOtherAtOnce) {
  // The two jobs use the same tables in opposite directions, so each one's source is the other's
  // target. If both went through, both bills would be closed and the lines would belong to no open
  // bill.
  addBill(*shop, "BILL1000001", "3", "1", 0, 100, 0);
  addBill(*shop, "BILL1000002", "5", "1", 0, 20, 0);
  addLine(*shop, "BILL1000001", "3", "ต้มยำ", 1, 100);
  addLine(*shop, "BILL1000002", "5", "น้ำ", 2, 10);
  const QStringList out = runBoth(*shop, "merge", "3", "5", "merge", "5", "3");
  // One merge; the other found its bill closed (or its target gone) and changed nothing.
  EXPECT_EQ(out.count(tables::msgs::mergeDone), 1) << out.join(" / ").toStdString();
  EXPECT_EQ(shop->scalar("select count(*) from invoice where fg_clear = '1'").toInt(), 1);
  // Which bill survives depends on who was first, so the remaining checks start from the one that
  // is still open.
  const QString open = shop->scalar("select inv_no from invoice where fg_clear = '1'").toString();
  const QString table = billField(*shop, open, "accessory_no");
  // Both lines must be on the surviving bill and name its table: one was there from the start and
  // the other was moved.
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n and accessory_no = :a",
                         {{":n", open}, {":a", table}})
                .toInt(),
            2);
  // 1 x 100 + 2 x 10, the lines of both bills, whichever direction won.
  EXPECT_DOUBLE_EQ(billAmount(*shop, open, "total"), 120);
  EXPECT_EQ(use(*shop, table), "1");
  EXPECT_EQ(use(*shop, table == "3" ? "5" : "3"), "0");
}

VELMORA_BOTH_ENGINES(TableMoves);

} // namespace

// One workstation of the tests above: waits for the go file, runs its operation and writes the
// messages it got.
TEST(TableMovesWorker, DISABLED_Operates) {
  const QString conn = qEnvironmentVariable("VELMORA_TABLES_CONN");
  // Without a connection there is no job. This skips the test when somebody runs the disabled
  // tests by hand.
  if (conn.isEmpty()) GTEST_SKIP();
  db::Connection c(conn, "tables-other");
  const db::Dialect d(qEnvironmentVariable("VELMORA_TABLES_INSTALL"));
  const QString go = qEnvironmentVariable("VELMORA_TABLES_GO");
  QElapsedTimer t;
  t.start();
  // Connected before waiting, so that once the file appears there is little left between the two
  // workers and their operations. Looking every millisecond keeps their starts close together.
  while (!QFile::exists(go)) {
    // After 30 seconds the worker gives up, so it does not wait forever when the starting test has
    // ended early. It then fails and writes no result.
    ASSERT_LT(t.elapsed(), 30000);
    QThread::msleep(1);
  }
  const QString op = qEnvironmentVariable("VELMORA_TABLES_OP");
  const QString from = qEnvironmentVariable("VELMORA_TABLES_FROM"), to = qEnvironmentVariable("VELMORA_TABLES_TO");
  // An operation other than "move" is run as a merge. The functions are called directly, without a
  // window, so the messages come back in the result and not in dialogs.
  const front::SaveResult r = op == "move" ? tables::moveTable(c, d, "BILL1", from, to)
                                           : tables::mergeTables(c, d, "BILL1", from, to);
  QFile f(qEnvironmentVariable("VELMORA_TABLES_OUT"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The messages are joined into one text and the tests compare that whole text, so a result
  // counts as done when it is the single message. A merge with a failed recompute would have two
  // lines and not match.
  f.write(r.messages.join('\n').toUtf8());
}
