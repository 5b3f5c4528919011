#pragma once
// The names of the ten product groups 0 to 9, read in one of two ways that agree while menu_food
// holds exactly the rows 0 to 9: by position, food_name of the first ten rows in food_no order
// (the menus, the product and attribute registers, the declarations, the ordering screen's group
// choice and the group caption of the kitchen list), or by value, the row whose food_no is the
// group (the kitchen overview's buttons and the kitchen sheet's heading).
#include <QStringList>

namespace db { class Connection; }

namespace shop {

// The names of the first ten rows, fewer when the table has fewer rows.
QStringList loadGroupNames(db::Connection &conn);
// The same, filled up with empty names to ten.
QStringList loadTenGroupNames(db::Connection &conn);
// The name of group n by value: empty when no row has that food_no.
QString loadGroupName(db::Connection &conn, int n);

} // namespace shop
