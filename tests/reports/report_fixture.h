#pragma once
// Documents of every kind for the report windows: sales of kinds 1 and 2 (restaurant and room
// bills, line types 1 to 3, a line outside the period), purchases of kinds 3 and 4, a document
// without lines, the suite that starts on them, and the helpers to open a report window, process
// it and read its rows.
#include "registers/register_test_util.h"
#include "reports/report_frame.h"

#include "core/program_globals.h"

#include <QDateEdit>
#include <QFile>

namespace reptest {

using namespace regtest;

struct Line {
  QString pro_no, pro_name;
  double qty, unit_price, price, tax, total;
  int pro_type = 3;
  QString attrib = {};
  QString accessory_no = {};
  QString pro_group = QStringLiteral("1");
  double com_price = 0;
};

inline void sale(TestShop &s, const QString &no, const QString &date, const QString &invType, const QString &cust,
                 const QString &staffNo, const QString &staffName, double discount, const QList<Line> &lines,
                 const QString &time = QStringLiteral("10:00:00"), const QString &acc = QStringLiteral("T1"),
                 double custCom = 0, const QString &due = {}) {
  double total = 0, tax = 0;
  for (const Line &l : lines) total += l.price, tax += l.tax;
  s.exec("insert into invoice (inv_no, of_no, inv_type, inv_date, inv_time, accessory_no, cust_no, cust_name, sale_no, "
         "sale_name, discount, total, tax, sum_total, cust_disc, cust_com, due_date, fg_clear, time_begin, time_end) "
         "values (:n, '001', :t, :d, :tm, :a, :c, :cn, :s, :sn, :disc, :tot, :tax, :sum, 0, :com, :due, '0', :d, :d)",
         {{":n", no}, {":t", invType}, {":d", date}, {":tm", time}, {":a", acc}, {":c", "C-" + cust}, {":cn", cust},
          {":s", staffNo}, {":sn", staffName}, {":disc", discount}, {":tot", total}, {":tax", tax},
          {":sum", total - discount + tax}, {":com", custCom}, {":due", due.isEmpty() ? date : due}});
  for (const Line &l : lines)
    s.exec("insert into invoice1 (of_no, inv_no, inv_date, inv_time, cust_no, pro_no, pro_name, pro_group, pro_type, "
           "accessory_no, attrib, pro_qty, pro_unit, unit_price, com_price, discount, price, tax, total, stk_post, "
           "tax_rate) values ('001', :n, :d, :tm, :c, :p, :pn, :g, :pt, :a, :at, :q, 'ชิ้น', :u, :cp, 0, :pr, :tx, "
           ":tt, 1, 7)",
           {{":n", no}, {":d", date}, {":tm", time}, {":c", "C-" + cust}, {":p", l.pro_no}, {":pn", l.pro_name},
            {":g", l.pro_group}, {":pt", l.pro_type}, {":a", l.accessory_no.isEmpty() ? acc : l.accessory_no},
            {":at", l.attrib}, {":q", l.qty}, {":u", l.unit_price}, {":cp", l.com_price}, {":pr", l.price},
            {":tx", l.tax}, {":tt", l.total}});
}

inline void purchase(TestShop &s, const QString &no, const QString &date, const QString &supplier, double discount,
                     const QList<Line> &lines) {
  double total = 0, tax = 0;
  for (const Line &l : lines) total += l.price, tax += l.tax;
  s.exec("insert into order0 (inv_no, of_no, inv_date, cust_no, cust_name, discount, total, tax, sum_total, cust_disc) "
         "values (:n, '001', :d, :c, :cn, :disc, :tot, :tax, :sum, 0)",
         {{":n", no}, {":d", date}, {":c", "S-" + supplier}, {":cn", supplier}, {":disc", discount}, {":tot", total},
          {":tax", tax}, {":sum", total - discount + tax}});
  for (const Line &l : lines)
    s.exec("insert into order1 (inv_no, of_no, inv_date, cust_no, pro_no, pro_name, attrib, pro_qty, pro_unit, "
           "unit_price, discount, price, tax, total, stk_post, tax_rate) values (:n, '001', :d, :c, :p, :pn, :at, :q, "
           "'ชิ้น', :u, 0, :pr, :tx, :tt, 2, 7)",
           {{":n", no}, {":d", date}, {":c", "S-" + supplier}, {":p", l.pro_no}, {":pn", l.pro_name},
            {":at", l.attrib}, {":q", l.qty}, {":u", l.unit_price}, {":pr", l.price}, {":tx", l.tax},
            {":tt", l.total}});
}

inline void product(TestShop &s, const QString &no, const QString &name) {
  s.exec("insert into product (pro_no, pro_name, pro_group, pro_total, cut_stock) values (:n, :m, '1', 0, '1')",
         {{":n", no}, {":m", name}});
}

// The shop of every report test: products P1 to P3 and these documents (dates of January 2567):
//   ABCD1000001 05/01/2567 kind 1, restaurant, Somchai/S1, discount 5: P1 2 x 50, P2 1 x 30 (type 2)
//   ABCD2000001 10/01/2567 kind 2, room bill, Malee/S2, discount 10: P1 1 x 100 tax 7, P3 3 x 20 tax 4.2 (type 1)
//   ABCD2000002 31/01/2567 kind 2, restaurant, Somchai/S1, discount 0: P2 2 x 40 tax 5.6
//   ABCD2000003 15/01/2567 kind 2, restaurant, no lines, discount 3
//   ABCD2000004 01/02/2567 kind 2, restaurant (outside January): P1 1 x 999
//   ABCD3000001 06/01/2567 kind 3, supplier Alpha, discount 2: P1 10 x 20
//   ABCD4000001 07/01/2567 kind 4, supplier Beta, discount 0: P2 5 x 10 tax 3.5, P3 1 x 8 tax 0.56
inline void everyKind(TestShop &s) {
  product(s, "P1", QStringLiteral("ข้าวผัด"));
  product(s, "P2", QStringLiteral("ต้มยำ"));
  product(s, "P3", QStringLiteral("น้ำเปล่า"));
  s.exec("insert into sale (sale_no, sale_name, sale_com) values ('S1', 'Somchai', 5), ('S2', 'Malee', 10)");
  sale(s, "ABCD1000001", "05/01/2567", "2", "Ann", "S1", "Somchai", 5,
       {{"P1", QStringLiteral("ข้าวผัด"), 2, 50, 100, 0, 100, 3, "เผ็ด"},
        {"P2", QStringLiteral("ต้มยำ"), 1, 30, 30, 0, 30, 2, "ไม่เผ็ด"}});
  sale(s, "ABCD2000001", "10/01/2567", "1", "Bob", "S2", "Malee", 10,
       {{"P1", QStringLiteral("ข้าวผัด"), 1, 100, 100, 7, 107, 3, "เผ็ด", "R1"},
        {"P3", QStringLiteral("น้ำเปล่า"), 3, 20, 60, 4.2, 64.2, 1, {}, "R1"}},
       "21:15:00", "R1", 10);
  sale(s, "ABCD2000002", "31/01/2567", "2", "Ann", "S1", "Somchai", 0,
       {{"P2", QStringLiteral("ต้มยำ"), 2, 40, 80, 5.6, 85.6, 3, "เผ็ด"}}, "23:59:59", "T2");
  sale(s, "ABCD2000003", "15/01/2567", "2", "Carl", "S1", "Somchai", 3, {});
  sale(s, "ABCD2000004", "01/02/2567", "2", "Ann", "S1", "Somchai", 0,
       {{"P1", QStringLiteral("ข้าวผัด"), 1, 999, 999, 0, 999, 3}});
  purchase(s, "ABCD3000001", "06/01/2567", "Alpha", 2, {{"P1", QStringLiteral("ข้าวผัด"), 10, 20, 200, 0, 200}});
  purchase(s, "ABCD4000001", "07/01/2567", "Beta", 0,
           {{"P2", QStringLiteral("ต้มยำ"), 5, 10, 50, 3.5, 53.5}, {"P3", QStringLiteral("น้ำเปล่า"), 1, 8, 8, 0.56, 8.56}});
}

inline void setHaveVat(TestShop &s, const QString &v) {
  s.setSetting("have_vat", v);
  globals().cfg_have_vat = v;
}

// A report suite whose every test starts on the shop of every kind (everyKind) with its
// dialogs scripted.
class ReportTest : public ShopFixture {
protected:
  void arrange() override { everyKind(*shop); }
  ScriptedDialogs d;
};

inline QDate be(int d, int m, int beYear) { return QDate(beYear - 543, m, d); }

inline void setPeriod(QWidget *w, const QDate &from, const QDate &to) {
  w->findChild<QDateEdit *>("Picker1")->setDate(from);
  w->findChild<QDateEdit *>("Picker2")->setDate(to);
}

// The values of one field over the rows of the last processing.
inline QStringList column(reports::ReportWindow *w, const QString &field) {
  QStringList out;
  for (int r = 0; r < w->rowCount(); ++r) out << w->str(r, field);
  return out;
}

inline QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The CSV folder of the shop, created as the installation lays it out.
inline QString csvPath(TestShop &s, const QString &name) { return s.file("CSV/" + name); }

} // namespace reptest
