// The sales-by-date report (Trbuy_sale_name) and the line-detail report (Trbuy_sale_attrib) over a
// large shop, against their own statements run bare through QtSql in the same run:
//   - first screen: the process button until the grid shows its rows and the totals are written,
//     against the window's statements prepared, run and every value of every row read (the line
//     statement alone, and with the header-discount sum that the sales-by-date window runs too);
//   - full preview: the first screen and the report laid out into every page of the preview.
// Then the peak memory of a process that processes a year of lines, scrolls the grid to its end,
// previews the report and pages to its end and prints it (to a PDF file), against one that does
// a month (each measured in a fresh process of this program).
//   report_bench <folder of gen_large_db> [--server postgresql://...] [--no-print] [--no-memory]
//   [--rounds N] [--keep-copy]   (--keep-copy leaves the server copy for runs with --conn <its string>)
//   report_bench <folder> --look sales|detail    (on a real display: the grid and preview of a year)
// The folder's database is SQLite; with --server the sale documents are copied into a fresh
// database on that server first (dropped at the end) and the run is made there.
#include "bench_shop.inc"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/schema.h"
#include "platform/report/preview_window.h"
#include "reports/buy_sale_attrib.h"
#include "reports/buy_sale_name.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

using bench::median;
using bench::peakKb;
using bench::timeMs;

void setPeriod(reports::ReportWindow *w, const QDate &from, const QDate &to) {
  w->findChild<QDateEdit *>("Picker1")->setDate(from);
  w->findChild<QDateEdit *>("Picker2")->setDate(to);
}

// The window's statement, bare: prepared, bound, run and every value of every row read.
QSqlDatabase bareDb;

int bare(const QString &sql, const std::vector<std::pair<QString, QVariant>> &binds) {
  QSqlQuery q(bareDb);
  q.setForwardOnly(true);
  if (!q.prepare(sql)) {
    std::fprintf(stderr, "prepare: %s\n", qPrintable(q.lastError().text()));
    std::exit(1);
  }
  for (const auto &[n, v] : binds) q.bindValue(n, v);
  if (!q.exec()) {
    std::fprintf(stderr, "exec: %s\n", qPrintable(q.lastError().text()));
    std::exit(1);
  }
  const int cols = q.record().count();
  int rows = 0;
  while (q.next()) {
    for (int i = 0; i < cols; ++i) (void)q.value(i);
    ++rows;
  }
  return rows;
}

struct Case {
  const char *name;
  std::function<reports::ReportWindow *()> make;
  std::function<void(reports::ReportWindow *)> process;
  std::function<report::Report &(reports::ReportWindow *)> report;
  std::function<std::vector<std::pair<QString, QVariant>>(reports::ReportWindow *)> binds;
  // A further statement the window runs after its lines (empty: none), with its bindings.
  std::function<std::pair<QString, std::vector<std::pair<QString, QVariant>>>(reports::ReportWindow *)> extra;
};

std::vector<Case> cases() {
  return {
      {"sales by date, time and staff",
       [] { return new Trbuy_sale_name; },
       [](reports::ReportWindow *w) { static_cast<Trbuy_sale_name *>(w)->SpeedButton3Click(); },
       [](reports::ReportWindow *w) -> report::Report & { return static_cast<Trbuy_sale_name *>(w)->QuickRep1; },
       [](reports::ReportWindow *w) -> std::vector<std::pair<QString, QVariant>> {
         auto *s = static_cast<Trbuy_sale_name *>(w);
         const QString from = reports::periodKey(DateToBuddhistText(s->Picker1->date()));
         const QString to = reports::periodKey(DateToBuddhistText(s->Picker2->date()));
         std::vector<std::pair<QString, QVariant>> b = {{":pbegin", from + "00:00:00"}, {":pend", to + "23:59:59"},
                                                        {":psale", "q4er89123"}};
         const QString digit = reports::kindDigit(globals().cfg_have_vat, true);
         if (!digit.isEmpty()) b.push_back({":pkind", digit});
         return b;
       },
       [](reports::ReportWindow *w) -> std::pair<QString, std::vector<std::pair<QString, QVariant>>> {
         // The header discounts of the dates, read one by one as the window adds them up.
         const QString id = globals().install_id;
         const QString from = reports::periodKey(DateToBuddhistText(w->Picker1->date()));
         const QString to = reports::periodKey(DateToBuddhistText(w->Picker2->date()));
         QString sql = " select discount from invoice where " +
                       reports::dateKeyExpr(id, "invoice.inv_date") + " between :pbegin and :pend ";
         std::vector<std::pair<QString, QVariant>> b = {{":pbegin", from}, {":pend", to}};
         const QString digit = reports::kindDigit(globals().cfg_have_vat, true);
         if (!digit.isEmpty()) {
           sql += "\n and " + reports::substrExpr(id, "invoice.inv_no", 5, 1) + " = :pkind ";
           b.push_back({":pkind", digit});
         }
         return {sql, b};
       }},
      {"sales by line detail",
       [] { return new Trbuy_sale_attrib; },
       [](reports::ReportWindow *w) { static_cast<Trbuy_sale_attrib *>(w)->RunQuery(); },
       [](reports::ReportWindow *w) -> report::Report & { return static_cast<Trbuy_sale_attrib *>(w)->QuickRep1; },
       [](reports::ReportWindow *w) -> std::vector<std::pair<QString, QVariant>> {
         return {{":pbegin", reports::periodKey(DateToBuddhistText(w->Picker1->date()))},
                 {":pend", reports::periodKey(DateToBuddhistText(w->Picker2->date()))},
                 {":psale_no", "%"}};
       },
       {}},
  };
}

