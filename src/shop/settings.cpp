/*
 * Turns the first row of tavinsys into a Settings value. Settings::read fetches the columns by
 * name and hands the coded ones to small mapping functions, which send an unlisted code to a
 * fallback enumerator instead of failing. vatSystemCode and timedUseCode go the other way, from
 * enumerator to text. Nothing is cached here, so each read queries the table again.
 */
#include "shop/settings.h"

#include "platform/db.h"

namespace shop {

namespace {
// The code at 0..count-1 of a one-character digit text, or -1.
int digitCode(const QString &text, int count) {
  // The length test comes first because text[0] needs a character to exist; it also turns away
  // "12", which would otherwise pass as 1.
  if (text.size() != 1) return -1;
  const int d = text[0].unicode() - '0';
  return d >= 0 && d < count ? d : -1;
}
double number(const QVariant &v) {
  bool ok = false;
  // Text that is not a number counts as 0, so a bad print offset means no offset.
  const double d = v.toDouble(&ok);
  return ok ? d : 0.0;
}
} // namespace

BillLayout billLayoutOf(const QString &line2) {
  const int d = digitCode(line2, 9);
  // The cast relies on the enumerators standing in code order with None after them: "4" becomes
  // SlipDetail, while "9" fails the count of 9 and gives None.
  return d < 0 ? BillLayout::None : BillLayout(d);
}

PrintView printViewOf(const QString &view1) {
  if (view1 == QLatin1String("0")) return PrintView::Preview;
  if (view1 == QLatin1String("1")) return PrintView::Print;
  return PrintView::None;
}

DefaultDocument defaultDocumentOf(const QString &posPrint) {
  const int d = digitCode(posPrint, 3);
  return d < 0 ? DefaultDocument::None : DefaultDocument(d);
}

Stationery stationeryOf(const QString &line1) {
  if (line1 == QLatin1String("0")) return Stationery::Preprinted;
  if (line1 == QLatin1String("1")) return Stationery::Plain;
  return Stationery::Unchanged;
}

TimedUse timedUseOf(const QString &timmer) {
  if (timmer == QLatin1String("0")) return TimedUse::Off;
  if (timmer == QLatin1String("1")) return TimedUse::On;
  return TimedUse::Other;
}

VatSystem vatSystemOf(const QString &haveVat) {
  if (haveVat == QLatin1String("0")) return VatSystem::Without;
  if (haveVat == QLatin1String("1")) return VatSystem::With;
  return VatSystem::Other;
}

StockCardCount stockCardCountOf(const QString &pack) {
  if (pack == QLatin1String("0")) return StockCardCount::BothColumns;
  if (pack == QLatin1String("1")) return StockCardCount::ByDirection;
  return StockCardCount::Nothing;
}

QString Settings::vatSystemCode() const {
  switch (vatSystem) {
  case VatSystem::Without: return QStringLiteral("0");
  case VatSystem::With: return QStringLiteral("1");
  // Other has no single code to return to, so it leaves the switch and yields an empty text.
  case VatSystem::Other: break;
  }
  return {};
}

QString Settings::timedUseCode() const {
  switch (timedUse) {
  case TimedUse::Off: return QStringLiteral("0");
  case TimedUse::On: return QStringLiteral("1");
  case TimedUse::Other: break;
  }
  return {};
}

Settings Settings::read(db::Connection &conn) {
  Settings s;
  db::Query q(conn, QStringLiteral("select * from tavinsys"));
  q.open();
  // Without a row the member defaults stand, and found stays false so that a caller can tell them
  // from stored values.
  if (q.eof()) return s;
  s.found = true;
  auto t = [&](const char *f) { return q.str(QString::fromLatin1(f)); };
  s.of_no = t("of_no");
  s.of_name = t("of_name");
  s.of_add1 = t("of_add1");
  s.of_add2 = t("of_add2");
  s.of_add3 = t("of_add3");
  s.of_add4 = t("of_add4");
  s.of_zip = t("of_zip");
  s.of_tel = t("of_tel");
  s.of_fax = t("of_fax");
  s.of_email = t("of_email");
  s.of_taxid = t("of_taxid");
  // The array index equals the number in the column name, so prefix[1] holds prefix1 and this loop
  // never fills prefix[0].
  for (int i = 1; i <= 7; ++i) s.prefixes.prefix[i] = q.str(QStringLiteral("prefix%1").arg(i));
  s.prefixes.prefix11 = t("prefix11");
  s.prefixes.prefix12 = t("prefix12");
  s.stationery = stationeryOf(t("line1"));
  s.billLayout = billLayoutOf(t("line2"));
  s.entryLayout = billLayoutOf(t("line5"));
  s.couponLayout = t("line3").trimmed().toInt();
  // Only an exact "0" turns the logo off; an empty text leaves it on. showDates below follows the
  // same rule.
  s.logo = t("line4") != QLatin1String("0");
  s.printView = printViewOf(t("view1"));
  s.prnTop = number(q.value(QStringLiteral("prn_top")));
  s.prnLeft = number(q.value(QStringLiteral("prn_left")));
  s.defaultDocument = defaultDocumentOf(t("pos_print"));
  s.showDates = t("hide_date") != QLatin1String("0");
  s.vatSystem = vatSystemOf(t("have_vat"));
  s.withVat = s.vatSystem == VatSystem::With;
  s.vatStyleCode = t("type_vat");
  // The raw code is kept beside the enum because the mapping loses it: both "0" and "5" read as
  // OnTop.
  s.vatStyle = vatStyleOf(s.vatStyleCode);
  s.sendLater = t("fg_send") == QLatin1String("1");
  s.timedUseStored = t("timmer");
  s.timedUse = timedUseOf(s.timedUseStored);
  s.comPort = t("com_port");
  s.accessoryName = t("accessory_name");
  s.stockCardCount = stockCardCountOf(t("pack"));
  return s;
}

} // namespace shop
