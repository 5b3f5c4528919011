/*
 * Checks a login against the table market, puts the user's level and staff data into the program
 * globals and sets the menus to match; a level-1 user also gets the register of accounts. The
 * register holds its rows in rows_, with current_ as the row that showRow copies into the boxes.
 * mode_ decides what those boxes mean: moving between rows works only in "normal", and saveRow
 * inserts in "add" and updates in "edit", then reads the list again. The staff search fills staff_
 * and, when it closes, hands the row at staffCurrent_ to the boxes.
 */
#include "settings/login_window.h"
#include "widgets/enter_keys.h"
#include "widgets/radio_group.h"
#include "widgets/boxes.h"
#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/enter_presses.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "settings/form_util.h"
#include "settings/passwords.h"
#include "settings/user_levels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

VELMORA_REGISTER_WINDOW(Tpasswd_full)

namespace {
// Enter on a focused button presses it, as Space does (Enter in the password box moves to "Login").
QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
  return widgets::pushButton(parent, name, caption, widgets::EnterOnButton::Presses);
}
// Rows are picked whole and one at a time, so the handlers can work with the row index alone. The
// cells take no typing, which leaves saveRow as the one place in this window where an account
// changes.
QTableWidget *grid(QWidget *parent, const char *name, const QStringList &titles) {
  auto *t = new QTableWidget(parent);
  t->setObjectName(name);
  t->setColumnCount(int(titles.size()));
  t->setHorizontalHeaderLabels(titles);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  return t;
}
// A list at least high enough for its header and a few rows, however little room the window has.
void showsRows(QTableWidget *t, int rows) {
  const int row = t->verticalHeader()->defaultSectionSize();
  // The frame counts twice, for top and bottom, and 2 pixels are spare: with a header of 24, rows
  // of 30 and a frame of 1, two rows give 24 + 60 + 2 + 2 = 88.
  t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + rows * row + 2 * t->frameWidth() + 2);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // For the last column stretching wins over ResizeToContents, so it fills whatever width the
  // others leave.
  t->horizontalHeader()->setStretchLastSection(true);
}
} // namespace

