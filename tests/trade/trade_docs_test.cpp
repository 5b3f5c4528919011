// The trade document data layer: two workstations saving documents and lines at once, the
// supplier picker writing into the purchase window, and the stock-in print of a saved document.
#include "trade_test_util.h"

#include "front/front_messages.h"
#include "platform/report/report.h"
#include "printing/print_header.h"
#include "registers/supplier_register.h"
#include "trade/billing.h"
#include "trade/trade_docs.h"
#include "support/workstation.h"

#include <QDateEdit>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

using namespace tradetest;

namespace {

// Checks the stored result of trade saves by two routes: some tests call the trade functions
// directly on a connection, others press the window's buttons, and both then read the tables back
// with plain SQL. They start from the fixture's basic shop, whose supplier S0001 and product P1
// the headers and lines refer to. The second group of tests sets a trigger that refuses one
// update, then checks that the save around it left nothing half done.
class TradeDocsTest : public TradeWindowTest {};

// Dates are day/month/year text in the Buddhist era, so 2567 is 2024. inv_no stays unset because
// the number is given by the save; inv_type "3" matches the kind 3 passed to saveHeader.
trade::Header newHeader(const QString &supplier) {
  trade::Header h;
  h.inv_date = QStringLiteral("15/03/2567");
  h.due_date = QStringLiteral("15/03/2567");
  h.cust_no = supplier;
  h.cust_cre = QStringLiteral("สด");
  h.inv_type = QStringLiteral("3");
  return h;
}

// The fixed price of 10 makes the amounts easy to follow: quantities 1, 2 and 3 give 10, 20 and
// 30. invNo must be the number of a header already saved.
trade::Line newLine(const QString &invNo, const QString &batch, double qty) {
  trade::Line l;
  l.inv_no = invNo;
  l.pro_no = QStringLiteral("P1");
  l.attrib = batch;
  l.pro_qty = qty;
  l.unit_price = 10.0;
  l.stk_post = 2.0;
  return l;
}

TEST_P(TradeDocsTest, TwoWorkstationsSavePurchasesAtOnce) {
  shop::Prefixes p;
  {
    db::Connection c(shop->connString(), "trade-setup");
    p = shop::Settings::read(c).prefixes;
  }
  const QString head = trade::kindHead(p, 3);
  constexpr int kDocs = 10, kLines = 3;
  std::atomic<int> errors{0}, retries{0};
  auto work = [&](int id) {
    // Each worker has its own connection, as a separate workstation would. The test uses
    // shop->conn() only after runTwoAtOnce has returned.
    db::Connection c(shop->connString(), QStringLiteral("trade-ws%1").arg(id));
    for (int i = 0; i < kDocs; ++i) {
      // A fresh header for each document keeps the number of the one before from being carried
      // into the next save.
      trade::Header h = newHeader("S0001");
      bool saved = false;
      // A document gets at most 50 tries with 5 ms between them, so it gives up only after some
      // 250 ms of pauses. The plan is prepared again on each try, because the counter may have
      // moved since the last one.
      for (int attempt = 0; attempt < 50 && !saved; ++attempt) {
        // Both read the same counter before their transactions; the number is taken inside.
        const front::NumberPlan plan = front::prepareNumber(c, head, trade::kindInfo(3).counter);
        saved = front::runSaveTransaction(c, [&] { trade::saveHeader(c, 3, h, true, plan); });
        if (!saved) {
          ++retries;
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      }
      if (!saved) {
        // Without a saved header there is no number to hang lines on, so the lines are skipped and
        // the document counts as one error.
        ++errors;
        continue;
      }
      for (int j = 0; j < kLines; ++j) {
        // Worker, document and line number together make each batch unique, so no two lines of the
        // run share one.
        trade::Line l = newLine(h.inv_no, QStringLiteral("B%1-%2-%3").arg(id).arg(i).arg(j), 1 + j);
        trade::LineSave how;
        bool ok = false;
        for (int attempt = 0; attempt < 50 && !ok; ++attempt) {
          ok = front::runSaveTransaction(c, [&] { trade::saveLine(c, 3, l, how); });
          if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!ok) ++errors;
      }
    }
  };
  workstation::runTwoAtOnce(work, errors);
  EXPECT_EQ(errors.load(), 0);
  db::Query q(shop->conn(), "select inv_no, sum_total from order0 order by inv_no");
  q.open();
  // Rows come in text order, which equals number order because the numbers are padded to six
  // digits. Counting n along with them makes a gap or a repeated number fail at the row where it
  // occurs.
  int n = 1;
  while (!q.eof()) {
    EXPECT_EQ(q.str("inv_no"), QStringLiteral("PURC3%1").arg(n, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(q.num("sum_total"), 60);   // 10 + 20 + 30: the totals count every line
    ++n;
    q.next();
  }
  // n ends one past the last row, so n - 1 is the row count: 2 workers x 10 documents = 20.
  EXPECT_EQ(n - 1, 2 * kDocs);
  // The counter holds the last number given out, PURC3000020 here, and not the next one to give.
  EXPECT_EQ(shop->scalar("select que_ord_n from que").toString(), QStringLiteral("PURC3%1").arg(2 * kDocs, 6, 10, QChar('0')));
  EXPECT_EQ(shop->scalar("select count(*) from order1").toInt(), 2 * kDocs * kLines);
  // Only header retries are counted, and the figure is printed but not checked, since it depends
  // on how the two threads happen to meet.
  std::printf("saves tried again after a lock: %d\n", retries.load());
}

TEST_P(TradeDocsTest, TheSupplierPickerFillsTheHeaderBeingEntered) {
  // Added before the window opens, with a term other than the cash term of S0001, so that a header
  // left on default values cannot pass for a filled one.
  addSupplier(*shop, "S0002", QStringLiteral("ผู้ขายเครดิต"), QStringLiteral("30 ว."), 5);
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  click(w, "Button10");
  auto *picker = qobject_cast<TRef_Supply_Sql *>(windows::instance("TRef_Supply_Sql"));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->pickerMode(), "1");
  // The supplier the register stands on when it closes is the one returned.
  click(picker, "nbLast");
  ASSERT_EQ(text(picker, "DBEdit1"), "S0002");
  picker->close();
  settle();
  EXPECT_EQ(text(w, "Edit2"), "S0002");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("ผู้ขายเครดิต"));
  EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("30 ว."));
  // The expected due date is worked out from the date shown in the window, so the test does not
  // depend on the day it runs.
  EXPECT_EQ(text(w, "DBEdit4"), DueDateForTerm(text(w, "DBEdit1"), QStringLiteral("30 ว.")));
  EXPECT_EQ(globals().supp_picker_mode, "0");
  click(w, "Button88");
  EXPECT_EQ(shop->scalar("select cust_no from order0").toString(), "S0002");
  EXPECT_EQ(shop->scalar("select cust_cre from order0").toString(), QStringLiteral("30 ว."));
  EXPECT_EQ(shop->scalar("select fg_ok from order0").toInt(), 0);
}

TEST_P(TradeDocsTest, TheStockInPrintShowsTheSavedDocument) {
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  newDocument(w, "S0001");
  addLine(w, "P1", "3", "25", true, "LOT-9");
  click(w, "Button1");
  report::Document doc;
  // The hook gets the class name of the print window, builds that window itself and keeps only the
  // prepared document. A failed ASSERT_NE leaves just the lambda; doc then stays empty and the
  // checks on its texts fail.
  Tinstock::printHook() = [&](const QString &cls) {
    std::unique_ptr<QWidget> pw(windows::create(cls));
    auto *host = dynamic_cast<printing::PrintHost *>(pw.get());
    ASSERT_NE(host, nullptr);
    doc = host->mainReport().prepare();
  };
  click(w, "SpeedButton9");
  // The hook is shared by all Tinstock windows and refers to the local doc, so it must be cleared
  // before this test ends.
  Tinstock::printHook() = nullptr;
  EXPECT_EQ(doc.text("TitleTh"), QStringLiteral("ใบซื้อ - นำเข้า"));
  EXPECT_EQ(doc.text("DocNo"), "PURC-3-000001");
  EXPECT_EQ(doc.text("ProNo"), "P1");
  EXPECT_EQ(doc.text("Attrib1"), "LOT-9");
  // 3 x 25 = 75.00, the amount of the line and not its unit price.
  EXPECT_EQ(doc.text("Price"), "75.00");
}

// Every column of a stored header and line reads into its own field (an amount, a percent, a mark
// or a text, each with a value no other column has) and an edit writes the row back unchanged.
TEST_P(TradeDocsTest, EveryColumnReadsIntoItsOwnFieldAndAnEditWritesItBack) {
  using Cols = std::vector<std::pair<QString, QVariant>>;
  // The order here must match the list of fields given to expectRead. The tax is deliberately out
  // of step with the rate: 7.5 % of 100.25 would be 7.51875, not 7.0175, so a header save that
  // worked the tax out again would show up.
  const Cols header = {
      {"inv_no", "PURC3000009"}, {"of_no", "001"},          {"ret_no", "RET-1"},        {"ref_bill", "REF-1"},
      {"p_bill", "067033S0001"}, {"inv_type", "3"},         {"inv_date", "15/03/2567"}, {"inv_time", "10:11:12"},
      {"warn_date", "16/03/2567"}, {"ret_date", "17/03/2567"}, {"cust_no", "S0001"},    {"cust_name", "ร้านส่งดี"},
      {"sale_no", "S01"},        {"sale_name", "สมชาย"},    {"ref_order", "ORD-1"},     {"tax_rate", 7.5},
      {"total", 100.25},         {"tax", 7.0175},           {"sum_total", 107.2675},    {"due_date", "18/03/2567"},
      {"get_bill", "19/03/2567"}, {"fg_bill", 1},           {"get_money", "20/03/2567"}, {"fg_money", 2},
      {"money_ok", "21/03/2567"}, {"fg_ok", 3},             {"cust_cre", "30 ว."},      {"cust_disc", 4.5},
      {"earn", 6.75},            {"discount", 8.125},       {"fp", "F"},                {"fg_end", "E"},
      {"fg_bye", "B"}};
  // These amounts do agree with each other: 2.5 x 40.1 = 100.25, less 10 % is 90.225, 7 % tax on
  // that is 6.31575, and the sum is 96.54075. Changing one figure means changing those that follow
  // from it.
  const Cols line = {
      {"inv_no", "PURC3000009"}, {"of_no", "002"},         {"inv_date", "15/03/2567"}, {"inv_time", "10:11:13"},
      {"cust_no", "S0001"},      {"pro_no", "P1"},         {"pro_name", "กาแฟ"},       {"attrib", "LOT-9"},
      {"attrib2", "สีแดง"},       {"pro_qty", 2.5},         {"pro_unit", "ชิ้น"},        {"unit_price", 40.1},
      {"earn", 1.5},             {"warn_date", "22/03/2567"}, {"discount", 10.0},      {"v_status", "1"},
      {"price", 90.225},         {"s_price", 38.4},        {"fg_bill", 4},             {"p_bill", "067033S0002"},
      {"tax_rate", 7.0},         {"tax", 6.31575},         {"total", 96.54075},        {"cut_stock", "1"},
      {"stk_post", 2.0}};
  auto insert = [&](const QString &table, const Cols &cols) {
    QStringList names, params;
    for (const auto &[c, v] : cols) {
      names << c;
      params << ":p" + c;
    }
    Cols binds;
    for (const auto &[c, v] : cols) binds.push_back({":p" + c, v});
    shop->exec("insert into " + table + " (" + names.join(", ") + ") values (" + params.join(", ") + ")", binds);
  };
  // The selects have no where clause, so the table must hold exactly one row. Texts are compared
  // as texts, which keeps the zeros of "001"; numbers must be equal exactly.
  auto expectRow = [&](const QString &table, const Cols &cols, const char *when) {
    for (const auto &[c, v] : cols) {
      const QVariant stored = shop->scalar("select " + c + " from " + table);
      if (v.typeId() == QMetaType::QString) EXPECT_EQ(stored.toString(), v.toString()) << when << " " << c.toStdString();
      else EXPECT_EQ(stored.toDouble(), v.toDouble()) << when << " " << c.toStdString();
    }
  };
  // Pairs values by position alone. The size check comes first because the loop indexes read by
  // the length of cols.
  auto expectRead = [](const Cols &cols, const std::vector<QVariant> &read) {
    ASSERT_EQ(read.size(), cols.size());
    for (std::size_t i = 0; i < cols.size(); ++i) {
      if (cols[i].second.typeId() == QMetaType::QString)
        EXPECT_EQ(read[i].toString(), cols[i].second.toString()) << cols[i].first.toStdString();
      else EXPECT_EQ(read[i].toDouble(), cols[i].second.toDouble()) << cols[i].first.toStdString();
    }
  };
  insert("order0", header);
  insert("order1", line);

  const auto h = trade::loadHeader(shop->conn(), 3, "PURC3000009");
  ASSERT_TRUE(h);
  expectRead(header, {h->inv_no, h->of_no, h->ret_no, h->ref_bill, h->p_bill, h->inv_type, h->inv_date, h->inv_time,
                      h->warn_date, h->ret_date, h->cust_no, h->cust_name, h->sale_no, h->sale_name, h->ref_order,
                      h->tax_rate, h->total.value(), h->tax.value(), h->sum_total.value(), h->due_date, h->get_bill,
                      h->fg_bill, h->get_money, h->fg_money, h->money_ok, h->fg_ok, h->cust_cre, h->cust_disc.value(),
                      h->earn.value(), h->discount.value(), h->fp, h->fg_end, h->fg_bye});
  const std::vector<trade::Line> lines = trade::loadLines(shop->conn(), 3, "PURC3000009");
  ASSERT_EQ(lines.size(), 1u);
  const trade::Line &l = lines[0];
  // The insert names no auto column, so the expected key is whatever the database assigned.
  EXPECT_EQ(l.autoKey, shop->scalar("select auto from order1").toLongLong());
  expectRead(line, {l.inv_no, l.of_no, l.inv_date, l.inv_time, l.cust_no, l.pro_no, l.pro_name, l.attrib, l.attrib2,
                    l.pro_qty.value(), l.pro_unit, l.unit_price.value(), l.earn, l.warn_date, l.discount, l.v_status,
                    l.price.value(), l.s_price.value(), l.fg_bill, l.p_bill, l.tax_rate, l.tax.value(), l.total.value(),
                    l.cut_stock, l.stk_post});

  trade::Header edited = *h;
  // False marks an edit of an existing document, which takes no new number, hence the empty plan.
  ASSERT_TRUE(front::runSaveTransaction(shop->conn(), [&] { trade::saveHeader(shop->conn(), 3, edited, false, {}); }));
  // This check must come before the line save, which replaces the header's sum_total of 107.2675.
  expectRow("order0", header, "header save");
  trade::Line editedLine = l;
  trade::LineSave how;
  how.add = false;
  ASSERT_TRUE(front::runSaveTransaction(shop->conn(), [&] { trade::saveLine(shop->conn(), 3, editedLine, how); }));
  expectRow("order1", line, "line save");
  // The line save rewrote the header totals from the line: 2.5 x 40.1 less 10 %, no bill discount.
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from order0").toDouble(), 2.5 * 40.1 - 10.0 * (2.5 * 40.1) / 100);
}

// Parameterised tests run only when their suite is instantiated, so a test added to TradeDocsTest
// needs this line but no other registration.
VELMORA_BOTH_ENGINES(TradeDocsTest);

} // namespace

