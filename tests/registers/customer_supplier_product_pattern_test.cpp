// What the customer, supplier and product registers share, driven from one table of their
// differences: the menu item that opens each, the button states of the three modes, read-only
// boxes, the Refresh button and the help picture.
#include "registers/register_window.h"
#include "register_test_util.h"

#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/shell.h"
#include "support/opened_files.h"

#include <QDir>
#include <QFile>

using namespace regtest;

namespace {

// One row per register. The table and column names are pasted into the SQL text, since names can't
// be bound as parameters, so they must be plain identifiers.
struct RegisterCase {
  const char *className;
  void (TMAIN::*menu)();
  const char *caption;
  const char *saveName, *searchName, *keyBox, *nameBox;
  bool keyWritableInEdit;
  const char *envelopeName;   // nullptr: no envelope
  const char *helpFile;       // nullptr: no help picture
  const char *insertRow;      // fixture row
  const char *table, *keyColumn, *nameColumn;
};

// The supplier table uses the same cust_ column names as the customer table. Only the customer
// register keeps its key locked in edit mode, and the product register has other save and search
// buttons, no envelope and no help video.
const RegisterCase kRegisters[] = {
    {"TRef_Cust_Sql", &TMAIN::N44Click, " ทะเบียนลูกค้า", "Button8", "BitBtn1", "DBEdit1", "DBEdit2", false,
     "SpeedButton9", "help_Brenholm/bh_ref_cust.mp4",
     "insert into customer (cust_no, cust_name, cust_cre) values ('0000001', 'Row', 'สด')", "customer", "cust_no",
     "cust_name"},
    {"TRef_Supply_Sql", &TMAIN::N27Click, " ทะเบียนผู้ขาย", "Button8", "BitBtn1", "DBEdit1", "DBEdit2", true,
     "SpeedButton9", "help_Brenholm/bh_ref_supply.mp4",
     "insert into supply (cust_no, cust_name, cust_cre) values ('S1', 'Row', 'สด')", "supply", "cust_no",
     "cust_name"},
    {"TRef_Part_Sql", &TMAIN::N092Click, " ทะเบียน สินค้า อะไหล่ และค่าบริการ", "SpeedButton8", "SpeedButton5",
     "DBEdit6", "DBEdit7", true, nullptr, nullptr,
     "insert into product (pro_no, pro_name, pro_group, tax_rate, cut_stock) values ('P1', 'Row', '1', 7, '1')",
     "product", "pro_no", "pro_name"},
};

class RegisterPatternTest : public ::testing::TestWithParam<RegisterCase> {
protected:
  void SetUp() override {
    shop = TestShop::make();
    shop->applyToGlobals();
    shop->exec(GetParam().insertRow);
  }
  // Opens the register through its menu item, as the user does.
  registers::RegisterWindow *openFromMenu() {
    // Replaced before the main window is built, so that ending it in a test runs an empty
    // function.
    TMAIN::terminateHook() = [] {};
    main = std::make_unique<TMAIN>();
    (main.get()->*GetParam().menu)();
    // The menu handler returns nothing, so the window is looked up by class name. A missing window
    // or one of another type gives null, which the tests check before use.
    auto *w = dynamic_cast<registers::RegisterWindow *>(windows::instance(GetParam().className));
    if (w) w->FormActivate();
    return w;
  }
  std::unique_ptr<TestShop> shop;
  std::unique_ptr<TMAIN> main;
  ScriptedDialogs d;
};

TEST_P(RegisterPatternTest, ButtonsAndBoxesFollowTheMode) {
  const RegisterCase &c = GetParam();
  auto *w = openFromMenu();
  ASSERT_NE(w, nullptr) << c.className;
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
  EXPECT_EQ(text(w, c.nameBox), "Row");

  // Buttons that work only in normal mode; the editing list holds cancel and save, which work only
  // in add and edit. No button is in both lists, so one flag decides the state of each.
  QStringList browse = {"SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton2", c.searchName, "DBNavigator1"};
  if (c.envelopeName) browse << c.envelopeName;
  const QStringList editing = {"SpeedButton6", c.saveName};
  // Add and edit share one set of states. The label tells which of the five calls failed.
  auto expectStates = [&](bool normal, const char *when) {
    for (const QString &b : browse) EXPECT_EQ(enabled(w, b), normal) << when << " " << b.toStdString();
    for (const QString &b : editing) EXPECT_EQ(enabled(w, b), !normal) << when << " " << b.toStdString();
  };
  expectStates(true, "normal");
  EXPECT_TRUE(box(w, c.keyBox)->isReadOnly());
  EXPECT_TRUE(box(w, c.nameBox)->isReadOnly());

  click(w, "SpeedButton1");
  EXPECT_EQ(w->mode(), "add");
  expectStates(false, "add");
  EXPECT_FALSE(box(w, c.nameBox)->isReadOnly());
  click(w, "SpeedButton6");
  EXPECT_EQ(w->mode(), "normal");
  expectStates(true, "after cancel");
  EXPECT_TRUE(box(w, c.nameBox)->isReadOnly());

  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  expectStates(false, "edit");
  EXPECT_EQ(box(w, c.keyBox)->isReadOnly(), !c.keyWritableInEdit);
  // Buttons of the other modes do nothing while editing.
  w->SpeedButton1Click();
  w->SpeedButton4Click();
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1").arg(c.table)).toInt(), 1);
  type(w, c.nameBox, "Saved");
  click(w, c.saveName);
  EXPECT_EQ(w->mode(), "normal");
  expectStates(true, "after save");
  // Needs no condition, as the table holds just the one fixture row.
  EXPECT_EQ(shop->scalar(QStringLiteral("select %1 from %2").arg(c.nameColumn, c.table)).toString(), "Saved");
  closeWindow(w);
}

TEST_P(RegisterPatternTest, RefreshShowsRowsSavedElsewhereExceptInTheProductRegister) {
  const RegisterCase &c = GetParam();
  auto *w = openFromMenu();
  ASSERT_NE(w, nullptr);
  // Written behind the window's back, so the boxes still show "Row" until something reads the
  // table again.
  shop->exec(QStringLiteral("update %1 set %2 = 'Changed elsewhere'").arg(c.table, c.nameColumn));
  click(w, "SpeedButton11");
  // Refresh in the product register does not read the table again, so its box must keep "Row"
  // although the stored name has changed.
  const bool reads = QString(c.className) != "TRef_Part_Sql";
  EXPECT_EQ(text(w, c.nameBox), reads ? QStringLiteral("Changed elsewhere") : QStringLiteral("Row"));
  closeWindow(w);
}

TEST_P(RegisterPatternTest, HelpPictureOpensTheRegistersVideoWhenItExists) {
  const RegisterCase &c = GetParam();
  opened::Files opened(*shop);
  auto *w = openFromMenu();
  ASSERT_NE(w, nullptr);
  // Looked up by type as well as name, and without the child helper because for the product
  // register finding nothing is the expected result.
  auto *img = w->findChild<widgets::ClickLabel *>("Image1");
  if (!c.helpFile) {
    EXPECT_EQ(img, nullptr);   // the product register's Image1 is the product picture
  } else {
    ASSERT_NE(img, nullptr);
    ASSERT_TRUE(opened::addFile(*shop, c.helpFile));
    Q_EMIT img->clicked();
    ASSERT_EQ(opened.list.size(), 1);
    EXPECT_TRUE(opened.list[0].endsWith(c.helpFile)) << opened.list[0].toStdString();
  }
  closeWindow(w);
}

// Names each run after its class; GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registers, RegisterPatternTest, ::testing::ValuesIn(kRegisters),
                         [](const ::testing::TestParamInfo<RegisterCase> &i) { return std::string(i.param.className); });

} // namespace
