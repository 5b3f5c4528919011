/*
 * Builds the payment page and reports what the cashier does on it, without calculating anything
 * itself. The constructor creates the controls and turns clicks and Enter into signals; whoever
 * listens works out the amounts and hands texts back through the setters. start() puts the page
 * into its state for a new payment, and showCashBoxes() switches between the cash view and the
 * card or cheque view. Amounts stay plain text in the boxes, so parsing and checking the received
 * text is left to the caller.
 */
#include "front/payment_page.h"

#include "front/screen_controls.h"
#include "shop/money.h"
#include "widgets/enter_keys.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace front {

PaymentPage::PaymentPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("close_bill"));
  auto *outer = new QVBoxLayout(this);
  TabSheet2 = fw::named(new QWidget(this), "TabSheet2");
  outer->addWidget(TabSheet2);
  auto *g = new QGridLayout(TabSheet2);
  g->addWidget(fw::label(TabSheet2, "Label57", QStringLiteral("จำนวนเงิน")), 0, 0);
  Edit22 = fw::edit(TabSheet2, "Edit22");
  // The amount to pay comes from start() only; the cashier can focus and copy it but not alter it.
  Edit22->setReadOnly(true);
  g->addWidget(Edit22, 0, 1);
  Label59 = fw::label(TabSheet2, "Label59", QStringLiteral("รับมา"));
  g->addWidget(Label59, 1, 0);
  Edit21 = fw::edit(TabSheet2, "Edit21");
  g->addWidget(Edit21, 1, 1);
  Label60 = fw::label(TabSheet2, "Label60", QStringLiteral("เงินทอน"));
  g->addWidget(Label60, 2, 0);
  Label61 = fw::label(TabSheet2, "Label61", QString());
  g->addWidget(Label61, 2, 1);
  // The three buttons share the parent TabSheet2, which makes Qt treat them as one exclusive
  // group; giving one another parent would let two stay chosen.
  RadioButton1 = fw::named(new QRadioButton(QStringLiteral("เงินสด"), TabSheet2), "RadioButton1");
  RadioButton2 = fw::named(new QRadioButton(QStringLiteral("บัตรเครดิต"), TabSheet2), "RadioButton2");
  RadioButton3 = fw::named(new QRadioButton(QStringLiteral("เช็ค"), TabSheet2), "RadioButton3");
  g->addWidget(RadioButton1, 3, 0);
  g->addWidget(RadioButton2, 3, 1);
  g->addWidget(RadioButton3, 3, 2);
  Label49 = fw::label(TabSheet2, "Label49", QString());
  g->addWidget(Label49, 4, 0, 1, 3);

  auto *pad = new QGridLayout;
  g->addLayout(pad, 5, 0, 1, 3);
  for (int i = 0; i < 10; ++i) {
    btn_num[i] = fw::button(TabSheet2, QStringLiteral("btn_num%1").arg(i), QString::number(i));
    // Each lambda holds its own copy of the digit, so the button still sends the right text after
    // the loop has moved on.
    const QString digit = QString::number(i);
    connect(btn_num[i], &QPushButton::clicked, this, [this, digit] { Q_EMIT digitClicked(digit); });
  }
  // Places 7 8 9 on top and 1 2 3 at the bottom: for 7, row (9 - 7) / 3 = 0 and column (7 - 1) % 3
  // = 0; for 5, row 1 and column 1. Zero falls outside the formula and starts row 3.
  for (int i = 1; i <= 9; ++i) pad->addWidget(btn_num[i], (9 - i) / 3, (i - 1) % 3);
  pad->addWidget(btn_num[0], 3, 0);
  btn_num_temp = fw::button(TabSheet2, "btn_num_temp", QStringLiteral("."));
  btn_num_clear = fw::button(TabSheet2, "btn_num_clear", QStringLiteral("Clear"));
  btn_num_enter = fw::button(TabSheet2, "btn_num_enter", QStringLiteral("ENTER"));
  btn_num_back = fw::button(TabSheet2, "btn_num_back", QStringLiteral("( x )"));
  pad->addWidget(btn_num_temp, 3, 1);
  pad->addWidget(btn_num_clear, 3, 2);
  pad->addWidget(btn_num_enter, 4, 0, 1, 2);
  pad->addWidget(btn_num_back, 4, 2);
  // The decimal point travels through the same signal as the digits, so a receiver of digitClicked
  // must expect "." too.
  connect(btn_num_temp, &QPushButton::clicked, this, [this] { Q_EMIT digitClicked(QStringLiteral(".")); });
  connect(btn_num_clear, &QPushButton::clicked, this, &PaymentPage::clearClicked);
  connect(btn_num_enter, &QPushButton::clicked, this, &PaymentPage::keypadEnterClicked);

  auto *notes = new QHBoxLayout;
  g->addLayout(notes, 6, 0, 1, 3);
  struct Note {
    const char *name;
    double value;
  };
  const Note list[] = {{"pct1000", 1000}, {"pct500", 500}, {"pct100", 100}, {"pct50", 50},
                       {"pct20", 20},     {"pct10", 10},   {"pct5", 5},     {"pct2", 2},
                       {"pct1", 1},       {"pct05", 0.5},  {"pct025", 0.25}};
  for (const Note &n : list) {
    auto *note = new widgets::ClickLabel(TabSheet2, n.name);
    note->setText(shop::Money(n.value).plain());
    note->setFrameShape(QFrame::Box);
    notes->addWidget(note);
    // The value is copied because list is local to the constructor: a lambda holding a reference
    // to n would outlive it and read a dead object on the first click.
    const double value = n.value;
    connect(note, &widgets::ClickLabel::clicked, this, [this, value] { Q_EMIT noteClicked(value); });
  }
  Button42 = fw::button(TabSheet2, "Button42", QStringLiteral("ชำระทันที"));
  Button40 = fw::button(TabSheet2, "Button40", QStringLiteral("กลับ"));
  g->addWidget(Button42, 7, 0);
  g->addWidget(Button40, 7, 1);

  auto *keys = new widgets::EnterKeys(this);
  keys->on(Edit22, [this] { Edit21->setFocus(); });
  keys->on(Edit21, [this] { Q_EMIT receivedEntered(); });
  // clicked fires for the user's own clicks and not for setChecked, so choosing cash in start()
  // does not emit cashClicked.
  connect(RadioButton1, &QRadioButton::clicked, this, &PaymentPage::cashClicked);
  connect(RadioButton2, &QRadioButton::clicked, this, &PaymentPage::cardClicked);
  connect(RadioButton3, &QRadioButton::clicked, this, &PaymentPage::chequeClicked);
  connect(Button42, &QPushButton::clicked, this, &PaymentPage::payClicked);
  connect(Button40, &QPushButton::clicked, this, &PaymentPage::backClicked);
}

