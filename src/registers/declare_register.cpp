#include "registers/declare_register.h"
#include "shop/group_names.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

// The button list, with the group's name computed from its number.
class DeclareList : public widgets::RowList {
public:
  DeclareList(QObject *parent, const QStringList *names) : widgets::RowList(parent), names_(names) {}
  static constexpr int kGroupNameColumn = 1;
  QVariant data(const QModelIndex &idx, int role) const override {
    if (idx.isValid() && idx.column() == kGroupNameColumn && (role == Qt::DisplayRole || role == Qt::EditRole))
      return groupName(valueAt(idx.row(), "de_group").toString());
    return widgets::RowList::data(idx, role);
  }
  // The name of group "0" to "9"; any other number has none.
  QString groupName(const QString &group) const {
    if (group.size() != 1 || group[0] < QChar('0') || group[0] > QChar('9')) return {};
    return names_->value(group[0].unicode() - '0');
  }

private:
  const QStringList *names_;
};

} // namespace

TRef_declare::TRef_declare(QWidget *parent) : widgets::ActivatingWindow(parent) {
  setObjectName("TRef_declare");
  setWindowTitle(QStringLiteral(" กำหนด ปุ่มขายด่วน สำหรับสินค้า"));
  setBorderless(true);
  setPlacement(Placement::TopLeft, QPoint(50, 2));
  keys_ = new widgets::EnterKeys(this);
  auto *body = new QVBoxLayout(this);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  auto *tl = new QHBoxLayout(Panel1);
  auto tool = [&](const QString &name, const QString &caption) { return widgets::toolButton(Panel1, name, caption, tl); };
  SpeedButton3 = tool("SpeedButton3", QStringLiteral("&กำหนดสินค้าให้ ปุ่ม"));
  SpeedButton1 = tool("SpeedButton1", QStringLiteral("กำหนดให้เป็นว่าง"));
  SpeedButton2 = tool("SpeedButton2", QStringLiteral("เลิก"));
  Image3 = new QLabel(Panel1);
  Image3->setObjectName("Image3");
  tl->addWidget(Image3);
  tl->addStretch(1);
  body->addWidget(Panel1);

  Table1 = new DeclareList(this, &groupNames_);
  Table1->setObjectName("Table1");
  Table1->setColumns({{"de_group", QStringLiteral("กลุ่ม")},
                      {"group_name", QStringLiteral("ชื่อกลุ่มอาหาร")},
                      {"de_show", QStringLiteral("ปุ่มที่")},
                      {"de_aliase", QStringLiteral("ชื่อปุ่ม")},
                      {"de_pict", QStringLiteral("ชื่อแฟ้มรูปภาพ")},
                      {"de_pro_no", QStringLiteral("รหัสสินค้า")},
                      {"de_pro_name", QStringLiteral("ชื่อสินค้า")}});
  DBGrid1 = widgets::makeGrid(this, "DBGrid1", Table1);
  body->addWidget(DBGrid1);

  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::Panel);
  auto *pl = new QVBoxLayout(Panel2);
  auto *r1 = new QHBoxLayout;
  r1->addWidget(new QLabel(QStringLiteral("กำหนดชื่อให้ปุ่ม"), Panel2));
  Edit1 = new QLineEdit(Panel2);
  Edit1->setObjectName("Edit1");
  widgets::limitTyping(Edit1, 15);   // typed texts keep to the widths of the columns
  r1->addWidget(Edit1);
  pl->addLayout(r1);
  auto *r2 = new QHBoxLayout;
  r2->addWidget(new QLabel(QStringLiteral("กำหนดชื่อสินค้าให้ปุ่ม"), Panel2));
  Edit3 = new QLineEdit(Panel2);
  Edit3->setObjectName("Edit3");
  widgets::limitTyping(Edit3, 15);   // a product code
  r2->addWidget(Edit3);
  Edit2 = new QLineEdit(Panel2);
  Edit2->setObjectName("Edit2");
  widgets::limitTyping(Edit2, 40);
  r2->addWidget(Edit2);
  pl->addLayout(r2);
  auto *r3 = new QHBoxLayout;
  Button8 = widgets::pushButton(Panel2, "Button8", QStringLiteral("&บันทึก"));
  r3->addWidget(Button8);
  SpeedButton6 = widgets::toolButton(Panel2, "SpeedButton6", QStringLiteral("&ยกเลิก"), r3);
  r3->addStretch(1);
  pl->addLayout(r3);
  Query1 = new widgets::RowList(this);
  Query1->setObjectName("Query1");
  Query1->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")},
                      {"pro_name", QStringLiteral("ชื่อสินค้า")},
                      {"pro_group", QStringLiteral("กลุ่ม")}});
  DBGrid2 = widgets::makeGrid(Panel2, "DBGrid2", Query1);
  // The window grows when the panel shows, so that a group's products can be chosen from a list
  // while the rows of the buttons stay in view above it.
  widgets::keepRowsInView(DBGrid1, 3);
  widgets::keepRowsInView(DBGrid2, 6);
  pl->addWidget(DBGrid2);
  body->addWidget(Panel2);
  Panel2->hide();

  connect(SpeedButton3, &QToolButton::clicked, this, &TRef_declare::SpeedButton3Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TRef_declare::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TRef_declare::SpeedButton2Click);
  connect(Button8, &QPushButton::clicked, this, &TRef_declare::Button8Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TRef_declare::SpeedButton6Click);
  connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &idx) {
    if (idx.isValid()) Table1->moveTo(idx.row());
    SpeedButton3Click();
  });
  // Choosing a product of the group fills the code and the name.
  connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &idx) {
    if (!idx.isValid()) return;
    Edit3->setText(Query1->valueAt(idx.row(), "pro_no").toString());
    Edit2->setText(Query1->valueAt(idx.row(), "pro_name").toString());
  });
  keys_->chain({Edit1, Edit3, Edit2});
  keys_->on(Edit2, [this] { Button8->setFocus(Qt::TabFocusReason); });

  guardEvent([this] { conn_.open(globals().conn_string, QStringLiteral("TRef_declare")); });
}

