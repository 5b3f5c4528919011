// Load run: several workstation processes save lines and close bills on the same few tables at
// once, for a fixed count of operations each, on an SQLite file or a PostgreSQL server. Each
// operation is what the ordering screen does: a line saved through the line save, a bill paid for
// the amount its payment page shows through the header save's close, a new bill opened through the
// header save when a table has none. Afterwards every bill is checked against its stored lines.
//
//   load_run_bench [--engine sqlite|postgresql] [--server CONN] [--workers 6] [--ops 300]
//                  [--tables 3]
//
// --server names a PostgreSQL server to create a fresh database on (default VELMORA_TEST_PG); the
// database is dropped afterwards. Prints lines attempted, stored and refused, closes, the count of
// bills whose amount differs from their stored lines (must be 0), and the median and 95th
// percentile of the line save, beside the same line save's statements run bare through QtSql on
// the same database. With LOAD_RUN_KEEP set the working folder is kept (and its path printed) for
// a look at the bills afterwards. Exits with 1 when any bill differs from its lines.
#include "front_bare.inc"

#include "front/bill_store.h"
#include "front/header_save.h"
#include "front/line_save.h"
#include "front/numbering.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/install_settings.h"
#include "shop/settings.h"
#include "tools/init_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The value is the word right after the first occurrence of the name. A name that is absent, or
// that stands last with nothing after it, gives the fallback.
QString arg(const QStringList &args, const QString &name, const QString &fallback) {
  const int i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

// Nearest rank: the result is a sample that was really measured, not a value between two. With 60
// samples and p = 0.5 the index is ceil(30) - 1 = 29, the 30th smallest; with 10 samples and p =
// 0.95 it is ceil(9.5) - 1 = 9, the largest. The vector comes by value because it is sorted here.
// p must be above 0, since ceil(0) - 1 is negative and has no size_t value.
double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(std::ceil(p * double(v.size())) - 1));
  return v[i];
}

using frontbench::newBillInput;
using frontbench::screenSettings;

// A line typed by name, without a product found, so the save is given no product code. Quantity 1
// and discount 0 make the line worth exactly its price, which the final check relies on when it
// multiplies quantity by unit price.
front::LineInput lineInput(int price) {
  front::LineInput in;
  in.lineMode = "add";
  in.line.pro_group = "98";
  in.line.pro_type = 3;
  in.line.cut_stock = "0";
  in.line.earn = 1;
  in.line.of_no = "001";
  in.productFound = false;
  in.freeNameBox = "รายการทดสอบ";
  in.qtyBox = "1";
  in.availableBox = "0";
  in.unitBox = "จาน";
  in.priceBox = QString::number(price);
  in.discountBox = "0";
  return in;
}

// The open bill of a table as the screen loads it: header and the totals of its lines.
std::optional<front::OpenedBill> openBillOf(db::Connection &conn, const QString &table) {
  // fg_clear '1' marks an open bill and '0' a closed one. If a table has several open bills, the
  // lowest number is taken, so the workers meet on the same bill.
  const QVariant no = conn.scalar("select inv_no from invoice where accessory_no = :t and fg_clear = :o order by inv_no",
                                  {{":t", table}, {":o", QStringLiteral("1")}});
  if (no.isNull()) return std::nullopt;
  // Closed between the list and the load: the new-sales screen shows it closed and adds nothing.
  auto b = front::openBill(conn, no.toString(), 1, shop::VatStyle::OnTop);
  // A bill closed in that gap counts as none, and the worker then tries to open a new one for the
  // table.
  if (b && b->header.fg_clear != QLatin1String("1")) return std::nullopt;
  return b;
}

// Each operation lands in one group: attempted = stored + the three refused counts, closeTried =
// closed + closeRefused, or one of opened and openRefused. For one worker, attempted + closeTried
// + opened + openRefused therefore equals its operation count.
struct Counts {
  int attempted = 0, stored = 0, refusedLock = 0, refusedMoved = 0, refusedOther = 0;
  int closeTried = 0, closed = 0, closeRefused = 0, opened = 0, openRefused = 0;
};

// ---------------------------------------------------------------- one workstation

