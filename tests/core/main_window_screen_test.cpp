// The main window as the program shows it at start: maximised over the screen's working area, on
// a desktop with a window manager and on a bare X server without one (the xcb runs of the window
// tests use such a server).
#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "support/test_shop.h"
#include "support/window_check.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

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
