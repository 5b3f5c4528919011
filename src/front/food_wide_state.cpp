#include "front/food_wide_state.h"

namespace front {

const QStringList &governedControls() {
  static const QStringList names = {
      "Panel2",        "SpeedButton1",    "SpeedButton4",    "SpeedButton3",    "SpeedButton2",
      "SpeedButton5",  "SpeedButton6",    "Button88",        "Button12",        "Button10",
      "Button13",      "SpeedButton8",    "SpeedButton11",   "SpeedButton9",    "SpeedButton10",
      "DBNavigator1",  "DateTimePicker1", "DateTimePicker2", "DateTimePicker3", "DateTimePicker4",
      "BitBtn1",       "BitBtn2",         "BitBtn3",         "BitBtn4",         "BitBtn5",
      "BitBtn6",       "ComboBox2",       "Button49"};
  return names;
}

QHash<QString, ControlState> buttonStates(const ScreenModel &m) {
  QHash<QString, ControlState> s;
  const bool entering = m.entering();
  const bool lineOpen = m.lineOpen();
  const bool browsing = !entering && !lineOpen;   // the toolbar works
  const bool newSales = m.saleMode == "1";

  s["Panel2"] = {!lineOpen, true};

  // New bill: taken by sale mode "1"; kind 2 shows it in sale mode "0" too, where only the item
  // panel releases it.
  s["SpeedButton1"] = {browsing && (newSales || m.newBillReleased), newSales || m.billKind == 2};
  // Edit header: after a cancel it needs a bill in the list.
  s["SpeedButton4"] = {browsing && (m.lastState != 4 || m.billLoaded), true};
  // Delete bill: supervisors, on the screen that edits closed bills.
  s["SpeedButton3"] = {browsing, m.supervisorLevel() && !newSales};
  s["SpeedButton2"] = {browsing, true};
  s["SpeedButton5"] = {browsing, true};
  s["SpeedButton6"] = {entering, true};
  s["Button88"] = {entering, true};
  s["Button10"] = {entering, true};
  // Close bill: new-sales screen only, with a bill loaded and no line being entered.
  s["Button12"] = {browsing && m.billLoaded, newSales};
  // Reopen: closed-bill screen, supervisors.
  s["Button13"] = {!newSales && m.supervisorLevel(), true};
  // The toolbar is dark as a whole while a line is entered.
  s["SpeedButton8"] = {!entering && !lineOpen, true};
  s["SpeedButton11"] = {!entering && !lineOpen, true};
  // Print buttons: shown on the closed-bill screen.
  s["SpeedButton9"] = {!entering && !lineOpen, !newSales};
  s["SpeedButton10"] = {!entering && !lineOpen, !newSales};
  s["DBNavigator1"] = {!lineOpen, !newSales};
  for (const char *p : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker3", "DateTimePicker4"})
    s[p] = {entering, true};
  for (const char *b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
    s[b] = {!lineOpen, !entering};
  // The table box: fixed while a header is edited or a line entered.
  s["ComboBox2"] = {!lineOpen && m.headerMode != "edit", true};
  // The place's own charge: a new line on the open item panel.
  s["Button49"] = {!entering && m.lineMode == "add", true};
  return s;
}

} // namespace front
