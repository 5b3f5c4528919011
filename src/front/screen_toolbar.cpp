/*
 * Lays out a row of tool buttons around a bill navigator and turns each click into a signal
 * without acting on it. The clock label does not run by itself: it gets the time once when built,
 * and later times must be handed in through showClock. The exit button is kept as the last item of
 * the row, and addBeforeExit relies on that.
 */
#include "front/screen_toolbar.h"

#include "front/screen_controls.h"
#include "widgets/row_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTime>

namespace front {

ScreenToolbar::ScreenToolbar(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel2"));
  auto *h = new QHBoxLayout(this);
  h->setContentsMargins(2, 2, 2, 2);
  SpeedButton1 = fw::tool(this, "SpeedButton1", QStringLiteral("เ&พิ่ม"));
  SpeedButton4 = fw::tool(this, "SpeedButton4", QStringLiteral("แ&ก้ไข"));
  SpeedButton3 = fw::tool(this, "SpeedButton3", QStringLiteral("&ลบ"));
  DBNavigator1 = new widgets::DbNavigator(this, "DBNavigator1");
  SpeedButton5 = fw::tool(this, "SpeedButton5", QStringLiteral("?"));
  SpeedButton5->setToolTip(QStringLiteral("ค้นหา"));
  SpeedButton9 = fw::tool(this, "SpeedButton9", QStringLiteral("ใบแจ้งหนี้"));
  SpeedButton10 = fw::tool(this, "SpeedButton10", QStringLiteral("ใบเสร็จ"));
  SpeedButton8 = fw::tool(this, "SpeedButton8", QStringLiteral("เลือกรายการอาหารที่สั่ง"));
  SpeedButton11 = fw::tool(this, "SpeedButton11", QStringLiteral("รายการอาหารที่สั่งทั้งหมด"));
  SpeedButton2 = fw::tool(this, "SpeedButton2", QStringLiteral("เ&ลิก"));
  for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton1, SpeedButton4, SpeedButton3, DBNavigator1,
                                                     SpeedButton5, SpeedButton9, SpeedButton10, SpeedButton8,
                                                     SpeedButton11})
    h->addWidget(w);
  // The stretch pushes the clock and the exit button, added after it, to the far end of the bar.
  h->addStretch(1);
  Label31 = fw::label(this, "Label31", QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  h->addWidget(Label31);
  h->addWidget(SpeedButton2);

  connect(SpeedButton1, &QToolButton::clicked, this, &ScreenToolbar::newBillClicked);
  connect(SpeedButton4, &QToolButton::clicked, this, &ScreenToolbar::editClicked);
  connect(SpeedButton3, &QToolButton::clicked, this, &ScreenToolbar::deleteClicked);
  connect(SpeedButton5, &QToolButton::clicked, this, &ScreenToolbar::searchClicked);
  connect(SpeedButton9, &QToolButton::clicked, this, &ScreenToolbar::invoiceClicked);
  connect(SpeedButton10, &QToolButton::clicked, this, &ScreenToolbar::receiptClicked);
  connect(SpeedButton8, &QToolButton::clicked, this, &ScreenToolbar::slipRangeClicked);
  connect(SpeedButton11, &QToolButton::clicked, this, &ScreenToolbar::slipAllClicked);
  connect(SpeedButton2, &QToolButton::clicked, this, &ScreenToolbar::exitClicked);
}

void ScreenToolbar::setList(widgets::RowList *list) { DBNavigator1->setList(list); }

// Kind 1 gets the short receipt caption, any other number the longer one; the invoice caption does
// not depend on the kind.
void ScreenToolbar::setPrintCaptions(int billKind) {
  SpeedButton9->setText(QStringLiteral("ใบแจ้งหนี้"));
  SpeedButton10->setText(billKind == 1 ? QStringLiteral("ใบเสร็จ") : QStringLiteral("ใบเสร็จ/กำกับ"));
}

void ScreenToolbar::showClock(const QString &text) { Label31->setText(text); }

QString ScreenToolbar::clockText() const { return Label31->text(); }

void ScreenToolbar::addBeforeExit(QWidget *w) {
  // The cast holds only while the constructor installs a QHBoxLayout.
  auto *bar = static_cast<QHBoxLayout *>(layout());
  w->setParent(this);
  // The stretch counts as an item too: nine controls, stretch, clock and exit make 12, so the
  // first control goes in at index 11, between clock and exit. The next goes in at 12, so added
  // controls keep their order.
  bar->insertWidget(std::max(0, bar->count() - 1), w);
}

} // namespace front
