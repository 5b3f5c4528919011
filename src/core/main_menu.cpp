// The main menu: every item with its name, caption, state at creation and handler. Each handler writes
// the program-wide values that its window reads and then opens the window by class name through
// the window registry; an item whose window is not part of this build opens nothing.
#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "widgets/boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fixed web addresses of the help menu.
const QString kWebSite = QStringLiteral("https://www.velmora.example/");
const QString kWebSite2 = QStringLiteral("https://support.velmora.example/");

// Bits that combine: Hidden | Disabled is 3. Shown is 0, so it sets no bit and leaves an item as
// Qt creates it, visible and enabled.
enum Flags { Shown = 0, Hidden = 1, Disabled = 2 };

// Opens a window by class name; a failure while it is created is shown in the standard error
// box and the menu stays usable.
QWidget *openWindow(const QString &cls) {
  // Stays null when windows::open throws, because guardEvent ends the failure there.
  QWidget *w = nullptr;
  guardEvent([&] { w = windows::open(cls); });
  return w;
}

// The single-instance flag of a document-entry window. A flag left set by a window that no
// longer exists would lock its items for the rest of the run, so it is cleared then.
bool stillOpen(bool &flag, const QString &cls) {
  // flag refers to the field in globals() itself, so clearing it here clears it for every other
  // item that tests the same window.
  if (flag && !windows::instance(cls)) flag = false;
  return flag;
}

// Does nothing when no instance exists, so callers test stillOpen first and return after this
// call.
void restoreOpen(TMAIN *main, const QString &cls) {
  if (QWidget *w = windows::instance(cls)) main->restoreChild(w);
}

// The about window: the program's name and version and the installation identifier.
class TAboutMe : public QWidget {
public:
  // The label falls back to a fixed name when the application has no display name. With install_id
  // "3" it then reads Velmora (3).
  TAboutMe() {
    setObjectName("AboutMe");
    setWindowTitle(QStringLiteral("เกี่ยวกับเรา"));
    auto *lay = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    label->setObjectName("Label1");
    QString name = QApplication::applicationDisplayName();
    if (name.isEmpty()) name = QStringLiteral("Velmora");
    label->setText(name + QStringLiteral(" (") + globals().install_id + QStringLiteral(")"));
    lay->addWidget(label);
    auto *close = widgets::pushButton(this, "Button1", QStringLiteral("ปิด"));
    lay->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, this, [this] { closeParent(); });
  }

private:
  // The frame is recognised by its Qt class name. Closing only the inner widget would leave an
  // empty frame standing in the main window; with no such parent, the widget closes itself.
  void closeParent() {
    // Inside the main window the frame closes (and frees) the window with it.
    if (parentWidget() && parentWidget()->inherits("QMdiSubWindow")) parentWidget()->close();
    else close();
  }
};

} // namespace

// The registry finds windows by this class name as text, and HOLVARIN1Click passes the same text,
// so a rename must change both.
VELMORA_REGISTER_WINDOW(TAboutMe)

