#pragma once
// The envelope of a register row, printed on the report engine: A4 portrait, millimetres, 10 mm
// margins, one band with the establishment as sender and the row as recipient. The elements are
// named sender_name, sender_address, title, recipient_name and recipient_line1 to 3; their places
// are millimetres from the band's top left corner.
#include "shop/settings.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace report { class Report; }

namespace registers {

enum class EnvelopeStyle {
  Register,   // customer, supplier, coupon: 84.1 mm band, sizes in points, parts after one blank
  Staff       // staff: 84 mm band, sizes in screen pixels, parts joined by one blank, bold italic title
};

// The sender's address line: of_add1, of_add2, of_add4 and of_zip of the settings row, each only
// when it is not blank after trimming.
QString senderAddress(const shop::Settings &settings, EnvelopeStyle style);

// The envelope report. recipient holds the register's row with its columns named prefix + "_name",
// "_add1", "_add2", "_add4", "_zip" (names compare without regard to case). readSettings is called
// when the band is about to print (at every render) and gives the settings row for the sender.
std::unique_ptr<report::Report> envelopeReport(const QVariantMap &recipient, const QString &prefix,
                                               EnvelopeStyle style, std::function<shop::Settings()> readSettings);

} // namespace registers
