/*
 * Shared ground for report windows: SQL text fragments, a table model, a window that runs a query
 * and shows its rows, and builders for printed list layouts. A processing starts with
 * beginProcessing, which freezes the chosen period and empties Query1; the caller adds SQL and
 * conditions, and openQuery1 then streams the result into the spool rows_. Grid, totals and
 * previews read that spool, while the CSV export works from Query1 itself. The model holds a bare
 * pointer to the spool, so it is detached before the rows are replaced. Printed elements are found
 * again by a prefix plus a field name, which ties the builders to the functions that later show,
 * hide or fill them.
 */
#include "reports/report_frame.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_mask.h"
#include "platform/schema.h"
#include "platform/textfile.h"
#include "settings/form_util.h"
#include "widgets/row_list.h"

#include <QApplication>
#include <QCalendarWidget>
#include "widgets/buddhist_date_edit.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace reports {

// ------------------------------------------------------------------ SQL fragments

bool knownDialect(const QString &installId) {
  // Spaces around the id are ignored, so " 2 " is known, while an empty id or "5" is not.
  // dateKeyExpr relies on this test before it builds anything.
  const QString id = installId.trimmed();
  return id == "1" || id == "2" || id == "3" || id == "4";
}

// Positions count from 1, as in SQL, unlike QString::mid, which counts from 0.
QString substrExpr(const QString &installId, const QString &column, int start, int length) {
  return db::Dialect(installId).substr(column, start, length);
}

QString concatExpr(const QString &installId, const QStringList &parts) {
  return db::Dialect(installId).concat(parts);
}

// Dialects "2" and "1" have their own function name; every other id, known or not, gets length().
QString lengthExpr(const QString &installId, const QString &column) {
  const QString id = installId.trimmed();
  if (id == "2") return QStringLiteral("len(%1)").arg(column);
  if (id == "1") return QStringLiteral("char_length(%1)").arg(column);
  return QStringLiteral("length(%1)").arg(column);
}

// The caller passes the same taken list for each table of a join. The first table keeps its plain
// names, and a later one gets a suffix where they clash: if cust_no is already taken, the next
// cust_no is selected as "cust_no_1". Case is ignored in the comparison, so the order of the calls
// decides which table owns the plain name.
QString allColumnsSql(const QString &table, QStringList &taken) {
  QStringList parts;
  for (const QString &c : schema::columnsOf(table)) {
    QString alias = c;
    if (taken.contains(alias, Qt::CaseInsensitive)) alias += QStringLiteral("_1");
    taken << alias;
    parts << QStringLiteral("%1.%2 as \"%3\"").arg(table, c, alias);
  }
  return parts.join(QStringLiteral(", "));
}

// Turns a stored dd/MM/yyyy text into yyyyMMdd, so that comparing texts gives date order:
// '05/03/2567' becomes '25670305'. The result must keep the same shape as periodKey, since the two
// are compared with each other. An unknown dialect gives an empty string.
QString dateKeyExpr(const QString &installId, const QString &column) {
  if (!knownDialect(installId)) return {};
  return concatExpr(installId, {substrExpr(installId, column, 7, 4), substrExpr(installId, column, 4, 2),
                                substrExpr(installId, column, 1, 2)});
}

// The id is compared here without trimming, so pass it as ReportWindow::installId() returns it. On
// dialect "2" the digit can be bound as a number; otherwise it is bound as text.
QVariant kindValue(const QString &installId, const QString &digit, bool numberOnDialect2) {
  return numberOnDialect2 && installId == "2" ? QVariant(digit.toInt()) : QVariant(digit);
}

// Filters on the fifth character of the document number. The text starts with " and ", so the
// query must already have a where clause. An empty digit adds nothing, which leaves every kind of
// document in the result.
void addKindCondition(db::Query &q, const QString &installId, const QString &numberColumn, const QString &digit,
                      bool numberOnDialect2) {
  if (digit.isEmpty()) return;
  q.add(QStringLiteral(" and ") + substrExpr(installId, numberColumn, 5, 1) + QStringLiteral(" = :pkind "));
  q.bind(":pkind", kindValue(installId, digit, numberOnDialect2));
}

// The client side of dateKeyExpr: "05/03/2567" gives "2567" + "03" + "05". The text must be in
// dd/MM/yyyy form, because the parts are cut by position and not parsed.
QString periodKey(const QString &dateText) { return dateText.mid(6, 4) + dateText.mid(3, 2) + dateText.mid(0, 2); }

// Sales without and with VAT give "1" and "2", the other side "3" and "4". Any other VAT system
// gives an empty digit, which addKindCondition takes as no filter.
QString kindDigit(shop::VatSystem vat, bool sales) {
  switch (vat) {
  case shop::VatSystem::Without: return sales ? QStringLiteral("1") : QStringLiteral("3");
  case shop::VatSystem::With: return sales ? QStringLiteral("2") : QStringLiteral("4");
  case shop::VatSystem::Other: break;
  }
  return {};
}

QString kindDigit(const QString &haveVat, bool sales) { return kindDigit(shop::vatSystemOf(haveVat), sales); }

// ------------------------------------------------------------------ totals

void FixedSum::add(double v) { units_ += qint64(std::nearbyint(v * 10000.0)); }

