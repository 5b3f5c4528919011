/*
 * Lays out the entry panel for one bill line and turns what the user does in it into signals,
 * leaving the decisions to whoever listens. The listener answers through the step methods, which
 * switch the panel between a product line and a free-keyed one, and through the small setters.
 * When the line is to be saved, readInto copies the boxes as raw text into a LineInput. Whether a
 * setter raises a signal differs from box to box and matters to callers, since a listener may
 * itself call the setters.
 */
#include "front/item_panel.h"

#include "front/group_chooser.h"
#include "front/line_save.h"
#include "front/screen_controls.h"
#include "front/shape_mark.h"
#include "widgets/enter_keys.h"
#include "widgets/radio_group.h"
#include "widgets/row_list.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace front {

namespace {
const QString kCodeCaption = QStringLiteral("รหัสสินค้า (Enter ว่าง เพื่อคีย์สด)");
const QString kNameCaption = QStringLiteral("ชื่อสินค้า (Enter ว่าง เพื่อคีย์สด)");

// A box's text set by the program, with its own signals held back.
void setSilently(QLineEdit *box, const QString &text) {
  // Signals are switched back on unconditionally, so this must not be used inside a stretch where
  // the caller keeps the box blocked itself.
  box->blockSignals(true);
  box->setText(text);
  box->blockSignals(false);
}
} // namespace

using fw::button;
using fw::edit;
using fw::label;
using widgets::RadioGroup;

