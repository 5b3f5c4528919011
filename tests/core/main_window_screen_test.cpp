// The main window as the program shows it at start: maximised over the screen's working area, on
// a desktop with a window manager and on a bare X server without one (the xcb runs of the window
// tests use such a server).
#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "core/window_registry.h"
#include "platform/report/report.h"
#include "platform/window_activation.h"
#include "support/test_shop.h"
#include "support/window_check.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

TEST(MainWindowOnScreen, OpensMaximisedOverTheWholeWorkingArea) {
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  dlg::Script::begin();
  resetGlobals();
  shop->applyToGlobals();
  TMAIN::terminateHook() = [] {};
  {
    TMAIN main;
    main.showMaximisedOnScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    wincheck::settle();
    const QRect avail = main.screen()->availableGeometry();
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(main.frameGeometry().size(), avail.size())
        << main.frameGeometry().width() << "x" << main.frameGeometry().height() << " on " << avail.width() << "x"
        << avail.height();
    EXPECT_TRUE(avail.contains(main.frameGeometry()));
    // The windows inside get nearly all of it: the menu bar is the only thing above them.
    EXPECT_GE(main.mdiArea()->height(), avail.height() - 60);
    EXPECT_GE(main.mdiArea()->width(), avail.width() - 8);
  }
  TMAIN::terminateHook() = [] {};
  dlg::Script::end();
}

namespace {
// The program's main window over a fresh shop, shown on the screen and in front.
class ActiveMain {
public:
  ActiveMain() : shop_(TestShop::make()) {
    if (!shop_) return;
    resetGlobals();
    shop_->applyToGlobals();
    TMAIN::terminateHook() = [] {};
    main_.emplace();
    main_->showMaximisedOnScreen();
    if (!QTest::qWaitForWindowExposed(&*main_)) return;
    main_->activateWindow();
    ready_ = QTest::qWaitForWindowActive(&*main_);
  }
  ~ActiveMain() {
    main_.reset();
    TMAIN::terminateHook() = [] {};
  }
  ActiveMain(const ActiveMain &) = delete;
  ActiveMain &operator=(const ActiveMain &) = delete;
  bool ready() const { return ready_; }
  TMAIN &operator*() { return *main_; }

private:
  decltype(TestShop::make()) shop_;
  std::optional<TMAIN> main_;
  bool ready_ = false;
};
} // namespace

// After a message box the window below it is in front again with its focus where it was, so
// that its Alt shortcuts work at once, also on a bare X server where no window manager gives the
// activation back.
TEST(MainWindowOnScreen, AMessageBoxGivesTheWindowItsActivationBack) {
  ActiveMain shown;
  ASSERT_TRUE(shown.ready());
  TMAIN &main = *shown;
  {
    auto *form = new QWidget;
    auto *box = new QLineEdit(form);
    main.mdiArea()->addSubWindow(form)->show();
    box->setFocus();
    wincheck::settle();
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(kind);
      // The box closes with Enter, the print preview with Escape, as the staff close them.
      QTimer::singleShot(200, [kind] {
        if (QWidget *m = QApplication::activeModalWidget()) QTest::keyClick(m, kind == 2 ? Qt::Key_Escape : Qt::Key_Return);
      });
      if (kind == 0) dlg::ShowMessage(QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));
      else if (kind == 1) dlg::MessageDlg(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), dlg::MsgType::Confirmation, dlg::Yes | dlg::No);
      else {
        // The preview is a window of its own on a screen (none is shown offscreen).
        report::Report rep("Doc");
        rep.setPaper(report::Paper::mm(100, 100));
        rep.detail(8)->addField("Name", {0, 0, 40, 6}, "name");
        report::RowSet rows({"name"});
        rows.addRow({QStringLiteral("รายการ")});
        rep.setRows(rows);
        rep.preview();
      }
      QTest::qWait(300);
      EXPECT_EQ(QApplication::activeWindow(), &main);
      EXPECT_EQ(QApplication::focusWidget(), box);
    }
  }
}

// A window of its own (the customer picker) gives the main window its activation back when it
// closes, so that the ordering screen's Alt shortcuts work at once.
TEST(MainWindowOnScreen, AWindowOfItsOwnGivesTheMainWindowItsActivationBack) {
  windows::registerWindow(QStringLiteral("StandaloneProbe"), []() -> QWidget * {
    auto *w = new QWidget;
    w->setProperty("standalone", true);
    w->resize(200, 100);
    return w;
  });
  {
    ActiveMain shown;
    ASSERT_TRUE(shown.ready());
    TMAIN &main = *shown;
    for (int way = 0; way < 2; ++way) {
      SCOPED_TRACE(way);
      // Opened by the menu's way, or shown application-modal by a window as the ordering screen
      // shows its customer picker.
      QPointer<QWidget> probe;
      if (way == 0) {
        probe = windows::open(QStringLiteral("StandaloneProbe"));
      } else {
        probe = windows::create(QStringLiteral("StandaloneProbe"));
        probe->setWindowModality(Qt::ApplicationModal);
        probe->show();
        dlg::activateWhenClosed(probe, &main);
      }
      ASSERT_TRUE(probe);
      probe->activateWindow();
      QTest::qWait(300);
      probe->close();
      QTest::qWait(300);
      EXPECT_TRUE(probe.isNull());
      EXPECT_EQ(QApplication::activeWindow(), &main);
    }
  }
  windows::unregisterWindow(QStringLiteral("StandaloneProbe"));
}