Tpasswd_full::Tpasswd_full() {
  setObjectName("passwd_full");
  setPlacement(Placement::TopLeft, QPoint(100, 10));
  setWindowTitle(QStringLiteral(" รหัสผ่าน"));
  // The login boxes across the top; below them, once a level-1 user is in, the register list
  // (with the staff search under it while that is open) beside the register's boxes, so that the
  // whole window fits the main window's client area even when that has only 682 x 512 pixels.
  auto *root = new QVBoxLayout(this);

  // Login part.
  auto *login = new QWidget(this);
  login->setObjectName("Panel1");
  auto *lg = new QGridLayout(login);
  lg->setContentsMargins(0, 0, 0, 0);
  lg->addWidget(new QLabel(QStringLiteral("ชื่อผู้ใช้งาน"), login), 0, 0);
  Edit1 = widgets::lineBox(login, "Edit1");
  lg->addWidget(Edit1, 0, 1);
  lg->addWidget(new QLabel(QStringLiteral("รหัสผ่าน"), login), 1, 0);
  Edit2 = widgets::lineBox(login, "Edit2");
  Edit2->setEchoMode(QLineEdit::Password);
  lg->addWidget(Edit2, 1, 1);
  Button1 = button(login, "Button1", QStringLiteral("Login"));
  Button2 = button(login, "Button2", QStringLiteral("เข้าที่ทำงาน"));
  Button3 = button(login, "Button3", QStringLiteral("Logout"));
  lg->addWidget(Button1, 0, 2);
  lg->addWidget(Button3, 1, 2);
  Label9 = new QLabel(login);
  Label9->setObjectName("Label9");
  Label14 = new QLabel(login);
  Label14->setObjectName("Label14");
  lg->addWidget(Label9, 0, 3);
  lg->addWidget(Label14, 1, 3);
  lg->addWidget(Button2, 0, 4);
  Image2 = new QToolButton(login);
  Image2->setObjectName("Image2");
  Image2->setText(QStringLiteral("?"));
  Image2->setAutoRaise(true);
  buttons::pressOnEnter(Image2);   // reached by Tab, opened by Enter like the window's other buttons
  lg->addWidget(Image2, 1, 4, Qt::AlignRight);
  lg->setColumnStretch(1, 2);
  lg->setColumnStretch(3, 3);
  lg->setColumnMinimumWidth(3, 160);
  root->addWidget(login);

  // User register (level 1): the list and its navigator on the left, the boxes on the right.
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto *rl = new QHBoxLayout(Panel2);
  rl->setContentsMargins(0, 0, 0, 0);
  auto *listSide = new QVBoxLayout;
  DBGrid1 = grid(Panel2, "DBGrid1", {QStringLiteral("Username"), QStringLiteral("ชื่อ"), QStringLiteral("ระดับ"),
                                     QStringLiteral("รหัสพนักงาน")});
  showsRows(DBGrid1, 2);
  listSide->addWidget(DBGrid1, 1);
  DBNavigator1 = new QWidget(Panel2);
  DBNavigator1->setObjectName("DBNavigator1");
  auto *nav = new QHBoxLayout(DBNavigator1);
  nav->setContentsMargins(0, 0, 0, 0);
  NavPrior = button(DBNavigator1, "DBNavigator1_prior", QStringLiteral("<"));
  NavNext = button(DBNavigator1, "DBNavigator1_next", QStringLiteral(">"));
  nav->addWidget(NavPrior);
  nav->addWidget(NavNext);
  listSide->addWidget(DBNavigator1);
  rl->addLayout(listSide, 1);

  auto *rg = new QGridLayout;
  rg->addWidget(new QLabel(QStringLiteral("พนักงาน"), Panel2), 0, 0);
  Edit7 = widgets::lineBox(Panel2, "Edit7");
  Edit7->setReadOnly(true);
  Edit7->setMaximumWidth(80);
  Edit9 = widgets::lineBox(Panel2, "Edit9");
  Edit9->setReadOnly(true);
  rg->addWidget(Edit7, 0, 1);
  rg->addWidget(Edit9, 0, 2);
  Button8 = button(Panel2, "Button8", QStringLiteral("ค้น"));
  rg->addWidget(Button8, 0, 3);
  // Hidden and in no layout: it carries the name of the shown row from showRow to saveRow, so that
  // an edit writes back the name it read.
  Edit3 = widgets::lineBox(Panel2, "Edit3");
  Edit3->hide();
  rg->addWidget(new QLabel(QStringLiteral("Username"), Panel2), 1, 0);
  Edit4 = widgets::lineBox(Panel2, "Edit4");
  rg->addWidget(Edit4, 1, 1, 1, 3);
  rg->addWidget(new QLabel(QStringLiteral("Password"), Panel2), 2, 0);
  Edit5 = widgets::lineBox(Panel2, "Edit5");
  Edit5->setEchoMode(QLineEdit::Password);
  rg->addWidget(Edit5, 2, 1, 1, 3);
  rg->addWidget(new QLabel(QStringLiteral("ยืนยัน Password"), Panel2), 3, 0);
  Edit6 = widgets::lineBox(Panel2, "Edit6");
  Edit6->setEchoMode(QLineEdit::Password);
  rg->addWidget(Edit6, 3, 1, 1, 3);
  // Items count from 0 and levels from 1, so every use converts: level 3 is item 2, and no checked
  // item (-1) comes out as level 0 in saveRow.
  DBRadioGroup1 = new widgets::RadioGroup(
      Panel2, "DBRadioGroup1", QStringLiteral("ระดับผู้ใช้งาน"),
      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 5);
  rg->addWidget(DBRadioGroup1, 4, 0, 1, 4);
  auto *levelsText =
      new QLabel(QStringLiteral("1 Admin   2 ผู้จัดการ   3 หัวหน้างาน\n4 พนักงาน   5 พนักงานหน้า Counter"), Panel2);
  rg->addWidget(levelsText, 5, 0, 1, 4);
  Button4 = button(Panel2, "Button4", QStringLiteral("เพิ่ม"));
  Button5 = button(Panel2, "Button5", QStringLiteral("แก้ไข"));
  Button6 = button(Panel2, "Button6", QStringLiteral("บันทึก"));
  Button7 = button(Panel2, "Button7", QStringLiteral("ยกเลิก"));
  auto *bl = new QHBoxLayout;
  for (auto *b : {Button4, Button5, Button6, Button7}) bl->addWidget(b);
  rg->addLayout(bl, 6, 0, 1, 4);
  rg->setRowStretch(7, 1);
  rl->addLayout(rg);
  root->addWidget(Panel2, 1);
  root->addStretch(0);
  Panel2->hide();   // shown at a level-1 login

  // Staff search, shown when the window is tall: under the register list.
  Panel3 = new QWidget(Panel2);
  Panel3->setObjectName("Panel3");
  auto *sg = new QGridLayout(Panel3);
  sg->setContentsMargins(0, 0, 0, 0);
  RadioGroup1 = new widgets::RadioGroup(Panel3, "RadioGroup1", QStringLiteral(" ค้นหาโดย "),
                                        {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, 2);
  sg->addWidget(RadioGroup1, 0, 0, 1, 2);
  Edit8 = widgets::lineBox(Panel3, "Edit8");
  sg->addWidget(Edit8, 1, 0);
  Button9 = button(Panel3, "Button9", QStringLiteral("ปิด"));
  sg->addWidget(Button9, 1, 1);
  DBGrid2 = grid(Panel3, "DBGrid2", {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  showsRows(DBGrid2, 2);
  sg->addWidget(DBGrid2, 2, 0, 1, 2);
  sg->setRowStretch(2, 1);
  listSide->addWidget(Panel3, 1);
  Panel3->hide();

  auto *keys = new widgets::EnterKeys(this);
  keys->chain({Edit1, Edit2, Button1});
  keys->chain({Edit3, Edit4, Edit5, Edit6, DBRadioGroup1});
  // This chain leads into the one above: from the staff name Enter goes to Edit4 and on through
  // the password boxes to the level.
  keys->chain({Edit9, Edit4});

  connect(Button1, &QPushButton::clicked, this, &Tpasswd_full::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tpasswd_full::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tpasswd_full::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Tpasswd_full::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &Tpasswd_full::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &Tpasswd_full::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &Tpasswd_full::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &Tpasswd_full::Button8Click);
  connect(Button9, &QPushButton::clicked, this, &Tpasswd_full::Button9Click);
  connect(RadioGroup1, &widgets::RadioGroup::itemClicked, this, &Tpasswd_full::RadioGroup1Click);
  connect(Edit8, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit8KeyEnter);
  connect(Image2, &QToolButton::clicked, this, &Tpasswd_full::Image2Click);
  connect(NavPrior, &QPushButton::clicked, this, &Tpasswd_full::Prior);
  connect(NavNext, &QPushButton::clicked, this, &Tpasswd_full::Next);
  // Follows a row picked in the list. The mode test keeps a change of row from overwriting the
  // boxes during an add or edit; the range test drops the -1 that the grid reports when it has no
  // current cell, and rows that rows_ does not hold.
  connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (mode_ != QLatin1String("normal") || row < 0 || row >= int(rows_.size()) || row == current_) return;
    current_ = row;
    guardEvent([this] { showRow(); });
  });
  // Only a row that staff_ really holds is remembered, so emptying the grid does not disturb
  // staffCurrent_.
  connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (row >= 0 && row < int(staff_.size())) staffCurrent_ = row;
  });

  // Every query of this window runs on this connection, so it has to be open before the first
  // activation reads the register.
  conn_.open(globals().conn_string, "Tpasswd_full");
}

