// The main menu: every item in its place with its caption and state at creation, the menu state per
// user level over sequences of logins and logouts, the values each handler writes before it opens
// its window, the four single document-entry windows, help items and the hidden tools.
#include "settings/settings_test_util.h"

#include "front/food_wide.h"
#include "platform/shell.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <set>

using namespace settest;

namespace {

struct ItemRow {
  const char *parent;   // "" for the menu bar
  const char *name;
  QString caption;      // null when the caption is not a fixed text
  bool hidden;
  bool disabled;
  const char *opens;    // window class, "shell" for a help page or address, "" for nothing
};

// The warnings Qt writes while it lives (a call of a slot a window does not have, for example).
class WarningLog {
public:
  WarningLog() { current() = this; previous_ = qInstallMessageHandler(&WarningLog::handle); }
  ~WarningLog() { qInstallMessageHandler(previous_); current() = nullptr; }
  QStringList lines;

private:
  static WarningLog *&current() { static WarningLog *c = nullptr; return c; }
  static void handle(QtMsgType type, const QMessageLogContext &ctx, const QString &text) {
    if (type == QtWarningMsg && current()) current()->lines << text;
    if (current() && current()->previous_) current()->previous_(type, ctx, text);
  }
  QtMessageHandler previous_ = nullptr;
};

// The menu bar, item by item, in order.
const std::vector<ItemRow> &designRows() {
  static const std::vector<ItemRow> rows = {
    {"", "mmproduct_page", QString(), false, false, "shell"},
    {"", "mmlogin", QStringLiteral("เริ่ม / เลิก"), false, false, ""},
    {"mmlogin", "mmlogin1", QStringLiteral("Login / Logout"), false, false, "Tpasswd_full"},
    {"mmlogin", "N64", QStringLiteral("เริ่มต้นที่นี่"), false, false, "shell"},
    {"mmlogin", "mmCheck_Head", QStringLiteral("กำหนดเลขใบสำคัญ"), false, false, "Tcheck_head"},
    {"mmlogin", "CannotReadTHAI1", QStringLiteral("Cannot Read THAI"), false, false, ""},
    {"mmlogin", "Backup1", QStringLiteral("การ Backup ข้อมูล และนำข้อมูลกลับมาใช้ Restore"), false, false, "shell"},
    {"mmlogin", "mmexit", QStringLiteral("เ&ลิกการทำงาน ( EXIT )"), false, false, ""},
    {"mmlogin", "mmdelete", QStringLiteral("*****"), true, true, ""},
    {"mmlogin", "insert1", QStringLiteral("insert"), true, true, ""},
    {"", "mmback", QStringLiteral("ธุรการ"), false, false, ""},
    {"mmback", "mminstock", QStringLiteral("ซื้อ - นำสินค้าเข้า STOCK"), false, false, "Tinstock"},
    {"mmback", "mmin_from_order", QStringLiteral("เปิดใบซื้อ-รับสินค้าเข้า Stock จากใบสั่งซื้อ"), true, true, "Tmove_order"},
    {"mmback", "mmoutstock2", QStringLiteral("เพิ่ม - การเข้าพัก - บริการ - ขายสินค้า"), true, true, ""},
    {"mmback", "mm", QStringLiteral("***work***"), true, true, "Twork"},
    {"mmback", "mmgroup", QStringLiteral("***เพิ่ม - การเข้าพัก  (แบบเป็นกลุ่ม)"), true, true, "Tcheck_group"},
    {"mmback", "mmedit2", QStringLiteral("แก้ไข - การเข้าพัก - บริการ - ขายสินค้า"), true, true, ""},
    {"mmback", "mmorder", QStringLiteral("ใบสั่งซื้อ"), false, false, "Tinstock"},
    {"mmback", "mmquotation", QStringLiteral("***ใบเสนอราคา"), true, true, ""},
    {"mmback", "mmpbill", QStringLiteral("ใบวางบิล  (ลูกหนี้)"), false, false, "TP_Bill2"},
    {"mmback", "mmrbill", QStringLiteral("รับวางบิล (เจ้าหนี้)"), false, false, "TR_Bill"},
    {"", "mmfront", QStringLiteral("ระบบหน้าร้าน"), false, false, ""},
    {"mmfront", "mmpos", QStringLiteral("ขาย / จำหน่าย"), false, false, "Tfood_wide"},
    {"mmfront", "N69", QStringLiteral("โต๊ะ ว่าง / ใช้งาน"), false, false, "TTable_Food_Status"},
    {"mmfront", "N21", QStringLiteral("เปิดลิ้นชักเก็บเงิน"), false, false, "TPoke"},
    {"", "mmroom", QStringLiteral("ห้องพัก"), true, true, ""},
    {"mmroom", "mmoutstock", QStringLiteral("เพิ่ม - การเข้าพัก - บริการ - ขายสินค้า"), false, false, ""},
    {"mmroom", "mmedit", QStringLiteral("แก้ไข - การเข้าพัก - บริการ - ขายสินค้า (ปิดบัญชีไปแล้ว)"), false, false, ""},
    {"mmroom", "mmbooking", QStringLiteral("การจองห้องพัก"), false, false, ""},
    {"mmroom", "mmroom_booking", QStringLiteral("ห้องพักจองล่วงหน้า"), false, false, "TRef_Attrib_Food"},
    {"mmroom", "mmfree", QStringLiteral("การใช้งานฟรี (ไม่คิดมูลค่า)"), false, false, ""},
    {"mmroom", "mmroom_free", QStringLiteral("สถานะ ห้องพักว่าง"), false, false, "TTable_Status"},
    {"mmroom", "mmroom_use", QStringLiteral("สถานะ ห้องพักที่ใช้งานอยู่"), false, false, "TTable_Status"},
    {"", "mmfood", QStringLiteral("ระบบหลังร้าน"), false, false, ""},
    {"mmfood", "mmfood_service", QStringLiteral("เพิ่ม ใช้บริการ"), false, false, "Tfood_wide"},
    {"mmfood", "mmedit_food_service", QStringLiteral("แก้ไข ใช้บริการ  (ปิดบัญชีไปแล้ว)"), true, true, "Tfood_wide"},
    {"mmfood", "N83", QStringLiteral("แก้ไข ใช้บริการ (ปิดบัญชีไปแล้ว)"), false, false, "Tfood_wide"},
    {"mmfood", "mmtran_table", QStringLiteral("การย้ายโต๊ะ"), false, false, "TTran_Table"},
    {"mmfood", "mmmix_table", QStringLiteral("การรวมโต๊ะ"), false, false, "TMix_Table"},
    {"mmfood", "mmfree_table", QStringLiteral("โต๊ะฟรี"), false, false, "TFree_Table"},
    {"mmfood", "N87", QStringLiteral("โต๊ะ ว่าง / ใช้งาน"), false, false, "TTable_Food_Status"},
    {"mmfood", "N92", QStringLiteral("สถานะ โต๊ะว่าง"), false, false, "TTable_Food_Status"},
    {"mmfood", "N93", QStringLiteral("สถานะ โต๊ะใช้งานอยู่"), false, false, "TTable_Food_Status"},
    {"mmfood", "mmcash", QStringLiteral("เปิดลิ้นชักเก็บเงิน"), false, false, "TPoke"},
    {"", "mmkitchen", QStringLiteral("ครัว"), false, false, ""},
    {"mmkitchen", "N91", QStringLiteral("รายการอาหารที่สั่ง"), false, false, "Trep_order_food2"},
    {"mmkitchen", "N84", QStringLiteral("รายการอาหารที่ส่งเข้าครัวแล้ว"), true, false, "TTable_Status"},
    {"mmkitchen", "N310", QStringLiteral("รายการอาหารที่ เสร็จจากครัวส่งให้ลูกค้าแล้ว"), true, false, "Trep_order_food2"},
    {"mmkitchen", "menu_food_kitchen", QStringLiteral("รายการอาหารที่ต้องปรุงทั้งหมด"), false, false, "Tall_kitchen"},
    {"mmkitchen", "mmmenu_food_make0", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make1", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make2", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make3", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make4", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make5", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make6", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make7", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make8", QString(), false, false, "Trep_order_food"},
    {"mmkitchen", "mmmenu_food_make9", QString(), false, false, "Trep_order_food"},
    {"", "mmall_food", QStringLiteral("ทะเบียนสินค้า - บริการ"), false, false, ""},
    {"mmall_food", "mmmenu_food0", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food1", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food2", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food3", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food4", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food5", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food6", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food7", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food8", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "mmmenu_food9", QString(), false, false, "TRef_Part_Sql"},
    {"mmall_food", "N092", QStringLiteral("ทะเบียนสินค้าทั้งหมด"), false, false, "TRef_Part_Sql"},
    {"mmall_food", "N86", QStringLiteral("คุณสมบัติเพิ่มเติม"), false, false, "TRef_Attrib_Food"},
    {"", "mmref", QStringLiteral("ข้อมูลอ้างอิง"), false, false, ""},
    {"mmref", "N35", QStringLiteral("ตารางกลุ่มอาหาร / บริการ"), false, false, "TRef_Table_Food"},
    {"mmref", "N80", QStringLiteral("ตารางปุ่มขายแบบเร่งด่วน"), false, false, "TRef_declare"},
    {"mmref", "N53", QStringLiteral("ตารางคุณสมบัติ (ขอเพิ่ม)"), false, false, "TRef_Attrib_Food"},
    {"mmref", "N72", QStringLiteral("ตารางไม่เอา ไม่ต้องการ"), true, true, ""},
    {"mmref", "N59", QStringLiteral("ทะเบียนโต๊ะ / ห้อง / อุปกรณ์"), false, false, "TRef_Accessory_Food"},
    {"mmref", "mmcoupon", QStringLiteral("ทะเบียนคูปอง"), true, true, "TRef_Coupon"},
    {"mmref", "N44", QStringLiteral("ทะเบียนลูกค้า / ทัวร์"), false, false, "TRef_Cust_Sql"},
    {"mmref", "N27", QStringLiteral("ทะเบียนผู้ขาย"), false, false, "TRef_Supply_Sql"},
    {"mmref", "N28", QStringLiteral("ทะเบียนพนักงาน"), false, false, "TRef_Sale_Sql"},
    {"mmref", "moffice", QStringLiteral("สถานประกอบการ"), false, false, "TRef_Office_Sql"},
    {"mmref", "N46", QStringLiteral("การตั้งค่าระบบ"), false, false, "TRef_Sys_Sql"},
    {"", "mmreport", QStringLiteral("ระบบรายงาน"), false, false, ""},
    {"mmreport", "N15", QStringLiteral("ซื้อ - นำเข้า"), false, false, ""},
    {"N15", "N29", QStringLiteral("รายการซื้อ/นำเข้า"), false, false, "Trbuy_sale_lod"},
    {"N15", "N32", QStringLiteral("รายงานภาษีซื้อ/นำเข้า"), false, false, "TbTax"},
    {"mmreport", "N12", QStringLiteral("ขาย - จำหน่าย / บริการ "), false, false, ""},
    {"N12", "N18", QStringLiteral("รายงานขาย สินค้า"), false, false, "Trbuy_sale_lod"},
    {"N12", "N55", QStringLiteral("รายงานสรุปการขาย / บริการตามวันที่ เวลา และพนักงาน"), false, false, "Trbuy_sale_name"},
    {"N12", "N51", QStringLiteral("รายงานสรุปการขาย / บริการตามรายละเอียด"), true, true, "Trbuy_sale_attrib"},
    {"N12", "N57", QStringLiteral("รายงานภาษีขาย / บริการ"), false, false, "TsTax"},
    {"mmreport", "N37", QStringLiteral("รายได้จากห้องพัก"), true, true, ""},
    {"N37", "N1", QStringLiteral("รายงานการขาย/บริการตามห้องพัก "), false, false, "Trep_sale_room"},
    {"mmreport", "N75", QStringLiteral("รายได้จากห้องอาหาร"), true, true, ""},
    {"N75", "N77", QStringLiteral("รายการขายอาหาร"), false, false, "Trep_sale_restaurant"},
    {"mmreport", "N40", QStringLiteral("รายได้จากการขายอาหาร"), true, true, "Trep_restaurant_only"},
    {"mmreport", "mmrep_booking_lock", QStringLiteral("ประวัติการจองห้องพัก"), true, true, "Trepbooking_lock"},
    {"mmreport", "mm_rep_room_status", QStringLiteral("ประวัติการใช้อุปกรณ์"), true, true, "Trep_room_status"},
    {"mmreport", "N7", QStringLiteral("ลูกค้า"), false, false, ""},
    {"N7", "N24", QStringLiteral("ทะเบียนลูกค้า"), false, false, "Trepcust"},
    {"N7", "mm_customer_com", QStringLiteral("ค่านายหน้าตัวแทนลูกค้าทัวร์"), false, false, "Trep_com_cust"},
    {"N7", "N43", QStringLiteral("ที่มีการสั่งซื้อ / ไม่สั่งซื้อ"), true, true, ""},
    {"mmreport", "N3", QStringLiteral("พนักงาน"), false, false, ""},
    {"N3", "mmrep_sale", QStringLiteral("ทะเบียนพนักงาน"), false, false, "TrepSale"},
    {"N3", "mmsalecom", QStringLiteral("ผลงานพนักงาน"), false, false, "Trep_sale_com"},
    {"N3", "mmhit", QStringLiteral("พนักงานยอดนิยม"), true, true, ""},
    {"N3", "N20", QStringLiteral("ทะเบียนหมอนวด"), true, true, ""},
    {"mmreport", "N8", QStringLiteral("สินค้า"), false, false, ""},
    {"N8", "N25", QStringLiteral("ทะเบียนสินค้า"), true, true, ""},
    {"N8", "N52", QStringLiteral("ทะเบียนสินค้า"), false, false, "Texport_product"},
    {"N8", "N39", QStringLiteral("***สินค้าที่มีการซื้อ / ขาย"), true, true, "TrPro"},
    {"N8", "N9", QStringLiteral("สินค้าที่ซื้อมาก"), false, false, "TBest_Buy"},
    {"N8", "N10", QStringLiteral("สินค้าที่ขายมาก"), false, false, "TBest_Buy"},
    {"N8", "N41", QStringLiteral("สินค้าถึงจุดต้องสั่งซื้อ"), false, false, "TPoint"},
    {"mmreport", "mmcommision", QStringLiteral("***ค่าคอมมิสชั่น (นายหน้า)"), true, true, ""},
    {"mmreport", "N5", QStringLiteral("รายรับ - รายจ่าย"), false, false, "TRep_profit_Graph"},
    {"mmreport", "mmcom_price", QString(), false, false, "Trpay_com"},
    {"mmreport", "mmStockCard", QStringLiteral("รายงานสินค้าและวัตถุดิบ (Stock Card)"), false, false, "TrStock_Card"},
    {"mmreport", "mmgraph", QStringLiteral("กราฟแสดงราบรับ-รายจ่าย (รายปี)"), true, true, ""},
    {"mmreport", "mmbalance", QStringLiteral("วิเคราะห์ราคาเฉลี่ยซื้อ - ขาย"), true, true, "TRproduct_Budget"},
    {"mmreport", "mmanalysis", QStringLiteral("วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)"), false, false, "Trep_history_pro"},
    {"mmreport", "mmhistory", QStringLiteral("วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อลูกค้า)"), false, false, "Trep_history_na"},
    {"", "mmtools", QStringLiteral("เครื่องมือ"), false, false, ""},
    {"mmtools", "mmimport_booking", QStringLiteral("นำเข้าการจองห้องพัก (จาก โปรแกรมจองห้องพัก ของ Holvarin.)"), true, true, ""},
    {"mmtools", "mmcut", QStringLiteral("ตัดฐานข้อมูล"), true, true, "TsTax"},
    {"mmtools", "N54", QStringLiteral("พิมพ์คูปองอาหาร"), true, true, "Tcupon"},
    {"mmtools", "mmprint_barcode", QStringLiteral("พิมพ์บาร์โค๊ดสินค้า บนป้าย Sticker"), false, false, "Tprint_barcode"},
    {"", "mmabout", QStringLiteral("Help"), false, false, ""},
    {"mmabout", "N19", QStringLiteral("วิธีใช้งาน"), false, false, "shell"},
    {"mmabout", "N33", QStringLiteral("ความสามารถของโปรแกรม"), false, false, "shell"},
    {"mmabout", "WebSite1", QString(), false, false, "shell"},
    {"mmabout", "N16", QString(), true, true, "shell"},
    {"mmabout", "HOLVARIN1", QStringLiteral("เกี่ยวกับเรา"), false, false, "TAboutMe"},
  };
  return rows;
}

// The menu state per level: columns levels 1 to 5, no level, logout; E enabled, D disabled,
// '-' unchanged.
const std::vector<std::pair<const char *, const char *>> kLevelTable = {
    {"mmlogin", "EEEEEEE"},        {"mmCheck_Head", "EEEEDDD"},   {"mmfree", "EEEDDDD"},
    {"mmback", "EEEEEDD"},         {"mminstock", "EEEEDDD"},      {"mmin_from_order", "DDDDDDD"},
    {"mmoutstock", "EEEDEDD"},     {"mmedit", "EEEEDDD"},         {"mmorder", "EEEEDDD"},
    {"mmquotation", "DDDDDDD"},    {"mmpbill", "EEEDDDD"},        {"mmrbill", "EEEDDDD"},
    {"mmcash", "EEEDEDD"},         {"mmfront", "EEEDEDD"},        {"mmroom", "EEE-EDD"},
    {"mmfood", "EEEEEDD"},         {"mmbooking", "E-EED--"},      {"mmroom_booking", "E-EED--"},
    {"mmfood_service", "EEEDE--"}, {"mmedit_food_service", "E-EED--"},
    {"mmtran_table", "EEEED--"},   {"mmmix_table", "EEEED--"},    {"mmfree_table", "EEEED--"},
    {"mmkitchen", "EEEEDDD"},      {"mmall_food", "EEEEDDD"},     {"mmref", "EEEDDDD"},
    {"mmreport", "EEDDDDD"},       {"mmtools", "EEEEDDD"},        {"mmabout", "EEEEEEE"},
};
enum { ColNoLevel = 5, ColLogout = 6 };

QList<QAction *> itemsOf(const QList<QAction *> &actions) {
  QList<QAction *> out;
  for (QAction *a : actions)
    if (!a->isSeparator()) out << a;
  return out;
}

class MainMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    shop = TestShop::make();
    ASSERT_TRUE(shop);
    shell::setStartFolder(shop->appPath());
  }
  void TearDown() override {
    shell::setOpenerForTests({});
    for (auto it = saved_.begin(); it != saved_.end(); ++it) {
      if (it.value()) windows::registerWindow(it.key(), it.value());
      else windows::unregisterWindow(it.key());
    }
  }
  // Replaces the window of a class for the test.
  void standIn(const QString &cls, windows::Factory f) {
    if (!saved_.contains(cls)) saved_.insert(cls, windows::factoryOf(cls));
    windows::registerWindow(cls, std::move(f));
  }
  void removeWindow(const QString &cls) {
    if (!saved_.contains(cls)) saved_.insert(cls, windows::factoryOf(cls));
    windows::unregisterWindow(cls);
  }
  std::unique_ptr<TestShop> shop;
  QMap<QString, windows::Factory> saved_;
};

