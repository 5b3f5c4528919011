// The ordering screen driven as the staff work it: opened from its menu items in its sale mode
// and kind, its button states, a new bill on a free table, the customer by code, find page and
// picker, lines by code, by name and typed freely, the header save's checks, loading a bill and
// the bill search.
#include "food_wide_test_util.h"

#include "front/food_wide_state.h"
#include "registers/customer_register.h"
#include "widgets/kit.h"

#include <QDateEdit>
#include <QTableView>

using namespace fwtest;

namespace {

// Owns one test shop and points the program's globals at it. The tests declare it before Dialogs
// and Main, and C++ destroys locals in reverse, so the main window goes before the shop it reads
// from.
struct Shop {
  std::unique_ptr<TestShop> shop;
  explicit Shop(TestEngine e = TestEngine::SQLite) {
    shop = TestShop::make(e);
    // make() can give null, and then the globals stay as they were.
    if (shop) shop->applyToGlobals();
  }
  TestShop *operator->() const { return shop.get(); }
  TestShop &operator*() const { return *shop; }
};

// Reads a single value as text, with the parameters bound by name. Callers that check amounts turn
// the result into a double first, so 10 and 10.00 compare equal.
QString one(TestShop &s, const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) {
  return s.scalar(sql, p).toString();
}

// A new bill on the first free table for customer 0000001, saved; returns its number.
QString openBill(Tfood_wide *w, const QString &table = QStringLiteral("3")) {
  // The screen must be browsing with SpeedButton1 enabled, since that click starts the header. The
  // table is set first, Enter on the customer code then fills the customer's fields, and Button88
  // saves. The header mode is back to normal afterwards, so calls can follow one another.
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText(table);
  typeEnter(w, "Edit2", "0000001");
  child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("สมชาย"));
  click(w, "Button88");
  // The save replaces the TEMP number in this box, so a caller that compares the result with a
  // BILL number also checks that the save went through.
  return child<QLineEdit>(w, "DBEdit2")->text();
}

// The shared starting data whose numbers the tests count with. Customer 0000002 has discount 20,
// commission 10 and a 30 day term, while 0000001 has no discount and commission 5. S01 is the name
// that openBill types. A change to a price, discount or stock figure here shifts expected totals
// in many tests below.
void fixture(TestShop &s) {
  addCustomer(s, "0000001", QStringLiteral("ลูกค้าทั่วไป"), 0, 5, QStringLiteral("สด"));
  addCustomer(s, "0000002", QStringLiteral("บริษัท ทัวร์ดี"), 20, 10, QStringLiteral("30 ว."));
  addStaff(s, "S01", QStringLiteral("สมชาย"));
  addStaff(s, "S02", QStringLiteral("สมหญิง"));
  addProduct(s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  addProduct(s, "A02", QStringLiteral("ข้าวมันไก่"), "1", 50);
  // The only product here added with a stock mode and a quantity: 5 on hand. The refusal tests
  // rely on 5 being accepted and 6 refused.
  addProduct(s, "B01", QStringLiteral("เบียร์สิงห์"), "8", 90, "1", 5);
}

// ------------------------------------------------------------------ opening

TEST(FoodWideOpen, MenuItemsGiveTheirSaleModeAndTheSettingsTheKind) {
  // One opening of the screen. The VAT setting is held as text and not as a flag, so that a row
  // can also store a value that is neither "0" nor "1".
  struct Case {
    const char *item;
    const char *haveVat;
    QString saleMode;
    int kind;
    QString receiptCaption;
    QString titleStart;
  };
  const QString k1 = QStringLiteral("ห้องอาหาร โดยภาษีเหมาจ่าย..");
  const QString k2 = QStringLiteral("ห้องอาหาร โดยภาษีมูลค่าเพิ่ม..");
  // The sale mode follows the menu item: mmpos and mmfood_service give "1", N83 and
  // mmedit_food_service give "0". The kind, the receipt caption and the start of the title follow
  // the VAT setting.
  const Case cases[] = {
      {"mmpos", "0", "1", 1, QStringLiteral("ใบเสร็จ"), k1},
      {"mmfood_service", "1", "1", 2, QStringLiteral("ใบเสร็จ/กำกับ"), k2},
      {"N83", "0", "0", 1, QStringLiteral("ใบเสร็จ"), k1},
      {"mmedit_food_service", "1", "0", 2, QStringLiteral("ใบเสร็จ/กำกับ"), k2},
      {"mmpos", "x", "1", 1, QStringLiteral("ใบเสร็จ"), k1},   // neither "0" nor "1": kind 1
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.item) + " have_vat " + c.haveVat);
    // A new shop for each row, so no setting or open window carries over from the row before.
    Shop s;
    // The first address part carries its own spaces at both ends, yet the title is expected with
    // exactly one space between the parts. Adding a separator without trimming would double them
    // and fail the title check. The update runs before the window opens, because the screen takes
    // its kind and title from these settings.
    s->exec("update tavinsys set have_vat = :h, of_name = :n, of_add1 = ' ถนนหนึ่ง ', of_add2 = 'เชียงใหม่'",
            {{":h", QString(c.haveVat)}, {":n", QStringLiteral("ร้านดี")}});
    Dialogs d;
    Main m;
    Tfood_wide *w = m.choose(c.item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->saleMode(), c.saleMode);
    EXPECT_EQ(w->bill_kind, c.kind);
    EXPECT_EQ(globals().entry_doc_kind, c.kind);
    EXPECT_TRUE(globals().front_form_open);
    EXPECT_EQ(text(w, "SpeedButton10"), c.receiptCaption);
    EXPECT_EQ(w->windowTitle(), c.titleStart + QStringLiteral("ร้านดี ถนนหนึ่ง เชียงใหม่"));
    EXPECT_EQ(page(w), "TabSheet1");
    EXPECT_TRUE(shown(w, "Panel2"));
    // The navigator belongs to sale mode "0" and the discount box DBEdit6 to kind 1, so the two
    // conditions are checked apart from each other.
    EXPECT_EQ(shown(w, "DBNavigator1"), c.saleMode == "0");
    EXPECT_EQ(shown(w, "DBEdit6"), c.kind == 1);
    EXPECT_EQ(text(w, "Label63"), QStringLiteral("โต๊ะที่ใช้งาน"));
    EXPECT_EQ(text(w, "Button49"), QStringLiteral("เพิ่มการใช้งานโต๊ะ"));
    EXPECT_EQ(text(w, "Button88"), QStringLiteral("บัน&ทึก"));
    EXPECT_EQ(child<QStackedWidget>(w, "PageControl2")->currentWidget()->objectName(), "notime");
    EXPECT_EQ(focusName(), "Edit2");
    EXPECT_EQ(chooser(w)->items().value(1), QStringLiteral("อาหารจานเดียว"));
    EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
    w->close();
    settle();
    // The flag is global, so closing the window has to clear it again. It is read after settle(),
    // once the close has been worked through.
    EXPECT_FALSE(globals().front_form_open);
  }
}

TEST(FoodWideOpen, TheOtherModesItemOnlyRestoresTheOpenScreen) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  // N83 would give sale mode "0" on a fresh opening. With the screen already open, the same window
  // must come back, still in mode "1", and no second subwindow may appear.
  Tfood_wide *again = m.choose("N83");
  EXPECT_EQ(again, w);
  EXPECT_EQ(int(m.main->mdiArea()->subWindowList().size()), 1);
  EXPECT_EQ(w->saleMode(), "1");
  // New bills still start and save as open bills.
  const QString no = openBill(w);
  EXPECT_EQ(no, "BILL1000001");
  // fg_clear "1" marks an open bill. It shows that the second menu item did not change how the
  // save stores bills either.
  EXPECT_EQ(one(*s, "select fg_clear from invoice where inv_no = 'BILL1000001'"), "1");
}

