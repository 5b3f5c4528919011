// The ordering screen's tools beside the bill, driven as the staff work them: the supervisor
// unlock through the login's password check (refused and granted, ended by Button15), deleting an
// empty bill from the closed-bills screen, the served and back-to-kitchen marks of a line, and a
// timed bill from the timing dialog through its countdown to its expiry and the expired list.
#include "food_wide_test_util.h"

#include "front/bill_delete.h"
#include "front/input_time.h"
#include "front/order_slips.h"
#include "front/timed_use.h"
#include "settings/passwords.h"
#include "core/orvyfunc.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTableView>
#include <QTimer>
#include "platform/report/report.h"

using namespace fwtest;

namespace {

namespace del = front::billdelete;

// A seeded SQLite shop: one customer, one seller and two products at 60 and 120, the figures the
// slip test adds up. Each test declares it first, so it is destroyed last, after the main window
// and the screen that work on it.
struct Shop {
  std::unique_ptr<TestShop> shop;
  Shop() {
    shop = TestShop::make(TestEngine::SQLite);
    shop->applyToGlobals();
    addCustomer(*shop, "0000001", QStringLiteral("ลูกค้าทั่วไป"));
    addStaff(*shop, "S01", QStringLiteral("สมชาย"));
    addProduct(*shop, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
    addProduct(*shop, "A02", QStringLiteral("ต้มยำกุ้ง"), "1", 120);
  }
  TestShop *operator->() const { return shop.get(); }
  TestShop &operator*() const { return *shop; }
};

// Reads a single value as text, so a count compares with "2" and a flag with "0". Queries without
// a where clause count on the table holding one row at that point.
QString one(TestShop &s, const QString &sql) { return s.scalar(sql).toString(); }

// Returns the number the screen shows once Button88 has been clicked; the first bill of a fresh
// shop gets BILL1000001. The customer code and the seller's name must match the rows Shop lays in.
// A test that opens two bills gives each its own table.
QString openBill(Tfood_wide *w, const QString &table = QStringLiteral("3")) {
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText(table);
  typeEnter(w, "Edit2", "0000001");
  child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("สมชาย"));
  click(w, "Button88");
  return child<QLineEdit>(w, "DBEdit2")->text();
}

// Needs an open bill and a product code from Shop. The quantity is left as the screen offers it;
// the 180.00 in the slip test rests on one of each product.
void addLine(Tfood_wide *w, const QString &code) {
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", code);
  click(w, "Button2");
  click(w, "Button1");
}

// Goes through passwords::hash, so the row looks like one saved by the current program. The level
// lands in ac1, which the unlock judges along with the password.
void addUser(TestShop &s, const QString &name, const QString &password, int level) {
  s.exec("insert into market (usrname, passwd, name, ac1) values (:u, :p, :n, :l)",
         {{":u", name}, {":p", passwords::hash(password)}, {":n", name}, {":l", level}});
}

// The logged-in user has level 5, which does not allow editing. The rows bracket the rule for who
// may unlock: levels 3 and 2 are accepted, 4 and -1 are refused even with the right password.
TEST(FoodWideUnlock, ASupervisorsNameAndPasswordUnlockUntilButton15) {
  Shop s;
  addUser(*s, "boss", "boss-pw", 3);
  addUser(*s, "clerk", "clerk-pw", 4);
  addUser(*s, "odd", "odd-pw", -1);
  s->exec("insert into market (usrname, passwd, name, ac1) values ('old', 'plain-pw', 'old', 2)");   // legacy row
  Dialogs d;
  Main m(5);
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w);
  EXPECT_FALSE(w->edit_allowed);
  // Without permission this button brings up the unlock panel instead of edit mode. The same
  // button is clicked again after the unlock and after Button15 to show both outcomes.
  click(w, "SpeedButton4");
  ASSERT_TRUE(shown(w, "Panel20"));
  EXPECT_TRUE(shown(w, "Button16"));
  EXPECT_FALSE(shown(w, "Button15"));
  EXPECT_EQ(child<QLineEdit>(w, "Edit20")->echoMode(), QLineEdit::Password);