// ---------------------------------------------------------------- the menu bar, item by item

TEST_F(MainMenuTest, EveryItemStandsInItsPlaceWithItsCaptionAndDesignState) {
  Dialogs d;
  Main m;
  QMap<QString, QStringList> expectedOrder;
  std::set<QString> named;
  for (const ItemRow &r : designRows()) {
    SCOPED_TRACE(r.name);
    named.insert(r.name);
    expectedOrder[r.parent] << r.name;
    QAction *a = m->item(r.name);
    ASSERT_NE(a, nullptr);
    if (!r.caption.isNull()) EXPECT_EQ(a->text(), r.caption);
    EXPECT_EQ(a->isVisible(), !r.hidden);
    if (r.disabled) EXPECT_FALSE(a->isEnabled());
  }
  // Every menu lists exactly its items, in its order on the menu bar.
  for (auto it = expectedOrder.begin(); it != expectedOrder.end(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QList<QAction *> actions =
        itemsOf(it.key().isEmpty() ? m->menuBar()->actions() : m->menu(it.key())->actions());
    QStringList got;
    for (QAction *a : actions) got << a->objectName();
    EXPECT_EQ(got, it.value());
  }
  for (QAction *a : m->allItems()) EXPECT_TRUE(named.count(a->objectName())) << a->objectName().toStdString();
  // The group captions come from the group names, and the kitchen items' too.
  EXPECT_EQ(m->item("mmmenu_food6")->text(), QStringLiteral("เครื่องดื่ม"));
  EXPECT_EQ(m->item("mmmenu_food_make6")->text(), QStringLiteral("เครื่องดื่ม"));
  EXPECT_EQ(m->item("mmcom_price")->text(), QStringLiteral("จ่ายค่าตอบแทนบริการ"));
  EXPECT_FALSE(m->Panel1->isVisible());
  EXPECT_FALSE(m->Panel1->isEnabled());
}

// ---------------------------------------------------------------- levels

// Logs in through a new login window, as the user does, and leaves the window open.
QWidget *login(Main &m, const QString &user, const QString &password) {
  m.choose("mmlogin1");
  QWidget *w = windows::instance("Tpasswd_full");
  EXPECT_NE(w, nullptr);
  if (!w) return nullptr;
  type(w, "Edit1", user);
  type(w, "Edit2", password);
  click(w, "Button1");
  return w;
}
void logout(Main &m) {
  m.choose("mmlogin1");
  QWidget *w = windows::instance("Tpasswd_full");
  ASSERT_NE(w, nullptr);
  click(w, "Button3");
  settle();
}

// The menu state that the table gives after a sequence of columns, from the state at start.
struct LevelModel {
  std::map<std::string, bool> state;
  explicit LevelModel(TMAIN &m) {
    for (const auto &[item, cols] : kLevelTable) state[item] = m.item(item)->isEnabled();
  }
  void apply(int col) {
    for (const auto &[item, cols] : kLevelTable) {
      if (cols[col] == 'E') state[item] = true;
      if (cols[col] == 'D') state[item] = false;
    }
  }
  // A hidden item never reads as enabled, whatever its state.
  void expectMatches(TMAIN &m, const std::string &when) const {
    for (const auto &[item, on] : state) {
      QAction *a = m.item(QString::fromStdString(item));
      EXPECT_EQ(a->isEnabled(), on && a->isVisible()) << item << " after " << when;
    }
  }
};

int columnOf(int level) { return level >= 1 && level <= 5 ? level - 1 : ColNoLevel; }

TEST_F(MainMenuTest, EachLevelGetsItsColumnOverSequencesOfLoginsAndLogouts) {
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  for (int level = 0; level <= 6; ++level)
    addUser(*shop, QStringLiteral("u%1").arg(level), QStringLiteral("pw%1").arg(level), level == 6 ? 9 : level,
            "S01", QStringLiteral("ผู้ใช้ %1").arg(level));
  // -1 logs out, -2 a wrong password; 0 and 6 hold levels outside 1 to 5 (0 and 9).
  const std::vector<std::vector<int>> sequences = {
      {1, 2, 3, 4, 5},          {5, 4, 3, 2, 1},      {4, -1, 2, -2, 3},    {3, 0, 1, 6, 5},
      {2, 5, -1, 4, 1, -1, -2}, {1, -2, 1, 4, 2, 5},
  };
  for (const auto &seq : sequences) {
    Dialogs d;
    Main m;
    LevelModel model(*m.main);
    std::string when = "start";
    for (int step : seq) {
      if (step == -1) {
        logout(m);
        model.apply(ColLogout);
        when += " logout";
      } else if (step == -2) {
        login(m, "u1", "wrong");
        model.apply(ColNoLevel);
        EXPECT_EQ(globals().login_level, 0);
        when += " wrong";
      } else {
        login(m, QStringLiteral("u%1").arg(step), QStringLiteral("pw%1").arg(step));
        const int stored = step == 6 ? 9 : step;
        model.apply(columnOf(stored));
        EXPECT_EQ(globals().login_level, stored >= 1 && stored <= 5 ? stored : 0);
        when += " " + std::to_string(stored);
      }
      model.expectMatches(*m.main, when);
      // Items the table does not name keep their state at creation.
      for (const char *n : {"mmpos", "N83", "N44", "N46", "N18", "mmprint_barcode"})
        EXPECT_TRUE(m->item(n)->isEnabled()) << n;
      EXPECT_FALSE(m->item("mmdelete")->isVisible());
    }
  }
}

// What the user can reach outside Login/Logout and Help.
QStringList reachableWork(TMAIN &m) {
  const std::set<QString> always = {"mmproduct_page", "mmlogin", "mmlogin1", "N64", "CannotReadTHAI1",
                                    "Backup1", "mmexit", "mmabout", "N19", "N33", "WebSite1", "HOLVARIN1"};
  QStringList out;
  for (const ItemRow &r : designRows())
    if (!always.count(r.name) && reachable(m, r.name)) out << r.name;
  return out;
}

TEST_F(MainMenuTest, AFailedLoginAfterAGoodOneLeavesEveryWorkingMenuDisabled) {
  addUser(*shop, "boss", "secret-1", 1);
  Dialogs d;
  Main m;
  EXPECT_TRUE(reachableWork(*m.main).isEmpty()) << reachableWork(*m.main).join(",").toStdString();
  QWidget *w = login(m, "boss", "secret-1");
  EXPECT_EQ(globals().login_level, 1);
  EXPECT_TRUE(reachable(*m.main, "N46"));
  EXPECT_TRUE(reachable(*m.main, "mmCheck_Head"));
  EXPECT_TRUE(w->findChild<QWidget *>("Panel2")->isVisible());
  d.clear();
  // The same window, a wrong password.
  type(w, "Edit2", "secret-2");
  click(w, "Button1");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ข้อมูลไม่ถูกต้อง... ")});
  EXPECT_EQ(globals().login_level, 0);
  EXPECT_TRUE(reachableWork(*m.main).isEmpty()) << reachableWork(*m.main).join(",").toStdString();
  EXPECT_FALSE(w->findChild<QWidget *>("Panel2")->isVisible());
  EXPECT_TRUE(reachable(*m.main, "mmlogin1"));
  EXPECT_TRUE(reachable(*m.main, "N19"));
}

// Windows follow the user logged in now: at a logout or another user's login every window that
// user could not open from the menu closes, and the windows that stay take their rights from the
// new user.
TEST_F(MainMenuTest, WindowsTheNextUserCouldNotOpenCloseAtLogoutAndLogin) {
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addUser(*shop, "boss", "b-pass", 1, "S01", QStringLiteral("เจ้าของ"));
  addUser(*shop, "counter", "c-pass", 5, "S01", QStringLiteral("หน้าร้าน"));
  Dialogs d;
  Main m;
  login(m, "boss", "b-pass");
  m.choose("N28");   // the staff register
  QPointer<QWidget> staff = windows::instance("TRef_Sale_Sql");
  ASSERT_TRUE(staff);
  m.choose("mmpos");   // the ordering screen
  QPointer<QWidget> screen = windows::instance("Tfood_wide");
  ASSERT_TRUE(screen);
  settle();
  EXPECT_TRUE(static_cast<Tfood_wide *>(screen.data())->edit_allowed);
  // A new staff row begun by the administrator.
  click(staff, "SpeedButton1");
  type(staff, "DBEdit1", "Z99");

  // The counter user (level 5) may sell but not keep registers. The windows that stay without
  // per-user rights (the login window) are left alone, without a warning.
  WarningLog warnings;
  login(m, "counter", "c-pass");
  settle();
  EXPECT_TRUE(warnings.lines.filter("userChanged").isEmpty()) << warnings.lines.join("; ").toStdString();
  EXPECT_FALSE(staff) << "the staff register stayed open for level 5";
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->isEnabled());
  EXPECT_FALSE(static_cast<Tfood_wide *>(screen.data())->edit_allowed);

  // After the logout nothing but the login and help stays usable.
  logout(m);
  EXPECT_FALSE(screen);
  EXPECT_EQ(shop->scalar("select count(*) from sale where sale_no = 'Z99'").toInt(), 0);
  for (QMdiSubWindow *sub : m->mdiArea()->subWindowList()) {
    const QString item = TMAIN::openingItemOf(sub->widget());
    EXPECT_TRUE(item.isEmpty() || m->itemUsable(item)) << item.toStdString();
  }

  // Logged in again as the administrator, the register opens and saves as before.
  login(m, "boss", "b-pass");
  m.choose("N28");
  EXPECT_TRUE(windows::instance("TRef_Sale_Sql"));
}

