/*
 * Builds the row of timing controls and passes values between them and the screen, without any
 * clock or database of its own. Callers push in the remaining time, length and gauge value, and
 * read the period back through start and end, which join a date picker with a time picker. Clicks
 * leave as signals, so what they do is decided by whoever connects to them. For the gauge, the
 * range has to be set before the value, because the value is fitted to the range in force.
 */
#include "front/timing_strip.h"

#include "front/screen_controls.h"
#include "widgets/boxes.h"
#include "widgets/buddhist_date_edit.h"
#include "widgets/row_list.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace front {

// Lays the row out from left to right: the two stacked pages, the time boxes, a stretch, then the
// captions and list of expired places. Both pages are built whatever the shop's setting, so
// showTimed can switch between them at any moment.
TimingStrip::TimingStrip(QWidget *parent, widgets::RowList *expired) : QWidget(parent) {
  auto *mid = new QHBoxLayout(this);
  mid->setContentsMargins(0, 0, 0, 0);
  mid->setSpacing(4);
  PageControl2 = fw::named(new QStackedWidget(this), "PageControl2");
  time = fw::named(new QWidget(PageControl2), "time");
  notime = fw::named(new QWidget(PageControl2), "notime");
  PageControl2->addWidget(time);
  PageControl2->addWidget(notime);
  {
    auto *g = new QHBoxLayout(time);
    g->setContentsMargins(0, 0, 0, 0);
    DateTimePicker1 = fw::named(new widgets::BuddhistDateEdit(time), "DateTimePicker1");
    DateTimePicker2 = fw::named(new widgets::BuddhistDateEdit(time), "DateTimePicker2");
    DateTimePicker3 = fw::named(new QTimeEdit(time), "DateTimePicker3");
    DateTimePicker4 = fw::named(new QTimeEdit(time), "DateTimePicker4");
    // The seconds must be visible, as periods are counted in seconds.
    for (QTimeEdit *t : {DateTimePicker3, DateTimePicker4}) t->setDisplayFormat("HH:mm:ss");
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) d->setDisplayFormat("dd/MM/yyyy");
    Gauge1 = fw::named(new QProgressBar(time), "Gauge1");
    // A progress bar with both limits at 0 shows a busy animation, so the range starts as 0 to 1
    // until a period is known.
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Gauge1->setMaximumWidth(120);
    g->addWidget(DateTimePicker1);
    g->addWidget(DateTimePicker3);
    g->addWidget(DateTimePicker2);
    g->addWidget(DateTimePicker4);
    g->addWidget(Gauge1);
    Button43 = widgets::pushButton(time, QStringLiteral("Button43"), QStringLiteral("ตั้งเวลา"));
    g->addWidget(Button43);
    // START is kept for the timing dialog (it starts the period); the staff do not see it.
    Button14 = widgets::pushButton(time, QStringLiteral("Button14"), QStringLiteral("START"));
    // It is left out of the layout too, so it takes no room. Calling click() from code still emits
    // the signal while the button is hidden.
    Button14->hide();
  }
  {
    auto *g = new QVBoxLayout(notime);
    g->setContentsMargins(0, 0, 0, 0);
    brandImage = fw::named(new QLabel(notime), "brandImage");
    // The picture is shown within a small frame, scaled, whatever its size.
    brandImage->setFixedSize(160, 48);
    brandImage->setScaledContents(true);
    g->addWidget(brandImage);
  }
  mid->addWidget(PageControl2);
  Label67 = fw::label(this, "Label67", QStringLiteral("00:00:00"));
  Label68 = fw::label(this, "Label68", QStringLiteral("ระยะเวลา"));
  Edit17 = fw::edit(this, "Edit17");
  Edit18 = fw::edit(this, "Edit18");
  Edit19 = fw::edit(this, "Edit19");
  for (QLineEdit *e : {Edit17, Edit18, Edit19}) {
    // Read-only stops typing, not setText, so the strip's own methods can still change these
    // boxes.
    e->setReadOnly(true);
    e->setMaximumWidth(110);
  }
  Label63 = fw::label(this, "Label63", QString());
  Label29 = fw::label(this, "Label29", QString());
  mid->addWidget(Label67);
  mid->addWidget(Edit17);
  mid->addWidget(Edit18);
  mid->addWidget(Label68);
  mid->addWidget(Edit19);
  mid->addStretch(1);
  auto *places = new QVBoxLayout;
  places->setSpacing(0);
  places->addWidget(Label63);
  places->addWidget(Label29);
  mid->addLayout(places);
  DBGrid8 = widgets::makeGrid(this, "DBGrid8", expired);
  DBGrid8->setMaximumHeight(90);
  mid->addWidget(DBGrid8);

  connect(Button43, &QPushButton::clicked, this, &TimingStrip::setTimeClicked);
  connect(Button14, &QPushButton::clicked, this, &TimingStrip::startClicked);
  // The index is dropped: a receiver learns that the list was clicked, but not which row.
  connect(DBGrid8, &QTableView::clicked, this, [this](const QModelIndex &) { Q_EMIT expiredClicked(); });
}

