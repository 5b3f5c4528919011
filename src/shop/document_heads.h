#pragma once
// The head of each family of document numbers in the main database: the first five characters
// that every number of the family shares (a four-character prefix of the settings row and the
// kind digit). Numbering, lists, searches, resets and rebuilds all take the head from here and
// bind it as a parameter.
#include <QString>

namespace shop {

enum class Family {
  BillN,   // ordering-screen bills without VAT: prefix11 + "1"
  BillV,   // ordering-screen bills with VAT: prefix12 + "2"
  Kind1, Kind2, Kind3, Kind4, Kind5, Kind6, Kind7, Kind8   // document kinds: prefixN + digit
};

// The prefixes of the settings row that the heads are made of.
struct Prefixes {
  QString prefix[8];   // prefix1 to prefix7 at [1] to [7]; [0] unused
  QString prefix11;
  QString prefix12;
};

// The head of a family. Kinds 7 and 8 (quotations) both use prefix7.
QString head(const Prefixes &p, Family f);
// The family of a document kind 1 to 8.
Family kindFamily(int kind);
// The family of the ordering screen's bills of a kind: BillV for kind 2, BillN otherwise.
Family billFamily(int billKind);

} // namespace shop
