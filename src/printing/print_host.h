#pragma once
// The print window: a hidden QWidget registered with VELMORA_REGISTER_WINDOW and derived from
// PrintHost. It takes its PrintRequest from the dispatch (or, created by class name alone, from the
// program-wide print values) and app_path when it is created, opens its own connection when its
// report starts, and is released once the preview has closed or printing has ended. The dispatch
// (print_dispatch.h) creates one by class name and previews or prints PrintHost::mainReport().
#include "platform/db.h"
#include "platform/report/report.h"
#include <QString>
#include <QWidget>
#include <memory>

namespace printing {

// What a print is asked for: the document, its kind (1 to 8, odd without VAT, even with VAT), the
// variant of its form (0 document set, 1 delivery note, 2 receipt or tax invoice) and the table
// or room it was printed for. The dispatch builds one and passes it to the form it creates; a
// form created by class name alone takes the program-wide print values as they stand.
struct PrintRequest {
  QString docNo;
  int kind = 0;
  int variant = 0;
  QString placeNo;
  static PrintRequest fromGlobals();
};

class PrintHost : public QWidget {
  Q_OBJECT
public:
  explicit PrintHost(const QString &className, QWidget *parent = nullptr);
  ~PrintHost() override;
  // The one report of the window (QuickRep1, QrWork_Page, ...).
  virtual report::Report &mainReport() = 0;
  const PrintRequest &request() const { return request_; }
  // The request of this print (before its report runs).
  void setRequest(const PrintRequest &r) { request_ = r; }
  // The working folder (logo.bmp, pictures), as the program started.
  const QString &appPath() const { return appPath_; }
  // The window's own connection (Database1), opened on first use with connString_: the
  // program-wide print_conn_string when the opener named a database, else conn_string.
  db::Connection &database();

protected:
  // On mainReport(), by name (a name the layout has not: nothing): show or hide elements, set the
  // text of a label.
  void vis(const QString &name, bool shown);
  void visAll(const QStringList &names, bool shown);
  void setText(const QString &name, const QString &text);

  PrintRequest request_;
  QString appPath_;
  QString connString_;

private:
  std::unique_ptr<db::Connection> Database1;
};

// Every row of a select on the connection, with one bound parameter (empty name: none).
report::RowSet selectRows(db::Connection &conn, const QString &sql, const QString &param = {},
                          const QVariant &value = {});

} // namespace printing
