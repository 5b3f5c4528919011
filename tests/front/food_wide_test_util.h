#pragma once
// Driving the ordering screen as the staff do: the main window started on a test shop, the screen
// opened from its menu item, boxes typed into, keys pressed, buttons clicked, every box scripted.
#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/food_wide.h"
#include "front/group_chooser.h"
#include "platform/dialogs.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

namespace fwtest {

using drive::Dialogs;
using drive::settle;

// The main window on the current shop, shown, with a user of the given level logged in.
struct Main {
  std::unique_ptr<TMAIN> main;
  Main(int level = 1) {
    resetGlobals();
    TMAIN::terminateHook() = [] {};
    main = std::make_unique<TMAIN>();
    main->resize(1200, 900);
    main->show();
    globals().login_level = level;
    globals().login_name = QStringLiteral("tester");
    globals().duty_staff_name = QStringLiteral("สมชาย");
    globals().cfg_of_no = QStringLiteral("1");
  }
  ~Main() {
    if (main) main->mdiArea()->closeAllSubWindows();
    settle();
    main.reset();
    settle();
  }
  // Chooses a menu item (enabled first, as a logged-in user sees it) and returns the screen.
  Tfood_wide *choose(const QString &item) {
    QAction *a = main->item(item);
    EXPECT_NE(a, nullptr) << item.toStdString();
    if (!a) return nullptr;
    a->setEnabled(true);
    a->trigger();
    settle();
    auto *w = qobject_cast<Tfood_wide *>(windows::instance(QStringLiteral("Tfood_wide")));
    if (w) {
      w->activateWindow();
      QTest::qWait(1);
    }
    return w;
  }
};

using drive::child;

// The arrange part that most screen tests share. SetUp makes the shop (on the suite's engine for
// the suites on both engines, on SQLite for the others; without the engine the test is skipped),
// and the boxes are scripted from the start. The test lays in its rows and settings and then
// calls open(), which starts the main window with a user of that level and opens the screen from
// the menu item; a second open() closes the first main window first. Members are freed in reverse
// order: the main window with the screen first, the shop last.
template <class Base>
class ScreenFixture : public Base {
protected:
  void SetUp() override {
    if constexpr (std::is_base_of_v<ShopTest, Base>) {
      shop = this->makeShop();
    } else {
      shop = TestShop::make();
      if (shop) shop->applyToGlobals();
    }
    if (!shop) GTEST_SKIP() << "PostgreSQL not configured (VELMORA_TEST_PG)";
    arrange();
  }
  // The rows and settings every test of a suite starts from.
  virtual void arrange() {}
  bool open(const QString &item = QStringLiteral("mmpos"), int level = 1) {
    close();
    m = std::make_unique<Main>(level);
    w = m->choose(item);
    EXPECT_NE(w, nullptr) << item.toStdString();
    return w != nullptr;
  }
  // The main window closed, with the screen.
  void close() {
    w = nullptr;
    m.reset();
  }
  std::unique_ptr<TestShop> shop;
  Dialogs d;
  std::unique_ptr<Main> m;
  Tfood_wide *w = nullptr;
};
// SQLite only; on both engines (with VELMORA_BOTH_ENGINES).
using ScreenTest = ScreenFixture<testing::Test>;
using ScreenEngineTest = ScreenFixture<ShopTest>;

// A choice group of the screen, by its name.
inline widgets::RadioGroup *radio(QWidget *w, const QString &name) { return child<widgets::RadioGroup>(w, name); }
// The item panel's product group chooser.
inline front::GroupChooser *chooser(QWidget *w) { return child<front::GroupChooser>(w, "RadioGroup5"); }

using drive::click;
using drive::enabled;
using drive::enter;
using drive::focusName;
using drive::shown;
using drive::text;

// Pay now on the payment page, the confirmation box answered with the given button.
inline void payNow(QWidget *w, dlg::Button answer = dlg::Yes) {
  dlg::Script::queueButton(answer);
  click(w, "Button42");
}

// Focuses the box and replaces its text by typing. A combo box of the screen takes the text in its
// edit line whatever its state.
inline void type(QWidget *w, const QString &name, const QString &s) {
  QLineEdit *e = nullptr;
  if (auto *c = w->findChild<QComboBox *>(name)) {
    c->setFocus(Qt::MouseFocusReason);
    e = c->lineEdit();
  } else {
    e = w->findChild<QLineEdit *>(name);
    if (e) e->setFocus(Qt::MouseFocusReason);
  }
  if (!e) {
    ADD_FAILURE() << "no box " << name.toStdString();
    return;
  }
  settle();
  if (e->isReadOnly()) return;
  e->selectAll();
  e->del();
  drive::typeText(e, s);
}

// Types into the box and presses Enter in it, as a code or an amount is keyed in.
inline void typeEnter(QWidget *w, const QString &name, const QString &s) {
  type(w, name, s);
  enter(w, name);
}

// The whole cash payment of the bill shown: the payment page opened, the cash typed (without
// Enter, so the drawer is not asked to open), pay now confirmed.
inline void payCash(QWidget *w, const QString &cash) {
  click(w, "Button12");
  type(w, "Edit21", cash);
  payNow(w);
}

// The page the screen shows.
inline QString page(Tfood_wide *w) {
  auto *pages = child<QStackedWidget>(w, "PageControl1");
  return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

// Fixture rows.
inline void addCustomer(TestShop &shop, const QString &no, const QString &name, double disc = 0, double com = 0,
                        const QString &cre = QStringLiteral("สด")) {
  shop.exec("insert into customer (cust_no, cust_name, cust_add1, cust_cre, cust_disc, cust_com, cust_card, cust_birth) "
            "values (:a, :b, :c, :e, :f, :g, '3100500123456', '01/02/2530')",
            {{":a", no}, {":b", name}, {":c", "บ้านเลขที่ " + no}, {":e", cre}, {":f", disc}, {":g", com}});
}
inline void addStaff(TestShop &shop, const QString &no, const QString &name) {
  shop.exec("insert into sale (sale_no, sale_name) values (:a, :b)", {{":a", no}, {":b", name}});
}
inline void addProduct(TestShop &shop, const QString &no, const QString &name, const QString &group, double price,
                       const QString &cutStock = QStringLiteral("0"), double total = 0, double taxRate = 7) {
  shop.exec("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_sprice, pro_sp2, "
            "pro_sp3, pro_sp4, pro_sp5, pro_total, pro_com) values (:a, :b, 'จาน', :g, :t, :c, :p, :p, :p, :p, :p, :tot, 0)",
            {{":a", no}, {":b", name}, {":g", group}, {":t", taxRate}, {":c", cutStock}, {":p", price}, {":tot", total}});
}
// The shop's settings for the screen.
inline void setVat(TestShop &shop, const QString &haveVat, const QString &typeVat = QStringLiteral("0")) {
  shop.exec("update tavinsys set have_vat = :h, type_vat = :t", {{":h", haveVat}, {":t", typeVat}});
}

} // namespace fwtest
