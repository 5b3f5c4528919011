/*
 * Opens the cash drawer on a port read once from the settings at creation, with the last port read
 * shared between windows as a fallback.
 */
#include "front/poke.h"

#include "shop/settings.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"
#include "widgets/boxes.h"
#include "widgets/numbers.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

int &lastRead() {
  static int n = 0;
  return n;
}

} // namespace

int TPoke::lastReadComPort() { return lastRead(); }

TPoke::TPoke(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TPoke"));
  setWindowTitle(QStringLiteral("Holvarin_CashDrawer"));
  auto *lay = new QVBoxLayout(this);
  Button1 = widgets::pushButton(this, QStringLiteral("Button1"), QStringLiteral("เปิดลิ้นชัก"));
  Button1->setMinimumSize(160, 48);
  lay->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &TPoke::Button1Click);
  resize(240, 110);
  FormCreate();
}

TPoke::~TPoke() { FormClose(); }

void TPoke::FormCreate() {
  // The fallback is set first and the shared value written last: if reading or converting fails
  // after an earlier window read 3, this window keeps 3 and the shared number stays 3.
  comPort_ = lastRead();
  guardEvent([this] {
    Database1.open(globals().conn_string, QStringLiteral("TPoke"));
    comPort_ = widgets::toWholeNumber(shop::Settings::read(Database1).comPort);
    lastRead() = comPort_;
  });
}

// The port is not read again here, so a changed setting takes effect only in a newly created
// window.
void TPoke::Button1Click() {
  guardEvent([this] { drawer_.kick(QString::number(comPort_)); });
}

// Both closeEvent and the destructor come here; closed_ makes the second call do nothing, and the
// destructor covers a window destroyed without being closed.
void TPoke::FormClose() {
  if (closed_) return;
  closed_ = true;
  Database1.close();
}

void TPoke::closeEvent(QCloseEvent *e) {
  FormClose();
  e->accept();
}

VELMORA_REGISTER_WINDOW(TPoke)
