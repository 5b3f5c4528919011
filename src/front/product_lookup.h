#pragma once
// Product lookups of the item panel: by code or name prefix, the product list of a group, the
// product of a picture button, the stock on hand and the available quantity; the attribute list;
// the discount on all lines of a bill; the table's name and price for the usage line.
//
// How the screen calls them:
//   Enter in MaskEdit1:   searchProducts(conn, text, byName) -> first row, then loadProduct(code)
//   DBGrid3 click/Enter:  loadProduct(code) or loadProductByName(name)
//   picture button:       loadProductForButton(conn, code, group)  (nullopt: "ไม่พบข้อมูลนี้...")
//   keypad ENTER:         findProductInGroup(conn, text, group, byName)  (nullopt: the same)
//   attribute page:       attributeListSql(group, type) / loadAttributeList
//   available box Edit1:  availableQty(conn, product, lineMode, lineQty)
//   list of a group:      productListSql(group, order) / loadProductList
//   one-second timer:     timed::expiredPlacesSql() / loadExpiredList (DBGrid8)
//   "ลด% ทั้งหมด":        the screen asks the percentage (discountCaption, discountPrompt, "10");
//                         a cancel changes nothing; then discountAllLines(conn, bill, percentText, s)
#include "front/bill_store.h"
#include "front/bill_lists.h"
#include "front/front_messages.h"
#include "front/header_save.h"
#include "front/line_save.h"

#include <QString>
#include <optional>
#include <vector>

namespace db { class Connection; }

namespace front {

struct ProductRow {
  QString pro_no, pro_name, pro_group, pro_unit, cut_stock, warn_term;
  shop::Money pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5;   // the five price levels
  shop::Money pro_total, pro_com;   // opening stock, compensation per unit
  double tax_rate = 0;              // percent
};
struct ProductListRow {
  QString pro_no, pro_name, pro_group;
};

std::optional<ProductRow> loadProduct(db::Connection &conn, const QString &code);
std::optional<ProductRow> loadProductByName(db::Connection &conn, const QString &name);
// Code: pro_no equal, by pro_no. Name: pro_name beginning with the text (case counts), by pro_name.
std::vector<ProductListRow> searchProducts(db::Connection &conn, const QString &text, bool byName);
// Products of a group (0 to 9; any other: every product), order 0 by code, 1 by name.
ListSql productListSql(int group, int order);
std::vector<ProductListRow> loadProductList(db::Connection &conn, int group, int order);
// The product of a picture button: pro_no and pro_group both match.
std::optional<ProductRow> loadProductForButton(db::Connection &conn, const QString &code, int group);

// The product of the item keypad's ENTER: of the group, with the code (or the name) equal to
// the text; the first by code (by name).
std::optional<ProductRow> findProductInGroup(db::Connection &conn, const QString &text, int group, bool byName);

// pro_total + the stock balance (shop/stock.h), plus lineQty when editing a line of this product.
shop::Money availableQty(db::Connection &conn, const ProductRow &p, const QString &lineMode, shop::Money lineQty);

// attrib of product1 for the group and attribute type (0 left out, 1 added, 2 general; any other:
// every type), ordered by attrib.
ListSql attributeListSql(int group, int type);
QStringList loadAttributeList(db::Connection &conn, int group, int type);

// accessory_name / acc_price1 of the table whose accessory_no is the number.
QString loadDeviceNameByNo(db::Connection &conn, const QString &no);
shop::Money loadDevicePrice(db::Connection &conn, const QString &no);

// The places whose open timed bill is over (timed::expiredPlacesSql).
QStringList loadExpiredList(db::Connection &conn);

// The discount on all lines: p as typed (a non-number is refused with the number text; below 0
// or above 100 ends silently), then in one transaction every line gets discount p, price and total
// the net (its tax kept), and the header its recomputed totals.
LineSaveResult discountAllLines(db::Connection &conn, const LineBill &bill, const QString &percentText,
                                const ScreenSettings &s);

} // namespace front
