#pragma once
// Rendering print windows into the page model as the calling windows create them, and reading the
// printed items back.
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"
#include "platform/report/report.h"

#include <QString>
#include <QStringList>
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

// Captured report previews and prints for the lifetime of the object.
struct CaptureScope {
  CaptureScope() { report::Capture::begin(); }
  ~CaptureScope() { report::Capture::end(); }
};

} // namespace printcheck
