#include "registers/group_names_register.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "registers/register_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace registers {

EditOnlyRegister::EditOnlyRegister(const Config &cfg, QWidget *parent)
    : widgets::ActivatingWindow(parent), cfg_(cfg), list_(new widgets::RowList(this)) {
  setObjectName(cfg_.className);
  setWindowTitle(cfg_.caption);
  list_->setObjectName("Table1");
  keys_ = new widgets::EnterKeys(this);
  body_ = new QVBoxLayout(this);
  toolbar_ = new QHBoxLayout;
  body_->addLayout(toolbar_);

  auto tool = [&](const QString &name, const QString &caption) -> QAbstractButton * {
    return widgets::toolButton(this, name, caption, toolbar_);
  };
  add_ = tool("SpeedButton1", QStringLiteral("เ&พิ่ม"));
  add_->setVisible(false);
  edit_ = tool("SpeedButton3", QStringLiteral("แ&ก้ไข"));
  delete_ = tool("SpeedButton4", QStringLiteral("ล&บ"));
  delete_->setVisible(false);
  refresh_ = tool("SpeedButton11", QStringLiteral("Refresh"));
  nav_ = new widgets::DbNavigator(this, "DBNavigator1");
  toolbar_->addWidget(nav_);
  cancel_ = tool("SpeedButton6", QStringLiteral("&ยกเลิก"));
  auto *save = widgets::pushButton(this, "Button8", QStringLiteral("บัน&ทึก"));
  toolbar_->addWidget(save);
  save_ = save;
  close_ = tool("SpeedButton2", QStringLiteral("เ&ลิก"));
  if (!cfg_.helpFile.isEmpty()) {
    auto *help = widgets::helpPicture(this, cfg_.helpName, toolbar_);
    connect(help, &widgets::ClickLabel::clicked, this, &EditOnlyRegister::HelpClick);
  }
  toolbar_->addStretch(1);

  connect(edit_, &QAbstractButton::clicked, this, &EditOnlyRegister::SpeedButton3Click);
  connect(refresh_, &QAbstractButton::clicked, this, &EditOnlyRegister::SpeedButton11Click);
  connect(cancel_, &QAbstractButton::clicked, this, &EditOnlyRegister::SpeedButton6Click);
  connect(save_, &QAbstractButton::clicked, this, &EditOnlyRegister::Button8Click);
  connect(close_, &QAbstractButton::clicked, this, &EditOnlyRegister::SpeedButton2Click);
  // While editing, the boxes keep what is typed even when the list moves.
  connect(list_, &widgets::RowList::rowChanged, this, [this] {
    if (mode_ == "normal") ShowRow();
  });

  guardEvent([this] { conn_.open(globals().conn_string, cfg_.className); });
}

EditOnlyRegister::~EditOnlyRegister() = default;

void EditOnlyRegister::SetBrowseButtons() {
  edit_->setEnabled(true);
  close_->setEnabled(true);
  refresh_->setEnabled(true);
  cancel_->setEnabled(false);
  save_->setEnabled(false);
}

void EditOnlyRegister::SetEditButtons() {
  edit_->setEnabled(false);
  close_->setEnabled(false);
  refresh_->setEnabled(false);
  cancel_->setEnabled(true);
  save_->setEnabled(true);
}

void EditOnlyRegister::FormActivate() {
  mode_ = QStringLiteral("normal");
  SetBrowseButtons();
  LockFields();
  nav_->setEnabled(true);
  afterActivate();
  guardEvent([this] {
    list_->open(conn_, cfg_.listSql);
    nav_->setList(list_);
    ShowRow();
  });
}

void EditOnlyRegister::SpeedButton3Click() {
  if (mode_ != "normal") return;
  nav_->setEnabled(false);
  mode_ = QStringLiteral("edit");
  SetEditButtons();
  rememberedPos_ = list_->index();
  rememberedKey_ = list_->value(cfg_.keyColumn);
  UnlockFields();
}

void EditOnlyRegister::SpeedButton6Click() {
  if (mode_ != "edit") return;
  nav_->setEnabled(true);
  mode_ = QStringLiteral("normal");
  SetBrowseButtons();
  LockFields();
  // The boxes show the stored row again, not what was typed.
  ShowRow();
}

void EditOnlyRegister::Button8Click() {
  if (mode_ != "edit") return;
  if (!checkBoxes()) return;
  try {
    // An edit of a row that is no longer there (or no row remembered at all) is not saved.
    if (rememberedKey_.isNull() || writeRow() == 0) throw DbError(QStringLiteral("no row was changed"));
  } catch (const AppError &) {
    // The window stays in "edit" with what was typed, so that it can be corrected or cancelled.
    dlg::ShowMessage(kSaveFailed);
    return;
  }
  mode_ = QStringLiteral("normal");
  LockFields();
  SetBrowseButtons();
  nav_->setEnabled(true);
  guardEvent([this] {
    list_->open(conn_, cfg_.listSql);
    list_->moveTo(rememberedPos_);
    ShowRow();
  });
}

void EditOnlyRegister::SpeedButton2Click() { close(); }

void EditOnlyRegister::HelpClick() { shell::openHelpFile(cfg_.helpFile); }

} // namespace registers

using namespace registers;

// ------------------------------------------------------------------ TRef_Table_Food

TRef_Table_Food::TRef_Table_Food(QWidget *parent)
    : EditOnlyRegister({QStringLiteral("TRef_Table_Food"), QStringLiteral("ตารางเมนู กลุ่มอาหาร / บริการ"),
                        QStringLiteral("select * from menu_food order by food_no"), QStringLiteral("food_no"),
                        QStringLiteral("help_Brenholm\\bh_ref_room.mp4")},
                       parent) {
  list()->setColumns({{"food_no", QStringLiteral("รหัส")}, {"food_name", QStringLiteral("ชื่อกลุ่มอาหาร")}});
  DBGrid1 = widgets::makeGrid(this, "DBGrid1", list());
  body()->addWidget(DBGrid1);
  auto *note = new QLabel(QStringLiteral("รหัส 4  แสดงเฉพาะในใบ Order เท่านั้น   จะไม่แสดงในใบเสร็จรับเงิน"), this);
  note->setObjectName("Label2");
  body()->addWidget(note);
  auto *row = new QHBoxLayout;
  auto *label = new QLabel(QStringLiteral("ชื่อ"), this);
  row->addWidget(label);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  // The column holds 30 characters.
  widgets::limitTyping(Edit2, 30);
  label->setBuddy(Edit2);
  row->addWidget(Edit2);
  body()->addLayout(row);
  keys()->on(Edit2, [this] {
    if (mode() != "normal") saveButton()->setFocus(Qt::TabFocusReason);
  });
}

void TRef_Table_Food::ShowRow() { Edit2->setText(list()->str("food_name")); }

void TRef_Table_Food::LockFields() { Edit2->setReadOnly(true); }

void TRef_Table_Food::UnlockFields() {
  Edit2->setReadOnly(false);
  Edit2->setFocus(Qt::OtherFocusReason);
}

bool TRef_Table_Food::checkBoxes() {
  if (Edit2->text().isEmpty()) return refuse(Edit2, kIncomplete);
  return true;
}

int TRef_Table_Food::writeRow() {
  db::Query q(connection());
  q.add(QStringLiteral("update menu_food set food_name = :pfood_name"));
  q.add(QStringLiteral("where food_no = :pfood_no"));
  q.bind(":pfood_name", Edit2->text());
  q.bind(":pfood_no", rememberedKey().toInt());
  return q.exec();
}

VELMORA_REGISTER_WINDOW(TRef_Table_Food)
