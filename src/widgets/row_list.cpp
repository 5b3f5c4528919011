#include "widgets/row_list.h"

#include "platform/enter_presses.h"

#include "widgets/numbers.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace widgets {

RowList::RowList(QObject *parent) : QAbstractTableModel(parent) {}

void RowList::setColumns(const QList<Column> &columns) {
  beginResetModel();
  columns_ = columns;
  endResetModel();
}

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
  for (int i = 0; i < fields_.size(); ++i) fieldIndex_.insert(fields_[i].toLower(), i);
  rows_ = std::move(rows);
  index_ = rows_.empty() ? -1 : 0;
  open_ = true;
  endResetModel();
  Q_EMIT rowChanged();
}

void RowList::reopen(db::Connection &conn) { open(conn, sql_, binds_); }

bool RowList::readRow(db::Connection &conn, const QString &sql, const Binds &binds, int row) {
  db::Query q(conn, sql);
  for (const auto &b : binds) q.bind(b.first, b.second);
  q.open();
  if (q.eof()) return false;
  std::vector<QVariant> values;
  for (const QString &f : fields_) values.push_back(q.value(f));
  q.close();
  return putRow(row, std::move(values));
}

bool RowList::putRow(int row, std::vector<QVariant> values) {
  if (values.size() != std::size_t(fields_.size())) return false;
  if (row >= 0 && row < count()) {
    rows_[size_t(row)] = std::move(values);
    Q_EMIT dataChanged(createIndex(row, 0), createIndex(row, std::max(0, columnCount() - 1)));
  } else {
    beginInsertRows({}, count(), count());
    rows_.push_back(std::move(values));
    endInsertRows();
  }
  return true;
}

void RowList::removeRow(int row) {
  if (row < 0 || row >= count()) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  if (index_ >= count()) index_ = count() - 1;
  endRemoveRows();
}

namespace {
bool isWhole(const QVariant &v) {
  switch (v.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
    return true;
  default:
    return false;
  }
}
} // namespace

int RowList::findRow(const QString &field, const QVariant &value) const {
  const int f = fieldIndex(field);
  if (f < 0) return -1;
  // Keys compare as text: a server may give an integer where the file gives a long. Two whole
  // numbers compare as numbers, which gives the same answer without a text per row.
  const bool whole = isWhole(value);
  const qlonglong wantNumber = whole ? value.toLongLong() : 0;
  const QString want = value.toString();
  for (int r = 0; r < count(); ++r) {
    const QVariant &cell = rows_[size_t(r)][size_t(f)];
    if (whole && isWhole(cell) ? cell.toLongLong() == wantNumber : cell.toString() == want) return r;
  }
  return -1;
}

QVariant RowList::cell(int row, int field) const {
  if (row < 0 || row >= count() || field < 0 || field >= int(fields_.size())) return {};
  return rows_[size_t(row)][size_t(field)];
}

void RowList::close() {
  beginResetModel();
  rows_.clear();
  index_ = -1;
  open_ = false;
  endResetModel();
}

int RowList::fieldIndex(const QString &field) const { return fieldIndex_.value(field.toLower(), -1); }

bool RowList::hasField(const QString &field) const { return fieldIndex(field) >= 0; }

QVariant RowList::valueAt(int row, const QString &field) const {
  if (row < 0 || row >= count()) return {};
  const int i = fieldIndex(field);
  if (i < 0) return {};
  return rows_[size_t(row)][size_t(i)];
}

QVariant RowList::value(const QString &field) const { return valueAt(index_, field); }

bool RowList::moveTo(int row) {
  if (rows_.empty()) return false;
  row = std::clamp(row, 0, count() - 1);
  index_ = row;
  Q_EMIT rowChanged();
  return true;
}

void RowList::first() { moveTo(0); }
void RowList::prior() { if (index_ > 0) moveTo(index_ - 1); }
void RowList::next() { if (index_ >= 0 && index_ < count() - 1) moveTo(index_ + 1); }
void RowList::last() { moveTo(count() - 1); }

