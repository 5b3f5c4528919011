// The kitchen windows: the list of one group (waiting lines of open bills, table filter, sort,
// timer, the kitchen sheet and the sent marks written after it), the all-kitchens list (marks after
// the staff confirm), the dated list of ordered and served food, the kitchen overview's counts and
// buttons, and another workstation serving the same lines while this one sends them (two
// processes). On SQLite and PostgreSQL.
#include "front/kitchen_lists.h"
#include "front/kitchen_overview.h"

#include "core/main_window.h"
#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "registers/register_test_util.h"
#include "support/workstation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <map>

namespace {

using namespace regtest;
using front::kitchen::KitchenList;
using report::Document;

QString today() { return DateToBuddhistText(QDate::currentDate()); }

void addBill(TestShop &shop, const QString &no, const QString &table, const QString &fgClear = "1",
             const QString &date = today(), const QString &invType = "2") {
  shop.exec("insert into invoice (inv_no, inv_type, inv_date, accessory_no, fg_clear) values (:n, :t, :d, :a, :c)",
            {{":n", no}, {":t", invType}, {":d", date}, {":a", table}, {":c", fgClear}});
}

// A line; its auto key.
qlonglong addLine(TestShop &shop, const QString &bill, const QString &table, const QString &group, const QString &name,
                  double qty, const QString &fgSend = "0", const QString &attrib = {}, const QString &time = "18:00:00") {
  shop.exec("insert into invoice1 (inv_no, inv_time, pro_no, pro_name, pro_group, accessory_no, attrib, pro_qty, total, "
            "fg_send) values (:n, :tm, :p, :nm, :g, :a, :at, :q, :tot, :s)",
            {{":n", bill}, {":tm", time}, {":p", "P" + name.left(2)}, {":nm", name}, {":g", group}, {":a", table},
             {":at", attrib}, {":q", qty}, {":tot", qty * 10}, {":s", fgSend}});
  return shop.scalar("select max(auto) from invoice1").toLongLong();
}

QString sendState(TestShop &shop, qlonglong a) {
  return shop.scalar("select fg_send from invoice1 where auto = :a", {{":a", a}}).toString();
}

QStringList column(KitchenList *w, const QString &field) {
  QStringList out;
  for (int r = 0; r < w->list()->count(); ++r) out << w->list()->valueAt(r, field).toString();
  return out;
}

template <class T = KitchenList>
T *openKitchen(const QString &cls, int mode, int group) {
  globals().kitchen_list_mode = mode;
  globals().kitchen_group = group;
  return open<T>(cls);
}

// A shop on each engine with every box scripted.
class Kitchen : public ShopFixture {
protected:
  // Group names 0 to 9 as the shipped rows hold them, group 2 renamed.
  void names(TestShop &shop) { shop.exec("update menu_food set food_name = 'ต้ม' where food_no = 2"); }
  // Presses a print button; the last captured document (empty when none).
  Document press(QWidget *w, const QString &button) {
    report::Capture::clear();
    click(w, button);
    return report::Capture::entries().empty() ? Document{} : report::Capture::last().document;
  }
  // Bill BILL2000001 on table 5 with one waiting line of group 2, and the list of group 2 opened.
  KitchenList *listOfOneWaitingLine() {
    addBill(*shop, "BILL2000001", "5");
    addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำ"), 1);
    return openKitchen("Trep_order_food", 0, 2);
  }
  ScriptedDialogs d;
};

TEST_P(Kitchen, OneGroupListsTheWaitingLinesOfItsKitchenAfterTheFirstTick) {
  names(*shop);
  addBill(*shop, "BILL2000001", "5");
  addBill(*shop, "BILL2000002", "12");
  addBill(*shop, "BILL2000003", "7", "0");             // closed
  addBill(*shop, "DOC01000001", "9", "1", today(), "1");   // not a bill of the ordering screen
  addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำกุ้ง"), 2, "0", QStringLiteral("ไม่ใส่ผักชี"));
  addLine(*shop, "BILL2000002", "12", "2", QStringLiteral("แกงจืด"), 1);
  addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มข่าไก่"), 3, "1");
  addLine(*shop, "BILL2000001", "5", "3", QStringLiteral("ผัดไทย"), 1);
  addLine(*shop, "BILL2000003", "7", "2", QStringLiteral("ต้มแซ่บ"), 1);
  addLine(*shop, "DOC01000001", "9", "2", QStringLiteral("ต้มเปรต"), 1);

  auto *w = openKitchen("Trep_order_food", 0, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ที่สั่ง"));
  EXPECT_EQ(text(w, "Label6"), QStringLiteral("กลุ่ม ต้ม"));
  EXPECT_EQ(w->list()->count(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  EXPECT_FALSE(enabled(w, "DateTimePicker1"));
  ASSERT_TRUE(w->timer()->isActive());
  EXPECT_EQ(w->timer()->interval(), 5000);
  // The table filter: every table of any line, any bill.
  auto *tables = child<QComboBox>(w, "ComboBox1");
  QStringList entries;
  for (int i = 0; i < tables->count(); ++i) entries << tables->itemText(i);
  EXPECT_EQ(entries, (QStringList{QStringLiteral("ทั้งหมด"), "12", "5", "7", "9"}));

  w->Timer1Timer();
  EXPECT_EQ(column(w, "pro_name"), (QStringList{QStringLiteral("แกงจืด"), QStringLiteral("ต้มยำกุ้ง")}));   // by table text
  EXPECT_EQ(text(w, "Label3"), "3");
  EXPECT_TRUE(enabled(w, "SpeedButton8"));
  EXPECT_TRUE(enabled(w, "SpeedButton3"));
  child<QAbstractButton>(w, "RadioGroup1_1")->click();    // by name, with the mode's state (0)
  EXPECT_EQ(column(w, "pro_name"), (QStringList{QStringLiteral("ต้มยำกุ้ง"), QStringLiteral("แกงจืด")}));

  // One table: the sort choice is disabled; back on all tables it is enabled again.
  tables->setCurrentIndex(2);
  w->ComboBox1Change();
  EXPECT_EQ(column(w, "accessory_no"), QStringList{"5"});
  EXPECT_FALSE(child<QWidget>(w, "RadioGroup1")->isEnabled());
  tables->setCurrentIndex(0);
  w->ComboBox1Change();
  EXPECT_TRUE(child<QWidget>(w, "RadioGroup1")->isEnabled());

  // The table and sort choices follow kitchen_list_mode as it stands now; ticks and "ประมวลผล" ask for 0.
  globals().kitchen_list_mode = 1;
  child<QAbstractButton>(w, "RadioGroup1_0")->click();
  EXPECT_EQ(column(w, "pro_name"), QStringList{QStringLiteral("ต้มข่าไก่")});
  click(w, "Button1");
  EXPECT_EQ(w->list()->count(), 2);
  // "ปรับรายการเอง" stops the timer, "ปรับรายการอัตโนมัติ" starts it again.
  click(w, "RadioButton1");
  EXPECT_FALSE(w->timer()->isActive());
  click(w, "RadioButton2");
  EXPECT_TRUE(w->timer()->isActive());
  // A refresh that finds nothing disables the report and the send button.
  shop->exec("update invoice set fg_clear = '0'");
  w->Timer1Timer();
  EXPECT_EQ(w->list()->count(), 0);
  EXPECT_EQ(text(w, "Label3"), "0");
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  ReportCapture cap;
  EXPECT_TRUE(press(w, "SpeedButton1").isEmpty());   // "พิมพ์" shows nothing
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  closeWindow(w);
}

TEST_P(Kitchen, PrintAndSendMarksExactlyThePrintedLinesThatStillWait) {
  ReportCapture cap;
  names(*shop);
  addBill(*shop, "BILL2000001", "5");
  const qlonglong a = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำกุ้ง"), 2, "0", QStringLiteral("เผ็ดน้อย"));
  const qlonglong b = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("แกงจืด"), 1);
  const qlonglong c = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มข่า"), 1);
  auto *w = openKitchen("Trep_order_food", 0, 2);
  ASSERT_NE(w, nullptr);
  w->Timer1Timer();
  ASSERT_EQ(w->list()->count(), 3);
  // Meanwhile: one listed line is served elsewhere, and a new line is ordered.
  shop->exec("update invoice1 set fg_send = '2' where auto = :a", {{":a", c}});
  const qlonglong later = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มจืด"), 1);

  const Document sheet = press(w, "SpeedButton3");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();   // no question
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_EQ(report::Capture::last().report, "KitchenSheet");
  EXPECT_EQ(sheet.paperMm, QSizeF(76.2, 279.4));
  EXPECT_EQ(sheet.text("Title"), QStringLiteral("รายการ ต้ม"));
  EXPECT_EQ(sheet.text("ModeText"), QStringLiteral("ที่สั่งทั้งหมด"));
  ASSERT_EQ(sheet.findAll("ProName").size(), 3u);
  EXPECT_EQ(sheet.findAll("Attrib").size(), 1u);
  EXPECT_EQ(sheet.text("Attrib"), QStringLiteral("เผ็ดน้อย"));
  // The row with a request takes the tall block, the others the short one.
  const auto rows = sheet.findAll("ProName");
  EXPECT_NEAR(rows[1]->rect.top() - rows[0]->rect.top(), report::px(49), 1e-6);
  EXPECT_NEAR(rows[2]->rect.top() - rows[1]->rect.top(), report::px(25), 1e-6);
  EXPECT_NE(sheet.find("EndRule"), nullptr);

  EXPECT_EQ(sendState(*shop, a), "1");
  EXPECT_EQ(sendState(*shop, b), "1");
  EXPECT_EQ(sendState(*shop, c), "2");       // served meanwhile: stays served
  EXPECT_EQ(sendState(*shop, later), "0");   // ordered after the list was read: not printed, not marked
  EXPECT_TRUE(w->timer()->isActive());
  w->Timer1Timer();
  EXPECT_EQ(column(w, "pro_name"), QStringList{QStringLiteral("ต้มจืด")});

  // The list report of the waiting lines.
  const Document list = press(w, "SpeedButton8");
  EXPECT_EQ(list.text("Title"), QStringLiteral(" รายการอาหาร - เครื่องดื่ม ที่ต้องปรุง"));
  EXPECT_EQ(list.text("ProName"), QStringLiteral("ต้มจืด"));
  EXPECT_EQ(list.text("Table"), "5");
  EXPECT_EQ(list.text("FgSend"), "0");
  closeWindow(w);
}

TEST_P(Kitchen, AFailedMarkChangesNoLine) {
  ReportCapture cap;
  addBill(*shop, "BILL2000001", "5");
  const qlonglong a = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำ"), 1);
  const qlonglong b = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("แกงจืด"), 1);
  // The second update fails inside the database.
  if (shop->engine() == TestEngine::SQLite) {
    shop->conn().execDirect(QStringLiteral("create trigger no_mark before update on invoice1 when new.auto = %1 "
                                           "begin select raise(abort, 'refused'); end")
                                .arg(b));
  } else {
    shop->conn().execDirect("create function no_mark() returns trigger as $$ begin raise exception 'refused'; end $$ "
                            "language plpgsql");
    shop->conn().execDirect(QStringLiteral("create trigger no_mark before update on invoice1 for each row when "
                                           "(new.auto = %1) execute function no_mark()")
                                .arg(b));
  }
  auto *w = openKitchen("Trep_order_food", 0, 2);
  ASSERT_NE(w, nullptr);
  w->Timer1Timer();
  ASSERT_EQ(w->list()->count(), 2);
  press(w, "SpeedButton3");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถดำเนินการได้...")});
  EXPECT_EQ(sendState(*shop, a), "0");
  EXPECT_EQ(sendState(*shop, b), "0");
  EXPECT_EQ(w->list()->count(), 2);
  EXPECT_FALSE(w->connection().inTransaction());
  closeWindow(w);
}

TEST_P(Kitchen, AllKitchensListsEveryGroupAndMarksOnlyAfterYes) {
  ReportCapture cap;
  addBill(*shop, "BILL2000001", "5");
  addBill(*shop, "BILL2000002", "3");
  const qlonglong a = addLine(*shop, "BILL2000001", "5", "7", QStringLiteral("เบียร์"), 2);
  const qlonglong b = addLine(*shop, "BILL2000002", "3", "0", QStringLiteral("ข้าวผัด"), 1);
  const qlonglong c = addLine(*shop, "BILL2000001", "5", "3", QStringLiteral("ส้มตำ"), 1);
  addLine(*shop, "BILL2000001", "5", "3", QStringLiteral("ลาบ"), 1, "2");
  auto *w = openKitchen("Trep_order_food_all", 0, 0);
  ASSERT_NE(w, nullptr);
  // Filled at once with the mode's state.
  EXPECT_EQ(column(w, "pro_name"), (QStringList{QStringLiteral("ข้าวผัด"), QStringLiteral("เบียร์"), QStringLiteral("ส้มตำ")}));
  EXPECT_EQ(text(w, "Label6"), QStringLiteral("รายการรายการที่สั่ง"));
  child<QAbstractButton>(w, "RadioGroup1_3")->click();
  EXPECT_EQ(column(w, "pro_group"), (QStringList{"0", "3", "7"}));
  child<QAbstractButton>(w, "RadioGroup1_2")->click();
  EXPECT_EQ(column(w, "pro_name"), (QStringList{QStringLiteral("เบียร์"), QStringLiteral("ข้าวผัด"), QStringLiteral("ส้มตำ")}));

  // No: nothing changes.
  dlg::Script::queueButton(dlg::No);
  Document sheet = press(w, "SpeedButton3");
  EXPECT_EQ(sheet.findAll("ProName").size(), 3u);
  EXPECT_EQ(sheet.text("Title"), QStringLiteral("รายการ ") + shop->scalar("select food_name from menu_food where food_no = 0").toString());
  ASSERT_EQ(d.texts().size(), 2);
  EXPECT_TRUE(d.texts()[0].startsWith(QStringLiteral("การพิมพ์ใบส่งรายการเข้าครัวถูกต้อง")));
  EXPECT_EQ(d.texts()[1], QStringLiteral("คุณเลือกไม่บันทึก..."));
  for (qlonglong k : {a, b, c}) EXPECT_EQ(sendState(*shop, k), "0");

  // Yes: every listed line is sent, and the next refresh (state 0) is empty.
  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  press(w, "SpeedButton3");
  EXPECT_EQ(d.last(), QStringLiteral("บันทึกได้เรียบร้อย..."));
  for (qlonglong k : {a, b, c}) EXPECT_EQ(sendState(*shop, k), "1");
  w->Timer1Timer();
  EXPECT_EQ(w->list()->count(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  closeWindow(w);
}

TEST_P(Kitchen, DatedListByStateAndBillDate) {
  ReportCapture cap;
  const QString yesterday = DateToBuddhistText(QDate::currentDate().addDays(-1));
  addBill(*shop, "BILL2000001", "5");
  addBill(*shop, "BILL2000002", "6", "1", yesterday);
  addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำ"), 1, "0", {}, "19:10:00");
  addLine(*shop, "BILL2000001", "5", "4", QStringLiteral("น้ำแข็ง"), 2, "2", {}, "18:05:00");
  addLine(*shop, "BILL2000002", "6", "2", QStringLiteral("แกงส้ม"), 1, "0");
  auto *w = openKitchen("Trep_order_food2", 0, 5);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(enabled(w, "DateTimePicker1"));
  // Opened with the mode's state: today's ordered lines only.
  EXPECT_EQ(column(w, "pro_name"), QStringList{QStringLiteral("ต้มยำ")});
  // No state chosen: the timer lists every state of the chosen days.
  w->Timer1Timer();
  EXPECT_EQ(w->list()->count(), 2);
  child<QAbstractButton>(w, "RadioGroup1_2")->click();   // by order time, with the mode's state
  child<QAbstractButton>(w, "RadioGroup2_2")->click();
  click(w, "Button1");
  EXPECT_EQ(column(w, "pro_name"), QStringList{QStringLiteral("น้ำแข็ง")});
  EXPECT_EQ(text(w, "Label3"), "2");
  child<QAbstractButton>(w, "RadioGroup2_3")->click();
  click(w, "Button1");
  EXPECT_EQ(column(w, "pro_name"), (QStringList{QStringLiteral("น้ำแข็ง"), QStringLiteral("ต้มยำ")}));
  // Yesterday too.
  child<QDateEdit>(w, "DateTimePicker1")->setDate(QDate::currentDate().addDays(-1));
  // The box shows the day in the Buddhist era, as the list's dates are written.
  EXPECT_EQ(child<QDateEdit>(w, "DateTimePicker1")->text(), yesterday);
  click(w, "Button1");
  EXPECT_EQ(w->list()->count(), 3);
  const Document rep = press(w, "SpeedButton8");
  EXPECT_EQ(report::Capture::last().report, "OrderedList");
  EXPECT_EQ(rep.text("Title"), QStringLiteral("อาหาร - เครื่องดื่ม ที่สั่งทั้งหมด"));
  EXPECT_EQ(rep.findAll("Total").size(), 3u);
  // A first date after the last date lists nothing.
  child<QDateEdit>(w, "DateTimePicker1")->setDate(QDate::currentDate().addDays(1));
  click(w, "Button1");
  EXPECT_EQ(w->list()->count(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  closeWindow(w);
}

TEST_P(Kitchen, OverviewCountsWaitingLinesAndOpensTheLists) {
  names(*shop);
  shop->exec("delete from menu_food where food_no = 9");
  addBill(*shop, "BILL2000001", "5");
  addBill(*shop, "BILL2000002", "6", "0");
  addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำ"), 1);
  addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มข่า"), 1);
  addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มจืด"), 1, "1");
  addLine(*shop, "BILL2000002", "6", "2", QStringLiteral("ต้มแซ่บ"), 1);   // closed bill, never sent
  addLine(*shop, "BILL2000001", "5", "9", QStringLiteral("ไอศกรีม"), 1);
  auto *w = open<Tall_kitchen>("Tall_kitchen");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "all_kitchen");
  EXPECT_EQ(w->groupButton(2)->text(), QStringLiteral("ต้ม   2"));
  EXPECT_EQ(w->groupButton(9)->text(), QStringLiteral("   1"));   // no menu_food row
  EXPECT_TRUE(w->groupButton(0)->text().endsWith("   0"));

  // Two presses of a group's button open two lists of that group, in mode 0.
  globals().kitchen_list_mode = 2;
  w->groupButton(2)->click();
  QPointer<QWidget> first = windows::instance("Trep_order_food");
  w->groupButton(2)->click();
  QPointer<QWidget> second = windows::instance("Trep_order_food");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  auto *list = qobject_cast<KitchenList *>(second.data());
  list->FormActivate();
  EXPECT_EQ(list->group(), 2);
  EXPECT_EQ(globals().kitchen_list_mode, 0);

  // After the sheet is sent, "Refresh" counts 0 for the group.
  ReportCapture cap;
  list->Timer1Timer();
  press(list, "SpeedButton3");
  EXPECT_EQ(w->groupButton(2)->text(), QStringLiteral("ต้ม   2"));   // no timer
  click(w, "Button10");
  EXPECT_EQ(w->groupButton(2)->text(), QStringLiteral("ต้ม   0"));

  click(w, "Button12");
  QPointer<QWidget> all = windows::instance("Trep_order_food_all");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(globals().kitchen_group, 0);
  for (QWidget *x : {first.data(), second.data(), all.data()}) closeWindow(x);
  closeWindow(w);
}

TEST_P(Kitchen, ARefreshThatFailsShowsTheErrorAndEmptiesTheList) {
  auto *w = listOfOneWaitingLine();
  ASSERT_NE(w, nullptr);
  w->Timer1Timer();
  ASSERT_EQ(w->list()->count(), 1);
  shop->conn().execDirect("alter table invoice1 rename to invoice1_away");
  w->Timer1Timer();
  ASSERT_EQ(dlg::Script::records().size(), 1u);
  EXPECT_EQ(dlg::Script::records()[0].kind, "error");
  EXPECT_EQ(w->list()->count(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  shop->conn().execDirect("alter table invoice1_away rename to invoice1");
  w->Timer1Timer();
  EXPECT_EQ(w->list()->count(), 1);
  closeWindow(w);
}

TEST_P(Kitchen, MenuItemsOpenTheKitchenWindows) {
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  main.mmmenu_food_make3Click();
  auto *three = qobject_cast<KitchenList *>(windows::instance("Trep_order_food"));
  ASSERT_NE(three, nullptr);
  three->FormActivate();
  EXPECT_EQ(three->group(), 3);
  main.N91Click();
  auto *ordered = qobject_cast<KitchenList *>(windows::instance("Trep_order_food2"));
  ASSERT_NE(ordered, nullptr);
  ordered->FormActivate();
  EXPECT_EQ(ordered->windowTitle(), QStringLiteral(" ที่สั่ง"));
  main.menu_food_kitchenClick();
  EXPECT_NE(windows::instance("Tall_kitchen"), nullptr);
  for (const char *cls : {"Trep_order_food", "Trep_order_food2", "Tall_kitchen"}) closeWindow(windows::instance(cls));
}

// The all-kitchens list opens centred in the main window's area, wholly inside it, as the list of
// one group does, also when the overview that opens it stands at the top left.
TEST_P(Kitchen, TheAllKitchensListOpensCentredLikeTheListOfOneGroup) {
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  main.showMaximisedOnScreen();
  drive::settle();
  main.menu_food_kitchenClick();
  auto *overview = qobject_cast<Tall_kitchen *>(windows::instance("Tall_kitchen"));
  ASSERT_NE(overview, nullptr);
  const QRect area = main.mdiArea()->viewport()->rect();
  for (const char *button : {"Button12", "Button3"}) {   // "ส่งทั้งหมด", and the list of group 3
    SCOPED_TRACE(button);
    QList<QMdiSubWindow *> before = main.mdiArea()->subWindowList();
    click(overview, button);
    QMdiSubWindow *sub = nullptr;
    for (QMdiSubWindow *x : main.mdiArea()->subWindowList())
      if (!before.contains(x)) sub = x;
    ASSERT_NE(sub, nullptr);
    const QRect g = sub->geometry();
    EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
    EXPECT_LE(std::abs(g.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(g.center().y() - area.center().y()), 1);
    sub->close();
    drive::settle();
  }
  closeWindow(overview);
}

// The dated list's bill-date rebuild in each dialect, with the dates bound as yyyymmdd.
TEST(KitchenSql, DatedListRebuildsTheBillDateInTheDialect) {
  front::kitchen::LineFilter f;
  f.state = 3;
  f.dateFrom = "01/02/2569";
  f.dateTo = "28/02/2569";
  f.table = "12";
  using front::kitchen::ListKind;
  const auto s2 = front::kitchen::linesSql(db::Dialect("2"), ListKind::Dated, f, 2);
  EXPECT_TRUE(s2.sql.contains("substring(invoice.inv_date,7,4) + substring(invoice.inv_date,4,2) + "
                              "substring(invoice.inv_date,1,2) between :pdate1 and :pdate2"))
      << s2.sql.toStdString();
  EXPECT_FALSE(s2.sql.contains("fg_send ="));   // every state
  EXPECT_TRUE(s2.sql.endsWith("order by invoice1.inv_time, invoice1.auto"));
  const auto s3 = front::kitchen::linesSql(db::Dialect("3"), ListKind::Dated, f, 0);
  EXPECT_TRUE(s3.sql.contains("substr(invoice.inv_date,7,4) || substr(invoice.inv_date,4,2) || "
                              "substr(invoice.inv_date,1,2)"));
  const auto s1 = front::kitchen::linesSql(db::Dialect("1"), ListKind::Dated, f, 1);
  EXPECT_TRUE(s1.sql.contains("concat(substring(invoice.inv_date,7,4), "));
  std::map<QString, QVariant> binds(s3.params.begin(), s3.params.end());
  EXPECT_EQ(binds[":pdate1"].toString(), "25690201");
  EXPECT_EQ(binds[":pdate2"].toString(), "25690228");
  EXPECT_EQ(binds[":paccessory_no"].toString(), "12");
  EXPECT_EQ(binds[":pinv_type"].toString(), "2");
  // Only the sort columns and the dialect's fragments are spliced; the table never is.
  EXPECT_FALSE(s3.sql.contains("'12'"));
}

// ---------------------------------------------------------------------------------------------
// Another workstation serves lines of the list (in a transaction held open for a moment) while
// this one sends the list to the kitchen: the served lines stay served, the others are sent.

struct ServeJob {
  QString conn, autos, ready, mode = QStringLiteral("serve");
};

std::unique_ptr<QProcess> startServer(const ServeJob &job) {
  return workstation::start("KitchenWorker.DISABLED_ServesLines", {{"VELMORA_KITCHEN_CONN", job.conn},
                                                                   {"VELMORA_KITCHEN_AUTOS", job.autos},
                                                                   {"VELMORA_KITCHEN_READY", job.ready},
                                                                   {"VELMORA_KITCHEN_MODE", job.mode}});
}

TEST_P(Kitchen, LinesServedOnAnotherWorkstationWhileSendingStayServed) {
  ReportCapture cap;
  addBill(*shop, "BILL2000001", "5");
  const qlonglong a = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มยำ"), 1);
  const qlonglong b = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("แกงจืด"), 1);
  const qlonglong c = addLine(*shop, "BILL2000001", "5", "2", QStringLiteral("ต้มข่า"), 1);
  auto *w = openKitchen("Trep_order_food", 0, 2);
  ASSERT_NE(w, nullptr);
  w->Timer1Timer();
  ASSERT_EQ(w->list()->count(), 3);

  QTemporaryDir dir;
  const QString ready = dir.filePath("ready");
  auto other = startServer({shop->connString(), QStringLiteral("%1,%2").arg(a).arg(c), ready});
  ASSERT_TRUE(workstation::waitForFile(ready)) << other->readAll().toStdString();
  press(w, "SpeedButton3");
  ASSERT_NO_FATAL_FAILURE(workstation::expectFinished(*other));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(sendState(*shop, a), "2");
  EXPECT_EQ(sendState(*shop, b), "1");
  EXPECT_EQ(sendState(*shop, c), "2");
  closeWindow(w);
}

// A refresh while another workstation's save is still open lists what is committed, at once and
// without an error; the new line comes with the next refresh after the commit.
TEST_P(Kitchen, ARefreshDuringAnotherWorkstationsSaveListsTheCommittedLines) {
  auto *w = listOfOneWaitingLine();
  ASSERT_NE(w, nullptr);
  QTemporaryDir dir;
  const QString ready = dir.filePath("ready");
  auto other = startServer({shop->connString(), {}, ready, QStringLiteral("order")});
  ASSERT_TRUE(workstation::waitForFile(ready)) << other->readAll().toStdString();
  EXPECT_TRUE(w->Refresh(0));
  EXPECT_EQ(column(w, "pro_name"), QStringList{QStringLiteral("ต้มยำ")});
  ASSERT_NO_FATAL_FAILURE(workstation::expectFinished(*other));
  w->Timer1Timer();
  EXPECT_EQ(w->list()->count(), 2);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(Kitchen);

} // namespace

// The other workstation, in one transaction that it holds open a moment after signalling: marks
// the lines served (mode "serve"), or orders one more line for group 2 on bill BILL2000001
// (mode "order"); then commits.
TEST(KitchenWorker, DISABLED_ServesLines) {
  const QString conn = qEnvironmentVariable("VELMORA_KITCHEN_CONN");
  if (conn.isEmpty()) GTEST_SKIP();
  db::Connection c(conn, "kitchen-other");
  db::Transaction t(c);
  if (qEnvironmentVariable("VELMORA_KITCHEN_MODE") == "order") {
    c.exec("insert into invoice1 (inv_no, pro_name, pro_group, accessory_no, pro_qty, fg_send) "
           "values ('BILL2000001', 'แกงจืด', '2', '5', 1, '0')");
  } else {
    for (const QString &a : qEnvironmentVariable("VELMORA_KITCHEN_AUTOS").split(','))
      c.exec("update invoice1 set fg_send = '2' where auto = :a", {{":a", a.toLongLong()}});
  }
  QFile f(qEnvironmentVariable("VELMORA_KITCHEN_READY"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QThread::msleep(1000);
  t.commit();
}
