// The credit box of the customer and supplier registers shows the stored term of the row the list
// stands on, a term outside the drop-down list included, and is empty when the table is.
#include "registers/register_window.h"
#include "register_test_util.h"

#include "core/program_globals.h"

using namespace regtest;

namespace {

struct CreditCase {
  const char *className;
  const char *table;
};

class CreditTermBox : public ::testing::TestWithParam<CreditCase> {
protected:
  void SetUp() override {
    shop = TestShop::make();
    shop->applyToGlobals();
    globals().cust_picker_mode = "0";
    globals().supp_picker_mode = "0";
  }
  void addRow(const QString &no, const QString &term) {
    shop->exec(QStringLiteral("insert into %1 (cust_no, cust_name, cust_cre) values (:a, 'Row', :b)")
                   .arg(QLatin1String(GetParam().table)),
               {{":a", no}, {":b", term}});
  }
  std::unique_ptr<TestShop> shop;
};

TEST_P(CreditTermBox, ShowsTheStoredTermOfTheCurrentRow) {
  ScriptedDialogs d;
  addRow("0000001", QStringLiteral("30 ว."));
  addRow("0000002", QStringLiteral("45 ว."));   // not one of the listed terms
  auto *w = open<registers::RegisterWindow>(GetParam().className);
  ASSERT_NE(w, nullptr);
  w->list()->moveTo(0);
  EXPECT_EQ(text(w, "DBComboBox1"), QStringLiteral("30 ว."));
  w->list()->moveTo(1);
  EXPECT_EQ(text(w, "DBComboBox1"), QStringLiteral("45 ว."));
  w->list()->moveTo(0);
  EXPECT_EQ(text(w, "DBComboBox1"), QStringLiteral("30 ว."));
  closeWindow(w);
}

TEST_P(CreditTermBox, IsEmptyWithNoRows) {
  ScriptedDialogs d;
  auto *w = open<registers::RegisterWindow>(GetParam().className);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBComboBox1"), QString());
  closeWindow(w);
}

INSTANTIATE_TEST_SUITE_P(Registers, CreditTermBox,
                         ::testing::Values(CreditCase{"TRef_Cust_Sql", "customer"},
                                           CreditCase{"TRef_Supply_Sql", "supply"}),
                         [](const auto &info) { return std::string(info.param.className); });

} // namespace
