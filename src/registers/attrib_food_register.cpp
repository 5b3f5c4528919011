#include "registers/attrib_food_register.h"
#include "shop/group_names.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "registers/register_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace registers;

namespace {
const QStringList kTypes = {QStringLiteral("0 )   ไม่เอา"), QStringLiteral("1 )   ขอเพิ่ม"), QStringLiteral("2 )   ทั่วไป")};
const QString kAllTypes = QStringLiteral("3)   ทั้งหมด");
} // namespace

TRef_Attrib_Food::TRef_Attrib_Food(QWidget *parent) : widgets::ActivatingWindow(parent) {
  setObjectName("TRef_Attrib_Food");
  setWindowTitle(QStringLiteral(" ตารางคุณสมบัติ  "));
  setPlacement(Placement::TopLeft, QPoint(135, 1));
  keys_ = new widgets::EnterKeys(this);
  auto *body = new QVBoxLayout(this);

  auto *tb = new QHBoxLayout;
  Button2 = widgets::pushButton(this, "Button2", QStringLiteral("เ&พิ่ม"));
  tb->addWidget(Button2);
  auto tool = [&](const QString &name, const QString &caption) { return widgets::toolButton(this, name, caption, tb); };
  SpeedButton3 = tool("SpeedButton3", QStringLiteral("แ&ก้ไข"));
  SpeedButton4 = tool("SpeedButton4", QStringLiteral("&ลบ"));
  SpeedButton11 = tool("SpeedButton11", QStringLiteral("Refresh"));
  SpeedButton2 = tool("SpeedButton2", QStringLiteral("เลิก"));
  DBNavigator1 = new widgets::DbNavigator(this, "DBNavigator1");
  tb->addWidget(DBNavigator1);
  tb->addStretch(1);
  body->addLayout(tb);

  auto *choices = new QHBoxLayout;
  RadioGroup2 = new widgets::RadioGroup(this, "RadioGroup2", QStringLiteral(" กลุ่มอาหาร "), {});
  choices->addWidget(RadioGroup2);
  RadioGroup1 = new widgets::RadioGroup(this, "RadioGroup1", QStringLiteral("  ประเภท  "), kTypes + QStringList{kAllTypes});
  choices->addWidget(RadioGroup1);
  body->addLayout(choices);

  Panel3 = new QFrame(this);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameShape(QFrame::Panel);
  auto *pl = new QGridLayout(Panel3);
  pl->addWidget(new QLabel(QStringLiteral("คุณสมบัติ"), Panel3), 0, 0);
  Edit1 = new QLineEdit(Panel3);
  Edit1->setObjectName("Edit1");
  widgets::limitTyping(Edit1, 40);   // the width of the column
  pl->addWidget(Edit1, 0, 1);
  RadioGroup3 = new widgets::RadioGroup(Panel3, "RadioGroup3", QStringLiteral("  ประเภท  "), kTypes);
  pl->addWidget(RadioGroup3, 1, 0, 1, 2);
  Button8 = widgets::pushButton(Panel3, "Button8", QStringLiteral("&บันทึก"));
  pl->addWidget(Button8, 2, 0);
  Button6 = widgets::pushButton(Panel3, "Button6", QStringLiteral("&ยกเลิก"));
  pl->addWidget(Button6, 2, 1);
  body->addWidget(Panel3);
  Panel3->hide();

  Table1 = new widgets::RowList(this);
  Table1->setObjectName("Table1");
  Table1->setColumns({{"pro_type", QStringLiteral("ประเภท")}, {"attrib", QStringLiteral("คุณสมบัติ")}});
  DBGrid2 = widgets::makeGrid(this, "DBGrid2", Table1);
  body->addWidget(DBGrid2);

  connect(Button2, &QPushButton::clicked, this, &TRef_Attrib_Food::Button2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TRef_Attrib_Food::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TRef_Attrib_Food::SpeedButton4Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TRef_Attrib_Food::SpeedButton11Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TRef_Attrib_Food::SpeedButton2Click);
  connect(Button8, &QPushButton::clicked, this, &TRef_Attrib_Food::Button8Click);
  connect(Button6, &QPushButton::clicked, this, &TRef_Attrib_Food::Button6Click);
  for (widgets::RadioGroup *g : {RadioGroup2, RadioGroup1})
    connect(g, &widgets::RadioGroup::changed, this, [this] {
      if (mode_ == "normal" && !loading_) guardEvent([this] { LoadList(); });
    });
  keys_->on(Edit1, [this] { Button8->setFocus(Qt::TabFocusReason); });

  guardEvent([this] { conn_.open(globals().conn_string, QStringLiteral("TRef_Attrib_Food")); });
}

TRef_Attrib_Food::~TRef_Attrib_Food() = default;

void TRef_Attrib_Food::SetBrowseButtons() {
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Button2, SpeedButton3, SpeedButton4, SpeedButton11,
                                                                      SpeedButton2})
    b->setEnabled(true);
  DBNavigator1->setEnabled(true);
  RadioGroup2->setEnabled(true);
  RadioGroup1->setEnabled(true);
  Button8->setEnabled(false);
  Button6->setEnabled(false);
}