TEST(FoodWideOpen, TimingOnShowsTheTimingPageAndItsSaveCaption) {
  Shop s;
  // Set before the menu item is chosen, because the page and the save caption are checked straight
  // after opening.
  s->exec("update tavinsys set timmer = '1'");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "Button88"), QStringLiteral("บัน&ทึก/เริ่มจับเวลา"));
  EXPECT_EQ(child<QStackedWidget>(w, "PageControl2")->currentWidget()->objectName(), "time");
  EXPECT_TRUE(shown(w, "DBGrid8"));
  EXPECT_TRUE(shown(w, "Edit19"));
}

// The Tab key's order between neighbours that belong to different parts of the screen: the
// timing strip, the lines with their buttons, the item panel, the lines page and the timing
// buttons. A box's own inner editor is not a stop of its own.
TEST(FoodWideOpen, TheTabKeyGoesFromPartToPartInTheScreensOrder) {
  Shop s;
  s->exec("update tavinsys set timmer = '1'");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  // Finds the next Tab stop by walking Qt's focus chain. It skips widgets that do not take focus
  // by Tab and widgets inside the starting one. The chain is a ring, so coming back to the start
  // ends the walk with an empty name. It does not look at enabled or visible, so the order is also
  // checked for controls that are dark or hidden at the moment.
  const auto nextStop = [](QWidget *from) -> QString {
    for (QWidget *c = from->nextInFocusChain(); c && c != from; c = c->nextInFocusChain())
      if ((c->focusPolicy() & Qt::TabFocus) && !from->isAncestorOf(c)) return c->objectName();
    return {};
  };
  // Pairs at the seams between parts of the screen. The order inside a part is not checked here.
  const std::pair<const char *, const char *> order[] = {
      {"Edit18", "Edit19"},          {"DBGrid8", "DBGrid2"},   {"BitBtn9", "RadioGroup1_0"},
      {"Button11", "BitBtn7"},       {"Button30", "Button43"}, {"Button43", "Button14"},
      {"Button14", "Button21"}};
  for (const auto &[first, next] : order) {
    QWidget *a = child<QWidget>(w, first);
    ASSERT_NE(a, nullptr) << first;
    EXPECT_EQ(nextStop(a), next) << "after " << first;
  }
}

// ------------------------------------------------------------------ the state model

TEST(FoodWideStates, OneModelGivesEveryButtonState) {
  using front::ScreenModel;
  // One input for the model with the controls worth checking for it. Controls left out of a row
  // are simply not compared, so a new rule needs its own entry to be covered.
  struct Case {
    const char *name;
    ScreenModel m;
    // control -> {enabled, visible}
    std::vector<std::pair<const char *, front::ControlState>> expect;
  };
  // Builds the model input directly, without a window or a database. The released flag defaults to
  // false and matters in the closed-bills rows for kind 2.
  auto model = [](QString sale, int kind, QString header, QString line, int level, bool loaded, int last,
                  bool released = false) {
    ScreenModel m;
    m.saleMode = sale;
    m.billKind = kind;
    m.headerMode = header;
    m.lineMode = line;
    m.loginLevel = level;
    // Levels 1 to 3 may edit; 0 and 4 may not. The rows for those two levels expect delete and
    // reopen to be withheld.
    m.editAllowed = level >= 1 && level <= 3;
    m.billLoaded = loaded;
    m.lastState = last;
    m.newBillReleased = released;
    return m;
  };
  // The number before the released flag is the last state: 0 on first activation, 1 while a header
  // is entered, 4 after a cancel, 5 after a save. The two flags of a control are independent:
  // {true, false} is a hidden control that still counts as enabled, as SpeedButton3 does in the
  // first row. State alone is not enough: in state 4, SpeedButton4 is dark without a bill and lit
  // with one.
  const Case cases[] = {
      {"first activation, new sales, kind 1",
       model("1", 1, "normal", "normal", 1, false, 0),
       {{"SpeedButton1", {true, true}}, {"SpeedButton4", {true, true}}, {"SpeedButton3", {true, false}},
        {"SpeedButton2", {true, true}}, {"SpeedButton5", {true, true}}, {"SpeedButton6", {false, true}},
        {"Button88", {false, true}}, {"Button10", {false, true}}, {"Button12", {false, true}},
        {"Button13", {false, true}}, {"SpeedButton9", {true, false}}, {"DBNavigator1", {true, false}},
        {"DateTimePicker1", {false, true}}, {"BitBtn1", {true, true}}}},
      {"entering a header (state 1)",
       model("1", 1, "add", "normal", 1, false, 1),
       {{"SpeedButton1", {false, true}}, {"SpeedButton4", {false, true}}, {"SpeedButton2", {false, true}},
        {"SpeedButton5", {false, true}}, {"SpeedButton6", {true, true}}, {"Button88", {true, true}},
        {"Button10", {true, true}}, {"Button12", {false, true}}, {"SpeedButton8", {false, true}},
        {"SpeedButton11", {false, true}}, {"DateTimePicker4", {true, true}}, {"BitBtn1", {true, false}},
        {"BitBtn6", {true, false}}, {"ComboBox2", {true, true}}}},
      {"editing a header keeps the table",
       model("1", 1, "edit", "normal", 2, true, 1),
       {{"ComboBox2", {false, true}}, {"Button88", {true, true}}, {"BitBtn2", {true, false}}}},
      {"browsing after cancel with no bill (state 4)",
       model("1", 1, "normal", "normal", 1, false, 4),
       {{"SpeedButton4", {false, true}}, {"SpeedButton1", {true, true}}, {"Button12", {false, true}},
        {"SpeedButton6", {false, true}}, {"Button10", {false, true}}, {"SpeedButton8", {true, true}}}},
      {"browsing after cancel with a bill",
       model("1", 1, "normal", "normal", 1, true, 4),
       {{"SpeedButton4", {true, true}}, {"Button12", {true, true}}}},
      {"saved (state 5)",
       model("1", 2, "normal", "normal", 4, true, 5),
       {{"SpeedButton1", {true, true}}, {"SpeedButton4", {true, true}}, {"Button12", {true, true}},
        {"SpeedButton10", {true, false}}, {"Button88", {false, true}}, {"BitBtn1", {true, true}}}},
      {"a line being entered",
       model("1", 1, "normal", "add", 1, true, 5),
       {{"Panel2", {false, true}}, {"SpeedButton1", {false, true}}, {"SpeedButton2", {false, true}},
        {"SpeedButton5", {false, true}}, {"Button12", {false, true}}, {"ComboBox2", {false, true}},
        {"Button49", {true, true}}}},
      {"a line being edited",
       model("1", 1, "normal", "edit", 1, true, 5),
       {{"Button49", {false, true}}, {"ComboBox2", {false, true}}}},
      {"closed bills, kind 1, supervisor",
       model("0", 1, "normal", "normal", 3, true, 0),
       {{"SpeedButton1", {false, false}}, {"SpeedButton3", {true, true}}, {"Button13", {true, true}},
        {"Button12", {true, false}}, {"SpeedButton9", {true, true}}, {"SpeedButton10", {true, true}},
        {"DBNavigator1", {true, true}}}},
      {"closed bills, kind 2: new bill shown but held",
       model("0", 2, "normal", "normal", 1, true, 4),
       {{"SpeedButton1", {false, true}}}},
      {"closed bills, kind 2, released by the item panel",
       model("0", 2, "normal", "normal", 1, true, 4, true),
       {{"SpeedButton1", {true, true}}}},
      {"closed bills, level 4: no delete, no reopen",
       model("0", 1, "normal", "normal", 4, true, 0),
       {{"SpeedButton3", {true, false}}, {"Button13", {false, true}}}},
      {"level 0 and below are no supervisors",
       model("0", 1, "normal", "normal", 0, true, 0),
       {{"SpeedButton3", {true, false}}, {"Button13", {false, true}}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto states = front::buttonStates(c.m);
    for (const auto &[name, want] : c.expect) {
      SCOPED_TRACE(name);
      // Without this check a misspelt name would be compared with a default state and could pass
      // by chance. A failed ASSERT also leaves the test, so the rows after it are not run.
      ASSERT_TRUE(states.contains(name));
      EXPECT_EQ(states.value(name).enabled, want.enabled);
      EXPECT_EQ(states.value(name).visible, want.visible);
    }
  }
}

// The table test above checks the model alone. This one checks that the real widgets carry out
// what the model says after each step of a bill's life.
TEST(FoodWideStates, TheWindowFollowsTheModelThroughNewCancelAndSave) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  // Compares every control named by the model with the widget of the same name. A failed ASSERT
  // leaves just this lambda, so the test goes on to its next step.
  auto matches = [&](const char *when) {
    SCOPED_TRACE(when);
    // The model is taken afresh at each call, so it reflects the window's mode and state at that
    // moment.
    const auto states = front::buttonStates(w->model());
    for (auto it = states.begin(); it != states.end(); ++it) {
      QWidget *c = w->findChild<QWidget *>(it.key());
      ASSERT_NE(c, nullptr) << it.key().toStdString();
      // isEnabled() is also false when a parent is disabled. A control on a disabled panel
      // therefore fails here if the model still calls it enabled.
      EXPECT_EQ(c->isEnabled(), it.value().enabled) << it.key().toStdString();
      // isHidden() tells whether the widget itself was hidden, so a control on a page that is not
      // in front still counts as visible. Panel2 is left out of the visibility check; its enabled
      // state is compared like the others.
      if (it.key() != "Panel2") EXPECT_EQ(!c->isHidden(), it.value().visible) << it.key().toStdString();
    }
  };
  matches("first activation");
  click(w, "SpeedButton1");
  EXPECT_EQ(w->header_mode, "add");
  EXPECT_TRUE(enabled(w, "Button88"));
  EXPECT_FALSE(enabled(w, "SpeedButton2"));
  EXPECT_FALSE(shown(w, "BitBtn1"));
  matches("new bill");
  click(w, "SpeedButton6");
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_FALSE(enabled(w, "Button88"));
  matches("cancel");
  openBill(w);
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_TRUE(enabled(w, "Button12"));
  EXPECT_TRUE(shown(w, "BitBtn1"));
  matches("saved");
  // Opening the line panel disables Panel2 as a whole, so no header work can start until Button1
  // ends the line entry.
  click(w, "BitBtn1");
  EXPECT_FALSE(child<QWidget>(w, "Panel2")->isEnabled());
  matches("line panel");
  click(w, "Button1");
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isEnabled());
  matches("line panel finished");
}

