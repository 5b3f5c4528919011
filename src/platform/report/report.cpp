/*
 * Builds a report from bands of elements, lays its rows out into pages of positioned items and
 * sends the pages on. Each layout starts in renderPages, which resets counters and sums, connects
 * the row source (a query, a row spool, rows in memory or none) and calls layout. Finished pages
 * go to a sink, which spools, writes, prints or drops them, or into the document when there is no
 * sink. Run holds the rows, page and position of one run, while line number, page number and sum
 * values live in the report and its elements, so runs cannot overlap.
 */
#include "platform/report/report.h"
#include "platform/window_activation.h"

#include "platform/db.h"
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "platform/number_mask.h"
#include "platform/report/page_spool.h"
#include "platform/report/preview_window.h"
#include "platform/report/render.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace report {

// ---------------------------------------------------------------------------------------------
// Page model look-ups

const Item *Page::find(const QString &name) const {
  // A name recurs when its band prints more than once; the first in drawing order is returned, as
  // a pointer into items that ends with the page.
  for (const Item &it : items)
    if (it.name == name) return &it;
  return nullptr;
}

std::vector<const Item *> Page::findAll(const QString &name) const {
  std::vector<const Item *> out;
  for (const Item &it : items)
    if (it.name == name) out.push_back(&it);
  return out;
}

QString Page::text(const QString &name) const {
  const Item *it = find(name);
  return it ? it->text : QString();
}

QStringList Page::texts() const {
  QStringList out;
  for (const Item &it : items)
    if (it.kind == ItemKind::Text) out << it.text;
  return out;
}

bool Page::hasText(const QString &t) const {
  for (const Item &it : items)
    if (it.kind == ItemKind::Text && it.text == t) return true;
  return false;
}

std::vector<const Item *> Page::itemsOf(BandType band) const {
  std::vector<const Item *> out;
  for (const Item &it : items)
    if (it.band == band) out.push_back(&it);
  return out;
}

Page Document::page(int i) const {
  // Pages in memory come first, then the spool; an index outside both gives an empty page. After
  // prepareSpooled the first look-up finds nothing and the spool answers; after writePdf there is
  // no spool, so index 16 gives an empty page.
  if (i >= 0 && i < int(pages.size())) return pages[std::size_t(i)];
  if (spool && i >= 0 && i < spool->count()) return spool->page(i);
  return {};
}

const Item *Document::find(const QString &name) const {
  // Only pages in memory are searched, here and in the look-ups below, so a document from
  // prepareSpooled finds nothing.
  for (const Page &p : pages)
    if (const Item *it = p.find(name)) return it;
  return nullptr;
}

std::vector<const Item *> Document::findAll(const QString &name) const {
  std::vector<const Item *> out;
  for (const Page &p : pages) {
    auto v = p.findAll(name);
    out.insert(out.end(), v.begin(), v.end());
  }
  return out;
}

QString Document::text(const QString &name) const {
  const Item *it = find(name);
  return it ? it->text : QString();
}

QStringList Document::texts() const {
  QStringList out;
  for (const Page &p : pages) out << p.texts();
  return out;
}

bool Document::hasText(const QString &t) const {
  for (const Page &p : pages)
    if (p.hasText(t)) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Rows

RowSet::RowSet(const QStringList &fields) {
  for (const QString &f : fields) addField(f);
}

RowSet RowSet::fromQuery(db::Query &query) {
  if (!query.isActive()) query.open();
  else query.first();
  RowSet set(query.fieldNames());
  const int n = set.fields().size();
  while (!query.eof()) {
    std::vector<QVariant> row;
    row.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) row.push_back(query.value(i));
    set.rows_.push_back(std::move(row));
    query.next();
  }
  return set;
}

// Names compare without case. An unknown one gives -1, which at answers with a null value and set
// ignores.
int RowSet::fieldIndex(const QString &name) const { return index_.value(name.toLower(), -1); }

void RowSet::addRow(std::vector<QVariant> values) {
  // Short rows are filled with nulls and long ones cut, so an index that is valid for fields_ is
  // valid in each row.
  values.resize(std::size_t(fields_.size()));
  rows_.push_back(std::move(values));
}

int RowSet::addField(const QString &name) {
  const QString key = name.toLower();
  auto it = index_.constFind(key);
  if (it != index_.constEnd()) return *it;
  fields_ << name;
  const int i = fields_.size() - 1;
  index_.insert(key, i);
  for (auto &r : rows_) r.resize(std::size_t(fields_.size()));
  return i;
}

const QVariant &RowSet::at(int row, int field) const {
  static const QVariant null;
  if (row < base_ || row >= size() || field < 0 || field >= fields_.size()) return null;
  // Row numbers do not shift when rows are dropped: with base_ at 256, row 300 is rows_[44].
  return rows_[std::size_t(row - base_)][std::size_t(field)];
}