// Qt's default Tab order follows the order in which widgets are created, so moving a creation line
// can change how Tab walks the panel. The initial radio choices are made before the signals are
// connected and therefore report nothing.
ItemPanel::ItemPanel(QWidget *parent, widgets::RowList *products) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel8"));
  RadioGroup1 = new RadioGroup(this, "RadioGroup1", QStringLiteral("ค้นหาโดย"),
                               {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, 2);
  RadioGroup1->setItemIndex(0);
  Label14 = label(this, "Label14", kCodeCaption);
  MaskEdit1 = edit(this, "MaskEdit1");
  Label32 = label(this, "Label32", QStringLiteral("รายการสินค้า ที่คีย์สด"));
  Edit8 = edit(this, "Edit8");
  Label34 = label(this, "Label34", QString());
  DBGrid3 = widgets::makeGrid(this, "DBGrid3", products);
  QStringList groups;
  // Placeholder captions "0" to "9"; setGroupNames replaces them.
  for (int i = 0; i < 10; ++i) groups << QString::number(i);
  RadioGroup5 = new GroupChooser(this, "RadioGroup5", groups);
  LabelGroup = label(this, "Label20", QStringLiteral("กลุ่ม"));
  DBEdit19 = edit(this, "DBEdit19");
  DBEdit19->setReadOnly(true);
  LabelStock = label(this, "Label21", QStringLiteral("คงเหลือ"));
  Edit1 = edit(this, "Edit1");
  Edit1->setReadOnly(true);
  Label22 = label(this, "Label22", QStringLiteral("จำนวนขาย"));
  Edit5 = edit(this, "Edit5");
  auto *lUnit = label(this, "Label23", QStringLiteral("หน่วยนับ"));
  Edit7 = edit(this, "Edit7");
  Label27 = label(this, "Label27", QStringLiteral("ราคาขาย"));
  Edit10 = edit(this, "Edit10");
  auto *lDisc = label(this, "Label26", QStringLiteral("ลด %"));
  Edit6 = edit(this, "Edit6");
  Label18 = label(this, "Label18", QStringLiteral("บาท"));
  auto *lAttrib = label(this, "Label28", QStringLiteral("ขอเพิ่ม / ไม่เอา"));
  DBEdit17 = edit(this, "DBEdit17");
  Shape4 = new ShapeMark(this, "Shape4");
  Label25 = label(this, "Label25", QString());
  Shape5 = new ShapeMark(this, "Shape5");
  Label52 = label(this, "Label52", QString());
  RadioGroup6 = new RadioGroup(this, "RadioGroup6", QStringLiteral("  สถานะ  "),
                               {QStringLiteral("0 = สั่ง"), QStringLiteral("1 = ครัว"), QStringLiteral("2 = ส่ง")});
  RadioGroup6->setItemIndex(0);
  Button2 = button(this, "Button2", QStringLiteral("ตกลง"));
  Button1 = button(this, "Button1", QStringLiteral("จบ/ย&กเลิก"));
  Button11 = button(this, "Button11", QStringLiteral("Refresh"));

  // Three columns side by side: the product search, the line's values, its state and buttons.
  DBGrid3->setMinimumHeight(70);
  auto *h = new QHBoxLayout(this);
  // Kept for addPages, which inserts at index 1, between the search column and the values column.
  // The stretches 3, 5 and 2 share out the width.
  top_ = h;
  h->setContentsMargins(4, 2, 4, 2);
  auto *search = new QVBoxLayout;
  search->setSpacing(2);
  h->addLayout(search, 3);
  search->addWidget(RadioGroup1);
  search->addWidget(Label14);
  search->addWidget(MaskEdit1);
  search->addWidget(Label32);
  search->addWidget(Edit8);
  search->addWidget(DBGrid3, 1);
  auto *refresh = new QHBoxLayout;
  refresh->addWidget(Button11);
  refresh->addWidget(Label34, 1);
  search->addLayout(refresh);

  auto *values = new QVBoxLayout;
  // Kept for addBesideGroup, which rebuilds the row of the group chooser.
  values_ = values;
  values->setSpacing(2);
  h->addLayout(values, 5);
  values->addWidget(RadioGroup5);
  auto *g = new QGridLayout;
  g->setVerticalSpacing(2);
  values->addLayout(g);
  g->addWidget(LabelGroup, 0, 0);
  g->addWidget(DBEdit19, 0, 1);
  g->addWidget(LabelStock, 0, 3);
  g->addWidget(Edit1, 0, 4);
  g->addWidget(Label22, 1, 0);
  g->addWidget(Edit5, 1, 1);
  g->addWidget(lUnit, 1, 3);
  g->addWidget(Edit7, 1, 4);
  g->addWidget(Label27, 2, 0);
  g->addWidget(Edit10, 2, 1);
  g->addWidget(Label18, 2, 2);
  g->addWidget(lDisc, 2, 3);
  g->addWidget(Edit6, 2, 4);
  g->addWidget(lAttrib, 3, 0);
  g->addWidget(DBEdit17, 3, 1, 1, 4);
  auto *marks = new QHBoxLayout;
  marks->addWidget(Shape4);
  marks->addWidget(Label25, 1);
  marks->addWidget(Shape5);
  marks->addWidget(Label52, 1);
  g->addLayout(marks, 4, 0, 1, 5);
  values->addStretch(1);

  auto *state = new QVBoxLayout;
  // Kept so that addBeforeOk and addAfterFinish can place widgets relative to the two buttons.
  state_ = state;
  state->setSpacing(2);
  h->addLayout(state, 2);
  state->addWidget(RadioGroup6);
  state->addStretch(1);
  state->addWidget(Button2);
  state->addWidget(Button1);

  connect(Button2, &QPushButton::clicked, this, &ItemPanel::okClicked);
  connect(Button1, &QPushButton::clicked, this, &ItemPanel::finishClicked);
  connect(Button11, &QPushButton::clicked, this, &ItemPanel::refreshClicked);
  connect(RadioGroup1, &RadioGroup::changed, this, [this](int) { Q_EMIT searchByChanged(); });
  connect(RadioGroup5, &GroupChooser::itemClicked, this, &ItemPanel::groupPicked);
  // textEdited fires only for the user's own typing, so setCode and clearCode never raise
  // codeEdited.
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString &) { Q_EMIT codeEdited(); });
  // textChanged, unlike textEdited, also fires when the program sets the text: setQuantity and the
  // keypad raise quantityChanged whenever the text really changes. A listener that calls
  // setQuantity is entered again until the text settles.
  connect(Edit5, &QLineEdit::textChanged, this, &ItemPanel::quantityChanged);
  // Typing only: setPrice and the "0" set by startFreeKeyed do not count as a price edited by the
  // user.
  connect(Edit10, &QLineEdit::textEdited, this, [this](const QString &) { Q_EMIT priceEdited(); });
  connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &) { Q_EMIT productClicked(); });

  auto *keys = new widgets::EnterKeys(this);
  keys->on(MaskEdit1, [this] { Q_EMIT codeEntered(); });
  keys->on(Edit8, [this] { Q_EMIT freeNameEntered(); });
  keys->on(Edit5, [this] { Q_EMIT quantityEntered(); });
  // Enter walks from the unit to the price, the discount and then the OK button; it moves the
  // focus and does not press the button.
  keys->on(Edit7, [this] { Edit10->setFocus(); });
  keys->on(Edit10, [this] { Edit6->setFocus(); });
  keys->on(Edit6, [this] { Button2->setFocus(); });
  keys->on(DBGrid3, [this] { Q_EMIT productEntered(); });
  keys->onExit(Edit5, [this] { Q_EMIT quantityLeft(); });
  keys->onExit(Edit10, [this] { Q_EMIT priceLeft(); });
  keys->onExit(Edit6, [this] { Q_EMIT discountLeft(); });
  // These are the four boxes that box() knows; a box added there needs the filter here too, or
  // boxEntered is never raised for it.
  for (QLineEdit *b : {MaskEdit1, Edit5, Edit10, Edit6}) b->installEventFilter(this);
}

