/*
 * Gives a print form its hidden window, its request and its own database connection. The
 * constructor fixes the request, folder and connection string from the program globals, and
 * setRequest can replace the request later. The helpers reach report elements by name through the
 * derived form's mainReport(), so they cannot serve the PrintHost constructor.
 */
#include "printing/print_host.h"

#include "core/program_globals.h"
#include "printing/print_page.h"

namespace printing {

PrintRequest PrintRequest::fromGlobals() {
  const auto &g = globals();
  PrintRequest r;
  r.docNo = g.print_doc_no;
  r.kind = g.print_doc_kind;
  r.variant = g.print_doc_variant;
  r.placeNo = g.print_place_no;
  return r;
}

PrintHost::PrintHost(const QString &className, QWidget *parent)
    : QWidget(parent), request_(PrintRequest::fromGlobals()), appPath_(globals().app_path),
      connString_(globals().print_conn_string.isEmpty() ? globals().conn_string : globals().print_conn_string) {
  setObjectName(className);
  setAttribute(Qt::WA_DontShowOnScreen);
  hide();
}

PrintHost::~PrintHost() = default;

db::Connection &PrintHost::database() {
  // Creation and opening are tested apart, so a connection found closed is reopened on the same
  // object and references handed out earlier stay valid.
  if (!Database1) Database1 = std::make_unique<db::Connection>();
  if (!Database1->isOpen()) Database1->open(connString_, objectName());
  return *Database1;
}

void PrintHost::vis(const QString &name, bool shown) { setShown(mainReport().element(name), shown); }

void PrintHost::visAll(const QStringList &names, bool shown) {
  for (const QString &n : names) vis(n, shown);
}

void PrintHost::setText(const QString &name, const QString &text) {
  if (auto *l = mainReport().get<report::Label>(name)) l->setText(text);
}

report::RowSet selectRows(db::Connection &conn, const QString &sql, const QString &param, const QVariant &value) {
  db::Query q(conn, sql);
  if (!param.isEmpty()) q.bind(param, value);
  q.open();
  return report::RowSet::fromQuery(q);
}

} // namespace printing