Tpasswd_full::~Tpasswd_full() = default;

// Sets the starting state once; a later activation returns at once and leaves the typed text, the
// mode and the shown row as they are.
void Tpasswd_full::FormActivate() {
  if (!firstActivationNow()) return;
  Panel2->hide();   // first, so that the window takes the height of the login boxes alone
  setFormHeight(337);
  mode_ = QStringLiteral("normal");
  RadioGroup1->setItemIndex(0);
  Button8->setEnabled(false);
  Edit8->clear();
  Button1->setEnabled(true);
  Label9->clear();
  Label14->clear();
  Button2->hide();
  Edit1->setFocus(Qt::OtherFocusReason);
  // Comes last and guarded: the login boxes are already set up and focused when the register is
  // read, whatever that read raises.
  guardEvent([this] { openTable1(); });
}

// The height doubles as the switch for the staff search: 337 hides Panel3 and 513 shows it. If 513
// is asked for in a client area 512 high, the frame gets min(513, 512) = 512, or its minimum size
// hint where that is larger, while formHeight_ still says 513.
void Tpasswd_full::setFormHeight(int h) {
  formHeight_ = h;
  // Done before the frame is sized, because showing or hiding the search changes the room the
  // controls need.
  Panel3->setVisible(h >= 513);
  // The height is the frame's (inside the main window: the MDI child window's); the frame then
  // grows to what the controls need and stays inside the main window's client area.
  auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
  if (sub) {
    int room = h;
    if (sub->mdiArea()) room = std::min(h, sub->mdiArea()->viewport()->height());
    sub->resize(sub->width(), std::max(room, sub->minimumSizeHint().height()));
  } else {
    // Without an MDI frame around it the window takes the height itself, with no client area to
    // limit it.
    resize(width(), h);
  }
}