// Since setChecked emits no clicked signal, the cash boxes are shown here directly; otherwise they
// would stay hidden after a card or cheque payment. The detail line and the change are emptied for
// the same reason: the page is reused.
void PaymentPage::start(const QString &amountText) {
  RadioButton1->setChecked(true);
  showCashBoxes(true);
  Label49->clear();
  Edit22->setText(amountText);
  Edit21->setText(QStringLiteral("0"));
  Label61->clear();
  Edit21->setFocus();
}

// Hides the received and change boxes with their captions; the amount to pay stays in view for
// every way of paying. The list names QWidget because its members are labels and an edit.
void PaymentPage::showCashBoxes(bool shown) {
  for (QWidget *w : std::initializer_list<QWidget *>{Label59, Edit21, Label60, Label61}) w->setVisible(shown);
}

bool PaymentPage::cashChosen() const { return RadioButton1->isChecked(); }

void PaymentPage::setDetail(const QString &detail) { Label49->setText(detail); }

QString PaymentPage::receivedText() const { return Edit21->text(); }

// Replaces the whole text and emits none of the page's signals, so a caller that changes it must
// also refresh the change through setChangeText.
void PaymentPage::setReceivedText(const QString &text) { Edit21->setText(text); }

void PaymentPage::focusReceived() { Edit21->setFocus(); }

// isVisible is also false while a parent is hidden, so nothing is focused when the page itself is
// not on screen.
void PaymentPage::focusReceivedIfShown() {
  if (Edit21->isVisible()) Edit21->setFocus();
}

void PaymentPage::setChangeText(const QString &text) { Label61->setText(text); }

void PaymentPage::focusPay() { Button42->setFocus(); }

} // namespace front