// ------------------------------------------------------------------ new bill and header

TEST(FoodWideHeader, NewBillOnAFreeTableIsSavedOpenWithItsNumberAndTable) {
  Shop s;
  fixture(*s);
  // Table 1 is taken before the window opens, so the first free table offered has to be 2 and
  // table 1 must be missing from the box.
  s->exec("update accessory_food set fg_use = '1' where acc_index = 1");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  EXPECT_TRUE(child<QLineEdit>(w, "DBEdit2")->text().startsWith("TEMP"));
  // A saved number such as BILL1000001 has 11 characters, so a temporary one of at most 10 can
  // never equal it.
  EXPECT_LE(child<QLineEdit>(w, "DBEdit2")->text().size(), 10);
  EXPECT_EQ(w->temp_bill_no, child<QLineEdit>(w, "DBEdit2")->text());
  EXPECT_EQ(text(w, "ComboBox2"), "2");   // the first free table
  // findText() gives -1 when the text is not in the list.
  EXPECT_EQ(child<QComboBox>(w, "ComboBox2")->findText("1"), -1);
  EXPECT_EQ(text(w, "ComboBox1"), "");    // no term preset
  EXPECT_EQ(text(w, "ComboBox3"), QStringLiteral("สมชาย"));
  EXPECT_EQ(focusName(), "ComboBox2");
  // Two negatives: the number box must be read-only, while the customer code box below it must
  // accept typing during header entry.
  EXPECT_FALSE(child<QLineEdit>(w, "DBEdit2")->isReadOnly() == false);
  EXPECT_FALSE(child<QLineEdit>(w, "Edit2")->isReadOnly());
  // Lines cannot be added before the first save.
  click(w, "BitBtn1");
  EXPECT_EQ(w->line_mode, "normal");

  child<QComboBox>(w, "ComboBox2")->setEditText("7");
  // Enter looks the code up and fills in name, address, term, discount and due date. It then moves
  // the focus to the save button, so staff can finish the header by keys.
  typeEnter(w, "Edit2", "0000002");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("บริษัท ทัวร์ดี"));
  EXPECT_EQ(text(w, "Edit4"), QStringLiteral("บ้านเลขที่ 0000002"));
  EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("30 ว."));
  EXPECT_EQ(text(w, "DBEdit6"), "20");
  EXPECT_FALSE(child<QLineEdit>(w, "DBEdit4")->text().isEmpty());
  EXPECT_EQ(focusName(), "Button88");
  type(w, "DBEdit3", QStringLiteral("โต๊ะริมน้ำ"));
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->header_mode, "normal");
  // The number is BILL, then the bill kind, then six digits: kind 1 and 000001 give BILL1000001. A
  // VAT bill starts with BILL2 in the same way.
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000001");
  EXPECT_EQ(text(w, "ComboBox2"), "7");
  EXPECT_EQ(one(*s, "select accessory_no from invoice where inv_no = 'BILL1000001'"), "7");
  EXPECT_EQ(one(*s, "select fg_clear from invoice where inv_no = 'BILL1000001'"), "1");
  EXPECT_EQ(one(*s, "select cust_no from invoice where inv_no = 'BILL1000001'"), "0000002");
  // The commission is not typed anywhere. It comes from the customer record, 10 for 0000002, and
  // is stored on the bill at the save.
  EXPECT_EQ(one(*s, "select cust_com from invoice where inv_no = 'BILL1000001'").toDouble(), 10);
  EXPECT_EQ(one(*s, "select ref_order from invoice where inv_no = 'BILL1000001'"), QStringLiteral("โต๊ะริมน้ำ"));
  EXPECT_EQ(one(*s, "select sale_no from invoice where inv_no = 'BILL1000001'"), "S01");
  // Saving an open bill also marks its table as used and leaves the bill's number in the counter.
  // The three records have to agree, or the next bill could be offered the same table or number.
  EXPECT_EQ(one(*s, "select fg_use from accessory_food where acc_index = 7"), "1");
  EXPECT_EQ(one(*s, "select que_res_n from que"), "BILL1000001");
  // The table box now lists the tables in use, and the bill shows on its table.
  EXPECT_NE(child<QComboBox>(w, "ComboBox2")->findText("7"), -1);
  EXPECT_EQ(child<QComboBox>(w, "ComboBox2")->findText("2"), -1);
  // Red is the mark while the bill is open. The navigator test below expects white for closed
  // bills.
  EXPECT_EQ(child<ShapeMark>(w, "Shape6")->brushColor(), QColor(Qt::red));
  EXPECT_TRUE(child<QLineEdit>(w, "Edit2")->isReadOnly());
}