TEST_F(MainMenuTest, LevelFiveThenOneLeavesTheTableItemsAndServiceEntryEnabled) {
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addUser(*shop, "counter", "c-pass", 5, "S01");
  addUser(*shop, "boss", "b-pass", 1, "S01");
  Dialogs d;
  Main m;
  login(m, "counter", "c-pass");
  EXPECT_EQ(globals().login_level, 5);
  for (const char *n : {"mmtran_table", "mmmix_table", "mmfree_table", "mmCheck_Head", "mminstock", "N44"})
    EXPECT_FALSE(reachable(*m.main, n)) << n;
  for (const char *n : {"mmpos", "mmfood_service", "N83", "mmcash", "N21"}) EXPECT_TRUE(reachable(*m.main, n)) << n;
  logout(m);
  EXPECT_EQ(globals().login_level, 0);
  EXPECT_TRUE(reachableWork(*m.main).isEmpty());
  login(m, "boss", "b-pass");
  for (const char *n : {"mmtran_table", "mmmix_table", "mmfree_table", "mmfood_service", "N83", "mmpos", "N46",
                        "N18", "mmCheck_Head", "mmorder", "mmpbill"})
    EXPECT_TRUE(reachable(*m.main, n)) << n;
  // Hidden items stay hidden at every level.
  for (const char *n : {"mmroom_booking", "mmedit_food_service", "mmin_from_order", "mm", "mmdelete"})
    EXPECT_FALSE(reachable(*m.main, n)) << n;
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

TEST_F(MainMenuTest, LevelsTwoToFourReachWhatTheirColumnsGive) {
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  for (int level = 2; level <= 4; ++level)
    addUser(*shop, QStringLiteral("u%1").arg(level), "pw", level, "S01");
  struct Case {
    int level;
    QStringList reach;
    QStringList notReach;
  };
  const std::vector<Case> cases = {
      {2, {"N18", "N46", "mmpbill", "mmpos", "mmtran_table"}, {}},
      {3, {"N46", "mmpbill", "mmpos", "mmCheck_Head"}, {"N18", "mmStockCard"}},
      {4, {"mminstock", "mmorder", "mmtran_table", "N91", "mmmenu_food0", "mmprint_barcode", "N83"},
       {"mmpos", "mmcash", "N46", "N44", "mmpbill", "mmrbill", "N18", "mmfood_service"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    Dialogs d;
    Main m;
    login(m, QStringLiteral("u%1").arg(c.level), "pw");
    for (const QString &n : c.reach) EXPECT_TRUE(reachable(*m.main, n)) << n.toStdString();
    for (const QString &n : c.notReach) EXPECT_FALSE(reachable(*m.main, n)) << n.toStdString();
  }
}

// ---------------------------------------------------------------- what each item opens

// The program-wide values a menu handler may write before it opens its window.
QMap<QString, QString> windowParameters() {
  const auto &g = globals();
  return {{"entry_doc_kind", QString::number(g.entry_doc_kind)},
          {"front_doc_kind", QString::number(g.front_doc_kind)},
          {"front_sale_mode", g.front_sale_mode},
          {"work_mode", g.work_mode},
          {"part_group", QString::number(g.part_group)},
          {"kitchen_list_mode", QString::number(g.kitchen_list_mode)},
          {"kitchen_group", QString::number(g.kitchen_group)},
          {"room_list_mode", g.room_list_mode},
          {"table_list_mode", g.table_list_mode},
          {"best_buy_mode", QString::number(g.best_buy_mode)},
          {"buy_sale_lod_mode", g.buy_sale_lod_mode},
          {"buy_sale_name_mode", g.buy_sale_name_mode},
          {"sale_room_mode", g.sale_room_mode},
          {"cust_picker_mode", g.cust_picker_mode},
          {"supp_picker_mode", g.supp_picker_mode}};
}
void setSentinels() {
  auto &g = globals();
  for (int *v : {&g.entry_doc_kind, &g.front_doc_kind, &g.part_group, &g.kitchen_list_mode, &g.kitchen_group,
                 &g.best_buy_mode})
    *v = -7;
  for (QString *v : {&g.front_sale_mode, &g.work_mode, &g.room_list_mode, &g.table_list_mode, &g.buy_sale_lod_mode,
                     &g.buy_sale_name_mode, &g.sale_room_mode, &g.cust_picker_mode, &g.supp_picker_mode})
    *v = "?";
}

// A window standing in for a class: it records the values it was created with.
class Recorder : public QWidget {
  Q_OBJECT
public:
  explicit Recorder(const QString &cls) : cls_(cls), params_(windowParameters()) {
    setObjectName(cls);
    log().push_back({cls, params_});
  }
  struct Entry {
    QString cls;
    QMap<QString, QString> params;
  };
  static std::vector<Entry> &log() {
    static std::vector<Entry> l;
    return l;
  }
  static int &previews() {
    static int n = 0;
    return n;
  }
public Q_SLOTS:
  void Preview() { ++previews(); }

private:
  QString cls_;
  QMap<QString, QString> params_;
};

TEST_F(MainMenuTest, EveryItemWritesItsValuesAndOpensItsWindow) {
  // Values each item writes (all others stay as they were).
  const QMap<QString, QMap<QString, QString>> written = {
      {"mminstock", {{"entry_doc_kind", "3"}}},
      {"mmin_from_order", {{"entry_doc_kind", "3"}}},
      {"mm", {{"work_mode", "1"}, {"entry_doc_kind", "1"}}},
      {"mmorder", {{"entry_doc_kind", "5"}}},
      {"mmpos", {{"entry_doc_kind", "1"}, {"front_doc_kind", "1"}, {"front_sale_mode", "1"}}},
      {"mmfood_service", {{"front_doc_kind", "1"}, {"front_sale_mode", "1"}}},
      {"mmedit_food_service", {{"front_doc_kind", "1"}, {"front_sale_mode", "0"}}},
      {"N83", {{"front_doc_kind", "1"}, {"front_sale_mode", "0"}}},
      {"N69", {{"table_list_mode", "2"}}},
      {"N87", {{"table_list_mode", "2"}}},
      {"N92", {{"table_list_mode", "0"}}},
      {"N93", {{"table_list_mode", "1"}}},
      {"mmroom_free", {{"room_list_mode", "0"}}},
      {"mmroom_use", {{"room_list_mode", "1"}}},
      {"N84", {{"room_list_mode", "1"}}},
      {"N91", {{"kitchen_list_mode", "0"}}},
      {"N310", {{"kitchen_list_mode", "2"}}},
      {"mmmenu_food_make0", {{"kitchen_list_mode", "2"}, {"kitchen_group", "0"}}},
      {"N092", {{"part_group", "15"}}},
      {"N44", {{"cust_picker_mode", "0"}}},
      {"N27", {{"supp_picker_mode", "0"}}},
      {"N29", {{"buy_sale_lod_mode", "0"}}},
      {"N18", {{"buy_sale_lod_mode", "1"}}},
      {"N55", {{"buy_sale_name_mode", "1"}}},
      {"N1", {{"sale_room_mode", "1"}}},
      {"N9", {{"best_buy_mode", "0"}}},
      {"N10", {{"best_buy_mode", "1"}}},
  };
  auto expectedFor = [&](const QString &item) {
    QMap<QString, QString> e = written.value(item);
    for (int i = 1; i <= 9; ++i)
      if (item == QStringLiteral("mmmenu_food_make%1").arg(i))
        e = {{"kitchen_list_mode", "0"}, {"kitchen_group", QString::number(i)}};
    for (int i = 0; i <= 9; ++i)
      if (item == QStringLiteral("mmmenu_food%1").arg(i)) e = {{"part_group", QString::number(i)}};
    return e;
  };
  std::set<QString> classes;
  for (const ItemRow &r : designRows())
    if (QString(r.opens).startsWith('T')) classes.insert(r.opens);
  for (const QString &cls : classes) standIn(cls, [cls]() -> QWidget * { return new Recorder(cls); });

  Dialogs d;
  Main m;
  for (const ItemRow &r : designRows()) {
    const QString opens = r.opens;
    if (!opens.startsWith('T')) continue;
    SCOPED_TRACE(r.name);
    Recorder::log().clear();
    Recorder::previews() = 0;
    setSentinels();
    QMap<QString, QString> expected = windowParameters();
    const QMap<QString, QString> writes = expectedFor(r.name);
    for (auto it = writes.begin(); it != writes.end(); ++it) expected[it.key()] = it.value();
    const int before = m.openWindows();
    // Hidden and locked items are reached as if they were shown and enabled.
    m->item(r.name)->setEnabled(true);
    m.choose(r.name);
    ASSERT_EQ(Recorder::log().size(), 1u);
    EXPECT_EQ(Recorder::log()[0].cls, opens);
    EXPECT_EQ(Recorder::log()[0].params, expected);
    if (opens == "TrepSale") {
      // The staff list is previewed, not shown in the main window.
      EXPECT_EQ(Recorder::previews(), 1);
      EXPECT_EQ(m.openWindows(), before);
      delete windows::instance("TrepSale");
    } else {
      EXPECT_EQ(m.openWindows(), before + 1);
    }
    m->mdiArea()->closeAllSubWindows();
    settle();
  }
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

TEST_F(MainMenuTest, ItemsWithoutAWindowOpenNothingAndChooseTwiceOpensTwo) {
  standIn("TRef_Cust_Sql", [] { return new Recorder("TRef_Cust_Sql"); });
  removeWindow("TPoint");
  Dialogs d;
  Main m;
  Recorder::log().clear();
  for (const char *n : {"mmoutstock2", "mmedit2", "mmquotation", "mmoutstock", "mmedit", "mmbooking", "mmfree",
                        "N72", "N43", "mmhit", "N20", "N25", "mmcommision", "mmgraph", "mmimport_booking", "N41"}) {
    m->item(n)->setEnabled(true);
    m.choose(n);
  }
  EXPECT_EQ(m.openWindows(), 0);
  EXPECT_TRUE(Recorder::log().empty());
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  // The customer register twice: two windows, the newest is the instance.
  m->item("N44")->setEnabled(true);
  m.choose("N44");
  m.choose("N44");
  EXPECT_EQ(m.openWindows(), 2);
  EXPECT_EQ(Recorder::log().size(), 2u);
}

TEST_F(MainMenuTest, AFailureWhileAWindowIsCreatedShowsTheErrorBoxAndTheMenuGoesOn) {
  standIn("TPoint", []() -> QWidget * { throw DbError(QStringLiteral("การเชื่อมต่อล้มเหลว")); });
  Dialogs d;
  Main m;
  m->item("N41")->setEnabled(true);
  m.choose("N41");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(m.openWindows(), 0);
  m.choose("HOLVARIN1");
  EXPECT_EQ(m.openWindows(), 1);
}

TEST_F(MainMenuTest, TheAboutWindowShowsTheInstallationAndCloses) {
  Dialogs d;
  Main m;
  m.choose("HOLVARIN1");
  QWidget *w = windows::instance("TAboutMe");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(child<QLabel>(w, "Label1")->text().endsWith(QStringLiteral("(3)")));
  click(w, "Button1");
  settle();
  EXPECT_EQ(windows::instance("TAboutMe"), nullptr);
  EXPECT_EQ(m.openWindows(), 0);

  // A frame that widens for its caption where it stands, at the area's right edge, is moved
  // back so that it still stands wholly inside the area.
  m->resize(1024, 768);
  settle();
  m.choose("HOLVARIN1");
  settle();
  w = windows::instance("TAboutMe");
  ASSERT_NE(w, nullptr);
  auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  const QRect area = m->mdiArea()->viewport()->rect();
  frame->move(area.width() - frame->width(), area.height() - frame->height());
  frame->setWindowTitle(QStringLiteral("เกี่ยวกับเรา และโปรแกรมนี้ทั้งหมดที่ร้านใช้อยู่ทุกวัน"));
  settle();
  EXPECT_TRUE(area.contains(frame->geometry()))
      << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();
}

// ---------------------------------------------------------------- the four single windows

// A document-entry window that keeps itself single as the real ones do: its first activation
// sets its flag and copies its parameters, its close clears the flag.
class SingleWindow : public QWidget {
public:
  SingleWindow(bool ProgramGlobals::*flag) : flag_(flag) {}
  ~SingleWindow() override { globals().*flag_ = false; }
  QString saleMode;
  int kind = 0;
  QString workMode;

protected:
  void showEvent(QShowEvent *e) override {
    QWidget::showEvent(e);
    if (first_) {
      first_ = false;
      globals().*flag_ = true;
      saleMode = globals().front_sale_mode;
      kind = globals().entry_doc_kind;
      workMode = globals().work_mode;
    }
  }

private:
  bool ProgramGlobals::*flag_;
  bool first_ = true;
};

QMdiSubWindow *frameOf(QWidget *w) { return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr; }

class SingleWindowsTest : public MainMenuTest {
protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    standIn("Tfood_wide", [] { return new SingleWindow(&ProgramGlobals::front_form_open); });
    standIn("Tinstock", [] { return new SingleWindow(&ProgramGlobals::instock_form_open); });
    standIn("Twork", [] { return new SingleWindow(&ProgramGlobals::work_form_open); });
    standIn("Tmove_order", [] { return new SingleWindow(&ProgramGlobals::move_order_form_open); });
    addStaff(*shop, "S01", QStringLiteral("สมชาย"));
    addUser(*shop, "boss", "b-pass", 1, "S01");
  }
  SingleWindow *open(const QString &cls) { return static_cast<SingleWindow *>(windows::instance(cls)); }
};

TEST_F(SingleWindowsTest, TheOrderingScreenIsRestoredAndKeepsItsSaleMode) {
  Dialogs d;
  Main m;
  m.choose("mmpos");
  SingleWindow *w = open("Tfood_wide");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(globals().front_form_open);
  EXPECT_EQ(w->saleMode, "1");
  for (const char *item : {"N83", "mmfood_service", "mmedit_food_service", "mmpos"}) {
    SCOPED_TRACE(item);
    frameOf(w)->showMinimized();
    ASSERT_TRUE(frameOf(w)->isMinimized());
    m->item(item)->setEnabled(true);
    m.choose(item);
    EXPECT_EQ(m.openWindows(), 1);
    EXPECT_EQ(open("Tfood_wide"), w);
    EXPECT_FALSE(frameOf(w)->isMinimized());
    EXPECT_FALSE(frameOf(w)->isMaximized());
    EXPECT_EQ(w->saleMode, "1");
  }
  // The item wrote its mode all the same.
  m.choose("N83");
  EXPECT_EQ(globals().front_sale_mode, "0");
  EXPECT_EQ(w->saleMode, "1");
  // Closed, the closed-bill item opens a screen in its own mode.
  frameOf(w)->close();
  settle();
  EXPECT_FALSE(globals().front_form_open);
  m.choose("N83");
  ASSERT_NE(open("Tfood_wide"), nullptr);
  EXPECT_EQ(open("Tfood_wide")->saleMode, "0");
  EXPECT_TRUE(d.texts().isEmpty());
}

TEST_F(SingleWindowsTest, ThePurchaseOrderItemRefusesWhileThePurchaseWindowIsOpen) {
  Dialogs d;
  Main m;
  login(m, "boss", "b-pass");
  m->mdiArea()->closeAllSubWindows();
  settle();
  m.choose("mminstock");
  SingleWindow *w = open("Tinstock");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->kind, 3);
  frameOf(w)->showMaximized();
  globals().entry_doc_kind = 4;   // as the window's first activation leaves it
  m.choose("mmorder");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น")});
  EXPECT_EQ(m.openWindows(), 1);
  EXPECT_EQ(globals().entry_doc_kind, 4);
  EXPECT_TRUE(frameOf(w)->isMaximized());
  // The purchase item restores the open window and writes nothing.
  d.clear();
  m.choose("mminstock");
  EXPECT_EQ(m.openWindows(), 1);
  EXPECT_FALSE(frameOf(w)->isMaximized());
  EXPECT_EQ(globals().entry_doc_kind, 4);
  EXPECT_TRUE(d.texts().isEmpty());
  // Once it is closed the purchase-order item opens a window of kind 5.
  frameOf(w)->close();
  settle();
  m.choose("mmorder");
  ASSERT_NE(open("Tinstock"), nullptr);
  EXPECT_EQ(open("Tinstock")->kind, 5);
  EXPECT_EQ(m.openWindows(), 1);
}

TEST_F(SingleWindowsTest, TheOlderEntryFormsAreRestoredBeforeAnyValueIsWritten) {
  Dialogs d;
  Main m;
  for (const char *item : {"mm", "mmin_from_order"}) m->item(item)->setEnabled(true);
  m.choose("mm");
  SingleWindow *work = open("Twork");
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->workMode, "1");
  EXPECT_EQ(work->kind, 1);
  m.choose("mmin_from_order");
  SingleWindow *move = open("Tmove_order");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->kind, 3);
  EXPECT_EQ(m.openWindows(), 2);
  for (SingleWindow *w : {work, move}) frameOf(w)->showMinimized();
  setSentinels();
  m.choose("mm");
  m.choose("mmin_from_order");
  EXPECT_EQ(m.openWindows(), 2);
  EXPECT_FALSE(frameOf(work)->isMinimized());
  EXPECT_FALSE(frameOf(move)->isMinimized());
  EXPECT_EQ(globals().work_mode, "?");
  EXPECT_EQ(globals().entry_doc_kind, -7);
  EXPECT_TRUE(d.texts().isEmpty());
}