  struct Try {
    const char *user, *password;
  };
  // One reason for refusal per entry: a wrong password, a level too low, a negative level, a name
  // with a trailing space that must not match "boss", and an unknown name with an empty password.
  for (const Try &t : {Try{"boss", "wrong"}, Try{"clerk", "clerk-pw"}, Try{"odd", "odd-pw"}, Try{"boss ", "boss-pw"},
                       Try{"nobody", ""}}) {
    // Messages pile up in the recorder, so it is emptied each round for the exact comparison below
    // to see this try alone.
    d.clear();
    type(w, "Edit16", QString::fromLatin1(t.user));
    type(w, "Edit20", QString::fromLatin1(t.password));
    click(w, "Button16");
    // The same single message is expected for every cause, so the screen does not tell whether the
    // name, the password or the level was at fault.
    EXPECT_EQ(d.texts(), QStringList{front::timed::kNoSupervisor}) << t.user;
    EXPECT_FALSE(w->edit_allowed) << t.user;
    EXPECT_EQ(text(w, "Edit20"), "");   // cleared after every try
    EXPECT_EQ(focusName(), "Edit16");
  }
  // Enter in the password box goes to "เข้าใช้งาน".
  type(w, "Edit16", "boss");
  type(w, "Edit20", "boss-pw");
  enter(w, "Edit20");
  // Enter only moves the focus; the unlock itself happens on the click that follows.
  EXPECT_EQ(focusName(), "Button16");
  d.clear();
  click(w, "Button16");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_TRUE(w->edit_allowed);
  EXPECT_FALSE(shown(w, "Edit16"));
  EXPECT_FALSE(shown(w, "Edit20"));
  EXPECT_TRUE(shown(w, "Button15"));
  click(w, "SpeedButton4");
  EXPECT_EQ(w->header_mode, "edit");
  click(w, "SpeedButton6");

  // Ends the permission at once, without a new login; the next SpeedButton4 has to ask for a name
  // and password again.
  click(w, "Button15");
  EXPECT_FALSE(w->edit_allowed);
  EXPECT_FALSE(shown(w, "Panel20"));
  click(w, "SpeedButton4");
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_TRUE(shown(w, "Panel20"));
  EXPECT_TRUE(shown(w, "Edit16"));   // both boxes back, empty
  EXPECT_EQ(text(w, "Edit16"), "");

  // A legacy plain row unlocks once and is stored as a hash from then on.
  type(w, "Edit16", "old");
  type(w, "Edit20", "plain-pw");
  click(w, "Button16");
  EXPECT_TRUE(w->edit_allowed);
  // Read from the table rather than the screen, since the point is that the successful unlock
  // rewrote the stored password.
  EXPECT_TRUE(passwords::isHashed(one(*s, "select passwd from market where usrname = 'old'")));
}

