#include "front/item_panel_tools.h"

#include "front/food_wide_impl.h"

#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/service_tickets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace front {

namespace {

// The attribute types of product1: what is left out, what is added, general requests.
constexpr int kLeaveOut = 0, kAddMore = 1, kGeneral = 2;
// The picture buttons keep the 82 x 63 proportion of their pictures at a size that leaves the
// item panel within a 1024 x 768 screen.
constexpr int kButtonWidth = 58, kButtonHeight = 45;

const QString kConfirmDropAttrib = QStringLiteral("ยืนยันการลบรายการคุณสมบัติ .. ");
const QString kCancelled = QStringLiteral("ยกเลิก");

QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(true);
  return b;
}

// The box layout that holds w (searched from root down), and w's place in it.
QBoxLayout *layoutHolding(QLayout *root, QWidget *w, int *at) {
  if (!root) return nullptr;
  for (int i = 0; i < root->count(); ++i) {
    QLayoutItem *item = root->itemAt(i);
    if (item->widget() == w) {
      if (auto *box = qobject_cast<QBoxLayout *>(root)) {
        *at = i;
        return box;
      }
      return nullptr;
    }
    if (QBoxLayout *inner = layoutHolding(item->layout(), w, at)) return inner;
  }
  return nullptr;
}

// Puts w into the box layout that holds anchor, right before it (after it with after).
void placeBeside(QWidget *holder, QWidget *anchor, QWidget *w, bool after) {
  int at = -1;
  if (QBoxLayout *box = layoutHolding(holder->layout(), anchor, &at)) box->insertWidget(after ? at + 1 : at, w);
  else if (holder->layout()) holder->layout()->addWidget(w);
}

} // namespace

ItemPanelTools::ItemPanelTools(Tfood_wide *screen) : QObject(screen), w_(screen) {
  setObjectName(QStringLiteral("ItemPanelTools"));
  buildPanelPages();
  buildMainPageTools();
}

QString ItemPanelTools::keypadText() const { return w_->keypadText_; }

int ItemPanelTools::group() const { return w_->RadioGroup5->itemIndex(); }

// ---------------------------------------------------------------- building