TEST_F(SingleWindowsTest, AFlagLeftByAWindowThatIsGoneDoesNotLockItsItems) {
  Dialogs d;
  Main m;
  login(m, "boss", "b-pass");
  m->mdiArea()->closeAllSubWindows();
  settle();
  globals().instock_form_open = true;
  globals().front_form_open = true;
  m.choose("mmorder");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  ASSERT_NE(open("Tinstock"), nullptr);
  EXPECT_EQ(open("Tinstock")->kind, 5);
  m.choose("mmpos");
  ASSERT_NE(open("Tfood_wide"), nullptr);
  EXPECT_EQ(m.openWindows(), 2);
}

// ---------------------------------------------------------------- help and tools

TEST_F(MainMenuTest, HelpItemsOpenOnlyTheirExistingFilesAndFixedAddresses) {
  QStringList opened;
  shell::setOpenerForTests([&](const QString &what) {
    opened << what;
    return true;
  });
  Dialogs d;
  Main m;
  const std::vector<std::pair<const char *, QString>> files = {
      {"mmproduct_page", "Product/product.html"}, {"N64", "help_Brenholm/bh_start.mp4"},
      {"Backup1", "help_Brenholm/bh_backup.mp4"}, {"N19", "restaurant_book/index.html"},
      {"N33", "nokturel50.html"}};
  // Without the help files nothing is started.
  for (const auto &[item, file] : files) m.choose(item);
  EXPECT_TRUE(opened.isEmpty()) << opened.join("|").toStdString();
  for (const auto &[item, file] : files) {
    QDir().mkpath(QFileInfo(shop->file(file)).absolutePath());
    ASSERT_TRUE(textfile::writeCp874(shop->file(file), "help"));
  }
  for (const auto &[item, file] : files) {
    opened.clear();
    m.choose(item);
    ASSERT_EQ(opened.size(), 1) << item;
    EXPECT_EQ(QFileInfo(opened[0]).canonicalFilePath(), QFileInfo(shop->file(file)).canonicalFilePath()) << item;
  }
  opened.clear();
  m.choose("WebSite1");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], m->item("WebSite1")->text());
  EXPECT_TRUE(opened[0].startsWith("https://"));
  // The message about Thai characters is one line of English.
  m.choose("CannotReadTHAI1");
  ASSERT_EQ(d.texts().size(), 1);
  EXPECT_FALSE(d.last().contains('\n'));
  EXPECT_EQ(m.openWindows(), 0);
}

