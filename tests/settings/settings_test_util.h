#pragma once
// Driving the main window, its menu and the windows of the settings folder as a user would: a
// started TMAIN on a test shop, menu items triggered, boxes typed into, buttons clicked, and every
// message box scripted (the steps are the shared window driver's).
#include "core/main_window.h"
#include "core/program_globals.h"
#include "settings/passwords.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <memory>

namespace settest {

using drive::Dialogs;
using drive::child;
using drive::click;
using drive::enabled;
using drive::enter;
using drive::focusName;
using drive::settle;
using drive::text;
using drive::type;

// The main window started on the current test shop, shown, with ending the program counted.
struct Main {
  std::unique_ptr<TMAIN> main;
  int ended = 0;
  Main() {
    resetGlobals();
    TMAIN::terminateHook() = [this] { ++ended; };
    main = std::make_unique<TMAIN>();
    main->resize(1000, 700);
    main->show();
  }
  ~Main() {
    if (main) main->mdiArea()->closeAllSubWindows();
    settle();
    main.reset();
    settle();
    TMAIN::terminateHook() = [] {};
  }
  TMAIN *operator->() const { return main.get(); }
  // Chooses a menu item as the user does (a disabled item does nothing).
  void choose(const QString &item) {
    QAction *a = main->item(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    a->trigger();
    settle();
  }
  int openWindows() const { return int(main->mdiArea()->subWindowList().size()); }
};

// An item the user can reach: visible and enabled, with every menu above it visible and enabled.
inline bool reachable(TMAIN &m, const QString &name) {
  QAction *a = m.item(name);
  if (!a || !a->isVisible() || !a->isEnabled()) return false;
  for (QObject *p = a->parent(); p; p = p->parent()) {
    auto *menu = qobject_cast<QMenu *>(p);
    if (!menu) continue;
    QAction *ma = menu->menuAction();
    if (!ma->isVisible() || !ma->isEnabled()) return false;
  }
  return true;
}

// Users and staff of the test shop.
inline void addStaff(TestShop &shop, const QString &no, const QString &name) {
  shop.exec("insert into sale (sale_no, sale_name) values (:a, :b)", {{":a", no}, {":b", name}});
}
// A user whose password is stored hashed, or (plain) as earlier versions stored it.
inline void addUser(TestShop &shop, const QString &usrname, const QString &password, int ac1,
                    const QString &perNo = {}, const QString &name = {}, bool plain = false) {
  shop.exec("insert into market (usrname, passwd, name, ac1, per_no) values (:u, :p, :n, :l, :s)",
            {{":u", usrname}, {":p", plain ? password : passwords::hash(password)}, {":n", name}, {":l", ac1},
             {":s", perNo}});
}
inline QString storedPassword(TestShop &shop, const QString &usrname) {
  return shop.scalar("select passwd from market where usrname = :u", {{":u", usrname}}).toString();
}

} // namespace settest
