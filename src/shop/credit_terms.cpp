/*
 * Holds the credit terms in one shared list, which is also what a text is checked against.
 */
#include "shop/credit_terms.h"

const QStringList &CreditTerms() {
  // Built at the first call and kept until the program ends, so callers may hold the reference.
  static const QStringList t{
      QStringLiteral("สด"),    QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
      QStringLiteral("30 ว."), QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
      QStringLiteral("120 ว."), QStringLiteral("0 ด."), QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
      QStringLiteral("3 ด."),  QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
  return t;
}

bool IsCreditTerm(const QString &text) { return CreditTerms().contains(text); }