// This one mask uses the amount's own text and avoids a trip through double; other masks format
// the value as a floating point number.
QString money(shop::Money v, const QString &mask) {
  return mask == QLatin1String("##,###,##0.00") ? v.text() : numfmt::formatFloat(v.value(), mask);
}

// ------------------------------------------------------------------ RowsModel

void RowsModel::setColumns(const QList<Column> &columns) {
  // Field positions are looked up once, here and again in setRows, so data() needs no search by
  // name for each cell. Columns and rows can therefore be set in either order. A field the rows
  // lack, or having no rows yet, gives -1 and an empty cell.
  beginResetModel();
  columns_ = columns;
  index_.clear();
  for (const Column &c : columns_) index_ << (rows_ ? rows_->fieldIndex(c.field) : -1);
  endResetModel();
}

// The model does not own the rows. Whoever replaces a spool must pass nullptr or the new one
// before the old one is freed; with nullptr the table has no rows but keeps its columns.
void RowsModel::setRows(const report::RowSpool *rows) {
  beginResetModel();
  rows_ = rows;
  index_.clear();
  for (const Column &c : columns_) index_ << (rows_ ? rows_->fieldIndex(c.field) : -1);
  endResetModel();
}

// Retitles each column that shows the field, ignoring case, and signals just the header, so
// selection and scroll position are kept.
void RowsModel::setTitle(const QString &field, const QString &title) {
  for (int i = 0; i < columns_.size(); ++i) {
    if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0) {
      columns_[i].title = title;
      Q_EMIT headerDataChanged(Qt::Horizontal, i, i);
    }
  }
}

int RowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() || !rows_ ? 0 : rows_->size(); }
int RowsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant RowsModel::data(const QModelIndex &idx, int role) const {
  if (!rows_ || !idx.isValid() || idx.column() >= columns_.size()) return {};
  // index_ runs parallel to columns_; -1 means the current rows have no such field.
  const int f = index_.value(idx.column(), -1);
  if (f < 0) return {};
  const QVariant v = rows_->at(idx.row(), f);
  const Column &c = columns_[idx.column()];
  if (role == Qt::DisplayRole) {
    // Tested before the mask, so that a null stays blank and is not formatted as a number.
    if (v.isNull()) return QString();
    if (!c.mask.isEmpty()) return numfmt::formatValue(v, c.mask);
    return v.toString();
  }
  // A mask also marks the column as numeric, so its cells line up on the right.
  if (role == Qt::TextAlignmentRole && !c.mask.isEmpty()) return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant RowsModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Horizontal && role == Qt::DisplayRole && section < columns_.size()) return columns_[section].title;
  return {};
}

// Numbers the query's fields first and the calculated ones after them, as the spool does. With 10
// query fields, field 12 is the third calculated value. A negative or too large number gives an
// empty value.
QVariant StreamRow::at(int field) const {
  if (field >= 0 && field < queryFields_) return query_.value(field);
  field -= queryFields_;
  if (field < 0 || field >= int(values_.size())) return {};
  return values_[std::size_t(field)];
}

// A field that was not found has index -1 and counts as zero, so a sum over it stays unchanged.
double StreamRow::num(int field) const { return field < 0 ? 0.0 : widgets::variantNumber(at(field)); }

// ------------------------------------------------------------------ ReportWindow

ReportWindow::ReportWindow(const QString &className, QWidget *parent)
    : widgets::ActivatingWindow(parent), Database1(globals().conn_string, className), Query1(Database1),
      rows_(std::make_shared<report::RowSpool>()) {
  setObjectName(className);
  main_ = new QVBoxLayout(this);
  main_->setContentsMargins(6, 6, 6, 6);
  main_->setSpacing(4);
  top_ = new QHBoxLayout;
  bar_ = new QHBoxLayout;
  main_->addLayout(top_);
  main_->addLayout(bar_);
  // This stretch must stay the last item of the row: addButton inserts just before it. With two
  // buttons the row counts three items, and the next button goes in at position 2.
  bar_->addStretch(1);
  resize(990, 600);
}

ReportWindow::~ReportWindow() {
  // The query runs over the connection, so it is closed first.
  Query1.close();
  Database1.close();
}

QSize ReportWindow::sizeHint() const { return QSize(990, 580).expandedTo(minimumSizeHint()); }

QString ReportWindow::installId() const { return globals().install_id.trimmed(); }

// Looks the field up by name on every call. Loops over many rows should take the index once and
// use the overload with a number, as sumRows does.
QVariant ReportWindow::at(int r, const QString &field) const { return rows_->at(r, rows_->fieldIndex(field)); }

// A missing field or a row outside the spool counts as zero instead of reaching the spool.
double ReportWindow::num(int r, int field) const {
  if (field < 0 || r < 0 || r >= rows_->size()) return 0;
  return widgets::variantNumber(rows_->at(r, field));
}

double ReportWindow::num(int r, const QString &field) const { return widgets::variantNumber(at(r, field)); }

