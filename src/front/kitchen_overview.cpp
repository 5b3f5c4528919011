/*
 * Builds a window of ten group buttons, each captioned with a group's name and its count of
 * waiting lines, and opens kitchen lists from them. The constructor creates the controls, opens
 * the window's own connection and then takes the first count; Refresh runs the same count again. A
 * choice travels to the list window through the shared globals, which are written before that
 * window is opened.
 */
#include "front/kitchen_overview.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/kitchen_store.h"
#include "platform/errors.h"
#include "shop/group_names.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tall_kitchen::Tall_kitchen(QWidget *parent) : ActivatingWindow(parent) {
  setObjectName(QStringLiteral("Tall_kitchen"));
  setWindowTitle(QStringLiteral("all_kitchen"));
  setPlacement(Placement::TopLeft, QPoint(50, 15));
  auto *v = new QVBoxLayout(this);
  auto *head = new QLabel(QStringLiteral("รายการอาหารที่ต้องส่งเข้าครัว"), this);
  head->setObjectName(QStringLiteral("Label1"));
  QFont f = head->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  head->setFont(f);
  v->addWidget(head);
  // One index serves as the object name, the slot in buttons_ and the kitchen group: Button3 shows
  // and opens group 3. The captions stay empty until CountLines fills them.
  for (int n = 0; n < 10; ++n) {
    auto *b = widgets::pushButton(this, QStringLiteral("Button%1").arg(n), QString());
    b->setMinimumHeight(34);
    b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
    v->addWidget(b);
    buttons_[n] = b;
    // n is captured by value because the loop variable is gone by the time a click arrives.
    connect(b, &QPushButton::clicked, this, [this, n] { GroupButtonClick(n); });
  }
  auto *bar = new QGridLayout;
  Button12 = widgets::pushButton(this, QStringLiteral("Button12"), QStringLiteral("ส่งทั้งหมด"));
  Button10 = widgets::pushButton(this, QStringLiteral("Button10"), QStringLiteral("Refresh"));
  Button11 = widgets::pushButton(this, QStringLiteral("Button11"), QStringLiteral("เลิก"));
  bar->addWidget(Button12, 0, 0);
  bar->addWidget(Button10, 0, 1);
  bar->addWidget(Button11, 0, 2);
  v->addLayout(bar);
  setMinimumWidth(360);
  connect(Button12, &QPushButton::clicked, this, &Tall_kitchen::Button12Click);
  connect(Button10, &QPushButton::clicked, this, &Tall_kitchen::Button10Click);
  connect(Button11, &QPushButton::clicked, this, &Tall_kitchen::Button11Click);

  guardEvent([this] { conn_.open(globals().conn_string, QStringLiteral("Tall_kitchen")); });
  // Must come after the button loop, since buttons_ holds no valid pointers before it. Without an
  // open connection CountLines returns at once and the captions stay empty.
  CountLines();
}

Tall_kitchen::~Tall_kitchen() = default;

void Tall_kitchen::CountLines() {
  if (!conn_.isOpen()) return;
  // A failure leaves the buttons not counted yet with their old captions.
  guardEvent([this] {
    for (int n = 0; n < 10; ++n) {
      const int count = front::kitchen::waitingLines(conn_, n);
      // Name and count are both fetched before setText runs, so a failing query never leaves a
      // button with half a caption.
      buttons_[n]->setText(shop::loadGroupName(conn_, n) + QStringLiteral("   ") + QString::number(count));
    }
  });
}

void Tall_kitchen::GroupButtonClick(int n) {
  auto &g = globals();
  g.kitchen_list_mode = 0;
  g.kitchen_group = n;
  windows::open(QStringLiteral("Trep_order_food"));
}

void Tall_kitchen::Button12Click() {
  auto &g = globals();
  g.kitchen_list_mode = 0;
  // Group 0 is also what Button0 stores, so the globals alone do not tell the two requests apart;
  // the window name does.
  g.kitchen_group = 0;
  windows::open(QStringLiteral("Trep_order_food_all"));
}

void Tall_kitchen::Button10Click() { CountLines(); }

void Tall_kitchen::Button11Click() { close(); }

VELMORA_REGISTER_WINDOW(Tall_kitchen)