TEST(FoodWideHeader, TheSaveChecksShowTheirMessagesInOrderAndSaveNothing) {
  // One refused save. With enterOnCode false the code is typed but not confirmed, so the lookup
  // has to happen in the save itself.
  struct Case {
    const char *name;
    QString date, term, staff, code;
    QStringList messages;
    bool enterOnCode = true;
  };
  // Dates are written in the Thai Buddhist year, which is 543 ahead of the common one: 2569 is
  // 2026.
  const QString today = QStringLiteral("15/03/2569");
  // 31/02 fails as a day that does not exist, and "8 ว." as a term that was typed by hand. The row
  // with a bad term and no customer expects two messages, so the term check does not stop the
  // customer check after it.
  const Case cases[] = {
      {"bad date", "31/02/2569", QStringLiteral("สด"), QStringLiteral("สมชาย"), "0000001",
       {QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...")}},
      {"empty term", today, "", QStringLiteral("สมชาย"), "0000001",
       {QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...")}},
      {"empty staff", today, QStringLiteral("สด"), "", "0000001", {QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...")}},
      {"term typed by hand", today, QStringLiteral("8 ว."), QStringLiteral("สมชาย"), "0000001",
       {QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้")}},
      {"no customer", today, QStringLiteral("สด"), QStringLiteral("สมชาย"), "",
       {QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ")}},
      {"bad term and no customer: both, in order", today, QStringLiteral("xx"), QStringLiteral("สมชาย"), "",
       {QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"), QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ")}},
      {"unknown code typed without Enter", today, QStringLiteral("สด"), QStringLiteral("สมชาย"), "9999999",
       {QStringLiteral("ไม่พบ รหัสลูกค้านี้..")}, false},
  };
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one window. Each starts a new header here and drops it with SpeedButton6 at
    // the end, since the refused save leaves the screen in header entry.
    click(w, "SpeedButton1");
    type(w, "Edit2", c.code);
    // Enter is not sent for an empty code, because on an empty box it opens the customer find page
    // instead of staying on the header.
    if (c.enterOnCode && !c.code.isEmpty()) enter(w, "Edit2");
    // Date, term and staff are written after the code. Enter on the code fills in the customer's
    // own term, which would overwrite the value under test if the order were turned round.
    type(w, "DBEdit1", c.date);
    child<QComboBox>(w, "ComboBox1")->setEditText(c.term);
    child<QComboBox>(w, "ComboBox3")->setEditText(c.staff);
    // Cleared directly before the save, so that the list compared below holds that save's messages
    // and nothing earlier.
    d.clear();
    click(w, "Button88");
    EXPECT_EQ(d.texts(), c.messages);
    EXPECT_EQ(w->header_mode, "add");
    EXPECT_TRUE(enabled(w, "Button88"));
    EXPECT_EQ(s->scalar("select count(*) from invoice").toInt(), 0);
    click(w, "SpeedButton6");
  }
  // A code typed without Enter is taken at the save, with its commission.
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox1")->setEditText(QStringLiteral("สด"));
  type(w, "Edit2", "0000002");
  d.clear();
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(one(*s, "select cust_name from invoice"), QStringLiteral("บริษัท ทัวร์ดี"));
  EXPECT_EQ(one(*s, "select cust_com from invoice").toDouble(), 10);
}

TEST(FoodWideHeader, AFirstNumberIsAskedWhenTheCounterHasAnotherHead) {
  Shop s;
  fixture(*s);
  // An empty counter has no number to continue from, so the save must ask for the first one.
  s->exec("update que set que_res_n = ''");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  // The answer is queued before the bill is opened, because the question appears in the middle of
  // the save.
  dlg::Script::queueInput("001007");
  // The answer gives just the last six digits. The head and the kind go in front of it: BILL, 1
  // and 001007 make BILL1001007. The counter then holds that full number for the next bill to
  // continue from.
  EXPECT_EQ(openBill(w), "BILL1001007");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก|เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001")});
  EXPECT_EQ(one(*s, "select que_res_n from que"), "BILL1001007");
}

TEST(FoodWideHeader, EditTheHeaderNeedsThePermissionAndKeepsTheTable) {
  Shop s;
  fixture(*s);
  Dialogs d;
  {
    // The number is the login level. The inner block closes this main window before the one for
    // level 4 is created, while the shop and its saved bill stay.
    Main m(1);
    Tfood_wide *w = m.choose("mmpos");
    ASSERT_NE(w, nullptr);
    openBill(w);
    click(w, "SpeedButton4");
    EXPECT_EQ(w->header_mode, "edit");
    EXPECT_FALSE(child<QComboBox>(w, "ComboBox2")->isEnabled());
    EXPECT_EQ(focusName(), "Edit2");
    type(w, "DBEdit3", QStringLiteral("แก้แล้ว"));
    click(w, "Button88");
    EXPECT_EQ(w->header_mode, "normal");
    EXPECT_EQ(one(*s, "select ref_order from invoice"), QStringLiteral("แก้แล้ว"));
    EXPECT_EQ(one(*s, "select accessory_no from invoice"), "3");
  }
  Main m(4);
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->edit_allowed);
  click(w, "SpeedButton4");
  EXPECT_EQ(w->header_mode, "normal");
  // The refused edit shows the supervisor panel and leaves the header mode alone.
  EXPECT_TRUE(shown(w, "Panel20"));
  // Line delete and edit ask for the supervisor too; adding a line does not.
  child<QWidget>(w, "Panel20")->hide();
  click(w, "BitBtn2");
  EXPECT_TRUE(shown(w, "Panel20"));
  EXPECT_EQ(focusName(), "Edit16");
  // Adding a line works at level 4 even though the supervisor panel from the click before is still
  // showing.
  click(w, "BitBtn1");
  EXPECT_EQ(w->line_mode, "add");
}

// ------------------------------------------------------------------ customer page

TEST(FoodWideCustomer, TheFindPageTakesACustomerByNameOrCode) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  // Browsing: Enter on the empty code box does nothing.
  enter(w, "Edit2");
  EXPECT_EQ(page(w), "TabSheet1");

  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "");
  EXPECT_EQ(page(w), "fine_cust_mobile");
  EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_EQ(focusName(), "Edit26");
  // Index 1 searches by name and index 0 by code.
  radio(w, "RadioGroup2")->setItemIndex(1);
  // Enter completes the typed start to the full customer name and moves on to Button7. That button
  // looks up the text as it stands in the box, which is why the completion matters.
  typeEnter(w, "Edit26", QStringLiteral("บริษัท"));
  EXPECT_EQ(text(w, "Edit26"), QStringLiteral("บริษัท ทัวร์ดี"));
  EXPECT_EQ(focusName(), "Button7");
  click(w, "Button7");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_EQ(w->front_cust_no, "0000002");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("บริษัท ทัวร์ดี"));
  EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("30 ว."));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();

  // The same letters taken without Enter match nothing: the pattern holds no wildcard.
  typeEnter(w, "Edit2", "");
  radio(w, "RadioGroup2")->setItemIndex(1);
  type(w, "Edit26", QStringLiteral("บริษัท"));
  click(w, "Button7");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่พบ รหัสลูกค้านี้..")});
  // A failed lookup clears both the kept customer and the code box. The customer chosen earlier,
  // 0000002, must not stay behind on the bill.
  EXPECT_EQ(w->front_cust_no, "");
  EXPECT_EQ(text(w, "Edit2"), "");
  // By code. The screen opened with no bill on its first table, so the find page's "ยกเลิก" is
  // dark for the window's life; "ใช้ข้อมูลนี้" still leaves the page.
  d.clear();
  // The failed lookup left the code box empty, so a plain Enter opens the find page once more.
  enter(w, "Edit2");
  EXPECT_FALSE(enabled(w, "Button3"));
  radio(w, "RadioGroup2")->setItemIndex(0);
  typeEnter(w, "Edit26", "0000001");
  click(w, "Button7");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(w->front_cust_no, "0000001");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

TEST(FoodWideCustomer, TheFindPagesCancelGoesBackToTheCodeBox) {
  Shop s;
  fixture(*s);
  Dialogs d;
  {
    // This main window exists only to save one bill and is gone at the end of the block. The next
    // one then opens with a bill on its table, which is what leaves Button3 enabled on the find
    // page.
    Main m;
    openBill(m.choose("mmpos"));
  }
  Main m;
  Tfood_wide *w = m.choose("mmpos");   // opens on the table in use, with its bill
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000001");
  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "");
  EXPECT_EQ(page(w), "fine_cust_mobile");
  click(w, "Button3");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_EQ(focusName(), "Edit2");
}

TEST(FoodWideCustomer, AVatBillTakesNoCustomerDiscountAndStaffNotListedGetsZero) {
  Shop s;
  fixture(*s);
  // Set before the window opens, so the screen starts in kind 2.
  setVat(*s, "1");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "0000002");
  // Customer 0000002 has a discount of 20, but the VAT bill must show 0.
  EXPECT_EQ(text(w, "DBEdit6"), "0");
  // A staff name that is not on the list is not refused. The bill keeps the name as typed and gets
  // "0" as the staff code.
  child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("คนใหม่"));
  enter(w, "ComboBox3");
  click(w, "Button88");
  EXPECT_EQ(one(*s, "select sale_no from invoice"), "0");
  EXPECT_EQ(one(*s, "select sale_name from invoice"), QStringLiteral("คนใหม่"));
  EXPECT_EQ(one(*s, "select inv_no from invoice"), "BILL2000001");
  EXPECT_EQ(one(*s, "select tax_rate from invoice").toDouble(), 7);
}

TEST(FoodWideCustomer, ThePickerFillsTheHeaderAndTheDueDate) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  // The date is typed before the customer is picked, because the due date is counted from the date
  // in the header.
  type(w, "DBEdit1", "10/01/2569");
  click(w, "Button10");
  EXPECT_EQ(globals().cust_picker_mode, "3");
  auto *picker = qobject_cast<TRef_Cust_Sql *>(windows::instance("TRef_Cust_Sql"));
  ASSERT_NE(picker, nullptr);
  // The picker holds the window it has to write back to. Mode "3" goes with a call from this
  // screen and returns to "0" when the picker closes.
  EXPECT_EQ(picker->pickTarget(), w);
  const int row = picker->list()->findExactNoCase("cust_no", "0000002");
  // A missing row is caught here before moveTo() is given a negative index.
  ASSERT_GE(row, 0);
  picker->list()->moveTo(row);
  // Closing the picker is what hands over its current row; no confirm button is pressed.
  picker->close();
  settle();
  EXPECT_EQ(globals().cust_picker_mode, "0");
  EXPECT_EQ(w->front_cust_no, "0000002");
  EXPECT_EQ(w->front_cust_name, QStringLiteral("บริษัท ทัวร์ดี"));
  EXPECT_DOUBLE_EQ(w->front_cust_com, 10);
  EXPECT_EQ(text(w, "Edit2"), "0000002");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("บริษัท ทัวร์ดี"));
  EXPECT_EQ(text(w, "Edit4"), QStringLiteral("บ้านเลขที่ 0000002"));
  EXPECT_EQ(text(w, "DBEdit6"), "20");
  EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("30 ว."));
  // The 30 day term counted from 10/01: day 40 of January, less its 31 days, is 09/02.
  EXPECT_EQ(text(w, "DBEdit4"), "09/02/2569");
  click(w, "Button88");
  EXPECT_EQ(one(*s, "select cust_no from invoice"), "0000002");
  EXPECT_EQ(one(*s, "select due_date from invoice"), "09/02/2569");
  EXPECT_EQ(one(*s, "select cust_com from invoice").toDouble(), 10);
  // A picker closed while the screen browses writes nothing into it.
  click(w, "SpeedButton1");
  click(w, "SpeedButton6");
  // Set by hand and the picker opened directly, because Button10 is dark while the screen browses.
  // The header was cancelled just before, so the picked 0000001 must not replace the 0000002 kept
  // from the earlier pick.
  globals().cust_picker_mode = "3";
  auto *late = qobject_cast<TRef_Cust_Sql *>(windows::open("TRef_Cust_Sql"));
  ASSERT_NE(late, nullptr);
  late->list()->moveTo(late->list()->findExactNoCase("cust_no", "0000001"));
  late->close();
  settle();
  EXPECT_EQ(w->front_cust_no, "0000002");
}

