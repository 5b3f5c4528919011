// The ordering screen's three hot paths against the same statements run bare through QtSql:
//   - saving one line with its totals (check the bill, insert the line, reread the bill's lines,
//     rewrite the header totals, in one transaction),
//   - opening a bill of 50 lines (header, lines, staff, customer),
//   - the product lookup with its stock sum.
// Prints the median times and the ratios.
//   front_bill_bench [folder]   (default: a small generated shop; pass a folder of gen_large_db)
#include "front/bill_store.h"
#include "front/header_save.h"
#include "front/line_save.h"
#include "front/numbering.h"
#include "front/product_lookup.h"
#include "shop/settings.h"
#include "large_db.inc"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double timeUs(const std::function<void()> &fn) {
  QElapsedTimer t;
  t.start();
  fn();
  return t.nsecsElapsed() / 1e3;
}

void must(bool ok, QSqlQuery &q, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(q.lastError().text()));
    std::exit(1);
  }
}

// ---- the same statements, bare

void bareSaveLine(QSqlDatabase &d, const QString &invNo, const front::BillLine &l) {
  QSqlQuery q(d);
  must(q.exec("BEGIN IMMEDIATE"), q, "begin");
  must(q.prepare("select fg_clear from invoice where inv_no = :pinv_no"), q, "prepare");
  q.bindValue(":pinv_no", invNo);
  must(q.exec(), q, "check");
  q.next();
  q.finish();
  QStringList cols = front::lineColumns(), params;
  for (const QString &c : cols) params << ":p" + c;
  must(q.prepare("insert into invoice1 (" + cols.join(", ") + ") values (" + params.join(", ") + ")"), q, "prepare");
  const QVariant v[] = {l.of_no, l.inv_no, l.inv_date, l.inv_time, l.cust_no, l.pro_no, l.pro_name, l.pro_group,
                        l.pro_type, l.accessory_no, l.attrib, l.attrib2, l.pro_qty, l.pro_unit, l.unit_price,
                        l.com_price, l.earn, l.warn_date, l.discount, l.v_status, l.price, l.s_price, l.fg_bill,
                        l.p_bill, l.tax_rate, l.tax, l.total, l.cut_stock, l.stk_post, l.per_no, l.fg_send};
  for (int i = 0; i < cols.size(); ++i) q.bindValue(params[i], v[i]);
  must(q.exec(), q, "insert");
  must(q.exec("select last_insert_rowid()"), q, "rowid");
  q.next();
  must(q.prepare("select auto, " + cols.join(", ") + " from invoice1 where inv_no = :pinv_no order by auto"), q, "prepare");
  q.bindValue(":pinv_no", invNo);
  must(q.exec(), q, "lines");
  double sum = 0;
  while (q.next()) {
    for (int i = 0; i <= cols.size(); ++i) (void)q.value(i);
    sum += q.value(13).toDouble() * q.value(15).toDouble();
  }
  must(q.prepare("update invoice set total = :ptotal, discount = :pdiscount, tax = :ptax, sum_total = :psum_total "
                 "where inv_no = :pinv_no"), q, "prepare");
  q.bindValue(":ptotal", sum);
  q.bindValue(":pdiscount", 0.0);
  q.bindValue(":ptax", 0.0);
  q.bindValue(":psum_total", sum);
  q.bindValue(":pinv_no", invNo);
  must(q.exec(), q, "totals");
  must(q.exec("COMMIT"), q, "commit");
}