void ItemPanelTools::buildPanelPages() {
  QWidget *panel = w_->Panel8;
  PageControl3 = new QStackedWidget(panel);
  PageControl3->setObjectName(QStringLiteral("PageControl3"));
  Tab_Product = new QWidget(PageControl3);
  Tab_Product->setObjectName(QStringLiteral("Tab_Product"));
  Tab_free = new QWidget(PageControl3);
  Tab_free->setObjectName(QStringLiteral("Tab_free"));
  PageControl3->addWidget(Tab_Product);
  PageControl3->addWidget(Tab_free);

  // Tab_Product: the twenty picture buttons, four columns by five rows, and the item keypad.
  auto *h = new QHBoxLayout(Tab_Product);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  auto *pictures = new QGridLayout;
  pictures->setSpacing(2);
  h->addLayout(pictures);
  for (int n = 1; n <= 20; ++n) {
    auto *img = new widgets::ClickLabel(Tab_Product, QStringLiteral("Image%1").arg(n));
    img->setFixedSize(kButtonWidth, kButtonHeight);
    img->setScaledContents(true);
    img->setFrameShape(QFrame::Box);
    img->setCursor(Qt::PointingHandCursor);
    pictures->addWidget(img, (n - 1) / 4, (n - 1) % 4);
    Image[n - 1] = img;
    connect(img, &widgets::ClickLabel::clicked, this, [this, n] { ImageClick(n); });
  }
  auto *keypad = new QVBoxLayout;
  keypad->setSpacing(2);
  h->addLayout(keypad);
  auto *pad = new QGridLayout;
  pad->setSpacing(2);
  keypad->addLayout(pad);
  struct Key {
    const char *name, *caption;
    int row, col;
  };
  const Key keys[] = {{"Button23", "7", 0, 0}, {"Button24", "8", 0, 1}, {"Button25", "9", 0, 2},
                      {"Button26", "4", 1, 0}, {"Button27", "5", 1, 1}, {"Button28", "6", 1, 2},
                      {"Button32", "1", 2, 0}, {"Button33", "2", 2, 1}, {"Button34", "3", 2, 2},
                      {"Button36", "0", 3, 0}, {"Button38", "", 3, 1},  {"Button39", "<-", 3, 2}};
  for (const Key &k : keys) {
    auto *b = button(Tab_Product, QString::fromLatin1(k.name), QString::fromLatin1(k.caption));
    // The keys leave the focus in the box they serve.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(40, 32);
    pad->addWidget(b, k.row, k.col);
    const QString digit = QString::fromLatin1(k.caption);
    if (digit.size() == 1 && digit[0].isDigit()) connect(b, &QPushButton::clicked, this, [this, digit] { digitClick(digit); });
  }
  auto *clear = button(Tab_Product, QStringLiteral("Button35"), QStringLiteral("Clear"));
  auto *enter = button(Tab_Product, QStringLiteral("Button37"), QStringLiteral("ENTER"));
  auto *ends = new QHBoxLayout;
  ends->setSpacing(2);
  keypad->addLayout(ends);
  for (QPushButton *b : {clear, enter}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(61, 32);
    ends->addWidget(b);
  }
  Button21 = button(Tab_Product, QStringLiteral("Button21"), QStringLiteral("เพิ่มคุณสมบัติ"));
  Button29 = button(Tab_Product, QStringLiteral("Button29"), QStringLiteral("ลบคุณสมบัติ"));
  keypad->addWidget(Button21);
  keypad->addWidget(Button29);
  keypad->addStretch(1);
  connect(clear, &QPushButton::clicked, this, &ItemPanelTools::Button35Click);
  connect(enter, &QPushButton::clicked, this, &ItemPanelTools::Button37Click);
  connect(Button21, &QPushButton::clicked, this, &ItemPanelTools::Button21Click);
  connect(Button29, &QPushButton::clicked, this, &ItemPanelTools::Button29Click);

  // Tab_free: the attribute list of the group by type.
  auto *v = new QVBoxLayout(Tab_free);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  auto *types = new QHBoxLayout;
  v->addLayout(types);
  btn_not_attrib = button(Tab_free, QStringLiteral("btn_not_attrib"), QStringLiteral("ไม่เอา"));
  btn_add_attrib = button(Tab_free, QStringLiteral("btn_add_attrib"), QStringLiteral("ขอเพิ่ม"));
  btn_attrib = button(Tab_free, QStringLiteral("btn_attrib"), QStringLiteral("ทั่วไป"));
  for (QPushButton *b : {btn_not_attrib, btn_add_attrib, btn_attrib}) types->addWidget(b);
  q_attrib = new widgets::RowList(this);
  q_attrib->setColumns({{"attrib", QStringLiteral("คุณสมบัติ")}});
  DBGrid5 = widgets::makeGrid(Tab_free, QStringLiteral("DBGrid5"), q_attrib);
  v->addWidget(DBGrid5, 1);
  auto *back = new QHBoxLayout;
  v->addLayout(back);
  Button44 = button(Tab_free, QStringLiteral("Button44"), QStringLiteral("กลับใช้ ต่อของเดิม"));
  Button31 = button(Tab_free, QStringLiteral("Button31"), QStringLiteral("กลับไม่ใช้"));
  back->addWidget(Button44);
  back->addWidget(Button31);
  connect(btn_not_attrib, &QPushButton::clicked, this, [this] { LoadAttributeList(kLeaveOut); });
  connect(btn_add_attrib, &QPushButton::clicked, this, [this] { LoadAttributeList(kAddMore); });
  connect(btn_attrib, &QPushButton::clicked, this, [this] { LoadAttributeList(kGeneral); });
  connect(Button44, &QPushButton::clicked, this, &ItemPanelTools::Button44Click);
  connect(Button31, &QPushButton::clicked, this, &ItemPanelTools::Button31Click);
  connect(DBGrid5, &QTableView::doubleClicked, this, [this] { Button44Click(); });
  auto *enterKeys = new widgets::EnterKeys(this);
  enterKeys->on(DBGrid5, [this] { DBGrid5KeyPress(); });

  // The pages go between the product search and the line's values.
  if (auto *top = qobject_cast<QBoxLayout *>(panel->layout())) top->insertWidget(1, PageControl3);
  else if (panel->layout()) panel->layout()->addWidget(PageControl3);
  PageControl3->setCurrentWidget(Tab_Product);

  // The group's picture beside the group chooser.
  Image101 = new QLabel(panel);
  Image101->setObjectName(QStringLiteral("Image101"));
  Image101->setFixedSize(40, 35);
  Image101->setScaledContents(true);
  {
    int at = -1;
    if (QBoxLayout *box = layoutHolding(panel->layout(), w_->RadioGroup5, &at)) {
      box->removeWidget(w_->RadioGroup5);
      auto *row = new QHBoxLayout;
      row->setSpacing(4);
      row->addWidget(w_->RadioGroup5, 1);
      row->addWidget(Image101, 0, Qt::AlignTop);
      box->insertLayout(at, row);
    }
  }

  // Cancel an ordered item, and hiding the panel, with the panel's own buttons.
  Button54 = button(panel, QStringLiteral("Button54"), QStringLiteral("ยกเลิกการสั่ง"));
  placeBeside(panel, w_->Button2, Button54, false);
  BitBtn8 = button(panel, QStringLiteral("BitBtn8"), QStringLiteral("ซ่อนแผงรายการ"));
  placeBeside(panel, w_->Button1, BitBtn8, true);
  connect(Button54, &QPushButton::clicked, this, &ItemPanelTools::Button54Click);
  connect(BitBtn8, &QPushButton::clicked, this, &ItemPanelTools::BitBtn8Click);

  // The group chooser as the staff use it, and the panel's opening and closing.
  connect(w_->RadioGroup5, &GroupChooser::itemClicked, this, [this](int) { RadioGroup5CloseUp(); });
  connect(w_->BitBtn1, &QPushButton::clicked, this, &ItemPanelTools::panelOpened);
  connect(w_->BitBtn3, &QPushButton::clicked, this, &ItemPanelTools::panelOpened);
  for (QPushButton *b : {w_->Button1, w_->Button2})
    connect(b, &QPushButton::clicked, this, [this] {
      if (PageControl3->currentWidget() != Tab_Product) leaveAttributes();
    });
  for (QWidget *box : {static_cast<QWidget *>(w_->MaskEdit1), static_cast<QWidget *>(w_->Edit5),
                       static_cast<QWidget *>(w_->Edit10), static_cast<QWidget *>(w_->Edit6)})
    box->installEventFilter(this);
  // The place's own charge may be sold for more than one period: its available quantity is the
  // quantity typed.
  connect(w_->Edit5, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (w_->d->line.pro_group == QLatin1String("99") && !w_->d->product)
      w_->available_qty = fw::number(text).value_or(0);
  });
}