// Creates both pickers, so it must run before monthEndOnPick, processOnPick or takePeriod, which
// use them without a check.
void ReportWindow::addPeriod(Preset preset, const QString &fromCaption, const QString &toCaption) {
  auto *l1 = new QLabel(fromCaption, this);
  l1->setObjectName("Label1");
  Picker1 = new widgets::BuddhistDateEdit(this);
  Picker1->setObjectName("Picker1");
  auto *l2 = new QLabel(toCaption, this);
  l2->setObjectName("Label2");
  Picker2 = new widgets::BuddhistDateEdit(this);
  Picker2->setObjectName("Picker2");
  for (QDateEdit *d : {Picker1, Picker2}) {
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
  }
  const QDate today = QDate::currentDate();
  if (preset == Preset::Month) {
    // Month and year are cut from the Buddhist date text because the month helpers work in that
    // calendar. For 15 March 2024 the text is 15/03/2567, so m is 3 and y is 2567, and the pickers
    // get the start and end of that month.
    const QString t = DateToBuddhistText(today);
    const int m = t.mid(3, 2).toInt();
    const int y = t.mid(6, 4).toInt();
    Picker1->setDate(BuddhistTextToDate(MonthStartText(m, y)));
    Picker2->setDate(BuddhistTextToDate(MonthEndText(m, y)));
  } else {
    Picker1->setDate(today);
    Picker2->setDate(today);
  }
  top_->addWidget(l1);
  top_->addWidget(Picker1);
  top_->addWidget(l2);
  top_->addWidget(Picker2);
}

widgets::RadioGroup *ReportWindow::addChoice(const QString &name, const QString &title, const QStringList &items,
                                               int index, QHBoxLayout *into) {
  auto *g = new widgets::RadioGroup(this, name, title, items);
  g->setItemIndex(index);
  (into ? into : top_)->addWidget(g);
  return g;
}

QLineEdit *ReportWindow::addEdit(const QString &name, const QString &labelName, const QString &caption,
                                 QHBoxLayout *into, int width) {
  auto *box = new QVBoxLayout;
  auto *l = new QLabel(caption, this);
  l->setObjectName(labelName);
  auto *e = new QLineEdit(this);
  e->setObjectName(name);
  e->setMinimumWidth(width);
  box->addWidget(l);
  box->addWidget(e);
  // Keeps caption and edit together at the top when a taller choice group shares the row.
  box->addStretch(1);
  (into ? into : top_)->addLayout(box);
  return e;
}

QToolButton *ReportWindow::addButton(const QString &name, const QString &caption, std::function<void()> handler) {
  // Buttons stand left of the stretch that closes the row.
  // Tab reaches them, and Enter on the one that has the focus presses it.
  auto *b = widgets::toolButton(this, name, caption, nullptr, widgets::ButtonFocus::Tab);
  b->setMinimumHeight(28);
  bar_->insertWidget(bar_->count() - 1, b);
  connect(b, &QToolButton::clicked, this, [handler = std::move(handler)] { guardEvent(handler); });
  return b;
}

// model_ and grid_ hold one grid per window; a second call would leave clearRows, setRows and
// openQuery1 updating the new model alone.
QTableView *ReportWindow::addGrid(const QString &name, const QList<Column> &columns) {
  model_ = new RowsModel(this);
  model_->setColumns(columns);
  model_->setRows(rows_.get());
  grid_ = new QTableView(this);
  grid_->setObjectName(name);
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->verticalHeader()->setVisible(false);
  for (int i = 0; i < columns.size(); ++i) {
    // Hiding and sizing come after setModel, because the header has no columns to act on before
    // that.
    grid_->setColumnHidden(i, columns[i].hidden);
    if (columns[i].width > 0) grid_->setColumnWidth(i, columns[i].width);
  }
  widgets::keepColumnTitlesWhole(grid_);
  main_->addWidget(grid_, 1);
  return grid_;
}

QLabel *ReportWindow::addTotal(const QString &captionName, const QString &caption, const QString &valueName) {
  // The grid for totals is made on first use, so it stands below whatever was added to the window
  // before that call.
  if (!totals_) {
    totals_ = new QGridLayout;
    totals_->setHorizontalSpacing(12);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(totals_);
    main_->addLayout(row);
  }
  auto *c = new QLabel(caption, this);
  c->setObjectName(captionName);
  auto *v = new QLabel(QStringLiteral("0.00"), this);
  v->setObjectName(valueName);
  v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  v->setMinimumWidth(110);
  v->setFrameShape(QFrame::StyledPanel);
  // Fills two rows column by column, each total taking a caption cell and a value cell. The fifth
  // total has totalCount_ 4, so it lands in row 0 with its caption in column 4 and its value in
  // column 5.
  const int r = totalCount_ % 2, col = (totalCount_ / 2) * 2;
  totals_->addWidget(c, r, col);
  totals_->addWidget(v, r, col + 1);
  ++totalCount_;
  // Links the caption to its value, so that showTotal can hide both when given just the value
  // label.
  v->setProperty("captionLabel", QVariant::fromValue<QObject *>(c));
  return v;
}

// The order of the calls sets the places: total above discount, after above tax, and net at the
// top of the third pair.
ReportWindow::LineTotals ReportWindow::addLineTotals(const QString &discountCaption, const QString &afterCaption) {
  LineTotals t;
  t.total = addTotal("Label11", QStringLiteral("รวม"), "Label12");
  t.discount = addTotal("Label9", discountCaption, "Label10");
  t.after = addTotal("Label4", afterCaption, "Label7");
  t.tax = addTotal("Label3", QStringLiteral("ภาษี"), "Label6");
  t.net = addTotal("Label5", QStringLiteral("รวมสุทธิ"), "Label8");
  return t;
}

