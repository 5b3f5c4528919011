#pragma once
// The rows of a list as the report engine takes them (a print of what a window lists).
#include "platform/report/report.h"
#include "widgets/row_list.h"

#include <QStringList>

namespace widgets {

// Every row of the list with the given fields, in the list's order (a field the list lacks
// reads as NULL).
report::RowSet listRows(const RowList &list, const QStringList &fields);

} // namespace widgets