// ------------------------------------------------------------------ lines

TEST(FoodWideLines, LinesByCodeByNameAndTypedFreelyWithTheirTotals) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  const QString no = openBill(w);
  click(w, "BitBtn1");
  EXPECT_EQ(w->line_mode, "add");
  EXPECT_TRUE(shown(w, "Panel8"));
  EXPECT_EQ(focusName(), "MaskEdit1");
  // By code.
  typeEnter(w, "MaskEdit1", "A01");
  EXPECT_EQ(focusName(), "Edit5");
  EXPECT_EQ(text(w, "Edit10"), "60");
  EXPECT_EQ(text(w, "Edit7"), QStringLiteral("จาน"));
  typeEnter(w, "Edit5", "2");
  EXPECT_EQ(focusName(), "Edit10");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(s->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 1);
  EXPECT_EQ(one(*s, "select pro_name from invoice1"), QStringLiteral("ข้าวผัดกุ้ง"));
  // Quantity 2 at 60 gives 120. The line also takes over the bill's table, 3, although it was not
  // entered on the panel.
  EXPECT_EQ(one(*s, "select total from invoice1").toDouble(), 120);
  EXPECT_EQ(one(*s, "select accessory_no from invoice1"), "3");
  EXPECT_EQ(one(*s, "select fg_send from invoice1"), "0");
  EXPECT_EQ(text(w, "Panel3"), "120.00");
  EXPECT_EQ(w->line_mode, "add");   // the panel stays for the next line
  EXPECT_EQ(text(w, "MaskEdit1"), "");

  // By name.
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(1);
  EXPECT_EQ(text(w, "Label14"), QStringLiteral("ชื่อสินค้า (Enter ว่าง เพื่อคีย์สด)"));
  // The start of a name is enough, and it fits one product only: the other rice dish in the
  // fixture differs after the first word.
  typeEnter(w, "MaskEdit1", QStringLiteral("ข้าวมัน"));
  EXPECT_EQ(text(w, "Edit10"), "50");
  click(w, "Button2");
  EXPECT_EQ(one(*s, "select pro_no from invoice1 where pro_name = :n", {{":n", QStringLiteral("ข้าวมันไก่")}}), "A02");

  // Typed freely: Enter on the empty code box.
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  // An empty code switches the panel to free entry and opens the name box. Such a line is stored
  // without a product code and in group 98.
  typeEnter(w, "MaskEdit1", "");
  EXPECT_TRUE(shown(w, "Edit8"));
  EXPECT_EQ(focusName(), "Edit8");
  typeEnter(w, "Edit8", QStringLiteral("น้ำแข็ง"));
  type(w, "Edit5", "1");
  type(w, "Edit10", "10");
  click(w, "Button2");
  EXPECT_EQ(one(*s, "select pro_group from invoice1 where pro_name = :n", {{":n", QStringLiteral("น้ำแข็ง")}}), "98");
  EXPECT_EQ(one(*s, "select pro_no from invoice1 where pro_name = :n", {{":n", QStringLiteral("น้ำแข็ง")}}), "");
  // 120 for the first line, 50 for the second and 10 for the third make 180. No quantity was typed
  // for the second line, so it counts as 1.
  EXPECT_EQ(one(*s, "select sum_total from invoice").toDouble(), 180);
  EXPECT_EQ(w->q_detail->count(), 3);

  // Finish: the toolbar works again.
  click(w, "Button1");
  EXPECT_EQ(w->line_mode, "normal");
  EXPECT_FALSE(shown(w, "Panel8"));
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  EXPECT_TRUE(enabled(w, "Button12"));
}