void ReportWindow::showTotal(QLabel *value, bool shown) {
  if (!value) return;
  value->setVisible(shown);
  if (auto *c = qobject_cast<QLabel *>(value->property("captionLabel").value<QObject *>())) c->setVisible(shown);
}

// Puts the same text in the window and in the "sv_" label of each form, so that screen and paper
// agree. The name must match a key of the layout's summary; a form without that label is passed
// over.
void ReportWindow::showTotals(const QList<ShownTotal> &totals, const QList<report::Report *> &forms) {
  for (const ShownTotal &t : totals) {
    const QString shown = money(t.value, kGrid);
    t.label->setText(shown);
    for (report::Report *r : forms) setLabel(*r, "sv_" + t.name, shown);
  }
}

// Makes SpeedButton4 to SpeedButton7: detail and summary of the first report, then of the second.
// The handlers keep pointers to both reports, so these must live as long as the buttons.
QList<QWidget *> ReportWindow::addLineReportButtons(report::Report &first, report::Report &second,
                                                    const std::function<void(report::Report &, int)> &preview) {
  QList<QWidget *> buttons;
  int n = 4;
  for (report::Report *r : {&first, &second}) {
    const QString form = QString::number(r == &first ? 1 : 2);
    for (int kind : {1, 2}) {
      const QString caption = (kind == 1 ? QStringLiteral("รายงาน ") : QStringLiteral("รายงานสรุป ")) + form;
      buttons << addButton(QStringLiteral("SpeedButton%1").arg(n++), caption, [preview, r, kind] { preview(*r, kind); });
    }
  }
  return buttons;
}

// Must follow every change of rows_. Depending on hideRowButtons_, the buttons that need rows are
// hidden or just disabled when there are none.
void ReportWindow::updateRowButtons() {
  const bool any = !rows_->empty();
  for (QWidget *w : rowButtons_) {
    if (hideRowButtons_) w->setVisible(any);
    else w->setEnabled(any);
  }
}

// Freezes the period. Conditions bind these keys, so moving a picker later changes nothing until
// the period is taken again.
void ReportWindow::takePeriod() {
  fromText = DateToBuddhistText(Picker1->date());
  toText = DateToBuddhistText(Picker2->date());
  fromKey = periodKey(fromText);
  toKey = periodKey(toText);
}

// Call this before adding SQL: it takes the period and empties Query1, which would otherwise still
// hold the text of the last processing. The returned id is trimmed and ready for the SQL
// fragments.
QString ReportWindow::beginProcessing() {
  // A window processed before it was first activated does not set itself up again over the rows.
  endFirstActivation();
  if (Picker1 && Picker2) takePeriod();
  Query1.close();
  Query1.clear();
  return installId();
}

// joiner is " where " or " and ", depending on what the query already holds. Both end days are
// included. The keys come from takePeriod, so the period must have been taken first.
void ReportWindow::addPeriodCondition(db::Query &q, const QString &installId, const QString &column,
                                      const QString &joiner) const {
  q.add(joiner + dateKeyExpr(installId, column) + QStringLiteral(" between :pbegin and :pend "));
  q.bind(":pbegin", fromKey).bind(":pend", toKey);
}

// Runs its own query on the window's connection, so it belongs before or after openQuery1 and not
// inside its row callback. It uses the period already taken and adds the discount once per
// document of the head table, not once per line.
shop::Money ReportWindow::periodDiscounts(const QString &head, const QString &digit) {
  const QString id = installId();
  db::Query q(Database1);
  q.add(QStringLiteral(" select discount from ") + head);
  addPeriodCondition(q, id, head + ".inv_date", QStringLiteral(" where "));
  addKindCondition(q, id, head + ".inv_no", digit);
  q.open();
  shop::Money sum;
  for (; !q.eof(); q.next()) sum += q.num("discount");
  return sum;
}

// The model lets go first, because assigning rows_ can free the spool it points to.
void ReportWindow::clearRows() {
  if (model_) model_->setRows(nullptr);
  rows_ = std::make_shared<report::RowSpool>();
  if (model_) model_->setRows(rows_.get());
  updateRowButtons();
}

void ReportWindow::setRows(report::RowSet rows) {
  if (model_) model_->setRows(nullptr);
  // Same order as in clearRows: detach, replace, attach, then refresh the buttons that depend on
  // rows.
  rows_ = report::RowSpool::fromRowSet(rows);
  if (model_) model_->setRows(rows_.get());
  updateRowButtons();
}

