#pragma once
// The kitchen overview Tall_kitchen: one button per kitchen group with the number of its lines
// that wait to be sent to the kitchen (state "0" on open bills of the ordering screen); a group's
// button opens a new kitchen list of that group, "ส่งทั้งหมด" a new all-kitchens list. The counts
// are taken when the window is created and again on "Refresh" (there is no timer).
//
// Controls: Label1, Button0..Button9 (the groups), Button12 "ส่งทั้งหมด", Button10 "Refresh",
// Button11 "เลิก".
#include "platform/db.h"
#include "widgets/kit.h"

class QPushButton;

class Tall_kitchen : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Tall_kitchen(QWidget *parent = nullptr);
  ~Tall_kitchen() override;
  QPushButton *groupButton(int n) const { return buttons_[n]; }

public Q_SLOTS:
  void GroupButtonClick(int n);    // Button0Click .. Button9Click
  void Button12Click();            // all kitchens
  void Button10Click();            // Refresh
  void Button11Click();            // close
  // Counts the waiting lines of every group into the buttons' captions.
  void CountLines();

private:
  db::Connection conn_;
  QPushButton *buttons_[10];
  QPushButton *Button12, *Button10, *Button11;
};