// Only watches: the event goes on to QFrame, so the box still takes the focus normally. A focus
// set by the program, as in focusCode, counts as entering the box.
bool ItemPanel::eventFilter(QObject *obj, QEvent *ev) {
  if (ev->type() == QEvent::FocusIn) {
    // Coming back from another window or a popup is no entering of the box.
    const auto reason = static_cast<QFocusEvent *>(ev)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      for (Box b : {CodeBox, QuantityBox, PriceBox, DiscountBox})
        if (obj == box(b)) Q_EMIT boxEntered(b);
    }
  }
  return QFrame::eventFilter(obj, ev);
}

// The one place that ties a Box value to its widget. The keypad methods use the result without a
// null test, so each new Box value needs a case here.
QLineEdit *ItemPanel::box(Box b) const {
  switch (b) {
  case CodeBox: return MaskEdit1;
  case QuantityBox: return Edit5;
  case PriceBox: return Edit10;
  case DiscountBox: return Edit6;
  }
  return nullptr;
}

// ---------------------------------------------------------------- the panel's steps

void ItemPanel::prepareOpening() {
  // Resets what is enabled, visible and captioned, but leaves the texts in the boxes and the
  // chosen search mode; the search caption is redrawn to fit that mode.
  raise();
  setEntryEnabled(true);
  DBGrid3->setEnabled(true);
  hideFreeName();
  Label34->hide();
  showSearchCaption();
  Label22->setText(QStringLiteral("จำนวนขาย"));
  Label27->setText(QStringLiteral("ราคาขาย"));
  Label18->show();
}

// Undoes the locks and hidden boxes of startFreeKeyed. The search choice, the stock mark and the
// values stay as they were, so the caller sets those itself.
void ItemPanel::startNewLine() {
  RadioGroup1->setEnabled(true);
  DBGrid3->setEnabled(true);
  MaskEdit1->setEnabled(true);
  hideFreeName();
  Edit8->clear();   // the name of the last free-keyed line is no part of the next line
  showProductBoxes(true);
}

// A disabled box takes no focus, so after a free-keyed line startNewLine has to run before this
// for the last step to work.
void ItemPanel::clearEntry() {
  setSilently(MaskEdit1, QString());
  DBEdit17->clear();
  keypadText_.clear();
  MaskEdit1->setFocus();
}

