#pragma once
// Driving the main window, its menu and the windows of the settings folder as a user would: a
// started TMAIN on a test shop, menu items triggered, boxes typed into, buttons clicked, and every
// message box scripted.
#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "settings/passwords.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace settest {

using drive::Dialogs;
using drive::child;
using drive::focusName;
using drive::settle;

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TMAIN::terminateHook() = [] {};
  }
  TMAIN *operator->() const { return main.get(); }
  // Chooses a menu item as the user does (a disabled item does nothing).
  void choose(const QString &item) {
    QAction *a = main->item(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    a->trigger();
    QCoreApplication::processEvents();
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

// Clicks a button (nothing happens when it is disabled or hidden, as for the user).
inline void click(QWidget *w, const QString &name) {
  auto *b = child<QAbstractButton>(w, name);
  if (b && b->isEnabled() && b->isVisibleTo(w)) b->click();
  QCoreApplication::processEvents();
}
inline bool enabled(QWidget *w, const QString &name) {
  auto *c = child<QWidget>(w, name);
  return c && c->isEnabled();
}
inline QString text(QWidget *w, const QString &name) {
  auto *e = child<QLineEdit>(w, name);
  return e ? e->text() : QString();
}
// Replaces the text of a box by typing (a read-only box takes nothing).
inline void type(QWidget *w, const QString &name, const QString &s) {
  auto *e = child<QLineEdit>(w, name);
  if (!e) return;
  e->setFocus(Qt::MouseFocusReason);
  if (e->isReadOnly()) return;
  e->selectAll();
  e->del();
  drive::typeText(e, s);
}
inline void enter(QWidget *w, const QString &name) {
  if (auto *e = child<QWidget>(w, name)) QTest::keyClick(e, Qt::Key_Return);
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
