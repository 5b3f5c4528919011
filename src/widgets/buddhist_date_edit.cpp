#include "widgets/buddhist_date_edit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace widgets {

namespace {
// Day, month and year as typed, each part one or two (year: up to four) digits or blanks.
const QRegularExpression kShape(QStringLiteral("^([0-9 ]{0,2})/([0-9 ]{0,2})/([0-9 ]{0,4})$"));
// The same text with a whole four-digit year moved by offset years (a year still being typed is
// left as it is).
QString shiftYear(const QString &text, int offset) {
  const QRegularExpressionMatch m = kShape.match(text);
  if (!m.hasMatch()) return text;
  const QString y = m.captured(3);
  bool ok = false;
  const int year = y.toInt(&ok);
  if (!ok || y.size() != 4 || year + offset < 1000 || year + offset > 9999) return text;
  return text.left(m.capturedStart(3)) + QString::number(year + offset) + text.mid(m.capturedEnd(3));
}
} // namespace

BuddhistDateEdit::BuddhistDateEdit(QWidget *parent) : QDateEdit(parent) {
  // The parts lie where "dd/MM/yyyy" puts them, so that the part under the cursor steps.
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  QCalendarWidget *cal = calendarWidget();
  // The calendar names its months and week days in Thai (the box's own text does not depend on
  // a locale).
  cal->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
  connect(cal, &QCalendarWidget::currentPageChanged, this, [this] { nameCalendarYear(); });
  nameCalendarYear();
  // The date is shown again in this box's own text once it is built.
  setDate(date());
  lineEdit()->installEventFilter(this);
}

bool BuddhistDateEdit::eventFilter(QObject *obj, QEvent *ev) {
  if (obj == lineEdit() && ev->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton) {
    const bool handled = QDateEdit::eventFilter(obj, ev);
    // A plain click (no part dragged over) chooses the part where the cursor now stands.
    if (!lineEdit()->hasSelectedText() && currentSection() != NoSection) setSelectedSection(currentSection());
    return handled;
  }
  return QDateEdit::eventFilter(obj, ev);
}

void BuddhistDateEdit::keyPressEvent(QKeyEvent *ev) {
  // The whole text chosen (Ctrl+A) and a digit typed: the date is typed from its day on.
  if (!ev->text().isEmpty() && ev->text().at(0).isDigit() && lineEdit()->hasSelectedText() &&
      lineEdit()->selectedText() == lineEdit()->text())
    setSelectedSection(DaySection);
  // A "/" typed after a whole part, when the box has already moved on to the next part by itself
  // (that part is chosen whole), is not a second step.
  if (ev->text() == QLatin1String("/") && currentSection() != NoSection && lineEdit()->hasSelectedText() &&
      lineEdit()->selectedText() == sectionText(currentSection())) {
    ev->accept();
    return;
  }
  QDateEdit::keyPressEvent(ev);
}

QString BuddhistDateEdit::textOf(const QDate &d) {
  if (!d.isValid()) return QStringLiteral("  /  /    ");
  return QStringLiteral("%1/%2/%3")
      .arg(d.day(), 2, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.year() + kEraOffset, 4, 10, QLatin1Char('0'));
}

QDate BuddhistDateEdit::dateOf(const QString &text) {
  const QRegularExpressionMatch m = kShape.match(text.trimmed());
  if (!m.hasMatch()) return {};
  bool okD = false, okM = false, okY = false;
  const int d = m.captured(1).trimmed().toInt(&okD);
  const int mo = m.captured(2).trimmed().toInt(&okM);
  const QString ys = m.captured(3).trimmed();
  const int y = ys.toInt(&okY);
  if (!okD || !okM || !okY || ys.size() != 4) return {};
  return QDate(y - kEraOffset, mo, d);
}

QString BuddhistDateEdit::textFromDateTime(const QDateTime &dt) const { return textOf(dt.date()); }

QDateTime BuddhistDateEdit::dateTimeFromText(const QString &text) const {
  const QDate d = dateOf(text);
  return QDateTime(d.isValid() ? d : date(), QTime(0, 0));
}

QValidator::State BuddhistDateEdit::validate(QString &input, int &pos) const {
  // The box's own check of the parts as they are typed (and its moving on from a full part).
  // The box's own check reads the year as a Christian year: it is given the text with that year,
  // so that its month lengths and leap years are those of the date meant.
  const auto parts = [](const QString &t, int &d, int &m, bool &fullYear) {
    const QRegularExpressionMatch x = kShape.match(t);
    d = x.hasMatch() ? x.captured(1).trimmed().toInt() : 0;
    m = x.hasMatch() ? x.captured(2).trimmed().toInt() : 0;
    fullYear = x.hasMatch() && x.captured(3).trimmed().size() == 4;
  };
  int dayBefore = 0, monthBefore = 0;
  bool fullBefore = false;
  parts(input, dayBefore, monthBefore, fullBefore);
  if (wantedDay_ > 0 && (monthBefore != wantedMonth_ || pos <= 2)) {
    // The month or the day itself typed anew: the day noted is no longer wanted.
    wantedDay_ = 0;
  } else if (wantedDay_ > 0 && fullBefore) {
    const QRegularExpressionMatch x = kShape.match(input);
    const QString withDay = QStringLiteral("%1").arg(wantedDay_, 2, 10, QLatin1Char('0')) + input.mid(x.capturedEnd(1));
    if (dateOf(withDay).isValid()) {
      input = withDay;
      dayBefore = wantedDay_;
      wantedDay_ = 0;
    }
  }
  // A day its month has not in the year shown is shortened by the box: it is noted, to be given
  // back once a year that has it is typed.
  if (fullBefore && monthBefore >= 1 && monthBefore <= 12 && dayBefore > 28 && dayBefore <= 31 &&
      !dateOf(input).isValid()) {
    wantedDay_ = dayBefore;
    wantedMonth_ = monthBefore;
  }
  QString christian = shiftYear(input, -kEraOffset);
  const QValidator::State shape = QDateEdit::validate(christian, pos);
  input = shiftYear(christian, kEraOffset);
  if (shape != QValidator::Acceptable) return shape;
  const QDate d = dateOf(input);
  if (d.isValid() && d >= minimumDate() && d <= maximumDate()) return QValidator::Acceptable;
  // A day that its month does not have: not taken.
  return QValidator::Intermediate;
}

void BuddhistDateEdit::fixup(QString &input) const {
  // What cannot be read as a date goes back to the box's last date.
  if (!dateOf(input).isValid()) input = textOf(date());
}

void BuddhistDateEdit::nameCalendarYear() {
  // The calendar's year button names the year of the page shown, in the Buddhist era.
  QCalendarWidget *cal = calendarWidget();
  auto *year = cal ? cal->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton")) : nullptr;
  if (year) year->setText(QString::number(cal->yearShown() + kEraOffset));
}

} // namespace widgets