int RowList::findExactNoCase(const QString &field, const QString &text) const {
  for (int r = 0; r < count(); ++r)
    if (valueAt(r, field).toString().compare(text, Qt::CaseInsensitive) == 0) return r;
  return -1;
}

int RowList::findPrefix(const QString &field, const QString &text) const {
  for (int r = 0; r < count(); ++r)
    if (valueAt(r, field).toString().startsWith(text, Qt::CaseSensitive)) return r;
  return -1;
}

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

namespace {
// Paints a cell as the style does, with the laid-out text of each cell kept: Thai text is
// otherwise laid out and shaped again for every cell at every repaint, which is most of the cost
// of drawing a grid. The kept layout is the one the style makes (same options, line width and
// place), so the cell looks the same. A text that does not fit its cell on one line (the style
// elides it), and a cell with a picture, a check box, an editor or the focus, is left to the style.
class CellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *w = opt.widget;
    QStyle *style = w ? w->style() : QApplication::style();
    const Laid *text = laidOut(opt, style);
    if (!text) {
      style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
      return;
    }
    // The cell without its text (background, selection, focus frame), then the text in the pen
    // the style takes for it.
    const QPalette palette = opt.palette;
    const QStyle::State state = opt.state;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    QPalette::ColorGroup cg = state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (cg == QPalette::Normal && !(state & QStyle::State_Active)) cg = QPalette::Inactive;
    p->save();
    p->setPen(palette.color(cg, state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    text->layout.draw(p, QPointF(opt.rect.left() + text->margin, opt.rect.top() + text->top));
    p->restore();
  }

private:
  struct Laid {
    QTextLayout layout;
    int margin = 0;   // of the text inside the cell
    int top = 0;      // of the line inside the cell
  };

  // The text of a plain one-line cell laid out as the style lays it out, or nullptr.
  const Laid *laidOut(const QStyleOptionViewItem &opt, QStyle *style) const {
    // The focus frame is drawn over the text: that one cell is left to the style too.
    if (opt.text.isEmpty() || !opt.showDecorationSelected || (opt.state & (QStyle::State_Editing | QStyle::State_HasFocus)) ||
        (opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)))
      return nullptr;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect box(QPoint(0, 0), opt.rect.size() - QSize(2 * margin, 0));
    if (box.width() <= 0) return nullptr;
    if (opt.font != font_ || style != style_) {
      texts_.clear();
      font_ = opt.font;
      style_ = style;
    }
    const bool wrap = opt.features & QStyleOptionViewItem::WrapText;
    QString key = opt.text;
    key += QChar(0x1f);
    key += QString::number(box.width()) + QLatin1Char(',') + QString::number(box.height()) + QLatin1Char(',') +
           QString::number(int(opt.displayAlignment)) + QLatin1Char(',') + QString::number(int(opt.direction)) +
           QLatin1Char(wrap ? 'w' : 'm');
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      if (texts_.size() > 4096) texts_.clear();
      auto laid = std::make_shared<Laid>();
      QTextOption o;
      o.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
      o.setTextDirection(opt.direction);
      o.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
      laid->layout.setText(opt.text);
      laid->layout.setFont(opt.font);
      laid->layout.setTextOption(o);
      laid->layout.setCacheEnabled(true);
      laid->layout.beginLayout();
      QTextLine line = laid->layout.createLine();
      bool one = line.isValid();
      if (one) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, 0));
        one = !laid->layout.createLine().isValid() && line.naturalTextWidth() <= box.width() &&
              line.height() <= box.height();
      }
      laid->layout.endLayout();
      if (one) {
        laid->margin = margin;
        laid->top = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                        laid->layout.boundingRect().size().toSize(), box).top();
      } else {
        laid.reset();   // elided or on several lines: the style draws it
      }
      it = texts_.insert(key, laid);
    }
    return it->get();
  }
  mutable QFont font_;
  mutable const QStyle *style_ = nullptr;
  mutable QHash<QString, std::shared_ptr<Laid>> texts_;
};
} // namespace

