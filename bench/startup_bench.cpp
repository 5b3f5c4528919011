// Start-up to the main window ready, against the same three start-up statements (provider lookup,
// settings row, group names) run with the bare SQLite library. Prints both times and their ratio.
//   startup_bench [folder]   (default: a small generated shop in a temporary folder; pass the folder
//                             of gen_large_db to measure on the large database)
#include "core/main_window.h"
#include "core/program_globals.h"
#include "large_db.inc"
#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>

static double bare(const QString &app) {
  QElapsedTimer t;
  t.start();
  for (const char *sql : {"select * from provider where prov_no = '3'"}) {
    sqlite3 *c = nullptr;
    sqlite3_open_v2((app + "data_control.abs").toUtf8().constData(), &c, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(c, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {}
    sqlite3_finalize(s);
    sqlite3_close(c);
  }
  sqlite3 *m = nullptr;
  sqlite3_open((app + "Velmora.s3db").toUtf8().constData(), &m);
  for (const char *sql : {" select * from tavinsys ", " select * from menu_food order by food_no "}) {
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(m, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {}
    sqlite3_finalize(s);
  }
  sqlite3_close(m);
  return t.nsecsElapsed() / 1e6;
}

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication a(argc, argv);
  QTemporaryDir tmp;
  QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path() + "/shop";
  if (argc <= 1) benchdb::generate(folder, benchdb::Size{2000, 10, 500, 50});
  if (!folder.endsWith('/')) folder += '/';
  QDir::setCurrent(folder);
  dlg::Script::begin();
  TMAIN::terminateHook() = [] {};
  const int runs = 20;
  std::vector<double> prog, raw;
  for (int i = 0; i < runs; ++i) {
    resetGlobals();
    QElapsedTimer t;
    t.start();
    {
      TMAIN m;
      m.show();
      QApplication::processEvents();
      prog.push_back(t.nsecsElapsed() / 1e6);
    }
    raw.push_back(bare(folder));
  }
  std::sort(prog.begin(), prog.end());
  std::sort(raw.begin(), raw.end());
  const double p = prog[runs / 2], r = raw[runs / 2];
  std::printf("start-up to main window ready: %.2f ms (median of %d)\n", p, runs);
  std::printf("bare SQLite, same three statements: %.2f ms\n", r);
  std::printf("ratio: %.1f\n", p / r);
  if (!dlg::Script::records().empty())
    std::printf("note: start-up showed %zu box(es): %s\n", dlg::Script::records().size(),
                qPrintable(dlg::Script::texts().join(" | ")));
  return 0;
}