// Returns false when the user cancels, and lets errors out as exceptions. eachRow is called for a
// row before that row is stored, so after a cancel anything it summed covers just part of the
// result; callers must check the return value before showing totals.
bool ReportWindow::openQuery1(const std::function<void(const StreamRow &)> &eachRow) {
  cancelRequested_ = false;
  cancelled_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (model_) model_->setRows(nullptr);   // the grid does not follow the read
  std::unique_ptr<QProgressDialog> progress;
  // Runs on every way out, exceptions included: it closes the progress dialog, attaches the grid
  // to whatever rows_ holds by then, and gives the cursor back. It is declared after progress so
  // that it is destroyed first, while its reference is still valid.
  struct Restore {
    ReportWindow *w;
    std::unique_ptr<QProgressDialog> &p;
    ~Restore() {
      p.reset();
      if (w->model_) w->model_->setRows(w->rows_.get());
      w->updateRowButtons();
      QApplication::restoreOverrideCursor();
    }
  } restore{this, progress};

  // The rows of the last processing go first, so that a long result is never held twice.
  rows_ = std::make_shared<report::RowSpool>();
  QElapsedTimer clock;
  clock.start();
  // The rows are read once from first to last, and nothing else runs on the connection meanwhile.
  Query1.setStreamed(true);
  Query1.open();
  // The query's fields come first and the calculated ones after them. n is the border, and the
  // reader below and StreamRow::at count on this order.
  QStringList names = Query1.fieldNames();
  const int n = int(names.size());
  for (const auto &c : calc_) names << c.first;
  rows_ = std::make_shared<report::RowSpool>(names);
  // rs refers to the spool rows_ holds now, so rows_ must not be replaced before the reading loop
  // has ended.
  report::RowSpool &rs = *rows_;
  // Each row is encoded into the spool as it is read: the query's values go in one by one.
  std::vector<QVariant> calc;
  calc.reserve(calc_.size());
  // A calculated field can read the query's fields and the calculated fields added before it.
  // Those after it are not in calc yet and come back empty: with n = 10, index 12 has a value once
  // three results have been pushed.
  const FieldReader reader = [&rs, &calc, n, this](const QString &field) {
    const int i = rs.fieldIndex(field);
    if (i >= 0 && i < n) return Query1.value(i);
    return i < n || i - n >= int(calc.size()) ? QVariant() : calc[std::size_t(i - n)];
  };
  int count = 0;
  // A temporary file that cannot be written (a full disk) ends the processing with no rows kept,
  // so that the grid never shows a part of the result as the whole.
  try {
    for (; !Query1.eof(); Query1.next()) {
      calc.clear();
      for (const auto &c : calc_) {
        QVariant v = c.second(reader);
        calc.push_back(std::move(v));
      }
      if (eachRow) eachRow(StreamRow(rs, Query1, n, calc));
      rs.beginRow();
      for (int i = 0; i < n; ++i) rs.addValue(Query1.value(i));
      for (const QVariant &v : calc) rs.addValue(v);
      rs.endRow();
      // The clock and the event queue are looked at once every 256 rows, which keeps their cost
      // low. The dialog appears after 400 ms, so a short query does not flash one.
      if ((++count & 255) == 0) {
        if (!progress && clock.elapsed() > 400) {
          progress = std::make_unique<QProgressDialog>(QStringLiteral("กำลังประมวลผล..."), QStringLiteral("ยกเลิก"), 0,
                                                       0, this);
          progress->setObjectName("ProcessProgress");
          progress->setWindowModality(Qt::WindowModal);
          progress->setMinimumDuration(0);
          connect(progress.get(), &QProgressDialog::canceled, this, [this] { cancelRequested_ = true; });
          progress->show();
        }
        if (progress) progress->setLabelText(QStringLiteral("กำลังประมวลผล... %1 รายการ").arg(count));
        // Without this call a click on the cancel button would not be delivered while the loop
        // runs.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (cancelRequested_) break;
      }
    }
  } catch (...) {
    Query1.close();
    rows_ = std::make_shared<report::RowSpool>();
    throw;
  }
  // Rows read so far are thrown away, and cancelled_ tells a stopped processing from one that
  // found nothing.
  if (cancelRequested_) {
    Query1.close();
    rows_ = std::make_shared<report::RowSpool>();
    cancelled_ = true;
    return false;
  }
  return true;
}

// Adds to the targets without clearing them, so the caller must start them at zero. Calculated
// fields can be summed too.
bool ReportWindow::openQuery1Summing(const QList<FieldSum> &sums) {
  std::vector<int> index;
  return openQuery1([&](const StreamRow &row) {
    // The indexes are looked up at the first row, because openQuery1 creates the spool with the
    // field names only after the query is open.
    if (index.empty())
      for (const FieldSum &s : sums) index.push_back(fieldIndex(s.field));
    for (std::size_t i = 0; i < index.size(); ++i) *sums[qsizetype(i)].sum += row.num(index[i]);
  });
}

// Works on the stored rows and clears each sum first, so it can be repeated at any time without
// counting twice.
void ReportWindow::sumRows(const QList<FixedFieldSum> &sums) const {
  for (const FixedFieldSum &s : sums) {
    s.sum->clear();
    const int f = fieldIndex(s.field);
    for (int r = 0; r < rowCount(); ++r) s.sum->add(num(r, f));
  }
}

// Add the fields before openQuery1, which lays out the spool from this list. Their order matters,
// since a field can read the ones added earlier.
void ReportWindow::addCalcField(const QString &name, std::function<QVariant(const FieldReader &)> fn) {
  calc_.emplace_back(name, std::move(fn));
}

// A click in the first calendar moves the second picker to the end of the month picked: 10/02/2567
// asks for the end of month 2 of 2567. Typing a date into the first picker does not trigger it.
void ReportWindow::monthEndOnPick() {
  connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this, [this](const QDate &d) {
    const QString t = DateToBuddhistText(d);
    Picker2->setDate(BuddhistTextToDate(MonthEndText(t.mid(3, 2).toInt(), t.mid(6, 4).toInt())));
  });
}