int runWorker(const QStringList &args) {
  const QString conn = arg(args, "--conn", {});
  const int id = arg(args, "--worker", "0").toInt();
  const int ops = arg(args, "--ops", "300").toInt();
  const int tables = arg(args, "--tables", "3").toInt();
  const QString out = arg(args, "--out", {});
  // Nobody sits at a worker process, so the dialog script is started before any save that could
  // ask something.
  dlg::Script::begin();
  db::Connection c(conn, QStringLiteral("load%1").arg(id));
  const front::ScreenSettings s = screenSettings(c);
  // The seed is fixed per worker: the workers draw different sequences, and each draws the same
  // one in every run. What the draws lead to still depends on timing, because a table without an
  // open bill uses up fewer of them.
  QRandomGenerator rng(quint32(1000 + id));
  Counts n;
  std::vector<double> saveMs;
  for (int op = 0; op < ops; ++op) {
    // bounded() excludes its upper end, so 3 tables give 1, 2 or 3. Keeping this number below the
    // number of workers makes them collide.
    const QString table = QString::number(1 + int(rng.bounded(tables)));
    auto bill = openBillOf(c, table);
    // Opening a bill uses up the whole operation. Two workers can both find the table without a
    // bill; if the header save turns one of them down, that is counted in openRefused and the loop
    // goes on.
    if (!bill) {
      const auto r = front::saveHeader(c, front::BillHeader::newBill(), newBillInput(table), s);
      if (r.ok()) ++n.opened;
      else ++n.openRefused;
      continue;
    }
    const front::BillHeader &h = bill->header;
    // About 12 operations in 100 pay the bill. A bill without lines is not paid but gets a line
    // instead.
    if (rng.bounded(100) < 12 && !bill->lines.empty()) {
      // Pay now for the amount the payment page shows.
      front::HeaderInput in = newBillInput(table);
      in.callType = 0;
      in.headerMode = "normal";
      in.setPayment = true;
      // Both amounts come from the totals loaded at the start of this operation. Another worker
      // may store a line before the close runs, and this is the race the run is after: the close
      // is either refused and counted, or the final check compares the amount paid with the lines.
      in.cash = bill->totals.sum_total;
      in.amountShown = bill->totals.sum_total;
      // The answer has to be queued before the save, which runs to its end within the call.
      dlg::Script::queueButton(dlg::Yes);
      ++n.closeTried;
      const auto r = front::saveHeader(c, h, in, s);
      if (r.ok()) ++n.closed;
      else ++n.closeRefused;
      continue;
    }
    // The bill as it was read, possibly out of date by now; a save that reports the bill as moved
    // is counted apart below.
    const front::LineBill lb{h.inv_no, h.inv_date, h.accessory_no, h.fg_clear, h.cust_no, "0"};
    ++n.attempted;
    QElapsedTimer t;
    t.start();
    const auto r = front::acceptItem(c, lineInput(10 + int(rng.bounded(90))), lb, s);
    // The time is taken before the result is looked at, so refused saves are among the samples
    // too, with any wait for a lock included.
    saveMs.push_back(t.nsecsElapsed() / 1e6);
    if (r.ok()) ++n.stored;
    else if (r.billMoved) ++n.refusedMoved;
    else if (r.messages == QStringList{front::msgs::lockSave}) ++n.refusedLock;
    else ++n.refusedOther;
  }
  QFile f(out);
  // The exit code 2 is how the parent learns that this worker's results are lost.
  if (!f.open(QIODevice::WriteOnly)) return 2;
  QTextStream ts(&f);
  // The ten counts go on the first line in the order in which runLoad reads them back; a change
  // here needs the same change there. The save times follow, one to a line, in milliseconds.
  ts << n.attempted << ' ' << n.stored << ' ' << n.refusedLock << ' ' << n.refusedMoved << ' ' << n.refusedOther << ' '
     << n.closeTried << ' ' << n.closed << ' ' << n.closeRefused << ' ' << n.opened << ' ' << n.openRefused << '\n';
  for (double ms : saveMs) ts << ms << '\n';
  return 0;
}

// ---------------------------------------------------------------- the line save's statements, bare

using bench::must;