void TMAIN::buildMenus() {
  // Four local helpers do the work: top and sub create menus, add creates items, and apply sets
  // the flags last. Menus and items appear in the order of the calls below. Each object name is
  // the identity under which an item is registered and later looked up by item(), so names must
  // stay unique and stable, while captions may change.
  QMenuBar *bar = menuBar();
  // Acts only on bits that are set; it never shows or enables anything.
  auto apply = [](QAction *a, int flags) {
    if (flags & Hidden) a->setVisible(false);
    if (flags & Disabled) a->setEnabled(false);
  };
  // A menu on the bar is shown, hidden and enabled through its menuAction, not through the QMenu
  // widget, so the flags go to that action. The same holds for submenus in sub.
  auto top = [&](const QString &name, const QString &caption, int flags = Shown) {
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    registerMenu(m);
    apply(m->menuAction(), flags);
    return m;
  };
  auto sub = [&](QMenu *parent, const QString &name, const QString &caption, int flags = Shown) {
    QMenu *m = parent->addMenu(caption);
    m->setObjectName(name);
    registerMenu(m);
    apply(m->menuAction(), flags);
    return m;
  };
  using Slot = void (TMAIN::*)();
  // A null slot gives an item that is created, named and registered like the others but has
  // nothing connected, so triggering it has no effect even if it is made visible. The handler is a
  // member pointer that is called on this main window.
  auto add = [&](QMenu *m, const QString &name, const QString &caption, Slot slot, int flags = Shown) {
    QAction *a = m->addAction(caption);
    a->setObjectName(name);
    registerItem(a);
    apply(a, flags);
    // The item is remembered while its handler runs, so that the window it opens knows which
    // item (and so which user levels) it belongs to.
    if (slot)
      connect(a, &QAction::triggered, this, [this, slot, name] {
        // The outer name is kept because a handler may run a dialog with its own event loop, in
        // which another item can be triggered. Both ways out put it back, so a handler that throws
        // does not leave its name behind for the next window. The lambda copies name, since the
        // reference ends with the call to add.
        const QString outer = openingItem_;
        openingItem_ = name;
        try {
          (this->*slot)();
        } catch (...) {
          openingItem_ = outer;
          throw;
        }
        openingItem_ = outer;
      });
    return a;
  };

  // The page item stands on the menu bar itself.
  {
    // This item is built by hand because add puts items into a menu. It has no caption yet and is
    // connected straight to its handler, so openingItem_ is not changed when it runs.
    QAction *a = bar->addAction(QString());
    a->setObjectName("mmproduct_page");
    registerItem(a);
    connect(a, &QAction::triggered, this, &TMAIN::mmproduct_pageClick);
  }

  QMenu *mmlogin = top("mmlogin", QStringLiteral("เริ่ม / เลิก"));
  add(mmlogin, "mmlogin1", QStringLiteral("Login / Logout"), &TMAIN::mmlogin1Click);
  add(mmlogin, "N64", QStringLiteral("เริ่มต้นที่นี่"), &TMAIN::N64Click);
  add(mmlogin, "mmCheck_Head", QStringLiteral("กำหนดเลขใบสำคัญ"), &TMAIN::mmCheck_HeadClick);
  add(mmlogin, "CannotReadTHAI1", QStringLiteral("Cannot Read THAI"), &TMAIN::CannotReadTHAI1Click);
  add(mmlogin, "Backup1", QStringLiteral("การ Backup ข้อมูล และนำข้อมูลกลับมาใช้ Restore"), &TMAIN::Backup1Click);
  add(mmlogin, "mmexit", QStringLiteral("เ&ลิกการทำงาน ( EXIT )"), &TMAIN::mmexitClick);
  // This item and insert1 rewrite data in bulk: mmdelete empties the sales history and insert1
  // replaces the registers of tables and rooms. Both are created hidden and disabled, so neither
  // can be reached until other code changes both states.
  add(mmlogin, "mmdelete", QStringLiteral("*****"), &TMAIN::mmdeleteClick, Hidden | Disabled);
  add(mmlogin, "insert1", QStringLiteral("insert"), &TMAIN::insert1Click, Hidden | Disabled);

  QMenu *mmback = top("mmback", QStringLiteral("ธุรการ"));
  add(mmback, "mminstock", QStringLiteral("ซื้อ - นำสินค้าเข้า STOCK"), &TMAIN::mminstockClick);
  add(mmback, "mmin_from_order", QStringLiteral("เปิดใบซื้อ-รับสินค้าเข้า Stock จากใบสั่งซื้อ"),
      &TMAIN::mmin_from_orderClick, Hidden | Disabled);
  add(mmback, "mmoutstock2", QStringLiteral("เพิ่ม - การเข้าพัก - บริการ - ขายสินค้า"), nullptr, Hidden | Disabled);
  add(mmback, "mm", QStringLiteral("***work***"), &TMAIN::mmClick, Hidden | Disabled);
  add(mmback, "mmgroup", QStringLiteral("***เพิ่ม - การเข้าพัก  (แบบเป็นกลุ่ม)"), &TMAIN::mmgroupClick,
      Hidden | Disabled);
  add(mmback, "mmedit2", QStringLiteral("แก้ไข - การเข้าพัก - บริการ - ขายสินค้า"), nullptr, Hidden | Disabled);
  add(mmback, "mmorder", QStringLiteral("ใบสั่งซื้อ"), &TMAIN::mmorderClick);
  add(mmback, "mmquotation", QStringLiteral("***ใบเสนอราคา"), nullptr, Hidden | Disabled);
  add(mmback, "mmpbill", QStringLiteral("ใบวางบิล  (ลูกหนี้)"), &TMAIN::mmpbillClick);
  add(mmback, "mmrbill", QStringLiteral("รับวางบิล (เจ้าหนี้)"), &TMAIN::mmrbillClick);

  QMenu *mmfront = top("mmfront", QStringLiteral("ระบบหน้าร้าน"));
  add(mmfront, "mmpos", QStringLiteral("ขาย / จำหน่าย"), &TMAIN::mmposClick);
  add(mmfront, "N69", QStringLiteral("โต๊ะ ว่าง / ใช้งาน"), &TMAIN::N69Click);
  add(mmfront, "N21", QStringLiteral("เปิดลิ้นชักเก็บเงิน"), &TMAIN::N21Click);

  // The flags stand on the whole menu, so the items in it carry none. Showing and enabling mmroom
  // makes all of them available at once.
  QMenu *mmroom = top("mmroom", QStringLiteral("ห้องพัก"), Hidden | Disabled);
  add(mmroom, "mmoutstock", QStringLiteral("เพิ่ม - การเข้าพัก - บริการ - ขายสินค้า"), nullptr);
  add(mmroom, "mmedit", QStringLiteral("แก้ไข - การเข้าพัก - บริการ - ขายสินค้า (ปิดบัญชีไปแล้ว)"), nullptr);
  add(mmroom, "mmbooking", QStringLiteral("การจองห้องพัก"), nullptr);
  add(mmroom, "mmroom_booking", QStringLiteral("ห้องพักจองล่วงหน้า"), &TMAIN::N86Click);
  add(mmroom, "mmfree", QStringLiteral("การใช้งานฟรี (ไม่คิดมูลค่า)"), &TMAIN::N81Click);
  // N84Click compares its sender with the item of this name to choose the list of free rooms, so
  // renaming the item would make it show the rooms in use.
  add(mmroom, "mmroom_free", QStringLiteral("สถานะ ห้องพักว่าง"), &TMAIN::N84Click);
  add(mmroom, "mmroom_use", QStringLiteral("สถานะ ห้องพักที่ใช้งานอยู่"), &TMAIN::N85Click);

  QMenu *mmfood = top("mmfood", QStringLiteral("ระบบหลังร้าน"));
  add(mmfood, "mmfood_service", QStringLiteral("เพิ่ม ใช้บริการ"), &TMAIN::mmfood_serviceClick);
  add(mmfood, "mmedit_food_service", QStringLiteral("แก้ไข ใช้บริการ  (ปิดบัญชีไปแล้ว)"),
      &TMAIN::mmedit_food_serviceClick, Hidden | Disabled);
  add(mmfood, "N83", QStringLiteral("แก้ไข ใช้บริการ (ปิดบัญชีไปแล้ว)"), &TMAIN::N83Click);
  add(mmfood, "mmtran_table", QStringLiteral("การย้ายโต๊ะ"), &TMAIN::mmtran_tableClick);
  add(mmfood, "mmmix_table", QStringLiteral("การรวมโต๊ะ"), &TMAIN::mmmix_tableClick);
  add(mmfood, "mmfree_table", QStringLiteral("โต๊ะฟรี"), &TMAIN::mmfree_tableClick);
  add(mmfood, "N87", QStringLiteral("โต๊ะ ว่าง / ใช้งาน"), &TMAIN::N87Click);
  add(mmfood, "N92", QStringLiteral("สถานะ โต๊ะว่าง"), &TMAIN::N92Click);
  add(mmfood, "N93", QStringLiteral("สถานะ โต๊ะใช้งานอยู่"), &TMAIN::N93Click);
  add(mmfood, "mmcash", QStringLiteral("เปิดลิ้นชักเก็บเงิน"), &TMAIN::mmcashClick);

  QMenu *mmkitchen = top("mmkitchen", QStringLiteral("ครัว"));
  add(mmkitchen, "N91", QStringLiteral("รายการอาหารที่สั่ง"), &TMAIN::N91Click);
  add(mmkitchen, "N84", QStringLiteral("รายการอาหารที่ส่งเข้าครัวแล้ว"), &TMAIN::N84Click, Hidden);
  add(mmkitchen, "N310", QStringLiteral("รายการอาหารที่ เสร็จจากครัวส่งให้ลูกค้าแล้ว"), &TMAIN::N310Click, Hidden);
  add(mmkitchen, "menu_food_kitchen", QStringLiteral("รายการอาหารที่ต้องปรุงทั้งหมด"), &TMAIN::menu_food_kitchenClick);
  {
    // The index is the food group: item mmmenu_food_make3 takes make[3], whose handler opens group
    // 3. Names, captions and this table have to keep the same order.
    const Slot make[10] = {&TMAIN::mmmenu_food_make0Click, &TMAIN::mmmenu_food_make1Click,
                           &TMAIN::mmmenu_food_make2Click, &TMAIN::mmmenu_food_make3Click,
                           &TMAIN::mmmenu_food_make4Click, &TMAIN::mmmenu_food_make5Click,
                           &TMAIN::mmmenu_food_make6Click, &TMAIN::mmmenu_food_make7Click,
                           &TMAIN::mmmenu_food_make8Click, &TMAIN::mmmenu_food_make9Click};
    for (int i = 0; i < 10; ++i) {
      // The caption group 7 is created with lacks its closing parenthesis; start-up replaces them all.
      const QString caption = i == 7 ? QStringLiteral("  - อาหาร (7") : QStringLiteral("  - อาหาร (%1)").arg(i);
      add(mmkitchen, QStringLiteral("mmmenu_food_make%1").arg(i), caption, make[i]);
    }
  }

  QMenu *mmall_food = top("mmall_food", QStringLiteral("ทะเบียนสินค้า - บริการ"));
  {
    // The same scheme as the kitchen items: entry i opens the product register for group i, so
    // mmmenu_food4 runs mmmenu_food4Click and sets part_group to 4.
    const Slot reg[10] = {&TMAIN::mmmenu_food0Click, &TMAIN::mmmenu_food1Click, &TMAIN::mmmenu_food2Click,
                          &TMAIN::mmmenu_food3Click, &TMAIN::mmmenu_food4Click, &TMAIN::mmmenu_food5Click,
                          &TMAIN::mmmenu_food6Click, &TMAIN::mmmenu_food7Click, &TMAIN::mmmenu_food8Click,
                          &TMAIN::mmmenu_food9Click};
    for (int i = 0; i < 10; ++i)
      add(mmall_food, QStringLiteral("mmmenu_food%1").arg(i), QStringLiteral("อาหาร %1").arg(i), reg[i]);
  }
  add(mmall_food, "N092", QStringLiteral("ทะเบียนสินค้าทั้งหมด"), &TMAIN::N092Click);
  add(mmall_food, "N86", QStringLiteral("คุณสมบัติเพิ่มเติม"), &TMAIN::N86Click);

  QMenu *mmref = top("mmref", QStringLiteral("ข้อมูลอ้างอิง"));
  add(mmref, "N35", QStringLiteral("ตารางกลุ่มอาหาร / บริการ"), &TMAIN::N35Click);
  add(mmref, "N80", QStringLiteral("ตารางปุ่มขายแบบเร่งด่วน"), &TMAIN::N80Click);
  add(mmref, "N53", QStringLiteral("ตารางคุณสมบัติ (ขอเพิ่ม)"), &TMAIN::N53Click);
  add(mmref, "N72", QStringLiteral("ตารางไม่เอา ไม่ต้องการ"), nullptr, Hidden | Disabled);
  add(mmref, "N59", QStringLiteral("ทะเบียนโต๊ะ / ห้อง / อุปกรณ์"), &TMAIN::N59Click);
  add(mmref, "mmcoupon", QStringLiteral("ทะเบียนคูปอง"), &TMAIN::mmcouponClick, Hidden | Disabled);
  add(mmref, "N44", QStringLiteral("ทะเบียนลูกค้า / ทัวร์"), &TMAIN::N44Click);
  add(mmref, "N27", QStringLiteral("ทะเบียนผู้ขาย"), &TMAIN::N27Click);
  add(mmref, "N28", QStringLiteral("ทะเบียนพนักงาน"), &TMAIN::N28Click);
  add(mmref, "moffice", QStringLiteral("สถานประกอบการ"), &TMAIN::mofficeClick);
  add(mmref, "N46", QStringLiteral("การตั้งค่าระบบ"), &TMAIN::N46Click);

  QMenu *mmreport = top("mmreport", QStringLiteral("ระบบรายงาน"));
  // sub returns the new menu so that the following add calls can fill it. Submenus and direct
  // items of mmreport share one sequence, and moving a sub call moves its whole group on screen.
  QMenu *N15 = sub(mmreport, "N15", QStringLiteral("ซื้อ - นำเข้า"));
  add(N15, "N29", QStringLiteral("รายการซื้อ/นำเข้า"), &TMAIN::N29Click);
  add(N15, "N32", QStringLiteral("รายงานภาษีซื้อ/นำเข้า"), &TMAIN::N32Click);
  QMenu *N12 = sub(mmreport, "N12", QStringLiteral("ขาย - จำหน่าย / บริการ "));
  add(N12, "N18", QStringLiteral("รายงานขาย สินค้า"), &TMAIN::N18Click);
  add(N12, "N55", QStringLiteral("รายงานสรุปการขาย / บริการตามวันที่ เวลา และพนักงาน"), &TMAIN::N55Click);
  add(N12, "N51", QStringLiteral("รายงานสรุปการขาย / บริการตามรายละเอียด"), &TMAIN::N51Click, Hidden | Disabled);
  add(N12, "N57", QStringLiteral("รายงานภาษีขาย / บริการ"), &TMAIN::N57Click);
  QMenu *N37 = sub(mmreport, "N37", QStringLiteral("รายได้จากห้องพัก"), Hidden | Disabled);
  add(N37, "N1", QStringLiteral("รายงานการขาย/บริการตามห้องพัก "), &TMAIN::N1Click);
  QMenu *N75 = sub(mmreport, "N75", QStringLiteral("รายได้จากห้องอาหาร"), Hidden | Disabled);
  add(N75, "N77", QStringLiteral("รายการขายอาหาร"), &TMAIN::N77Click);
  add(mmreport, "N40", QStringLiteral("รายได้จากการขายอาหาร"), &TMAIN::N40Click, Hidden | Disabled);
  add(mmreport, "mmrep_booking_lock", QStringLiteral("ประวัติการจองห้องพัก"), &TMAIN::mmrep_booking_lockClick,
      Hidden | Disabled);
  add(mmreport, "mm_rep_room_status", QStringLiteral("ประวัติการใช้อุปกรณ์"), &TMAIN::mm_rep_room_statusClick,
      Hidden | Disabled);
  QMenu *N7 = sub(mmreport, "N7", QStringLiteral("ลูกค้า"));
  add(N7, "N24", QStringLiteral("ทะเบียนลูกค้า"), &TMAIN::N24Click);
  add(N7, "mm_customer_com", QStringLiteral("ค่านายหน้าตัวแทนลูกค้าทัวร์"), &TMAIN::mm_customer_comClick);
  add(N7, "N43", QStringLiteral("ที่มีการสั่งซื้อ / ไม่สั่งซื้อ"), nullptr, Hidden | Disabled);
  QMenu *N3 = sub(mmreport, "N3", QStringLiteral("พนักงาน"));
  add(N3, "mmrep_sale", QStringLiteral("ทะเบียนพนักงาน"), &TMAIN::mmrep_saleClick);
  add(N3, "mmsalecom", QStringLiteral("ผลงานพนักงาน"), &TMAIN::mmsalecomClick);
  add(N3, "mmhit", QStringLiteral("พนักงานยอดนิยม"), nullptr, Hidden | Disabled);
  add(N3, "N20", QStringLiteral("ทะเบียนหมอนวด"), nullptr, Hidden | Disabled);
  QMenu *N8 = sub(mmreport, "N8", QStringLiteral("สินค้า"));
  // N25 and N52 have the same caption. Only N52 is visible and has a handler, so showing N25 as
  // well would give two equal entries of which one does nothing.
  add(N8, "N25", QStringLiteral("ทะเบียนสินค้า"), nullptr, Hidden | Disabled);
  add(N8, "N52", QStringLiteral("ทะเบียนสินค้า"), &TMAIN::N52Click);
  add(N8, "N39", QStringLiteral("***สินค้าที่มีการซื้อ / ขาย"), &TMAIN::N39Click, Hidden | Disabled);
  add(N8, "N9", QStringLiteral("สินค้าที่ซื้อมาก"), &TMAIN::N9Click);
  add(N8, "N10", QStringLiteral("สินค้าที่ขายมาก"), &TMAIN::N10Click);
  add(N8, "N41", QStringLiteral("สินค้าถึงจุดต้องสั่งซื้อ"), &TMAIN::N41Click);
  add(mmreport, "mmcommision", QStringLiteral("***ค่าคอมมิสชั่น (นายหน้า)"), nullptr, Hidden | Disabled);
  add(mmreport, "N5", QStringLiteral("รายรับ - รายจ่าย"), &TMAIN::N5Click);
  add(mmreport, "mmcom_price", QStringLiteral("ค่าตอบแทนxxx"), &TMAIN::mmcom_priceClick);
  add(mmreport, "mmStockCard", QStringLiteral("รายงานสินค้าและวัตถุดิบ (Stock Card)"), &TMAIN::mmStockCardClick);
  add(mmreport, "mmgraph", QStringLiteral("กราฟแสดงราบรับ-รายจ่าย (รายปี)"), nullptr, Hidden | Disabled);
  add(mmreport, "mmbalance", QStringLiteral("วิเคราะห์ราคาเฉลี่ยซื้อ - ขาย"), &TMAIN::mmbalanceClick, Hidden | Disabled);
  add(mmreport, "mmanalysis", QStringLiteral("วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)"), &TMAIN::mmanalysisClick);
  add(mmreport, "mmhistory", QStringLiteral("วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อลูกค้า)"), &TMAIN::mmhistoryClick);

  QMenu *mmtools = top("mmtools", QStringLiteral("เครื่องมือ"));
  add(mmtools, "mmimport_booking", QStringLiteral("นำเข้าการจองห้องพัก (จาก โปรแกรมจองห้องพัก ของ Holvarin.)"),
      nullptr, Hidden | Disabled);
  add(mmtools, "mmcut", QStringLiteral("ตัดฐานข้อมูล"), &TMAIN::N57Click, Hidden | Disabled);
  add(mmtools, "N54", QStringLiteral("พิมพ์คูปองอาหาร"), &TMAIN::N54Click, Hidden | Disabled);
  add(mmtools, "mmprint_barcode", QStringLiteral("พิมพ์บาร์โค๊ดสินค้า บนป้าย Sticker"), &TMAIN::mmprint_barcodeClick);

  QMenu *mmabout = top("mmabout", QStringLiteral("Help"));
  add(mmabout, "N19", QStringLiteral("วิธีใช้งาน"), &TMAIN::N19Click);
  add(mmabout, "N33", QStringLiteral("ความสามารถของโปรแกรม"), &TMAIN::N33Click);
  // Caption and target come from the same constant, so the address shown is the one that opens.
  add(mmabout, "WebSite1", kWebSite, &TMAIN::WebSite1Click);
  add(mmabout, "N16", kWebSite2, &TMAIN::N16Click, Hidden | Disabled);
  add(mmabout, "HOLVARIN1", QStringLiteral("เกี่ยวกับเรา"), &TMAIN::HOLVARIN1Click);
}

