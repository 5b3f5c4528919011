/*
 * Builds the bill header and passes text in and out of it. The constructor creates the controls,
 * lays them in a grid and wires them up: user actions leave as signals, and the screen answers
 * through the setters, the focus methods and setWritable(). The panel keeps no copy of a value, so
 * the getters return the text as it stands in the box, unparsed and unchecked. Setting a text
 * emits none of the panel's own signals, so a handler can fill boxes without triggering itself
 * again.
 */
#include "front/header_panel.h"

#include "core/orvyfunc.h"
#include "core/term_box.h"
#include "front/screen_controls.h"
#include "front/shape_mark.h"
#include "widgets/enter_keys.h"
#include "widgets/kit.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace front {

HeaderPanel::HeaderPanel(QWidget *parent) : QWidget(parent) {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);

  auto *head = new QGridLayout;
  head->setVerticalSpacing(3);
  v->addLayout(head);
  Label17 = fw::label(this, "Label17", QStringLiteral("รหัสลูกค้า"));
  Edit2 = fw::edit(this, "Edit2");
  Button10 = fw::button(this, "Button10", QStringLiteral("เพิ่ม/ค้นหา"));
  Label2 = fw::label(this, "Label2", QStringLiteral("ชื่อลูกค้า "));
  Edit3 = fw::edit(this, "Edit3");
  Edit4 = fw::edit(this, "Edit4");
  auto *lNo = fw::label(this, "Label3", QStringLiteral("ใบสำคัญเลขที่"));
  DBEdit2 = fw::edit(this, "DBEdit2");
  auto *lDate = fw::label(this, "Label4", QStringLiteral("วันที่"));
  DBEdit1 = fw::edit(this, "DBEdit1");
  auto *lTerm = fw::label(this, "Label5", QStringLiteral("การชำระเงิน"));
  // NoInsert here and on the other two combo boxes keeps typed text out of the list, so Enter on a
  // free entry does not add an item.
  ComboBox1 = creditTermBox(this, "ComboBox1", QComboBox::NoInsert);
  auto *lDue = fw::label(this, "Label7", QStringLiteral("วันครบชำระ"));
  DBEdit4 = fw::edit(this, "DBEdit4");
  Label6 = fw::label(this, "Label6", QStringLiteral("พนักงาน"));
  ComboBox3 = fw::named(new QComboBox(this), "ComboBox3");
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  Label8 = fw::label(this, "Label8", QStringLiteral("อ้างถึง"));
  DBEdit3 = fw::edit(this, "DBEdit3");
  Label24 = fw::label(this, "Label24", QStringLiteral("ส่วนลดรวม (บาท)"));
  DBEdit6 = fw::edit(this, "DBEdit6");
  auto *lTable = fw::label(this, "Label9", QStringLiteral("หมายเลขที่ใช้งาน"));
  ComboBox2 = fw::named(new QComboBox(this), "ComboBox2");
  ComboBox2->setEditable(true);
  ComboBox2->setInsertPolicy(QComboBox::NoInsert);
  Shape6 = new ShapeMark(this, "Shape6");
  int r = 0;
  head->addWidget(lTable, r, 0);
  head->addWidget(ComboBox2, r, 1);
  head->addWidget(Shape6, r, 2);
  head->addWidget(lNo, r, 3);
  head->addWidget(DBEdit2, r, 4);
  head->addWidget(lDate, r, 5);
  head->addWidget(DBEdit1, r, 6);
  ++r;
  head->addWidget(Label17, r, 0);
  head->addWidget(Edit2, r, 1);
  head->addWidget(Button10, r, 2);
  head->addWidget(lTerm, r, 3);
  head->addWidget(ComboBox1, r, 4);
  head->addWidget(lDue, r, 5);
  head->addWidget(DBEdit4, r, 6);
  ++r;
  head->addWidget(Label2, r, 0);
  // Spans the columns of Edit2 and Button10 above, as does Edit4 in the next row, which has no
  // caption and reads as a continuation of the name.
  head->addWidget(Edit3, r, 1, 1, 2);
  head->addWidget(Label6, r, 3);
  head->addWidget(ComboBox3, r, 4);
  head->addWidget(Label8, r, 5);
  head->addWidget(DBEdit3, r, 6);
  ++r;
  head->addWidget(Edit4, r, 1, 1, 2);
  head->addWidget(Label24, r, 5);
  head->addWidget(DBEdit6, r, 6);

  auto *saveRow = new QHBoxLayout;
  v->addLayout(saveRow);
  // The & in a caption marks the next letter as the Alt shortcut, so a new caption must keep it
  // for the shortcut to survive.
  SpeedButton6 = fw::tool(this, "SpeedButton6", QStringLiteral("ไ&ม่บันทึก"));
  Button88 = fw::button(this, "Button88", QStringLiteral("บัน&ทึก"));
  Button12 = fw::button(this, "Button12", QStringLiteral("ปิดบัญชี"));
  Button13 = fw::button(this, "Button13", QStringLiteral("ปรับสถานะ"));
  Button50 = fw::button(this, "Button50", QStringLiteral("พิมพ์คูปอง"));
  Button49 = fw::button(this, "Button49", QStringLiteral("เพิ่มการใช้งาน"));
  Image104 = new widgets::ClickLabel(this, "Image104");
  Image104->setText(QStringLiteral("?"));
  // The element type is spelled out because the list mixes QToolButton and QPushButton pointers,
  // from which no common type can be deduced.
  for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, Button88, Button12, Button13, Button50, Button49})
    saveRow->addWidget(w);
  saveRow->addStretch(1);
  saveRow->addWidget(Image104);

  // Enter moves along the header; the boxes with a rule of their own tell the screen.
  auto *keys = new widgets::EnterKeys(this);
  // Enter runs through plain boxes directly, for example DBEdit2 to DBEdit1 to ComboBox1, and
  // stops at a box that emits a signal. From there the receiver decides where to go on, with
  // focusDue(), focusStaff() or focusReference(), so it can hold the user in a box whose entry it
  // refuses.
  keys->on(Edit2, [this] { Q_EMIT customerCodeEntered(); });
  keys->on(Edit3, [this] { Edit4->setFocus(); });
  keys->on(DBEdit2, [this] { DBEdit1->setFocus(); });
  keys->on(DBEdit1, [this] { ComboBox1->setFocus(); });
  keys->on(ComboBox1, [this] { Q_EMIT termConfirmed(); });
  keys->on(DBEdit4, [this] { ComboBox3->setFocus(); });
  keys->on(ComboBox3, [this] { Q_EMIT staffConfirmed(); });
  keys->on(DBEdit3, [this] { DBEdit6->setFocus(); });
  keys->on(DBEdit6, [this] { Q_EMIT discountEntered(); });
  keys->on(ComboBox2, [this] { Q_EMIT tableEntered(); });
  keys->onExit(DBEdit1, [this] { Q_EMIT dateLeft(); });
  keys->onExit(ComboBox3, [this] { Q_EMIT staffLeft(); });
  // The filter is needed for these two boxes only, since termEntered() and staffEntered() are
  // raised from their FocusIn events in eventFilter().
  ComboBox1->installEventFilter(this);
  ComboBox3->installEventFilter(this);
  // activated fires for a choice made by the user, also when the entry was already current, and
  // not for setCurrentIndex(). Filling the lists in setTables() or setStaffNames() therefore emits
  // no tableChosen() or staffChosen().
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { Q_EMIT termChosen(); });
  connect(ComboBox3, &QComboBox::activated, this, [this](int) { Q_EMIT staffChosen(); });
  connect(ComboBox2, &QComboBox::activated, this, [this](int) { Q_EMIT tableChosen(); });

  connect(Button88, &QPushButton::clicked, this, &HeaderPanel::saveClicked);
  connect(SpeedButton6, &QToolButton::clicked, this, &HeaderPanel::cancelClicked);
  connect(Button10, &QPushButton::clicked, this, &HeaderPanel::pickCustomerClicked);
  connect(Button12, &QPushButton::clicked, this, &HeaderPanel::closeBillClicked);
  connect(Button13, &QPushButton::clicked, this, &HeaderPanel::reopenClicked);
  connect(Button50, &QPushButton::clicked, this, &HeaderPanel::ticketClicked);
  connect(Button49, &QPushButton::clicked, this, &HeaderPanel::placeChargeClicked);
  connect(Image104, &widgets::ClickLabel::clicked, this, &HeaderPanel::helpClicked);
}

