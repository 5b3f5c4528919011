#pragma once
// A column value read back from a query, as the data layers keep it: NULL reads as an empty text
// and as 0; a text that is no number reads as 0.
#include <QString>
#include <QVariant>

namespace db {

inline QString textOf(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

inline double numberOf(const QVariant &v) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : 0.0;
}

} // namespace db