void ItemPanelTools::buildMainPageTools() {
  // The button that shows a hidden panel stands with the line buttons.
  QPushButton *show = w_->BitBtn7;
  if (QWidget *old = show->parentWidget(); old && old->layout()) old->layout()->removeWidget(show);
  show->setParent(w_->TabSheet1);
  show->setText(QStringLiteral("แสดงแผงรายการ"));
  placeBeside(w_->TabSheet1, w_->BitBtn9, show, true);
  show->hide();
  connect(show, &QPushButton::clicked, this, &ItemPanelTools::BitBtn7Click);

  // The lines page: its caption names the place.
  Label15 = new QLabel(w_->product_seek);
  Label15->setObjectName(QStringLiteral("Label15"));
  if (auto *v = qobject_cast<QBoxLayout *>(w_->product_seek->layout())) v->insertWidget(0, Label15);
  connect(w_->BitBtn9, &QPushButton::clicked, this, &ItemPanelTools::BitBtn9Click);

  connect(w_->ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });
  connect(w_->DBGrid8, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid8CellClick(); });
  connect(w_->Button49, &QPushButton::clicked, this, &ItemPanelTools::Button49Click);
  connect(w_->Button50, &QPushButton::clicked, this, &ItemPanelTools::Button50Click);
  connect(w_->DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid2CellClick(); });
  connect(w_->DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &) { DBGrid2DblClick(); });
  // Moving through the lines with the keys follows the line as a click does.
  if (QItemSelectionModel *sel = w_->DBGrid2->selectionModel())
    connect(sel, &QItemSelectionModel::currentRowChanged, this, [this] {
      if (w_->DBGrid2->hasFocus()) DBGrid2CellClick();
    });
}

// ---------------------------------------------------------------- group and pictures

void ItemPanelTools::panelOpened() {
  if (!w_->Panel8->isVisible() || !w_->model_.lineOpen()) return;
  PageControl3->setCurrentWidget(Tab_Product);
  guardEvent([this] {
    LoadGroupPictures();
    // An edited line's product stays the current row of its group's list.
    if (w_->line_mode == QLatin1String("edit")) {
      const int row = w_->q_product->findExactNoCase(QStringLiteral("pro_no"), w_->d->line.pro_no);
      if (row >= 0) w_->q_product->moveTo(row);
    }
  });
}

