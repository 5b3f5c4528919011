/*
 * Builds the tools that stand around the item panel (picture buttons, number keypad, attribute
 * page) and answers their presses together with some clicks of the header, lines and timing
 * panels. A picture button or the keypad's ENTER looks a product up and hands it to the screen
 * through takeProduct; the other tools write into the panel's boxes, and the screen keeps the line
 * itself. The chooser's group and shownGroup_ have to agree before a picture sells anything. The
 * keypad works on target_, the box last entered, and on the text the panel keeps for it. Most
 * handlers that read the database run inside guardEvent.
 */
#include "front/item_panel_tools.h"
#include "front/header_panel.h"
#include "front/lines_panel.h"
#include "front/screen_panels.h"
#include "front/timing_strip.h"

#include "front/food_wide.h"
#include "front/front_messages.h"
#include "front/item_panel.h"
#include "front/product_lookup.h"
#include "front/screen_controls.h"

#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/service_tickets.h"
#include "shop/money.h"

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
// Stored as data, not just shown: Button54Click puts this word in the line's request box.
const QString kCancelled = QStringLiteral("ยกเลิก");

} // namespace

// The build steps connect to the screen's lines panel, header panel and timing strip, so the
// screen must have created all three before it makes this object. The screen is the QObject parent
// and deletes the tools with itself.
ItemPanelTools::ItemPanelTools(Tfood_wide *screen, ItemPanel *panel) : QObject(screen), w_(screen), panel_(panel) {
  setObjectName(QStringLiteral("ItemPanelTools"));
  buildPanelPages();
  buildMainPageTools();
}

QString ItemPanelTools::keypadText() const { return panel_->keypadText(); }

int ItemPanelTools::group() const { return panel_->group(); }

// ---------------------------------------------------------------- building