// A fresh database on the server with the schema and the sale documents of the SQLite file.
QString copyToServer(const QString &admin, const QString &sqliteFile, QString *name) {
  *name = QStringLiteral("report_bench_%1").arg(QCoreApplication::applicationPid());
  const QString c = bench::createServerDatabase(admin, *name);
  db::Connection to(c, "bench-copy");
  schema::create(to);
  bench::copyToServer(sqliteFile, to, {"invoice", "invoice1"});
  return c;
}

int benchMain(int argc, char *argv[]) {
  // --look shows the windows on the display given in DISPLAY, to be looked at.
  bool look = false;
  for (int i = 1; i < argc; ++i) look = look || std::strcmp(argv[i], "--look") == 0;
  if (!look) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: report_bench <folder of gen_large_db> [--memory sales|detail month|year]\n");
    return 2;
  }
  const QString folder = QDir(args[1]).absolutePath() + "/";
  ProgramGlobals &g = globals();
  g.app_path = folder;
  g.conn_string = "sqlite:" + folder + "Velmora.s3db";
  g.install_id = "3";
  g.cfg_have_vat = "0";
  dlg::Script::begin();
  {
    db::Connection d(g.conn_string, "bench-prepare");
    // The line-detail report lists the lines that carry a detail text (an empty one counts).
    d.exec("update invoice1 set attrib = '' where attrib is null");
  }
  const int connArg = args.indexOf("--conn");
  QString serverDb, admin;
  if (connArg > 0) {
    g.conn_string = args.value(connArg + 1);
    g.install_id = "4";
  } else if (args.indexOf("--server") > 0) {
    admin = args.value(args.indexOf("--server") + 1);
    g.conn_string = copyToServer(admin, folder + "Velmora.s3db", &serverDb);
    g.install_id = "4";
  }
  db::Connection bareConn(g.conn_string, "bench-bare");
  bareDb = bareConn.qdb();
  // The generated year runs from 1 January 2568 (Buddhist era).
  const QDate monthFrom(2025, 1, 1), monthTo(2025, 1, 31), yearTo(2025, 12, 31);

  if (look) {
    // A year of lines in the grid, scrolled to its end, then the preview at its last page: each
    // stays up for a few seconds, long enough for a screenshot.
    const Case c = cases()[args.value(args.indexOf("--look") + 1) == "detail" ? 1 : 0];
    reports::ReportWindow *w = c.make();
    setPeriod(w, monthFrom, yearTo);
    w->resize(1000, 700);
    w->show();
    c.process(w);
    auto *grid = w->findChild<QTableView *>("DBGrid1");
    grid->scrollToBottom();
    grid->selectRow(w->rowCount() - 1);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 6000) app.processEvents(QEventLoop::AllEvents, 50);
    report::Report &r = c.report(w);
    r.setRows(w->sharedRows());
    report::Document doc = r.prepareSpooled();
    report::PreviewWindow pw(doc, QStringLiteral("ตัวอย่างก่อนพิมพ์"), {});
    pw.show();
    pw.lastPage();
    t.restart();
    while (t.elapsed() < 6000) app.processEvents(QEventLoop::AllEvents, 50);
    pw.firstPage();
    t.restart();
    while (t.elapsed() < 3000) app.processEvents(QEventLoop::AllEvents, 50);
    return 0;
  }

  const int mem = args.indexOf("--memory");
  if (mem > 0) {
    const Case c = cases()[args.value(mem + 1) == "detail" ? 1 : 0];
    const bool year = args.value(mem + 2) == "year";
    reports::ReportWindow *w = c.make();
    setPeriod(w, monthFrom, year ? yearTo : monthTo);
    c.process(w);
    // The grid scrolled to its end: every block of rows read once, as a user paging down would.
    auto *grid = w->findChild<QTableView *>("DBGrid1");
    QAbstractItemModel *m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
      for (int col = 0; col < m->columnCount(); ++col) (void)m->data(m->index(r, col), Qt::DisplayRole);
    grid->scrollToBottom();
    // The preview, paged to its last page, then printed.
    report::Report &r = c.report(w);
    r.setRows(w->sharedRows());
    report::Document doc = r.prepareSpooled();
    {
      report::PreviewWindow pw(doc, QString(), {});
      pw.lastPage();
      pw.firstPage();
    }
    if (!args.contains("--no-print")) {
      QTemporaryDir dir;
      (void)r.writePdf(dir.filePath("report.pdf"));
    }
    std::printf("%d %ld %d\n", w->rowCount(), peakKb(), doc.pageCount());
    return 0;
  }

  std::printf("%s, %s\n", g.install_id == "4" ? "PostgreSQL" : "SQLite", qPrintable(folder));
  for (const Case &c : cases()) {
    reports::ReportWindow *w = c.make();
    setPeriod(w, monthFrom, monthTo);
    std::vector<double> first, full, plain, plainAll;
    int rows = 0;
    const int rounds = args.contains("--rounds") ? std::max(1, args.value(args.indexOf("--rounds") + 1).toInt()) : 5;
    for (int i = 0; i < rounds; ++i) {
      first.push_back(timeMs([&] { c.process(w); }));
      double extra = 0;
      plain.push_back(timeMs([&] { rows = bare(w->Query1.sql(), c.binds(w)); }));
      if (c.extra) {
        const auto [sql, b] = c.extra(w);
        extra = timeMs([&] { (void)bare(sql, b); });
      }
      plainAll.push_back(plain.back() + extra);
      full.push_back(timeMs([&] {
        c.process(w);
        report::Report &r = c.report(w);
        r.setRows(w->sharedRows());
        (void)r.prepareSpooled();
      }));
    }
    if (rows != w->rowCount()) std::fprintf(stderr, "row counts differ: %d bare, %d window\n", rows, w->rowCount());
    std::printf("%-32s a month, %d lines: first screen %.1f ms, bare lines %.1f ms (ratio %.2f)", c.name, rows,
                median(first), median(plain), median(first) / median(plain));
    if (c.extra)
      std::printf(", bare lines and discounts %.1f ms (ratio %.2f)", median(plainAll), median(first) / median(plainAll));
    std::printf("; full preview %.1f ms (ratio %.2f to the bare statements)\n", median(full),
                median(full) / median(plainAll));
    delete w;
  }
  for (const char *which : {"sales", "detail"}) {
    if (args.contains("--no-memory")) break;
    long kb[2] = {0, 0};
    int lines[2] = {0, 0}, pages[2] = {0, 0};
    for (int y = 0; y < 2; ++y) {
      QProcess p;
      QStringList a = {args[1], "--memory", which, y ? "year" : "month"};
      if (g.install_id == "4") a << "--conn" << g.conn_string;
      if (args.contains("--no-print")) a << "--no-print";
      p.start(app.applicationFilePath(), a);
      p.waitForFinished(-1);
      const QStringList out = QString::fromLocal8Bit(p.readAllStandardOutput()).split(' ');
      lines[y] = out.value(0).toInt();
      kb[y] = out.value(1).toLong();
      pages[y] = out.value(2).toInt();
    }
    std::printf("%-7s peak memory (grid to its end, preview to its last page%s): a month %d lines %d pages %.0f MB, "
                "a year %d lines %d pages %.0f MB (ratio %.2f)\n",
                which, args.contains("--no-print") ? "" : ", printed", lines[0], pages[0], kb[0] / 1024.0, lines[1],
                pages[1], kb[1] / 1024.0, double(kb[1]) / double(kb[0]));
  }
  bareDb = QSqlDatabase();
  if (!serverDb.isEmpty() && args.contains("--keep-copy")) {
    std::printf("the copy stays: --conn %s\n", qPrintable(g.conn_string));
  } else if (!serverDb.isEmpty()) {
    bareConn.close();
    bench::dropServerDatabase(admin, serverDb);
  }
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  return bench::run([&] { return benchMain(argc, argv); });
}
