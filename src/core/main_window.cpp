#include "core/main_window.h"
#include "shop/group_names.h"
#include "shop/settings.h"
#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "platform/control_file.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/install_settings.h"
#include "platform/sqlite_backup.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTitleBar>

std::function<void()> &TMAIN::terminateHook() {
  static std::function<void()> hook = [] { QCoreApplication::exit(0); };
  return hook;
}

TMAIN::TMAIN(QWidget *parent) : QMainWindow(parent) {
  setObjectName("MAIN");
  setWindowTitle(QStringLiteral("Velmora ระบบขายหน้าร้าน ห้องอาหาร ห้องพัก"));
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("mdi");
  setCentralWidget(mdi_);
  // The main window's tool panel: hidden and disabled, and its buttons do nothing.
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  {
    auto *lay = new QHBoxLayout(Panel1);
    int n = 1;
    for (const QString &hint : {QStringLiteral("ซื้อเหมาจ่าย"), QStringLiteral("ซื้อมูลค่าเพิ่ม"),
                                QStringLiteral("ขายเหมาจ่าย"), QStringLiteral("ขายมูลค่าเพิ่ม")}) {
      auto *b = new QToolButton(Panel1);
      b->setObjectName(QStringLiteral("SpeedButton%1").arg(n++));
      b->setToolTip(hint);
      lay->addWidget(b);
    }
  }
  Panel1->setEnabled(false);
  Panel1->hide();
  globals().MAIN = this;
  buildMenus();
  FormCreate();
}

TMAIN::~TMAIN() = default;

void TMAIN::showMaximisedOnScreen() {
  // A window manager acts on the maximised state; without one the state is only noted and the
  // window keeps its default size (two thirds of the screen). It is therefore first given the
  // screen's working area itself, which a window manager then maximises as usual.
  QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) setGeometry(s->availableGeometry());
  showMaximized();
}

void TMAIN::registerItem(QAction *a) { items_.insert(a->objectName(), a); }
void TMAIN::registerMenu(QMenu *m) {
  menus_.insert(m->objectName(), m);
  m->menuAction()->setObjectName(m->objectName());
  items_.insert(m->objectName(), m->menuAction());
}
QAction *TMAIN::item(const QString &name) const { return items_.value(name); }
QMenu *TMAIN::menu(const QString &name) const { return menus_.value(name); }
QList<QAction *> TMAIN::allItems() const { return items_.values(); }

void TMAIN::FormCreate() {
  auto &g = globals();
  guardEvent([&] {
    // The start files.
    applyStartDefaults(g);
    g.app_path = textfile::readStartFile(QDir::current().filePath("app_path.txt"));
    install::setAppPath(g.app_path);
    g.install_id = textfile::readStartFile(textfile::appFile(g.app_path, "App_Database.txt"));
    // The control file.
    auto prov = controlfile::lookupProvider(textfile::appFile(g.app_path, "data_control.abs"), g.install_id);
    if (!prov) {
      dlg::ShowMessage(g.install_id + QStringLiteral("   ระบบมีปัญหา ติดต่อ Holvarin ..."));
      g.conn_string.clear();
    } else {
      g.conn_string = *prov;
    }
    // The cash-drawer start file.
    g.cash_port_text = textfile::readStartFile(textfile::appFile(g.app_path, "App_Cash.txt"));
    // The settings row.
    db::Connection Database1(g.conn_string, "MAIN");
    applySettingsRow(g, shop::Settings::read(Database1));
    // Group captions.
    LoadGroupCaptions(&Database1);
    // The connection closes when Database1 goes out of scope.
  });
  // The panel and the menu lock are applied in every case.
  Panel1->hide();
  LockMenus();
}

void TMAIN::LoadGroupCaptions(db::Connection *conn) {
  QStringList names;
  {
    std::unique_ptr<db::Connection> own;
    if (!conn) conn = (own = std::make_unique<db::Connection>(globals().conn_string, "MAIN_groups")).get();
    names = shop::loadTenGroupNames(*conn);
  }
  for (int i = 0; i < 10; ++i) {
    if (QAction *a = item(QStringLiteral("mmmenu_food%1").arg(i))) a->setText(names[i]);
    if (QAction *a = item(QStringLiteral("mmmenu_food_make%1").arg(i))) a->setText(names[i]);
  }
  if (QAction *a = item("mmcom_price")) a->setText(QStringLiteral("จ่ายค่าตอบแทน") + names[0]);
}