void ItemPanelTools::buildPanelPages() {
  ItemPanel *panel = panel_;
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
  // Pictures count from 1 while the array and the grid count from 0: picture 7 is Image[6], in row
  // 6 / 4 = 1 and column 6 % 4 = 2. The click handler gets the number from 1, which is also the
  // one the picture files and product codes are asked by.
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
    auto *b = fw::button(Tab_Product, QString::fromLatin1(k.name), QString::fromLatin1(k.caption));
    // The keys leave the focus in the box they serve.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(40, 32);
    pad->addWidget(b, k.row, k.col);
    // The caption is also what the key types, so changing a digit's caption changes its input. The
    // lambda below holds its own copy of the text, as this variable ends with each turn of the
    // loop.
    const QString digit = QString::fromLatin1(k.caption);
    if (digit.size() == 1 && digit[0].isDigit()) connect(b, &QPushButton::clicked, this, [this, digit] { digitClick(digit); });
  }
  auto *clear = fw::button(Tab_Product, QStringLiteral("Button35"), QStringLiteral("Clear"));
  auto *enter = fw::button(Tab_Product, QStringLiteral("Button37"), QStringLiteral("ENTER"));
  auto *ends = new QHBoxLayout;
  ends->setSpacing(2);
  keypad->addLayout(ends);
  for (QPushButton *b : {clear, enter}) {
    b->setFocusPolicy(Qt::NoFocus);
    // Two buttons of 61 and the gap of 2 make 124, the same width as three digit keys of 40 with
    // their two gaps of 2. Change these sizes together.
    b->setFixedSize(61, 32);
    ends->addWidget(b);
  }
  Button21 = fw::button(Tab_Product, QStringLiteral("Button21"), QStringLiteral("เพิ่มคุณสมบัติ"));
  Button29 = fw::button(Tab_Product, QStringLiteral("Button29"), QStringLiteral("ลบคุณสมบัติ"));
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
  btn_not_attrib = fw::button(Tab_free, QStringLiteral("btn_not_attrib"), QStringLiteral("ไม่เอา"));
  btn_add_attrib = fw::button(Tab_free, QStringLiteral("btn_add_attrib"), QStringLiteral("ขอเพิ่ม"));
  btn_attrib = fw::button(Tab_free, QStringLiteral("btn_attrib"), QStringLiteral("ทั่วไป"));
  for (QPushButton *b : {btn_not_attrib, btn_add_attrib, btn_attrib}) types->addWidget(b);
  // The grid shows this list and Button44Click reads its current row, so the column key "attrib"
  // must match the field name the attribute query returns.
  q_attrib = new widgets::RowList(this);
  q_attrib->setColumns({{"attrib", QStringLiteral("คุณสมบัติ")}});
  DBGrid5 = widgets::makeGrid(Tab_free, QStringLiteral("DBGrid5"), q_attrib);
  v->addWidget(DBGrid5, 1);
  auto *back = new QHBoxLayout;
  v->addLayout(back);
  Button44 = fw::button(Tab_free, QStringLiteral("Button44"), QStringLiteral("กลับใช้ ต่อของเดิม"));
  Button31 = fw::button(Tab_free, QStringLiteral("Button31"), QStringLiteral("กลับไม่ใช้"));
  back->addWidget(Button44);
  back->addWidget(Button31);
  connect(btn_not_attrib, &QPushButton::clicked, this, [this] { LoadAttributeList(kLeaveOut); });
  connect(btn_add_attrib, &QPushButton::clicked, this, [this] { LoadAttributeList(kAddMore); });
  connect(btn_attrib, &QPushButton::clicked, this, [this] { LoadAttributeList(kGeneral); });
  connect(Button44, &QPushButton::clicked, this, &ItemPanelTools::Button44Click);
  connect(Button31, &QPushButton::clicked, this, &ItemPanelTools::Button31Click);
  // A double click takes the attribute at once, while Enter in the grid just moves on to Button44,
  // which then has to be pressed.
  connect(DBGrid5, &QTableView::doubleClicked, this, [this] { Button44Click(); });
  auto *enterKeys = new widgets::EnterKeys(this);
  enterKeys->on(DBGrid5, [this] { DBGrid5KeyPress(); });

  // The pages go between the product search and the line's values.
  panel->addPages(PageControl3);
  PageControl3->setCurrentWidget(Tab_Product);

  // The group's picture beside the group chooser.
  Image101 = new QLabel(panel);
  Image101->setObjectName(QStringLiteral("Image101"));
  Image101->setFixedSize(40, 35);
  Image101->setScaledContents(true);
  panel->addBesideGroup(Image101);

  // Cancel an ordered item, and hiding the panel, with the panel's own buttons.
  Button54 = fw::button(panel, QStringLiteral("Button54"), QStringLiteral("ยกเลิกการสั่ง"));
  panel->addBeforeOk(Button54);
  BitBtn8 = fw::button(panel, QStringLiteral("BitBtn8"), QStringLiteral("ซ่อนแผงรายการ"));
  panel->addAfterFinish(BitBtn8);
  connect(Button54, &QPushButton::clicked, this, &ItemPanelTools::Button54Click);
  connect(BitBtn8, &QPushButton::clicked, this, &ItemPanelTools::BitBtn8Click);

  // The group chooser as the staff use it, and the panel's opening and closing.
  connect(panel, &ItemPanel::groupPicked, this, [this](int) { RadioGroup5CloseUp(); });
  connect(w_->linesPanel(), &LinesPanel::addClicked, this, &ItemPanelTools::panelOpened);
  connect(w_->linesPanel(), &LinesPanel::editClicked, this, &ItemPanelTools::panelOpened);
  // Finishing or confirming the line from the attribute page must undo what Button21Click switched
  // off, or the next line would start with its entry disabled. The page test matters: on
  // Tab_Product the remembered list state may belong to an earlier visit and must not be applied.
  for (auto clicked : {&ItemPanel::finishClicked, &ItemPanel::okClicked})
    connect(panel, clicked, this, [this] {
      if (PageControl3->currentWidget() != Tab_Product) leaveAttributes();
    });
  connect(panel, &ItemPanel::boxEntered, this, [this](ItemPanel::Box box) { keypadEntered(box); });
  // A code found by Enter moves the chooser to the product's group: its pictures follow once the
  // screen has taken the code.
  connect(panel, &ItemPanel::codeEntered, this, [this] { QTimer::singleShot(0, this, &ItemPanelTools::syncPictures); });
}