// The stock mark shows the stock mode of the group list's first product until a product is taken;
// a product on the line keeps its own mode when another group is listed.
TEST(FoodWideLines, TheStockMarkFollowsTheListUntilAProductIsTaken) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w);
  click(w, "BitBtn1");
  auto *mark = child<QLabel>(w, "Label25");
  // Acts as staff choosing a group: the index is set, the activated signal is raised by hand, and
  // the events are worked off before the mark is read.
  auto group = [&](int g) {
    chooser(w)->setItemIndex(g);
    Q_EMIT chooser(w)->activated(g);
    settle();
  };
  // The number of leading spaces tells where the mark came from: one for the group list, two for a
  // product that has been taken. Group 8 holds the beer, whose stock is counted; group 1 holds the
  // rice dishes, whose stock is not.
  group(8);
  EXPECT_EQ(mark->text(), QStringLiteral(" ปรับ Stock"));
  group(1);
  EXPECT_EQ(mark->text(), QStringLiteral(" ไม่ปรับ Stock"));
  typeEnter(w, "MaskEdit1", "B01");
  EXPECT_EQ(mark->text(), QStringLiteral("  ปรับ Stock"));
  // Listing group 1 again would give the other wording if the list still decided, so the unchanged
  // text shows that the taken product does.
  group(1);
  EXPECT_EQ(mark->text(), QStringLiteral("  ปรับ Stock"));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
}

TEST(FoodWideLines, StockAndNumberRefusalsKeepThePanelAndWriteNothing) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w);
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "B01");
  EXPECT_EQ(text(w, "Edit1"), "5");
  EXPECT_EQ(child<QLabel>(w, "Label25")->text(), QStringLiteral("  ปรับ Stock"));
  // One more than the 5 on hand. The refusal must write no line and keep the panel open, so the
  // quantity can be corrected in place.
  type(w, "Edit5", "6");
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
  EXPECT_EQ(s->scalar("select count(*) from invoice1").toInt(), 0);
  EXPECT_TRUE(shown(w, "Panel8"));
  d.clear();
  type(w, "Edit5", "abc");
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ข้อมูลจำนวนไม่ถูกต้อง...")});
  // Text that is no number is replaced by 0, so the box holds a number again after the message.
  EXPECT_EQ(text(w, "Edit5"), "0");
  d.clear();
  // Exactly the stock on hand is still allowed; the limit is passed only above 5.
  type(w, "Edit5", "5");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(s->scalar("select count(*) from invoice1").toInt(), 1);
  // A code that matches nothing.
  typeEnter(w, "MaskEdit1", "ZZZ");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่พบรายการสินค้านี้...")});
}

TEST(FoodWideLines, TheQuantityChoosesThePriceLevelAndAnEditedLineCountsItsOwnStock) {
  Shop s;
  fixture(*s);
  // The three scales are the quantities at which each price level starts: from 1 the price is 60,
  // from 10 it is 55 and from 50 it is 50.
  s->exec("update scale set scale1 = 1, scale2 = 10, scale3 = 50");
  s->exec("update product set pro_sp2 = 55, pro_sp3 = 50 where pro_no = 'A01'");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w);
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  struct Case {
    const char *qty;
    QString price;
  };
  // 10 lies exactly on the second scale and already gets 55, 60 is past the third and gets 50, and
  // 2 falls back to 60. 0.5 is below the first scale, so no level fits and the price box is
  // emptied. Falling back after 60 shows that the price is chosen anew for each quantity.
  for (const Case &c : {Case{"10", "55"}, Case{"60", "50"}, Case{"2", "60"}, Case{"0.5", ""}}) {
    SCOPED_TRACE(c.qty);
    typeEnter(w, "Edit5", c.qty);
    EXPECT_EQ(text(w, "Edit10"), c.price);
  }
  // Entered again because the last row of the loop left the price empty.
  typeEnter(w, "Edit5", "10");
  click(w, "Button2");
  EXPECT_DOUBLE_EQ(s->scalar("select unit_price from invoice1").toDouble(), 55);
  // Stock: 5 on hand, a line of 4 leaves 1; editing that line may go up to 5, not 6.
  typeEnter(w, "MaskEdit1", "B01");
  type(w, "Edit5", "4");
  click(w, "Button2");
  click(w, "Button1");
  ASSERT_EQ(s->scalar("select count(*) from invoice1").toInt(), 2);
  // Moves to the beer line, the newest one, since the edit button works on the current line.
  w->q_detail->last();
  click(w, "BitBtn3");
  // The box shows what is left after the line, 5 less 4. The limit for the edit adds the line's
  // own 4 back: 1 + 4 = 5, so 6 is refused and 5 is stored.
  EXPECT_EQ(text(w, "Edit1"), "1");
  type(w, "Edit5", "6");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
  type(w, "Edit5", "5");
  d.clear();
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(s->scalar("select pro_qty from invoice1 where pro_no = 'B01'").toDouble(), 5);
}