void ItemPanelTools::LoadGroupPictures() {
  w_->loadProductList();
  const int g = group();
  if (g < 0 || g > 9) return;
  shownGroup_ = g;
  const QString app = globals().app_path;
  pictures::show(Image101, app, pictures::groupPictureFile(g), pictures::groupFallbackFile());
  for (int n = 1; n <= 20; ++n)
    pictures::show(Image[n - 1], app, pictures::buttonPictureFile(g, n), pictures::buttonFallbackFile());
}

void ItemPanelTools::RadioGroup5CloseUp() {
  if (!guardEvent([this] { LoadGroupPictures(); })) return;
  w_->DBEdit19->setText(QString::number(group()));
  w_->MaskEdit1->setFocus();
}

void ItemPanelTools::syncPictures() {
  if (!w_->Panel8->isVisible() || group() == shownGroup_) return;
  guardEvent([this] { LoadGroupPictures(); });
}

void ItemPanelTools::ImageClick(int n) {
  if (n < 1 || n > 20 || !Image[n - 1]->isEnabled() || !w_->model_.lineOpen()) return;
  // A button sells what its picture shows: pictures of another group than the chooser's are
  // brought in step first, and the press is taken again by the staff.
  if (group() != shownGroup_) {
    syncPictures();
    return;
  }
  guardEvent([this, n] {
    const int g = group();
    w_->MaskEdit1->blockSignals(true);
    w_->MaskEdit1->setText(pictures::buttonProductCode(w_->conn_, g, n));
    w_->MaskEdit1->blockSignals(false);
    LoadProductForButton(w_->MaskEdit1->text(), g);
  });
}

void ItemPanelTools::LoadProductForButton(const QString &code, int group) {
  std::optional<ProductRow> p;
  if (!code.isEmpty()) p = loadProductForButton(w_->conn_, code, group);
  if (!p) {
    dlg::ShowMessage(msgs::buttonProductNotFound);
    // The code is typed afresh, from the keypad as well.
    w_->keypadText_.clear();
    w_->MaskEdit1->clear();
    w_->MaskEdit1->setFocus();
    return;
  }
  w_->Edit5->setText(QStringLiteral("1"));
  w_->d->product = p;
  w_->product_found = QStringLiteral("1");
  w_->fillPanelFromProduct(true, false);
  w_->Edit5->setFocus();
}

void ItemPanelTools::DisableItemEntry() {
  for (widgets::ClickLabel *img : Image) img->setEnabled(false);
  for (QWidget *x : std::initializer_list<QWidget *>{w_->RadioGroup5, w_->RadioGroup1, w_->MaskEdit1, w_->Edit5,
                                                     w_->Edit7, w_->Edit10, w_->Edit6})
    x->setEnabled(false);
}

void ItemPanelTools::EnableItemEntry() {
  for (widgets::ClickLabel *img : Image) img->setEnabled(true);
  for (QWidget *x : std::initializer_list<QWidget *>{w_->RadioGroup5, w_->RadioGroup1, w_->MaskEdit1, w_->Edit5,
                                                     w_->Edit7, w_->Edit10, w_->Edit6})
    x->setEnabled(true);
}

// ---------------------------------------------------------------- attributes

void ItemPanelTools::Button21Click() {
  PageControl3->setCurrentWidget(Tab_free);
  DisableItemEntry();
  // The product list answers no click either while the requests are chosen.
  gridWasEnabled_ = w_->DBGrid3->isEnabled();
  w_->DBGrid3->setEnabled(false);
  LoadAttributeList(kGeneral);
  DBGrid5->setFocus();
}

void ItemPanelTools::LoadAttributeList(int type) {
  guardEvent([this, type] {
    q_attrib->open(w_->conn_,
                   QStringLiteral("select attrib from product1 where pro_group = :ppro_group and pro_type = :ppro_type "
                                  "order by attrib"),
                   {{":ppro_group", QString::number(group())}, {":ppro_type", QString::number(type)}});
  });
}

void ItemPanelTools::DBGrid5KeyPress() { Button44->setFocus(); }

void ItemPanelTools::leaveAttributes() {
  PageControl3->setCurrentWidget(Tab_Product);
  w_->DBGrid3->setEnabled(gridWasEnabled_);
  EnableItemEntry();
}

