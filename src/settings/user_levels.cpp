/*
 * Sets the main menu's items from a fixed table with one row per item and one state letter per
 * column. A level becomes a Column through columnForLevel(), and indexOf() turns that into the
 * letter's position for applyMenus() and stateOf().
 */
#include "settings/user_levels.h"
#include "core/main_window.h"

namespace levels {
namespace {
struct Row {
  const char *item;
  // Must hold seven letters, one for each result of indexOf(). "EEEDDDD" enables an item for
  // levels 1 to 3 only.
  const char *states;   // levels 1 to 5, no level, logout
};
// Items that are hidden (or lying under the hidden room menu) are listed too:
// their state has no visible effect.
const Row kTable[] = {
    {"mmlogin", "EEEEEEE"},
    {"mmCheck_Head", "EEEEDDD"},
    {"mmfree", "EEEDDDD"},
    {"mmback", "EEEEEDD"},
    {"mminstock", "EEEEDDD"},
    {"mmin_from_order", "DDDDDDD"},
    {"mmoutstock", "EEEDEDD"},
    {"mmedit", "EEEEDDD"},
    {"mmorder", "EEEEDDD"},
    {"mmquotation", "DDDDDDD"},
    {"mmpbill", "EEEDDDD"},
    {"mmrbill", "EEEDDDD"},
    {"mmcash", "EEEDEDD"},
    {"mmfront", "EEEDEDD"},
    {"mmroom", "EEE-EDD"},
    {"mmfood", "EEEEEDD"},
    {"mmbooking", "E-EED--"},
    {"mmroom_booking", "E-EED--"},
    {"mmfood_service", "EEEDE--"},
    {"mmedit_food_service", "E-EED--"},
    {"mmtran_table", "EEEED--"},
    {"mmmix_table", "EEEED--"},
    {"mmfree_table", "EEEED--"},
    {"mmkitchen", "EEEEDDD"},
    {"mmall_food", "EEEEDDD"},
    {"mmref", "EEEDDDD"},
    {"mmreport", "EEDDDDD"},
    {"mmtools", "EEEEDDD"},
    {"mmabout", "EEEEEEE"},
};

// Enum values are not positions: NoLevel is 0 but reads letter 5, Level1 is 1 but reads letter 0.
int indexOf(Column c) {
  switch (c) {
  case Level1: return 0;
  case Level2: return 1;
  case Level3: return 2;
  case Level4: return 3;
  case Level5: return 4;
  case NoLevel: return 5;
  case Logout: return 6;
  }
  return 5;
}
} // namespace

Column columnForLevel(int level) {
  // The range test must precede the cast, as 6 would otherwise become Logout.
  return level >= 1 && level <= 5 ? static_cast<Column>(level) : NoLevel;
}

int validLevel(int ac1) { return ac1 >= 1 && ac1 <= 5 ? ac1 : 0; }

char stateOf(const QString &item, Column column) {
  for (const Row &r : kTable)
    if (item == QLatin1String(r.item)) return r.states[indexOf(column)];
  return ' ';
}

void applyMenus(TMAIN *main, Column column) {
  if (!main) return;
  const int i = indexOf(column);
  for (const Row &r : kTable) {
    QAction *a = main->item(QString::fromLatin1(r.item));
    if (!a) continue;
    // '-' matches neither branch: mmroom at level 4 keeps the state that the previous column gave
    // it.
    if (r.states[i] == 'E') a->setEnabled(true);
    else if (r.states[i] == 'D') a->setEnabled(false);
  }
}

} // namespace levels
