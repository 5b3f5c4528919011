#pragma once
// The credit terms of the shop's documents: the 16 terms that the registers and the entry
// windows offer, in their order ("สด", "3 ว." to "120 ว.", "0 ด." to "6 ด."). The due dates and
// period ends of a term are the date routines of core/orvyfunc.h.
#include <QStringList>

// The 16 credit terms.
const QStringList &CreditTerms();
// True when the text is exactly one of the 16 credit terms.
bool IsCreditTerm(const QString &text);