class HiddenToolsTest : public ShopFixture {};

TEST_P(HiddenToolsTest, TheDefaultPlacesToolRunTwiceLeavesFiveHundredOfEach) {
  shop->exec("delete from accessory_food where acc_index > 300");
  shop->exec("update accessory set accessory_name = 'x', fg_use = '1' where acc_index = 7");
  Dialogs d;
  Main m;
  for (int run = 0; run < 2; ++run) {
    d.clear();
    m->insert1Click();
    EXPECT_EQ(d.texts(), (QStringList{"end 1", "end 2"}));
  }
  for (const char *table : {"accessory_food", "accessory"}) {
    EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 500) << table;
    EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1 where fg_use = '0' and acc_price1 = 0 and "
                                          "accessory_no = %2 and acc_index between 1 and 500")
                               .arg(table, GetParam() == TestEngine::SQLite ? "cast(acc_index as text)"
                                                                            : "cast(acc_index as varchar)"))
                  .toInt(),
              500)
        << table;
  }
  EXPECT_EQ(shop->scalar("select accessory_name from accessory where acc_index = 7").toString(),
            QStringLiteral("ห้องพักทั่วไป"));
  EXPECT_EQ(shop->scalar("select accessory_name from accessory_food where acc_index = 499").toString(),
            QStringLiteral("โต๊ะทั่วไป"));
}

