/*
 * Lays out a working folder, or upgrades an existing one. layOut works in a fixed order: folders
 * and start files, the control file that ties an installation id to a connection string, the
 * database and its schema, the administrator, optional demo data, and last the embedded document
 * file, which takes copies of rows written before it. upgradeFolder follows the same trail back,
 * from start file to id to connection, then upgrades the schema. Both set the program-wide app
 * path. Steps already done are not undone here when a later one throws.
 */
#include "tools/init_folder.h"
#include "embedded_entry/embedded_db.h"
#include "platform/control_file.h"
#include "platform/db.h"
#include "platform/install_settings.h"
#include "platform/schema.h"
#include "platform/textfile.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <tuple>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <sodium.h>

namespace initfolder {

QString generatePassword() {
  // The alphabet leaves out l, o, I, O, 0 and 1, which are easily confused when a password is read
  // off a screen or paper.
  static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // sodium_init may be called repeatedly: it returns 1 when the library is already set up, and
  // only a negative result is a failure.
  if (sodium_init() < 0) throw AppError(QStringLiteral("libsodium init failed"));
  QString out;
  // The array's size counts the closing zero byte, hence the -1; without it a zero character could
  // be drawn. randombytes_uniform picks each of the 56 characters with equal chance, which a plain
  // modulo would not.
  for (int i = 0; i < 12; ++i) out += QChar(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
  return out;
}

// Returns what was added, the main database's entries first, then those of the embedded file, each
// prefixed with that file's name.
QStringList upgradeFolder(const QString &folder) {
  if (folder.isEmpty()) throw AppError(QStringLiteral("ไม่ได้ระบุโฟลเดอร์ทำงาน"));
  const QString appPath = QDir(folder).absolutePath() + '/';
  install::setAppPath(appPath);
  // The id read here is the "3" or "4" that layOut wrote, and it selects the matching row of
  // data_control.abs. An id without a row ends the upgrade before any database is opened.
  const QString installId = textfile::readStartFile(appPath + "App_Database.txt");
  const auto conn = controlfile::lookupProvider(appPath + "data_control.abs", installId);
  if (!conn) throw AppError(installId + QStringLiteral("   ระบบมีปัญหา ติดต่อ Holvarin ..."));
  QStringList added;
  {
    // The inner block closes this connection before the embedded file is laid out from the same
    // database.
    db::Connection c(*conn, "init_upgrade");
    added = schema::upgrade(c);
  }
  // The embedded document file: created when the folder has none yet, else upgraded.
  for (const QString &a : embedded::layOutFolderFile(appPath, *conn, false))
    added << QString::fromLatin1(embedded::defaultFileName) + ": " + a;
  return added;
}

// The result is libsodium's self-describing text, with salt and cost settings inside. Hashing the
// same password twice gives different texts, so a login must check with crypto_pwhash_str_verify,
// not by comparing hashes.
static QString hashPassword(const QString &pw) {
  if (sodium_init() < 0) throw AppError(QStringLiteral("libsodium init failed"));
  char out[crypto_pwhash_STRBYTES];
  const QByteArray utf8 = pw.toUtf8();
  if (crypto_pwhash_str(out, utf8.constData(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw AppError(QStringLiteral("ไม่สามารถเข้ารหัสรหัสผ่านได้"));
  // crypto_pwhash_str ends its output with a zero byte and writes only ASCII, so it converts to a
  // QString without a length or loss.
  return QString::fromLatin1(out);
}

static void createEmptySqliteFile(const QString &path) {
  // The file holds password hashes and customers: owner-only from the start, as velmora.ini is
  // (SQLite gives its journal the same permissions).
  {
    // Truncating leaves a file of zero length, which SQLite accepts as an empty database. The
    // permissions are set at this point, before the schema or any row is written.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw AppError(QStringLiteral("ไม่สามารถสร้างแฟ้ม ") + path);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  // The connection gets its own name so that opening and removing it cannot disturb another open
  // connection.
  const QString name = db::uniqueConnectionName("init_create");
  {
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
    d.setDatabaseName(path);
    if (!d.open()) throw AppError(QStringLiteral("ไม่สามารถสร้างแฟ้ม ") + path);
    d.close();
  }
  // The QSqlDatabase object must be gone before its connection is removed, since Qt warns about a
  // connection still in use; that is why the block above ends first.
  QSqlDatabase::removeDatabase(name);
}

bool connectionHoldsPassword(const QString &conn) {
  // The key must stand at the start or after a separator, so "host=a;PWD=b" matches but
  // "mypassword=b" does not. Spaces around the key are allowed, and an empty value still counts.
  static const QRegularExpression key(QStringLiteral("(^|[;:?&\\s])\\s*(password|pwd|passwd)\\s*="),
                                      QRegularExpression::CaseInsensitiveOption);
  if (key.match(conn).hasMatch()) return true;
  // A URL's user part "user:password@host".
  const int scheme = conn.indexOf(QStringLiteral("://"));
  // Text without "://" has no user part to examine, so the key search above has already decided.
  if (scheme < 0) return false;
  static const QRegularExpression authorityEnd(QStringLiteral("[/?#]"));
  // Only the part up to the first slash, question mark or hash is examined, so an @ further along
  // in a path or query is not taken for the end of the user part.
  QString authority = conn.mid(scheme + 3);
  const int cut = authority.indexOf(authorityEnd);
  if (cut >= 0) authority.truncate(cut);
  const int at = authority.lastIndexOf('@');
  // The colon must stand before the last @. A colon after it belongs to the port, so a URL with
  // only a user name and a port gives false.
  return at >= 0 && authority.left(at).contains(':');
}

// The argument checks come before the first change on disk: an empty folder name or a connection
// string with a password leaves everything untouched.
Result layOut(const Options &o) {
  if (o.folder.isEmpty()) throw AppError(QStringLiteral("ไม่ได้ระบุโฟลเดอร์ทำงาน"));
  // The connection string is stored in the control file and printed: the server password goes
  // into the settings file (db_password) or VELMORA_DB_PASSWORD, never into the string.
  if (connectionHoldsPassword(o.serverConn))
    throw AppError(QStringLiteral("การเชื่อมต่อเซิร์ฟเวอร์ต้องไม่มีรหัสผ่าน: กำหนดรหัสผ่านที่ db_password ของ "
                                  "velmora.ini หรือ VELMORA_DB_PASSWORD"));
  QDir dir(o.folder);
  if (!dir.exists() && !QDir().mkpath(o.folder)) throw AppError(QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ ") + o.folder);
  Result r;
  // The path ends in a slash because file names are appended to it directly here and in
  // addDemoData.
  r.appPath = QDir(o.folder).absolutePath() + '/';
  const QString dbFile = r.appPath + "Velmora.s3db";
  if (QFile::exists(dbFile) && !o.force)
    throw AppError(QStringLiteral("มีฐานข้อมูลอยู่แล้วในโฟลเดอร์นี้: ") + dbFile);
  // The subfolders must exist before the pictures are saved, because QImage::save does not create
  // folders.
  for (const char *sub : {"backup", "CSV", "picture", "pict_button", "pict_group"}) dir.mkpath(sub);
  // The pictures the ordering screen shows for a group or a button that has none of its own.
  for (const auto &[file, w, h] : {std::tuple{"pict_group/temp.jpg", 80, 70}, std::tuple{"pict_button/temp.jpg", 82, 63}}) {
    const QString path = r.appPath + QString::fromLatin1(file);
    // An existing picture is kept, even with force, so the shop's own placeholder survives a new
    // layout.
    if (QFile::exists(path)) continue;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(225, 225, 225));
    img.save(path, "JPG", 85);
  }

  install::setAppPath(r.appPath);
  // Id "3" stands for the local SQLite file and "4" for the server. The control file below has row
  // 3 in both cases and row 4 only when a server is given, so the id written always finds its row.
  r.installId = o.serverConn.isEmpty() ? "3" : "4";
  const QString sqliteConn = QStringLiteral("sqlite:Velmora.s3db");
  r.connString = o.serverConn.isEmpty() ? sqliteConn : o.serverConn;

  // Writes one start file in the Thai code page 874 and stops the layout if that fails, so a
  // folder is not reported as ready with a start file missing.
  auto write = [&](const QString &name, const QString &text) {
    if (!textfile::writeCp874(r.appPath + name, text)) throw AppError(QStringLiteral("ไม่สามารถเขียนแฟ้ม ") + name);
  };
  write("app_path.txt", r.appPath + "\r\n");
  write("App_Database.txt", r.installId + "\r\n");
  write("App_Cash.txt", "0\r\n");
  QList<QPair<QString, QString>> rows{{"3", sqliteConn}};
  if (!o.serverConn.isEmpty()) rows.append({"4", o.serverConn});
  controlfile::writeControlFile(r.appPath + "data_control.abs", rows);
  // The control file holds the connection strings, so only its owner may read or write it.
  QFile::setPermissions(r.appPath + "data_control.abs", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The installation settings file, owner-only.
  install::setValue("installed", "1");

  // The shipped database file (always: the embedded default and the file the backup copies).
  QFile::remove(dbFile);
  // With force the earlier database has just been deleted along with its data; it is not merged.
  // Creating the file here first gives it its owner-only permissions before schema::create fills
  // it.
  createEmptySqliteFile(dbFile);
  {
    // This connection uses the SQLite string even when a server is given. The local file then gets
    // the schema, while the administrator and demo rows go to the server through r.connString.
    db::Connection c(sqliteConn, "init_sqlite");
    schema::create(c);
  }
  if (!o.serverConn.isEmpty()) {
    db::Connection c(o.serverConn, "init_server");
    schema::create(c);
  }

  r.adminPassword = o.adminPassword;
  // Without an administrator no password is generated and no market row is added, but the demo
  // data and the embedded file are still laid out, in the same order as below.
  if (!o.createAdmin) {
    if (o.demo) addDemoData(r.connString, r.appPath);
    embedded::layOutFolderFile(r.appPath, r.connString, true);
    return r;
  }
  if (r.adminPassword.isEmpty()) {
    // Only the hash reaches the database, so the returned Result is the one place where a
    // generated password can be read. The flag tells the caller that it was not the one passed in.
    r.adminPassword = generatePassword();
    r.generatedPassword = true;
  }
  {
    // The administrator is inserted before the demo data, because addDemoData updates rows of
    // market and adds none itself.
    db::Connection c(r.connString, "init_admin");
    db::Query q(c);
    q.add("insert into market (usrname, passwd, name, ac1, per_no)")
        .add("values (:pusrname, :ppasswd, :pname, :pac1, :pper_no)")
        .bind(":pusrname", o.adminName.trimmed())
        .bind(":ppasswd", hashPassword(r.adminPassword))
        .bind(":pname", QStringLiteral("ผู้ดูแลระบบ"))
        .bind(":pac1", 1)
        .bind(":pper_no", QString(""));
    q.exec();
  }
  if (o.demo) addDemoData(r.connString, r.appPath);
  // The embedded document file, with copies of the settings, devices and registers just laid out.
  embedded::layOutFolderFile(r.appPath, r.connString, true);
  return r;
}

// Draws a plain coloured picture with a centred white caption, and replaces a file already at that
// path.
static void drawPicture(const QString &path, const QString &text, QColor colour, int w = 160, int h = 120) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  QPainter p(&img);
  p.setPen(Qt::white);
  QFont f(QStringLiteral("Loma"));
  // The text scales with the picture: 20 pixels for a height of 120, 10 for a height of 63.
  f.setPixelSize(h / 6);
  f.setBold(true);
  p.setFont(f);
  p.drawText(img.rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, text);
  // Painting must be finished before the image is saved, so the painter is ended explicitly
  // instead of at the end of the function.
  p.end();
  // The ending picks the format: ".bmp" in lower case gives BMP, any other name gives JPG.
  img.save(path, path.endsWith(QLatin1String(".bmp")) ? "BMP" : "JPG", 85);
}

// Fills a database that already has its schema. The buttons and the shop's settings are only
// updated, so their rows must exist: an update that matches no row changes nothing and raises no
// error. The item's group must lie between 0 and 9, since it indexes the counters below.
void addDemoData(const QString &connString, const QString &appPath) {
  struct Item { const char *no; const char *name; int group; double price; const char *unit; bool stock; };
  // Every product under the group whose name fits it (the group names are the shipped rows of
  // menu_food: 0 บริการ, 1 อาหารจานเดียว, 2 กับข้าว, 3 ยำ / สลัด, 4 ต้ม / แกง, 5 ของทอด / ของว่าง,
  // 6 เครื่องดื่ม, 7 ของหวาน, 8 สุรา / เบียร์, 9 อื่น ๆ).
  static const Item items[] = {
      {"F001", "ข้าวผัดกุ้ง", 1, 80, "จาน", false},       {"F002", "ผัดไทย", 1, 70, "จาน", false},
      {"F003", "ต้มยำกุ้ง", 4, 150, "ถ้วย", false},       {"F004", "แกงเขียวหวานไก่", 4, 90, "ถ้วย", false},
      {"F005", "ส้มตำไทย", 3, 60, "จาน", false},          {"F006", "ไก่ย่าง", 2, 120, "จาน", false},
      {"F007", "ปอเปี๊ยะทอด", 5, 60, "จาน", false},
      {"D001", "น้ำดื่ม", 6, 15, "ขวด", true},            {"D002", "น้ำอัดลม", 6, 25, "ขวด", true},
      {"D003", "ชาเย็น", 6, 35, "แก้ว", false},           {"D004", "กาแฟเย็น", 6, 40, "แก้ว", false},
      {"D005", "เบียร์", 8, 90, "ขวด", true},             {"S001", "ข้าวเหนียวมะม่วง", 7, 70, "จาน", false},
      {"S002", "ไอศกรีมกะทิ", 7, 40, "ถ้วย", false},      {"R001", "ค่าห้องคาราโอเกะ", 0, 300, "ชั่วโมง", false},
  };
  static const QColor colours[] = {QColor(178, 34, 34), QColor(30, 110, 170), QColor(200, 120, 20), QColor(90, 60, 140)};
  db::Connection c(connString, "init_demo");
  // One transaction covers all the demo rows, so other connections see them together or not at
  // all. The pictures are drawn along the way and are not part of it.
  db::Transaction t(c);
  for (const Item &it : items) {
    db::Query q(c);
    // The one selling price is bound to all five price columns, so the quantity levels make no
    // difference for demo products. The buying price is 60 percent of it: 80 gives 48.
    q.add("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_bprice,")
        .add(" pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, pro_total)")
        .add("values (:ppro_no, :ppro_name, :ppro_unit, :ppro_group, :ptax_rate, :pcut_stock, :ppro_bprice,")
        .add(" :ppro_sprice, :ppro_sprice, :ppro_sprice, :ppro_sprice, :ppro_sprice, :ppro_total)")
        .bind(":ppro_no", QString::fromUtf8(it.no))
        .bind(":ppro_name", QString::fromUtf8(it.name))
        .bind(":ppro_unit", QString::fromUtf8(it.unit))
        .bind(":ppro_group", QString::number(it.group))
        .bind(":ptax_rate", 7.0)
        .bind(":pcut_stock", it.stock ? "1" : "0")
        .bind(":ppro_bprice", it.price * 0.6)
        .bind(":ppro_sprice", it.price)
        .bind(":ppro_total", it.stock ? 48.0 : 0.0);
    q.exec();
    // The colour follows the group, with groups 0, 4 and 8 sharing the first one. The button
    // picture further down uses the same rule, so a product looks alike in both places.
    drawPicture(appPath + "picture/" + QString::fromUtf8(it.no) + ".jpg", QString::fromUtf8(it.name),
                colours[it.group % 4]);
  }
  drawPicture(appPath + "picture/temp.jpg", QStringLiteral("ไม่มีรูป"), QColor(120, 120, 120));
  // The shop's logo (the establishment window and the prints read logo.bmp) and the picture of
  // the ordering screen.
  drawPicture(appPath + "logo.bmp", QStringLiteral("เวลโมรา"), QColor(150, 40, 40), 240, 120);
  drawPicture(appPath + "brand.jpg", QStringLiteral("ร้านอาหารเวลโมรา"), QColor(150, 40, 40), 320, 96);
  // The table status board's pictures of a table in use, a free table and a place it cannot show.
  drawPicture(appPath + "use.jpg", QStringLiteral("ใช้งาน"), QColor(170, 50, 50));
  drawPicture(appPath + "no_use.jpg", QStringLiteral("ว่าง"), QColor(40, 130, 60));
  drawPicture(appPath + "temp.jpg", QStringLiteral("ไม่มีรูป"), QColor(120, 120, 120));
  // The ordering screen's picture buttons: every product on the next button of its group (the
  // button's picture is the product's), a picture for each group, and the pictures of empty places.
  {
    // The order matters: the index is the group number and becomes part of the picture's file
    // name.
    static const char *groupNames[] = {"บริการ", "อาหารจานเดียว", "กับข้าว", "ยำ / สลัด", "ต้ม / แกง",
                                       "ของทอด", "เครื่องดื่ม", "ของหวาน", "สุรา / เบียร์", "อื่น ๆ"};
    int next[10] = {};
    for (const Item &it : items) {
      // Counting up before use makes the first button of a group number 1, in the order of the
      // items: D001 is button 1 of group 6 and D002 is button 2.
      const int n = ++next[it.group];
      db::Query q(c);
      q.add("update declare_product set de_pro_no = :pde_pro_no, de_pro_name = :pde_pro_name")
          .add(" where de_group = :pde_group and de_show = :pde_show")
          .bind(":pde_pro_no", QString::fromUtf8(it.no))
          .bind(":pde_pro_name", QString::fromUtf8(it.name))
          .bind(":pde_group", QString::number(it.group))
          .bind(":pde_show", QString::number(n));
      q.exec();
      // Each group has 20 picture numbers: D001, button 1 of group 6, gives 20 * 6 + 1 = 121, and
      // the first item of group 1 gives "021.jpg". A group with more than 20 items would run into
      // the next group's numbers.
      drawPicture(appPath + QStringLiteral("pict_button/%1.jpg").arg(20 * it.group + n, 3, 10, QLatin1Char('0')),
                  QString::fromUtf8(it.name), colours[it.group % 4], 82, 63);
    }
    for (int g = 0; g < 10; ++g)
      drawPicture(appPath + QStringLiteral("pict_group/pict_group_food%1.jpg").arg(g), QString::fromUtf8(groupNames[g]),
                  colours[g % 4], 80, 70);
    // Requests the staff pick for a line: left out, added, general.
    static const char *attribs[][3] = {{"1", "0", "ไม่ใส่ผัก"}, {"1", "0", "ไม่เผ็ด"},   {"1", "1", "เพิ่มไข่ดาว"},
                                       {"1", "2", "ห่อกลับบ้าน"}, {"4", "0", "ไม่ใส่ผงชูรส"}, {"4", "1", "เผ็ดมาก"},
                                       {"4", "2", "แยกน้ำ"},      {"6", "0", "ไม่ใส่น้ำแข็ง"}, {"6", "1", "หวานน้อย"}};
    // Each entry is group, type and text; type "0" leaves something out, "1" adds and "2" is
    // general.
    for (const auto &a : attribs) {
      db::Query q(c);
      q.add("insert into product1 (pro_group, pro_type, attrib) values (:ppro_group, :ppro_type, :pattrib)")
          .bind(":ppro_group", QString::fromUtf8(a[0]))
          .bind(":ppro_type", QString::fromUtf8(a[1]))
          .bind(":pattrib", QString::fromUtf8(a[2]));
      q.exec();
    }
  }
  struct Cust { const char *no; const char *name; const char *add1; const char *prov; const char *tel; };
  static const Cust custs[] = {
      {"0000001", "ลูกค้าทั่วไป", "", "", ""},
      {"0000002", "บริษัท สยามทัวร์ จำกัด", "99/1 ถนนสุขุมวิท", "กรุงเทพมหานคร", "02-123-4567"},
      {"0000003", "คุณสมชาย ใจดี", "12 หมู่ 3 ตำบลช้างคลาน", "เชียงใหม่", "081-234-5678"},
  };
  for (const Cust &cu : custs) {
    db::Query q(c);
    q.add("insert into customer (cust_no, cust_name, cust_add1, cust_add4, cust_tel, cust_cre, cust_disc, cust_com)")
        .add("values (:pcust_no, :pcust_name, :pcust_add1, :pcust_add4, :pcust_tel, :pcust_cre, 0, 0)")
        .bind(":pcust_no", QString::fromUtf8(cu.no))
        .bind(":pcust_name", QString::fromUtf8(cu.name))
        .bind(":pcust_add1", QString::fromUtf8(cu.add1))
        .bind(":pcust_add4", QString::fromUtf8(cu.prov))
        .bind(":pcust_tel", QString::fromUtf8(cu.tel))
        .bind(":pcust_cre", QStringLiteral("สด"));
    q.exec();
  }
  // The code "001" is written to market.per_no below, so this row and that update must change
  // together.
  static const char *staff[][2] = {{"001", "สมหญิง รักงาน"}, {"002", "วิชัย ขยันยิ่ง"}};
  for (const auto &s : staff) {
    db::Query q(c);
    q.add("insert into sale (sale_no, sale_name, sale_com) values (:psale_no, :psale_name, 0)")
        .bind(":psale_no", QString::fromUtf8(s[0]))
        .bind(":psale_name", QString::fromUtf8(s[1]));
    q.exec();
  }
  {
    // The demo administrator works as the first of the staff, so that a login names its staff.
    db::Query q(c);
    q.add("update market set per_no = :pper_no where per_no = :pnone").bind(":pper_no", QStringLiteral("001")).bind(":pnone", QString());
    q.exec();
  }
  {
    db::Query q(c);
    // There is no where clause because the settings table holds one row. Columns not named here
    // keep the values they had.
    q.add("update tavinsys set of_name = :pof_name, of_add1 = :pof_add1, of_add4 = :pof_add4, of_tel = :pof_tel")
        .bind(":pof_name", QStringLiteral("ร้านอาหารเวลโมรา"))
        .bind(":pof_add1", QStringLiteral("123 ถนนนิมมานเหมินท์ ตำบลสุเทพ"))
        .bind(":pof_add4", QStringLiteral("เชียงใหม่"))
        .bind(":pof_tel", QStringLiteral("053-000-000"));
    q.exec();
  }
  // The commit has to come before layOut goes on to the embedded file, because another connection
  // does not see uncommitted rows.
  t.commit();
  // A demo machine seldom has a printer: its prints go to PDF files in the folder PDF.
  install::setValue(QStringLiteral("print/pdf_folder"), QStringLiteral("PDF"));
}

} // namespace initfolder
