// Start-up to the main window ready, against the start statements run bare through QtSql the way
// the program runs them (the control file opened read-only and its provider row read, the main
// database opened, its settings row and group names read), in the same run, interleaved, medians
// of every round. The first start-up of the process is shown apart (fonts and plugins load then).
//   startup_bench [folder] [--server postgresql://user@host/db] [--rounds N]
#include "bench_shop.inc"

#include "core/main_window.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void readAll(QSqlQuery &q) {
  while (q.next())
    for (int i = 0; i < q.record().count(); ++i) (void)q.value(i);
}

// The start statements, each on a fresh connection as start-up opens them.
void bareStart(const QString &appPath, const QString &mainConn) {
  {
    QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "bare_control");
    c.setDatabaseName(appPath + "data_control.abs");
    c.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
    if (!c.open()) bench::quit("control file: " + c.lastError().text(), 1);
    QSqlQuery q(c);
    q.prepare(" select * from provider where prov_no = :pprov_no ");
    q.bindValue(":pprov_no", globals().install_id);
    if (!q.exec()) bench::quit("provider: " + q.lastError().text(), 1);
    readAll(q);
    q.finish();
    c.close();
  }
  QSqlDatabase::removeDatabase("bare_control");
  {
    const db::ConnSpec s = db::parseConnString(mainConn, appPath);
    const bool server = s.engine == db::Engine::PostgreSQL;
    QSqlDatabase m = QSqlDatabase::addDatabase(server ? "QPSQL" : "QSQLITE", "bare_main");
    m.setDatabaseName(s.database);
    if (server) {
      if (!s.host.isEmpty()) m.setHostName(s.host);
      if (s.port > 0) m.setPort(s.port);
      if (!s.user.isEmpty()) m.setUserName(s.user);
    } else {
      m.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    }
    if (!m.open()) bench::quit("main database: " + m.lastError().text(), 1);
    {
      QSqlQuery q(m);
      if (server) {
        q.exec("set client_encoding to 'UTF8'");
        q.exec("set lock_timeout to 5000");
      }
      q.setForwardOnly(!server);
      for (const char *sql : {"select * from tavinsys", "select food_no, food_name from menu_food order by food_no"}) {
        if (!q.prepare(QString::fromLatin1(sql)) || !q.exec())
          bench::quit(QStringLiteral("%1: %2").arg(sql, q.lastError().text()), 1);
        readAll(q);
      }
    }
    m.close();
  }
  QSqlDatabase::removeDatabase("bare_main");
}

int benchMain(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication a(argc, argv);
  fonts::installApplicationFont();   // the program's own font, as main() sets it
  bench::Args args = bench::parseArgs(argc, argv, "startup_bench [folder] [--server URL] [--rounds N]");
  if (args.rounds == 5) args.rounds = 20;
  auto shop = bench::Shop::make(args, benchdb::Size{2000, 10, 500, 50});
  shop->applyToGlobals();
  dlg::Script::begin();
  TMAIN::terminateHook() = [] {};
  bench::Pair start;
  double first = 0;
  for (int i = 0; i <= args.rounds; ++i) {
    resetGlobals();
    const double us = bench::timeUs([] {
      TMAIN m;
      m.show();
      QApplication::processEvents();
    });
    if (globals().conn_string.isEmpty()) bench::quit("start-up found no database: " + dlg::Script::texts().join(" | "), 1);
    const double bare = bench::timeUs([&] { bareStart(shop->appPath, globals().conn_string); });
    if (i == 0) {
      first = us;
      continue;
    }
    start.prog.push_back(us);
    start.bare.push_back(bare);
  }
  std::printf("%s, %d rounds\n", qPrintable(bench::engineName(shop->conn)), args.rounds);
  bench::printPair("start-up to the main window ready", start);
  std::printf("first start-up of the process: %.1f us (%.1f x the bare statements)\n", first, first / start.b());
  if (!dlg::Script::records().empty())
    std::printf("note: start-up showed %zu box(es): %s\n", dlg::Script::records().size(),
                qPrintable(dlg::Script::texts().join(" | ")));
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  return bench::run([&] { return benchMain(argc, argv); });
}