// The register list; the stored passwords are never read into it.
void Tpasswd_full::openTable1() {
  // Both are reset before the query. If the read raises, current_ stays -1, Prior and Next have
  // nothing to move to, and the range test in the list's handler ignores lines still standing in
  // the grid.
  rows_.clear();
  current_ = -1;
  db::Query q(conn_, " select usrname, name, ac1, per_no from market ");
  q.open();
  for (; !q.eof(); q.next())
    rows_.push_back({q.str("usrname"), q.str("name"), q.str("per_no"), q.value("ac1").toInt()});
  DBGrid1->setRowCount(int(rows_.size()));
  for (int i = 0; i < int(rows_.size()); ++i) {
    DBGrid1->setItem(i, 0, new QTableWidgetItem(rows_[i].usrname));
    DBGrid1->setItem(i, 1, new QTableWidgetItem(rows_[i].name));
    DBGrid1->setItem(i, 2, new QTableWidgetItem(QString::number(rows_[i].ac1)));
    DBGrid1->setItem(i, 3, new QTableWidgetItem(rows_[i].per_no));
  }
  // A reload always lands on the first row. A caller that wants another one, as saveRow does, sets
  // current_ afterwards and calls showRow again.
  if (!rows_.empty()) current_ = 0;
  showRow();
}

// Gives an empty string when no staff member has this number, so an account linked to nobody
// simply shows no name.
QString Tpasswd_full::staffNameOf(const QString &saleNo) {
  db::Query q(conn_);
  q.add("select sale_no, sale_name from sale where sale_no =:q_t_no order by sale_no ");
  q.bind(":q_t_no", saleNo);
  q.open();
  return q.eof() ? QString() : q.str("sale_name");
}

