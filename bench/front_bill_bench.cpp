// The ordering screen's data layer against the same statements run bare through QtSql the way
// the program runs them (each prepared once, selects forward-only on SQLite and whole on a
// server), in the same run, interleaved, medians of every sample:
//   - saving one line with its totals (lock the bill row, insert the line, sum the stored lines,
//     rewrite the header totals, in one transaction) on bills of 50, 200 and 1,000 lines,
//   - opening a bill (header, lines, staff, customer) of 50, 200 and 1,000 lines,
//   - the product lookup with its stock sums.
//   front_bill_bench [folder] [--server postgresql://user@host/db] [--rounds N]
#include "front_bare.inc"

#include "front/header_save.h"
#include "front/numbering.h"
#include "front/product_lookup.h"
#include "shop/settings.h"

namespace {
using bench::Pair;
using bench::timeUs;
using namespace frontbench;
} // namespace

static int benchMain(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const bench::Args args = bench::parseArgs(argc, argv, "front_bill_bench [folder] [--server URL] [--rounds N]");
  const benchdb::Size size{1000, 10, 2000, 50};
  auto shop = bench::Shop::make(args, size);
  dlg::Script::begin();
  db::Connection conn(shop->conn, "bench");
  const int products = conn.scalar("select count(*) from product").toInt();
  if (products == 0) bench::quit("the shop has no products", 1);
  const int stored = conn.scalar("select count(*) from invoice1").toInt();
  const QVariant queBefore = conn.scalar("select que_res_n from que");

  const front::ScreenSettings s = screenSettings(conn);
  // Two bills on free tables: one for the program, one for the bare statements.
  auto newBill = [&](const QString &table) {
    conn.exec("update accessory_food set fg_use = '0' where acc_index = :i", {{":i", table.toInt()}});
    front::BillHeader h = front::BillHeader::newBill();
    h.inv_no = front::newTempBillNo();
    const auto r = front::saveHeader(conn, h, newBillInput(table), s);
    if (!r.ok()) bench::quit("bill not saved: " + r.messages.join(" | "), 1);
    return r.bill;
  };
  const front::BillHeader progBill = newBill("401"), bareBill = newBill("402");
  // Whatever happens from here, the bills go and the tables are free again.
  struct Cleanup {
    db::Connection &c;
    QStringList bills;
    QVariant que;
    ~Cleanup() {
      try {
        for (const QString &b : bills) {
          c.exec("delete from invoice1 where inv_no = :n", {{":n", b}});
          c.exec("delete from invoice where inv_no = :n", {{":n", b}});
        }
        c.exec("update accessory_food set fg_use = '0' where acc_index in (401, 402)");
        c.exec("update que set que_res_n = :q", {{":q", que}});
      } catch (const AppError &e) {
        std::fprintf(stderr, "clean-up failed: %s\n", qPrintable(e.text()));
      }
    }
  } cleanup{conn, {progBill.inv_no, bareBill.inv_no}, queBefore};
  const front::LineBill lb{progBill.inv_no, progBill.inv_date, progBill.accessory_no, progBill.fg_clear,
                           progBill.cust_no, "0"};
  Bare bare(shop->conn);

  std::printf("%s, %d stored lines, %d products, %d rounds\n", qPrintable(bench::engineName(shop->conn)), stored,
              products, args.rounds);
  const int perRound = 7;
  int k = 0;
  for (const int lines : {50, 200, 1000}) {
    growTo(conn, progBill.inv_no, lines);
    growTo(conn, bareBill.inv_no, lines);
    Pair save, open;
    for (int round = 0; round < args.rounds; ++round) {
      for (int i = 0; i < perRound; ++i, ++k) {
        front::BillLine l;
        save.prog.push_back(timeUs([&] {
          const auto r = front::acceptItem(conn, lineInput(k, products), lb, s);
          if (!r.ok()) bench::quit("line not saved: " + r.messages.join(" | "), 1);
          l = r.saved;
        }));
        save.bare.push_back(timeUs([&] { bare.saveLine(bareBill.inv_no, l); }));
      }
      for (int i = 0; i < 4 * perRound; ++i) {
        open.prog.push_back(timeUs([&] {
          const auto b = front::openBill(conn, progBill.inv_no, 1, shop::VatStyle::OnTop);
          if (!b || b->lines.empty()) bench::quit("bill not read", 1);
        }));
        open.bare.push_back(timeUs([&] { bare.openBill(bareBill.inv_no); }));
      }
    }
    bench::printPair(qPrintable(QStringLiteral("save one line, bill of %1 lines").arg(lines)), save);
    bench::printPair(qPrintable(QStringLiteral("open a bill of %1 lines").arg(lines)), open);
  }

  // Product lookup with the stock sums, every third product (those held in stock among them).
  Pair lookup;
  double sink = 0;
  for (int round = 0; round < args.rounds; ++round)
    for (int i = 0; i < 200; ++i) {
      const QString code = QStringLiteral("P%1").arg((i * 37 + round) % products + 1, 6, 10, QChar('0'));
      lookup.prog.push_back(timeUs([&] {
        const auto p = front::loadProduct(conn, code);
        if (!p) bench::quit("no product " + code, 1);
        sink += front::availableQty(conn, *p, "add", 0).value();
      }));
      lookup.bare.push_back(timeUs([&] { sink -= bare.lookup(code); }));
    }
  bench::printPair("product lookup with its stock sums", lookup);
  if (std::abs(sink) > 1e-6) std::printf("note: the program's and the bare stock sums differ by %.2f\n", sink);
  return 0;
}

int main(int argc, char *argv[]) {
  return bench::run([&] { return benchMain(argc, argv); });
}