void ItemPanelTools::buildMainPageTools() {
  // The button that shows a hidden panel stands with the line buttons.
  connect(w_->linesPanel(), &LinesPanel::showPanelClicked, this, &ItemPanelTools::BitBtn7Click);

  // The lines page: its caption names the place.
  connect(w_->linesPanel(), &LinesPanel::linesPageClicked, this, &ItemPanelTools::BitBtn9Click);

  connect(w_->headerPanel(), &HeaderPanel::tableChosen, this, &ItemPanelTools::ComboBox2Change);
  connect(w_->timingStrip(), &TimingStrip::expiredClicked, this, &ItemPanelTools::DBGrid8CellClick);
  connect(w_->headerPanel(), &HeaderPanel::placeChargeClicked, this, &ItemPanelTools::Button49Click);
  connect(w_->headerPanel(), &HeaderPanel::ticketClicked, this, &ItemPanelTools::Button50Click);
  connect(w_->linesPanel(), &LinesPanel::lineClicked, this, &ItemPanelTools::DBGrid2CellClick);
  connect(w_->linesPanel(), &LinesPanel::lineDoubleClicked, this, &ItemPanelTools::DBGrid2DblClick);
  // Moving through the lines with the keys follows the line as a click does.
  connect(w_->linesPanel(), &LinesPanel::lineMovedInGrid, this, &ItemPanelTools::DBGrid2CellClick);
}

// ---------------------------------------------------------------- group and pictures

void ItemPanelTools::panelOpened() {
  // The screen has to have opened the line and shown the panel before this runs; otherwise it
  // returns and the former page and pictures stay.
  if (!panel_->isVisible() || !w_->model().lineOpen()) return;
  PageControl3->setCurrentWidget(Tab_Product);
  guardEvent([this] {
    LoadGroupPictures();
    // An edited line's product stays the current row of its group's list.
    if (w_->line_mode == QLatin1String("edit")) {
      // The row is sought after LoadGroupPictures has loaded the list, since a row found earlier
      // could belong to another list. A code that is not in the list gives a negative row, and the
      // current row is then left alone.
      const int row = w_->q_product->findExactNoCase(QStringLiteral("pro_no"), w_->lineProductCode());
      if (row >= 0) w_->q_product->moveTo(row);
    }
  });
}

// Loads the product list for whatever group is chosen, but pictures for groups 0 to 9 only. With
// the pictures of group 3 shown and the chooser at 10, shownGroup_ stays 3, so ImageClick still
// sees that the buttons do not match the chooser.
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
  // When the load fails, guardEvent returns false, and the group text and the focus stay as they
  // were.
  if (!guardEvent([this] { LoadGroupPictures(); })) return;
  panel_->setGroupText(QString::number(group()));
  panel_->focusCode();
}

// Brings the pictures into line with a group set by the program. Equal groups return early, so a
// code found within the same group costs no reload of the list and the twenty pictures.
void ItemPanelTools::syncPictures() {
  if (!panel_->isVisible() || group() == shownGroup_) return;
  guardEvent([this] { LoadGroupPictures(); });
}

void ItemPanelTools::ImageClick(int n) {
  if (n < 1 || n > 20 || !Image[n - 1]->isEnabled() || !w_->model().lineOpen()) return;
  // A button sells what its picture shows: pictures of another group than the chooser's are
  // brought in step first, and the press is taken again by the staff.
  if (group() != shownGroup_) {
    syncPictures();
    return;
  }
  guardEvent([this, n] {
    const int g = group();
    // The code goes into the box first and is read back from there for the lookup. A button with
    // no product code thus arrives as an empty text, which LoadProductForButton reports as not
    // found.
    panel_->setCode(pictures::buttonProductCode(w_->connection(), g, n));
    LoadProductForButton(panel_->code(), g);
  });
}