// Brings the boxes and the list's highlight into line with current_, so whoever moves current_ has
// to call this next. With no valid row it empties the boxes and unchecks the level.
void Tpasswd_full::showRow() {
  if (current_ < 0 || current_ >= int(rows_.size())) {
    for (auto *e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit9}) e->clear();
    DBRadioGroup1->setItemIndex(-1);
    return;
  }
  const UserRow &r = rows_[current_];
  {
    // The highlight follows current_ here, not the other way round, so the list's own change
    // signal is held back while it moves.
    const QSignalBlocker block(DBGrid1);
    DBGrid1->setCurrentCell(current_, 0);
  }
  Edit7->setText(r.per_no);
  Edit3->setText(r.name);
  Edit4->setText(r.usrname);
  Edit5->clear();
  Edit6->clear();
  // A stored level outside 1 to 5 checks no item (it is not shown as level 5).
  DBRadioGroup1->setItemIndex(levels::validLevel(r.ac1) - 1);
  // The name is not part of the row and needs a query of its own. It comes last, so the boxes
  // above are already filled if that query raises.
  Edit9->setText(staffNameOf(r.per_no));
}

// The counterpart of buttonsEditing: rows can be walked through, while saving, cancelling and the
// staff search wait for an add or edit. It sets buttons only; the callers set mode_ themselves.
void Tpasswd_full::buttonsNormal() {
  Button4->setEnabled(true);
  Button5->setEnabled(true);
  DBNavigator1->setEnabled(true);
  DBGrid1->setEnabled(true);
  Button6->setEnabled(false);
  Button7->setEnabled(false);
  Button8->setEnabled(false);
  // The level of a row changes only through an add or an edit.
  DBRadioGroup1->setEnabled(false);
}

// Locks the list and its navigator, so current_ still points at the same row when the add or edit
// is cancelled.
void Tpasswd_full::buttonsEditing() {
  Button4->setEnabled(false);
  Button5->setEnabled(false);
  DBNavigator1->setEnabled(false);
  DBGrid1->setEnabled(false);
  Button6->setEnabled(true);
  Button7->setEnabled(true);
  Button8->setEnabled(true);
  DBRadioGroup1->setEnabled(true);
}

// The globals are emptied before the check, so a wrong name or password, or a check that raises,
// leaves nobody logged in instead of the previous user.
void Tpasswd_full::Button1Click() {
  auto &g = globals();
  g.login_level = 0;
  g.login_name.clear();
  g.login_staff_no.clear();
  g.login_staff_name.clear();
  loginPerNo_.clear();
  guardEvent([&] {
    const auto user = passwords::checkUser(conn_, Edit1->text().trimmed(), Edit2->text().trimmed());
    if (!user) {
      Label9->clear();
      Label14->clear();
      Button2->hide();
      dlg::ShowMessage(QStringLiteral("ข้อมูลไม่ถูกต้อง... "));
      return;
    }
    DBRadioGroup1->setItemIndex(levels::validLevel(user->ac1) - 1);
    g.login_level = levels::validLevel(user->ac1);
    g.login_name = user->usrname;
    // Button2Click looks up the name of the staff member on duty by this number.
    loginPerNo_ = user->per_no;
    db::Query q(conn_);
    q.add(" select sale_no, sale_name from sale ");
    q.add(" where sale_no =:q_sale_no ");
    q.bind(":q_sale_no", user->per_no);
    q.open();
    if (q.eof()) {
      Label14->clear();
      Label9->clear();
      Button2->hide();
      dlg::ShowMessage(QStringLiteral("ยังไม่ได้กำหนดพนักงาน..."));
      return;
    }
    g.login_staff_no = q.str("sale_no");
    g.login_staff_name = q.str("sale_name");
    Label14->setText(q.str("sale_no") + QStringLiteral(" : ") + q.str("sale_name"));
    q.close();
    // Fills the staff list already at login; Button8Click reads it afresh each time the search is
    // opened.
    openStaffList();
    Button3->setEnabled(true);
    Button2->show();
    Label9->setText(QStringLiteral("Hello ") + user->name);
    Button2->setFocus(Qt::OtherFocusReason);
  });
  // A return inside the guarded block leaves only that block, so these lines run after a refused
  // login too. When no account matched, the level is still the 0 set at the top: the menus are set
  // for that level and the register is hidden.
  levels::applyMenus(g.MAIN, levels::columnForLevel(g.login_level));
  if (g.MAIN) g.MAIN->applyUserToWindows();
  if (g.login_level == 1) {
    Panel2->show();
    // Button1 can be pressed while an add or edit is open; putting the buttons and mode_ back ends
    // it without writing anything.
    buttonsNormal();
    mode_ = QStringLiteral("normal");
  } else {
    Panel2->hide();
  }
}

