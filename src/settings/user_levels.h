#pragma once
// The state of the main menu per user level. Columns 1 to 5 are the levels; NoLevel is the state
// after a failed login (or a stored level outside 1 to 5), Logout the state after logging out.
// Items that the table does not name keep their state and follow their top menu.
#include <QString>

class TMAIN;

namespace levels {

enum Column { NoLevel = 0, Level1 = 1, Level2, Level3, Level4, Level5, Logout = 6 };

// 1 to 5 for a valid level, NoLevel otherwise.
Column columnForLevel(int level);
// The level kept in login_level for a stored ac1: the value itself for 1 to 5, otherwise 0.
int validLevel(int ac1);
// Enables and disables the main menu's items for one column.
void applyMenus(TMAIN *main, Column column);
// 'E' enabled, 'D' disabled, '-' unchanged, for one item and column (' ' when the item is not named).
char stateOf(const QString &item, Column column);

} // namespace levels
