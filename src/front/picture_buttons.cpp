#include "front/picture_buttons.h"

#include "platform/db.h"
#include "platform/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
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
  // A group's twenty pictures are shown again at every change of group: each file is decoded and
  // scaled once for its frame size and kept while its size and time of change on disk stay the same.
  // A file that cannot be read is not kept, so it is tried (and reported) again next time.
  struct Kept {
    QDateTime changed;
    qint64 bytes = 0;
    QPixmap picture;
  };
  static QHash<QString, Kept> kept;
  const QFileInfo info(path);
  const QString key = path + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') +
                      QString::number(size.height());
  if (info.isFile()) {
    const auto it = kept.constFind(key);
    if (it != kept.constEnd() && it->changed == info.lastModified() && it->bytes == info.size()) return it->picture;
  }
  QImageReader reader(path);
  const QImage img = reader.read();
  if (img.isNull()) {
    kept.remove(key);
    return {};
  }
  // Stretched to the picture's frame, as the buttons are laid out.
  QPixmap pm = QPixmap::fromImage(img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  if (kept.size() > 512) kept.clear();
  kept.insert(key, Kept{info.lastModified(), info.size(), pm});
  return pm;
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
