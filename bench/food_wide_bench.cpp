// The ordering screen as the staff use it, against its data-layer calls in the same run (medians
// of every sample, interleaved):
//   - the screen opened from the menu on a table's bill of 50, 200 and 1,000 lines, and the same
//     bill shown by typing its table and Enter, against the bill's statements bare,
//   - a line saved through the Add button (OK pressed) against front::acceptItem on a bill of the
//     same length, and at 1,000 lines against 50,
//   - a product code and Enter in the item panel against its lookups (search, product, stock).
//   food_wide_bench [folder] [--server postgresql://user@host/db] [--rounds N]
// With VELMORA_BENCH_MARKS set, the first round on the bill of 50 lines sends a marker select
// ("select 'velmora mark ...'") before and after each window action, so that a server's statement
// log shows which statements each action sent.
#include "front_bare.inc"

#include "core/main_window.h"
#include "platform/fonts.h"
#include "core/window_registry.h"
#include "front/food_wide.h"
#include "front/header_save.h"
#include "front/numbering.h"
#include "front/product_lookup.h"
#include "shop/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QKeyEvent>

namespace {

using bench::Pair;
using bench::timeUs;
using namespace frontbench;

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget *w, const char *name) {
  auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(name));
  if (!b || !b->isEnabled() || !b->isVisibleTo(w)) bench::quit(QStringLiteral("button %1 cannot be pressed").arg(name), 1);
  b->click();
  settle();
}

QLineEdit *box(QWidget *w, const char *name) {
  QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(name));
  if (auto *cb = qobject_cast<QComboBox *>(c)) return cb->lineEdit();
  if (auto *e = qobject_cast<QLineEdit *>(c)) return e;
  bench::quit(QStringLiteral("no box %1").arg(name), 1);
}

void type(QWidget *w, const char *name, const QString &text) {
  QLineEdit *e = box(w, name);
  e->setFocus(Qt::MouseFocusReason);
  e->setText(text);
  settle();
}

void enter(QWidget *w, const char *name) {
  QLineEdit *e = box(w, name);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(e, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(e, &release);
  settle();
}

} // namespace