// Turns the panel to a line without a product: search and list are locked, the unit becomes
// writable, and the name is typed in Edit8. The quantity is left as it stands.
void ItemPanel::startFreeKeyed() {
  showProductBoxes(false);
  DBGrid3->setEnabled(false);
  Edit7->clear();
  Edit7->setReadOnly(false);
  // Set although the box was just hidden, because readInto reads hidden boxes too and would
  // otherwise pass on the last product's stock.
  Edit1->setText(QStringLiteral("0"));
  Edit10->setText(QStringLiteral("0"));
  Edit6->setText(QStringLiteral("0"));
  setStockMark(Qt::red, QStringLiteral(" ไม่ปรับ Stock"));
  // Silent, so searchByChanged is not raised; the caption of the code box is not redrawn either.
  setByName(true);
  RadioGroup1->setEnabled(false);
  MaskEdit1->setEnabled(false);
  Label32->show();
  Edit8->show();
  Edit8->clear();
  // Focus goes last: disabling MaskEdit1 while it holds the focus makes Qt pass it on to another
  // widget.
  Edit8->setFocus();
}

void ItemPanel::enterCodeBox() {
  keypadText_.clear();
  // A code that cannot be typed over is kept, since the user could not enter it again; keypadText_
  // is emptied in either case.
  if (!MaskEdit1->isReadOnly() && MaskEdit1->isEnabled()) setSilently(MaskEdit1, QString());
  showProductBoxes(true);
  DBGrid3->setEnabled(true);
}

void ItemPanel::showFreeName(const QString &name) {
  Label32->show();
  Edit8->show();
  Edit8->setText(name);
}

// The text stays in Edit8 and readInto would still pick it up, which is why startNewLine clears it
// as well.
void ItemPanel::hideFreeName() {
  Label32->hide();
  Edit8->hide();
}

void ItemPanel::showProductBoxes(bool shown) {
  for (QWidget *w : std::initializer_list<QWidget *>{LabelStock, Edit1, LabelGroup, DBEdit19}) w->setVisible(shown);
}

// The product list is not among these widgets; it has its own switch in setListEnabled, and
// prepareOpening sets both.
void ItemPanel::setEntryEnabled(bool enabled) {
  for (QWidget *w : std::initializer_list<QWidget *>{RadioGroup5, RadioGroup1, MaskEdit1, Edit5, Edit7, Edit10, Edit6})
    w->setEnabled(enabled);
}

// ---------------------------------------------------------------- choices and marks

bool ItemPanel::byName() const { return RadioGroup1->itemIndex() == 1; }

// Held back so that a choice made by the program is not reported as the user's. Call
// showSearchCaption afterwards if the caption should follow.
void ItemPanel::setByName(bool byName) {
  RadioGroup1->blockSignals(true);
  RadioGroup1->setItemIndex(byName ? 1 : 0);
  RadioGroup1->blockSignals(false);
}

void ItemPanel::showSearchCaption() { Label14->setText(byName() ? kNameCaption : kCodeCaption); }

int ItemPanel::group() const { return RadioGroup5->itemIndex(); }

void ItemPanel::setGroup(int group) {
  RadioGroup5->blockSignals(true);
  RadioGroup5->setItemIndex(group);
  RadioGroup5->blockSignals(false);
}

void ItemPanel::setGroupNames(const QStringList &names) { RadioGroup5->setItems(names); }

void ItemPanel::setKitchenState(int state) { RadioGroup6->setItemIndex(state); }

void ItemPanel::setStockMark(const QColor &colour, const QString &caption) {
  Shape4->setBrushColor(colour);
  Label25->setText(caption);
}

void ItemPanel::showDeviceCaption(const QString &caption) {
  Label34->setText(caption);
  Label34->show();
}

// Only hides: deviceCaption still returns the last text.
void ItemPanel::hideDeviceCaption() { Label34->hide(); }

QString ItemPanel::deviceCaption() const { return Label34->text(); }

// Qt reports a widget as disabled while any parent is, so this can be false even after
// setListEnabled(true).
bool ItemPanel::listEnabled() const { return DBGrid3->isEnabled(); }

void ItemPanel::setListEnabled(bool enabled) { DBGrid3->setEnabled(enabled); }

