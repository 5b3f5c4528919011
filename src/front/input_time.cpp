/*
 * Builds the timing dialog and, on confirmation, hands its period to the ordering screen through
 * the TimingTarget interface. Button presses gather in sum_, which Edit1 mirrors; text typed into
 * Edit1 is read only at confirmation. Both values must pass periodSeconds before the first write.
 * The writes then run in a fixed order inside guardEvent, and the window closes only when the last
 * of them has run.
 */
#include "front/input_time.h"

#include "core/program_globals.h"
#include "core/main_window.h"
#include "core/window_registry.h"
#include "front/timed_use.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace front::timed;

namespace {

struct Step {
  const char *name;
  const char *caption;
  int seconds;
};
// The row order is also the layout: six buttons to a grid line, so the hours fill the first line
// and the minutes the second. Names are read as Latin-1 and captions as UTF-8, so only a caption
// may hold Thai.
const Step kSteps[] = {
    {"Button14", "1 ชม.", 3600},   {"Button22", "2 ชม.", 7200},   {"Button25", "3 ชม.", 10800},
    {"Button3", "4 ชม.", 14400},   {"Button4", "5 ชม.", 18000},   {"Button5", "6 ชม.", 21600},
    {"Button6", "30 นาที", 1800},  {"Button7", "20 นาที", 1200},  {"Button8", "15 นาที", 900},
    {"Button9", "10 นาที", 600},   {"Button10", "5 นาที", 300},   {"Button11", "1 นาที", 60},
};

// The cast to a whole number avoids exponent notation: QString::number on the double 2592000 would
// give "2.592e+06".
QString sumText(double v) { return QString::number(qint64(v)); }

} // namespace

Tinput_time::Tinput_time(QWidget *parent) : ActivatingWindow(parent) {
  setObjectName(QStringLiteral("Tinput_time"));
  setWindowTitle(QStringLiteral(" กำหนดเวลา"));
  // A window of its own above the main window.
  setProperty("standalone", true);
  if (!parent && globals().MAIN) {
    setParent(globals().MAIN, Qt::Dialog);
  } else {
    setWindowFlag(Qt::Dialog, true);
  }
  setPlacement(Placement::Centred);
  // A QPointer, so it turns null by itself when the ordering screen is destroyed; serve() can
  // replace it.
  opener_ = windows::instance(QStringLiteral("Tfood_wide"));

  auto *v = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  auto *l1 = new QLabel(QStringLiteral("จำนวนเวลา"), this);
  l1->setObjectName(QStringLiteral("Label1"));
  Edit1 = new QLineEdit(QStringLiteral("1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(10);
  Edit1->setAlignment(Qt::AlignRight);
  auto *l2 = new QLabel(QStringLiteral("วินาที"), this);
  l2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(QStringLiteral("00:00:00"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  QFont big = Label3->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  Label3->setFont(big);
  Edit1->setFont(big);
  top->addWidget(l1);
  top->addWidget(Edit1, 1);
  top->addWidget(l2);
  top->addSpacing(12);
  top->addWidget(Label3);
  v->addLayout(top);

  auto *grid = new QGridLayout;
  int i = 0;
  for (const Step &s : kSteps) {
    auto *b = widgets::pushButton(this, QString::fromLatin1(s.name), QString::fromUtf8(s.caption));
    b->setMinimumSize(96, 44);
    const int seconds = s.seconds;
    connect(b, &QPushButton::clicked, this, [this, seconds] { AddSeconds(seconds); });
    grid->addWidget(b, i / 6, i % 6);
    ++i;
  }
  v->addLayout(grid);

  auto *bar = new QHBoxLayout;
  Button1 = widgets::pushButton(this, QStringLiteral("Button1"), QStringLiteral("Clear"));
  Button12 = widgets::pushButton(this, QStringLiteral("Button12"), QStringLiteral("ยกเลิก"));
  Button2 = widgets::pushButton(this, QStringLiteral("Button2"), QStringLiteral("กลับ / ใช้งาน"));
  for (QPushButton *b : {Button1, Button12, Button2}) b->setMinimumHeight(40);
  bar->addWidget(Button1);
  bar->addStretch(1);
  bar->addWidget(Button12);
  bar->addWidget(Button2);
  v->addLayout(bar);
  connect(Button1, &QPushButton::clicked, this, &Tinput_time::Button1Click);
  connect(Button12, &QPushButton::clicked, this, &Tinput_time::Button12Click);
  connect(Button2, &QPushButton::clicked, this, &Tinput_time::Button2Click);

  auto *keys = new widgets::EnterKeys(this);
  keys->on(Edit1, [this] { Button2->setFocus(); });
}

void Tinput_time::FormActivate() {
  if (!placed_) {
    // Over the middle of the main window (or of the screen) when it first shows.
    placed_ = true;
    const QRect area = parentWidget() ? parentWidget()->frameGeometry()
                                      : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
  }
  Edit1->setFocus();
}

// Null when the opener is gone, and also when it is a widget that does not implement TimingTarget.
TimingTarget *Tinput_time::target() const { return opener_ ? dynamic_cast<TimingTarget *>(opener_.data()) : nullptr; }

// Replaces whatever was typed in the box: with 3600 in the sum, 1800 more shows 5400 even if 99
// had been typed.
void Tinput_time::AddSeconds(int seconds) {
  sum_ += seconds;
  Edit1->setText(sumText(sum_));
}

void Tinput_time::Button1Click() {
  sum_ = 0;
  Edit1->setText(QStringLiteral("0"));
}

void Tinput_time::Button12Click() { close(); }

void Tinput_time::Button2Click() {
  TimingTarget *t = target();
  if (!t) {
    // The ordering screen it served is gone: nothing to write.
    close();
    return;
  }
  const std::optional<qint64> typed = periodSeconds(Edit1->text());
  // The sum goes through the same check as the typed text, so either one out of range stops the
  // save before anything is written.
  const std::optional<qint64> period = periodSeconds(sumText(sum_));
  if (!typed || !period) {
    dlg::ShowMessage(kBadPeriod);
    Edit1->setFocus();
    return;
  }
  // Set as the last step, so an exception on the way leaves the dialog open.
  bool written = false;
  guardEvent([&] {
    // The typed seconds go in first and leave the start pickers alone; the second call replaces
    // them with the sum and writes the start too. With a sum of 5400 and 7200 typed, the gauge
    // gets 7200 and the period ends as 5400.
    QDateTime start = t->timingStart();
    t->setTimingPeriod(start, *typed, false);
    Edit1->setText(sumText(sum_));
    t->setTimingGauge(*typed);
    clearExpire(t->timingConnection(), t->timingBill());
    start = t->timingStart();
    t->setTimingPeriod(start, *period, true);
    Label3->setText(lengthText(*period));
    // Comes after both period writes, because it stores in the bill what they set.
    t->startTimedUse();
    written = true;
  });
  if (written) close();
}

VELMORA_REGISTER_WINDOW(Tinput_time)
