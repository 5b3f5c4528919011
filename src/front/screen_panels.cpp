/*
 * Builds four small widgets out of named controls; their only state is what the boxes, radio
 * buttons and visibility hold. Clicks are passed straight on as signals, so checking a password,
 * printing or leaving a page is left to whoever is connected. That side reads the typed text
 * through the getters and then calls back, for example showGranted or closeLogin, to move the
 * panel to its next state.
 */
#include "front/screen_panels.h"

#include "front/screen_controls.h"
#include "widgets/enter_keys.h"
#include "widgets/row_list.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace front {

SupervisorPanel::SupervisorPanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel20"));
  auto *g = new QGridLayout(this);
  g->addWidget(fw::label(this, "Label71", QStringLiteral("ชื่อผู้ใช้")), 0, 0);
  Edit16 = fw::edit(this, "Edit16");
  g->addWidget(Edit16, 0, 1);
  g->addWidget(fw::label(this, "Label72", QStringLiteral("รหัสผ่าน")), 1, 0);
  Edit20 = fw::edit(this, "Edit20");
  Edit20->setEchoMode(QLineEdit::Password);
  g->addWidget(Edit20, 1, 1);
  Button16 = fw::button(this, "Button16", QStringLiteral("เข้าใช้งาน"));
  Button15 = fw::button(this, "Button15", QStringLiteral("อนุญาติให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."));
  // A hidden widget takes no room in the grid, so this row stays closed until showGranted opens
  // it.
  Button15->hide();
  g->addWidget(Button16, 2, 1);
  g->addWidget(Button15, 3, 0, 1, 2);

  // Enter leads from the name to the password and on to Button16, where a further Enter presses
  // the button.
  auto *keys = new widgets::EnterKeys(this);
  keys->on(Edit16, [this] { Edit20->setFocus(); });
  keys->on(Edit20, [this] { Button16->setFocus(); });
  connect(Button16, &QPushButton::clicked, this, &SupervisorPanel::loginClicked);
  connect(Button15, &QPushButton::clicked, this, &SupervisorPanel::endClicked);
}

// Also undoes showGranted: the boxes and Button16 it hid would otherwise stay hidden at the next
// login.
void SupervisorPanel::showLogin(bool focusName) {
  Edit16->clear();
  Edit20->clear();
  for (QWidget *w : std::initializer_list<QWidget *>{Edit16, Edit20, Button16}) w->show();
  Button15->hide();
  show();
  raise();
  if (focusName) Edit16->setFocus();
}

QString SupervisorPanel::userName() const { return Edit16->text(); }

QString SupervisorPanel::password() const { return Edit20->text(); }

void SupervisorPanel::clearPassword() { Edit20->clear(); }

void SupervisorPanel::focusName() { Edit16->setFocus(); }

// The boxes are hidden but not emptied, so userName goes on returning the name until something
// clears it.
void SupervisorPanel::showGranted() {
  Edit16->hide();
  Edit20->hide();
  Button16->hide();
  Button15->show();
  Button15->setFocus();
}

// Leaves the visibility of the single controls as it is; showLogin sets it again the next time.
void SupervisorPanel::closeLogin() {
  Edit16->clear();
  Edit20->clear();
  hide();
}

SlipRangePanel::SlipRangePanel(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel18"));
  auto *g = new QGridLayout(this);
  g->setContentsMargins(4, 2, 4, 2);
  // Qt makes radio buttons with the same parent exclusive, so with this one checked at the start
  // there is one target for takeTime.
  RadioButton4 = fw::named(new QRadioButton(QStringLiteral("ตั้งแต่เวลา"), this), "RadioButton4");
  RadioButton4->setChecked(true);
  RadioButton5 = fw::named(new QRadioButton(QStringLiteral("ถึงแต่เวลา"), this), "RadioButton5");
  Edit9 = fw::edit(this, "Edit9");
  Edit11 = fw::edit(this, "Edit11");
  for (QLineEdit *e : {Edit9, Edit11}) {
    // The length of hh:mm:ss. Qt also cuts text set by code, so takeTime with 10:15:30.250 leaves
    // 10:15:30. The form is not checked here: the getters return whatever was typed, or an empty
    // string.
    e->setMaxLength(8);
    e->setMaximumWidth(90);
    e->setPlaceholderText(QStringLiteral("hh:mm:ss"));
  }
  Button51 = fw::button(this, "Button51", QStringLiteral("พิมพ์"));
  Button52 = fw::button(this, "Button52", QStringLiteral("close"));
  Button53 = fw::button(this, "Button53", QStringLiteral("Clear"));
  g->addWidget(RadioButton4, 0, 0);
  g->addWidget(Edit9, 0, 1);
  g->addWidget(RadioButton5, 0, 2);
  g->addWidget(Edit11, 0, 3);
  g->addWidget(Button51, 0, 4);
  g->addWidget(Button53, 0, 5);
  g->addWidget(Button52, 0, 6);
  // The empty column 7 takes the spare width and keeps the controls packed together.
  g->setColumnStretch(7, 1);
  connect(Button51, &QPushButton::clicked, this, &SlipRangePanel::printClicked);
  connect(Button52, &QPushButton::clicked, this, &SlipRangePanel::closeClicked);
  connect(Button53, &QPushButton::clicked, this, &SlipRangePanel::clearClicked);
}

// Resets the times only; the radio choice stays as it was last set.
void SlipRangePanel::start() {
  clearTimes();
  show();
  Edit9->setFocus();
}

void SlipRangePanel::clearTimes() {
  Edit9->clear();
  Edit11->clear();
}

// The radio buttons decide, not the focus: with RadioButton5 checked, 18:30:00 goes to Edit11 even
// while the cursor is in Edit9.
void SlipRangePanel::takeTime(const QString &time) {
  if (RadioButton4->isChecked()) Edit9->setText(time);
  else if (RadioButton5->isChecked()) Edit11->setText(time);
}

QString SlipRangePanel::fromTime() const { return Edit9->text(); }

QString SlipRangePanel::toTime() const { return Edit11->text(); }

// Offers the explanation and the way back; the page itself changes no status.
ReopenPage::ReopenPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("status"));
  auto *v = new QVBoxLayout(this);
  Label70 = fw::label(this, "Label70", QStringLiteral("ปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่"));
  v->addWidget(Label70);
  Button18 = fw::button(this, "Button18", QStringLiteral("กลับหน้าหลัก"));
  v->addWidget(Button18);
  v->addStretch(1);
  connect(Button18, &QPushButton::clicked, this, &ReopenPage::backClicked);
}

LinesPage::LinesPage(QWidget *parent, widgets::RowList *lines) : QWidget(parent) {
  setObjectName(QStringLiteral("product_seek"));
  auto *v = new QVBoxLayout(this);
  Label15 = new QLabel(this);
  Label15->setObjectName(QStringLiteral("Label15"));
  v->addWidget(Label15);
  DBGrid6 = widgets::makeGrid(this, "DBGrid6", lines);
  // The grid is the one item with a stretch factor, so it gets the height left over by the caption
  // and the button.
  v->addWidget(DBGrid6, 1);
  Button30 = fw::button(this, "Button30", QStringLiteral("กลับ"));
  v->addWidget(Button30);
  connect(Button30, &QPushButton::clicked, this, &LinesPage::backClicked);
}

void LinesPage::setCaption(const QString &text) { Label15->setText(text); }

} // namespace front
