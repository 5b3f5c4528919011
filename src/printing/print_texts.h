#pragma once
// The texts the document forms print from their rows: the document number, the establishment
// lines and the party address.
#include "platform/report/report.h"
#include "shop/settings.h"
#include <QString>

namespace printing {

// "ABCD1000045" prints as "ABCD-1-000045" (characters 1 to 4, "-", 5, "-", 6 to 11).
QString documentNumberText(const QString &docNo);

// The establishment lines of the page header.
QString establishmentAddress(const shop::Settings &settings);   // of_add1, of_add2, of_add4, of_zip, each + " "
// " Tel. ", " Fax. ", " Email : " parts of the filled values; the half-Letter forms start the
// telephone part without its leading blank.
QString establishmentContact(const shop::Settings &settings, bool telLeadingBlank = true);
QString contactLine(const QString &tel, const QString &fax, const QString &email, bool telLeadingBlank = true);
QString taxIdLine(const shop::Settings &settings);              // empty without of_taxid

// The party address of the Letter forms: line 1 and line 2.
QString partyAddressLine1(const report::Row &party);
QString partyAddressLine2(const report::Row &party);
// The one-line party address of the half-Letter forms.
QString partyAddressOneLine(const report::Row &party);

} // namespace printing