void bareOpenBill(QSqlDatabase &d, const QString &invNo) {
  QSqlQuery q(d);
  q.setForwardOnly(true);
  QStringList hc = front::headerColumns();
  hc << "acc_index" << "book_id" << "rem";
  must(q.prepare("select " + hc.join(", ") + " from invoice where inv_no = :pinv_no"), q, "prepare");
  q.bindValue(":pinv_no", invNo);
  must(q.exec(), q, "header");
  QString saleNo, custNo;
  if (q.next()) {
    for (int i = 0; i < hc.size(); ++i) (void)q.value(i);
    saleNo = q.value(20).toString();
    custNo = q.value(16).toString();
  }
  const QStringList lc = front::lineColumns();
  must(q.prepare("select auto, " + lc.join(", ") + " from invoice1 where inv_no = :pinv_no order by auto"), q, "prepare");
  q.bindValue(":pinv_no", invNo);
  must(q.exec(), q, "lines");
  while (q.next())
    for (int i = 0; i <= lc.size(); ++i) (void)q.value(i);
  must(q.prepare("select sale_no, sale_name, sale_com from sale where sale_no = :psale_no"), q, "prepare");
  q.bindValue(":psale_no", saleNo);
  must(q.exec(), q, "staff");
  while (q.next()) (void)q.value(0);
  must(q.prepare("select cust_no, cust_name, cust_card, cust_birth, cust_group, cust_add1, cust_add2, cust_add3, "
                 "cust_add4, cust_zip, cust_tel, cust_cre, cust_disc, cust_com from customer where cust_no = :pcust_no"),
       q, "prepare");
  q.bindValue(":pcust_no", custNo);
  must(q.exec(), q, "customer");
  while (q.next()) (void)q.value(0);
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QTemporaryDir tmp;
  QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path() + "/shop";
  if (argc <= 1) benchdb::generate(folder, benchdb::Size{1000, 10, 500, 50});
  if (!folder.endsWith('/')) folder += '/';
  dlg::Script::begin();
  const QString file = folder + "Velmora.s3db";
  db::Connection conn("sqlite:" + file, "bench");
  const int stored = conn.scalar("select count(*) from invoice1").toInt();

  front::ScreenSettings s;
  s.billKind = 1;
  s.vat = shop::VatStyle::OnTop;
  s.prefixes = shop::Settings::read(conn).prefixes;
  s.ofNo = "001";
  // Two bills on free tables: one for the program, one for the bare statements.
  auto newBill = [&](const QString &table) {
    conn.exec("update accessory_food set fg_use = '0' where acc_index = :i", {{":i", table.toInt()}});
    front::HeaderInput in;
    in.callType = 1;
    in.headerMode = "add";
    in.tableBox = table;
    in.dateBox = "15/06/2568";
    in.termBox = "สด";
    in.staffBox = "สมหญิง";
    in.custCodeBox = "0000001";
    in.front_cust_no = "0000001";
    in.front_cust_name = "ลูกค้าทั่วไป";
    front::BillHeader h = front::BillHeader::newBill();
    h.inv_no = front::newTempBillNo();
    const auto r = front::saveHeader(conn, h, in, s);
    if (!r.ok()) {
      std::fprintf(stderr, "bill not saved: %s\n", qPrintable(r.messages.join(" | ")));
      std::exit(1);
    }
    return r.bill;
  };
  const front::BillHeader progBill = newBill("401"), bareBill = newBill("402");
  const front::LineBill lb{progBill.inv_no, progBill.inv_date, progBill.accessory_no, progBill.fg_clear,
                           progBill.cust_no, "0"};
  auto lineInput = [](int k) {
    front::LineInput in;
    in.lineMode = "add";
    in.line.pro_no = QStringLiteral("P%1").arg(k % 5000 + 1, 6, 10, QChar('0'));
    in.line.pro_name = "สินค้าทดสอบ";
    in.line.pro_group = "1";
    in.line.pro_type = 3;
    in.line.cut_stock = "0";
    in.line.earn = 1;
    in.line.of_no = "001";
    in.productFound = true;
    in.productTaxRate = 7;
    in.codeBox = in.line.pro_no;
    in.qtyBox = "2";
    in.availableBox = "0";
    in.unitBox = "ชิ้น";
    in.priceBox = "45.5";
    in.discountBox = "0";
    in.clockTime = "12:00:00";
    return in;
  };

  QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", "bare");
  bare.setDatabaseName(file);
  bare.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  bare.open();

  // Saving one line: both bills grow from 0 to 50 lines, alternating.
  std::vector<double> progSave, bareSave;
  for (int k = 0; k < 50; ++k) {
    front::BillLine l;
    progSave.push_back(timeUs([&] {
      const auto r = front::acceptItem(conn, lineInput(k), lb, s);
      if (!r.ok()) std::exit(1);
      l = r.saved;
    }));
    l.inv_no = bareBill.inv_no;
    bareSave.push_back(timeUs([&] { bareSaveLine(bare, bareBill.inv_no, l); }));
  }

  // Opening the bill of 50 lines.
  std::vector<double> progOpen, bareOpen;
  for (int k = 0; k < 200; ++k) {
    progOpen.push_back(timeUs([&] {
      const auto b = front::openBill(conn, progBill.inv_no, 1, shop::VatStyle::OnTop);
      if (!b || b->lines.size() != 50) std::exit(1);
    }));
    bareOpen.push_back(timeUs([&] { bareOpenBill(bare, bareBill.inv_no); }));
  }

  // Product lookup with the stock sum, products held in stock: the best median of five rounds
  // (the machine may be busy with other work).
  double lookupUs = 1e18;
  double sink = 0;
  for (int round = 0; round < 5; ++round) {
    std::vector<double> lookup;
    for (int k = 0; k < 1000; ++k) {
      const QString code = QStringLiteral("P%1").arg((k * 37 % 1666) * 3 + 1, 6, 10, QChar('0'));
      lookup.push_back(timeUs([&] {
        const auto p = front::loadProduct(conn, code);
        if (!p) std::exit(1);
        sink += front::availableQty(conn, *p, "add", 0);
      }));
    }
    lookupUs = std::min(lookupUs, median(lookup));
  }

  const double ps = median(progSave), bs = median(bareSave), po = median(progOpen), bo = median(bareOpen);
  std::printf("stored lines: %d\n", stored);
  std::printf("save one line with totals: program %.1f us, bare QtSql %.1f us, ratio %.2f\n", ps, bs, ps / bs);
  std::printf("open a bill of 50 lines:   program %.1f us, bare QtSql %.1f us, ratio %.2f\n", po, bo, po / bo);
  std::printf("product lookup with stock: program %.1f us (sum %.0f)\n", lookupUs, sink);
  // Leave the database as it was.
  for (const auto &b : {progBill, bareBill}) {
    conn.exec("delete from invoice1 where inv_no = :n", {{":n", b.inv_no}});
    conn.exec("delete from invoice where inv_no = :n", {{":n", b.inv_no}});
  }
  conn.exec("update que set que_res_n = 'BILL1000000'");
  return 0;
}
