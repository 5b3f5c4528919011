#pragma once
// The names of the ten product groups 0 to 9: food_name of the first ten rows of menu_food in
// food_no order (the menus, the product and attribute registers, the declarations and the
// ordering screen's group choice show them).
#include <QStringList>

namespace db { class Connection; }

namespace shop {

// The names of the first ten rows, fewer when the table has fewer rows.
QStringList loadGroupNames(db::Connection &conn);
// The same, filled up with empty names to ten.
QStringList loadTenGroupNames(db::Connection &conn);

} // namespace shop
