// The trade documents' three hot paths against the same statements run bare through QtSql, in one
// run, on SQLite and (when a server is given) on PostgreSQL:
//   - the stock card of one product for one month (opening and period queries, the card's own
//     in-memory table, the card in date order),
//   - the reorder report's data (the stock movement of every product, every product with its stock
//     on hand),
//   - saving one line, with the header totals, on a purchase of 1,000 lines (one transaction).
// Prints the median times and the ratios.
//   trade_bench [folder] [postgresql://user@/db?host=...]
// folder: a working folder of gen_large_db (default: a small generated shop). With a server, the
// folder's database is copied there first (the server database must exist and be empty).
#include "bench_shop.inc"

#include "core/program_globals.h"
#include "front/front_messages.h"
#include "platform/dialogs.h"
#include "trade/stock_reports.h"
#include "trade/trade_docs.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

namespace {

using bench::median;
using bench::must;
using bench::timeUs;

// Dialects "3" and "4" write the date key the same way.
QString key(const QString &col, bool) { return QStringLiteral("substr(%1,7,4) || substr(%1,4,2) || substr(%1,1,2)").arg(col); }

// Each Prog and Bare pair holds the medians of one path, in the microseconds that print labels.
// The times stay 0 until run has finished all its loops. The field lines counts the rows of
// invoice1 plus order1 before the two test purchases are inserted, so it describes the shop and
// not the benchmark's own rows.
struct Figures {
  double cardProg = 0, cardBare = 0, pointProg = 0, pointBare = 0, saveProg = 0, saveBare = 0;
  long lines = 0;
};

// k varies only the product and the lot. The product number wraps after 5000 and is padded to six
// digits, so k = 0 gives P000001 with LOT-0, and k = 2029 gives P002030 with LOT-2029. The amounts
// agree with each other: 2 x 45.5 = 91.0. The year 2568 is the Buddhist form of 2025.
trade::Line purchaseLine(const QString &invNo, int k) {
  trade::Line l;
  l.inv_no = invNo;
  l.of_no = QStringLiteral("001");
  l.inv_date = QStringLiteral("15/06/2568");
  l.inv_time = QStringLiteral("10:00:00");
  l.cust_no = QStringLiteral("S001");
  l.pro_no = QStringLiteral("P%1").arg(k % 5000 + 1, 6, 10, QChar('0'));
  l.pro_name = QStringLiteral("สินค้าทดสอบ");
  l.attrib = QStringLiteral("LOT-%1").arg(k);
  l.pro_qty = 2.0;
  l.pro_unit = QStringLiteral("ชิ้น");
  l.unit_price = 45.5;
  l.earn = 1.0;
  l.price = 91.0;
  l.total = 91.0;
  l.v_status = QStringLiteral("0");
  l.cut_stock = QStringLiteral("1");
  l.stk_post = 2.0;
  return l;
}

// The counterpart of trade::saveLine in run: one transaction inserts the line, reads back every
// line of the document, sums them here and writes the sum to the header.
void bareSaveLine(QSqlDatabase &d, bool pg, const trade::Line &l) {
  QSqlQuery q(d);
  // In SQLite, IMMEDIATE takes the write lock at the start instead of at the first insert.
  // PostgreSQL has no such form of BEGIN, hence the choice by engine.
  must(q.exec(pg ? "BEGIN" : "BEGIN IMMEDIATE"), q, "begin");
  const QStringList cols = trade::lineColumns();
  QStringList params;
  for (const QString &c : cols) params << ":p" + c;
  must(q.prepare("insert into order1 (" + cols.join(", ") + ") values (" + params.join(", ") + ")"), q, "prepare");
  const std::vector<QVariant> values = trade::lineValues(l);
  // Names and values are paired by position alone, so lineValues must keep the order of
  // lineColumns.
  for (int i = 0; i < cols.size(); ++i) q.bindValue(":p" + cols[i], values[i]);
  must(q.exec(), q, "insert");
  // Reading after the insert, inside the same transaction, lets the total include the new line.
  must(q.prepare("select pro_qty, unit_price, discount, tax_rate from order1 where inv_no = :pinv_no order by auto"), q,
       "prepare");
  q.bindValue(":pinv_no", l.inv_no);
  must(q.exec(), q, "lines");
  double sum = 0;
  while (q.next()) {
    const double g = q.value(0).toDouble() * q.value(1).toDouble();
    // The discount is a percentage: a line of 2 x 45.5 = 91 with a discount of 10 adds 81.9. The
    // tax rate is read and converted but multiplied by 0, so it leaves the sum unchanged.
    sum += g - g * q.value(2).toDouble() / 100 + 0 * q.value(3).toDouble();
  }
  must(q.prepare("update order0 set total=:ptotal, discount=:pdiscount, tax=:ptax, sum_total=:psum_total where inv_no=:pinv_no"),
       q, "prepare");
  q.bindValue(":ptotal", sum);
  q.bindValue(":pdiscount", 0.0);
  q.bindValue(":ptax", 0.0);
  q.bindValue(":psum_total", sum);
  q.bindValue(":pinv_no", l.inv_no);
  must(q.exec(), q, "totals");
  must(q.exec("COMMIT"), q, "commit");
}

// Runs twice over the same joined statement, first for the movements before the start and then for
// those of the period. Both start and end must be in yyyymmdd form, because they are compared with
// the text that key builds.
void bareStockCard(QSqlDatabase &d, bool pg, const QString &pro, const QString &start, const QString &end) {
  // Dates are stored as dd/mm/yyyy, which does not sort as text. key turns 15/06/2568 into
  // 25680615, so that plain string comparison follows the calendar. The condition on b.pro_no also
  // drops headers without a matching line, although the join is a left join.
  auto side = [&](const char *h, const char *l, bool opening) {
    return QStringLiteral("select a.inv_no, a.inv_date, a.due_date, a.cust_no, a.cust_name, a.sum_total, a.fg_ok, ") +
           key("a.inv_date", pg) + QStringLiteral(" as mdate, b.inv_time, b.pro_no, b.pro_name, b.pro_qty, b.pro_unit, b.price from ") +
           h + " a left join " + l + " b on a.inv_no = b.inv_no where b.pro_no = :p and " + key("a.inv_date", pg) +
           (opening ? QStringLiteral(" < :s") : QStringLiteral(" between :s and :e"));
  };
  double open = 0;
  for (bool opening : {true, false}) {
    QSqlQuery q(d);
    q.setForwardOnly(true);
    // Distinct names per side.
    QString a = side("order0", "order1", opening), b = side("invoice", "invoice1", opening);
    a.replace(":p ", ":p1 ").replace(":s", ":s1").replace(":e", ":e1");
    b.replace(":p ", ":p2 ").replace(":s", ":s2").replace(":e", ":e2");
    must(q.prepare(a + " union all " + b), q, "prepare card");
    for (const char *n : {"1", "2"}) {
      q.bindValue(QStringLiteral(":p") + n, pro);
      q.bindValue(QStringLiteral(":s") + n, start);
      // The opening statement has no end placeholder, so the end date is bound for the period pass
      // only.
      if (!opening) q.bindValue(QStringLiteral(":e") + n, end);
    }
    must(q.exec(), q, "card");
    if (opening) {
      while (q.next()) {
        // The fifth character of the document number decides the sign: 3 and 4 add the quantity, 1
        // and 2 subtract it, and others count as 0. PURC3900001 has 3 there and adds. Document
        // numbers must have at least five characters.
        const QChar k = q.value(0).toString().at(4);
        open += (k == '3' || k == '4') ? q.value(11).toDouble() : (k == '1' || k == '2') ? -q.value(11).toDouble() : 0;
      }
      continue;
    }
    QSqlDatabase m = QSqlDatabase::database("bare-memory");
    QSqlQuery mq(m);
    // The in-memory connection outlives each call, so the table of the previous round has to go
    // before a new one is created.
    mq.exec("drop table if exists stock");
    mq.exec("create table stock (Inv_no varchar(20), Inv_Date varchar(10), Inv_Time varchar(11), Due_Date varchar(10), "
            "Cust_no varchar(10), Cust_Name varchar(80), Sum_Total float, Fg_Ok integer, Pro_No varchar(10), "
            "Pro_Name varchar(50), Pro_Qty float, Pro_Unit varchar(10), Price float)");
    m.transaction();
    mq.prepare("insert into stock values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    while (q.next()) {
      // Entry i is the select column that fills column i of stock. Column 8, the time, moves up to
      // third place, and column 7, the computed mdate, is left out because the table has no place
      // for it.
      const int order[] = {0, 1, 8, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};
      for (int i = 0; i < 13; ++i) mq.bindValue(i, q.value(order[i]));
      mq.exec();
    }
    m.commit();
    mq.exec("select * from stock order by substr(Inv_Date,7,4), substr(Inv_Date,4,2), substr(Inv_Date,1,2), Inv_Time");
    while (mq.next())
      for (int i = 0; i < 13; ++i) (void)mq.value(i);
  }
  (void)open;
}

// Builds one movement figure per product, purchases added and sales subtracted, then adds it to
// the stored total of each product. Keys are lowered on both sides, so p000001 and P000001 share
// one figure, and a product without movement gets 0.
void barePoint(QSqlDatabase &d) {
  QHash<QString, double> mv;
  for (const auto &[t, s, sign] : {std::tuple{"order1", 2, 1.0}, std::tuple{"invoice1", 1, -1.0}}) {
    QSqlQuery q(d);
    q.setForwardOnly(true);
    must(q.prepare(QStringLiteral("select pro_no, sum(pro_qty) as s_qty from %1 where stk_post = :s group by pro_no").arg(t)), q,
         "prepare sums");
    q.bindValue(":s", s);
    must(q.exec(), q, "sums");
    while (q.next()) mv[q.value(0).toString().toLower()] += sign * q.value(1).toDouble();
  }
  QSqlQuery q(d);
  q.setForwardOnly(true);
  must(q.exec("select pro_no, pro_name, pro_rorder, pro_total from product order by pro_no"), q, "products");
  double sink = 0;
  while (q.next()) sink += q.value(3).toDouble() + mv.value(q.value(0).toString().toLower());
  (void)sink;
}

// Program and bare statements alternate within every loop, so a slow spell of the machine falls on
// both. The connection names bare and bare-memory are left registered on return, and the caller
// removes them before the next run.
Figures run(const QString &connString, const QString &installId, bool pg) {
  Figures f;
  auto &g = globals();
  g.conn_string = connString;
  g.install_id = installId;
  db::Connection conn(connString, "bench");
  f.lines = conn.scalar("select count(*) from invoice1").toLongLong() + conn.scalar("select count(*) from order1").toLongLong();
  QSqlDatabase bare = QSqlDatabase::cloneDatabase(conn.qdb(), "bare");
  // A busy timeout in milliseconds exists only for the SQLite driver. It lets the bare connection
  // wait for a lock held by the program's connection to the same file.
  if (!pg) bare.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  if (!bare.open()) {
    std::fprintf(stderr, "bare open: %s\n", qPrintable(bare.lastError().text()));
    std::exit(1);
  }
  QSqlDatabase mem = QSqlDatabase::addDatabase("QSQLITE", "bare-memory");
  mem.setDatabaseName(":memory:");
  mem.open();

  // The product of the most lines and a month of the generated year.
  const QString pro = QStringLiteral("P000001");
  const QString startText = "01/06/2568", endText = "30/06/2568";
  std::vector<double> cardP, cardB;
  {
    TrStock_Card card;
    // The pickers take Gregorian dates while the stored text has Buddhist years: 2025 + 543 =
    // 2568, so this month is the same as 25680601 to 25680630 below.
    card.Picker1->setDate(QDate(2025, 6, 1));
    card.Picker2->setDate(QDate(2025, 6, 30));
    card.ComboBox1->setEditText(pro);
    for (int k = 0; k < 15; ++k) {
      cardP.push_back(timeUs([&] { card.BuildStockCard(); }));
      cardB.push_back(timeUs([&] { bareStockCard(bare, pg, pro, "25680601", "25680630"); }));
    }
    std::fprintf(stderr, "card rows: %d\n", card.periodRows().size());
  }
  std::vector<double> pointP, pointB;
  TPoint point;
  for (int k = 0; k < 5; ++k) {
    pointP.push_back(timeUs([&] {
      point.LoadMovementSums();
      point.LoadProducts();
    }));
    pointB.push_back(timeUs([&] { barePoint(bare); }));
  }

  // Two purchases of 1,000 lines, one for the program and one for the bare statements.
  const QString progNo = "PURC3900001", bareNo = "PURC3900002";
  // Rows left by an interrupted run are deleted first, as they would make the purchase longer than
  // 1,000 lines.
  for (const QString &no : {progNo, bareNo}) {
    conn.exec("delete from order1 where inv_no = :n", {{":n", no}});
    conn.exec("delete from order0 where inv_no = :n", {{":n", no}});
    conn.exec("insert into order0 (inv_no, of_no, inv_type, inv_date, cust_no, cust_name, total, tax, sum_total, discount, "
              "fg_ok, fg_bill) values (:n, '001', '3', '15/06/2568', 'S001', 'ผู้ขาย', 0, 0, 0, 0, 0, 0)",
              {{":n", no}});
    conn.begin();
    for (int k = 0; k < 1000; ++k) {
      trade::Line l = purchaseLine(no, k);
      QStringList params;
      std::vector<std::pair<QString, QVariant>> b;
      const std::vector<QVariant> values = trade::lineValues(l);
      for (int i = 0; i < trade::lineColumns().size(); ++i) {
        params << ":p" + trade::lineColumns()[i];
        b.push_back({":p" + trade::lineColumns()[i], values[i]});
      }
      conn.exec("insert into order1 (" + trade::lineColumns().join(", ") + ") values (" + params.join(", ") + ")", b);
    }
    conn.commit();
  }
  std::vector<double> saveP, saveB;
  // Each round adds one line to both purchases, which grow together from 1,000 to 1,030 lines.
  // Starting at 2000 keeps the lots LOT-2000 to LOT-2029 apart from the seeded LOT-0 to LOT-999.
  for (int k = 0; k < 30; ++k) {
    trade::Line l = purchaseLine(progNo, 2000 + k);
    trade::LineSave how;
    how.add = true;
    saveP.push_back(timeUs([&] {
      if (!front::runSaveTransaction(conn, [&] { trade::saveLine(conn, 3, l, how); })) std::exit(1);
    }));
    trade::Line lb = purchaseLine(bareNo, 2000 + k);
    saveB.push_back(timeUs([&] { bareSaveLine(bare, pg, lb); }));
  }
  for (const QString &no : {progNo, bareNo}) {
    conn.exec("delete from order1 where inv_no = :n", {{":n", no}});
    conn.exec("delete from order0 where inv_no = :n", {{":n", no}});
  }
  f.cardProg = median(cardP);
  f.cardBare = median(cardB);
  f.pointProg = median(pointP);
  f.pointBare = median(pointB);
  f.saveProg = median(saveP);
  f.saveBare = median(saveB);
  bare.close();
  mem.close();
  return f;
}

void print(const char *engine, const Figures &f) {
  std::printf("%s, %ld stored lines\n", engine, f.lines);
  std::printf("  stock card of one product, one month: program %.0f us, bare %.0f us, ratio %.2f\n", f.cardProg, f.cardBare,
              f.cardProg / f.cardBare);
  std::printf("  reorder report data:                  program %.0f us, bare %.0f us, ratio %.2f\n", f.pointProg, f.pointBare,
              f.pointProg / f.pointBare);
  std::printf("  line save on a purchase of 1,000:     program %.0f us, bare %.0f us, ratio %.2f\n", f.saveProg, f.saveBare,
              f.saveProg / f.saveBare);
}

int benchMain(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  dlg::Script::begin();
  QTemporaryDir tmp;
  QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path() + "/shop";
  if (argc <= 1) benchdb::generate(folder, benchdb::Size{2000, 10, 500, 200});
  if (!folder.endsWith('/')) folder += '/';
  const QString file = folder + "Velmora.s3db";
  print("SQLite", run("sqlite:" + file, "3", false));
  // Qt wants no handle in use when a connection is removed. The handles were local to run and are
  // gone here, and the names are free for the PostgreSQL run.
  QSqlDatabase::removeDatabase("bare");
  QSqlDatabase::removeDatabase("bare-memory");
  if (argc > 2) {
    const QString server = QString::fromLocal8Bit(argv[2]);
    bool copied = false;
    try {
      // A server database that already holds the copy (an earlier run) is used as it is.
      db::Connection to(server, "copy-check");
      db::Connection from("sqlite:" + file, "copy-count");
      // Only the row counts of invoice1 are compared. If the table does not exist yet, the query
      // throws, copied stays false and the copy is made.
      copied = to.scalar("select count(*) from invoice1").toLongLong() ==
               from.scalar("select count(*) from invoice1").toLongLong();
    } catch (const AppError &) {
    }
    if (!copied) {
      initfolder::Options o;
      o.folder = tmp.path() + "/server-shop";
      o.serverConn = server;
      o.createAdmin = false;
      // The tables must be laid out on the server before copyToServer can fill them.
      initfolder::layOut(o);
      db::Connection to(server, "copy-to");
      bench::copyToServer(file, to, {"product", "supply", "sale", "order0", "order1", "invoice", "invoice1"});
    }
    print("PostgreSQL", run(server, "4", true));
  }
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  return bench::run([&] { return benchMain(argc, argv); });
}