// Exports from Query1 and not from the spool, so Query1 must still hold the SQL of the processing.
// Here the functions of calculated fields read from the query alone, so a field meant for export
// should not depend on another calculated one. A result that is neither Written nor Failed shows
// no message.
void ReportWindow::exportCsv(const QString &fileName) {
  const QString path = globals().app_path + QStringLiteral("CSV\\") + fileName;
  std::vector<CalcField> calc;
  for (const auto &[name, fn] : calc_)
    calc.push_back({name, [fn](const db::Query &q) { return fn([&q](const QString &f) { return q.value(f); }); }});
  const ExportResult r = ExportQueryToTextFile(path, Query1, calc);
  if (r == ExportResult::Written)
    dlg::ShowMessage(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + nativeFilePath(path) + QStringLiteral(" เรียบร้อยแล้ว..."));
  else if (r == ExportResult::Failed)
    dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้..."));
}

// The report gets a shared reference to the spool and no copy of the rows, and its data set is
// cleared once the preview returns.
void ReportWindow::previewReport(report::Report &r) {
  r.setRows(std::shared_ptr<const report::RowSpool>(rows_));
  r.preview();
  r.clearDataSet();
}

// Gives -1 when there is no grid or no current cell, so test for that before using the result as a
// row.
int ReportWindow::currentRow() const {
  if (!grid_ || !grid_->selectionModel()) return -1;
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

QString ReportWindow::gridValue(const QString &field) const { return str(currentRow(), field); }

void ReportWindow::setGridTitle(const QString &field, const QString &title) {
  if (model_) model_->setTitle(field, title);
}

void ReportWindow::closeWindow() { settings::closeForm(this); }

QToolButton *ReportWindow::addProcessButton(std::function<void()> process) {
  return addButton("SpeedButton3", QStringLiteral("&ประมวลผล"), std::move(process));
}

QToolButton *ReportWindow::addCloseButton() {
  return addButton("SpeedButton1", QStringLiteral("เ&ลิก"), [this] { closeWindow(); });
}

// A click in either calendar starts the processing at once. Qt runs slots in the order they were
// connected, so where monthEndOnPick is used too it must be called first; otherwise the processing
// reads the old end date.
void ReportWindow::processOnPick(std::function<void()> process) {
  for (QDateEdit *p : {Picker1, Picker2})
    connect(p->calendarWidget(), &QCalendarWidget::clicked, this, [process] { guardEvent(process); });
}

// Without VAT the discount and the amount after it are shown and the tax is hidden; with VAT it is
// the other way round. Any other system leaves everything as it stands. Total and net are not
// touched. Captions and values on the reports follow the window.
void ReportWindow::showTotalsByVat(shop::VatSystem vat, const LineTotals &totals,
                                   const QList<report::Report *> &lineReports) {
  if (vat == shop::VatSystem::Other) return;
  const bool noVat = vat == shop::VatSystem::Without;
  showTotal(totals.discount, noVat);
  showTotal(totals.after, noVat);
  showTotal(totals.tax, !noVat);
  for (report::Report *r : lineReports) {
    for (const QString &n : {QStringLiteral("discount"), QStringLiteral("after")}) {
      showElement(*r, "sc_" + n, noVat);
      showElement(*r, "sv_" + n, noVat);
    }
    showElement(*r, "sc_tax", !noVat);
    showElement(*r, "sv_tax", !noVat);
  }
}

// ------------------------------------------------------------------ list reports

namespace {
report::Font thai(double size, bool bold = false) { return report::Font(QStringLiteral("CordiaUPC"), size, bold); }
} // namespace

namespace {
// A column with a mask prints on the right whatever its align says, as the builder below does.
bool rightAligned(const ReportColumn &c) { return !c.mask.isEmpty() || c.align == report::Align::Right; }
// A text that starts where the number of the column before it ends would run into it.
double textInset(const QList<ReportColumn> &cols, int i) {
  return i > 0 && i < cols.size() && rightAligned(cols[i - 1]) && !rightAligned(cols[i]) ? 3.0 : 0.0;
}
} // namespace

// Measures are in millimetres. Usable width is 215.9 - 20 = 195.9 upright and 259.4 across, and
// nothing here checks that the columns fit. Titles are named "h_" and values "d_" plus the field,
// which is how showElement finds them later. The period label starts empty and has to be filled by
// name.
void buildListReport(report::Report &r, const QString &title, const QList<ReportColumn> &cols,
                     report::Orientation o, bool withPeriod, bool withTime) {
  r.setPaper(report::Paper::letter());
  r.setOrientation(o);
  r.setMargins(10, 10, 10, 10);
  r.setDefaultFont(thai(12));
  const double width = (o == report::Orientation::Portrait ? 215.9 : 279.4) - 20;
  auto *head = r.pageHeader(withPeriod ? 17 : 11);
  head->addLabel("title", {0, 1, width, 0}, title, thai(16, true), report::Align::Center);
  if (withPeriod) head->addLabel("period", {0, 9, width, 0}, {}, thai(12), report::Align::Center);
  head->addSysData("printed", {width - 50, 1, 50, 0}, withTime ? report::SysData::DateTime : report::SysData::Date,
                   thai(10), report::Align::Right);
  auto *ch = r.columnHeader(8);
  double x = 0;
  for (int i = 0; i < cols.size(); ++i) {
    const ReportColumn &c = cols[i];
    // The inset moves the left edge and shortens the cell by the same amount, so the right edge
    // stays put. The detail loop repeats the sum, which keeps titles above their values.
    const double in = textInset(cols, i);
    ch->addLabel("h_" + c.field, {x + in, 1, c.width - 1 - in, 0}, c.title, thai(12, true),
                 c.mask.isEmpty() ? c.align : report::Align::Right);
    x += c.width;
  }
  ch->addHLine("h_rule", 0, 7.5, width);
  auto *d = r.detail(6);
  x = 0;
  for (int i = 0; i < cols.size(); ++i) {
    const ReportColumn &c = cols[i];
    const double in = textInset(cols, i);
    d->addField("d_" + c.field, {x + in, 0.5, c.width - 1 - in, 0}, c.field, c.mask, {},
                c.mask.isEmpty() ? c.align : report::Align::Right);
    x += c.width;
  }
  auto *foot = r.pageFooter(8);
  foot->addHLine("f_rule", 0, 0.5, width);
  auto *page = foot->addPageNumber("page", {width - 40, 1.5, 40, 0}, thai(11), report::Align::Right);
  page->setPrefix(QStringLiteral("หน้า "));
}

// Use this to line up extra text under a column's text; columnLeft gives the bare edge without the
// inset.
double columnTextLeft(const QList<ReportColumn> &cols, const QString &field) {
  for (int i = 0; i < cols.size(); ++i)
    if (cols[i].field.compare(field, Qt::CaseInsensitive) == 0) return columnLeft(cols, field) + textInset(cols, i);
  return columnLeft(cols, field);
}

// Adds the widths before the field: in salesLineColumns, PRO_NAME starts at 24 + 20 + 22 = 66. An
// unknown field gives the sum of all widths, the right edge of the last column.
double columnLeft(const QList<ReportColumn> &cols, const QString &field) {
  double x = 0;
  for (const ReportColumn &c : cols) {
    if (c.field.compare(field, Qt::CaseInsensitive) == 0) return x;
    x += c.width;
  }
  return x;
}

// Each sum takes the place and width of its own column, so the same column list must be given here
// as to buildListReport.
void addColumnSums(report::Band *band, const QList<ReportColumn> &cols, const QStringList &fields,
                   const QString &prefix, const QString &mask) {
  double x = 0;
  for (const ReportColumn &c : cols) {
    if (fields.contains(c.field, Qt::CaseInsensitive))
      band->addSum(prefix + c.field, {x, 0.5, c.width - 1, 0}, c.field, mask, {}, report::Align::Right);
    x += c.width;
  }
}

// Meant for landscape: the widths add up to 260, and since each cell ends 1 mm short, the last one
// prints up to 259 of the 259.4 available. Widening a column means narrowing another.
QList<ReportColumn> salesLineColumns(const QString &netField) {
  const QString mask = QStringLiteral("##,###,##0.00");
  return {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 24},
          {QStringLiteral("วันที่"), "inv_date", 20},
          {QStringLiteral("ลูกค้า"), "cust_no", 22},
          {QStringLiteral("รายการ"), "PRO_NAME", 70},
          {QStringLiteral("จำนวน"), "PRO_QTY", 18, mask},
          {QStringLiteral("เป็นเงิน"), "tt_price", 24, mask},
          {QStringLiteral("ลด %"), "DISCOUNT", 14, mask},
          {QStringLiteral("รวม"), "Total_price", 24, mask},
          {QStringLiteral("ภาษี"), "total_rate_vat", 20, mask},
          {QStringLiteral("รวมสุทธิ"), netField, 24, mask}};
}

