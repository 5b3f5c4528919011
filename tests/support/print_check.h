#pragma once
// Rendering print windows into the page model as the calling windows create them, and reading the
// printed items back.
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/report/report.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace printcheck {

// The program-wide print values a calling window sets before it creates a print window.
inline void setHandOff(const QString &no, int kind, int variant) {
  auto &g = globals();
  g.print_doc_no = no;
  g.print_doc_kind = kind;
  g.print_doc_variant = variant;
}

// Renders a print window of that class into the page model.
template <class Form> report::Document render() {
  std::unique_ptr<Form> f(new Form);
  return f->mainReport().prepare();
}

// Creates the print window by class name, as the dispatch does, lets `before` set it up and
// renders its report; a class that is no Host throws.
template <class Host, class Before>
report::Document renderByName(const QString &cls, const Before &before) {
  std::unique_ptr<QWidget> w(windows::create(cls));
  auto *host = dynamic_cast<Host *>(w.get());
  if (!host) throw AppError("no print window " + cls);
  before(*host);
  return host->mainReport().prepare();
}
template <class Host> report::Document renderByName(const QString &cls) {
  return renderByName<Host>(cls, [](Host &) {});
}

// The text of a printed item, or "<none>" when the item is not printed.
inline QString shown(const report::Document &doc, const QString &name) {
  const report::Item *it = doc.find(name);
  return it ? it->text : QStringLiteral("<none>");
}

inline bool printed(const report::Document &doc, const QString &name) { return doc.find(name) != nullptr; }

// The texts of every item of that name, in print order.
inline QStringList column(const report::Document &doc, const QString &name) {
  QStringList out;
  for (const auto *it : doc.findAll(name)) out << it->text;
  return out;
}

// The part of the paper (mm, left and right) that a one-line text item covers as the page is
// drawn: its shaped width placed by its alignment, condensed to its box down to three quarters.
inline std::pair<double, double> inkedSpan(const report::Item &it) {
  static QImage device = [] {
    QImage img(8, 8, QImage::Format_RGB32);
    img.setDotsPerMeterX(int(1200 / 0.0254));
    img.setDotsPerMeterY(int(1200 / 0.0254));
    return img;
  }();
  const report::Font &f = it.font;
  QTextLayout layout(it.text, QFont(fonts::layoutFont(f.family, f.size, f.bold, f.italic, f.underline), &device));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const double natural = line.naturalTextWidth() * 25.4 / 1200;
  const double w = natural > it.rect.width() ? std::max(0.75 * natural, it.rect.width()) : natural;
  const double left = it.align == report::Align::Right    ? it.rect.right() - w
                      : it.align == report::Align::Center ? it.rect.center().x() - w / 2
                                                          : it.rect.left();
  return {left, left + w};
}

// The pairs of texts of one band kind on a page that stand on the same line closer than minGap
// millimetres (or over each other), as "left text|right text".
inline QStringList textsRunTogether(const report::Page &page, report::BandType band, double minGap = 1.5) {
  std::vector<const report::Item *> texts;
  for (const report::Item *it : page.itemsOf(band))
    if (it->kind == report::ItemKind::Text && !it->text.trimmed().isEmpty() && !it->wordWrap) texts.push_back(it);
  QStringList out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = 0; j < texts.size(); ++j) {
      if (i == j || std::abs(texts[i]->rect.top() - texts[j]->rect.top()) > 1.0) continue;
      const auto a = inkedSpan(*texts[i]), b = inkedSpan(*texts[j]);
      if (a.first <= b.first && b.first - a.second < minGap) out << texts[i]->text + '|' + texts[j]->text;
    }
  return out;
}

// Captured report previews and prints for the lifetime of the object.
struct CaptureScope {
  CaptureScope() { report::Capture::begin(); }
  ~CaptureScope() { report::Capture::end(); }
};

} // namespace printcheck