// ---------------------------------------------------------------- boxes

QString ItemPanel::code() const { return MaskEdit1->text(); }
// Also holds back textChanged, which clearCode lets through.
void ItemPanel::setCode(const QString &text) { setSilently(MaskEdit1, text); }
void ItemPanel::clearCode() { MaskEdit1->clear(); }
void ItemPanel::setCodeEnabled(bool enabled) { MaskEdit1->setEnabled(enabled); }
void ItemPanel::setCodeWritable() { MaskEdit1->setReadOnly(false); }
QString ItemPanel::quantity() const { return Edit5->text(); }
void ItemPanel::setQuantity(const QString &text) { Edit5->setText(text); }
void ItemPanel::setAvailable(const QString &text) { Edit1->setText(text); }
void ItemPanel::setUnit(const QString &text) { Edit7->setText(text); }
void ItemPanel::setPrice(const QString &text) { Edit10->setText(text); }
QString ItemPanel::price() const { return Edit10->text(); }
QString ItemPanel::discount() const { return Edit6->text(); }
void ItemPanel::setDiscount(const QString &text) { Edit6->setText(text); }
QString ItemPanel::request() const { return DBEdit17->text(); }
void ItemPanel::setRequest(const QString &text) { DBEdit17->setText(text); }
QString ItemPanel::freeName() const { return Edit8->text(); }
void ItemPanel::setGroupText(const QString &text) { DBEdit19->setText(text); }

// Copies the texts untrimmed and unconverted, hidden and disabled boxes included, so the step
// methods must have left each box right for the kind of line.
void ItemPanel::readInto(LineInput &in) const {
  // An index below 0 counts as state 0: -1 gives 0, while 2 stays 2.
  in.kitchenState = std::max(0, RadioGroup6->itemIndex());
  in.codeBox = MaskEdit1->text();
  in.qtyBox = Edit5->text();
  in.availableBox = Edit1->text();
  in.unitBox = Edit7->text();
  in.priceBox = Edit10->text();
  in.discountBox = Edit6->text();
  in.attribBox = DBEdit17->text();
  in.freeNameBox = Edit8->text();
}

void ItemPanel::focusCode() { MaskEdit1->setFocus(); }
void ItemPanel::focusQuantity() { Edit5->setFocus(); }
void ItemPanel::focusUnit() { Edit7->setFocus(); }
void ItemPanel::focusPrice() { Edit10->setFocus(); }
void ItemPanel::focusDiscount() { Edit6->setFocus(); }
void ItemPanel::focusFreeName() { Edit8->setFocus(); }
void ItemPanel::focusOk() { Button2->setFocus(); }

bool ItemPanel::keypadBoxEnabled(Box b) const { return box(b)->isEnabled(); }
// Not silent: a text for QuantityBox raises quantityChanged, while one for PriceBox raises no
// priceEdited.
void ItemPanel::setKeypadBoxText(Box b, const QString &text) { box(b)->setText(text); }

// ---------------------------------------------------------------- attached controls

void ItemPanel::addPages(QWidget *w) { top_->insertWidget(1, w); }

// Takes the chooser out of the column and puts a row holding it and w at the same index. Call it
// once: afterwards the chooser sits in the inner row, and indexOf on the column no longer finds
// it.
void ItemPanel::addBesideGroup(QWidget *w) {
  const int at = values_->indexOf(RadioGroup5);
  values_->removeWidget(RadioGroup5);
  auto *row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(RadioGroup5, 1);
  row->addWidget(w, 0, Qt::AlignTop);
  values_->insertLayout(at, row);
}

// Widgets added one after another keep their order: A then B gives A, B, OK.
void ItemPanel::addBeforeOk(QWidget *w) { state_->insertWidget(state_->indexOf(Button2), w); }

// Each widget goes directly below the button, so later ones push earlier ones down: A then B gives
// B above A.
void ItemPanel::addAfterFinish(QWidget *w) { state_->insertWidget(state_->indexOf(Button1) + 1, w); }

} // namespace front