void RowSet::set(int row, int field, const QVariant &value) {
  if (row < base_ || row >= size() || field < 0 || field >= fields_.size()) return;
  rows_[std::size_t(row - base_)][std::size_t(field)] = value;
}

void RowSet::dropBefore(int row) {
  // The rows that may go, at most all that are held. They are erased once there are 256 or they
  // make up half of those held: with 3 held, one waits and two go. Erasing ends references
  // obtained from at.
  const int n = std::min(row, size()) - base_;
  if (n <= 0) return;
  // Let go in runs, so that the rows held are moved seldom.
  if (n < 256 && n * 2 < int(rows_.size())) return;
  rows_.erase(rows_.begin(), rows_.begin() + n);
  base_ += n;
}

QVariant Row::value(const QString &field) const {
  if (!isValid()) return {};
  return set_->at(index_, set_->fieldIndex(field));
}

double Row::num(const QString &field) const {
  bool ok = false;
  const double d = value(field).toDouble(&ok);
  return ok ? d : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Elements

QString DataText::textFor(const Row &row) const {
  const QVariant v = expr_ ? expr_(row) : row.value(field_);
  return numfmt::formatValue(v, mask_);
}

void Picture::load(const QString &path) {
  QString p = path;
#ifndef Q_OS_WIN
  p.replace('\\', '/');
#endif
  QImageReader reader(p);
  // The content decides the format, so a PNG named .jpg still loads.
  reader.setDecideFormatFromContent(true);
  QImage img = reader.read();
  if (img.isNull()) {
    throw AppError(QStringLiteral("ไม่สามารถเปิดแฟ้มรูปภาพ \"%1\" ได้ (%2)").arg(path, reader.errorString()));
  }
  image_ = img;
}

// ---------------------------------------------------------------------------------------------
// Bands

template <class T> T *Band::keep(T *e) {
  // The band owns the element from here. The pointer handed out stays good as the list grows,
  // because the list holds pointers, and the order of adding is the order of drawing.
  elements_.emplace_back(e);
  return e;
}

Label *Band::addLabel(const QString &name, const Box &box, const QString &text, std::optional<Font> font, Align align) {
  return keep(new Label(this, name, box, text, font.value_or(report_->defaultFont()), align));
}

DataText *Band::addField(const QString &name, const Box &box, const QString &field, const QString &mask,
                         std::optional<Font> font, Align align) {
  auto *d = keep(new DataText(this, name, box, font.value_or(report_->defaultFont()), align));
  d->field_ = field;
  d->mask_ = mask;
  return d;
}

DataText *Band::addValue(const QString &name, const Box &box, ValueFn value, const QString &mask,
                         std::optional<Font> font, Align align) {
  auto *d = keep(new DataText(this, name, box, font.value_or(report_->defaultFont()), align));
  d->expr_ = std::move(value);
  d->mask_ = mask;
  return d;
}

DataText *Band::addField(const QString &name, const Box &box, db::Query &source, const QString &field,
                         const QString &mask, std::optional<Font> font, Align align) {
  // The pointer is kept, not the query, so the query has to live as long as the report prints. The
  // printed row is ignored: the value comes from wherever the query stands when the band prints,
  // and a closed query, one past its end or a missing field prints as null.
  db::Query *q = &source;
  return addValue(
      name, box,
      [q, field](const Row &) -> QVariant {
        if (!q->isActive() || q->eof()) return {};
        if (!q->fieldNames().contains(field, Qt::CaseInsensitive)) return {};
        return q->value(field);
      },
      mask, font, align);
}

SysData *Band::addSysData(const QString &name, const Box &box, SysData::Kind kind, std::optional<Font> font,
                          Align align) {
  return keep(new SysData(this, name, box, kind, font.value_or(report_->defaultFont()), align));
}

Sum *Band::addSum(const QString &name, const Box &box, const QString &field, const QString &mask,
                  std::optional<Font> font, Align align) {
  auto *s = keep(new Sum(this, name, box, font.value_or(report_->defaultFont()), align));
  s->field_ = field;
  s->mask_ = mask;
  // A sum in a group footer starts again after each group; elsewhere it runs on to the end of the
  // report.
  s->resetAfterPrint_ = type_ == BandType::GroupFooter;
  return s;
}

Sum *Band::addSum(const QString &name, const Box &box, ValueFn value, const QString &mask, std::optional<Font> font,
                  Align align) {
  auto *s = keep(new Sum(this, name, box, font.value_or(report_->defaultFont()), align));
  s->expr_ = std::move(value);
  s->mask_ = mask;
  s->resetAfterPrint_ = type_ == BandType::GroupFooter;
  return s;
}

Shape *Band::addRect(const QString &name, const Box &box) { return keep(new Shape(this, name, box, Shape::Rectangle)); }

Shape *Band::addHLine(const QString &name, double x, double y, double width) {
  return keep(new Shape(this, name, {x, y, width, 0}, Shape::HorizontalLine));
}

Shape *Band::addVLine(const QString &name, double x, double y, double height) {
  return keep(new Shape(this, name, {x, y, 0, height}, Shape::VerticalLine));
}

Picture *Band::addPicture(const QString &name, const Box &box) { return keep(new Picture(this, name, box)); }

BarcodeBox *Band::addBarcode(const QString &name, const Box &box, barcode::Symbology symbology) {
  return keep(new BarcodeBox(this, name, box, symbology));
}

// ---------------------------------------------------------------------------------------------
// Report

Report::Report(const QString &name) : name_(name) {}
Report::~Report() = default;

void Report::setPaperSize(double width, double length) { paper_ = {toMm(width), toMm(length)}; }

void Report::setMargins(double top, double left, double bottom, double right) {
  setTopMargin(top);
  setLeftMargin(left);
  setBottomMargin(bottom);
  setRightMargin(right);
}
// Margins are never negative (a computed bottom margin such as 12.5 - prn_top stops at 0).
void Report::setTopMargin(double v) { top_ = std::max(0.0, toMm(v)); }
void Report::setLeftMargin(double v) { left_ = std::max(0.0, toMm(v)); }
void Report::setBottomMargin(double v) { bottom_ = std::max(0.0, toMm(v)); }
void Report::setRightMargin(double v) { right_ = std::max(0.0, toMm(v)); }
double Report::topMargin() const { return fromMm(top_); }
double Report::leftMargin() const { return fromMm(left_); }
double Report::bottomMargin() const { return fromMm(bottom_); }
double Report::rightMargin() const { return fromMm(right_); }

QSizeF Report::pageSizeMm() const {
  // paper_ is kept as set and only turned here, so width and length are given as for portrait: 210
  // x 297 becomes 297 x 210.
  if (orientation_ == Orientation::Landscape) return {paper_.heightMm, paper_.widthMm};
  return {paper_.widthMm, paper_.heightMm};
}

void Report::setDataSet(db::Query &query) {
  // A report has one row source at a time, so each setter clears the others. The query is not
  // owned and has to outlive the printing.
  query_ = &query;
  rows_.reset();
  spool_.reset();
}

void Report::setRows(RowSet rows) {
  rows_ = std::move(rows);
  query_ = nullptr;
  spool_.reset();
}

void Report::setRows(std::shared_ptr<const RowSpool> rows) {
  spool_ = std::move(rows);
  rows_.reset();
  query_ = nullptr;
}

void Report::clearDataSet() {
  rows_.reset();
  spool_.reset();
  query_ = nullptr;
}

// Calc fields are worked out in the order added, so one can read those added before it.
void Report::addCalcField(const QString &name, ValueFn value) { calcFields_.emplace_back(name, std::move(value)); }

Band *Report::band(BandType type, double height) {
  std::unique_ptr<Band> *slot = nullptr;
  switch (type) {
  case BandType::Title: slot = &title_; break;
  case BandType::PageHeader: slot = &pageHeader_; break;
  case BandType::ColumnHeader: slot = &columnHeader_; break;
  case BandType::Detail: slot = &detail_; break;
  case BandType::PageFooter: slot = &pageFooter_; break;
  case BandType::Summary: slot = &summary_; break;
  case BandType::GroupFooter: return nullptr;
  }
  // A negative height asks for the band without changing it; a band made that way gets height 0.
  if (!*slot) slot->reset(new Band(this, type, std::max(0.0, height)));
  else if (height >= 0) (*slot)->setHeight(height);
  return slot->get();
}

Band *Report::title(double h) { return band(BandType::Title, h); }
Band *Report::pageHeader(double h) { return band(BandType::PageHeader, h); }
Band *Report::columnHeader(double h) { return band(BandType::ColumnHeader, h); }
Band *Report::detail(double h) { return band(BandType::Detail, h); }
Band *Report::pageFooter(double h) { return band(BandType::PageFooter, h); }
Band *Report::summary(double h) { return band(BandType::Summary, h); }

Band *Report::addGroupFooter(const QString &field, double height) {
  // The order of adding is the nesting: the first group added is the outermost, for example
  // customer before order.
  groups_.emplace_back(new Band(this, BandType::GroupFooter, height));
  groups_.back()->groupField_ = field;
  return groups_.back().get();
}

Band *Report::addGroupFooter(ValueFn key, double height) {
  groups_.emplace_back(new Band(this, BandType::GroupFooter, height));
  groups_.back()->groupKey_ = std::move(key);
  return groups_.back().get();
}

Element *Report::element(const QString &name) const {
  auto search = [&](const Band *b) -> Element * {
    if (!b) return nullptr;
    for (const auto &e : b->elements())
      if (e->name() == name) return e.get();
    return nullptr;
  };
  for (const Band *b : {title_.get(), pageHeader_.get(), columnHeader_.get(), detail_.get(), pageFooter_.get(),
                        summary_.get()})
    if (Element *e = search(b)) return e;
  for (const auto &g : groups_)
    if (Element *e = search(g.get())) return e;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout

struct Report::Run {
  Document doc;
  RowSet own;                    // rows read from a streamed data set (a window of them), or a copy with calc fields
  // Points into this object until renderPages redirects it, so a Run is not to be copied or moved.
  const RowSet *rows = &own;     // the rows the bands see
  bool hasData = false;
  // The next row of a data set read as the layout reaches its rows (a query, a row spool);
  // false after the last one. Rows the bands no longer see are let go.
  std::function<bool(std::vector<QVariant> &)> pull;
  bool streamed = false;
  const std::vector<std::pair<QString, ValueFn>> *calc = nullptr;
  std::vector<int> calcIndex;

  // Reads rows up to number i; false when there is no such row.
  bool haveRow(int i) {
    // With rows 0 to 4 read, asking for row 6 reads rows 5 and 6.
    while (pull && own.size() <= i) {
      std::vector<QVariant> row;
      row.reserve(std::size_t(own.fields().size()));
      if (!pull(row)) {
        pull = nullptr;
        break;
      }
      own.addRow(std::move(row));
      const int r = own.size() - 1;
      // The row is stored before its calc fields are computed, as the value functions read it
      // through own.
      for (std::size_t c = 0; c < calcIndex.size(); ++c) own.set(r, calcIndex[c], (*calc)[c].second(Row(&own, r)));
    }
    return i < rows->size();
  }
  QDateTime now;
  std::vector<Sum *> sums;
  // Top of the next band, in millimetres from the top of the paper.
  double y = 0;
  double contentTop = 0;
  double limit = 0;              // the lowest y a band may reach (above the page footer)
  Row current;                   // the row the page header, title and column header see
  Row lastRow;                   // the last row printed: what the footers and the summary see
  // True until the page's footer has been dealt with; havePage stays true until the page is handed
  // on.
  bool pageOpen = false;
  Page page;                     // the page being laid out
  bool havePage = false;
  // Where each finished page goes (empty: into doc.pages).
  std::function<void(const Document &, Page &&)> sink;

  void flushPage() {
    if (!havePage) return;
    havePage = false;
    if (sink) sink(doc, std::move(page));
    else doc.pages.push_back(std::move(page));
    page = Page();
  }
};

namespace {

QVariant groupValue(const Band &g, const Row &row, const QString &field, const ValueFn &key) {
  return key ? key(row) : row.value(field);
}

} // namespace

void Report::layout(Run &run) {
  const QSizeF page = pageSizeMm();
  run.doc.name = name_;
  run.doc.paperMm = page;
  run.doc.landscape = orientation_ == Orientation::Landscape;

  // Appends the band's visible elements to the page at run.y and moves run.y down by the band's
  // height. It does not check for room; place and the detail loop do that first.
  auto emitBand = [&](Band &b, const Row &row) {
    Page &pg = run.page;
    const double ox = left_, oy = run.y;
    for (const auto &ep : b.elements_) {
      Element &e = *ep;
      if (!e.visible_) continue;
      Item it;
      it.name = e.name_;
      it.band = b.type_;
      double h = e.box_.h;
      if (auto *t = dynamic_cast<TextElement *>(&e)) {
        it.kind = ItemKind::Text;
        it.font = t->font_;
        it.align = t->align_;
        it.wordWrap = t->wordWrap_;
        it.opaque = !t->transparent_;
        it.color = t->color_;
        it.background = t->background_;
        if (auto *l = dynamic_cast<Label *>(t)) {
          it.text = l->text();
        } else if (auto *d = dynamic_cast<DataText *>(t)) {
          it.text = d->textFor(row);
        } else if (auto *s = dynamic_cast<SysData *>(t)) {
          QString v;
          switch (s->kind_) {
          case SysData::LineNumber: v = s->mask_.isEmpty() ? QString::number(lineNo_) : numfmt::formatFloat(lineNo_, s->mask_); break;
          case SysData::PageNumber: v = s->mask_.isEmpty() ? QString::number(pageNo_) : numfmt::formatFloat(pageNo_, s->mask_); break;
          case SysData::Date:
            // Years are written in the Buddhist era, 543 ahead: 5 March 2024 prints as 05/03/2567.
            v = QStringLiteral("%1/%2").arg(run.now.toString(QStringLiteral("dd/MM"))).arg(run.now.date().year() + 543);
            break;
          case SysData::Time: v = run.now.toString(QStringLiteral("HH:mm:ss")); break;
          case SysData::DateTime:
            v = QStringLiteral("%1/%2 %3")
                    .arg(run.now.toString(QStringLiteral("dd/MM")))
                    .arg(run.now.date().year() + 543)
                    .arg(run.now.toString(QStringLiteral("HH:mm:ss")));
            break;
          }
          it.text = s->prefix_ + v;
        } else if (auto *s = dynamic_cast<Sum *>(t)) {
          it.text = s->mask_.isEmpty() ? numfmt::plain(s->value_) : numfmt::formatFloat(s->value_, s->mask_);
        }
        // A text box without a height gets that of one line of its font; shapes keep 0.
        if (h <= 0) h = render::lineHeightMm(it.font);
      } else if (auto *s = dynamic_cast<Shape *>(&e)) {
        it.kind = s->kind_ == Shape::Rectangle ? ItemKind::Rect
                  : s->kind_ == Shape::HorizontalLine ? ItemKind::HLine
                                                      : ItemKind::VLine;
        it.dotted = s->dotted_;
        it.penWidth = s->penWidth_;
      } else if (auto *p = dynamic_cast<Picture *>(&e)) {
        it.kind = ItemKind::Picture;
        it.image = p->image_;
        it.stretch = p->stretch_;
      } else if (auto *bc = dynamic_cast<BarcodeBox *>(&e)) {
        it.kind = ItemKind::Barcode;
        auto data = std::make_shared<BarcodeData>();
        const QString code = bc->field_.isEmpty() ? bc->code_ : row.str(bc->field_);
        data->symbol = barcode::encode(bc->symbology_, code);
        data->showText = bc->showText_;
        data->textFont = bc->textFont_;
        it.text = data->symbol.code;
        it.barcode = std::move(data);
      }
      // Element boxes are relative to the band, whose left edge is the left margin. With a left
      // margin of 10 and a band at y 50, a box at (5, 2) lands at (15, 52).
      it.rect = QRectF(ox + e.box_.x, oy + e.box_.y, e.box_.w, h);
      pg.items.push_back(std::move(it));
    }
    run.y += b.height_;
    for (const auto &ep : b.elements_)
      if (auto *s = dynamic_cast<Sum *>(ep.get()); s && s->resetAfterPrint_) s->value_ = 0;
  };

  // Runs the band's handler; false when the band is not to print.
  auto wants = [&](Band *b, const Row &row) -> bool {
    if (!b || !b->enabled_) return false;
    if (b->beforePrint_) {
      // The event starts with print as true, which the handler can turn off. For placed bands this
      // comes before the check for room, so a height the handler sets counts.
      BandEvent e{*b, row, true, pageNo_};
      b->beforePrint_(e);
      return e.print;
    }
    return true;
  };

  auto finishPage = [&](bool last) {
    if (!run.pageOpen) return;
    run.pageOpen = false;
    if (!pageFooter_ || (last && !lastPageFooter_)) return;
    if (!wants(pageFooter_.get(), run.lastRow)) return;
    // The footer sits at the bottom whatever the page holds: on 297 mm with a bottom margin of 10
    // and a footer of 15 it starts at 272.
    run.y = page.height() - bottom_ - pageFooter_->height_;
    emitBand(*pageFooter_, run.lastRow);
  };

  std::function<void()> newPage;
  // Opens a new page when the band does not fit below what the page holds (a band taller than a
  // whole page is printed at the top of its own page and runs over).
  auto makeRoom = [&](const Band &b) {
    // The second condition keeps a band on a page that holds only headers; without it a band
    // taller than the page would leave an empty page behind. The 1e-9 absorbs rounding in the
    // added heights, so a band that fits exactly is not moved.
    if (run.y + b.height_ > run.limit + 1e-9 && run.y > run.contentTop + 1e-9) {
      finishPage(false);
      newPage();
    }
  };
  // Places a band whose handler has already agreed.
  auto place = [&](Band &b, const Row &row) {
    makeRoom(b);
    emitBand(b, row);
  };

  newPage = [&]() {
    run.flushPage();
    ++pageNo_;
    run.page = Page();
    run.page.number = pageNo_;
    run.page.sizeMm = page;
    run.havePage = true;
    run.pageOpen = true;
    run.y = top_;
    // Room for an enabled footer is kept on each page, also on the last one or where its handler
    // later declines to print.
    run.limit = page.height() - bottom_ - (pageFooter_ && pageFooter_->enabled_ ? pageFooter_->height_ : 0.0);
    // Headers are emitted without makeRoom, which could open a page from within newPage.
    // run.current is the row about to print, so the headers of a page show its first row.
    if (pageHeader_ && (pageNo_ > 1 || firstPageHeader_) && wants(pageHeader_.get(), run.current))
      emitBand(*pageHeader_, run.current);
    if (pageNo_ == 1 && title_ && wants(title_.get(), run.current)) emitBand(*title_, run.current);
    if (columnHeader_ && wants(columnHeader_.get(), run.current)) emitBand(*columnHeader_, run.current);
    run.contentTop = run.y;
  };

  // Without a row source the loop below runs once, with an invalid row, so a plain form prints its
  // detail once.
  auto have = [&](int i) { return run.hasData ? run.haveRow(i) : i == 0; };
  // No page has been opened yet, so a report without rows yields an empty document unless
  // printIfEmpty_ is set.
  if (run.hasData && !have(0) && !printIfEmpty_) return;

  run.current = run.hasData && have(0) ? Row(run.rows, 0) : Row();
  run.lastRow = run.current;
  newPage();

  auto keyOf = [&](std::size_t g, const Row &row) {
    return groupValue(*groups_[g], row, groups_[g]->groupField_, groups_[g]->groupKey_);
  };

  for (int i = 0; have(i); ++i) {
    // A Row refers to its data by number, so the last printed row must stay in the window for the
    // footers: if rows 5 to 7 are refused, at row 8 only rows before 4 may go.
    if (run.streamed) run.own.dropBefore(std::min(i, run.lastRow.isValid() ? run.lastRow.index() : i));
    const Row row = run.hasData ? Row(run.rows, i) : Row();
    // Set before a page can break, so the new page's headers see this row.
    run.current = row;
    bool print = true;
    const bool detailOn = detail_ && detail_->enabled_;
    if (detailOn && detail_->beforePrint_) {
      BandEvent e{*detail_, row, true, pageNo_};
      detail_->beforePrint_(e);
      print = e.print;
    }
    // A refused row is not numbered or summed and does not become lastRow, but it still takes part
    // in the group breaks below.
    if (print) {
      // The page breaks before the row counts, so that a page footer's sums and line number hold
      // the rows of its own page and those before it, never the first row of the next page.
      if (detailOn) makeRoom(*detail_);
      // Rows count also without a detail band, so a report of totals alone still adds up.
      ++lineNo_;
      for (Sum *s : run.sums) {
        const QVariant v = s->expr_ ? s->expr_(row) : row.value(s->field_);
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) s->value_ += d;
      }
      if (detailOn) emitBand(*detail_, row);
      // Set after makeRoom, so the footer of a page just closed sees the last row on that page and
      // not this one.
      run.lastRow = row;
    }
    // Group breaks: from the outermost group whose value changes, footers print innermost first.
    if (!groups_.empty() && run.hasData) {
      // Looks one row ahead, which keeps the next row in the window too. After the last row all
      // groups close.
      const bool lastRow = !have(i + 1);
      std::size_t firstBroken = groups_.size();
      if (lastRow) {
        firstBroken = 0;
      } else {
        const Row next(run.rows, i + 1);
        // The first differing group, counted from the outside, closes all groups within it, even
        // those whose own key stays the same.
        for (std::size_t g = 0; g < groups_.size(); ++g) {
          if (keyOf(g, row) != keyOf(g, next)) {
            firstBroken = g;
            break;
          }
        }
      }
      // With three groups and a change in group 1, footers 2 and 1 print in that order. When
      // nothing changed, firstBroken is 3 and the loop does not run.
      for (std::size_t g = groups_.size(); g-- > firstBroken;) {
        Band &gf = *groups_[g];
        if (wants(&gf, row)) place(gf, row);
        // emitBand has reset these when the footer printed; here it also happens when it did not,
        // so no total carries over into the next group.
        for (const auto &ep : gf.elements_)
          if (auto *s = dynamic_cast<Sum *>(ep.get()); s && s->resetAfterPrint_) s->value_ = 0;
      }
    }
  }

  if (summary_ && wants(summary_.get(), run.lastRow)) place(*summary_, run.lastRow);
  finishPage(true);
  run.flushPage();
}

Document Report::prepare() { return renderPages({}); }

Document Report::prepareSpooled() {
  auto spool = std::make_shared<PageSpool>();
  Document doc = renderPages([&](const Document &, Page &&p) { spool->add(p); });
  doc.pages.clear();
  doc.pagesNotHeld = spool->count();
  doc.spool = std::move(spool);
  return doc;
}

Document Report::renderPages(const std::function<void(const Document &, Page &&)> &sink) {
  // A handler that prints the same report again would mix its counters and sums with those of the
  // run under way.
  if (rendering_) throw AppError(QStringLiteral("รายงานกำลังพิมพ์อยู่"));
  rendering_ = true;
  struct Done {
    bool &flag;
    // Clears the flag on an exception too; otherwise the report could not be printed again.
    ~Done() { flag = false; }
  } done{rendering_};

  Run run;
  run.sink = sink;
  // Taken once, so dates and times agree on each page however long the layout takes. A time set
  // through Capture wins.
  run.now = Capture::now().isValid() ? Capture::now() : QDateTime::currentDateTime();
  lineNo_ = 0;
  pageNo_ = 0;
  for (Band *b : {title_.get(), pageHeader_.get(), columnHeader_.get(), detail_.get(), pageFooter_.get(), summary_.get()})
    if (b)
      for (const auto &e : b->elements_)
        if (auto *s = dynamic_cast<Sum *>(e.get())) run.sums.push_back(s);
  for (const auto &g : groups_)
    for (const auto &e : g->elements_)
      if (auto *s = dynamic_cast<Sum *>(e.get())) run.sums.push_back(s);
  for (Sum *s : run.sums) s->value_ = 0;

  // Runs before the source is opened, so the handler can still choose it or prepare the query.
  if (beforePrint_) beforePrint_();

  if (query_) {
    // The query is read as the layout goes, so that a long report holds a few rows at a time.
    if (!query_->isActive()) query_->open();
    else query_->first();
    run.own = RowSet(query_->fieldNames());
    const int n = run.own.fields().size();
    db::Query *q = query_;
    run.pull = [q, n](std::vector<QVariant> &row) {
      if (q->eof()) return false;
      for (int f = 0; f < n; ++f) row.push_back(q->value(f));
      q->next();
      return true;
    };
  } else if (spool_) {
    run.own = RowSet(spool_->fields());
    auto reader = std::make_shared<RowSpool::Reader>(*spool_);
    run.pull = [reader](std::vector<QVariant> &row) {
      if (!reader->next()) return false;
      row = reader->values();
      return true;
    };
  }
  if (run.pull) {
    run.streamed = true;
    run.hasData = true;
    run.calc = &calcFields_;
    // A calc field with the name of a data field replaces that column's values.
    for (const auto &cf : calcFields_) run.calcIndex.push_back(run.own.addField(cf.first));
  } else if (rows_) {
    run.hasData = true;
    if (calcFields_.empty()) {
      // Without calc fields the rows are read in place; otherwise the copy below takes the new
      // columns and the report's own rows stay as set.
      run.rows = &*rows_;
    } else {
      run.own = *rows_;
      for (const auto &cf : calcFields_) {
        const int f = run.own.addField(cf.first);
        for (int r = 0; r < run.own.size(); ++r) run.own.set(r, f, cf.second(Row(&run.own, r)));
      }
    }
  }
  layout(run);
  return std::move(run.doc);
}

namespace {
// A report written to a file or a printer keeps this many of its first pages in the model it
// returns (what a caller or a test reads of it); the others are drawn and let go.
constexpr std::size_t kHeldPages = 16;
} // namespace

Document Report::writePdf(const QString &path) {
  render::PdfFile pdf(path, name_);
  std::vector<Page> held;
  int notHeld = 0;
  // Each page is drawn before it is moved into held. A report of 40 pages returns 16 of them and
  // 24 in pagesNotHeld.
  Document info = renderPages([&](const Document &d, Page &&p) {
    pdf.add(d, p);
    if (held.size() < kHeldPages) held.push_back(std::move(p));
    else ++notHeld;
  });
  if (held.empty()) {
    render::writePdf(info, path);   // nothing laid out: a blank page, as before
    return info;
  }
  pdf.finish();
  info.pages = std::move(held);
  info.pagesNotHeld = notHeld;
  return info;
}

} // namespace report

