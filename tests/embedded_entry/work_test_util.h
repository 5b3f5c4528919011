#pragma once
// Driving the embedded-entry windows as the staff do: a test shop whose embedded document file
// holds a few registers, the main window, a window opened from its hidden menu item.
#include "embedded_entry/embedded_db.h"
#include "embedded_entry/work_window.h"
#include "front/food_wide_test_util.h"
#include "platform/install_settings.h"

namespace worktest {

using fwtest::click;
using fwtest::enter;
using fwtest::settle;
using fwtest::text;
using fwtest::type;
using fwtest::typeEnter;

// A shop with its embedded file open for fixture rows and checks.
struct Shop {
  std::unique_ptr<TestShop> shop = TestShop::make();
  db::Connection file;
  Shop() {
    shop->applyToGlobals();
    embedded::open(file, "test");
  }
  int exec(const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) { return file.exec(sql, p); }
  QVariant scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) { return file.scalar(sql, p); }
  void addCustomer(const QString &table, const QString &no, const QString &name, const QString &cre = QStringLiteral("สด"),
                   double disc = 0) {
    exec(QStringLiteral("insert into %1 (cust_no, cust_name, cust_add1, cust_add4, cust_cre, cust_disc) "
                        "values (:a, :b, :c, 'เชียงใหม่', :d, :e)").arg(table),
         {{":a", no}, {":b", name}, {":c", "บ้านเลขที่ " + no}, {":d", cre}, {":e", disc}});
  }
  void addProduct(const QString &no, const QString &name, double sprice, double bprice, const QString &cutStock,
                  double total, double taxRate = 7) {
    exec("insert into product (pro_no, pro_name, pro_unit, tax_rate, cut_stock, pro_bprice, pro_sprice, pro_sp2, pro_sp3, "
         "pro_sp4, pro_sp5, pro_total, warn_term) values (:a, :b, 'ชิ้น', :t, :c, :bp, :p, :p, :p, :p, :p, :tot, '')",
         {{":a", no}, {":b", name}, {":t", taxRate}, {":c", cutStock}, {":bp", bprice}, {":p", sprice}, {":tot", total}});
  }
  void addStaff(const QString &no, const QString &name) {
    exec("insert into sale (sale_no, sale_name) values (:a, :b)", {{":a", no}, {":b", name}});
  }
  void set(const QString &column, const QString &value) {
    exec(QStringLiteral("update tavinsys set %1 = :v").arg(column), {{":v", value}});
  }
};

// The messages shown since the last clear (input boxes left out).
inline QStringList messages() {
  QStringList out;
  for (const dlg::Record &r : dlg::Script::records())
    if (r.kind != QLatin1String("input")) out << r.text;
  return out;
}

// Opens a window from its menu item of the main window and returns it.
template <class T>
T *open(fwtest::Main &m, const QString &item, const QString &className) {
  QAction *a = m.main->item(item);
  EXPECT_NE(a, nullptr) << item.toStdString();
  if (!a) return nullptr;
  a->setEnabled(true);
  a->trigger();
  settle();
  auto *w = qobject_cast<T *>(windows::instance(className));
  if (w) {
    w->activateWindow();
    QTest::qWait(1);
    settle();
  }
  return w;
}

inline Twork *openWork(fwtest::Main &m) { return open<Twork>(m, "mm", "Twork"); }

} // namespace worktest
