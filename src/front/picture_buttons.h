#pragma once
// The pictures of the ordering screen's item panel: the picture of the chosen product group
// (Image101) and its twenty picture buttons (Image1 to Image20), and the quick-sale product of a
// button.
//
// Files, under the application folder:
//   group g (0 to 9):          pict_group/pict_group_food<g>.jpg      fallback pict_group/temp.jpg
//   button n (1 to 20) of g:   pict_button/<20 g + n, three digits>.jpg  fallback pict_button/temp.jpg
// so group 0 uses 001 to 020 and group 9 uses 181 to 200. A picture that cannot be read shows its
// fallback without a word; a fallback that cannot be read either raises AppError (the standard
// error box), and the pictures after it keep what they showed.
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
namespace db { class Connection; }

namespace front::pictures {

QString groupPictureFile(int group);
QString groupFallbackFile();
QString buttonPictureFile(int group, int button);
QString buttonFallbackFile();

enum class Shown { Own, Fallback };

// The picture of path scaled to size; a null pixmap when the file cannot be read. Each group
// change reads its files afresh, so that a picture replaced in the folder shows at once.
QPixmap readPicture(const QString &path, const QSize &size);

// Shows appPath + file in the label at the label's size, or appPath + fallback. Raises AppError
// naming the fallback when neither can be read; the label then keeps its picture.
Shown show(QLabel *label, const QString &appPath, const QString &file, const QString &fallback);

// DE_PRO_NO of the first declare_product row of button n of group g (de_show and de_group as
// text), or empty when there is none.
QString buttonProductCode(db::Connection &conn, int group, int button);

} // namespace front::pictures