// These columns take 93 mm together, which leaves 102.9 mm of an upright page for the columns put
// before them.
QList<ReportColumn> lineAmountColumns(const QString &netField) {
  return {{QStringLiteral("จำนวน"), "pro_qty", 12, kMask},       {QStringLiteral("เป็นเงิน"), "tt_price", 18, kMask},
          {QStringLiteral("ลด %"), "discount", 10, kMask},        {QStringLiteral("รวม"), "Total_price", 19, kMask},
          {QStringLiteral("ภาษี"), "total_rate_vat", 15, kMask}, {QStringLiteral("รวมสุทธิ"), netField, 19, kMask}};
}

QList<Column> lineAmountGridColumns(const QString &netField) {
  return {{"pro_qty", QStringLiteral("จำนวน"), kGrid},        {"pro_unit", QStringLiteral("หน่วยนับ"), {}, true},
          {"Tt_price", QStringLiteral("เป็นเงิน"), kGrid},     {"discount", QStringLiteral("ลด%"), kGrid},
          {"Total_price", QStringLiteral("รวม"), kGrid},       {"Total_rate_vat", QStringLiteral("ภาษี"), kGrid},
          {netField, QStringLiteral("รวมสุทธิ"), kGrid}};
}

// The layouts are filled for the caller to keep, because setLineReportKind needs the same layout
// that built the report.
void buildDocumentLineReports(report::Report &portrait, LineReportSpec &portraitLayout, report::Report &landscape,
                              LineReportSpec &landscapeLayout, const QString &title, const QString &docTitle,
                              const QString &netField) {
  portraitLayout.title = title;
  portraitLayout.cols = {{docTitle, "inv_no", 22},
                         {QStringLiteral("วันที่"), "inv_date", 18},
                         {QStringLiteral("รายการ"), "PRO_NAME", 44},
                         {QStringLiteral("จำนวน"), "PRO_QTY", 14, kMask},
                         {QStringLiteral("เป็นเงิน"), "tt_price", 20, kMask},
                         {QStringLiteral("ลด %"), "DISCOUNT", 12, kMask},
                         {QStringLiteral("รวม"), "Total_price", 20, kMask},
                         {QStringLiteral("ภาษี"), "total_rate_vat", 16, kMask},
                         {QStringLiteral("รวมสุทธิ"), netField, 20, kMask}};
  portraitLayout.sumFields = {"PRO_QTY", "tt_price", "Total_price", "total_rate_vat", netField};
  portraitLayout.footerKeys = {"inv_no", "inv_date"};
  // The keys become "sc_" and "sv_" element names. showTotalsByVat looks for discount, after and
  // tax by these names, and showTotals for whatever names it is given.
  portraitLayout.summary = {{"total", QStringLiteral("รวม")},
                            {"discount", QStringLiteral("ส่วนลดรวม")},
                            {"after", QStringLiteral("หลังส่วนลดรวม")},
                            {"tax", QStringLiteral("ภาษี")},
                            {"net", QStringLiteral("รวมสุทธิ")}};
  buildLineReport(portrait, portraitLayout);
  // Copied once the portrait layout is complete, so that sums, footer keys and summary are the
  // same; just the orientation and the columns differ.
  landscapeLayout = portraitLayout;
  landscapeLayout.orientation = report::Orientation::Landscape;
  landscapeLayout.cols = salesLineColumns(netField);
  buildLineReport(landscape, landscapeLayout);
}