// Lock the bill, insert the line, reread the bill's lines, rewrite the totals: one transaction.
void bareSaveLine(QSqlDatabase &d, bool server, const front::BillLine &l) {
  QSqlQuery q(d);
  // On SQLite, BEGIN IMMEDIATE takes the write lock at once, so the later insert cannot fail on
  // upgrading a read lock. On the server the transaction starts plainly and "for update" locks
  // only this bill's row; SQLite has no such clause.
  if (server) must(d.transaction(), q, "begin");
  else must(q.exec("BEGIN IMMEDIATE"), q, "begin");
  must(q.prepare(server ? "select fg_clear from invoice where inv_no = :pinv_no for update"
                        : "select fg_clear from invoice where inv_no = :pinv_no"),
       q, "prepare");
  q.bindValue(":pinv_no", l.inv_no);
  must(q.exec(), q, "lock");
  q.next();
  // The row was fetched only for the cost of the locking read. finish() lets go of the result
  // before the same query object is prepared again.
  q.finish();
  const QStringList cols = front::lineColumns();
  QStringList params;
  for (const QString &c : cols) params << ":p" + c;
  must(q.prepare("insert into invoice1 (" + cols.join(", ") + ") values (" + params.join(", ") + ")"), q, "prepare");
  // The values are bound by position, so they must stand in the order of front::lineColumns(),
  // with one for each of its columns. A column added there needs its value here at the same place,
  // or the loop below reads past the end of the array.
  const QVariant v[] = {l.of_no, l.inv_no, l.inv_date, l.inv_time, l.cust_no, l.pro_no, l.pro_name, l.pro_group,
                        l.pro_type, l.accessory_no, l.attrib, l.attrib2, l.pro_qty.value(), l.pro_unit,
                        l.unit_price.value(), l.com_price.value(), l.earn, l.warn_date, l.discount, l.v_status,
                        l.price.value(), l.s_price.value(), l.fg_bill, l.p_bill, l.tax_rate, l.tax.value(),
                        l.total.value(), l.cut_stock, l.stk_post, l.per_no, l.fg_send};
  for (int i = 0; i < cols.size(); ++i) q.bindValue(params[i], v[i]);
  must(q.exec(), q, "insert");
  must(q.prepare("select auto, " + cols.join(", ") + " from invoice1 where inv_no = :pinv_no order by auto"), q,
       "prepare");
  q.bindValue(":pinv_no", l.inv_no);
  must(q.exec(), q, "lines");
  double sum = 0;
  while (q.next()) sum += q.value(14).toDouble() * q.value(16).toDouble();
  must(q.prepare("update invoice set total = :ptotal, discount = :pdiscount, tax = :ptax, sum_total = :psum_total "
                 "where inv_no = :pinv_no"),
       q, "prepare");
  q.bindValue(":ptotal", sum);
  q.bindValue(":pdiscount", 0.0);
  q.bindValue(":ptax", 0.0);
  q.bindValue(":psum_total", sum);
  q.bindValue(":pinv_no", l.inv_no);
  must(q.exec(), q, "totals");
  // Each engine ends the transaction the way it was begun: through the driver on the server, by a
  // plain statement on SQLite.
  if (server) must(d.commit(), q, "commit");
  else must(q.exec("COMMIT"), q, "commit");
}

// The uncontended line save, program and bare, on one bill each (medians in ms).
std::pair<double, double> uncontended(db::Connection &conn, const front::ScreenSettings &s, bool server) {
  // Each side has its own bill, so both grow by one line per round and are compared at equal
  // length. Tables 401 and 402 lie outside the few low-numbered tables the workers use by default.
  const auto prog = front::saveHeader(conn, front::BillHeader::newBill(), newBillInput("401"), s);
  const auto bare = front::saveHeader(conn, front::BillHeader::newBill(), newBillInput("402"), s);
  if (!prog.ok() || !bare.ok()) {
    std::fprintf(stderr, "baseline bills not saved\n");
    std::exit(1);
  }
  // The clone takes over the connection settings under a name of its own, but it is not open until
  // open() is called.
  QSqlDatabase d = QSqlDatabase::cloneDatabase(conn.qdb(), "load-bare");
  if (!d.open()) {
    std::fprintf(stderr, "bare connection: %s\n", qPrintable(d.lastError().text()));
    std::exit(1);
  }
  const front::LineBill lb{prog.bill.inv_no, prog.bill.inv_date, prog.bill.accessory_no, prog.bill.fg_clear,
                           prog.bill.cust_no, "0"};
  std::vector<double> p, b;
  // The two sides take turns within one loop, so a slow spell of the machine falls on both and
  // hardly shifts the ratio.
  for (int k = 0; k < 60; ++k) {
    QElapsedTimer t;
    t.start();
    const auto r = front::acceptItem(conn, lineInput(50), lb, s);
    p.push_back(t.nsecsElapsed() / 1e6);
    if (!r.ok()) std::exit(1);
    // The bare side writes the values the program has just stored, with only the bill number
    // changed, so both inserts carry the same amount of data.
    front::BillLine l = r.saved;
    l.inv_no = bare.bill.inv_no;
    t.restart();
    bareSaveLine(d, server, l);
    b.push_back(t.nsecsElapsed() / 1e6);
  }
  d.close();
  // The baseline must leave no rows behind. Its 60 lines on each bill would otherwise be counted
  // as stored rows at the end, 120 more than the workers report.
  for (const auto &bill : {prog.bill, bare.bill}) {
    conn.exec("delete from invoice1 where inv_no = :n", {{":n", bill.inv_no}});
    conn.exec("delete from invoice where inv_no = :n", {{":n", bill.inv_no}});
    conn.exec("update accessory_food set fg_use = '0' where acc_index = :i", {{":i", bill.accessory_no.toInt()}});
  }
  return {percentile(p, 0.5), percentile(b, 0.5)};
}