// Empties the login boxes, then records who is on duty. If the name lookup raises, closeForm is
// not reached and the window stays open.
void Tpasswd_full::Button2Click() {
  guardEvent([this] {
    Edit1->clear();
    Edit2->clear();
    globals().duty_staff_name = staffNameOf(loginPerNo_);
    settings::closeForm(this);
  });
}

// The globals are emptied before the other windows are told, so that a window looking there finds
// no user. closeForm has to stay last, since closing can free this object.
void Tpasswd_full::Button3Click() {
  auto &g = globals();
  levels::applyMenus(g.MAIN, levels::Logout);
  g.login_level = 0;
  g.login_name.clear();
  g.login_staff_no.clear();
  g.login_staff_name.clear();
  // Nothing the logged-out user opened stays usable.
  if (g.MAIN) g.MAIN->applyUserToWindows();
  settings::closeForm(this);
}

// current_ is left alone, so Button7Click can go back to the row that was shown before the add.
void Tpasswd_full::Button4Click() {
  buttonsEditing();
  mode_ = QStringLiteral("add");
  // Item 4 is level 5 (4 + 1 in saveRow), the level a new account gets unless another is chosen.
  DBRadioGroup1->setItemIndex(4);
  // The staff number and name are cleared with the other boxes: a user added without choosing a
  // staff member is linked to none, never to the one of the row shown before.
  for (auto *e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit9}) e->clear();
  Edit7->setFocus(Qt::OtherFocusReason);
}

// Without a row there is nothing to edit, and the test comes before the buttons or the mode
// change. Edit7 and Edit9 are not set here: they still hold the staff member that showRow put
// there.
void Tpasswd_full::Button5Click() {
  if (current_ < 0 || current_ >= int(rows_.size())) return;
  buttonsEditing();
  mode_ = QStringLiteral("edit");
  const UserRow &r = rows_[current_];
  // The user name itself can be changed in Edit4, so the name as stored is kept to find the row
  // again: renaming "somchai" to "somchai2" updates the row where usrname is "somchai".
  editOldUsrname_ = r.usrname;
  Edit3->setText(r.name);
  Edit4->setText(r.usrname);
  // The stored password is never shown: an empty box keeps it.
  Edit5->clear();
  Edit6->clear();
  Edit7->setFocus(Qt::OtherFocusReason);
}

// saveRow reports a failed write by raising, so it runs guarded.
void Tpasswd_full::Button6Click() { guardEvent([this] { saveRow(); }); }

