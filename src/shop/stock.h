#pragma once
// Stock on hand of a product, summed from the stored lines (purchases into stock in order1 with
// stk_post 2, sales out of stock in invoice1 with stk_post 1) through the covering indexes of the
// line tables. Every window that shows or checks stock calls these; no per-product total is kept.
// Quantities are shop::Money, as the lines store them.
#include "shop/money.h"

#include <QHash>
#include <QString>

namespace db { class Connection; }

namespace shop {

// Purchased minus sold, whatever the product's cut_stock.
Money stockMovement(db::Connection &conn, const QString &proNo);
// The movement for a product whose cut_stock is "1"; 0 for any other product (its stock is never
// counted).
Money stockBalance(db::Connection &conn, const QString &proNo, const QString &cutStock);

// Purchased minus sold of every product that has stock lines, by code in lower case (the code is
// matched ignoring letter case), for the lists that show the stock of many products at once.
QHash<QString, Money> stockMovements(db::Connection &conn);

} // namespace shop
