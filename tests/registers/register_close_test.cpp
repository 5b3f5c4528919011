// Closing a register while a new row is being typed: leaving the box as the window goes runs no
// exit check (the window's connection is closed by then), shows nothing and saves nothing.
#include "registers/product_register.h"
#include "registers/staff_register.h"
#include "registers/supplier_register.h"
#include "register_test_util.h"

#include "core/program_globals.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace regtest;

namespace {

struct CloseCase {
  const char *label;
  const char *className;
  const char *table;
  const char *box;    // the box that holds the focus when the window closes
  const char *typed;
};

void PrintTo(const CloseCase &c, std::ostream *os) { *os << c.label; }

class RegisterClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(RegisterClose, ClosingWhileAddingShowsNoErrorAndLooksNothingUp) {
  const CloseCase &c = GetParam();
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  shop->applyToGlobals();
  globals().part_group = 0;   // the product window of group 0 shows the commission box
  ScriptedDialogs d;
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  auto *other = area.addSubWindow(new QLineEdit);
  other->show();
  QWidget *w = windows::create(c.className);
  ASSERT_TRUE(w);
  QMdiSubWindow *sub = area.addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();
  area.setActiveSubWindow(sub);
  area.activateWindow();
  (void)QTest::qWaitForWindowActive(&area, 2000);
  click(w, "SpeedButton1");
  type(w, c.box, c.typed);
  ASSERT_EQ(focusName(), c.box);
  QPointer<QWidget> alive(w);
  sub->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1").arg(c.table)).toInt(), 0);
  if (alive) delete alive.data();
}

const CloseCase kCloseCases[] = {
    {"Staff", "TRef_Sale_Sql", "sale", "DBEdit1", "S77"},
    {"Supplier", "TRef_Supply_Sql", "supply", "DBEdit1", "V77"},
    {"Product", "TRef_Part_Sql", "product", "DBEdit6", "P77"},
    // The commission check on leaving its box does not run either.
    {"ProductCommission", "TRef_Part_Sql", "product", "Edit2", "-5"},
};

INSTANTIATE_TEST_SUITE_P(Registers, RegisterClose, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase> &i) { return std::string(i.param.label); });

} // namespace