void Tpasswd_full::saveRow() {
  const QString usrname = Edit4->text().trimmed();
  // A name of blanks counts as empty. Returning here leaves the mode and buttons alone, so the
  // user can go on typing.
  if (usrname.isEmpty()) return;
  if (mode_ == QLatin1String("add")) {
    db::Query q(conn_, " select usrname from market ");
    q.open();
    for (; !q.eof(); q.next()) {
      if (q.str("usrname").startsWith(usrname)) {
        dlg::ShowMessage(QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่..."));
        return;
      }
    }
  }
  // Two empty boxes count as equal, which lets an edit through that leaves the password as it is.
  if (Edit5->text() != Edit6->text()) {
    dlg::ShowMessage(QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"));
    Edit5->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Trimmed because Button1Click trims the password typed at login; a blank kept at either end
  // here would give a hash that no login could match.
  const QString password = Edit5->text().trimmed();
  // Item 0 is level 1, so item 2 gives 3. With nothing checked this is 0, which the edit branch
  // below leaves out of its statement.
  const int level = DBRadioGroup1->itemIndex() + 1;
  if (mode_ == QLatin1String("add")) {
    db::Query q(conn_);
    q.add(" insert into market (usrname, passwd, name, ac1, per_no) ");
    q.add(" values (:pusrname, :ppasswd, :pname, :pac1, :pper_no) ");
    q.bind(":pusrname", usrname);
    q.bind(":ppasswd", passwords::hash(password));
    q.bind(":pname", Edit3->text());
    q.bind(":pac1", level);
    q.bind(":pper_no", Edit7->text());
    q.exec();
  } else if (mode_ == QLatin1String("edit")) {
    db::Query q(conn_);
    // With no level chosen (a stored level outside 1 to 5) the stored level stays.
    const bool levelChosen = DBRadioGroup1->itemIndex() >= 0;
    q.add(" update market set per_no = :pper_no, name = :pname, usrname = :pusrname ");
    if (levelChosen) q.add(" , ac1 = :pac1 ");
    // The statement grows with what was filled in. With an empty password box and no level checked
    // it sets per_no, name and usrname alone; with both given it sets five columns.
    if (!password.isEmpty()) q.add(" , passwd = :ppasswd ");
    q.add(" where usrname = :pold_usrname ");
    q.bind(":pper_no", Edit7->text());
    q.bind(":pname", Edit3->text());
    q.bind(":pusrname", usrname);
    // The optional values are bound under the same conditions that added their placeholders. The
    // two sets of tests must change together, or a placeholder and its value no longer pair up.
    if (levelChosen) q.bind(":pac1", level);
    if (!password.isEmpty()) q.bind(":ppasswd", passwords::hash(password));
    q.bind(":pold_usrname", editOldUsrname_);
    // No row changed means that the old user name is no longer in the table. Raising here skips
    // the lines that end the edit, so the typed data stays in the boxes to be saved again or
    // cancelled.
    if (q.exec() == 0) throw AppError(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
  } else {
    // In "normal" mode there is nothing to save; buttonsNormal also keeps the save button disabled
    // then.
    return;
  }
  buttonsNormal();
  mode_ = QStringLiteral("normal");
  openTable1();
  // The reload has gone to the first row, and the query names no order, so the saved row is looked
  // up by its user name. If it is not found, the first row stays shown.
  for (int i = 0; i < int(rows_.size()); ++i)
    if (rows_[i].usrname == usrname) {
      current_ = i;
      break;
    }
  showRow();
}

// Writes nothing: neither an add nor an edit touches rows_ or current_ before saving, so showRow
// can put the row's data back over whatever was typed.
void Tpasswd_full::Button7Click() {
  buttonsNormal();
  mode_ = QStringLiteral("normal");
  guardEvent([this] { showRow(); });
}

// Rebuilds the list from the table with its first row current. staff_ and the grid are filled in
// the same order, so a grid row number is also an index into staff_.
void Tpasswd_full::openStaffList() {
  staff_.clear();
  staffCurrent_ = -1;
  db::Query q(conn_, " select sale_no, sale_name from sale ");
  q.open();
  for (; !q.eof(); q.next()) staff_.push_back({q.str("sale_no"), q.str("sale_name")});
  if (!staff_.empty()) staffCurrent_ = 0;
  fillStaffGrid();
}

void Tpasswd_full::fillStaffGrid() {
  // Resizing and filling can move the grid's current cell. With its signals held back, the handler
  // cannot change staffCurrent_ before the last line below uses it.
  const QSignalBlocker block(DBGrid2);
  DBGrid2->setRowCount(int(staff_.size()));
  for (int i = 0; i < int(staff_.size()); ++i) {
    DBGrid2->setItem(i, 0, new QTableWidgetItem(staff_[i].sale_no));
    DBGrid2->setItem(i, 1, new QTableWidgetItem(staff_[i].sale_name));
  }
  if (staffCurrent_ >= 0) DBGrid2->setCurrentCell(staffCurrent_, 0);
}

// Opens the staff search and locks the save and cancel buttons, so that the search is closed
// through Button9 before the account is saved or dropped.
void Tpasswd_full::Button8Click() {
  setFormHeight(513);
  for (auto *b : {Button4, Button5, Button6, Button7}) b->setEnabled(false);
  Button8->setEnabled(false);
  guardEvent([this] {
    openStaffList();
    const QString perNo = Edit7->text();
    // Starts the search on the staff member already in Edit7. openStaffList has chosen the first
    // row, which stays chosen if the number is not in the list.
    for (int i = 0; i < int(staff_.size()); ++i)
      if (staff_[i].sale_no == perNo) {
        staffCurrent_ = i;
        break;
      }
    // The grid was drawn before the search above moved staffCurrent_, so it is filled once more to
    // move the highlight.
    fillStaffGrid();
  });
}

// Closing the search is also the choice: the highlighted row goes into the staff boxes, and an
// empty list clears them. Button4 and Button5 stay disabled, because the add or edit that opened
// the search is still running.
void Tpasswd_full::Button9Click() {
  setFormHeight(337);
  Button8->setEnabled(true);
  Button6->setEnabled(true);
  Button7->setEnabled(true);
  if (staffCurrent_ >= 0 && staffCurrent_ < int(staff_.size())) {
    Edit7->setText(staff_[staffCurrent_].sale_no);
    Edit9->setText(staff_[staffCurrent_].sale_name);
  } else {
    Edit7->clear();
    Edit9->clear();
  }
  // staff_ is emptied before the grid, so a row change reported while the grid shrinks finds no
  // entry and is ignored.
  staff_.clear();
  staffCurrent_ = -1;
  DBGrid2->setRowCount(0);
}

// A text typed for one kind of search means nothing for the other, so changing the kind starts
// over with an empty box.
void Tpasswd_full::RadioGroup1Click() {
  Edit8->clear();
  Edit8->setFocus(Qt::OtherFocusReason);
}

// Goes to the first entry that begins with the typed text, case included: "01" stops at "0107" if
// no earlier number begins with "01". Without a match the highlight stays where it was.
void Tpasswd_full::Edit8KeyEnter() {
  const QString typed = Edit8->text();
  // Only item 1 searches by name; no checked item counts as a search by number.
  const bool byNumber = RadioGroup1->itemIndex() != 1;
  for (int i = 0; i < int(staff_.size()); ++i) {
    const QString &v = byNumber ? staff_[i].sale_no : staff_[i].sale_name;
    if (v.startsWith(typed)) {
      staffCurrent_ = i;
      fillStaffGrid();
      break;
    }
  }
  // With the focus on Button9 a second Enter closes the search and takes the highlighted row.
  Button9->setFocus(Qt::OtherFocusReason);
}

void Tpasswd_full::Image2Click() { shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_add_user.mp4")); }

void Tpasswd_full::Prior() {
  // The mode is tested here as well as through the disabled navigator, so a direct call cannot
  // move the row during an add or edit. At row 0, or at -1 for an empty list, nothing happens.
  if (mode_ != QLatin1String("normal") || current_ <= 0) return;
  --current_;
  guardEvent([this] { showRow(); });
}

void Tpasswd_full::Next() {
  // The last row is the end: with three rows and current_ at 2, 2 + 1 >= 3 returns. An empty list
  // stops as well, since -1 + 1 >= 0.
  if (mode_ != QLatin1String("normal") || current_ + 1 >= int(rows_.size())) return;
  ++current_;
  guardEvent([this] { showRow(); });
}
