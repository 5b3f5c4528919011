// A window sets itself up at its first activation only: at once when it takes the first
// activation, or, when its set-up can fail, at every activation until the set-up went through.
#include "widgets/activating_window.h"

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

} // namespace
