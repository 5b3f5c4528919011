#include "front/picture_buttons.h"

#include "platform/db.h"
#include "platform/errors.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>

namespace front::pictures {

QString groupPictureFile(int group) {
  return QStringLiteral("pict_group/pict_group_food%1.jpg").arg(group);
}

QString groupFallbackFile() { return QStringLiteral("pict_group/temp.jpg"); }

QString buttonPictureFile(int group, int button) {
  return QStringLiteral("pict_button/%1.jpg").arg(20 * group + button, 3, 10, QLatin1Char('0'));
}

QString buttonFallbackFile() { return QStringLiteral("pict_button/temp.jpg"); }

QPixmap readPicture(const QString &path, const QSize &size) {
  QImageReader reader(path);
  const QImage img = reader.read();
  if (img.isNull()) return {};
  // Stretched to the picture's frame, as the buttons are laid out.
  return QPixmap::fromImage(img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Shown show(QLabel *label, const QString &appPath, const QString &file, const QString &fallback) {
  const QSize size = label->size().isEmpty() ? label->minimumSize() : label->size();
  QPixmap pm = readPicture(appPath + file, size);
  if (!pm.isNull()) {
    label->setPixmap(pm);
    return Shown::Own;
  }
  pm = readPicture(appPath + fallback, size);
  if (pm.isNull())
    throw AppError(QStringLiteral("ไม่สามารถอ่านแฟ้มรูปภาพ ") + QDir::toNativeSeparators(appPath + fallback) +
                   QStringLiteral(" ได้..."));
  label->setPixmap(pm);
  return Shown::Fallback;
}

QString buttonProductCode(db::Connection &conn, int group, int button) {
  db::Query q(conn, QStringLiteral("select de_pro_no from declare_product where de_show = :pde_show and "
                                   "de_group = :pde_group order by de_no"));
  q.bind(":pde_show", QString::number(button));
  q.bind(":pde_group", QString::number(group));
  q.open();
  return q.eof() ? QString() : q.str(QStringLiteral("de_pro_no"));
}

} // namespace front::pictures