static int benchMain(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  fonts::installApplicationFont();   // the program's own font, as main() sets it
  const bench::Args args = bench::parseArgs(argc, argv, "food_wide_bench [folder] [--server URL] [--rounds N]");
  auto shop = bench::Shop::make(args, benchdb::Size{1000, 10, 2000, 50});
  shop->applyToGlobals();
  dlg::Script::begin();
  db::Connection conn(shop->conn, "bench");
  const int products = conn.scalar("select count(*) from product").toInt();
  if (products == 0) bench::quit("the shop has no products", 1);
  if (conn.scalar("select count(*) from customer where cust_no = '0000001'").toInt() == 0)
    conn.exec("insert into customer (cust_no, cust_name, cust_cre) values ('0000001', 'ลูกค้าทั่วไป', 'สด')");
  if (conn.scalar("select count(*) from sale where sale_name = 'สมหญิง'").toInt() == 0)
    conn.exec("insert into sale (sale_no, sale_name) values ('B01', 'สมหญิง')");

  // Only table 401 in use while the screen opens (the screen opens on the first one); the tables
  // as they were, the counters and the bills made here are put back at the end.
  std::vector<std::pair<int, QString>> inUse;
  {
    db::Query q(conn, "select acc_index, fg_use from accessory_food");
    for (q.open(); !q.eof(); q.next()) inUse.emplace_back(q.value(0).toInt(), q.value(1).toString());
  }
  struct Cleanup {
    db::Connection &c;
    std::vector<std::pair<int, QString>> tables;
    QVariant que;
    QStringList bills;
    ~Cleanup() {
      try {
        db::Transaction t(c);
        for (const QString &b : bills) {
          c.exec("delete from invoice1 where inv_no = :n", {{":n", b}});
          c.exec("delete from invoice where inv_no = :n", {{":n", b}});
        }
        for (const auto &[acc, use] : tables)
          c.exec("update accessory_food set fg_use = :u where acc_index = :a", {{":u", use}, {":a", acc}});
        c.exec("update que set que_res_n = :q", {{":q", que}});
        t.commit();
      } catch (const AppError &e) {
        std::fprintf(stderr, "clean-up failed: %s\n", qPrintable(e.text()));
      }
    }
  } cleanup{conn, inUse, conn.scalar("select que_res_n from que"), {}};
  conn.exec("update accessory_food set fg_use = '0'");

  TMAIN::terminateHook() = [] {};
  auto main = std::make_unique<TMAIN>();
  main->resize(1024, 768);
  main->show();
  globals().login_level = 1;
  globals().login_name = QStringLiteral("bench");
  globals().duty_staff_name = QStringLiteral("สมหญิง");
  auto openScreen = [&]() -> Tfood_wide * {
    QAction *a = main->item(QStringLiteral("mmpos"));
    if (!a) bench::quit("no menu item mmpos", 1);
    a->setEnabled(true);
    a->trigger();
    settle();
    auto *w = qobject_cast<Tfood_wide *>(windows::instance(QStringLiteral("Tfood_wide")));
    if (!w) bench::quit("the ordering screen did not open", 1);
    return w;
  };
  auto closeScreen = [&] {
    main->mdiArea()->closeAllSubWindows();
    settle();
  };

  // The bill of the screen, started through the screen on table 401.
  Tfood_wide *w = openScreen();
  click(w, "SpeedButton1");
  box(w, "ComboBox2")->setText("401");
  type(w, "Edit2", "0000001");
  enter(w, "Edit2");
  box(w, "ComboBox3")->setText(QStringLiteral("สมหญิง"));
  click(w, "Button88");
  const QString screenBill = box(w, "DBEdit2")->text();
  if (screenBill.isEmpty() || !dlg::Script::records().empty())
    bench::quit("the bill was not saved: " + dlg::Script::texts().join(" | "), 1);
  cleanup.bills << screenBill;
  closeScreen();

  // A bill of the same length for the data layer, on table 402.
  const front::ScreenSettings s = screenSettings(conn, w->bill_kind, globals().cfg_of_no);
  const front::HeaderInput in = newBillInput("402");
  front::BillHeader h = front::BillHeader::newBill();
  h.inv_no = front::newTempBillNo();
  const auto hr = front::saveHeader(conn, h, in, s);
  if (!hr.ok()) bench::quit("bill not saved: " + hr.messages.join(" | "), 1);
  const front::BillHeader dataBill = hr.bill;
  cleanup.bills << dataBill.inv_no;
  conn.exec("update accessory_food set fg_use = '0' where acc_index = 402");
  const front::LineBill lb{dataBill.inv_no, dataBill.inv_date, dataBill.accessory_no, dataBill.fg_clear,
                           dataBill.cust_no, "0"};
  Bare bare(shop->conn);
  // Products kept out of stock, so that no line is refused for its quantity.
  QStringList codes;
  {
    db::Query q(conn, "select pro_no from product where cut_stock = '0' order by pro_no");
    for (q.open(); !q.eof() && codes.size() < 500; q.next()) codes << q.str("pro_no");
  }
  if (codes.isEmpty()) bench::quit("the shop has no product kept out of stock", 1);

  const bool marks = qEnvironmentVariableIsSet("VELMORA_BENCH_MARKS");
  auto mark = [&](bool on, const char *what) {
    if (on) QSqlQuery(conn.qdb()).exec(QStringLiteral("select 'velmora mark %1'").arg(QLatin1String(what)));
  };
  std::printf("%s, %d products, %d rounds\n", qPrintable(bench::engineName(shop->conn)), products, args.rounds);
  std::map<int, double> windowSave;
  int k = 0;
  for (const int lines : {50, 200, 1000}) {
    growTo(conn, screenBill, lines);
    growTo(conn, dataBill.inv_no, lines);
    Pair open, shown, save, code;
    for (int round = 0; round < args.rounds; ++round) {
      const bool m = marks && lines == 50 && round == 0;
      // The screen from the menu, on its table's bill.
      mark(m, "open begin");
      open.prog.push_back(timeUs([&] { w = openScreen(); }));
      mark(m, "open end");
      open.bare.push_back(timeUs([&] { bare.openBill(screenBill); }));
      if (box(w, "DBEdit2")->text() != screenBill) bench::quit("the screen opened on another bill: " + box(w, "DBEdit2")->text(), 1);
      // The same bill shown again by its table and Enter.
      for (int i = 0; i < 3; ++i) {
        box(w, "ComboBox2")->setText("401");
        box(w, "ComboBox2")->setFocus();
        shown.prog.push_back(timeUs([&] { enter(w, "ComboBox2"); }));
        shown.bare.push_back(timeUs([&] { bare.openBill(screenBill); }));
      }
      // Lines through the Add button, and a product code with Enter.
      click(w, "BitBtn1");
      for (int i = 0; i < 5; ++i, ++k) {
        front::LineInput li = lineInput(k, products);
        li.line.pro_no = li.codeBox = codes[k % codes.size()];
        type(w, "MaskEdit1", li.line.pro_no);
        mark(m, "code begin");
        code.prog.push_back(timeUs([&] { enter(w, "MaskEdit1"); }));
        mark(m, "code end");
        code.bare.push_back(timeUs([&] {
          const auto rows = front::searchProducts(conn, li.line.pro_no, false);
          const auto p = front::loadProduct(conn, rows.front().pro_no);
          (void)front::availableQty(conn, *p, "add", 0);
        }));
        type(w, "Edit5", "2");
        mark(m, "save begin");
        save.prog.push_back(timeUs([&] { click(w, "Button2"); }));
        mark(m, "save end");
        save.bare.push_back(timeUs([&] {
          if (!front::acceptItem(conn, li, lb, s).ok()) bench::quit("line not saved", 1);
        }));
        if (!dlg::Script::records().empty()) bench::quit("the screen said: " + dlg::Script::texts().join(" | "), 1);
      }
      click(w, "Button1");
      closeScreen();
    }
    const QString n = QString::number(lines);
    bench::printPair(qPrintable("screen opened on a bill of " + n + " lines"), open);
    bench::printPair(qPrintable("bill of " + n + " lines shown by table + Enter"), shown);
    bench::printPair(qPrintable("line through the Add button, " + n + " lines"), save);
    bench::printPair(qPrintable("product code and Enter, bill of " + n), code);
    windowSave[lines] = save.p();
  }
  std::printf("line through the Add button at 1,000 lines / at 50 lines: %.2f\n", windowSave[1000] / windowSave[50]);
  main.reset();
  settle();
  return 0;
}

int main(int argc, char *argv[]) {
  return bench::run([&] { return benchMain(argc, argv); });
}