// ---------------------------------------------------------------- the run

int runLoad(const QStringList &args) {
  const QString engine = arg(args, "--engine", "sqlite");
  const int workers = arg(args, "--workers", "6").toInt();
  const int ops = arg(args, "--ops", "300").toInt();
  const int tables = arg(args, "--tables", "3").toInt();
  // Any engine name other than "postgresql" runs on the SQLite file.
  const bool server = engine == "postgresql";
  // The folder holds the workers' result files and the shop folder, so it has to live until the
  // last check is done; it is removed on return unless keeping was asked for.
  QTemporaryDir tmp;
  if (qEnvironmentVariableIsSet("LOAD_RUN_KEEP")) {
    tmp.setAutoRemove(false);
    std::printf("folder %s\n", qPrintable(tmp.path()));
  }
  initfolder::Options o;
  o.folder = tmp.path() + "/shop";
  o.createAdmin = false;
  QString pgName, pgAdmin;
  if (server) {
    pgAdmin = arg(args, "--server", qEnvironmentVariable("VELMORA_TEST_PG"));
    if (pgAdmin.isEmpty()) {
      std::fprintf(stderr, "no PostgreSQL server: give --server or VELMORA_TEST_PG\n");
      return 1;
    }
    // The process id in the name keeps two runs on one server from using the same database.
    pgName = QStringLiteral("load_run_%1").arg(QCoreApplication::applicationPid());
    o.serverConn = bench::createServerDatabase(pgAdmin, pgName);
  }
  const initfolder::Result laid = initfolder::layOut(o);
  const QString conn = server ? laid.connString : "sqlite:" + laid.appPath + "Velmora.s3db";
  {
    db::Connection c(conn, "load-setup");
    c.exec("insert into customer (cust_no, cust_name, cust_cre) values ('0000001', 'ลูกค้าทั่วไป', 'สด')");
    c.exec("insert into sale (sale_no, sale_name) values ('S01', 'สมหญิง')");
  }
  double progBase = 0, bareBase = 0;
  {
    // Measured before any worker starts, so that these saves wait for nobody. The block closes the
    // connection before the load begins.
    dlg::Script::begin();
    db::Connection c(conn, "load-base");
    std::tie(progBase, bareBase) = uncontended(c, screenSettings(c), server);
  }

  std::vector<std::unique_ptr<QProcess>> procs;
  QElapsedTimer wall;
  wall.start();
  for (int id = 0; id < workers; ++id) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    // The workers are this same program started again with --worker, which main() sends to
    // runWorker. Separate processes give each its own connection and no shared memory, as with
    // real workstations.
    p->start(QCoreApplication::applicationFilePath(),
             {"--worker", QString::number(id), "--conn", conn, "--ops", QString::number(ops), "--tables",
              QString::number(tables), "--out", tmp.filePath(QStringLiteral("worker%1.txt").arg(id))});
    procs.push_back(std::move(p));
  }
  bool failed = false;
  for (auto &p : procs) {
    // No time limit: a worker runs until its operations are done. Waiting in order of start costs
    // nothing, since the elapsed time is taken after the last one anyway.
    p->waitForFinished(-1);
    if (p->exitCode() != 0) failed = true;
  }
  const double seconds = wall.elapsed() / 1000.0;

  Counts n;
  std::vector<double> saveMs;
  for (int id = 0; id < workers; ++id) {
    QFile f(tmp.filePath(QStringLiteral("worker%1.txt").arg(id)));
    // This also catches a worker that never started, since it leaves no file behind.
    if (!f.open(QIODevice::ReadOnly)) {
      failed = true;
      continue;
    }
    QTextStream ts(&f);
    Counts w;
    ts >> w.attempted >> w.stored >> w.refusedLock >> w.refusedMoved >> w.refusedOther >> w.closeTried >> w.closed >>
        w.closeRefused >> w.opened >> w.openRefused;
    n.attempted += w.attempted, n.stored += w.stored, n.refusedLock += w.refusedLock;
    n.refusedMoved += w.refusedMoved, n.refusedOther += w.refusedOther, n.closeTried += w.closeTried;
    n.closed += w.closed, n.closeRefused += w.closeRefused, n.opened += w.opened, n.openRefused += w.openRefused;
    // Takes the line end left behind the last count, so that the loop starts at the first save
    // time.
    ts.readLine();
    while (!ts.atEnd()) {
      bool ok = false;
      const double ms = ts.readLine().toDouble(&ok);
      if (ok) saveMs.push_back(ms);
    }
  }

  // Every bill against its stored lines: closed bills for the amount paid, open ones for their total.
  int closedBills = 0, mismatchClosed = 0, mismatchOpen = 0, storedLines = 0;
  // Signed: lines minus amount, added up over the closed bills that differ. Lines of 45, 20 and 35
  // on a bill closed for 65 add 35; a bill closed for more than its lines subtracts.
  double missing = 0;
  {
    db::Connection c(conn, "load-check");
    storedLines = c.scalar("select count(*) from invoice1").toInt();
    std::map<QString, double> lineSum;
    db::Query l(c, "select inv_no, pro_qty, unit_price from invoice1");
    l.open();
    while (!l.eof()) {
      // Summed afresh from quantity and unit price, not from the totals in the bill row, because
      // those totals are what is being tested.
      lineSum[l.value(0).toString()] += l.value(1).toDouble() * l.value(2).toDouble();
      l.next();
    }
    l.close();
    db::Query b(c, "select inv_no, fg_clear, sum_total, cash from invoice");
    b.open();
    while (!b.eof()) {
      // A bill without any line gets 0 from the map, so its stored total must be 0 as well.
      const double lines = lineSum[b.value(0).toString()];
      const double sum = b.value(2).toDouble();
      if (b.value(1).toString() == "0") {
        ++closedBills;
        // A closed bill has to pass twice: its amount must match its lines, and the cash taken
        // must match its amount. The margin of 0.005 absorbs floating-point noise, yet still
        // catches a difference of 0.01.
        if (std::abs(lines - sum) >= 0.005 || std::abs(b.value(3).toDouble() - sum) >= 0.005) {
          ++mismatchClosed;
          std::printf("  closed bill %s: lines %.2f, amount %.2f, cash %.2f\n", qPrintable(b.value(0).toString()),
                      lines, sum, b.value(3).toDouble());
          missing += lines - sum;
        }
      } else if (std::abs(lines - sum) >= 0.005) {
        ++mismatchOpen;
      }
      b.next();
    }
  }
  // Comes after the block above, whose connection is closed by then: PostgreSQL does not drop a
  // database that still has sessions on it.
  if (server) bench::dropServerDatabase(pgAdmin, pgName);

  std::printf("load run on %s: %d workstations x %d operations on %d tables, %.1f s\n", qPrintable(engine), workers,
              ops, tables, seconds);
  std::printf("lines attempted %d, stored %d, refused %d (lock %d, bill closed meanwhile %d, other %d); stored rows %d\n",
              n.attempted, n.stored, n.refusedLock + n.refusedMoved + n.refusedOther, n.refusedLock, n.refusedMoved,
              n.refusedOther, storedLines);
  std::printf("closes tried %d, closed %d, refused %d; bills opened %d (refused %d); closed bills %d\n", n.closeTried,
              n.closed, n.closeRefused, n.opened, n.openRefused, closedBills);
  std::printf("mismatch: closed bills whose amount differs from their lines %d (%.2f baht), open bills %d\n",
              mismatchClosed, missing, mismatchOpen);
  std::printf("line save under load: median %.2f ms, p95 %.2f ms (%zu saves)\n", percentile(saveMs, 0.5),
              percentile(saveMs, 0.95), saveMs.size());
  std::printf("line save uncontended: program %.2f ms, same statements bare %.2f ms, ratio %.2f\n", progBase, bareBase,
              bareBase > 0 ? progBase / bareBase : 0.0);
  // Compares what the workers were told with what the table holds. A difference is only printed
  // and does not change the exit code.
  if (n.stored != storedLines) std::printf("WARNING: stored lines counted %d, rows %d\n", n.stored, storedLines);
  // The conditional applies to the whole chain of ors: a lost worker or a single differing bill,
  // open or closed, gives 1. Refused lines and closes do not, as they are a normal outcome under
  // load.
  return failed || mismatchClosed || mismatchOpen ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Must come before the run itself, or each worker would lay out a shop and start workers of its
  // own.
  if (args.contains("--worker")) return runWorker(args);
  return bench::run([&] { return runLoad(args); });
}