TRef_declare::~TRef_declare() = default;

bool TRef_declare::assigning() const { return Panel2->isVisibleTo(const_cast<TRef_declare *>(this)); }

void TRef_declare::FormActivate() {
  if (!firstActivationPending()) return;
  Panel2->hide();
  Panel1->show();
  for (QToolButton *b : {SpeedButton3, SpeedButton1, SpeedButton2}) b->setEnabled(true);
  // The help picture is decoration only: without it the window still works.
  widgets::loadPicture(Image3, globals().app_path + QStringLiteral("pict_help.jpg"));
  guardEvent([this] {
    LoadGroupNames();
    Table1->open(conn_, QStringLiteral("select * from declare_product order by de_group, de_no"));
    OpenGroupProducts();
    endFirstActivation();
  });
}

void TRef_declare::LoadGroupNames() {
  groupNames_ = shop::loadGroupNames(conn_);
}

void TRef_declare::OpenGroupProducts() {
  Query1->open(conn_,
               QStringLiteral("select pro_no, pro_name, pro_group from product where pro_group = :ppro_group "
                              "order by pro_no"),
               {{":ppro_group", Table1->str("de_group")}});
}

void TRef_declare::ShowAssignPanel(const QString &kind) {
  if (Table1->isEmpty() || assigning()) return;
  rememberedPos_ = Table1->index();
  if (!guardEvent([this] { OpenGroupProducts(); })) return;
  Panel2->show();
  Panel1->hide();
  for (QToolButton *b : {SpeedButton3, SpeedButton1, SpeedButton2}) b->setEnabled(false);
  if (kind == "0") {
    rememberedAlias_.clear();
    rememberedProNo_.clear();
    rememberedProName_.clear();
  } else {
    rememberedAlias_ = Table1->str("de_aliase");
    rememberedProNo_ = Table1->str("de_pro_no");
    rememberedProName_ = Table1->str("de_pro_name");
  }
  Edit1->setText(rememberedAlias_);
  Edit3->setText(rememberedProNo_);
  Edit2->setText(rememberedProName_);
  rememberedNo_ = Table1->str("de_no");
  rememberedGroup_ = Table1->str("de_group");
  rememberedShow_ = Table1->str("de_show");
  rememberedPict_ = Table1->str("de_pict");
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TRef_declare::SpeedButton3Click() { ShowAssignPanel(QStringLiteral("1")); }

void TRef_declare::SpeedButton1Click() { ShowAssignPanel(QStringLiteral("0")); }

void TRef_declare::SpeedButton2Click() { close(); }

void TRef_declare::closePanel() {
  Panel2->hide();
  Panel1->show();
  // The toolbar works again whenever the panel closes.
  for (QToolButton *b : {SpeedButton3, SpeedButton1, SpeedButton2}) b->setEnabled(true);
}

void TRef_declare::Button8Click() {
  if (!assigning()) return;
  // A failed update keeps the panel open with what was typed; the row keeps its old values.
  const bool saved = guardEvent([this] {
    db::Query q(conn_);
    q.add(QStringLiteral("update declare_product set de_aliase = :pde_aliase, de_pro_no = :pde_pro_no,"));
    q.add(QStringLiteral("de_pro_name = :pde_pro_name"));
    q.add(QStringLiteral("where de_no = :pde_no and de_group = :pde_group"));
    q.bind(":pde_aliase", Edit1->text());
    q.bind(":pde_pro_no", Edit3->text());
    q.bind(":pde_pro_name", Edit2->text());
    q.bind(":pde_no", rememberedNo_);
    q.bind(":pde_group", rememberedGroup_);
    if (q.exec() == 0) throw DbError(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
  });
  if (!saved) return;
  closePanel();
  guardEvent([this] {
    Table1->open(conn_, QStringLiteral("select * from declare_product order by de_group, de_no"));
    Table1->moveTo(rememberedPos_);
  });
}

void TRef_declare::SpeedButton6Click() {
  if (!assigning()) return;
  closePanel();
}

VELMORA_REGISTER_WINDOW(TRef_declare)