// Table 3 gets the empty bill BILL1000001 and table 4 gets BILL1000002 with one line, so the two
// sides of the rule are tested in the same shop.
TEST(FoodWideDelete, AnEmptyClosedBillIsDeletedAndItsCounterSetBack) {
  Shop s;
  Dialogs d;
  {
    // The inner scope closes this main window before the rows are changed by SQL and a second main
    // window opens the closed-bills screen.
    Main m;
    Tfood_wide *w = m.choose("mmpos");
    ASSERT_NE(w, nullptr);
    openBill(w, "3");
    openBill(w, "4");
    addLine(w, "A01");
  }
  // Both paid and their tables free again.
  s->exec("update invoice set fg_clear = '0'");
  s->exec("update accessory_food set fg_use = '0'");
  ASSERT_EQ(one(*s, "select que_res_n from que"), "BILL1000002");
  Main m;
  Tfood_wide *w = m.choose("N83");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(shown(w, "SpeedButton3"));
  EXPECT_EQ(text(w, "SpeedButton3"), QStringLiteral("&ลบ"));

  // The bill with a line: refused after the first question.
  child<QComboBox>(w, "ComboBox2")->setEditText("4");
  enter(w, "ComboBox2");
  // Stops the test here if Enter loaded some other bill, as the clicks below would then act on the
  // wrong one.
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000002");
  d.clear();
  // One answer is enough: the refusal comes before the second question would be asked.
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(d.texts(), (QStringList{del::msgs::confirmDelete, del::msgs::stillHasLines}));
  EXPECT_EQ(one(*s, "select count(*) from invoice"), "2");

  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  enter(w, "ComboBox2");
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000001");
  // No at the second question: nothing deleted.
  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  // Answers are used in the order queued, so Yes goes to the first question and No to the second.
  dlg::Script::queueButton(dlg::No);
  click(w, "SpeedButton3");
  EXPECT_EQ(d.texts(), (QStringList{del::msgs::confirmDelete, del::msgs::confirmDeleteBill}));
  EXPECT_EQ(one(*s, "select count(*) from invoice"), "2");
  // A line added on another workstation meanwhile refuses the delete.
  s->exec("insert into invoice1 (inv_no, pro_name, pro_qty) values ('BILL1000001', 'น้ำ', 1)");
  d.clear();
  // The loaded bill still looks empty, so both questions are given a Yes; the refusal has to come
  // from the table's present state and not from the lines the screen read earlier.
  dlg::Script::queueButton(dlg::Yes);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(d.texts().last(), del::msgs::stillHasLines);
  EXPECT_EQ(w->q_detail->count(), 1);   // shown as it stands now
  s->exec("delete from invoice1 where inv_no = 'BILL1000001'");
  // Loads the bill again after the line was removed by SQL; otherwise the screen would still hold
  // that one line.
  enter(w, "ComboBox2");

  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(d.texts(), (QStringList{del::msgs::confirmDelete, del::msgs::confirmDeleteBill}));
  EXPECT_EQ(one(*s, "select count(*) from invoice where inv_no = 'BILL1000001'"), "0");
  // The same value as before the delete: it is the number of the bill that remains, not of the one
  // removed.
  EXPECT_EQ(one(*s, "select que_res_n from que"), "BILL1000002");
  EXPECT_EQ(w->header_mode, "normal");
}

// Follows fg_send of the A02 line: 0 when added, 2 after BitBtn4, still 2 when the question is
// answered No, then 1 after BitBtn5.
TEST(FoodWideKitchenMarks, ServedAndBackToTheKitchenKeepTheChosenLine) {
  Shop s;
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w, "3");
  d.clear();
  click(w, "BitBtn4");
  EXPECT_EQ(d.texts(), QStringList{del::msgs::noLines});
  addLine(w, "A01");
  addLine(w, "A02");
  ASSERT_EQ(w->q_detail->count(), 2);
  // Positions count from 0, so this picks the second line, A02. A01 is checked too, to show that
  // only the current line is marked.
  w->q_detail->moveTo(1);
  d.clear();
  click(w, "BitBtn4");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(one(*s, "select fg_send from invoice1 where pro_no = 'A02'"), "2");
  EXPECT_EQ(one(*s, "select fg_send from invoice1 where pro_no = 'A01'"), "0");
  // The mark must not throw the cursor back to the first line, or the next button would act on
  // another dish.
  EXPECT_EQ(w->q_detail->index(), 1);

  dlg::Script::queueButton(dlg::No);
  click(w, "BitBtn5");
  EXPECT_EQ(d.texts(), (QStringList{del::msgs::confirmBackToKitchen(QStringLiteral("ต้มยำกุ้ง")), del::msgs::nothingDone}));
  EXPECT_EQ(one(*s, "select fg_send from invoice1 where pro_no = 'A02'"), "2");
  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "BitBtn5");
  EXPECT_EQ(d.texts().last(), del::msgs::backToKitchenDone(QStringLiteral("ต้มยำกุ้ง")));
  EXPECT_EQ(one(*s, "select fg_send from invoice1 where pro_no = 'A02'"), "1");
  EXPECT_EQ(w->q_detail->index(), 1);
  // A line at the kitchen blocks the close.
  d.clear();
  // A02 stands at 1 here, so the click must bring up a message; its wording is left open.
  click(w, "Button12");
  EXPECT_FALSE(d.texts().isEmpty());
}