namespace {
// Widens the sections of a grid's header that are narrower than their titles.
class TitleWidths : public QObject {
public:
  explicit TitleWidths(QTableView *view) : QObject(view), view_(view) {
    view->installEventFilter(this);
    QHeaderView *h = view->horizontalHeader();
    connect(h, &QHeaderView::sectionCountChanged, this, [this] { fit(); });
    connectModel();
  }
  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == view_ && (e->type() == QEvent::Show || e->type() == QEvent::FontChange)) fit();
    return false;
  }
  void connectModel() {
    QAbstractItemModel *m = view_->model();
    if (!m || m == model_) return;
    model_ = m;
    connect(m, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
      if (o == Qt::Horizontal) fit();
    });
    connect(m, &QAbstractItemModel::modelReset, this, [this] { fit(); });
  }
  void fit() {
    connectModel();
    QHeaderView *h = view_->horizontalHeader();
    for (int i = 0; i < h->count(); ++i) {
      if (h->isSectionHidden(i)) continue;
      const int need = h->sectionSizeHint(i);
      if (h->sectionSize(i) < need) h->resizeSection(i, need);
    }
  }

private:
  QTableView *view_;
  QPointer<QAbstractItemModel> model_;
};

// A grid that asks for room for every shown column and a few rows, so that a window opens showing
// its list whole where the main window has the room (a layout gives it less where it has not).
class GridView : public QTableView {
public:
  using QTableView::QTableView;
  QSize sizeHint() const override {
    const QSize base = QTableView::sizeHint();
    const QHeaderView *h = horizontalHeader();
    int w = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
            (verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0);
    for (int i = 0; i < h->count(); ++i)
      if (!h->isSectionHidden(i)) w += std::max(h->sectionSize(i), h->sectionSizeHint(i));
    const int rows = 6;
    const int ht = 2 * frameWidth() + h->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() +
                   horizontalScrollBar()->sizeHint().height();
    return {std::max(base.width(), std::min(w, 960)), std::max(base.height(), ht)};
  }
};
} // namespace

void keepRowsInView(QTableView *view, int rows) {
  view->setMinimumHeight(view->horizontalHeader()->sizeHint().height() +
                         rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
}

void keepColumnTitlesWhole(QTableView *view) {
  if (!view || view->property("velmora_title_widths").toBool()) return;
  view->setProperty("velmora_title_widths", true);
  new TitleWidths(view);
}

QTableView *makeGrid(QWidget *parent, const QString &name, RowList *list) {
  auto *view = new GridView(parent);
  view->setObjectName(name);
  view->setModel(list);
  view->setItemDelegate(new CellDelegate(view));
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->setVisible(false);
  view->horizontalHeader()->setStretchLastSection(true);
  keepColumnTitlesWhole(view);
  auto syncing = std::make_shared<bool>(false);
  QObject::connect(list, &RowList::rowChanged, view, [view, list, syncing] {
    if (*syncing) return;
    *syncing = true;
    if (list->index() >= 0) view->selectRow(list->index());
    else view->clearSelection();
    *syncing = false;
  });
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                   [list, syncing](const QModelIndex &cur) {
                     if (*syncing || !cur.isValid() || cur.row() == list->index()) return;
                     *syncing = true;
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
    buttons::pressOnEnter(b);   // the first of them has the focus when a register opens
    lay->addWidget(b);
    return b;
  };
  first_ = mk("nbFirst", "|<");
  prior_ = mk("nbPrior", "<");
  next_ = mk("nbNext", ">");
  last_ = mk("nbLast", ">|");
  connect(first_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->first(); });
  connect(prior_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->prior(); });
  connect(next_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->next(); });
  connect(last_, &QToolButton::clicked, this, [this] { if (list_ && isEnabled()) list_->last(); });
}

void DbNavigator::setList(RowList *list) { list_ = list; }

QToolButton *DbNavigator::button(const QString &name) const { return findChild<QToolButton *>(name); }

} // namespace widgets
