#include "registers/envelope.h"

#include "platform/report/report.h"

namespace registers {

static QString col(const QVariantMap &row, const QString &name) {
  for (auto it = row.begin(); it != row.end(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value().toString();
  return {};
}

QString senderAddress(const shop::Settings &settings, EnvelopeStyle style) {
  const QStringList names = {settings.of_add1, settings.of_add2, settings.of_add4, settings.of_zip};
  if (style == EnvelopeStyle::Staff) {
    QStringList parts;
    for (const QString &v : names)
      if (!v.trimmed().isEmpty()) parts << v;
    return parts.join(' ');
  }
  // of_add1 as stored, each of the others after one blank.
  QString out;
  for (int i = 0; i < names.size(); ++i) {
    const QString &v = names[i];
    if (v.trimmed().isEmpty()) continue;
    out += i == 0 ? v : QStringLiteral(" ") + v;
  }
  return out;
}

std::unique_ptr<report::Report> envelopeReport(const QVariantMap &recipient, const QString &prefix,
                                               EnvelopeStyle style, std::function<shop::Settings()> readSettings) {
  auto rep = std::make_unique<report::Report>(QStringLiteral("QuickRep1"));
  const bool staff = style == EnvelopeStyle::Staff;
  rep->setCaption(QStringLiteral("ซอง จม."));
  rep->setPaper(report::Paper::a4());
  rep->setOrientation(report::Orientation::Portrait);
  rep->setMargins(10, 10, 10, 10);
  rep->setPrintIfEmpty(true);
  report::Band *band = rep->detail(staff ? 84.0 : 84.1);
  // Staff sizes are given in screen pixels (96 per inch); the engine takes points.
  auto size = [staff](double registerPt, double staffPx) { return staff ? staffPx * 72.0 / 96.0 : registerPt; };
  const report::Font base = rep->defaultFont();
  auto label = [&](const QString &name, double l, double t, double pt, const QString &text, bool bi = false) {
    report::Font f = base.withSize(pt);
    f.bold = f.italic = bi;
    return band->addLabel(name, {l, t, 0, 0}, text, f);
  };
  report::Label *senderName = label("sender_name", 6.9, 4.2, size(10, 13), {});
  report::Label *senderAddr = label("sender_address", 6.9, 9.5, size(8, 11), {});
  label("title", 33.9, 18.8, size(14, 19), QStringLiteral("กรุณาส่ง"), staff);
  const double body = size(12, 16);
  label("recipient_name", 48.7, 32.3, body, col(recipient, prefix + "_name"));
  label("recipient_line1", 48.7, 42.1, body, col(recipient, prefix + "_add1"));
  label("recipient_line2", 48.7, 52.1, body, col(recipient, prefix + "_add2"));
  label("recipient_line3", 48.4, 62.2, body, col(recipient, prefix + "_add4") + " " + col(recipient, prefix + "_zip"));
  band->onBeforePrint([senderName, senderAddr, style, readSettings](report::BandEvent &) {
    const shop::Settings settings = readSettings ? readSettings() : shop::Settings{};
    senderName->setText(settings.of_name.trimmed());
    senderAddr->setText(senderAddress(settings, style));
  });
  return rep;
}

} // namespace registers
