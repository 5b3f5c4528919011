#pragma once
// The envelope of a register row: one band on A4 portrait paper with the establishment as sender
// and the row as recipient. The page is described as positioned texts (millimetres from the
// band's top left corner), which the preview draws and the tests read.
#include <QList>
#include <QString>
#include <QVariantMap>

namespace registers {

struct PageItem {
  QString name;       // sender_name, sender_address, title, recipient_name, recipient_line1..3
  double left_mm = 0;
  double top_mm = 0;
  double fontSize = 0;
  bool pixels = false; // fontSize in pixels (else points)
  bool bold = false;
  bool italic = false;
  QString text;
};

struct PageModel {
  double width_mm = 210, height_mm = 297;
  double marginTop_mm = 10, marginBottom_mm = 10, marginLeft_mm = 10, marginRight_mm = 10;
  double bandHeight_mm = 0;
  QList<PageItem> items;
  const PageItem *item(const QString &name) const;
  QString text(const QString &name) const;   // empty when there is no such item
};

enum class EnvelopeStyle {
  Register,   // customer, supplier, coupon: sizes in points, address parts after one blank
  Staff       // staff: sizes in pixels, the address parts joined by one blank, bold italic title
};

// settings: the settings row (of_name, of_add1, of_add2, of_add4, of_zip); recipient: the row of
// the register with its columns named prefix + "_name", "_add1", "_add2", "_add4", "_zip".
PageModel envelopePage(const QVariantMap &settings, const QVariantMap &recipient, const QString &prefix,
                       EnvelopeStyle style);

// The sender's address line of the envelope.
QString senderAddress(const QVariantMap &settings, EnvelopeStyle style);

} // namespace registers
