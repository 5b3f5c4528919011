#pragma once
// A generator of a large, realistic shop database for the benchmarks: a year of bills on 500 tables
// over 5,000 products, with purchases into stock. Written through the bare SQLite library after the
// tables are created from the schema.
#include <QString>

namespace benchdb {

struct Size {
  int bills = 200000;
  int linesPerBill = 10;   // 2,000,000 lines at the default
  int products = 5000;
  int purchases = 5000;    // purchase documents of 10 lines each
};

// Lays out a working folder (start files, control file, database) at folder and fills it.
// Returns the path of the database file. Prints progress to stderr.
QString generate(const QString &folder, const Size &size);

} // namespace benchdb
