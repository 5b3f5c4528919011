// The kitchen windows' refreshes against the same statements run bare through QtSql:
//   - one refresh of the kitchen list of one group (the five-second tick): the waiting lines of
//     open bills read into the list, the quantity summed;
//   - the kitchen overview's count of waiting lines of the ten groups;
//   - the table filter, filled once when a list opens (every table that the lines name).
// Fifty open bills of the ordering screen with ten waiting lines each are added for the run and
// removed afterwards. Prints the median times and the ratios.
//   kitchen_list_bench [folder]   (default: a small generated shop; pass a folder of gen_large_db)
#include "bench_shop.inc"

#include "core/orvyfunc.h"
#include "front/kitchen_lists.h"
#include "front/kitchen_overview.h"
#include "front/kitchen_store.h"

#include <QApplication>
#include <QTimer>

namespace {

using bench::must;
using bench::timeUs;

// The refresh's statement, bare, the quantity summed.
double bareRefresh(QSqlDatabase &d, const front::ListSql &s, int *rows) {
  double qty = 0;
  *rows = bench::readAll(d, s.sql, s.params, "pro_qty", &qty);
  return qty;
}

int bareCounts(QSqlDatabase &d) {
  QSqlQuery q(d);
  must(q.prepare("select count(*) from invoice inner join invoice1 on invoice.inv_no = invoice1.inv_no "
                 "where invoice1.pro_group = :ppro_group and invoice1.fg_send = :pfg_send "
                 "and invoice.fg_clear = :pfg_clear and invoice.inv_type = :pinv_type"),
       q, "prepare");
  QSqlQuery names(d);
  must(names.prepare("select food_name from menu_food where food_no = :pfood_no"), names, "prepare");
  int total = 0;
  for (int n = 0; n < 10; ++n) {
    q.bindValue(":ppro_group", QString::number(n));
    q.bindValue(":pfg_send", "0");
    q.bindValue(":pfg_clear", "1");
    q.bindValue(":pinv_type", "2");
    must(q.exec(), q, "count");
    if (q.next()) total += q.value(0).toInt();
    names.bindValue(":pfood_no", n);
    must(names.exec(), names, "name");
    if (names.next()) (void)names.value(0);
  }
  return total;
}

int bareTables(QSqlDatabase &d) {
  return bench::readAll(d, "select distinct accessory_no from invoice1 where accessory_no is not null order by accessory_no",
                        {});
}

} // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir tmp;
  const QString folder = bench::folderOrGenerated(argc, argv, tmp, benchdb::Size{1000, 10, 500, 50});
  dlg::Script::begin();
  const QString file = folder + "Velmora.s3db";
  bench::useSqliteShop(folder);
  auto &g = globals();
  db::Connection conn(g.conn_string, "bench");
  const int stored = conn.scalar("select count(*) from invoice1").toInt();

  // Fifty open bills of the ordering screen, ten waiting lines each, on tables 1 to 50.
  const QString today = DateToBuddhistText(QDate::currentDate());
  {
    db::Transaction t(conn);
    for (int b = 0; b < 50; ++b) {
      const QString no = QStringLiteral("KITB2%1").arg(b + 1, 6, 10, QChar('0'));
      const QString table = QString::number(b + 1);
      conn.exec("insert into invoice (inv_no, inv_type, inv_date, accessory_no, fg_clear) values (:n, '2', :d, :a, '1')",
                {{":n", no}, {":d", today}, {":a", table}});
      for (int k = 0; k < 10; ++k)
        conn.exec("insert into invoice1 (inv_no, inv_time, pro_no, pro_name, pro_group, accessory_no, attrib, pro_qty, "
                  "total, fg_send) values (:n, '18:00:00', :p, :nm, :g, :a, :at, 1, 50, '0')",
                  {{":n", no},
                   {":p", QStringLiteral("P%1").arg(k + 1, 6, 10, QChar('0'))},
                   {":nm", QStringLiteral("สินค้าทดสอบ %1").arg(k + 1)},
                   {":g", QString::number(k)},
                   {":a", table},
                   {":at", k % 3 == 0 ? QStringLiteral("ไม่ใส่ผักชี") : QString()}});
    }
    t.commit();
  }

  QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", "bare");
  bare.setDatabaseName(file);
  bare.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  bare.open();

  g.kitchen_list_mode = 0;
  g.kitchen_group = 2;
  auto *list = new Trep_order_food;
  // Opening the list fills the table filter once.
  const double open = timeUs([&] { list->FormActivate(); });
  list->timer()->stop();
  std::vector<double> tablesBare;
  int tableCount = 0;
  for (int k = 0; k < 3; ++k) tablesBare.push_back(timeUs([&] { tableCount = bareTables(bare); }));

  // One refresh of the group's list, the best median of three rounds.
  front::kitchen::LineFilter f;
  f.state = 0;
  f.group = 2;
  f.table = front::kitchen::kAllTables;
  const front::ListSql s = front::kitchen::linesSql(db::Dialect("3"), front::kitchen::ListKind::OneGroup, f, 0);
  int rows = 0;
  const bench::Best refresh = bench::bestOfRounds(
      [&] {
        if (!list->Refresh(0)) std::exit(1);
      },
      [&] { bareRefresh(bare, s, &rows); });
  if (list->list()->count() != rows) {
    std::fprintf(stderr, "the list holds %d rows, the bare statement %d\n", list->list()->count(), rows);
    return 1;
  }

  // The overview's counts of the ten groups.
  auto *overview = new Tall_kitchen;
  std::vector<double> pc, bc;
  for (int k = 0; k < 10; ++k) {
    pc.push_back(timeUs([&] { overview->CountLines(); }));
    bc.push_back(timeUs([&] { bareCounts(bare); }));
  }

  std::printf("stored lines: %d, listed lines: %d, tables: %d\n", stored, rows, tableCount);
  std::printf("kitchen list refresh:   program %.1f us, bare QtSql %.1f us, ratio %.2f (period 5,000,000 us)\n",
              refresh.prog, refresh.bare, refresh.ratio());
  std::printf("overview counts (10):   program %.1f us, bare QtSql %.1f us, ratio %.2f\n", bench::median(pc),
              bench::median(bc), bench::median(pc) / bench::median(bc));
  std::printf("list opening (tables):  program %.1f us, bare table filter %.1f us\n", open, bench::median(tablesBare));

  delete overview;
  delete list;
  conn.exec("delete from invoice1 where inv_no like 'KITB2%'");
  conn.exec("delete from invoice where inv_no like 'KITB2%'");
  return 0;
}