void TMAIN::LockMenus() {
  if (QAction *a = item("mmdelete")) a->setVisible(false);
  for (const char *n : {"mmlogin1", "mmabout"})
    if (QAction *a = item(n)) a->setEnabled(true);
  for (const char *n : {"mmCheck_Head", "mmcut", "mminstock", "mmin_from_order", "mmoutstock", "mmorder",
                        "mmquotation", "mmpbill", "mmrbill", "mmcash", "mmback", "mmfront", "mmroom", "mmfood",
                        "mmkitchen", "mmall_food", "mmref", "mmtools", "mmreport"})
    if (QAction *a = item(n)) a->setEnabled(false);
}

namespace {
// The pixels that a frame's title bar lacks to show its caption whole (0 when it has room): the
// caption is drawn in bold between the frame's icon and buttons.
int captionShortfall(const QMdiSubWindow *sub) {
  const QString title = sub->windowTitle().trimmed();
  if (title.isEmpty() || (sub->windowFlags() & Qt::FramelessWindowHint)) return 0;
  QStyleOptionTitleBar opt;
  opt.initFrom(sub);
  opt.text = sub->windowTitle();
  opt.titleBarFlags = sub->windowFlags();
  opt.titleBarState = sub->windowState();
  opt.subControls = QStyle::SC_All;
  opt.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
  const int room = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub).width();
  QFont bold = sub->font();
  bold.setBold(true);
  return std::max(0, QFontMetrics(bold).horizontalAdvance(title) + 20 - room);
}

// A frame that grew where the area placed it is moved back so that it lies inside the area, as
// far as its size allows.
void keepInside(QMdiSubWindow *sub, const QWidget *area) {
  const int x = std::max(0, std::min(sub->x(), area->width() - sub->width()));
  const int y = std::max(0, std::min(sub->y(), area->height() - sub->height()));
  if (x != sub->x() || y != sub->y()) sub->move(x, y);
}

// Widens a frame whose caption its title bar would cut, within the area it stands in.
void fitCaption(QMdiSubWindow *sub, const QWidget *area) {
  if (sub->isMaximized() || sub->isMinimized()) return;
  const int extra = captionShortfall(sub);
  if (extra <= 0) return;
  sub->resize(std::min(sub->width() + extra, std::max(area->width(), sub->width())), sub->height());
  keepInside(sub, area);
}
} // namespace

void TMAIN::showChild(QWidget *w) {
  if (!openingItem_.isEmpty() && w->property("velmora_menu_item").toString().isEmpty())
    w->setProperty("velmora_menu_item", openingItem_);
  QMdiSubWindow *sub = mdi_->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose, true);
  sub->setWindowTitle(w->windowTitle());
  QObject::connect(w, &QObject::destroyed, sub, [sub] { sub->close(); });
  w->show();
  sub->show();
  // A window that fills its controls while it is first shown has grown past the size its frame
  // took: give the frame room for it, within the visible area.
  const QSize want = sub->sizeHint().boundedTo(mdi_->viewport()->size());
  if (sub->width() < want.width() || sub->height() < want.height()) {
    sub->resize(want.expandedTo(sub->size()));
    keepInside(sub, mdi_->viewport());
  }
  fitCaption(sub, mdi_->viewport());
  QObject::connect(sub, &QWidget::windowTitleChanged, sub, [sub, vp = mdi_->viewport()] { fitCaption(sub, vp); });
}

void TMAIN::restoreChild(QWidget *w) {
  if (!w) return;
  QWidget *frame = w->parentWidget() && qobject_cast<QMdiSubWindow *>(w->parentWidget()) ? w->parentWidget() : w;
  frame->showNormal();
  frame->raise();
  if (auto *sub = qobject_cast<QMdiSubWindow *>(frame)) mdi_->setActiveSubWindow(sub);
  else w->activateWindow();
}

QString TMAIN::openingItemOf(const QWidget *w) { return w ? w->property("velmora_menu_item").toString() : QString(); }

bool TMAIN::itemUsable(const QString &name) const {
  const QAction *a = item(name);
  if (!a || !a->isEnabled()) return false;
  // Up the menus that hold it: a disabled menu makes every item in it unreachable.
  QList<const QAction *> todo{a};
  QSet<const QAction *> seen;
  while (!todo.isEmpty()) {
    const QAction *cur = todo.takeFirst();
    if (seen.contains(cur)) continue;
    seen.insert(cur);
    if (!cur->isEnabled()) return false;
    for (QObject *o : cur->associatedObjects())
      if (auto *m = qobject_cast<QMenu *>(o)) todo << m->menuAction();
  }
  return true;
}