// Only watches: the event always goes on to the base class and is not consumed here, so the combo
// boxes still handle their focus normally. The cast to QFocusEvent is valid only after the type
// test.
bool HeaderPanel::eventFilter(QObject *obj, QEvent *ev) {
  if (ev->type() == QEvent::FocusIn) {
    // Coming back from another window or a popup is no entering of the box.
    const auto reason = static_cast<QFocusEvent *>(ev)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (obj == ComboBox1) Q_EMIT termEntered();
      else if (obj == ComboBox3) Q_EMIT staffEntered();
    }
  }
  return QWidget::eventFilter(obj, ev);
}

// Caption and box of the bill discount are shown or hidden together. Hiding does not empty the
// box, so discountText() still returns its text for the other kinds.
void HeaderPanel::startScreen(int billKind) {
  Label17->setText(QStringLiteral("รหัสลูกค้า"));
  Label2->setText(QStringLiteral("ชื่อลูกค้า"));
  Label8->setText(QStringLiteral("อ้างถึง"));
  Label24->setVisible(billKind == 1);
  DBEdit6->setVisible(billKind == 1);
  Label6->setText(QStringLiteral("พนักงาน"));
}

// The caption is rebuilt from the fixed part each time, so repeated calls replace the word instead
// of adding to it.
void HeaderPanel::setPlaceWord(const QString &word) { Button49->setText(QStringLiteral("เพิ่มการใช้งาน") + word); }

void HeaderPanel::setTimedSave(bool timed) {
  Button88->setText(timed ? QStringLiteral("บัน&ทึก/เริ่มจับเวลา") : QStringLiteral("บัน&ทึก"));
}

