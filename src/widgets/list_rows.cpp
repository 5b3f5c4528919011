/*
 * Copies a list into a report row set cell by cell, looking values up by field name; an empty list
 * gives the fields and no rows.
 */
#include "widgets/list_rows.h"

namespace widgets {

report::RowSet listRows(const RowList &list, const QStringList &fields) {
  report::RowSet rows(fields);
  for (int r = 0; r < list.count(); ++r) {
    std::vector<QVariant> values;
    values.reserve(std::size_t(fields.size()));
    for (const QString &f : fields) values.push_back(list.valueAt(r, f));
    rows.addRow(std::move(values));
  }
  return rows;
}

} // namespace widgets
