// A window sets itself up at its first activation only: at once when it takes the first
// activation, or, when its set-up can fail, at every activation until the set-up went through.
#include "widgets/activating_window.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class TakesAtOnce : public widgets::ActivatingWindow {
public:
  int setUps = 0;
  void FormActivate() override {
    if (!firstActivationNow()) return;
    ++setUps;
  }
};

class EndsWhenSetUp : public widgets::ActivatingWindow {
public:
  bool fails = true;
  int tries = 0;
  void FormActivate() override {
    if (!firstActivationPending()) return;
    ++tries;
    if (!fails) endFirstActivation();
  }
};

TEST(ActivatingWindow, SetsUpAtTheFirstActivationOnly) {
  TakesAtOnce once;
  once.show();
  once.FormActivate();
  once.FormActivate();
  EXPECT_EQ(once.setUps, 1);

  EndsWhenSetUp retry;
  retry.show();
  retry.FormActivate();
  EXPECT_EQ(retry.tries, 2);
  retry.fails = false;
  retry.FormActivate();
  retry.FormActivate();
  EXPECT_EQ(retry.tries, 3);
}

// A window whose first activation fills in its choices (ten lines here) opens with room for them
// and for its list inside the main window, wholly within the area, centred when it is placed so.
class FillsAtFirstActivation : public widgets::ActivatingWindow {
public:
  explicit FillsAtFirstActivation(Placement p) {
    setPlacement(p, QPoint(600, 300));
    lay_ = new QVBoxLayout(this);
    list = new QTableWidget(0, 2, this);
    list->setMinimumHeight(40);
    lay_->addWidget(list);
  }
  void FormActivate() override {
    if (!firstActivationNow()) return;
    for (int i = 0; i < 10; ++i) lay_->insertWidget(i, new QLabel(QStringLiteral("กลุ่มอาหาร %1").arg(i), this));
  }
  QTableWidget *list;

private:
  QVBoxLayout *lay_;
};

TEST(ActivatingWindow, OpensWithRoomForWhatItsFirstActivationFilledIn) {
  using P = widgets::ActivatingWindow::Placement;
  for (const P p : {P::Default, P::TopLeft, P::Centred}) {
    SCOPED_TRACE(int(p));
    QMdiArea area;
    area.resize(800, 700);
    area.show();
    auto *w = new FillsAtFirstActivation(p);
    QMdiSubWindow *sub = area.addSubWindow(w);
    sub->resize(300, 150);   // the size the frame took before the window was filled in
    sub->show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect room(QPoint(0, 0), area.viewport()->size());
    EXPECT_TRUE(room.contains(sub->geometry()));
    EXPECT_GE(w->height(), std::min(w->sizeHint().height(), room.height() - (sub->height() - w->height())));
    EXPECT_GE(w->list->height(), w->list->sizeHint().height());
    if (p == P::Centred) EXPECT_LE(std::abs(sub->geometry().center().y() - room.center().y()), 1);
  }
}

} // namespace
