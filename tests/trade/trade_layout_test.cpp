// Every trade window opened from its menu item on a 1024 x 768 screen: its frame lies inside the
// main window's client area, and every shown control lies inside the window and has at least the
// room it asks for.
#include "trade_test_util.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QTableView>
#include <QMdiSubWindow>

using namespace tradetest;

namespace {

// The trade shop with its boss logged in on a 1024 x 768 main window.
class TradeLayout : public ::testing::Test {
protected:
  TradeLayout() {
    m->resize(1024, 768);
    settle();
    login(m, "boss", "boss-pw");
  }
  // The shop is in place before the main window opens on it.
  static decltype(TestShop::make(TestEngine::SQLite)) preparedShop() {
    auto s = TestShop::make(TestEngine::SQLite);
    s->applyToGlobals();
    basicShop(*s);
    return s;
  }
  decltype(TestShop::make(TestEngine::SQLite)) shop = preparedShop();
  Dialogs d;
  Main m;
};

TEST_F(TradeLayout, EveryTradeWindowFitsA1024By768Screen) {
  for (const char *item : {"mminstock", "mmorder", "mmpbill", "mmrbill", "mmStockCard", "N41", "N52"}) {
    m.choose(item);
    settle();
    QMdiSubWindow *sub = m->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr) << item;
    QWidget *w = sub->widget();
    // The purchase window with its line panel open, the fullest state.
    if (auto *t = qobject_cast<Tinstock *>(w)) {
      newDocument(t, "S0001");
      click(t, "BitBtn1");
      ASSERT_TRUE(t->Panel8->isVisibleTo(t));
    }
    const QRect area = m->mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry())) << item;
    for (QWidget *c : w->findChildren<QWidget *>()) {
      if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
      const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
      EXPECT_TRUE(w->rect().contains(r)) << item << " " << c->objectName().toStdString();
      // A control given a fixed width ("[<", "<") is checked for its text alone.
      QSize want = c->minimumSizeHint();
      if (c->minimumWidth() == c->maximumWidth())
        if (auto *b = qobject_cast<QAbstractButton *>(c)) want.setWidth(b->fontMetrics().horizontalAdvance(b->text()) + 6);
      EXPECT_TRUE(c->width() >= want.width() && c->height() >= want.height())
          << item << " " << c->objectName().toStdString() << " " << c->width() << "x" << c->height() << " < "
          << want.width() << "x" << want.height();
    }
    m->mdiArea()->closeAllSubWindows();
    settle();
  }
  EXPECT_EQ(d.kinds().count("error"), 0) << d.texts().join("|").toStdString();
}

// Both billing windows open with every column of their two grids in view at 1024 x 768: the
// status of the sales needs no scrolling to be read.
TEST_F(TradeLayout, TheBillingGridsShowEveryColumnAt1024By768) {
  for (const char *item : {"mmpbill", "mmrbill"}) {
    m.choose(item);
    settle();
    QMdiSubWindow *sub = m->mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr) << item;
    for (const char *name : {"DBGrid1", "DBGrid2"}) {
      auto *g = child<QTableView>(sub->widget(), name);
      ASSERT_NE(g, nullptr);
      EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width()) << item << " " << name;
    }
    m->mdiArea()->closeAllSubWindows();
    settle();
  }
}

} // namespace
