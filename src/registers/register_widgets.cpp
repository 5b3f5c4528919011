/*
 * Provides the shared pieces the register windows are built from: strict number parsing and
 * formatting, an in-memory query result with a current row, widgets that follow it, and helpers
 * for keys, activation and pictures. RowList is the centre: open loads the rows, moveTo changes
 * the current one, and rowChanged tells listeners. The grid from makeGrid works both ways,
 * selecting the list's current row and passing the user's selection back through moveTo, while
 * DbNavigator only sends moves. RowList needs an open before reopen has a query to repeat.
 */
#include "registers/register_widgets.h"

#include "platform/errors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <cmath>

namespace registers {

// ------------------------------------------------------------------ numbers

std::optional<double> parseNumber(const QString &text) {
  // Blank text gives no value instead of 0, so a caller can tell an empty box from a typed zero. "
  // 12.5 " gives 12.5, while "1,5" is refused because of the comma.
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  for (QChar c : t) {
    // Digits, sign, decimal point and exponent only; no separators, no words such as "inf".
    if (!(c.isDigit() && c.unicode() < 128) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
      return std::nullopt;
  }
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  // Well-formed characters are not enough: "1e999" passes the loop but is too large for a double,
  // and "1-2" is no number.
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Blank text throws as well as malformed text, because parseNumber returns no value for both. Use
// variantNumber where unreadable input should count as 0.
double toNumber(const QString &text) {
  auto v = parseNumber(text);
  if (!v) throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  return *v;
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 reads 0.3. Very large values
// switch to exponent form, which parseNumber accepts back. The zero test also catches negative
// zero, which would otherwise print a minus sign.
QString numberText(double v) {
  if (v == 0) return QStringLiteral("0");
  return QString::number(v, 'g', 15);
}

// Fixed notation without an exponent, with as many digits as are needed to read the same double
// back. Unlike numberText, it therefore shows 0.1 + 0.2 as 0.30000000000000004.
QString shortestNumberText(double v) {
  if (v == 0) return QStringLiteral("0");
  return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// Null and unreadable text both become 0 and nothing is thrown. A missing field therefore also
// counts as 0, since valueAt returns an empty variant for it.
double variantNumber(const QVariant &v) {
  if (v.isNull()) return 0.0;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (ok) return d;
  auto p = parseNumber(v.toString());
  return p ? *p : 0.0;
}

// ------------------------------------------------------------------ RowList

RowList::RowList(QObject *parent) : QAbstractTableModel(parent) {}

void RowList::setColumns(const QList<Column> &columns) {
  beginResetModel();
  columns_ = columns;
  endResetModel();
}

// The whole result is fetched before any member changes, so an exception from the query leaves the
// old rows, index and SQL in place.
void RowList::open(db::Connection &conn, const QString &sql, const Binds &binds) {
  db::Query q(conn, sql);
  for (const auto &b : binds) q.bind(b.first, b.second);
  q.open();
  QStringList fields = q.fieldNames();
  auto rows = q.fetchAll();
  q.close();
  beginResetModel();
  sql_ = sql;
  binds_ = binds;
  fields_ = fields;
  fieldIndex_.clear();
  // Names are stored in lower case to match the lookup in fieldIndex. If two columns share a name,
  // the later one is found.
  for (int i = 0; i < fields_.size(); ++i) fieldIndex_.insert(fields_[i].toLower(), i);
  rows_ = std::move(rows);
  // Must be set before endResetModel, because the modelReset handler in makeGrid reads index() to
  // select the row.
  index_ = rows_.empty() ? -1 : 0;
  open_ = true;
  endResetModel();
  // Also sent for an empty result, with index -1, so listeners can clear what they show.
  Q_EMIT rowChanged();
}

// Goes back to the first row; a caller that wants to stay on a record has to find it again. The
// arguments are the members themselves, so the assignments in open are self-assignments here.
void RowList::reopen(db::Connection &conn) { open(conn, sql_, binds_); }

// The SQL and binds are kept, so reopen still works afterwards. Views are reset, but rowChanged is
// not sent.
void RowList::close() {
  beginResetModel();
  rows_.clear();
  index_ = -1;
  open_ = false;
  endResetModel();
}

int RowList::fieldIndex(const QString &field) const { return fieldIndex_.value(field.toLower(), -1); }

bool RowList::hasField(const QString &field) const { return fieldIndex(field) >= 0; }

// A row out of range or an unknown field gives an empty variant. This is what makes value() usable
// on an empty list, where index_ is -1.
QVariant RowList::valueAt(int row, const QString &field) const {
  if (row < 0 || row >= count()) return {};
  const int i = fieldIndex(field);
  if (i < 0) return {};
  return rows_[size_t(row)][size_t(i)];
}

QVariant RowList::value(const QString &field) const { return valueAt(index_, field); }

// Out-of-range rows are clamped: with 5 rows, 9 goes to row 4 and -3 to row 0. The signal is sent
// even if the row stays the same, so listeners refresh.
bool RowList::moveTo(int row) {
  if (rows_.empty()) return false;
  row = std::clamp(row, 0, count() - 1);
  index_ = row;
  Q_EMIT rowChanged();
  return true;
}

void RowList::first() { moveTo(0); }
// Does nothing on the first row, so no rowChanged is sent there; first() and last() send it again
// even when already in place.
void RowList::prior() { if (index_ > 0) moveTo(index_ - 1); }
void RowList::next() { if (index_ >= 0 && index_ < count() - 1) moveTo(index_ + 1); }
void RowList::last() { moveTo(count() - 1); }

// Compares the whole value. Empty text finds the first row whose field is empty or null, and also
// row 0 if the field does not exist.
int RowList::findExactNoCase(const QString &field, const QString &text) const {
  for (int r = 0; r < count(); ++r)
    if (valueAt(r, field).toString().compare(text, Qt::CaseInsensitive) == 0) return r;
  return -1;
}

// Case matters here, unlike in findExactNoCase. Empty text is a prefix of everything and finds row
// 0.
int RowList::findPrefix(const QString &field, const QString &text) const {
  for (int r = 0; r < count(); ++r)
    if (valueAt(r, field).toString().startsWith(text, Qt::CaseSensitive)) return r;
  return -1;
}

// Qt asks for the children of each cell too; a flat table has to answer 0 for a valid parent.
int RowList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }
int RowList::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant RowList::data(const QModelIndex &idx, int role) const {
  if (!idx.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const QVariant v = valueAt(idx.row(), columns_.value(idx.column()).field);
  if (v.typeId() == QMetaType::Double) return numberText(v.toDouble());
  return v.toString();
}

QVariant RowList::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (o == Qt::Horizontal) return columns_.value(section).title;
  return section + 1;
}

QTableView *makeGrid(QWidget *parent, const QString &name, RowList *list) {
  auto *view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(list);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->setVisible(false);
  view->horizontalHeader()->setStretchLastSection(true);
  // Stops the echo between list and view, since selecting a row would otherwise call moveTo and
  // send rowChanged again. It is shared because the three handlers outlive this function and must
  // see the same flag.
  auto syncing = std::make_shared<bool>(false);
  QObject::connect(list, &RowList::rowChanged, view, [view, list, syncing] {
    if (*syncing) return;
    *syncing = true;
    if (list->index() >= 0) view->selectRow(list->index());
    else view->clearSelection();
    *syncing = false;
  });
  // Has to come after setModel, which creates the selection model connected here.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                   [list, syncing](const QModelIndex &cur) {
                     if (*syncing || !cur.isValid() || cur.row() == list->index()) return;
                     *syncing = true;
                     // The flag silences only this view's own handler; other listeners of
                     // rowChanged still run during the move.
                     list->moveTo(cur.row());
                     *syncing = false;
                   });
  // The model is reset by every re-open, which replaces the selection model's rows.
  QObject::connect(list, &QAbstractItemModel::modelReset, view, [view, list, syncing] {
    *syncing = true;
    if (list->index() >= 0) view->selectRow(list->index());
    *syncing = false;
  });
  return view;
}

// ------------------------------------------------------------------ DbNavigator

DbNavigator::DbNavigator(QWidget *parent, const QString &name) : QWidget(parent) {
  setObjectName(name);
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  auto mk = [&](const QString &n, const QString &text) {
    auto *b = new QToolButton(this);
    b->setObjectName(n);
    b->setText(text);
    lay->addWidget(b);
    return b;
  };
  first_ = mk("nbFirst", "|<");
  prior_ = mk("nbPrior", "<");
  next_ = mk("nbNext", ">");
  last_ = mk("nbLast", ">|");
  // list_ is read at click time, so setList may be called later or switch to another list; until
  // then clicks do nothing.
  connect(first_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->first(); });
  connect(prior_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->prior(); });
  connect(next_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->next(); });
  connect(last_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->last(); });
}