TEST(FoodWideTimed, ATimedBillFromTheTimingDialogToItsExpiry) {
  Shop s;
  // Set before the screen is opened, so that it starts with timing on.
  s->exec("update tavinsys set timmer = '1'");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  const QString bill = openBill(w, "3");
  ASSERT_EQ(bill, "BILL1000001");
  // In milliseconds, so the expiry scan runs every ten seconds. The test calls the timer handlers
  // itself and need not wait for it.
  EXPECT_EQ(child<QTimer>(w, "Timer2")->interval(), 10000);
  EXPECT_TRUE(child<QTimer>(w, "Timer2")->isActive());
  EXPECT_FALSE(shown(w, "Button14"));
  ASSERT_TRUE(shown(w, "Button43"));

  // A period of 1 hour 30 minutes from a start two hours ago.
  const QDateTime start = QDateTime::currentDateTime().addSecs(-7200);
  // The day is set as well as the time, because two hours ago is yesterday when the test runs
  // shortly after midnight.
  child<QDateEdit>(w, "DateTimePicker1")->setDate(start.date());
  child<QTimeEdit>(w, "DateTimePicker3")->setTime(start.time());
  // The start day is shown in the Buddhist era, as the bill's dates are.
  EXPECT_EQ(child<QDateEdit>(w, "DateTimePicker1")->text(), DateToBuddhistText(start.date()));
  click(w, "Button43");
  auto *dialog = qobject_cast<Tinput_time *>(windows::instance("Tinput_time"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isWindow());
  // Button14 adds an hour and Button6 half an hour: 3600 + 1800 = 5400 seconds, the period
  // expected below. Button2 accepts it and closes the dialog.
  click(dialog, "Button14");
  click(dialog, "Button6");
  click(dialog, "Button2");
  settle();
  EXPECT_EQ(windows::instance("Tinput_time"), nullptr);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(one(*s, "select time_all from invoice").toDouble(), 5400);
  EXPECT_EQ(one(*s, "select time_begin from invoice"), start.time().toString("HH:mm:ss"));
  EXPECT_EQ(one(*s, "select time_end from invoice"), start.addSecs(5400).time().toString("HH:mm:ss"));
  // The period ended half an hour ago, yet the bill is not marked on saving; that is left to the
  // scan.
  EXPECT_EQ(one(*s, "select fg_expire from invoice"), "0");
  EXPECT_EQ(child<QProgressBar>(w, "Gauge1")->maximum(), 5400);
  EXPECT_EQ(text(w, "Edit19"), "01:30:00");

  // Over: the tick shows it, the scan marks it, the expired list names its table.
  w->Timer1Timer();
  EXPECT_EQ(text(w, "Label67"), "--:--:--");
  // 7200 seconds have passed, but the bar stops at its maximum of 5400.
  EXPECT_EQ(child<QProgressBar>(w, "Gauge1")->value(), 5400);
  EXPECT_EQ(w->clockText().size(), 8);
  w->Timer2Timer();
  EXPECT_EQ(one(*s, "select fg_expire from invoice"), "1");
  // A second tick after the scan, as the expired list is checked only once the mark is in the
  // table.
  w->Timer1Timer();
  ASSERT_EQ(w->query_expire->count(), 1);
  EXPECT_EQ(w->query_expire->str("accessory_no"), "3");

  // A new period from now: the mark is cleared and the countdown runs.
  const QDateTime now = QDateTime::currentDateTime();
  child<QDateEdit>(w, "DateTimePicker1")->setDate(now.date());
  child<QTimeEdit>(w, "DateTimePicker3")->setTime(now.time());
  click(w, "Button43");
  dialog = qobject_cast<Tinput_time *>(windows::instance("Tinput_time"));
  ASSERT_NE(dialog, nullptr);
  click(dialog, "Button14");
  click(dialog, "Button2");
  settle();
  EXPECT_EQ(one(*s, "select fg_expire from invoice"), "0");
  w->Timer1Timer();
  // Some seconds may pass between taking the time and the tick, so anything from 00:59:00 to a
  // full hour is accepted.
  EXPECT_TRUE(text(w, "Label67").startsWith("00:59:") || text(w, "Label67") == "01:00:00") << text(w, "Label67").toStdString();
  EXPECT_EQ(w->query_expire->count(), 0);
  w->Timer2Timer();
  EXPECT_EQ(one(*s, "select fg_expire from invoice"), "0");

  // Closing the screen closes its timing dialog.
  click(w, "Button43");
  // The guarded pointer turns null when the dialog is destroyed, which proves more than its
  // absence from the registry. The assert after it makes sure there was a dialog to begin with.
  QPointer<QWidget> open = windows::instance("Tinput_time");
  ASSERT_FALSE(open.isNull());
  w->close();
  settle();
  EXPECT_TRUE(open.isNull());
}

TEST(FoodWideTimed, WithTimingOffOnlyTheClockRuns) {
  Shop s;
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w, "3");
  // Year 2500 of the Buddhist era is 1957, so the bill is long over and only the setting can keep
  // the tick from showing it.
  s->exec("update invoice set date_end = '01/01/2500', time_end = '00:00:00', timer = '1'");
  // Kept for comparison, so the test does not depend on what the label says at the start.
  const QString before = text(w, "Label67");
  w->Timer1Timer();
  EXPECT_EQ(text(w, "Label67"), before);
  EXPECT_EQ(w->query_expire->count(), 0);
  EXPECT_EQ(w->clockText().size(), 8);
  // The scan runs whatever the setting.
  w->Timer2Timer();
  EXPECT_EQ(one(*s, "select fg_expire from invoice"), "1");
}

