// The ordering screen under the mouse: controls clicked through the window as the platform
// delivers a click (focus first, then the press), not by calling their slots.
#include "front/food_wide_test_util.h"
#include "platform/report/report.h"
#include "support/window_check.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

using namespace fwtest;

namespace {

using wincheck::clickAt;
using wincheck::clickCentre;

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

namespace {

// Keys typed into the control that has the focus, as a keyboard sends them.
void typeKeys(const QString &s) {
  for (const QChar ch : s) {
    QWidget *f = QApplication::focusWidget();
    ASSERT_TRUE(f);
    if (ch.unicode() < 128) {
      QTest::keyClick(f, ch.toLatin1());
    } else {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(f, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(f, &release);
    }
  }
  settle();
}
void pressKey(Qt::Key key) {
  QWidget *f = QApplication::focusWidget();
  ASSERT_TRUE(f);
  QTest::keyClick(f, key);
  settle();
}

void expectUsable(QWidget *w, const char *step) {
  QWidget *vp = globals().MAIN->mdiArea()->viewport();
  const QRect area(vp->mapToGlobal(QPoint(0, 0)), vp->size());
  for (const QString &p : wincheck::layoutProblems(w, area)) ADD_FAILURE() << step << ": " << p.toStdString();
}

} // namespace

// A sale on the demo shop with the mouse and the keys alone, the main window maximised on the
// test's screen and the ordering screen maximised in it: every step shows its controls whole.
TEST(FoodWideClicks, ASaleTakenWithMouseAndKeysOnTheDemoShop) {
  TestShop::Options o;
  o.demo = true;
  auto shop = TestShop::make(TestEngine::SQLite, o);
  ASSERT_TRUE(shop);
  shop->applyToGlobals();
  Dialogs d;
  report::Capture::begin();
  Main m;
  m.main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  settle();
  QPointer<Tfood_wide> w = m.choose("mmpos");
  ASSERT_TRUE(w);
  expectUsable(w, "as it opens");
  qobject_cast<QMdiSubWindow *>(w->parentWidget())->showMaximized();
  settle();
  expectUsable(w, "maximised");

  clickCentre(child<QWidget>(w, "SpeedButton1"));   // เพิ่ม
  clickCentre(child<QWidget>(w, "Edit2"));
  typeKeys(QStringLiteral("0000001"));              // the walk-in customer
  pressKey(Qt::Key_Return);
  auto *staff = child<QComboBox>(w, "ComboBox3");
  clickAt(staff, QPoint(staff->width() - 6, staff->height() / 2));
  ASSERT_TRUE(w);
  ASSERT_TRUE(staff->view()->isVisible());
  QTest::keyClick(staff->view(), Qt::Key_Return);   // the first of the staff
  settle();
  expectUsable(w, "header entered");
  clickCentre(child<QWidget>(w, "Button88"));       // บันทึก
  ASSERT_EQ(w->header_mode, QStringLiteral("normal")) << d.texts().join("|").toStdString();
  const QString bill = text(w, "DBEdit2");

  clickCentre(child<QWidget>(w, "BitBtn1"));        // เพิ่มรายการ
  ASSERT_TRUE(shown(w, "Panel8"));
  expectUsable(w, "item panel");
  clickCentre(child<QWidget>(w, "MaskEdit1"));
  typeKeys(QStringLiteral("F001"));
  pressKey(Qt::Key_Return);
  EXPECT_EQ(focusName(), QStringLiteral("Edit5"));   // the quantity, its text chosen
  QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
  typeKeys(QStringLiteral("2"));
  pressKey(Qt::Key_Return);
  clickCentre(child<QWidget>(w, "Button2"));        // ตกลง
  expectUsable(w, "line added");
  clickCentre(child<QWidget>(w, "Button1"));        // จบ
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", bill}}).toInt(), 1);

  clickCentre(child<QWidget>(w, "Button12"));       // ปิดบัญชี
  expectUsable(w, "payment");
  clickCentre(child<QWidget>(w, "Edit21"));
  typeKeys(QStringLiteral("500"));
  dlg::Script::queueButton(dlg::Yes);
  clickCentre(child<QWidget>(w, "Button42"));       // ชำระทันที
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = :n", {{":n", bill}}).toString(), QStringLiteral("0"))
      << d.texts().join("|").toStdString();
  for (const auto &r : dlg::Script::records()) EXPECT_FALSE(r.fault) << r.text.toStdString();
  EXPECT_EQ(report::Capture::entries().size(), 1u);   // the receipt
  report::Capture::end();
}