void DbNavigator::setList(RowList *list) { list_ = list; }

QToolButton *DbNavigator::button(const QString &name) const { return findChild<QToolButton *>(name); }

// ------------------------------------------------------------------ RadioGroup

RadioGroup::RadioGroup(QWidget *parent, const QString &name, const QString &title, const QStringList &items)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  setObjectName(name);
  // setItems adds its buttons through layout(), so the layout must exist before that call.
  new QVBoxLayout(this);
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    if (!silent_) Q_EMIT changed(id);
  });
  setItems(items);
}

void RadioGroup::setItems(const QStringList &items) {
  const int old = itemIndex();
  for (auto *r : radios_) {
    group_->removeButton(r);
    delete r;
  }
  radios_.clear();
  for (int i = 0; i < items.size(); ++i) {
    auto *r = new QRadioButton(items[i], this);
    r->setObjectName(objectName() + "_" + QString::number(i));
    // The id is the item's position, which lets itemIndex return checkedId directly, with -1 when
    // nothing is checked.
    group_->addButton(r, i);
    layout()->addWidget(r);
    radios_ << r;
  }
  Q_UNUSED(old);
}

QStringList RadioGroup::items() const {
  QStringList out;
  for (auto *r : radios_) out << r->text();
  return out;
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

// Setting the current index again sends nothing. Otherwise changed is sent once, with the
// resulting index: 7 in a group of three items clears the choice and reports -1.
void RadioGroup::setItemIndex(int index) {
  if (index == itemIndex()) return;
  silent_ = true;
  if (index < 0 || index >= radios_.size()) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while clearing.
    group_->setExclusive(false);
    for (auto *r : radios_) r->setChecked(false);
    group_->setExclusive(true);
  } else {
    radios_[index]->setChecked(true);
  }
  silent_ = false;
  Q_EMIT changed(itemIndex());
}