// The second group stays read-only whatever the argument, as its boxes are filled through the
// setters. Read-only boxes can still take the focus and accept setText(). The combo boxes are not
// affected.
void HeaderPanel::setWritable(bool writable) {
  for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit6}) e->setReadOnly(!writable);
  for (QLineEdit *e : {Edit3, Edit4, DBEdit2, DBEdit4}) e->setReadOnly(true);
}

QString HeaderPanel::tableText() const { return ComboBox2->currentText(); }

void HeaderPanel::setTableText(const QString &text) { ComboBox2->setEditText(text); }

// The block silences the combo box's own text signals for code connected to it directly; the
// displayed text still changes.
void HeaderPanel::setTableTextQuietly(const QString &text) {
  ComboBox2->blockSignals(true);
  ComboBox2->setEditText(text);
  ComboBox2->blockSignals(false);
}

void HeaderPanel::setTables(const QStringList &tables) {
  // Blocked for the whole refill, so no listener sees the empty text between clear() and the first
  // table being chosen.
  ComboBox2->blockSignals(true);
  ComboBox2->clear();
  ComboBox2->addItems(tables);
  if (!tables.isEmpty()) ComboBox2->setCurrentIndex(0);
  else ComboBox2->setEditText(QString());
  ComboBox2->blockSignals(false);
}

// Unlike setTables(), lets the combo box's own change signals through. With an empty list the text
// in the box is left as it is.
void HeaderPanel::chooseFirstTable() {
  if (ComboBox2->count() > 0) ComboBox2->setCurrentIndex(0);
}

void HeaderPanel::enableTable() { ComboBox2->setEnabled(true); }

void HeaderPanel::focusTable() { ComboBox2->setFocus(); }

void HeaderPanel::showInUse(bool inUse) { Shape6->setBrushColor(inUse ? QColor(Qt::red) : QColor(Qt::white)); }

QString HeaderPanel::billNoText() const { return DBEdit2->text(); }

void HeaderPanel::setBillNo(const QString &text) { DBEdit2->setText(text); }

void HeaderPanel::focusBillNo() { DBEdit2->setFocus(); }

QString HeaderPanel::dateText() const { return DBEdit1->text(); }

void HeaderPanel::setDateText(const QString &text) { DBEdit1->setText(text); }

QString HeaderPanel::termText() const { return ComboBox1->currentText(); }

void HeaderPanel::setTermText(const QString &text) { ComboBox1->setEditText(text); }

void HeaderPanel::setDueText(const QString &text) { DBEdit4->setText(text); }

void HeaderPanel::focusDue() { DBEdit4->setFocus(); }

QString HeaderPanel::staffText() const { return ComboBox3->currentText(); }

void HeaderPanel::setStaffText(const QString &text) { ComboBox3->setEditText(text); }

// The first name replaces whatever the box showed, so a bill's own staff name has to be set with
// setStaffText() after this call, not before.
void HeaderPanel::setStaffNames(const QStringList &names) {
  ComboBox3->clear();
  for (const QString &n : names) ComboBox3->addItem(n);
  if (ComboBox3->count() > 0) ComboBox3->setCurrentIndex(0);
}

// Moving the focus here from another box passes through eventFilter() and so emits staffEntered(),
// just as a click into the box would.
void HeaderPanel::focusStaff() { ComboBox3->setFocus(); }

void HeaderPanel::highlightStaff(bool on) { fw::setEntryHighlight(ComboBox3, on); }

QString HeaderPanel::referenceText() const { return DBEdit3->text(); }

void HeaderPanel::setReferenceText(const QString &text) { DBEdit3->setText(text); }

void HeaderPanel::clearReference() { DBEdit3->clear(); }

void HeaderPanel::focusReference() { DBEdit3->setFocus(); }

QString HeaderPanel::discountText() const { return DBEdit6->text(); }

void HeaderPanel::setDiscountText(const QString &text) { DBEdit6->setText(text); }

QString HeaderPanel::customerCodeText() const { return Edit2->text(); }

// Fills the code box alone and starts no lookup, as customerCodeEntered() comes from the Enter
// key; name and address have setters of their own.
void HeaderPanel::setCustomerCode(const QString &text) { Edit2->setText(text); }

void HeaderPanel::clearCustomerCode() { Edit2->clear(); }

void HeaderPanel::setCustomerName(const QString &text) { Edit3->setText(text); }

void HeaderPanel::setCustomerAddress(const QString &text) { Edit4->setText(text); }

void HeaderPanel::focusCustomerCode() { Edit2->setFocus(); }

// Read-only boxes are emptied too, since clear() ignores that state. The discount in DBEdit6 and
// the staff in ComboBox3 keep their text and are set through their own setters.
void HeaderPanel::clearBoxes() {
  for (QLineEdit *e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4, Edit2, Edit3, Edit4}) e->clear();
}

void HeaderPanel::focusSave() { Button88->setFocus(); }

void HeaderPanel::setTicketEnabled(bool enabled) { Button50->setEnabled(enabled); }

} // namespace front
