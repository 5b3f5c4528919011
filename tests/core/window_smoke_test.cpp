// Every registered window as staff use it, one test per window: opened from its menu item by a
// level-1 user on the demo shop with the main window maximised on the test's screen (1024 x 768 or
// 1366 x 768, see tests/CMakeLists.txt), looked at as it opens and maximised (layout check), then
// every visible, enabled control focused and clicked, every combo box's list opened and closed
// with Escape, Enter pressed in every box. Every message box is answered through the dialogs
// layer (its first button). The process must survive and no box may show a failure that the
// window did not ask for (a failed statement or an unexpected exception).
//
// A new window is covered by registering it (VELMORA_REGISTER_WINDOW) and giving it a menu item:
// the item is found by triggering every reachable item once with stand-in windows. A window that
// only a hidden item opens is opened from that item; a window that no item opens but a button of
// another window does is opened by that button (kOpeners).
#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/report/report.h"
#include "platform/shell.h"
#include "settings/user_levels.h"
#include "support/test_shop.h"
#include "support/window_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <iostream>
#include <set>

// Test names and failure texts show a window's class as text.
static void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }

namespace {

using wincheck::settle;

// VELMORA_SMOKE_VERBOSE=1 prints every control as it is gone over.
bool verbose() { return qEnvironmentVariableIntValue("VELMORA_SMOKE_VERBOSE") > 0; }

// Items that end the program rather than open a window.
const QStringList kNotWindows = {QStringLiteral("mmexit")};

// Windows that a button of another window opens, no menu item: the opener's menu item and class,
// the button's name in the opener, and a settings change that shows the button.
struct Opener {
  const char *cls;
  const char *item;
  const char *openerClass;
  const char *button;
  const char *setting;
};
const Opener kOpeners[] = {
    // The timing dialog: the ordering screen's "ตั้งเวลา", on its timing page (timed use on).
    {"Tinput_time", "mmpos", "Tfood_wide", "Button43", "update tavinsys set timmer = '1'"},
};

const Opener *openerOf(const QString &cls) {
  for (const Opener &o : kOpeners)
    if (cls == QLatin1String(o.cls)) return &o;
  return nullptr;
}

// An item the user can choose; with hidden, also an item that is only hidden (itself or a menu
// above it), which a trigger still runs.
bool reachable(TMAIN &m, QAction *a, bool hidden = false) {
  (void)m;
  if (!a || a->isSeparator() || (!hidden && !a->isVisible()) || !a->isEnabled() || a->menu()) return false;
  for (QObject *p = a->parent(); p; p = p->parent()) {
    auto *menu = qobject_cast<QMenu *>(p);
    if (!menu) continue;
    QAction *ma = menu->menuAction();
    if (!hidden && (!ma->isVisible() || !ma->isEnabled())) return false;
  }
  return true;
}

// The items of the menu bar, depth first, in the order the user sees them.
QList<QAction *> menuOrder(const QList<QAction *> &actions) {
  QList<QAction *> out;
  for (QAction *a : actions) {
    if (a->menu()) out << menuOrder(a->menu()->actions());
    else out << a;
  }
  return out;
}

// The first reachable menu item (in menu order) that opens each class: every item is triggered
// once while every registered window is replaced by a stand-in that only notes its class. With
// hidden, the items that are only hidden count too.
QMap<QString, QString> menuItemsOfClasses(TMAIN &m, bool hidden = false) {
  QMap<QString, windows::Factory> saved;
  QStringList asked;
  for (const QString &cls : windows::registeredClasses()) {
    saved.insert(cls, windows::factoryOf(cls));
    windows::registerWindow(cls, [cls, &asked]() -> QWidget * {
      asked << cls;
      return nullptr;
    });
  }
  QMap<QString, QString> out;
  for (QAction *a : menuOrder(m.menuBar()->actions())) {
    if (kNotWindows.contains(a->objectName()) || !reachable(m, a, hidden)) continue;
    asked.clear();
    a->trigger();
    settle();
    for (const QString &cls : asked)
      if (!out.contains(cls)) out.insert(cls, a->objectName());
  }
  for (auto it = saved.begin(); it != saved.end(); ++it) windows::registerWindow(it.key(), it.value());
  return out;
}

bool isPrintForm(const QString &cls) {
  std::unique_ptr<QWidget> w(windows::factoryOf(cls)());
  return w && w->inherits("printing::PrintHost");
}

// Closes what a click left open meanwhile besides the window under test: modal dialogs that did
// not go through the dialogs layer (noted), popups, other windows in the MDI area and new
// top-level windows.
struct Watchdog {
  QTimer timer;
  QStringList strayBoxes;
  Watchdog() {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] { closeModal(); });
    timer.start();
  }
  void closeModal() {
    if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
    if (QWidget *modal = QApplication::activeModalWidget()) {
      if (qobject_cast<QMessageBox *>(modal))
        strayBoxes << QStringLiteral("a message box outside the dialogs layer: ") + static_cast<QMessageBox *>(modal)->text();
      if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
      else modal->close();
    }
  }
};