QRadioButton *RadioGroup::radio(int index) const { return radios_.value(index); }

// ------------------------------------------------------------------ ClickLabel

ClickLabel::ClickLabel(QWidget *parent, const QString &name) : QLabel(parent) { setObjectName(name); }

void ClickLabel::mouseReleaseEvent(QMouseEvent *e) {
  QLabel::mouseReleaseEvent(e);
  // Releasing outside the label cancels the click, as with a button.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

QToolButton *toolButton(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *bar) {
  auto *b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  // A click leaves the focus in the edit box, so it does not by itself trigger an action
  // registered with EnterKeys::onExit.
  b->setFocusPolicy(Qt::NoFocus);
  if (bar) bar->addWidget(b);
  return b;
}

ClickLabel *helpPicture(QWidget *parent, const QString &name, QBoxLayout *bar) {
  auto *help = new ClickLabel(parent, name);
  help->setText(QStringLiteral("(?)"));
  help->setCursor(Qt::PointingHandCursor);
  // Unlike in toolButton, bar must not be null.
  bar->addWidget(help);
  return help;
}

// ------------------------------------------------------------------ EnterKeys

void EnterKeys::on(QWidget *box, std::function<void()> action) {
  // One action is kept per box, so a later call replaces the earlier one.
  enter_.insert(box, action);
  box->installEventFilter(this);
  if (auto *cb = qobject_cast<QComboBox *>(box); cb && cb->lineEdit()) {
    // In an editable combo box the inner line edit has the focus and gets the keys, so it needs
    // the same action and filter.
    enter_.insert(cb->lineEdit(), action);
    cb->lineEdit()->installEventFilter(this);
  }
}

// For A, B, C this links A to B and B to C; the last box gets no action. To give a chained box its
// own Enter action, call on() after chain().
void EnterKeys::chain(const QList<QWidget *> &order) {
  for (int i = 0; i + 1 < order.size(); ++i) {
    QWidget *to = order[i + 1];
    on(order[i], [to] { to->setFocus(Qt::TabFocusReason); });
  }
}

void EnterKeys::onExit(QWidget *box, std::function<void()> action) {
  exit_.insert(box, action);
  box->installEventFilter(this);
}

bool EnterKeys::eventFilter(QObject *obj, QEvent *ev) {
  if (ev->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(ev);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && enter_.contains(obj)) {
      // Taken as a copy, so the action may register another one for the same box while it runs.
      auto action = enter_.value(obj);
      action();
      // The key is consumed, so neither the box nor its window reacts to Enter as well.
      return true;
    }
  } else if (ev->type() == QEvent::FocusOut && !exitsStopped_ && exit_.contains(obj)) {
    auto *f = static_cast<QFocusEvent *>(ev);
    // Switching to another window or opening a popup, such as a context menu, does not count as
    // leaving the box.
    if (f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason) {
      auto action = exit_.value(obj);
      action();
    }
  }
  return QObject::eventFilter(obj, ev);
}

