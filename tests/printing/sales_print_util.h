/*
 * Gives the sales print tests default header and line rows and inserts them, or a customer row,
 * into the test shop's database. A test changes only the fields it checks. The rows belong
 * together only through the bill and customer numbers, so the caller must pass addLine the number
 * used in addBill.
 */
#pragma once
// Fixture rows and page-model helpers for the sales document prints and their dispatch.
#include "support/print_check.h"
#include "support/test_shop.h"

#include <QString>

namespace salesprint {

// A bill header (kind from the fifth character of the number).
struct Bill {
  // The fifth character is '2', so this default is a kind 2 bill; a kind 1 bill needs a number
  // such as BILL1000001.
  QString no = QStringLiteral("BILL2000045");
  QString custNo = QStringLiteral("0000001");
  QString custName = QStringLiteral("คุณสมชาย ใจดี");
  QString ref = QStringLiteral("PO-77");
  QString date = QStringLiteral("15/03/2568");
  QString saleNo = QStringLiteral("S01");
  QString cre = QStringLiteral("30 ว.");
  // 15/03 plus 30 days, as March has 31 (45 - 31 = 14). It is a plain value and does not follow a
  // changed date or cre.
  QString due = QStringLiteral("14/04/2568");
  double taxRate = 7;
  double discount = 0;
  double custDisc = 0;
};

struct Line {
  QString proNo;
  QString name;
  double qty = 1;
  double unitPrice = 0;
  double discount = 0;   // percent
  // Never worked out from qty, unitPrice and discount; left alone it is stored as 0.
  double price = 0;      // as stored
  double taxRate = 7;
  QString attrib;
  QString attrib2;
  QString unit = QStringLiteral("จาน");
};

inline void addBill(TestShop &shop, const Bill &b) {
  shop.exec("insert into invoice (inv_no, cust_no, cust_name, ref_order, inv_date, sale_no, cust_cre, due_date, "
            "tax_rate, discount, cust_disc, fg_clear) values (:no, :cn, :cname, :ref, :d, :s, :cre, :due, :tr, :disc, "
            ":cd, '0')",
            {{":no", b.no}, {":cn", b.custNo}, {":cname", b.custName}, {":ref", b.ref}, {":d", b.date},
             {":s", b.saleNo}, {":cre", b.cre}, {":due", b.due}, {":tr", b.taxRate}, {":disc", b.discount},
             {":cd", b.custDisc}});
}

inline void addLine(TestShop &shop, const QString &billNo, const Line &l, int proType = 0) {
  shop.exec("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, tax_rate, "
            "attrib, attrib2, pro_type) values (:no, :p, :n, :q, :u, :up, :d, :pr, :tr, :a, :a2, :pt)",
            {{":no", billNo}, {":p", l.proNo}, {":n", l.name}, {":q", l.qty}, {":u", l.unit}, {":up", l.unitPrice},
             {":d", l.discount}, {":pr", l.price}, {":tr", l.taxRate}, {":a", l.attrib}, {":a2", l.attrib2},
             {":pt", proType}});
}

// The stored name differs from Bill's custName, so a print shows which of the two it took.
inline void addCustomer(TestShop &shop, const QString &no) {
  shop.exec("insert into customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax) "
            "values (:no, 'ทะเบียน', '12 ถนนช้างคลาน', 'ตำบลช้างคลาน', 'เชียงใหม่', '50100', '053-111222', '')",
            {{":no", no}});
}

using printcheck::printed;
using printcheck::render;
using printcheck::setHandOff;
using printcheck::shown;

} // namespace salesprint
