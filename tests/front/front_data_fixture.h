#pragma once
// A shop with products, staff and a customer for the ordering screen's data routines, and helpers
// that build the inputs the screen would hand them.
#include "front/bill_store.h"
#include "front/header_save.h"
#include "front/line_save.h"
#include "front/numbering.h"
#include "front/product_lookup.h"
#include "shop/settings.h"
#include "shop/totals.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "shop/document_heads.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

#include <gtest/gtest.h>
#include <memory>

namespace fronttest {

using Scripted = drive::Dialogs;

// Products: A001 held in stock (opening 5, 3 bought, 6 sold elsewhere: 2 on hand), B002 not held
// in stock, C003 with price levels, D004 VAT-free; staff "สมชาย" (S01); customer C0001.
inline void seedShop(TestShop &shop) {
  auto product = [&](const QString &no, const QString &name, const QString &group, const QString &cut, double price,
                     double total, double tax, double sp2 = 0, double sp3 = 0, double sp4 = 0, double sp5 = 0) {
    shop.exec("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_sprice, pro_sp2, "
              "pro_sp3, pro_sp4, pro_sp5, pro_com, pro_total, warn_term) values (:no, :name, :unit, :g, :tax, :cut, "
              ":p1, :p2, :p3, :p4, :p5, :com, :total, :warn)",
              {{":no", no}, {":name", name}, {":unit", QStringLiteral("จาน")}, {":g", group}, {":tax", tax},
               {":cut", cut}, {":p1", price}, {":p2", sp2}, {":p3", sp3}, {":p4", sp4}, {":p5", sp5}, {":com", 2.5},
               {":total", total}, {":warn", QStringLiteral("30 ว.")}});
  };
  product("A001", "ข้าวผัด", "1", "1", 50, 5, 7);
  product("B002", "ต้มยำกุ้ง", "4", "0", 120, 0, 7);
  product("C003", "เบียร์ขวด", "8", "1", 80, 1000, 7, 75, 70, 65, 60);
  product("D004", "ข้าวต้ม", "1", "0", 40, 0, 0);
  shop.exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('PURC3000001', 'A001', 3, 2)");
  shop.exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('SALE1000001', 'A001', 6, 1)");
  shop.exec("insert into sale (sale_no, sale_name, sale_com) values ('S01', 'สมชาย', 3)");
  shop.exec("insert into customer (cust_no, cust_name, cust_card, cust_birth, cust_cre, cust_com, cust_add1) values "
            "('C0001', 'คุณวิภา', '1234567890123', '01/01/2520', 'สด', 5, 'ถนนสุขุมวิท')");
}

// A save the screen refuses: those messages and the box the focus goes to for correcting.
template <class Result> void expectRefused(const Result &r, const QStringList &messages, const QString &focus) {
  EXPECT_EQ(r.outcome, front::SaveResult::Refused);
  EXPECT_EQ(r.messages, messages);
  EXPECT_EQ(r.focus, focus);
}

// The seeded shop on each engine with every box scripted for the whole test.
class SeededShop : public ShopFixture {
protected:
  void arrange() override { seedShop(*shop); }
  Scripted script;
};

inline front::ScreenSettings settingsFor(TestShop &shop, int kind, const QString &typeVat = "0") {
  front::ScreenSettings s;
  s.billKind = kind;
  s.vat = shop::vatStyleOf(typeVat);
  s.vatCode = typeVat;
  s.timed = false;
  s.prefixes = shop::Settings::read(shop.conn()).prefixes;
  s.ofNo = "1";
  s.saleMode = "1";
  return s;
}

// The header boxes of a new bill on a table, filled for customer C0001 and staff สมชาย.
inline front::HeaderInput newBillInput(const QString &table, const QString &date = "15/06/2568") {
  front::HeaderInput in;
  in.callType = 1;
  in.headerMode = "add";
  in.tableBox = table;
  in.dateBox = date;
  in.termBox = "สด";
  in.staffBox = "สมชาย";
  in.custCodeBox = "C0001";
  in.referenceBox = "";
  in.discountBox = "0";
  in.front_cust_no = "C0001";
  in.front_cust_name = "คุณวิภา";
  in.front_cust_card = "1234567890123";
  in.front_cust_birth = "01/01/2520";
  in.front_cust_com = 5;
  return in;
}

// A new bill record as the new-bill routine leaves it.
inline front::BillHeader newBillRecord(int kind) {
  front::BillHeader h = front::BillHeader::newBill();
  h.inv_no = front::newTempBillNo();
  h.inv_date = "15/06/2568";
  h.fg_time = "1";
  h.timer = "0";
  h.tax_rate = kind % 2 == 0 ? 7 : 0;
  return h;
}

inline front::LineBill lineBillOf(const front::BillHeader &h, const QString &discountBox = "0") {
  return {h.inv_no, h.inv_date, h.accessory_no, h.fg_clear, h.cust_no, discountBox};
}

// The item panel after a product was taken by its code (as the code box's Enter fills it).
inline front::LineInput productLine(db::Connection &conn, const QString &code, const QString &qty,
                                    const QString &mode = "add") {
  front::LineInput in;
  in.lineMode = mode;
  const auto p = front::loadProduct(conn, code);
  EXPECT_TRUE(p.has_value()) << code.toStdString();
  if (!p) return in;
  in.line.pro_no = p->pro_no;
  in.line.pro_name = p->pro_name;
  in.line.pro_group = p->pro_group;
  in.line.pro_type = p->pro_group == "0" ? 2 : 3;
  in.line.com_price = p->pro_com;
  in.line.cut_stock = p->cut_stock;
  in.line.earn = 1;
  in.line.of_no = "1";
  in.productFound = true;
  in.productTaxRate = p->tax_rate;
  in.availableQty = front::availableQty(conn, *p, mode, 0);
  in.codeBox = p->pro_no;
  in.qtyBox = qty;
  in.availableBox = shop::Money(in.availableQty).plain();
  in.unitBox = p->pro_unit;
  in.priceBox = shop::Money(p->pro_sprice).plain();
  in.discountBox = "0";
  in.kitchenState = 0;
  return in;
}

// A free-keyed item as the empty code box's Enter and the name box leave it.
inline front::LineInput freeLine(const QString &name, const QString &qty, const QString &price) {
  front::LineInput in;
  in.lineMode = "add";
  in.line.pro_group = "98";
  in.line.pro_type = 3;
  in.line.com_price = 0;
  in.line.cut_stock = "0";
  in.line.earn = 1;
  in.line.of_no = "1";
  in.productFound = false;
  in.freeNameBox = name;
  in.qtyBox = qty;
  in.availableBox = "0";
  in.unitBox = "ชิ้น";
  in.priceBox = price;
  in.discountBox = "0";
  return in;
}

// Opens a bill on the table through the header save; returns the saved record.
inline front::BillHeader openBillOn(db::Connection &conn, const front::ScreenSettings &s, const QString &table) {
  const front::HeaderSaveResult r = front::saveHeader(conn, newBillRecord(s.billKind), newBillInput(table), s);
  EXPECT_EQ(r.outcome, front::SaveResult::Saved) << r.messages.join(" | ").toStdString();
  return r.bill;
}

} // namespace fronttest