TEST(FoodWideLines, EditAndDeleteALine) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w);
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  click(w, "Button2");
  click(w, "Button1");
  // Edit: the panel opens on the line, quantity focused.
  click(w, "BitBtn3");
  EXPECT_EQ(w->line_mode, "edit");
  EXPECT_EQ(text(w, "Edit5"), "1");
  EXPECT_EQ(text(w, "MaskEdit1"), "A01");
  EXPECT_EQ(focusName(), "Edit5");
  type(w, "Edit5", "3");
  // Unlike an added line, an edited one closes the panel when it is accepted. The bill total
  // follows at once: 3 at 60 is 180.
  click(w, "Button2");
  EXPECT_EQ(w->line_mode, "normal");
  EXPECT_FALSE(shown(w, "Panel8"));
  EXPECT_EQ(one(*s, "select pro_qty from invoice1").toDouble(), 3);
  EXPECT_EQ(one(*s, "select sum_total from invoice").toDouble(), 180);
  // By keys: an edit ended by Enter on "ตกลง" leaves the focus on the lines, so the next Enter
  // starts nothing.
  click(w, "BitBtn3");
  // Enter on the line discount box moves the focus to Button2, so the line can be accepted by a
  // second Enter.
  typeEnter(w, "Edit6", "0");
  EXPECT_EQ(focusName(), "Button2");
  enter(w, "Button2");
  EXPECT_FALSE(shown(w, "Panel8"));
  EXPECT_EQ(focusName(), "DBGrid2");
  EXPECT_EQ(one(*s, "select pro_qty from invoice1").toDouble(), 3);
  // Delete: asked first; No keeps it.
  dlg::Script::queueButton(dlg::No);
  click(w, "BitBtn2");
  EXPECT_EQ(s->scalar("select count(*) from invoice1").toInt(), 1);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "BitBtn2");
  EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("ต้องการลบข้อมูลนี้ ?")}));
  EXPECT_EQ(s->scalar("select count(*) from invoice1").toInt(), 0);
  EXPECT_EQ(one(*s, "select sum_total from invoice").toDouble(), 0);
  EXPECT_EQ(text(w, "Panel3"), "0.00");
  d.clear();
  // With no lines left, both buttons give a message of their own and neither asks a question or
  // opens the panel.
  click(w, "BitBtn2");
  click(w, "BitBtn3");
  EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("ไม่มีรายการแก้ไข...")}));
}

// ------------------------------------------------------------------ loading and search

TEST(FoodWideLoad, ClosedBillsAreBrowsedSearchedAndLoaded) {
  Shop s;
  fixture(*s);
  Dialogs d;
  {
    Main m;
    Tfood_wide *w = m.choose("mmpos");
    ASSERT_NE(w, nullptr);
    openBill(w, "3");
    click(w, "BitBtn1");
    typeEnter(w, "MaskEdit1", "A01");
    click(w, "Button2");
    click(w, "Button1");
    openBill(w, "4");
    // Bill 2 on table 4 is named differently.
    s->exec("update invoice set cust_name = :n, inv_date = '01/02/2569' where inv_no = 'BILL1000002'",
            {{":n", QStringLiteral("คุณสมศรี")}});
    // Choosing table 3 in the box loads its bill.
    child<QComboBox>(w, "ComboBox2")->setEditText("3");
    // Enter on the table box loads that table's bill with its lines and total, and moves to the
    // customer code.
    enter(w, "ComboBox2");
    EXPECT_EQ(text(w, "DBEdit2"), "BILL1000001");
    EXPECT_EQ(w->q_detail->count(), 1);
    EXPECT_EQ(text(w, "Panel3"), "60.00");
    EXPECT_EQ(focusName(), "Edit2");
  }
  Main m;
  Tfood_wide *w = m.choose("N83");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->saleMode(), "0");
  // Search by name.
  click(w, "SpeedButton5");
  EXPECT_EQ(page(w), "Inv_Seek");
  EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_EQ(radio(w, "RadioGroup4")->itemIndex(), 2);
  EXPECT_EQ(w->Query_Search->count(), 2);
  // The radio choice decides which field the search text is matched against: 1 is the date, 2 the
  // customer name and 3, used in the last test, the table number.
  radio(w, "RadioGroup3")->setItemIndex(2);
  EXPECT_EQ(text(w, "Label13"), QStringLiteral("ค้นหาชื่อลูกค้า"));
  typeEnter(w, "Edit15", QStringLiteral("คุณ"));
  EXPECT_EQ(text(w, "Edit15"), QStringLiteral("คุณสมศรี"));
  EXPECT_EQ(focusName(), "DBGrid4");
  // Leaving the search page loads the bill that the search stands on and makes it the one to
  // print.
  click(w, "Button6");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000002");
  EXPECT_EQ(text(w, "ComboBox2"), "4");
  EXPECT_EQ(w->q_master->count(), 1);
  EXPECT_EQ(globals().print_doc_no, "BILL1000002");
  EXPECT_TRUE(shown(w, "SpeedButton9"));
  EXPECT_TRUE(shown(w, "SpeedButton10"));
  // Search by date with the start of a date.
  click(w, "SpeedButton5");
  radio(w, "RadioGroup3")->setItemIndex(1);
  typeEnter(w, "Edit15", "01/02");
  EXPECT_EQ(text(w, "Edit15"), "01/02/2569");
  // Only the open bills; back with an empty result empties the screen.
  radio(w, "RadioGroup4")->setItemIndex(0);
  EXPECT_EQ(w->Query_Search->count(), 0);
  // With no bill to load, the header and lines are emptied and Button12 goes dark, so nothing of
  // the earlier bill can be worked on.
  click(w, "Button6");
  EXPECT_EQ(text(w, "DBEdit2"), "");
  EXPECT_EQ(w->q_detail->count(), 0);
  EXPECT_FALSE(enabled(w, "Button12"));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

