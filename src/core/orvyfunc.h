#pragma once
// Shared routines: Buddhist-era dates and credit terms, amounts in words, text helpers and the
// CSV export of an open query.
#include <QString>

QString FirstWord(const QString &text);