// Shared by the picture buttons and the keypad's ENTER. The keypad text has to go along with the
// code box: were it kept, the next digit would be appended to the rejected code.
void ItemPanelTools::productNotFound() {
  dlg::ShowMessage(msgs::buttonProductNotFound);
  // The code is typed afresh, from the keypad as well.
  panel_->clearKeypad();
  panel_->clearCode();
  panel_->focusCode();
}

// An empty code skips the database and counts as not found. On success the quantity becomes 1
// before the screen takes the product, and the focus goes to the quantity box so that the staff
// can correct it.
void ItemPanelTools::LoadProductForButton(const QString &code, int group) {
  std::optional<ProductRow> p;
  if (!code.isEmpty()) p = loadProductForButton(w_->connection(), code, group);
  if (!p) {
    productNotFound();
    return;
  }
  panel_->setQuantity(QStringLiteral("1"));
  w_->takeProduct(*p);
  panel_->focusQuantity();
}

// Pictures and entry boxes go off together, so no other product can be picked while a request is
// being chosen or its removal confirmed. Each call needs a matching EnableItemEntry on every way
// out.
void ItemPanelTools::DisableItemEntry() {
  for (widgets::ClickLabel *img : Image) img->setEnabled(false);
  panel_->setEntryEnabled(false);
}

void ItemPanelTools::EnableItemEntry() {
  for (widgets::ClickLabel *img : Image) img->setEnabled(true);
  panel_->setEntryEnabled(true);
}

// ---------------------------------------------------------------- attributes

void ItemPanelTools::Button21Click() {
  PageControl3->setCurrentWidget(Tab_free);
  DisableItemEntry();
  // The product list answers no click either while the requests are chosen.
  gridWasEnabled_ = panel_->listEnabled();
  panel_->setListEnabled(false);
  LoadAttributeList(kGeneral);
  DBGrid5->setFocus();
}

// Replaces the list with the attributes of one type for the chooser's group. The chooser is off
// while the page is open, so the three type buttons keep listing the same group.
void ItemPanelTools::LoadAttributeList(int type) {
  guardEvent([this, type] {
    const ListSql l = attributeListSql(group(), type);
    q_attrib->open(w_->connection(), l.sql, l.params);
  });
}

void ItemPanelTools::DBGrid5KeyPress() { Button44->setFocus(); }

// The one way back from the attribute page. It relies on Button21Click having stored
// gridWasEnabled_, and gives the list that state again instead of simply enabling it, because a
// device line keeps its list off.
void ItemPanelTools::leaveAttributes() {
  PageControl3->setCurrentWidget(Tab_Product);
  panel_->setListEnabled(gridWasEnabled_);
  EnableItemEntry();
}

void ItemPanelTools::Button44Click() {
  // With no attribute listed nothing is added (not even the "-").
  const QString chosen = q_attrib->index() >= 0 ? q_attrib->str(QStringLiteral("attrib")) : QString();
  if (!chosen.isEmpty()) {
    const QString was = panel_->request();
    // Choices add up over several visits: an empty request and "x" give "x", and a later "y" gives
    // "x-y".
    panel_->setRequest(was.isEmpty() ? chosen : was + QLatin1Char('-') + chosen);
  }
  leaveAttributes();
  panel_->focusOk();
}

// Leaves without touching the request, so attributes taken on earlier visits stay.
void ItemPanelTools::Button31Click() {
  leaveAttributes();
  panel_->focusOk();
}

// Yes empties the whole request, not just the last attribute: "x-y" becomes an empty text. Any
// other answer keeps it, and the entry is enabled again either way.
void ItemPanelTools::Button29Click() {
  DisableItemEntry();
  if (dlg::MessageDlg(kConfirmDropAttrib, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) == dlg::Yes)
    panel_->setRequest(QString());
  EnableItemEntry();
}

// ---------------------------------------------------------------- item keypad