void ItemPanelTools::Button44Click() {
  // With no attribute listed nothing is added (not even the "-").
  const QString chosen = q_attrib->index() >= 0 ? q_attrib->str(QStringLiteral("attrib")) : QString();
  if (!chosen.isEmpty()) {
    QLineEdit *box = w_->DBEdit17;
    box->setText(box->text().isEmpty() ? chosen : box->text() + QLatin1Char('-') + chosen);
  }
  leaveAttributes();
  w_->Button2->setFocus();
}

void ItemPanelTools::Button31Click() {
  leaveAttributes();
  w_->Button2->setFocus();
}

void ItemPanelTools::Button29Click() {
  DisableItemEntry();
  if (dlg::MessageDlg(kConfirmDropAttrib, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) == dlg::Yes)
    w_->DBEdit17->clear();
  EnableItemEntry();
}

// ---------------------------------------------------------------- item keypad

bool ItemPanelTools::eventFilter(QObject *obj, QEvent *ev) {
  if (obj == w_->MaskEdit1 && ev->type() == QEvent::KeyPress) {
    // A code found by Enter moves the chooser to the product's group: its pictures follow once
    // the screen has taken the code.
    const int key = static_cast<QKeyEvent *>(ev)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) QTimer::singleShot(0, this, &ItemPanelTools::syncPictures);
  }
  if (ev->type() == QEvent::FocusIn) {
    // Coming back from another window or a popup is no entering of the box.
    const auto reason = static_cast<QFocusEvent *>(ev)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (obj == w_->MaskEdit1) keypadEntered(1);
      else if (obj == w_->Edit5) keypadEntered(2);
      else if (obj == w_->Edit10) keypadEntered(3);
      else if (obj == w_->Edit6) keypadEntered(4);
    }
  }
  return QObject::eventFilter(obj, ev);
}

void ItemPanelTools::keypadEntered(int target) {
  target_ = target;
  switch (target) {
  case 1: w_->keypadText_.clear(); break;   // the screen empties the code box itself
  case 2: w_->keypadText_.clear(); break;
  case 3: w_->keypadText_ = w_->Edit10->text(); break;
  case 4: w_->keypadText_ = QStringLiteral("0"); break;
  default: break;
  }
}

QLineEdit *ItemPanelTools::targetBox() const {
  switch (target_) {
  case 1: return w_->MaskEdit1;
  case 2: return w_->Edit5;
  case 3: return w_->Edit10;
  case 4: return w_->Edit6;
  default: return nullptr;
  }
}

void ItemPanelTools::digitClick(const QString &digit) {
  QLineEdit *box = targetBox();
  if (!box || !box->isEnabled()) return;
  w_->keypadText_ += digit;
  box->setText(w_->keypadText_);
}

void ItemPanelTools::Button35Click() {
  QLineEdit *box = targetBox();
  if (!box || !box->isEnabled()) return;
  w_->keypadText_.clear();
  box->clear();
}

void ItemPanelTools::Button37Click() {
  QLineEdit *box = targetBox();
  if (!box || !box->isEnabled()) return;
  guardEvent([this] {
    Tfood_wide &s = *w_;
    switch (target_) {
    case 1: {
      s.MaskEdit1->blockSignals(true);
      s.MaskEdit1->setText(s.keypadText_);
      s.MaskEdit1->blockSignals(false);
      const bool byName = s.RadioGroup1->itemIndex() == 1;
      const QString column = byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
      db::Query q(s.conn_, QStringLiteral("select pro_no from product where pro_group = :ppro_group and ") + column +
                               QStringLiteral(" = :ptext order by ") + column);
      q.bind(":ppro_group", QString::number(group()));
      q.bind(":ptext", s.keypadText_);
      q.open();
      std::optional<ProductRow> p;
      if (!q.eof()) p = loadProduct(s.conn_, q.str(QStringLiteral("pro_no")));
      if (!p) {
        dlg::ShowMessage(msgs::buttonProductNotFound);
        s.keypadText_.clear();
        s.MaskEdit1->clear();
        s.MaskEdit1->setFocus();
        return;
      }
      s.d->product = p;
      s.product_found = QStringLiteral("1");
      s.fillPanelFromProduct(true, false);
      s.Edit5->setFocus();
      break;
    }
    case 2:
      if (s.keypadText_.isEmpty()) s.keypadText_ = QStringLiteral("1");
      s.Edit5->setText(s.keypadText_);
      s.Edit10->setFocus();
      break;
    case 3:
      s.Edit10->setText(s.keypadText_);
      s.Edit6->setFocus();
      break;
    case 4:
      s.Edit6->setText(s.keypadText_);
      s.Button2Click();
      break;
    default: break;
    }
  });
}

