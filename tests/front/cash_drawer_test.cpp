// The cash drawer: the byte 0x30 at 9600 baud 8N1 on the port that com_port chooses, received on a
// pseudo-terminal standing in for the port; the port text rules; TPoke; and ports that do not
// exist or are busy.
#include "front/cash_drawer.h"
#include "front/poke.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/install_settings.h"
#include "platform/serial_port.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

#include <QPushButton>
#include <QSerialPort>
#include <gtest/gtest.h>
#include <memory>

#include "pty_port.h"

namespace {

using fwtest::mapPort;
using fwtest::Pty;

// The settings of the slave side while the program has the port open.
struct SettingsSeen {
  explicit SettingsSeen(const Pty &pty) {
    serial::setWrittenHook([this, &pty](const QString &) { seen = pty.settings(); ++count; });
  }
  ~SettingsSeen() { serial::setWrittenHook({}); }
  termios seen{};
  int count = 0;
};

using ScriptedDialogs = drive::Dialogs;

class CashDrawerTest : public SQLiteShopFixture {
protected:
  void setComPort(const QString &v) { shop->exec("update tavinsys set com_port = :v", {{":v", v}}); }
  ScriptedDialogs dialogs;
};

TEST_F(CashDrawerTest, TheByteGoesToTheChosenPortAt9600Baud8N1) {
  Pty com3, com1;
  ASSERT_TRUE(com3.ok() && com1.ok());
  mapPort(3, com3.path);
  mapPort(1, com1.path);

  front::CashDrawer drawer;   // the ordering screen's: no flow control
  {
    SettingsSeen open(com3);
    EXPECT_TRUE(drawer.kick("3"));
    ASSERT_EQ(open.count, 1);
    const termios &t = open.seen;
    EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), tcflag_t(0));
  }
  EXPECT_EQ(com3.read(), QByteArray("\x30", 1));
  EXPECT_EQ(com1.read(100), QByteArray());
  EXPECT_TRUE(dlg::Script::records().empty());

  // The same amount confirmed twice opens the drawer twice.
  EXPECT_TRUE(drawer.kick("3"));
  EXPECT_EQ(com3.read(), QByteArray("\x30", 1));

  // A text outside "1" to "8" keeps the port used last by the same caller; a new caller starts
  // on COM1.
  for (const QString &other : {QStringLiteral("9"), QStringLiteral("x"), QStringLiteral(""), QStringLiteral(" 3")}) {
    EXPECT_TRUE(drawer.kick(other)) << other.toStdString();
    EXPECT_EQ(com3.read(), QByteArray("\x30", 1)) << other.toStdString();
  }
  // A device named in the text is never opened: the text only ever picks one of the eight ports.
  Pty named;
  ASSERT_TRUE(named.ok());
  EXPECT_TRUE(drawer.kick(named.path));
  EXPECT_EQ(named.read(100), QByteArray());
  EXPECT_EQ(com3.read(), QByteArray("\x30", 1));
  front::CashDrawer fresh;
  EXPECT_TRUE(fresh.kick("9"));
  EXPECT_EQ(com1.read(), QByteArray("\x30", 1));
  EXPECT_EQ(com3.read(100), QByteArray());
}

