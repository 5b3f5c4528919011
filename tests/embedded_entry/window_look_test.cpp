// Pictures of the embedded-entry windows in a 1024 x 768 main window, for looking at them as a
// user does (run by hand with VELMORA_LOOK_FOLDER set, under a real display).
#include "embedded_entry/move_order.h"
#include "embedded_entry/period_cut.h"
#include "embedded_entry/work_test_util.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using namespace worktest;

// Walks through the device window, the goods receipt, the period cut and the group check-in, and
// saves a PNG of each page to the folder named in the environment. It checks nothing itself, and
// without the folder it skips. The steps form one long session: each click starts from the page
// the previous one left, so moving a step changes the pictures after it.
TEST(EmbeddedLook, DISABLED_Pictures) {
  const QString folder = qEnvironmentVariable("VELMORA_LOOK_FOLDER");
  if (folder.isEmpty()) GTEST_SKIP();
  Shop s;
  s.addCustomer("customer", "C001", "คุณสมหญิง ใจดี");
  s.addCustomer("supply", "S001", "บริษัท ผู้ขาย จำกัด");
  s.addProduct("P001", "น้ำดื่ม", 100, 60, "1", 5);
  s.addStaff("001", "สมชาย");
  s.exec("insert into tmpord (inv_no, inv_date, cust_no, cust_name, cust_cre, sale_name) values ('TORD5000001', '01/03/2568', 'S001', 'บริษัท ผู้ขาย จำกัด', 'สด', 'สมชาย')");
  s.exec("insert into tmpord1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price) values ('TORD5000001', 'P001', 'น้ำดื่ม', 3, 60, 180)");
  fwtest::Dialogs d;
  fwtest::Main m(1);
  // A maximised window would not keep the size asked for, so the state is reset before the resize.
  m.main->setWindowState(Qt::WindowNoState);
  m.main->resize(1024, 768);
  m.main->move(0, 0);
  settle();
  // The wait lets painting and delayed focus moves finish before the grab. A name used twice
  // overwrites the earlier picture.
  auto snap = [&](const QString &name) {
    QTest::qWait(300);
    settle();
    m.main->grab().save(folder + "/" + name + ".png");
  };
  // Set before the window opens, so that the device window comes up as a timed one.
  s.set("timmer", "1");
  Twork *w = openWork(m);
  // VELMORA_LOOK_HOLD=seconds keeps the device window open that long, to be worked by hand (or by
  // xdotool) on the display before the pictures are taken.
  if (const int hold = qEnvironmentVariableIntValue("VELMORA_LOOK_HOLD"); hold > 0) QTest::qWait(hold * 1000);
  click(w, "SpeedButton1");
  snap("twork_new");
  typeEnter(w, "Edit2", "C001");
  dlg::Script::queueInput("000001");
  click(w, "Button88");
  snap("twork");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "P001");
  snap("twork_line");
  click(w, "Button14");
  snap("twork_levels");
  click(w, "Button22");
  click(w, "Button2");
  click(w, "Button1");
  click(w, "Button20");
  snap("twork_cash");
  click(w, "Button19");
  click(w, "SpeedButton5");
  snap("twork_search");
  click(w, "Button6");
  click(w, "SpeedButton4");
  // Enter on an empty code opens the party search page, which is the picture wanted here.
  type(w, "Edit2", "");
  enter(w, "Edit2");
  snap("twork_party");
  click(w, "Button7");
  click(w, "SpeedButton6");
  // The supervisor panel comes up by itself for a level 4 user. This session runs as level 1, so
  // it is shown by hand.
  w->findChild<QWidget *>("Panel20")->show();
  snap("twork_supervisor");
  m.main->mdiArea()->closeAllSubWindows();
  settle();
  auto *r = open<Tmove_order>(m, "mmin_from_order", "Tmove_order");
  snap("move_order");
  click(r, "Button11");
  snap("move_order_import");
  type(r, "Edit2", "");
  enter(r, "Edit2");
  snap("move_order_party");
  click(r, "Button3");
  click(r, "SpeedButton6");
  click(r, "SpeedButton5");
  snap("move_order_search");
  m.main->mdiArea()->closeAllSubWindows();
  settle();
  // The shop's own connection is closed before the cut window opens, since a cut refuses a file
  // that is open elsewhere.
  s.file.close();
  m.main->mmcutClick();
  settle();
  snap("cut");
  m.main->mdiArea()->closeAllSubWindows();
  settle();
  open<QWidget>(m, "mmgroup", "Tcheck_group");
  snap("check_group");
}

} // namespace