// ---------------------------------------------------------------------------------------------
// Outputs

namespace report {

namespace {
struct CaptureState {
  bool active = false;
  int printsFromPreview = 0;
  QDateTime now;
  std::vector<Capture::Entry> entries;
};
CaptureState &capture() {
  static CaptureState s;
  return s;
}
} // namespace

void Capture::begin() {
  capture() = CaptureState{};
  capture().active = true;
}
void Capture::end() { capture() = CaptureState{}; }
bool Capture::active() { return capture().active; }
void Capture::queuePrintFromPreview(int count) { capture().printsFromPreview += std::max(0, count); }
void Capture::setNow(const QDateTime &now) { capture().now = now; }
QDateTime Capture::now() { return capture().now; }
const std::vector<Capture::Entry> &Capture::entries() { return capture().entries; }
const Capture::Entry &Capture::last() {
  static const Entry empty;
  // The reference into entries lasts until the next entry or clear.
  return capture().entries.empty() ? empty : capture().entries.back();
}
void Capture::clear() { capture().entries.clear(); }

namespace {

// A file name of letters, digits, '_' and '-' only, from the report's name and the time, that does
// not yet exist in the folder.
QString newPdfPath(const QDir &dir, const QString &reportName) {
  // Sales 5/2 becomes Sales52; a name with nothing left becomes report.
  QString base;
  for (QChar c : reportName)
    if (c.isLetterOrNumber() || c == '_' || c == '-') base += c;
  if (base.isEmpty()) base = QStringLiteral("report");
  base += '_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  QString path = dir.filePath(base + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(QStringLiteral("%1_%2.pdf").arg(base).arg(n));
  return path;
}

} // namespace

QString Report::pdfFolder() {
  QString folder = install::printToPdfFolder().trimmed();
  // An empty result means that no folder is set and prints go to the printer.
  if (folder.isEmpty()) return {};
#ifndef Q_OS_WIN
  folder.replace('\\', '/');
#endif
  if (QDir::isRelativePath(folder)) {
    const QString app = install::appPathForResolving();
    folder = (app.isEmpty() ? QDir::currentPath() + '/' : app) + folder;
  }
  return QDir::cleanPath(folder);
}

// The order of the cases matters: the PDF is written first, so a capture records its path; then a
// capture, a written PDF or the offscreen platform each end the call before a printer is looked
// for.
void Report::printDocument(const Document &doc) {
  // A machine without a printer sends its prints to PDF files in the folder of the installation
  // setting print/pdf_folder.
  const QString folder = pdfFolder();
  QString file;
  if (!folder.isEmpty()) {
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
      throw AppError(QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ ") + folder);
    file = newPdfPath(dir, name_);
    render::writePdf(doc, file);
    lastOutputFile_ = file;
  }
  if (Capture::active()) {
    capture().entries.push_back({QStringLiteral("print"), name_, doc, file});
    return;
  }
  if (!file.isEmpty()) return;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  if (QPrinterInfo::defaultPrinter().isNull()) throw AppError(QStringLiteral("ไม่พบเครื่องพิมพ์"));
  // The default printer as it stands: no dialog, one copy.
  QPrinter printer(QPrinter::HighResolution);
  if (!printer.isValid()) throw AppError(QStringLiteral("ไม่พบเครื่องพิมพ์"));
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setCopyCount(1);
  printer.setDocName(caption_.isEmpty() ? name_ : caption_);
  // Item positions already contain the margins, so the origin has to be the corner of the paper.
  printer.setFullPage(true);
  render::paintDocument(printer, doc);
}

void Report::finish() {
  // QPointer turns null if the target is already gone; deleteLater waits for the event loop, so
  // code of the target still running is not cut off.
  QPointer<QObject> target = releaseTarget_;
  if (target) target->deleteLater();
}

namespace {
// Releases the print window when the output ends, also when it ends in an error.
struct Release {
  std::function<void()> fn;
  ~Release() {
    // An exception leaving a destructor ends the program, so it is dropped here.
    try {
      fn();
    } catch (...) {
    }
  }
};
} // namespace

void Report::printStreamed() {
  if (Capture::active()) {
    // Tests read the whole page model of every print.
    Document doc = prepare();
    if (!doc.isEmpty()) printDocument(doc);
    return;
  }
  const QString folder = pdfFolder();
  if (!folder.isEmpty()) {
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
      throw AppError(QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ ") + folder);
    const QString file = newPdfPath(dir, name_);
    render::PdfFile pdf(file, name_);
    renderPages([&](const Document &d, Page &&p) { pdf.add(d, p); });
    pdf.finish();
    // Without pages no file was created, so the former name stays.
    if (pdf.pages() > 0) lastOutputFile_ = file;
    return;
  }
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    renderPages([](const Document &, Page &&) {});
    return;
  }
  // The default printer as it stands (no dialog, one copy), reached with the first page: a
  // report without pages prints nothing and needs no printer.
  std::unique_ptr<QPrinter> printer;
  // Declared after the printer and so destroyed first: on an exception the painter ends while its
  // device still exists.
  std::unique_ptr<render::PageStream> stream;
  renderPages([&](const Document &d, Page &&p) {
    if (!printer) {
      if (QPrinterInfo::defaultPrinter().isNull()) throw AppError(QStringLiteral("ไม่พบเครื่องพิมพ์"));
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      if (!printer->isValid()) throw AppError(QStringLiteral("ไม่พบเครื่องพิมพ์"));
      printer->setOutputFormat(QPrinter::NativeFormat);
      printer->setCopyCount(1);
      printer->setDocName(caption_.isEmpty() ? name_ : caption_);
      printer->setFullPage(true);
      stream = std::make_unique<render::PageStream>(*printer);
    }
    stream->add(d, p);
  });
  if (stream) stream->finish();
}

void Report::print() {
  // Destroyed last, so the target is released after afterPrint_ has run, or at once when printing
  // throws.
  Release release{[this] { finish(); }};
  printStreamed();
  if (afterPrint_) afterPrint_();
}

void Report::preview() {
  Release release{[this] { finish(); }};
  // Tests read the whole page model; the window reads its pages from a spool, so that a long
  // report holds a few pages in memory.
  Document doc;
  if (Capture::active()) {
    doc = prepare();
  } else {
    // Laying out a year of lines takes a while: the hourglass shows until the window opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives the cursor back also when the layout throws, and before the window opens.
    struct Restore {
      ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    doc = prepareSpooled();
  }
  bool printed = false;
  // Lays the report out afresh; the pages of the preview are not reused. It refers to printed and
  // this, which outlast the window because exec waits for it to close.
  auto printAgain = [&] {
    printStreamed();
    printed = true;
  };
  if (!doc.isEmpty()) {
    if (Capture::active()) {
      capture().entries.push_back({QStringLiteral("preview"), name_, doc, {}});
      // The countdown empties the queue, so a later preview does not print again.
      for (; capture().printsFromPreview > 0; --capture().printsFromPreview) printAgain();
    } else if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
      const dlg::ActivationBack back(QApplication::activeWindow());
      PreviewWindow w(doc, caption_, printAgain, back.window());
      w.exec();
    }
  }
  if (afterPreview_) afterPreview_();
  // Once at most, however often the button was pressed.
  if (printed && afterPrint_) afterPrint_();
}

} // namespace report