TEST_F(CashDrawerTest, PortZeroMeansNoDrawer) {
  Pty com1;
  ASSERT_TRUE(com1.ok());
  mapPort(1, com1.path);
  front::CashDrawer drawer;
  EXPECT_FALSE(drawer.kick("0"));
  EXPECT_EQ(dlg::Script::texts(), QStringList{QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน...")});
  EXPECT_EQ(com1.read(200), QByteArray());
}

TEST_F(CashDrawerTest, AMissingPortGivesAClearMessageAndNothingElse) {
  mapPort(2, shop->file("no-such-port"));
  // The caller's work stands: a paid bill is not touched by the drawer.
  shop->exec("insert into invoice (inv_no, fg_clear, cash) values ('BILL1000001', '0', 500)");
  front::CashDrawer drawer;
  bool ok = true;
  EXPECT_NO_THROW(ok = drawer.kick("2"));
  EXPECT_FALSE(ok);
  ASSERT_EQ(dlg::Script::records().size(), 1u);
  const QString text = dlg::Script::lastText();
  EXPECT_TRUE(text.contains(QStringLiteral("ไม่สามารถเปิดลิ้นชักเก็บเงิน"))) << text.toStdString();
  EXPECT_TRUE(text.contains("COM2")) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ไม่พบพอร์ตอนุกรม"))) << text.toStdString();
  EXPECT_TRUE(text.contains(shop->file("no-such-port"))) << text.toStdString();
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = 'BILL1000001'").toString(), "0");

  // Once the port is there, the next kick goes through.
  Pty com2;
  ASSERT_TRUE(com2.ok());
  mapPort(2, com2.path);
  EXPECT_TRUE(drawer.kick("2"));
  EXPECT_EQ(com2.read(), QByteArray("\x30", 1));
}

TEST_F(CashDrawerTest, ABusyPortGivesAClearMessage) {
  Pty com4;
  ASSERT_TRUE(com4.ok());
  mapPort(4, com4.path);
  QSerialPort holder;   // another program holds the port
  holder.setPortName(com4.path);
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
  front::CashDrawer drawer;
  EXPECT_FALSE(drawer.kick("4"));
  ASSERT_EQ(dlg::Script::records().size(), 1u);
  EXPECT_TRUE(dlg::Script::lastText().contains(QStringLiteral("กำลังถูกใช้งานอยู่"))) << dlg::Script::lastText().toStdString();
  EXPECT_TRUE(dlg::Script::lastText().contains("COM4"));
  holder.close();
  EXPECT_TRUE(drawer.kick("4"));
  EXPECT_EQ(com4.read(), QByteArray("\x30", 1));
}

TEST_F(CashDrawerTest, PokeWindowOpensTheDrawerOnItsPortWithSoftwareFlowControl) {
  Pty com5;
  ASSERT_TRUE(com5.ok());
  mapPort(5, com5.path);
  setComPort("5");
  std::unique_ptr<QWidget> w(windows::create("TPoke"));
  auto *poke = dynamic_cast<TPoke *>(w.get());
  ASSERT_TRUE(poke);
  EXPECT_EQ(poke->windowTitle(), "Holvarin_CashDrawer");
  EXPECT_EQ(poke->comPort(), 5);
  auto *button = poke->findChild<QPushButton *>("Button1");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), QStringLiteral("เปิดลิ้นชัก"));
  {
    SettingsSeen open(com5);
    button->click();
    ASSERT_EQ(open.count, 1);
    EXPECT_EQ(cfgetospeed(&open.seen), speed_t(B9600));
    EXPECT_EQ(open.seen.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(open.seen.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF));
  }
  EXPECT_EQ(com5.read(), QByteArray("\x30", 1));
  button->click();   // as often as the staff press it
  EXPECT_EQ(com5.read(), QByteArray("\x30", 1));
  EXPECT_TRUE(dlg::Script::records().empty()) << dlg::Script::lastText().toStdString();
}

TEST_F(CashDrawerTest, PokeWindowPortTextRules) {
  Pty com1, com6;
  ASSERT_TRUE(com1.ok() && com6.ok());
  mapPort(1, com1.path);
  mapPort(6, com6.path);

  // "0": no drawer.
  setComPort("0");
  std::unique_ptr<QWidget> zero(windows::create("TPoke"));
  zero->findChild<QPushButton *>("Button1")->click();
  EXPECT_EQ(dlg::Script::texts(), QStringList{QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน...")});
  EXPECT_EQ(com1.read(100), QByteArray());
  dlg::Script::clearRecords();

  // "9": COM1.
  setComPort("9");
  std::unique_ptr<QWidget> nine(windows::create("TPoke"));
  nine->findChild<QPushButton *>("Button1")->click();
  EXPECT_EQ(com1.read(), QByteArray("\x30", 1));

  // A value that is no whole number: the conversion error while the window is created, and the
  // window goes on with the number the last window read.
  setComPort("6");
  std::unique_ptr<QWidget> six(windows::create("TPoke"));
  EXPECT_EQ(dynamic_cast<TPoke *>(six.get())->comPort(), 6);
  setComPort("x");
  std::unique_ptr<QWidget> bad(windows::create("TPoke"));
  ASSERT_EQ(dlg::Script::records().size(), 1u);
  EXPECT_EQ(dlg::Script::records()[0].kind, "error");
  EXPECT_TRUE(dlg::Script::lastText().contains("'x'")) << dlg::Script::lastText().toStdString();
  EXPECT_EQ(dynamic_cast<TPoke *>(bad.get())->comPort(), 6);
  bad->findChild<QPushButton *>("Button1")->click();
  EXPECT_EQ(com6.read(), QByteArray("\x30", 1));
}

TEST_F(CashDrawerTest, ComPortsMapToThisMachinesDevices) {
  // By default COM1 to COM8 are /dev/ttyS0 to /dev/ttyS7; the installation settings may name others.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(install::serialDevice(n), QStringLiteral("/dev/ttyS%1").arg(n - 1));
  EXPECT_EQ(install::serialDevice(0), "");
  EXPECT_EQ(install::serialDevice(9), "");
  mapPort(7, "/dev/ttyUSB0");
  EXPECT_EQ(install::serialDevice(7), "/dev/ttyUSB0");
}

TEST(SerialPort, SendRefusesAnEmptyDevice) {
  try {
    serial::send(QString(), QByteArray("0"));
    FAIL() << "no error";
  } catch (const serial::SerialError &e) {
    EXPECT_EQ(e.kind(), serial::SerialError::Kind::NotFound);
  }
}

} // namespace
