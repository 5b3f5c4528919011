#include "registers/envelope.h"

namespace registers {

const PageItem *PageModel::item(const QString &name) const {
  for (const PageItem &i : items)
    if (i.name == name) return &i;
  return nullptr;
}

QString PageModel::text(const QString &name) const {
  const PageItem *i = item(name);
  return i ? i->text : QString();
}

static QString col(const QVariantMap &row, const QString &name) {
  for (auto it = row.begin(); it != row.end(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value().toString();
  return {};
}

QString senderAddress(const QVariantMap &settings, EnvelopeStyle style) {
  const QStringList names = {"of_add1", "of_add2", "of_add4", "of_zip"};
  if (style == EnvelopeStyle::Staff) {
    QStringList parts;
    for (const QString &n : names) {
      const QString v = col(settings, n);
      if (!v.trimmed().isEmpty()) parts << v;
    }
    return parts.join(' ');
  }
  QString out;
  for (int i = 0; i < names.size(); ++i) {
    const QString v = col(settings, names[i]);
    if (v.trimmed().isEmpty()) continue;
    out += i == 0 ? v : QStringLiteral(" ") + v;
  }
  return out;
}

PageModel envelopePage(const QVariantMap &settings, const QVariantMap &recipient, const QString &prefix,
                       EnvelopeStyle style) {
  PageModel p;
  const bool staff = style == EnvelopeStyle::Staff;
  p.bandHeight_mm = staff ? 84.0 : 84.1;
  auto add = [&](const QString &name, double l, double t, double size, const QString &text, bool bi = false) {
    PageItem it;
    it.name = name;
    it.left_mm = l;
    it.top_mm = t;
    it.fontSize = size;
    it.pixels = staff;
    it.bold = it.italic = bi;
    it.text = text;
    p.items << it;
  };
  add("sender_name", 6.9, 4.2, staff ? 13 : 10, col(settings, "of_name").trimmed());
  add("sender_address", 6.9, 9.5, staff ? 11 : 8, senderAddress(settings, style));
  add("title", 33.9, 18.8, staff ? 19 : 14, QStringLiteral("กรุณาส่ง"), staff);
  const double body = staff ? 16 : 12;
  add("recipient_name", 48.7, 32.3, body, col(recipient, prefix + "_name"));
  add("recipient_line1", 48.7, 42.1, body, col(recipient, prefix + "_add1"));
  add("recipient_line2", 48.7, 52.1, body, col(recipient, prefix + "_add2"));
  add("recipient_line3", 48.4, 62.2, body, col(recipient, prefix + "_add4") + " " + col(recipient, prefix + "_zip"));
  return p;
}

} // namespace registers
