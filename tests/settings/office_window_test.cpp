// The establishment window: edit, save, cancel and refresh of the establishment columns.
#include "settings/settings_test_util.h"

#include "platform/shell.h"
#include "settings/office_window.h"
#include "support/opened_files.h"
#include "support/window_check.h"

#include <QImage>
#include <QToolButton>

using namespace settest;

namespace {

class OfficeWindowTest : public ShopFixture {
protected:
  void writeLogo(TestShop &shop) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(shop.file("logo.bmp"), "BMP"));
  }
  TRef_Office_Sql *openOffice(Main &m) {
    m->item("moffice")->setEnabled(true);
    m->item("mmref")->setEnabled(true);
    m.choose("moffice");
    return qobject_cast<TRef_Office_Sql *>(windows::instance("TRef_Office_Sql"));
  }
  QString col(TestShop &shop, const char *c) {
    return shop.scalar(QStringLiteral("select %1 from tavinsys").arg(c)).toString();
  }
};

TEST_P(OfficeWindowTest, AnEditSavesTheBoxesAndMovesTheBranchCode) {
  writeLogo(*shop);
  shop->exec("update tavinsys set of_name = 'Old', of_tel = '053-111111', of_fax = '053-2', of_email = 'a@b.th'");
  Dialogs d;
  Main m;
  TRef_Office_Sql *w = openOffice(m);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ"));
  EXPECT_EQ(text(w, "Edit1"), "Old");
  EXPECT_EQ(text(w, "Edit11"), "1");
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_FALSE(enabled(w, "SpeedButton6"));
  EXPECT_FALSE(child<QToolButton>(w, "Image1")->icon().isNull());
  {
    // The logo is drawn on its button, stretched over it (its middle and near its corner are red).
    const QImage shown = child<QToolButton>(w, "Image1")->grab().toImage();
    for (const QPoint &p : {QPoint(shown.width() / 2, shown.height() / 2), QPoint(12, 12)}) {
      const QColor c = shown.pixelColor(p);
      EXPECT_TRUE(c.red() > 180 && c.green() < 80 && c.blue() < 80) << c.name().toStdString();
    }
  }
  click(w, "SpeedButton3");
  EXPECT_EQ(w->office_mode, "edit");
  EXPECT_EQ(w->office_old_no, "1");
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  EXPECT_FALSE(enabled(w, "SpeedButton2"));
  type(w, "Edit1", QStringLiteral("  ร้านใหม่ "));
  enter(w, "Edit1");
  EXPECT_EQ(focusName(), "Edit2");
  type(w, "Edit2", "01055123456789");   // the box takes 13 characters
  type(w, "Edit11", "02");
  type(w, "Edit3", QStringLiteral(" 12 ถนนนิมมาน "));
  type(w, "Edit4", QStringLiteral("ตำบลสุเทพ"));
  type(w, "Edit5", QStringLiteral("เชียงใหม่"));
  type(w, "Edit6", "502001");
  type(w, "Edit7", "");
  type(w, "Edit8", "");
  type(w, "Edit9", "");
  enter(w, "Edit9");
  EXPECT_EQ(focusName(), "Edit1");
  click(w, "SpeedButton8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->office_mode, "normal");
  EXPECT_EQ(col(*shop, "of_name"), QStringLiteral("ร้านใหม่"));
  EXPECT_EQ(col(*shop, "of_taxid"), "0105512345678");
  EXPECT_EQ(col(*shop, "of_no"), "02");
  EXPECT_EQ(col(*shop, "of_add1"), QStringLiteral(" 12 ถนนนิมมาน "));
  EXPECT_EQ(col(*shop, "of_add2"), QStringLiteral("ตำบลสุเทพ"));
  EXPECT_EQ(col(*shop, "of_add4"), QStringLiteral("เชียงใหม่"));
  EXPECT_EQ(col(*shop, "of_zip"), "50200");
  EXPECT_EQ(col(*shop, "of_tel"), "");
  EXPECT_EQ(col(*shop, "of_fax"), "");
  EXPECT_EQ(col(*shop, "of_email"), "");
  // The other settings are untouched, and the saved row is shown.
  EXPECT_EQ(col(*shop, "prefix1"), "SALE");
  EXPECT_EQ(text(w, "Edit1"), QStringLiteral("ร้านใหม่"));
  for (const char *b : {"Edit1", "Edit2", "Edit3", "Edit9"}) EXPECT_TRUE(child<QLineEdit>(w, b)->isReadOnly()) << b;
  EXPECT_FALSE(child<QLineEdit>(w, "Edit11")->isReadOnly());
  EXPECT_TRUE(enabled(w, "SpeedButton3"));
  // A second edit finds the row by its new branch code.
  click(w, "SpeedButton3");
  EXPECT_EQ(w->office_old_no, "02");
  type(w, "Edit7", "02-999");
  click(w, "SpeedButton8");
  EXPECT_EQ(col(*shop, "of_tel"), "02-999");
  // The start-up copies are not refreshed.
  EXPECT_NE(globals().cfg_of_name, QStringLiteral("ร้านใหม่"));
}

TEST_P(OfficeWindowTest, AnEmptyNameIsRefusedAndCancelAndRefreshBehave) {
  writeLogo(*shop);
  shop->exec("update tavinsys set of_name = 'Shop', of_tel = '1'");
  Dialogs d;
  Main m;
  TRef_Office_Sql *w = openOffice(m);
  click(w, "SpeedButton3");
  type(w, "Edit1", "");
  type(w, "Edit7", "2");
  click(w, "SpeedButton8");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่มีข้อมูลรหัส ... ")});
  EXPECT_EQ(focusName(), "Edit2");
  EXPECT_EQ(w->office_mode, "edit");
  EXPECT_EQ(col(*shop, "of_tel"), "1");
  // Cancel keeps the typed texts on screen, unsaved; refresh brings the stored ones back.
  type(w, "Edit1", "Typed");
  click(w, "SpeedButton6");
  EXPECT_EQ(w->office_mode, "normal");
  EXPECT_EQ(text(w, "Edit1"), "Typed");
  EXPECT_EQ(col(*shop, "of_name"), "Shop");
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  click(w, "SpeedButton11");
  EXPECT_EQ(text(w, "Edit1"), "Shop");
  EXPECT_EQ(text(w, "Edit7"), "1");
}

TEST_P(OfficeWindowTest, ARowMovedByAnotherWorkstationIsNotSavedOverAndTheEditStays) {
  writeLogo(*shop);
  Dialogs d;
  Main m;
  TRef_Office_Sql *w = openOffice(m);
  click(w, "SpeedButton3");
  shop->exec("update tavinsys set of_no = '7'");
  type(w, "Edit1", "Changed");
  click(w, "SpeedButton8");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(w->office_mode, "edit");
  EXPECT_TRUE(enabled(w, "SpeedButton8"));
  EXPECT_EQ(text(w, "Edit1"), "Changed");
  EXPECT_NE(col(*shop, "of_name"), "Changed");
}

TEST_P(OfficeWindowTest, AMissingLogoIsReportedAndTheWindowStillWorks) {
  opened::Files opened(*shop);
  ASSERT_TRUE(opened::addFile(*shop, "help_Brenholm/bh_ref_office.mp4"));
  Dialogs d;
  Main m;
  TRef_Office_Sql *w = openOffice(m);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_TRUE(d.last().contains("logo.bmp"));
  EXPECT_TRUE(enabled(w, "SpeedButton3"));
  click(w, "SpeedButton3");
  type(w, "Edit1", "With no logo");
  click(w, "SpeedButton8");
  EXPECT_EQ(col(*shop, "of_name"), "With no logo");
  click(w, "Image1");
  click(w, "Image2");
  EXPECT_EQ(opened.list.size(), 2);
  for (const QString &p : opened.list) EXPECT_TRUE(p.endsWith("help_Brenholm/bh_ref_office.mp4"));
}

// In a main window of 1024 x 768 the name and the address lines show whole, from their start,
// and the window still lies inside the main window's area.
TEST_P(OfficeWindowTest, TheNameAndAddressShowWholeAt1024x768) {
  writeLogo(*shop);
  const QString name = QStringLiteral("ห้างหุ้นส่วนจำกัด ร้านอาหารเวลโมรา สาขานิมมานเหมินท์");
  const QString add1 = QStringLiteral("99/9 หมู่ 4 ถนนนิมมานเหมินท์ ตำบลสุเทพ อำเภอเมือง");
  const QString add2 = QStringLiteral("ซอยวัดอุโมงค์ ตำบลสุเทพ อำเภอเมืองเชียงใหม่");
  shop->exec("update tavinsys set of_name = :n, of_add1 = :a, of_add2 = :b", {{":n", name}, {":a", add1}, {":b", add2}});
  Dialogs d;
  Main m;
  m->resize(1024, 768);
  settle();
  TRef_Office_Sql *w = openOffice(m);
  ASSERT_NE(w, nullptr);
  const struct {
    const char *box;
    QString text;
  } cases[] = {{"Edit1", name}, {"Edit3", add1}, {"Edit4", add2}};
  for (const auto &c : cases) {
    auto *e = child<QLineEdit>(w, c.box);
    EXPECT_EQ(e->text(), c.text);
    EXPECT_EQ(e->cursorPosition(), 0) << c.box;
    EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(c.text) + 10) << c.box << " is " << e->width();
  }
  QWidget *vp = m->mdiArea()->viewport();
  const QStringList problems = wincheck::layoutProblems(w, QRect(vp->mapToGlobal(QPoint(0, 0)), vp->size()));
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

VELMORA_BOTH_ENGINES(OfficeWindowTest);

} // namespace