// ---------------------------------------------------------------- panel tools

void ItemPanelTools::Button54Click() {
  w_->Edit5->setText(QStringLiteral("0"));
  w_->DBEdit17->setText(kCancelled);
  w_->RadioGroup6->setItemIndex(2);
  w_->Button2->setFocus();
}

void ItemPanelTools::BitBtn7Click() {
  if (!w_->model_.lineOpen() || w_->Panel8->isVisible()) return;
  w_->Panel8->show();
  w_->Panel8->raise();
  w_->applyStates();
}

void ItemPanelTools::BitBtn8Click() {
  if (!w_->model_.lineOpen()) return;
  w_->Panel8->hide();
  w_->BitBtn7->show();
  w_->applyStates();
  w_->BitBtn7->setFocus();
}

void ItemPanelTools::BitBtn9Click() {
  Label15->setText(w_->Label63->text().trimmed() + QLatin1Char(' ') + w_->ComboBox2->currentText());
}

// ---------------------------------------------------------------- main page

void ItemPanelTools::ComboBox2Change() { w_->ComboBox2KeyPress(); }

void ItemPanelTools::DBGrid8CellClick() {
  if (w_->header_mode != QLatin1String("normal") || w_->query_expire->index() < 0) return;
  guardEvent([this] {
    const QString no = w_->query_expire->str(QStringLiteral("accessory_no"));
    w_->ComboBox2->blockSignals(true);
    w_->ComboBox2->setEditText(no);
    w_->ComboBox2->blockSignals(false);
    w_->loadDocumentList(no.trimmed(), w_->model_.saleMode);
  });
  w_->applyStates();
}

void ItemPanelTools::Button49Click() {
  Tfood_wide &s = *w_;
  if (s.line_mode != QLatin1String("add") || !s.Panel8->isVisible()) return;
  guardEvent([this, &s] {
    // By name: the code box shows the place's name.
    s.RadioGroup1->blockSignals(true);
    s.RadioGroup1->setItemIndex(1);
    s.RadioGroup1->blockSignals(false);
    s.RadioGroup1Click();
    QString place = s.d->bill.accessory_no.trimmed();
    if (place.isEmpty()) place = s.ComboBox2->currentText().trimmed();
    s.Label34->setText(QStringLiteral("ใช้งาน ") + globals().cfg_accessory_name + QStringLiteral("  ") + place +
                       QStringLiteral(" จำนวน : ") + s.Edit19->text());
    s.Label34->show();
    s.DBGrid3->setEnabled(false);

    s.MaskEdit1->blockSignals(true);
    s.MaskEdit1->setText(loadDeviceNameByNo(s.conn_, place));
    s.MaskEdit1->blockSignals(false);
    s.DBEdit19->clear();
    s.Edit1->setText(QStringLiteral("1"));
    s.Edit7->setText(QStringLiteral("ห้อง"));
    s.Edit10->setText(fw::plain(loadDevicePrice(s.conn_, place)));
    s.Edit6->setText(QStringLiteral("0"));

    // The line has no product: it keeps out of stock and carries the default rate.
    BillLine &l = s.d->line;
    l.pro_no = place;
    l.pro_name = s.Label34->text();
    l.pro_group = QStringLiteral("99");
    l.pro_type = 1;
    l.com_price = 0;
    l.cut_stock.clear();
    l.stk_post = 0;
    l.tax_rate = 7;
    s.d->product.reset();
    s.product_found = QStringLiteral("0");
    s.Edit5->setText(QStringLiteral("1"));
    s.available_qty = 1;
    s.Button2->setFocus();
  });
}

void ItemPanelTools::DBGrid2CellClick() {
  const bool food = w_->q_detail->index() >= 0 &&
                    w_->q_detail->str(QStringLiteral("pro_group")) == QLatin1String("0");
  w_->Button50->setEnabled(food);
}

void ItemPanelTools::DBGrid2DblClick() {
  if (w_->q_detail->index() < 0) return;
  dlg::ShowMessage(w_->q_detail->str(QStringLiteral("pro_name")) + QStringLiteral(" \n\n") +
                   w_->q_detail->str(QStringLiteral("attrib")));
}

void ItemPanelTools::Button50Click() {
  if (w_->q_detail->index() < 0) return;
  const int key = w_->q_detail->value(QStringLiteral("auto")).toInt();
  printing::printServiceTicket(w_->d->lastLoadedNo, key, w_->cfg.couponLayout, w_->cfg.printView);
}

} // namespace front