namespace {

// Makes every update of one row of a table fail, as a lock or a broken row would.
void failUpdatesOf(TestShop &shop, const QString &table, const QString &invNo) {
  // SQLite takes the trigger body inline, while PostgreSQL needs a function created first. The
  // abort undoes only the refused statement; earlier ones in the transaction stay until the caller
  // rolls back, which is what the tests look at. The fixed name trade_fail allows one call per
  // shop.
  if (shop.engine() == TestEngine::SQLite) {
    shop.conn().execDirect(QStringLiteral("create trigger trade_fail before update on %1 when new.inv_no = '%2' "
                                          "begin select raise(abort, 'refused'); end")
                               .arg(table, invNo));
  } else {
    shop.conn().execDirect("create function trade_fail() returns trigger as $$ begin raise exception 'refused'; end $$ "
                           "language plpgsql");
    shop.conn().execDirect(QStringLiteral("create trigger trade_fail before update on %1 for each row when "
                                          "(new.inv_no = '%2') execute function trade_fail()")
                               .arg(table, invNo));
  }
}

// Tests of saves made of several statements, where one refused statement must undo the whole save.
class TradeAtomicTest : public TradeWindowTest {};

TEST_P(TradeAtomicTest, AFailedHeaderTotalLeavesNoLineStored) {
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  newDocument(w, "S0001");
  // The trigger fires only for this exact number, so a different one would let the save through
  // and make the test meaningless.
  ASSERT_EQ(w->currentNumber(), "PURC3000001");
  // Set after the header is stored, so that the refusal hits the update of its total during the
  // line save.
  failUpdatesOf(*shop, "order0", "PURC3000001");
  // Drops the boxes shown so far, so that last() can only be one raised by adding the line.
  d.clear();
  addLine(w, "P1", "3", "10");
  EXPECT_EQ(d.last(), msg::lockSave);
  EXPECT_EQ(shop->scalar("select count(*) from order1").toInt(), 0);
  EXPECT_EQ(shop->scalar("select lot_default from product where pro_no = 'P1'").toString(), "");
  EXPECT_EQ(w->lineMode(), "add");   // the line can be tried again
}

TEST_P(TradeAtomicTest, AStatusSaveThatFailsOnOneSaleChangesNone) {
  for (const char *no : {"SALE1000001", "SALE1000002", "SALE1000003"})
    shop->exec("insert into invoice (inv_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok, fg_bill, p_bill) "
               "values (:n, '05/03/2567', '05/03/2567', 'C0001', 'ลูกค้า', 10, 0, 0, '067031C0001')",
               {{":n", QString::fromLatin1(no)}});
  // The refused sale is the last of three. If they are updated in number order, two have already
  // changed when the refusal comes, and a count of 2 instead of 0 would reveal a save without a
  // common rollback.
  failUpdatesOf(*shop, "invoice", "SALE1000003");
  auto w = unreceivedNotes("01/03/2567", "31/03/2567");
  ASSERT_EQ(w->documents()->count(), 3);
  click(w.get(), "BitBtn1");
  w->RadioGroup3->setItemIndex(1);
  click(w.get(), "BitBtn2");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(shop->scalar("select count(*) from invoice where fg_ok = 1").toInt(), 0);
  EXPECT_TRUE(w->BitBtn2->isEnabled());   // save and cancel stay, to try again
}

VELMORA_BOTH_ENGINES(TradeAtomicTest);

} // namespace