void ItemPanelTools::keypadEntered(int target) {
  target_ = target;
  ItemPanel *panel = panel_;
  switch (target) {
  case ItemPanel::CodeBox: panel->clearKeypad(); break;   // the screen empties the code box itself
  case ItemPanel::QuantityBox: panel->clearKeypad(); break;
  case ItemPanel::PriceBox: panel->setKeypadText(panel->price()); break;
  case ItemPanel::DiscountBox: panel->setKeypadText(QStringLiteral("0")); break;
  default: break;
  }
}

// The range test comes first because target_ is a plain number, and just 1 to 4 may be cast to a
// Box. A disabled box refuses the keypad as it refuses typing.
bool ItemPanelTools::targetTakesKeys() const {
  return target_ >= ItemPanel::CodeBox && target_ <= ItemPanel::DiscountBox &&
         panel_->keypadBoxEnabled(ItemPanel::Box(target_));
}

void ItemPanelTools::digitClick(const QString &digit) {
  if (!targetTakesKeys()) return;
  ItemPanel *panel = panel_;
  // Digits are added to the keypad's own text, and the result then overwrites the box. Whatever
  // was typed into the box by hand since it was entered is not part of it.
  panel->setKeypadText(panel->keypadText() + digit);
  panel->setKeypadBoxText(ItemPanel::Box(target_), panel->keypadText());
}

// Empties the keypad text as well as the box; with the box alone cleared, the next digit would
// bring the old number back.
void ItemPanelTools::Button35Click() {
  if (!targetTakesKeys()) return;
  panel_->clearKeypad();
  panel_->setKeypadBoxText(ItemPanel::Box(target_), QString());
}

// Confirms the box being served and moves on: code to quantity, quantity to price, price to
// discount, discount to the screen's Button2Click. Unlike the panel's own Enter chain, this one
// does not stop at the unit.
void ItemPanelTools::Button37Click() {
  if (!targetTakesKeys()) return;
  guardEvent([this] {
    ItemPanel *panel = panel_;
    const QString typed = panel->keypadText();
    switch (target_) {
    case ItemPanel::CodeBox: {
      panel->setCode(typed);
      // The text is sought within the chosen group and by the chosen search kind, so the same
      // digits can be matched as a code or as part of the name search.
      const std::optional<ProductRow> p = findProductInGroup(w_->connection(), typed, group(), panel->byName());
      if (!p) {
        productNotFound();
        return;
      }
      w_->takeProduct(*p);
      panel->focusQuantity();
      break;
    }
    case ItemPanel::QuantityBox:
      if (typed.isEmpty()) panel->setKeypadText(QStringLiteral("1"));
      // Read from the panel again because typed was copied before the default was put in: ENTER
      // with nothing typed gives a quantity of 1, where typed would still be empty.
      panel->setQuantity(panel->keypadText());
      panel->focusPrice();
      break;
    case ItemPanel::PriceBox:
      // The keypad text began as the price shown, so ENTER without a digit keeps that price, while
      // Clear followed by ENTER empties it.
      panel->setPrice(typed);
      panel->focusDiscount();
      break;
    case ItemPanel::DiscountBox:
      panel->setDiscount(typed);
      w_->Button2Click();
      break;
    default: break;
    }
  });
}

// ---------------------------------------------------------------- panel tools

void ItemPanelTools::Button54Click() {
  ItemPanel *panel = panel_;
  panel->setQuantity(QStringLiteral("0"));
  panel->setRequest(kCancelled);
  panel->setKitchenState(2);
  panel->focusOk();
}

void ItemPanelTools::BitBtn7Click() {
  if (!w_->model().lineOpen() || panel_->isVisible()) return;
  panel_->show();
  panel_->raise();
  w_->applyStates();
}

// Hides the panel without closing the line, so the boxes keep their contents and BitBtn7Click can
// bring them back. The button that shows the panel is made visible before it gets the focus, as a
// hidden widget cannot hold it.
void ItemPanelTools::BitBtn8Click() {
  if (!w_->model().lineOpen()) return;
  panel_->hide();
  w_->linesPanel()->setShowPanelButtonVisible(true);
  w_->applyStates();
  w_->linesPanel()->focusShowPanelButton();
}