void TMAIN::applyUserToWindows() {
  for (QMdiSubWindow *sub : mdi_->subWindowList()) {
    QWidget *w = sub->widget();
    if (!w) continue;
    const QString name = openingItemOf(w);
    if (!name.isEmpty() && !itemUsable(name)) {
      // Not the new user's: closed, or read-only when it will not close.
      if (!sub->close()) {
        w->setEnabled(false);
        w->setProperty("velmora_locked_by_level", true);
      }
      continue;
    }
    if (w->property("velmora_locked_by_level").toBool()) {
      w->setEnabled(true);
      w->setProperty("velmora_locked_by_level", false);
    }
    // Only windows that keep per-user rights have the slot; asking the others would only warn.
    if (w->metaObject()->indexOfMethod("userChanged()") >= 0)
      QMetaObject::invokeMethod(w, "userChanged", Qt::DirectConnection);
  }
}

QString TMAIN::backupTargetPath() const {
  return textfile::appFile(globals().app_path,
                           QStringLiteral("backup\\Velmora%1.s3db").arg(QDate::currentDate().day()));
}

namespace {
// Only a main database that is the working folder's file is backed up: copying that file when
// the main database is on a server, or in another file, would report a backup of data it does
// not hold.
bool mainDatabaseIsElsewhere(const QString &source) {
  try {
    const db::ConnSpec cs = db::parseConnString(globals().conn_string, install::appPathForResolving());
    if (cs.engine == db::Engine::PostgreSQL) return true;
    if (cs.engine == db::Engine::Odbc) return !cs.database.contains(QStringLiteral("sqlite"), Qt::CaseInsensitive);
    if (cs.engine == db::Engine::SQLite) {
      const QString main = QFileInfo(cs.database).canonicalFilePath();
      const QString copied = QFileInfo(source).canonicalFilePath();
      return !main.isEmpty() && !copied.isEmpty() && main != copied;
    }
  } catch (const AppError &) {
  }
  return false;
}
} // namespace

bool TMAIN::backupDatabase() {
  const QString target = backupTargetPath();
  const QString source = QDir::current().filePath("Velmora.s3db");
  QString why;
  sqlitebackup::Failure failure = sqlitebackup::Failure::None;
  if (mainDatabaseIsElsewhere(source)) {
    dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้...") + "\n" + target);
    return false;
  }
  const bool older = QFileInfo::exists(target);
  if (!sqlitebackup::copyDatabase(source, target, &why, 5000, &failure)) {
    if (failure == sqlitebackup::Failure::Damaged) {
      // A damaged database is never copied over the day's good copy.
      QString text = QStringLiteral("ไม่ได้สำรองข้อมูล เพราะแฟ้มฐานข้อมูล ") + source +
                     QStringLiteral(" เสียหาย (ตรวจสอบแล้วไม่ผ่าน)");
      if (older) text += QStringLiteral("\nสำเนาเดิมยังเก็บไว้ที่ ") + target + QStringLiteral(" ไม่ถูกเขียนทับ");
      text += QStringLiteral("\nกรุณาแจ้งผู้ดูแลระบบ...");
      dlg::ShowMessage(text);
    } else {
      dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้...") + "\n" + target);
    }
    return false;
  }
  return true;
}

void TMAIN::FormClose() {
  dlg::MessageDlg(QStringLiteral("วันนี้คุณ.. สำรองข้อมูล หรือยัง...<< ควรสำรองทุกวัน เพื่อความไม่ประมาท >>") + "\n" +
                      QStringLiteral("อ่านวิธีสำรองข้อมูลได้ที่ Help"),
                  dlg::MsgType::Information, dlg::Ok);
  const int r = dlg::MessageDlg(
      QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ?  กด YES จะสำรองข้อมูล  ข้อมูลจะเก็บอยู่ที่ "
                     "c:\\Velmora50\\backup\\Velmoraxx.s3db  อักษร xx หมายถึงวันที่ ที่ Backup "
                     "เวลานำไป Restore ต้องลบ xx ออกก่อนจึงจะใช้งานได้ "),
      dlg::MsgType::Confirmation, dlg::Yes | dlg::No);
  if (r == dlg::Yes) backupDatabase();
}

void TMAIN::endProgram(bool askBackup) {
  if (closing_) return;
  closing_ = true;
  if (askBackup) FormClose();
  mdi_->closeAllSubWindows();
  terminateHook()();
}

void TMAIN::closeEvent(QCloseEvent *e) {
  endProgram(true);
  e->accept();
}

void TMAIN::mmexitClick() { close(); }
