// The embedded document file: laid out with the working folder, opened (and created when missing)
// by the embedded-entry windows, upgraded by the initialisation tool.
#include "core/program_globals.h"
#include "embedded_entry/embedded_db.h"
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "support/test_shop.h"
#include "tools/init_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Runs against the shop database of each engine in turn, while the document file is reached the
// same way through embedded::open. Expected values are either fixed or read from the shop
// database, so the test also shows what laying out the folder carries over into the file.
class EmbeddedFile : public ShopTest {};

TEST_P(EmbeddedFile, TheLaidOutFolderHoldsTheFileWithCountersSettingsDevicesAndHashedUsers) {
  SHOP_OR_SKIP(shop, TestShop::Options{.demo = true, .admin = true});
  const QString path = embedded::filePath();
  EXPECT_EQ(path, QDir::cleanPath(shop->appPath() + "data.abs"));
  ASSERT_TRUE(QFileInfo::exists(path));
  db::Connection c;
  embedded::open(c, "test");
  EXPECT_EQ(c.scalar("select count(*) from que").toInt(), 1);
  EXPECT_EQ(c.scalar("select que_srv_n from que where que_id = 1").toString(), "0");
  EXPECT_EQ(c.scalar("select que_inv_n from que").toString(), "");
  // Compared with the shop's own setting rather than a literal, so this holds whatever prefix the
  // shop was made with; the product count works the same way.
  EXPECT_EQ(c.scalar("select prefix1 from tavinsys").toString(), shop->scalar("select prefix1 from tavinsys").toString());
  EXPECT_EQ(c.scalar("select count(*) from accessory").toInt(), 500);
  EXPECT_EQ(c.scalar("select count(*) from product").toInt(), shop->scalar("select count(*) from product").toInt());
  EXPECT_GT(c.scalar("select count(*) from customer").toInt(), 0);
  // "$argon2" is how an encoded Argon2 hash begins, so a password stored as plain text would fail
  // here.
  EXPECT_TRUE(c.scalar("select passwd from market where usrname = 'admin'").toString().startsWith("$argon2"));
  // Every header table has the 43 columns; every line table the device, kitchen and type columns.
  for (const char *t : {"invoice", "order0", "tmpord", "quotation"}) {
    db::Query q(c, QStringLiteral("select * from %1").arg(t));
    // Opening the query is enough to learn its columns; the table may be empty.
    q.open();
    EXPECT_EQ(q.fieldCount(), 43) << t;
  }
  for (const char *t : {"invoice1", "order1", "tmpord1", "quotation1"}) {
    // The columns are named rather than selected with *, so a missing one makes the statement
    // itself fail, with or without rows.
    db::Query q(c, QStringLiteral("select auto, inv_no, cust_no, accessory_no, per_no, fg_send, pro_type from %1").arg(t));
    EXPECT_NO_THROW(q.open()) << t;
  }
}
VELMORA_BOTH_ENGINES(EmbeddedFile);

class EmbeddedFileOpen : public SQLiteShopFixture {};

TEST_F(EmbeddedFileOpen, AMissingFileIsCreatedAtFirstOpeningOrRefusedWithAClearMessage) {
  const QString path = embedded::filePath();
  // QFile::remove fails when there is no file, so this also proves that laying out the shop had
  // made one.
  ASSERT_TRUE(QFile::remove(path));
  {
    // The inner block ends the refused connection before the same path is opened again below.
    db::Connection c;
    try {
      embedded::open(c, "cut", embedded::Missing::Refuse);
      ADD_FAILURE() << "a missing file was opened";
    } catch (const AppError &e) {
      EXPECT_EQ(e.text(), embedded::missingFileText(path));
      EXPECT_TRUE(e.text().contains("data.abs"));
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "refusing must not leave an empty file";
  }
  db::Connection c;
  // With no third argument a missing file is created. The counts match those of the laid-out file:
  // 500 accessory rows and one que row.
  embedded::open(c, "Twork");
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(c.scalar("select count(*) from accessory").toInt(), 500);
  EXPECT_EQ(c.scalar("select count(*) from que").toInt(), 1);
}

TEST_F(EmbeddedFileOpen, AFileThatCannotBeCreatedLeavesNothingBehind) {
  // The file's folder does not exist either. Opening must fail without creating the folder, which
  // is why the check below looks at the folder and not at the file.
  globals().embedded_db_file = shop->appPath() + "no_such_folder/data.abs";
  db::Connection c;
  EXPECT_THROW(embedded::open(c, "Twork"), AppError);
  EXPECT_FALSE(QFileInfo::exists(shop->appPath() + "no_such_folder"));
}

TEST_F(EmbeddedFileOpen, TheInstallationSettingNamesAnotherFile) {
  // A bare file name is resolved against the shop's folder, so "docs2.abs" ends up beside the
  // usual file.
  install::setValue("embedded_db_file", "docs2.abs");
  EXPECT_EQ(embedded::filePath(), QDir::cleanPath(shop->appPath() + "docs2.abs"));
  db::Connection c;
  embedded::open(c, "Twork");
  EXPECT_TRUE(QFileInfo::exists(shop->appPath() + "docs2.abs"));
  install::setValue("embedded_db_file", "");
}

TEST(EmbeddedFileUpgrade, TheToolCreatesAMissingFileAndAddsTheColumnsAnOldFileLacks) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  const QString path = shop->appPath() + "data.abs";
  {
    db::Connection c(embedded::connString(path), "old");
    // Makes the file look like an old one by taking away a column that the current layout has.
    c.execDirect("alter table invoice1 drop column pro_type");
    // This row tells an upgraded file from a recreated one: a new file would have the column too,
    // but 'keep' would be gone.
    c.execDirect("insert into invoice (inv_no, cust_name) values ('SALE1000001', 'keep')");
  }
  QStringList added = initfolder::upgradeFolder(shop->appPath());
  // An added column is reported as "file: table.column", a file made from nothing as "file:
  // created".
  EXPECT_TRUE(added.contains("data.abs: invoice1.pro_type")) << added.join(", ").toStdString();
  {
    db::Connection c(embedded::connString(path), "after");
    EXPECT_EQ(c.scalar("select cust_name from invoice where inv_no = 'SALE1000001'").toString(), "keep");
    EXPECT_EQ(c.scalar("select count(*) from invoice1 where pro_type = 0").toInt(), 0);
  }
  // The second run takes the other path: with the file gone, the tool has to make it whole instead
  // of adding columns.
  ASSERT_TRUE(QFile::remove(path));
  added = initfolder::upgradeFolder(shop->appPath());
  EXPECT_TRUE(added.contains("data.abs: created"));
  EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
