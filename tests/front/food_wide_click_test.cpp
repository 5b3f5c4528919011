// The ordering screen under the mouse: controls clicked through the window as the platform
// delivers a click (focus first, then the press), not by calling their slots.
#include "front/food_wide_test_util.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

using namespace fwtest;

namespace {

// A left click at a point of a control, sent to the top-level window that holds it.
void clickAt(QWidget *w, QPoint local) {
  QWidget *top = w->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, local));
  settle();
}
void clickCentre(QWidget *w) { clickAt(w, w->rect().center()); }

// The middle of a combo box's arrow.
QPoint arrowOf(QComboBox *box) {
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  const QRect r = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
  return r.isValid() ? r.center() : QPoint(box->width() - 6, box->height() / 2);
}

QColor baseOf(QComboBox *box) {
  return box->lineEdit() ? box->lineEdit()->palette().color(QPalette::Base) : box->palette().color(QPalette::Base);
}

} // namespace

// After "เพิ่ม" the staff box is entered by a click on its arrow: its list opens, the box shows
// the yellow highlight while it is being entered and loses it when the user moves on.
TEST(FoodWideClicks, TheStaffBoxOpensByItsArrowAfterNewAndIsHighlighted) {
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  shop->applyToGlobals();
  addStaff(*shop, "001", QStringLiteral("สมหญิง รักงาน"));
  addStaff(*shop, "002", QStringLiteral("วิชัย ขยันยิ่ง"));
  Dialogs d;
  Main m;
  QPointer<Tfood_wide> w = m.choose("mmpos");
  ASSERT_TRUE(w);
  auto *box = child<QComboBox>(w, "ComboBox3");
  ASSERT_TRUE(box);
  const QColor plain = baseOf(box);

  clickCentre(child<QWidget>(w, "SpeedButton1"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->header_mode, QStringLiteral("add"));
  clickAt(box, arrowOf(box));
  ASSERT_TRUE(w);   // the program is still running
  EXPECT_TRUE(box->view()->isVisible());
  EXPECT_EQ(baseOf(box), QColor(Qt::yellow));
  QTest::keyClick(box->view(), Qt::Key_Escape);
  settle();
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(baseOf(box), QColor(Qt::yellow));   // still the box being entered

  // A second open and a choice from the list.
  clickAt(box, arrowOf(box));
  ASSERT_TRUE(box->view()->isVisible());
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Return);
  settle();
  ASSERT_TRUE(w);
  EXPECT_FALSE(box->view()->isVisible());

  // Moving on clears the highlight.
  clickCentre(child<QWidget>(w, "DBEdit3"));
  EXPECT_EQ(baseOf(box), plain);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}
