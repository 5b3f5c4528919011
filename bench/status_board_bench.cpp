// The table status board's refresh against its statement run bare through QtSql: the picture page
// (fifty tables, their pictures set) and the text page (every table of the register), the tick
// being every three seconds. A third of the tables are in use. Prints the median times and the
// ratios.
//   status_board_bench [folder]   (default: a small generated shop; pass a folder of gen_large_db)
#include "bench_shop.inc"

#include "front/status_boards.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir tmp;
  const QString folder = bench::folderOrGenerated(argc, argv, tmp, benchdb::Size{1000, 10, 500, 50});
  dlg::Script::begin();
  // The board reads its pictures from the working folder.
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  for (const char *f : {"use.jpg", "no_use.jpg", "temp.jpg"}) {
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(QString::fromLatin1(f), "JPG");
  }
  const QString file = folder + "Velmora.s3db";
  bench::useSqliteShop(folder);
  auto &g = globals();
  db::Connection conn(g.conn_string, "bench");
  conn.exec("update accessory_food set fg_use = '1' where acc_index % 3 = 0");

  QSqlDatabase bareDb = QSqlDatabase::addDatabase("QSQLITE", "bare");
  bareDb.setDatabaseName(file);
  bareDb.open();

  g.table_list_mode = "2";
  auto *board = new TTable_Food_Status;
  board->FormActivate();
  board->timer()->stop();
  using front::boards::Mode;
  const front::ListSql page = front::boards::boardSql("accessory_food", Mode::All, 0, false);
  const front::ListSql all = front::boards::boardSql("accessory_food", Mode::All, -1, false);
  auto run = [&](const front::ListSql &s, double *prog, double *b, int *rows) {
    const bench::Best best = bench::bestOfRounds(
        [&] {
          if (!board->RefreshBoard()) std::exit(1);
        },
        [&] { *rows = bench::readAll(bareDb, s.sql, s.params); });
    *prog = best.prog;
    *b = best.bare;
    if (board->list()->count() != *rows) {
      std::fprintf(stderr, "the board holds %d rows, the bare statement %d\n", board->list()->count(), *rows);
      std::exit(1);
    }
  };
  double pp, pb, tp, tb;
  int pr = 0, tr = 0;
  run(page, &pp, &pb, &pr);
  board->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
  run(all, &tp, &tb, &tr);
  std::printf("tables listed: picture page %d, text page %d\n", pr, tr);
  std::printf("board refresh, picture page: program %.1f us, bare QtSql %.1f us, ratio %.2f (period 3,000,000 us)\n",
              pp, pb, pp / pb);
  std::printf("board refresh, text page:    program %.1f us, bare QtSql %.1f us, ratio %.2f\n", tp, tb, tp / tb);
  delete board;
  conn.exec("update accessory_food set fg_use = '0'");
  return 0;
}
