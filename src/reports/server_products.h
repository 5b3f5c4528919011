#pragma once
// TrPro: the purchase or sale lines of a period with their product and document, read over a
// connection to a MySQL-protocol server, narrowed in the window to the rows that share one value
// with a clicked cell, with quantity, amount and 7 per cent tax, and three prints.
//
// The server connection comes from the installation settings (velmora.ini): server_report/host,
// server_report/port, server_report/user, server_report/database (the database name; the
// embedded file's name when unset) and server_report/socket (a local socket in place of host and
// port); the password is the credential db_password.
#include "reports/report_frame.h"

#include <QSqlDatabase>

class QLabel;

class TrPro : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit TrPro(QWidget *parent = nullptr);
  ~TrPro() override;
  report::Report QrPro1{"TrPro.QrPro1"};
  report::Report QrPro2{"TrPro.QrPro2"};
  widgets::RadioGroup *group1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
  QLineEdit *Edit1 = nullptr;
  reports::FixedSum qty, amount, tax;
  bool connected() const { return db_.isOpen(); }

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton1Click();
  void group1Click();
  void RadioGroup2Click();
  void RadioGroup3Click();
  void DBGrid4CellClick(const QString &field);

private:
  void Database1BeforeConnect();
  void runQuery();
  void applyFilter();
  void previewGroups(bool summary);
  QString periodTitle() const;
  QSqlDatabase db_;
  QString dbName_;
  bool processed_ = false;
  report::RowSet all_;
  QString filterField_;
  QVariant filterValue_;
  QString groupField_ = QStringLiteral("Pro_Name");
  QString lastGroup_;
  bool summary_ = false;
  QLabel *Label11 = nullptr, *lQty_, *lTax_, *lAmount_;
};