// ------------------------------------------------------------------ start, help and tools

void TMAIN::mmproduct_pageClick() { shell::openHelpFile(QStringLiteral("Product/product.html")); }
void TMAIN::mmlogin1Click() { openWindow("Tpasswd_full"); }
void TMAIN::N64Click() { shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_start.mp4")); }
void TMAIN::mmCheck_HeadClick() { openWindow("Tcheck_head"); }
// The text is English because it is meant for a machine on which Thai cannot be read.
void TMAIN::CannotReadTHAI1Click() {
  dlg::ShowMessage(QStringLiteral("If Thai characters cannot be read, see the technical help at ") + kWebSite2);
}
void TMAIN::Backup1Click() { shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_backup.mp4")); }

// Clearing tool: an empty sales history with every room and table free, all or nothing.
void TMAIN::mmdeleteClick() {
  // Turns true only after the commit has returned, so the first message means that all four
  // statements took effect. An AppError from any step, the connection included, leads to the other
  // message, which does not give the cause.
  bool ok = false;
  try {
    db::Connection conn(globals().conn_string, "MAIN_clear");
    db::Transaction t(conn);
    // Lines go before their headers, so no line stands without its invoice at any moment. Only the
    // sales tables are emptied; the purchases in order0 and order1 are left alone.
    conn.exec(" delete from invoice1 ");
    conn.exec(" delete from invoice ");
    // Only places marked "1" are set to "0". A place with any other value in fg_use keeps it.
    conn.exec(" update accessory set fg_use = :pfg_use where fg_use = :pold_use ",
              {{":pfg_use", QStringLiteral("0")}, {":pold_use", QStringLiteral("1")}});
    conn.exec(" update accessory_food set fg_use = :pfg_use where fg_use = :pold_use ",
              {{":pfg_use", QStringLiteral("0")}, {":pold_use", QStringLiteral("1")}});
    t.commit();
    ok = true;
  } catch (const AppError &) {
    ok = false;
  }
  dlg::ShowMessage(ok ? QStringLiteral("Yes Yes") : QStringLiteral("No No"));
}

// Default places tool: 500 tables and 500 rooms, both tables in one transaction.
void TMAIN::insert1Click() {
  // Any failure inside skips the commit and both messages, and guardEvent deals with the error.
  // The messages come after the commit so that the open transaction does not wait for the user to
  // press a button.
  guardEvent([&] {
    db::Connection conn(globals().conn_string, "MAIN_places");
    db::Transaction t(conn);
    auto fill = [&](const QString &table, const QString &name) {
      // A table name cannot be a bound parameter, so it is joined into the text; the two calls
      // below pass fixed names. Rows with an index of 0 or less survive the delete and cannot
      // collide with the new indexes 1 to 500.
      conn.exec(QStringLiteral(" delete from ") + table + QStringLiteral(" where acc_index > :pacc_index "),
                {{":pacc_index", 0}});
      db::Query q(conn);
      q.add(QStringLiteral(" insert into ") + table);
      q.add(" (acc_index, accessory_no, accessory_name, fg_use, acc_price1, acc_price2, acc_price3, acc_price4, acc_price5) ");
      q.add(" values (:pacc_index, :paccessory_no, :paccessory_name, :pfg_use, :pacc_price1, :pacc_price2, :pacc_price3, :pacc_price4, :pacc_price5) ");
      // The statement text is built once and run 500 times with every parameter bound anew. For n
      // = 7 the row gets index 7, number "7", the common name, the state "0" and five prices of 0.
      for (int n = 1; n <= 500; ++n) {
        q.bind(":pacc_index", n);
        q.bind(":paccessory_no", QString::number(n));
        q.bind(":paccessory_name", name);
        q.bind(":pfg_use", QStringLiteral("0"));
        for (int k = 1; k <= 5; ++k) q.bind(QStringLiteral(":pacc_price%1").arg(k), 0.0);
        q.exec();
      }
    };
    fill(QStringLiteral("accessory_food"), QStringLiteral("โต๊ะทั่วไป"));
    fill(QStringLiteral("accessory"), QStringLiteral("ห้องพักทั่วไป"));
    t.commit();
    dlg::ShowMessage(QStringLiteral("end 1"));
    dlg::ShowMessage(QStringLiteral("end 2"));
  });
}

// ------------------------------------------------------------------ document entry (single windows)

void TMAIN::mminstockClick() {
  auto &g = globals();
  if (stillOpen(g.instock_form_open, "Tinstock")) {
    restoreOpen(this, "Tinstock");
    return;
  }
  // Written only when no Tinstock is open, so the kind of a document being entered is not changed
  // under it. It has to be set before openWindow because the new window reads it.
  g.entry_doc_kind = 3;
  openWindow("Tinstock");
}

// Purchases and purchase orders share the window Tinstock and its flag; kind 5 here against 3 in
// mminstockClick tells them apart. With a purchase open, this item shows a message and leaves the
// kind at 3, since restoring that window would present a purchase to a user who asked for an
// order.
void TMAIN::mmorderClick() {
  auto &g = globals();
  if (stillOpen(g.instock_form_open, "Tinstock")) {
    dlg::ShowMessage(QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
    return;
  }
  g.entry_doc_kind = 5;
  openWindow("Tinstock");
}

// Guarded by a flag and class of its own, so it can open beside Tinstock. It still writes the
// shared entry_doc_kind, with the same value 3 as a purchase.
void TMAIN::mmin_from_orderClick() {
  auto &g = globals();
  if (stillOpen(g.move_order_form_open, "Tmove_order")) {
    restoreOpen(this, "Tmove_order");
    return;
  }
  g.entry_doc_kind = 3;
  openWindow("Tmove_order");
}

// Follows the pattern of the other entry windows: test the flag, restore if open, otherwise write
// the values first and open last.
void TMAIN::mmClick() {
  auto &g = globals();
  if (stillOpen(g.work_form_open, "Twork")) {
    restoreOpen(this, "Twork");
    return;
  }
  g.work_mode = QStringLiteral("1");
  g.entry_doc_kind = 1;
  openWindow("Twork");
}

void TMAIN::mmgroupClick() { openWindow("Tcheck_group"); }
void TMAIN::mmpbillClick() { openWindow("TP_Bill2"); }
void TMAIN::mmrbillClick() { openWindow("TR_Bill"); }

namespace {
// The ordering screen: the sale mode is written first; an open screen is only restored and keeps
// the mode it took when it was first activated.
void openFront(TMAIN *main, const QString &saleMode, bool setEntryKind) {
  auto &g = globals();
  // Only mmposClick passes true. The other three callers leave entry_doc_kind at whatever the last
  // entry handler wrote.
  if (setEntryKind) g.entry_doc_kind = 1;
  g.front_doc_kind = 1;
  g.front_sale_mode = saleMode;
  if (stillOpen(g.front_form_open, "Tfood_wide")) {
    restoreOpen(main, "Tfood_wide");
    return;
  }
  openWindow("Tfood_wide");
}
// The captions of the callers give the modes: "0" lists free tables, "1" tables in use and "2"
// both. The mode is text, like the fg_use values it resembles.
void openTableBoard(const QString &mode) {
  globals().table_list_mode = mode;
  openWindow("TTable_Food_Status");
}
// The group is stored only for Trep_order_food, which shows one food group. The two callers for
// Trep_order_food2 pass false, so their 0 is a filler and kitchen_group keeps its last value.
void openKitchen(const QString &cls, int mode, int group, bool setGroup) {
  globals().kitchen_list_mode = mode;
  if (setGroup) globals().kitchen_group = group;
  openWindow(cls);
}
// part_group is program-wide and keeps its value after the window is closed, so each register item
// has to write its own group before opening.
void openProducts(int group) {
  globals().part_group = group;
  openWindow("TRef_Part_Sql");
}
} // namespace

void TMAIN::mmposClick() { openFront(this, QStringLiteral("1"), true); }
void TMAIN::mmfood_serviceClick() { openFront(this, QStringLiteral("1"), false); }
// Mode "0" belongs to the two items captioned as editing bills already closed, this hidden one and
// N83, while "1" belongs to the items that enter new sales.
void TMAIN::mmedit_food_serviceClick() { openFront(this, QStringLiteral("0"), false); }
void TMAIN::N83Click() { openFront(this, QStringLiteral("0"), false); }

// ------------------------------------------------------------------ front and back of house

void TMAIN::N69Click() { openTableBoard(QStringLiteral("2")); }
void TMAIN::N87Click() { openTableBoard(QStringLiteral("2")); }
void TMAIN::N92Click() { openTableBoard(QStringLiteral("0")); }
void TMAIN::N93Click() { openTableBoard(QStringLiteral("1")); }
void TMAIN::N21Click() { openWindow("TPoke"); }
void TMAIN::mmcashClick() { openWindow("TPoke"); }
void TMAIN::N81Click() {}
// Shared by the free-room item and the hidden kitchen item: each sets its own list mode.
void TMAIN::N84Click() {
  // sender() yields the triggering action because add connects its lambda with this window as the
  // receiver. From mmroom_free the mode becomes "0"; from any other item, or when called directly
  // without a signal, it becomes "1", the same as N85Click.
  globals().room_list_mode = sender() == item("mmroom_free") ? QStringLiteral("0") : QStringLiteral("1");
  openWindow("TTable_Status");
}
void TMAIN::N85Click() {
  globals().room_list_mode = QStringLiteral("1");
  openWindow("TTable_Status");
}
void TMAIN::N86Click() { openWindow("TRef_Attrib_Food"); }
void TMAIN::mmtran_tableClick() { openWindow("TTran_Table"); }
void TMAIN::mmmix_tableClick() { openWindow("TMix_Table"); }
void TMAIN::mmfree_tableClick() { openWindow("TFree_Table"); }

void TMAIN::N91Click() { openKitchen("Trep_order_food2", 0, 0, false); }
void TMAIN::N310Click() { openKitchen("Trep_order_food2", 2, 0, false); }
// Opens without touching kitchen_list_mode or kitchen_group, unlike the lists started through
// openKitchen.
void TMAIN::menu_food_kitchenClick() { openWindow("Tall_kitchen"); }
// Group 0 opens its list still to cook (mode 2), the other groups as ordered (mode 0).
void TMAIN::mmmenu_food_make0Click() { openKitchen("Trep_order_food", 2, 0, true); }
void TMAIN::mmmenu_food_make1Click() { openKitchen("Trep_order_food", 0, 1, true); }
void TMAIN::mmmenu_food_make2Click() { openKitchen("Trep_order_food", 0, 2, true); }
void TMAIN::mmmenu_food_make3Click() { openKitchen("Trep_order_food", 0, 3, true); }
void TMAIN::mmmenu_food_make4Click() { openKitchen("Trep_order_food", 0, 4, true); }
void TMAIN::mmmenu_food_make5Click() { openKitchen("Trep_order_food", 0, 5, true); }
void TMAIN::mmmenu_food_make6Click() { openKitchen("Trep_order_food", 0, 6, true); }
void TMAIN::mmmenu_food_make7Click() { openKitchen("Trep_order_food", 0, 7, true); }
void TMAIN::mmmenu_food_make8Click() { openKitchen("Trep_order_food", 0, 8, true); }
void TMAIN::mmmenu_food_make9Click() { openKitchen("Trep_order_food", 0, 9, true); }

// ------------------------------------------------------------------ registers

void TMAIN::mmmenu_food0Click() { openProducts(0); }
void TMAIN::mmmenu_food1Click() { openProducts(1); }
void TMAIN::mmmenu_food2Click() { openProducts(2); }
void TMAIN::mmmenu_food3Click() { openProducts(3); }
void TMAIN::mmmenu_food4Click() { openProducts(4); }
void TMAIN::mmmenu_food5Click() { openProducts(5); }
void TMAIN::mmmenu_food6Click() { openProducts(6); }
void TMAIN::mmmenu_food7Click() { openProducts(7); }
void TMAIN::mmmenu_food8Click() { openProducts(8); }
void TMAIN::mmmenu_food9Click() { openProducts(9); }
// 15 lies outside the groups 0 to 9 that the ten items above pass; the caption of this item asks
// for the register of all products.
void TMAIN::N092Click() { openProducts(15); }
void TMAIN::N35Click() { openWindow("TRef_Table_Food"); }
void TMAIN::N80Click() { openWindow("TRef_declare"); }
void TMAIN::N53Click() { openWindow("TRef_Attrib_Food"); }
void TMAIN::N59Click() { openWindow("TRef_Accessory_Food"); }
void TMAIN::mmcouponClick() { openWindow("TRef_Coupon"); }
void TMAIN::N44Click() {
  // The mode is program-wide, so it is reset here; otherwise the window would open with whatever
  // value was written last. N27Click does the same for suppliers.
  globals().cust_picker_mode = QStringLiteral("0");
  openWindow("TRef_Cust_Sql");
}
void TMAIN::N27Click() {
  globals().supp_picker_mode = QStringLiteral("0");
  openWindow("TRef_Supply_Sql");
}
void TMAIN::N28Click() { openWindow("TRef_Sale_Sql"); }
void TMAIN::mofficeClick() { openWindow("TRef_Office_Sql"); }
void TMAIN::N46Click() { openWindow("TRef_Sys_Sql"); }

// ------------------------------------------------------------------ reports

void TMAIN::N29Click() {
  // One report window serves both directions: "0" from the purchase item here and "1" from the
  // sales item in N18Click. The value must be written before opening.
  globals().buy_sale_lod_mode = QStringLiteral("0");
  openWindow("Trbuy_sale_lod");
}
void TMAIN::N18Click() {
  globals().buy_sale_lod_mode = QStringLiteral("1");
  openWindow("Trbuy_sale_lod");
}
void TMAIN::N32Click() { openWindow("TbTax"); }
void TMAIN::N55Click() {
  globals().buy_sale_name_mode = QStringLiteral("1");
  openWindow("Trbuy_sale_name");
}
void TMAIN::N51Click() { openWindow("Trbuy_sale_attrib"); }
void TMAIN::N57Click() { openWindow("TsTax"); }
void TMAIN::N1Click() {
  globals().sale_room_mode = QStringLiteral("1");
  openWindow("Trep_sale_room");
}
void TMAIN::N77Click() { openWindow("Trep_sale_restaurant"); }
void TMAIN::N40Click() { openWindow("Trep_restaurant_only"); }
void TMAIN::mmrep_booking_lockClick() { openWindow("Trepbooking_lock"); }
void TMAIN::mm_rep_room_statusClick() { openWindow("Trep_room_status"); }
void TMAIN::N24Click() { openWindow("Trepcust"); }
void TMAIN::mm_customer_comClick() { openWindow("Trep_com_cust"); }
// The staff list is a report that is previewed rather than shown.
void TMAIN::mmrep_saleClick() {
  // This handler does not go through openWindow, so it needs its own guardEvent to keep a failure
  // from leaving the menu handler.
  guardEvent([] {
    QWidget *w = windows::create("TrepSale");
    if (!w) return;
    // The method is looked up at run time by its exact signature, so it must take no arguments and
    // be a slot or marked invokable in the report class. A window without it is simply shown.
    if (w->metaObject()->indexOfMethod("Preview()") >= 0) QMetaObject::invokeMethod(w, "Preview");
    else w->show();
  });
}
void TMAIN::mmsalecomClick() { openWindow("Trep_sale_com"); }
void TMAIN::N52Click() { openWindow("Texport_product"); }
void TMAIN::N39Click() { openWindow("TrPro"); }
void TMAIN::N9Click() {
  // Both ranking items use the window TBest_Buy: 0 ranks the products bought most, and 1, from
  // N10Click, those sold most. Unlike most report modes here, this one is a number and not text.
  globals().best_buy_mode = 0;
  openWindow("TBest_Buy");
}
void TMAIN::N10Click() {
  globals().best_buy_mode = 1;
  openWindow("TBest_Buy");
}
void TMAIN::N41Click() { openWindow("TPoint"); }
void TMAIN::N5Click() { openWindow("TRep_profit_Graph"); }
void TMAIN::mmcom_priceClick() { openWindow("Trpay_com"); }
void TMAIN::mmStockCardClick() { openWindow("TrStock_Card"); }
void TMAIN::mmbalanceClick() { openWindow("TRproduct_Budget"); }
void TMAIN::mmanalysisClick() { openWindow("Trep_history_pro"); }
void TMAIN::mmhistoryClick() { openWindow("Trep_history_na"); }

// ------------------------------------------------------------------ tools and help

// Not bound to any item of the menu.
void TMAIN::mmcutClick() { openWindow("TCut_Grenlow"); }
void TMAIN::N54Click() { openWindow("Tcupon"); }
void TMAIN::mmprint_barcodeClick() { openWindow("Tprint_barcode"); }
void TMAIN::N19Click() { shell::openHelpFile(QStringLiteral("restaurant_book\\index.html")); }
void TMAIN::N33Click() { shell::openHelpFile(QStringLiteral("nokturel50.html")); }
// Opens the fixed constant only, so no text from the user or the database reaches the browser
// through this item; N16Click does the same with the second address.
void TMAIN::WebSite1Click() { shell::openFixedUrl(kWebSite); }
void TMAIN::N16Click() { shell::openFixedUrl(kWebSite2); }
void TMAIN::HOLVARIN1Click() { openWindow("TAboutMe"); }