TEST(FoodWideOrderSlips, ThePanelsTimesChooseTheLinesOfTheSlip) {
  Shop s;
  s->exec("update tavinsys set view1 = '0'");
  Dialogs d;
  // Reports are collected from here until the matching end(), so the test can read the slips as
  // documents.
  report::Capture::begin();
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w, "5");
  addLine(w, "A01");
  addLine(w, "A02");
  // Lines added one after the other would have nearly the same time; fixed times an hour apart let
  // a limit fall between them.
  s->exec("update invoice1 set inv_time = '18:00:00' where pro_no = 'A01'");
  s->exec("update invoice1 set inv_time = '19:00:00' where pro_no = 'A02'");
  child<QComboBox>(w, "ComboBox2")->setEditText("5");
  // Loads the bill again, since the times were changed by SQL behind the screen.
  enter(w, "ComboBox2");
  EXPECT_FALSE(shown(w, "Panel18"));
  click(w, "SpeedButton8");
  ASSERT_TRUE(shown(w, "Panel18"));
  EXPECT_EQ(text(w, "Edit9"), "");
  // A click on a line fills the chosen time box.
  w->q_detail->moveTo(0);
  w->DBGrid2CellClick();
  EXPECT_EQ(text(w, "Edit9"), "18:00:00");
  // Switches the target of the next click on a line from Edit9 to Edit11.
  child<QRadioButton>(w, "RadioButton5")->setChecked(true);
  w->q_detail->moveTo(1);
  w->DBGrid2CellClick();
  EXPECT_EQ(text(w, "Edit11"), "19:00:00");
  // One second before A02's 19:00:00, so the range 18:00:00 to 18:59:59 holds A01 alone.
  type(w, "Edit11", "18:59:59");
  click(w, "Button51");
  EXPECT_FALSE(shown(w, "Panel18"));
  ASSERT_FALSE(report::Capture::entries().empty());
  report::Document doc = report::Capture::last().document;
  // An assert, because the next line reads the first element and must not run on an empty list.
  ASSERT_EQ(doc.findAll("ProName").size(), 1u);
  EXPECT_EQ(doc.findAll("ProName")[0]->text, QStringLiteral("ข้าวผัดกุ้ง"));
  EXPECT_EQ(doc.text("PlaceNo"), "# 5");
  // Every line, with the totals.
  click(w, "SpeedButton11");
  doc = report::Capture::last().document;
  EXPECT_EQ(doc.findAll("ProName").size(), 2u);
  // 60 + 120, with the time limits of the earlier slip no longer applied.
  EXPECT_EQ(doc.text("Sum"), "180.00");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  report::Capture::end();
}

} // namespace