// The caption is put together afresh at each click, so it follows the current place and table:
// place " A " with table 5 reads "A 5".
void ItemPanelTools::BitBtn9Click() {
  w_->linesPage()->setCaption(w_->timingStrip()->placeCaption().trimmed() + QLatin1Char(' ') + w_->headerPanel()->tableText());
}

// ---------------------------------------------------------------- main page

void ItemPanelTools::ComboBox2Change() { w_->ComboBox2KeyPress(); }

void ItemPanelTools::DBGrid8CellClick() {
  if (w_->header_mode != QLatin1String("normal") || w_->query_expire->index() < 0) return;
  guardEvent([this] {
    const QString no = w_->query_expire->str(QStringLiteral("accessory_no"));
    // The box gets the number as stored, while the document list is asked for the trimmed one, so
    // padding in the field does not affect the search.
    w_->headerPanel()->setTableTextQuietly(no);
    w_->loadDocumentList(no.trimmed(), w_->saleMode());
  });
  // Stands outside the guard so that the states are applied even when loading the list has failed.
  w_->applyStates();
}

// Turns the line being added into a charge for the bill's place. It does nothing while a line is
// edited or the panel is hidden.
void ItemPanelTools::Button49Click() {
  if (w_->line_mode != QLatin1String("add") || !panel_->isVisible()) return;
  guardEvent([this] {
    ItemPanel *panel = panel_;
    // By name: the code box shows the place's name.
    panel->setByName(true);
    // setByName raises no signal, so the screen's handler for a changed search kind is called by
    // hand.
    w_->RadioGroup1Click();
    const QString place = w_->billPlace();
    panel->showDeviceCaption(QStringLiteral("ใช้งาน ") + globals().cfg_accessory_name + QStringLiteral("  ") + place +
                             QStringLiteral(" จำนวน : ") + w_->timingStrip()->lengthText());
    // With the list off, a click or Enter there cannot put a product in place of the device line.
    panel->setListEnabled(false);

    panel->setCode(loadDeviceNameByNo(w_->connection(), place));
    panel->setGroupText(QString());
    panel->setAvailable(QStringLiteral("1"));
    panel->setUnit(QStringLiteral("ห้อง"));
    panel->setPrice(loadDevicePrice(w_->connection(), place).plain());
    panel->setDiscount(QStringLiteral("0"));
    // The caption is read back from the panel, so showDeviceCaption has to come before this call.
    w_->takeDeviceLine(place, panel->deviceCaption());
    // Set after takeDeviceLine because a changed quantity raises quantityChanged, and its
    // listeners should find the device line already taken.
    panel->setQuantity(QStringLiteral("1"));
    panel->focusOk();
  });
}

// The ticket button is on only for a line whose product group is "0". With no current row the
// index test fails first, no field is read, and the button goes off.
void ItemPanelTools::DBGrid2CellClick() {
  const bool food = w_->q_detail->index() >= 0 &&
                    w_->q_detail->str(QStringLiteral("pro_group")) == QLatin1String("0");
  w_->headerPanel()->setTicketEnabled(food);
}

void ItemPanelTools::DBGrid2DblClick() {
  if (w_->q_detail->index() < 0) return;
  dlg::ShowMessage(w_->q_detail->str(QStringLiteral("pro_name")) + QStringLiteral(" \n\n") +
                   w_->q_detail->str(QStringLiteral("attrib")));
}

void ItemPanelTools::Button50Click() {
  if (w_->q_detail->index() < 0) return;
  // The ticket is asked for by the loaded bill's number and this line's key, so the current row
  // decides what is printed.
  const int key = w_->q_detail->value(QStringLiteral("auto")).toInt();
  printing::printServiceTicket(w_->loadedBillNo(), key, w_->cfg.couponLayout, w_->cfg.printView);
}

} // namespace front
