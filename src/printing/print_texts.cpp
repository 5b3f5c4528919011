/*
 * Builds the number, address, contact and tax lines of the forms from settings and party rows. The
 * functions keep no state, and most trim their parts and drop empty ones, so a sparse record still
 * gives a compact line.
 */
#include "printing/print_texts.h"


namespace printing {

QString documentNumberText(const QString &docNo) {
  // QString::mid yields nothing past the end, so a short "ABCD" prints as "ABCD--", and characters
  // after the eleventh are dropped.
  return docNo.mid(0, 4) + QLatin1Char('-') + docNo.mid(4, 1) + QLatin1Char('-') + docNo.mid(5, 6);
}

QString establishmentAddress(const shop::Settings &s) {
  QString out;
  // An empty part still adds its blank, so the result ends in a blank and may hold several in a
  // row.
  for (const QString *part : {&s.of_add1, &s.of_add2, &s.of_add4, &s.of_zip}) out += part->trimmed() + QLatin1Char(' ');
  return out;
}

QString establishmentContact(const shop::Settings &s, bool telLeadingBlank) {
  return contactLine(s.of_tel, s.of_fax, s.of_email, telLeadingBlank);
}

QString contactLine(const QString &telText, const QString &faxText, const QString &emailText, bool telLeadingBlank) {
  QString out;
  const QString tel = telText.trimmed();
  const QString fax = faxText.trimmed();
  const QString email = emailText.trimmed();
  if (!tel.isEmpty()) out += (telLeadingBlank ? QStringLiteral(" Tel. ") : QStringLiteral("Tel. ")) + tel;
  // Fax and Email keep their leading blank even when no telephone precedes them; telLeadingBlank
  // governs the telephone part alone.
  if (!fax.isEmpty()) out += QStringLiteral(" Fax. ") + fax;
  if (!email.isEmpty()) out += QStringLiteral(" Email : ") + email;
  return out;
}

QString taxIdLine(const shop::Settings &s) {
  const QString &id = s.of_taxid;
  return id.isEmpty() ? QString() : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + id;
}

QString partyAddressLine1(const report::Row &p) {
  QString out = p.str(QStringLiteral("cust_add1")).trimmed();
  const QString a2 = p.str(QStringLiteral("cust_add2")).trimmed();
  if (!a2.isEmpty()) out += QLatin1Char(' ') + a2;
  return out;
}

QString partyAddressLine2(const report::Row &p) {
  QString out;
  const QString a4 = p.str(QStringLiteral("cust_add4")).trimmed();
  const QString zip = p.str(QStringLiteral("cust_zip")).trimmed();
  const QString tel = p.str(QStringLiteral("cust_tel")).trimmed();
  const QString fax = p.str(QStringLiteral("cust_fax")).trimmed();
  if (!a4.isEmpty()) out += QLatin1Char(' ') + a4;
  if (!zip.isEmpty()) out += QLatin1Char(' ') + zip;
  if (!tel.isEmpty()) out += QStringLiteral(" Tel. ") + tel;
  if (!fax.isEmpty()) out += QStringLiteral(" Fax. ") + fax;
  return out;
}

QString partyAddressOneLine(const report::Row &p) {
  QString out = p.str(QStringLiteral("cust_add1")).trimmed();
  for (const char *c : {"cust_add2", "cust_add4", "cust_zip"}) {
    const QString v = p.str(QLatin1String(c)).trimmed();
    if (!v.isEmpty()) out += QLatin1Char(' ') + v;
  }
  // Without cust_add1 the first filled part would leave a blank in front; the trim removes it.
  return out.trimmed();
}

} // namespace printing
