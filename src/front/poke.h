#pragma once
// TPoke: the small window that opens the cash drawer at any time ("เปิดลิ้นชักเก็บเงิน" under the
// front and back office menus). It reads com_port of the settings row as a whole number when it is
// created; each press of "เปิดลิ้นชัก" kicks the drawer on that port (XON/XOFF). Several may be
// open at once.
#include "front/cash_drawer.h"
#include "platform/db.h"

#include <QWidget>

class QPushButton;

class TPoke : public QWidget {
  Q_OBJECT
public:
  explicit TPoke(QWidget *parent = nullptr);
  ~TPoke() override;

  QPushButton *Button1;
  // The port number the window read at creation.
  int comPort() const { return comPort_; }
  const front::CashDrawer &drawer() const { return drawer_; }
  // The number the window created last read (0 before any); a window whose com_port is no whole
  // number takes it.
  static int lastReadComPort();

public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void FormClose();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  db::Connection Database1;
  int comPort_ = 0;
  front::CashDrawer drawer_{serial::FlowControl::Software};
  bool closed_ = false;
};
