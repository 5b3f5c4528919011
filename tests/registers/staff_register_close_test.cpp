// Closing the staff register while a new code is being typed.
#include "registers/staff_register.h"
#include "register_test_util.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace regtest;

namespace {

// Ends an add by closing the window instead of saving or cancelling. The close takes the focus out
// of the code box, so a check made on leaving it would leave a message in d.
TEST(StaffRegisterClose, ClosingWhileAddingShowsNoErrorAndLooksNothingUp) {
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  shop->applyToGlobals();
  ScriptedDialogs d;
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  auto *other = area.addSubWindow(new QLineEdit);
  other->show();
  auto *w = qobject_cast<TRef_Sale_Sql *>(windows::create("TRef_Sale_Sql"));
  ASSERT_TRUE(w);
  QMdiSubWindow *sub = area.addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();
  area.setActiveSubWindow(sub);
  area.activateWindow();
  (void)QTest::qWaitForWindowActive(&area, 2000);
  click(w, "SpeedButton1");
  QLineEdit *code = box(w, "DBEdit1");
  code->setFocus();
  QTest::keyClicks(code, "S77");
  QPointer<QWidget> alive(w);
  sub->close();
  // WA_DeleteOnClose only posts the deletion and no event loop runs here, so it is delivered by
  // hand before the checks.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select count(*) from sale").toInt(), 0);
  if (alive) delete alive.data();
}

} // namespace