void TRef_Attrib_Food::SetEditButtons() {
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Button2, SpeedButton3, SpeedButton4, SpeedButton11,
                                                                      SpeedButton2})
    b->setEnabled(false);
  DBNavigator1->setEnabled(false);
  RadioGroup2->setEnabled(false);
  RadioGroup1->setEnabled(false);
  Button8->setEnabled(true);
  Button6->setEnabled(true);
}

void TRef_Attrib_Food::FormActivate() {
  // An add or edit still open is dropped.
  mode_ = QStringLiteral("normal");
  SetBrowseButtons();
  Panel3->hide();
  loading_ = true;
  const bool ok = guardEvent([this] {
    RadioGroup2->setItems(shop::loadGroupNames(conn_));
    RadioGroup2->setItemIndex(0);
    if (RadioGroup1->itemIndex() < 0) RadioGroup1->setItemIndex(3);
  });
  loading_ = false;
  if (!ok) return;
  guardEvent([this] {
    LoadList();
    Table1->last();
    DBNavigator1->setList(Table1);
  });
}

void TRef_Attrib_Food::LoadList() {
  db::Query q(conn_);
  const int type = RadioGroup1->itemIndex();
  QString sql = QStringLiteral("select * from product1 where pro_group = :ppro_group");
  widgets::Binds binds = {{":ppro_group", QString::number(std::max(0, RadioGroup2->itemIndex()))}};
  if (type >= 0 && type <= 2) {
    sql += QStringLiteral(" and pro_type = :ppro_type");
    binds.emplace_back(":ppro_type", QString::number(type));
  }
  sql += QStringLiteral(" order by attrib");
  Table1->open(conn_, sql, binds);
}

void TRef_Attrib_Food::Button2Click() {
  if (mode_ != "normal") return;
  DBNavigator1->setEnabled(false);
  SetEditButtons();
  mode_ = QStringLiteral("add");
  Panel3->show();
  RadioGroup3->setItemIndex(2);
  Edit1->clear();
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TRef_Attrib_Food::SpeedButton3Click() {
  if (mode_ != "normal") return;
  if (Table1->isEmpty()) {
    dlg::ShowMessage(kNoRows);
    return;
  }
  DBNavigator1->setEnabled(false);
  Panel3->show();
  SetEditButtons();
  mode_ = QStringLiteral("edit");
  rememberedPos_ = Table1->index();
  rememberedItem_ = Table1->value("item");
  Edit1->setText(Table1->str("attrib"));
  const QString t = Table1->str("pro_type");
  RadioGroup3->setItemIndex(t.size() == 1 && t[0] >= QChar('0') && t[0] <= QChar('2') ? t[0].unicode() - '0' : -1);
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TRef_Attrib_Food::endEntry() {
  DBNavigator1->setEnabled(true);
  mode_ = QStringLiteral("normal");
  SetBrowseButtons();
  Panel3->hide();
}

void TRef_Attrib_Food::Button8Click() {
  if (mode_ != "add" && mode_ != "edit") return;
  const bool adding = mode_ == "add";
  // A failure is shown in the standard box; the entry panel stays open with what was typed.
  const bool saved = guardEvent([&] {
    db::Query q(conn_);
    if (adding) {
      q.add(QStringLiteral("insert into product1 (pro_group, pro_type, attrib)"));
      q.add(QStringLiteral("values (:ppro_group, :ppro_type, :pattrib)"));
    } else {
      q.add(QStringLiteral("update product1 set pro_group = :ppro_group, pro_type = :ppro_type, attrib = :pattrib"));
      q.add(QStringLiteral("where item = :pitem"));
      q.bind(":pitem", rememberedItem_);
    }
    q.bind(":ppro_group", QString::number(std::max(0, RadioGroup2->itemIndex())));
    q.bind(":ppro_type", QString::number(std::max(0, RadioGroup3->itemIndex())));
    q.bind(":pattrib", Edit1->text());
    if (q.exec() == 0) throw DbError(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
  });
  if (!saved) return;
  endEntry();
  guardEvent([&] {
    LoadList();
    if (adding) Table1->last();
    else Table1->moveTo(rememberedPos_);
  });
  Button2->setFocus(Qt::OtherFocusReason);
}

void TRef_Attrib_Food::Button6Click() {
  if (mode_ != "add" && mode_ != "edit") return;
  endEntry();
}

void TRef_Attrib_Food::SpeedButton4Click() {
  if (mode_ != "normal" || Table1->isEmpty()) return;
  if (dlg::MessageDlg(kAskDelete, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  guardEvent([this] {
    db::Query q(conn_);
    q.add(QStringLiteral("delete from product1 where item = :pitem"));
    q.bind(":pitem", Table1->value("item"));
    q.exec();
    LoadList();
    Table1->last();
  });
}

void TRef_Attrib_Food::SpeedButton11Click() {
  if (mode_ != "normal") return;
  const int at = Table1->index();
  guardEvent([&] {
    Table1->reopen(conn_);
    Table1->moveTo(at);
  });
}

void TRef_Attrib_Food::SpeedButton2Click() { close(); }

VELMORA_REGISTER_WINDOW(TRef_Attrib_Food)