class WindowSmoke : public ::testing::TestWithParam<QString> {
protected:
  void SetUp() override {
    TestShop::Options o;
    o.demo = true;
    o.admin = true;
    shop = TestShop::make(TestEngine::SQLite, o);
    ASSERT_TRUE(shop);
    shop->applyToGlobals();
    shell::setStartFolder(shop->appPath());
    shell::setOpenerForTests([](const QString &) { return true; });
    dlg::Script::begin();
    report::Capture::begin();
    resetGlobals();
    shop->applyToGlobals();
    TMAIN::terminateHook() = [] {};
    main = std::make_unique<TMAIN>();
    main->showMaximisedOnScreen();
    settle();
    QTest::qWaitForWindowExposed(main.get());
    auto &g = globals();
    g.login_level = 1;
    g.login_name = QStringLiteral("admin");
    g.duty_staff_name = QStringLiteral("สมหญิง รักงาน");
    levels::applyMenus(main.get(), levels::Level1);
    settle();
  }
  void TearDown() override {
    if (main) main->mdiArea()->closeAllSubWindows();
    settle();
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w != main.get() && w->isVisible()) w->close();
    settle();
    main.reset();
    settle();
    report::Capture::end();
    dlg::Script::end();
    shell::setOpenerForTests({});
    TMAIN::terminateHook() = [] {};
  }

  // A top-level window maximised on the screen (set directly: a bare X server has no window
  // manager to maximise it).
  static void maximise(QWidget *w) {
    w->showMaximized();
    settle();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    if (!avail.contains(w->frameGeometry()) || w->frameGeometry().size() != avail.size()) w->setGeometry(avail);
    settle();
  }

  QRect mdiArea() const {
    QWidget *vp = main->mdiArea()->viewport();
    return QRect(vp->mapToGlobal(QPoint(0, 0)), vp->size());
  }

  // The windows shown now, besides the main window: MDI children (their widgets) and top-level
  // windows.
  QList<QWidget *> shownWindows() const {
    QList<QWidget *> out;
    for (QMdiSubWindow *s : main->mdiArea()->subWindowList())
      if (s->widget() && s->isVisible()) out << s->widget();
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w != main.get() && w->isVisible() && !(w->windowFlags() & Qt::Popup) && !w->inherits("QMdiSubWindow") &&
          w->windowType() != Qt::ToolTip && w->windowType() != Qt::Desktop)
        out << w;
    return out;
  }

  // New unexpected-failure boxes since the last look.
  void expectNoFault(const QString &where) {
    const auto &recs = dlg::Script::records();
    for (; seenRecords < recs.size(); ++seenRecords)
      if (recs[seenRecords].fault)
        ADD_FAILURE() << where.toStdString() << ": error box " << recs[seenRecords].text.toStdString();
    for (const QString &s : watchdog.strayBoxes) ADD_FAILURE() << where.toStdString() << ": " << s.toStdString();
    watchdog.strayBoxes.clear();
  }

  // Each fault is reported once, with the state in which it was first seen.
  void expectLayout(QWidget *w, const QString &state) {
    const QStringList problems = wincheck::layoutProblems(w, mdiAreaFor(w));
    for (const QString &p : problems) {
      if (reported.count(p)) continue;
      reported.insert(p);
      ADD_FAILURE() << state.toStdString() << ": " << p.toStdString() << " [window " << w->width() << "x" << w->height()
                    << ", needs at least " << w->minimumSizeHint().width() << "x" << w->minimumSizeHint().height() << "]";
    }
  }
  std::set<QString> reported;
  QRect mdiAreaFor(QWidget *w) const {
    const bool child = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow");
    return child ? mdiArea() : QGuiApplication::primaryScreen()->availableGeometry();
  }

  // Opens the window of the class: from its menu item, by its opener's button, or by class name
  // when nothing reaches it.
  QPointer<QWidget> open() {
    if (opener) {
      if (!openerWindow) {
        main->item(QString::fromLatin1(opener->item))->trigger();
        settle();
        openerWindow = windows::instance(QString::fromLatin1(opener->openerClass));
      }
      if (!openerWindow) {
        ADD_FAILURE() << "the window that opens " << opener->cls << " did not open";
        return nullptr;
      }
      QWidget *button = openerWindow->findChild<QWidget *>(QString::fromLatin1(opener->button));
      if (!button || !button->isVisible() || !button->isEnabled()) {
        ADD_FAILURE() << "the button " << opener->button << " that opens " << opener->cls << " cannot be clicked" << (button ? "" : " (none)") << (button && !button->isVisible() ? " (hidden)" : "") << (button && !button->isEnabled() ? " (disabled)" : "");
        return nullptr;
      }
      wincheck::clickCentre(button);
    } else if (!item.isEmpty()) {
      main->item(item)->trigger();
    } else {
      windows::open(GetParam());
    }
    settle();
    QWidget *w = windows::instance(GetParam());
    if (w && !w->isVisible()) w = nullptr;
    if (w) QTest::qWaitForWindowExposed(w->window());
    return w;
  }

  void setMaximised(QWidget *w, bool maximised) {
    QWidget *frame = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    if (maximised) {
      if (auto *sub = qobject_cast<QMdiSubWindow *>(frame)) sub->showMaximized();
      else maximise(frame);
    }
    settle();
  }

  // Closes every window that was not there before, the window under test excepted.
  void closeOthers(const QList<QPointer<QWidget>> &before, QWidget *keep) {
    for (QWidget *w : shownWindows()) {
      bool old = w == keep;
      for (const auto &b : before) old = old || b == w;
      if (old) continue;
      if (w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow")) w->parentWidget()->close();
      else w->close();
    }
    settle();
  }

  // Goes over every control of the window: focus and click, a combo box's list opened and closed,
  // Enter in every box. Controls that a click shows or enables (another page, a panel) are gone
  // over too. A window closed by one of its own buttons is opened again and the round goes on;
  // controls still not reached (hidden or disabled in the state the round left) get further
  // rounds on a freshly opened window.
  void exercise(QPointer<QWidget> &w, bool maximised) {
    QList<QPointer<QWidget>> before;
    for (QWidget *x : shownWindows())
      if (x != w) before << x;
    std::set<QString> visited;
    for (int round = 0; round < 4; ++round) {
      if (round > 0) {
        closeWindow(w);
        w = open();
        ASSERT_TRUE(w) << "the window did not open again";
        setMaximised(w, maximised);
      }
      bool progress = false;
      for (;;) {
        if (!w) {
          w = open();
          ASSERT_TRUE(w) << "the window did not open again";
          setMaximised(w, maximised);
        }
        QWidget *c = nullptr;
        QString path;
        for (QWidget *x : w->findChildren<QWidget *>()) {
          if (!x->isVisible() || !x->isEnabled() || !interactive(x, w)) continue;
          path = wincheck::pathOf(x, w);
          if (visited.count(path)) continue;
          c = x;
          break;
        }
        if (!c) break;
        visited.insert(path);
        progress = true;
        const QString where = (maximised ? QStringLiteral("maximised, ") : QStringLiteral("as it opens, ")) + path;
        if (verbose()) std::cout << "  " << where.toStdString() << std::endl;
        act(c);
        expectNoFault(where);
        // What the click showed is looked at too (a panel or page that only shows then).
        if (w && w->isVisible()) expectLayout(w, where);
        closeOthers(before, w);
        if (w && !w->isVisible()) w = nullptr;
      }
      if (!progress) break;
    }
  }

  void closeWindow(QPointer<QWidget> &w) {
    if (!w) return;
    if (w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow")) w->parentWidget()->close();
    else w->close();
    settle();
    if (w && w->isVisible()) delete w.data();
    settle();
  }

  static bool interactive(QWidget *c, QWidget *window) {
    if (c->isWindow() || c->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton *>(c) &&
                             c->metaObject()->indexOfSignal("clicked()") < 0)
      return false;
    for (QWidget *p = c->parentWidget(); p && p != window; p = p->parentWidget())
      if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QAbstractItemView *>(p))
        return false;
    return qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c) ||
           qobject_cast<QAbstractSpinBox *>(c) || qobject_cast<QAbstractItemView *>(c) ||
           c->metaObject()->indexOfSignal("clicked()") >= 0;
  }

  static QWidget *find(QWidget *w, const QString &path) {
    for (QWidget *c : w->findChildren<QWidget *>())
      if (wincheck::pathOf(c, w) == path) return c;
    return nullptr;
  }

  void act(QWidget *c) {
    QPointer<QWidget> p(c);
    if (auto *box = qobject_cast<QComboBox *>(c)) {
      wincheck::clickCentre(box);
      if (p && box->view()->isVisible()) QTest::keyClick(box->view(), Qt::Key_Escape);
      settle();
      if (p && box->isEditable() && box->lineEdit()) QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(c)) {
      const QModelIndex first = view->model() ? view->model()->index(0, 0) : QModelIndex();
      const QRect r = first.isValid() ? view->visualRect(first) : QRect();
      if (r.isValid() && view->viewport()->rect().intersects(r)) wincheck::clickAt(view->viewport(), r.center());
      else wincheck::clickCentre(view->viewport());
      if (p) QTest::keyClick(view, Qt::Key_Return);
    } else {
      wincheck::clickCentre(c);
      if (p && (qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractSpinBox *>(c))) QTest::keyClick(c, Qt::Key_Return);
    }
    settle();
  }

  std::unique_ptr<TestShop> shop;
  std::unique_ptr<TMAIN> main;
  Watchdog watchdog;
  QString item;
  const Opener *opener = nullptr;
  QPointer<QWidget> openerWindow;
  std::size_t seenRecords = 0;
};