TEST(FoodWideLoad, TheNavigatorLoadsEachClosedBillButNotOverAHeaderBeingEntered) {
  Shop s;
  fixture(*s);
  Dialogs d;
  {
    Main m;
    Tfood_wide *w = m.choose("mmpos");
    ASSERT_NE(w, nullptr);
    openBill(w, "3");
    openBill(w, "4");
  }
  // Both bills closed on table 3.
  s->exec("update invoice set fg_clear = '0', accessory_no = '3'");
  s->exec("update invoice set cust_name = 'second' where inv_no = 'BILL1000002'");
  s->exec("update accessory_food set fg_use = '0'");
  Main m;
  Tfood_wide *w = m.choose("N83");
  ASSERT_NE(w, nullptr);
  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  enter(w, "ComboBox2");
  // An open table shows one bill, but closed ones add up, so the list holds both and starts on the
  // first.
  EXPECT_EQ(w->q_master->count(), 2);
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000001");
  click(child<QWidget>(w, "DBNavigator1"), "nbNext");
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000002");
  EXPECT_EQ(text(w, "Edit3"), "second");
  EXPECT_TRUE(shown(w, "SpeedButton9"));
  EXPECT_EQ(child<ShapeMark>(w, "Shape6")->brushColor(), QColor(Qt::white));
  // While the header is edited, moving the list leaves the header being entered.
  click(w, "SpeedButton4");
  ASSERT_EQ(w->header_mode, "edit");
  type(w, "DBEdit3", QStringLiteral("กำลังแก้"));
  // The list may move, but the screen must keep the second bill's number and the unsaved text.
  // Otherwise a save would put that text on the wrong bill.
  click(child<QWidget>(w, "DBNavigator1"), "nbPrior");
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000002");
  EXPECT_EQ(text(w, "DBEdit3"), QStringLiteral("กำลังแก้"));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

// ------------------------------------------------------------------ kinds and modes

TEST(FoodWideModes, OnTheClosedBillsScreenKindTwoANewBillReleasedByTheItemPanelIsStoredOpen) {
  Shop s;
  fixture(*s);
  setVat(*s, "1");
  Dialogs d;
  {
    Main m;
    openBill(m.choose("mmpos"), "3");
  }
  // The bill and its table are closed together, as a closed bill no longer holds its table.
  s->exec("update invoice set fg_clear = '0'");
  s->exec("update accessory_food set fg_use = '0'");
  Main m;
  Tfood_wide *w = m.choose("N83");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(shown(w, "SpeedButton1"));
  // On this screen and kind the button is visible but held until the line panel has been opened
  // and finished once, as the two clicks on BitBtn1 and Button1 do below.
  EXPECT_FALSE(enabled(w, "SpeedButton1"));
  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  enter(w, "ComboBox2");
  ASSERT_EQ(text(w, "DBEdit2"), "BILL2000001");
  click(w, "BitBtn1");
  click(w, "Button1");
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText("5");
  typeEnter(w, "Edit2", "0000001");
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  // The new bill is stored open and takes its table, although the screen itself is in sale mode
  // "0".
  EXPECT_EQ(one(*s, "select fg_clear from invoice where inv_no = 'BILL2000002'"), "1");
  EXPECT_EQ(one(*s, "select fg_use from accessory_food where acc_index = 5"), "1");
  // The save put the screen back in state 5: the new-bill button is held again.
  EXPECT_FALSE(enabled(w, "SpeedButton1"));
}

TEST(FoodWideModes, AClosedBillEditedOnTheNewSalesScreenStaysClosed) {
  Shop s;
  fixture(*s);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  openBill(w, "3");
  // Closed behind the screen's back, so the window still holds the bill as open. Going to the
  // search page and back loads it again in its closed state.
  s->exec("update invoice set fg_clear = '0', fg_time = '0'");
  s->exec("update accessory_food set fg_use = '0'");
  click(w, "SpeedButton5");
  click(w, "Button6");
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000001");
  click(w, "SpeedButton4");
  type(w, "DBEdit3", QStringLiteral("แก้หลังปิด"));
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(one(*s, "select ref_order from invoice"), QStringLiteral("แก้หลังปิด"));
  // The save stores the changed header but must not turn the bill back to open or mark its table
  // as used, even though new bills on this screen are stored open.
  EXPECT_EQ(one(*s, "select fg_clear from invoice"), "0");
  EXPECT_EQ(one(*s, "select fg_use from accessory_food where acc_index = 3"), "0");
}

TEST(FoodWideModes, TheScreenKeepsItsKindWhenAnotherWindowChangesTheEntryKind) {
  Shop s;
  fixture(*s);
  setVat(*s, "1");
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  // The global kind is shared between windows. The screen must go on with the kind it opened with,
  // 2, which the tax rate of 7 on the saved bill shows.
  globals().entry_doc_kind = 3;   // the purchase window opened meanwhile
  QList<std::pair<int, int>> prints;
  // The hook notes the print settings at the moment of printing. It is reached through the class
  // and not through one window, and it refers to the local list, so it has to be emptied before
  // the test ends.
  Tfood_wide::printHook() = [&](Tfood_wide *, int) {
    prints << std::make_pair(globals().print_doc_kind, globals().print_doc_variant);
  };
  openBill(w, "3");
  EXPECT_EQ(one(*s, "select tax_rate from invoice").toDouble(), 7);
  // The print buttons are shown on the closed-bills screen; their handlers print as a sale.
  w->SpeedButton10Click();
  w->SpeedButton9Click();
  // The first number is the kind, 2 and not the 3 set above. The second is the variant: 2 for
  // SpeedButton10 and 1 for SpeedButton9.
  EXPECT_EQ(prints, (QList<std::pair<int, int>>{{2, 2}, {2, 1}}));
  EXPECT_EQ(globals().print_place_no, "3");
  Tfood_wide::printHook() = nullptr;
}

TEST(FoodWideModes, AVatBillShowsItsTaxAndAnEditedCodeKeepsTheReference) {
  Shop s;
  fixture(*s);
  // With these settings the price already contains the tax: 107 is split into 100 before tax and 7
  // at 7 percent, and the amount to pay stays 107.
  setVat(*s, "1", "1");
  addProduct(*s, "V01", QStringLiteral("ชุดอาหาร"), "2", 107);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  typeEnter(w, "Edit2", "0000001");
  type(w, "DBEdit3", QStringLiteral("อ้างอิงเดิม"));
  click(w, "Button88");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "V01");
  click(w, "Button2");
  click(w, "Button1");
  EXPECT_EQ(text(w, "Label55"), "100.00");
  EXPECT_EQ(text(w, "Label16"), "7.00");
  EXPECT_EQ(text(w, "Panel3"), "107.00");
  EXPECT_TRUE(shown(w, "Label16"));
  EXPECT_TRUE(shown(w, "Label44"));
  EXPECT_FALSE(shown(w, "DBEdit6"));
  // Re-entering the code while the header is edited keeps the reference.
  click(w, "SpeedButton4");
  // This text is never saved. Enter on the code brings back the reference stored with the bill,
  // and the save below must keep that one while it takes the new customer.
  type(w, "DBEdit3", QStringLiteral("พิมพ์ทับ"));
  typeEnter(w, "Edit2", "0000002");
  EXPECT_EQ(text(w, "DBEdit3"), QStringLiteral("อ้างอิงเดิม"));
  EXPECT_EQ(text(w, "DBEdit6"), "0");   // no customer discount on a VAT bill
  click(w, "Button88");
  EXPECT_EQ(one(*s, "select cust_no from invoice"), "0000002");
  EXPECT_EQ(one(*s, "select ref_order from invoice"), QStringLiteral("อ้างอิงเดิม"));
  EXPECT_DOUBLE_EQ(s->scalar("select sum_total from invoice").toDouble(), 107);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

// ------------------------------------------------------------------ both engines

class FoodWideSaves : public ShopTest {};

// Runs once for each database engine, so that amounts, Thai text and the table marks are checked
// to come back the same from both.
TEST_P(FoodWideSaves, ABillWithLinesIsSavedAndReloadedExactly) {
  SHOP_OR_SKIP(shop);
  fixture(*shop);
  Dialogs d;
  Main m;
  Tfood_wide *w = m.choose("mmpos");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(openBill(w, "5"), "BILL1000001");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  type(w, "Edit5", "2");
  type(w, "Edit6", "10");
  click(w, "Button2");
  typeEnter(w, "MaskEdit1", "");
  typeEnter(w, "Edit8", QStringLiteral("ค่าบริการ"));
  type(w, "Edit5", "1");
  type(w, "Edit10", "20.5");
  click(w, "Button2");
  click(w, "Button1");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 2);
  // 2 at 60 is 120, less 10 percent is 108, and the freely typed line adds 20.50, which makes
  // 128.50.
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 108 + 20.5);
  // A second bill, then table 5 again: the first bill comes back as saved.
  openBill(w, "6");
  child<QComboBox>(w, "ComboBox2")->setEditText("5");
  enter(w, "ComboBox2");
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000001");
  EXPECT_EQ(w->q_detail->count(), 2);
  EXPECT_EQ(text(w, "Panel3"), "128.50");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("ลูกค้าทั่วไป"));
  EXPECT_EQ(text(w, "ComboBox3"), QStringLiteral("สมชาย"));
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 6").toString(), "1");
  // The search finds both by table number; back loads the chosen one.
  click(w, "SpeedButton5");
  EXPECT_EQ(w->Query_Search->count(), 2);
  radio(w, "RadioGroup3")->setItemIndex(3);
  typeEnter(w, "Edit15", "6");
  click(w, "Button6");
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000002");
  EXPECT_EQ(text(w, "ComboBox2"), "6");
}

// Supplies the engines for the parameterised test above; without it that test would have no
// parameters to run with.
VELMORA_BOTH_ENGINES(FoodWideSaves);

} // namespace