// ------------------------------------------------------------------ ActivatingWindow

ActivatingWindow::ActivatingWindow(QWidget *parent) : QWidget(parent) {}

void ActivatingWindow::setPlacement(Placement p, QPoint topLeft) {
  placement_ = p;
  topLeft_ = topLeft;
}

// Does its work once, and only when the parent is an MDI frame. It is called from showEvent
// because the frame has to be the parent by then.
void ActivatingWindow::hookFrame() {
  if (hooked_) return;
  auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
  if (!sub) return;
  hooked_ = true;
  if (borderless_) sub->setWindowFlags(sub->windowFlags() | Qt::FramelessWindowHint);
  QMdiArea *area = sub->mdiArea();
  if (!area) return;
  if (placement_ == Placement::TopLeft) {
    sub->move(topLeft_);
  } else if (placement_ == Placement::Centred) {
    const QSize a = area->viewport()->size();
    const QSize s = sub->sizeHint().expandedTo(sub->size());
    // In an area 800 wide, a window of 600 goes to x = 100; one of 1000 would get -100 and is held
    // at 0, keeping its top left corner visible.
    sub->move(std::max(0, (a.width() - s.width()) / 2), std::max(0, (a.height() - s.height()) / 2));
  }
  // A child window is activated when another child was active before it (as the main window's
  // MDI area does it); a return from a message box is no new activation.
  auto active = std::make_shared<bool>(true);
  QPointer<QMdiSubWindow> mine(sub);
  // The flag starts as true because showEvent calls FormActivate itself; the frame's first
  // activation must not count a second time.
  connect(area, &QMdiArea::subWindowActivated, this, [this, active, mine](QMdiSubWindow *w) {
    // The area reports null when no child is active, for example while another window has the
    // focus. The flag stays as it is, so coming back is not taken for a switch between children.
    if (!w) return;
    if (w == mine) {
      if (!*active) {
        *active = true;
        FormActivate();
      }
    } else {
      *active = false;
    }
  });
}

void ActivatingWindow::showEvent(QShowEvent *e) {
  QWidget::showEvent(e);
  if (shownOnce_) return;
  shownOnce_ = true;
  // Placement comes before FormActivate, so that runs with the window already hooked and
  // positioned. Later shows return above and do not activate from here.
  hookFrame();
  if (!parentWidget() && placement_ == Placement::Centred) {
    if (QScreen *s = screen()) {
      const QRect r = s->availableGeometry();
      move(r.center() - QPoint(width() / 2, height() / 2));
    }
  }
  FormActivate();
}

void ActivatingWindow::changeEvent(QEvent *e) {
  QWidget::changeEvent(e);
  // Covers windows without a parent, which have no MDI area to report activation. Each regained
  // activation counts here, including a return from a message box, so FormActivate must tolerate
  // repeated calls.
  if (e->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow() && shownOnce_) FormActivate();
}

void setComboText(QComboBox *box, const QString &text) {
  if (!box) return;
  // A fixed list can only show its own entries: text that is not found gives index -1 and leaves
  // the box without a selection.
  if (box->isEditable()) box->setEditText(text);
  else box->setCurrentIndex(box->findText(text));
}

namespace {
// Limits only what the user types. A maximum length on the box would also cut text set by the
// program, whereas a validator leaves a longer stored value whole.
class TypingLimit : public QValidator {
public:
  TypingLimit(QObject *parent, int length) : QValidator(parent), length_(length) {}
  State validate(QString &input, int &) const override { return input.size() <= length_ ? Acceptable : Invalid; }

private:
  int length_;
};
} // namespace

void limitTyping(QLineEdit *box, int length) {
  if (!box) return;
  // Lifts any shorter maximum, which would still truncate; 32767 is the default of QLineEdit.
  box->setMaxLength(32767);
  // The box owns the validator. While its text is over the limit, QLineEdit holds back
  // returnPressed and editingFinished.
  box->setValidator(new TypingLimit(box, length));
}

bool loadPicture(QLabel *label, const QString &path) {
  QPixmap pm;
  if (path.isEmpty() || !pm.load(path)) {
    // Clears the label on failure, so the picture shown before does not stay beside a record it
    // does not belong to.
    label->clear();
    return false;
  }
  label->setPixmap(pm);
  return true;
}

} // namespace registers