TEST_P(WindowSmoke, Window) {
  const QString cls = GetParam();
  if (isPrintForm(cls)) GTEST_SKIP() << "a print form: shown only as its report's preview";
  opener = openerOf(cls);
  if (opener) {
    shop->exec(QString::fromLatin1(opener->setting));
    std::cout << "opened by the button " << opener->button << " of the window of the menu item " << opener->item << "\n";
  } else {
    item = menuItemsOfClasses(*main).value(cls);
    if (!item.isEmpty()) {
      std::cout << "opened from the menu item " << item.toStdString() << "\n";
    } else {
      item = menuItemsOfClasses(*main, true).value(cls);
      if (item.isEmpty()) std::cout << "no menu item opens " << cls.toStdString() << ": opened by class name\n";
      else std::cout << "opened from the hidden menu item " << item.toStdString() << "\n";
    }
  }
  dlg::Script::clearRecords();
  seenRecords = 0;
  QPointer<QWidget> w = open();
  expectNoFault(QStringLiteral("opening"));
  if (verbose()) std::cout << "window " << (w ? "shown" : "not shown") << std::endl;
  if (!w) {
    // A report previewed from its item, or an item that shows only a message.
    SUCCEED() << "the item shows no window of its own";
    return;
  }
  expectLayout(w, QStringLiteral("as it opens"));
  exercise(w, false);
  if (!w) w = open();
  ASSERT_TRUE(w);
  setMaximised(w, true);
  expectLayout(w, QStringLiteral("maximised"));
  exercise(w, true);
  expectNoFault(QStringLiteral("at the end"));
}

INSTANTIATE_TEST_SUITE_P(Smoke, WindowSmoke, ::testing::ValuesIn(windows::registeredClasses()),
                         [](const ::testing::TestParamInfo<QString> &i) { return i.param.toStdString(); });

} // namespace