TEST_P(HiddenToolsTest, AFailureMidwayLeavesBothTablesAsTheyWere) {
  shop->exec("delete from accessory_food where acc_index > 10");
  shop->exec("update accessory_food set accessory_name = 'A1' where acc_index = 1");
  // The rooms table cannot be written: the tool fails after the tables were replaced.
  shop->conn().execDirect("drop table accessory");
  Dialogs d;
  Main m;
  m->insert1Click();
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(shop->scalar("select count(*) from accessory_food").toInt(), 10);
  EXPECT_EQ(shop->scalar("select accessory_name from accessory_food where acc_index = 1").toString(), "A1");
}

TEST_P(HiddenToolsTest, TheClearingToolEmptiesTheSalesAndFreesEveryPlaceOrChangesNothing) {
  shop->exec("insert into invoice (inv_no) values ('BILL1000001')");
  shop->exec("insert into invoice1 (inv_no, pro_no) values ('BILL1000001', 'P1')");
  shop->exec("update accessory_food set fg_use = '1' where acc_index in (1, 2)");
  shop->exec("update accessory_food set fg_use = '2' where acc_index = 3");
  shop->exec("update accessory set fg_use = '1' where acc_index = 4");
  {
    Dialogs d;
    Main m;
    // A failing statement rolls back everything.
    shop->conn().execDirect("alter table accessory rename to accessory_away");
    m->mmdeleteClick();
    EXPECT_EQ(d.texts(), QStringList{"No No"});
    EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 1);
    EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 1);
    shop->conn().execDirect("alter table accessory_away rename to accessory");
    d.clear();
    m->mmdeleteClick();
    EXPECT_EQ(d.texts(), QStringList{"Yes Yes"});
  }
  EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 0);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 0);
  EXPECT_EQ(shop->scalar("select count(*) from accessory_food where fg_use = '1'").toInt(), 0);
  EXPECT_EQ(shop->scalar("select count(*) from accessory where fg_use = '1'").toInt(), 0);
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 3").toString(), "2");
}

VELMORA_BOTH_ENGINES(HiddenToolsTest);

} // namespace

#include "main_menu_test.moc"