// The word is joined without a space: "โต๊ะ" gives "โต๊ะที่ใช้งาน" and "โต๊ะที่หมดเวลา". Until
// this is called both captions, and so placeCaption, are empty.
void TimingStrip::setPlaceWord(const QString &word) {
  Label63->setText(word + QStringLiteral("ที่ใช้งาน"));
  Label29->setText(word + QStringLiteral("ที่หมดเวลา"));
}

QString TimingStrip::placeCaption() const { return Label63->text(); }

// The length, its caption and the expired list lie outside PageControl2, so changing the page
// would not hide them and they are switched one by one. The remaining time, Edit17, Edit18 and the
// two place captions are left as they are in both modes.
void TimingStrip::showTimed(bool timed) {
  Edit19->setVisible(timed);
  Label68->setVisible(timed);
  if (!timed) Gauge1->hide();
  PageControl2->setCurrentWidget(timed ? time : notime);
  DBGrid8->setVisible(timed);
}

void TimingStrip::showBrand(const QString &path) { widgets::loadPicture(brandImage, path); }

QDate TimingStrip::beginDate() const { return DateTimePicker1->date(); }
QDate TimingStrip::endDate() const { return DateTimePicker2->date(); }
QTime TimingStrip::beginTime() const { return DateTimePicker3->time(); }
QTime TimingStrip::endTime() const { return DateTimePicker4->time(); }
void TimingStrip::setBeginDate(const QDate &d) { DateTimePicker1->setDate(d); }
void TimingStrip::setEndDate(const QDate &d) { DateTimePicker2->setDate(d); }
void TimingStrip::setBeginTime(const QTime &t) { DateTimePicker3->setTime(t); }
void TimingStrip::setEndTime(const QTime &t) { DateTimePicker4->setTime(t); }
QDateTime TimingStrip::start() const { return QDateTime(DateTimePicker1->date(), DateTimePicker3->time()); }
// The end has its own date, so a period may cross midnight: 05/03 23:00:00 to 06/03 01:00:00 is
// 7200 seconds. Setting one end does not move the other.
QDateTime TimingStrip::end() const { return QDateTime(DateTimePicker2->date(), DateTimePicker4->time()); }

// An empty text blanks the label here, whereas an empty Tick::remainingText means "leave it", so
// the caller has to test for that first.
void TimingStrip::setRemaining(const QString &text) { Label67->setText(text); }

// The length in Edit19 is kept; clearLength empties it separately.
void TimingStrip::clearUseBoxes() {
  Edit17->clear();
  Edit18->clear();
}

QString TimingStrip::lengthText() const { return Edit19->text(); }
void TimingStrip::setLength(const QString &text) { Edit19->setText(text); }
void TimingStrip::clearLength() { Edit19->clear(); }

void TimingStrip::setGaugeRange(int maximum) { Gauge1->setRange(0, maximum); }
void TimingStrip::setGaugeMinimumZero() { Gauge1->setMinimum(0); }
// QProgressBar ignores a value outside its range and would keep the old one, so the value is
// clamped: with 0 to 3600, 3700 fills the bar at 3600.
void TimingStrip::setGaugeValue(int value) { Gauge1->setValue(std::clamp(value, Gauge1->minimum(), Gauge1->maximum())); }

} // namespace front
