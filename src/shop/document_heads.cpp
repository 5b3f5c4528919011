/*
 * Builds number heads by appending the kind digit to a prefix; kindFamily() and billFamily() turn
 * stored kinds into the family that head() expects.
 */
#include "shop/document_heads.h"

namespace shop {

QString head(const Prefixes &p, Family f) {
  switch (f) {
  case Family::BillN: return p.prefix11 + QStringLiteral("1");
  case Family::BillV: return p.prefix12 + QStringLiteral("2");
  case Family::Kind1: return p.prefix[1] + QStringLiteral("1");
  case Family::Kind2: return p.prefix[2] + QStringLiteral("2");
  case Family::Kind3: return p.prefix[3] + QStringLiteral("3");
  case Family::Kind4: return p.prefix[4] + QStringLiteral("4");
  case Family::Kind5: return p.prefix[5] + QStringLiteral("5");
  case Family::Kind6: return p.prefix[6] + QStringLiteral("6");
  case Family::Kind7: return p.prefix[7] + QStringLiteral("7");
  // Shares prefix7 with Kind7, so only the digit separates them: "QT01" gives "QT017" and "QT018".
  case Family::Kind8: return p.prefix[7] + QStringLiteral("8");
  }
  return {};
}

Family kindFamily(int kind) {
  switch (kind) {
  case 1: return Family::Kind1;
  case 2: return Family::Kind2;
  case 3: return Family::Kind3;
  case 4: return Family::Kind4;
  case 5: return Family::Kind5;
  case 6: return Family::Kind6;
  case 7: return Family::Kind7;
  // Every number outside 1 to 7, including 0, ends here as Kind8.
  default: return Family::Kind8;
  }
}

Family billFamily(int billKind) { return billKind == 2 ? Family::BillV : Family::BillN; }

} // namespace shop