void buildLineReport(report::Report &r, const LineReportSpec &layout) {
  buildListReport(r, layout.title, layout.cols, layout.orientation, layout.withPeriod);
  auto *g = r.addGroupFooter(layout.groupField, 6.5);
  // The rule starts at the first field of sumFields and ends at 190 mm, so that list should begin
  // with its leftmost column. In the portrait layout above, PRO_QTY starts at 84 and the rule is
  // 106 long.
  g->addHLine("g_rule", columnLeft(layout.cols, layout.sumFields.value(0)), 0.2,
              190.0 - columnLeft(layout.cols, layout.sumFields.value(0)));
  double x = 0;
  for (const ReportColumn &c : layout.cols) {
    if (layout.footerKeys.contains(c.field, Qt::CaseInsensitive))
      g->addField("g_" + c.field, {x, 0.5, c.width - 1, 0}, c.field, c.mask);
    x += c.width;
  }
  // The caption ends 1 mm before the first sum: with PRO_QTY at 84 it runs from 70 to 83. Near the
  // left margin it is held at 0.
  const double capX = columnLeft(layout.cols, layout.sumFields.value(0)) - 14;
  g->addLabel("g_caption", {std::max(0.0, capX), 0.5, 13, 0}, QStringLiteral("รวม "), {}, report::Align::Right);
  addColumnSums(g, layout.cols, layout.sumFields, "gs_");
  if (!layout.summary.isEmpty()) {
    // Six millimetres for each line plus a margin: five lines give a height of 34, with the lines
    // at 2, 8, 14, 20 and 26.
    auto *s = r.summary(4 + 6.0 * layout.summary.size());
    const double valueX = columnLeft(layout.cols, layout.cols.last().field);
    const double valueW = layout.cols.last().width - 1;
    double y = 2;
    for (const auto &item : layout.summary) {
      s->addLabel("sc_" + item.first, {valueX - 45, y, 44, 0}, item.second, {}, report::Align::Right);
      // These values are plain labels and not sums, so they print 0.00 until showTotals has filled
      // them.
      s->addLabel("sv_" + item.first, {valueX, y, valueW, 0}, QStringLiteral("0.00"), {}, report::Align::Right);
      y += 6;
    }
  }
}

// Lets one built report serve as detail and as summary. Each call sets every switch anew, so
// nothing is left over from the kind shown before. Hiding a title or a sum does not hide the
// column's detail value.
void setLineReportKind(report::Report &r, const LineReportSpec &layout, bool detailOn, bool footerOn,
                       bool footerKeysOn, const QStringList &hiddenTitles, const QStringList &hiddenSums) {
  r.detail()->setEnabled(detailOn);
  for (const ReportColumn &c : layout.cols) {
    showElement(r, "h_" + c.field, !hiddenTitles.contains(c.field, Qt::CaseInsensitive));
    showElement(r, "g_" + c.field, footerKeysOn);
    showElement(r, "gs_" + c.field, !hiddenSums.contains(c.field, Qt::CaseInsensitive));
  }
  // The caption is used just to reach its band: this switches the whole group footer on or off.
  if (report::Element *e = r.element("g_caption")) e->band()->setEnabled(footerOn);
}

// A name the report lacks is ignored, which lets callers loop over all columns although only some
// have a "g_" or "gs_" element.
void showElement(report::Report &r, const QString &name, bool shown) {
  if (report::Element *e = r.element(name)) e->setVisible(shown);
}

// Does nothing when the name is missing or belongs to an element that is not a label.
void setLabel(report::Report &r, const QString &name, const QString &text) {
  if (auto *l = r.get<report::Label>(name)) l->setText(text);
}

} // namespace reports
