#pragma once
// The button states of the ordering screen, derived from one description of what the screen is
// doing. Every handler that changes the header mode, the line mode, the loaded bill or the edit
// permission updates the description and re-applies the states; no handler enables or disables
// a control of this table on its own.
#include <QHash>
#include <QString>
#include <QStringList>

namespace front {

struct ScreenModel {
  QString saleMode = QStringLiteral("1");      // the screen's copy of front_sale_mode
  int billKind = 1;                            // 1 or 2
  QString headerMode = QStringLiteral("normal");
  QString lineMode = QStringLiteral("normal");
  bool editAllowed = false;                    // edit permission (login level or supervisor unlock)
  int loginLevel = 0;                          // at first activation
  bool billLoaded = false;                     // the bill list stands on a bill
  // The last SetScreenState argument (0 before any: the first activation).
  int lastState = 0;
  // The item panel's finish button and an accepted line release the new-bill button, also in
  // sale mode "0" (kind 2 shows it there); the next SetScreenState takes the release back.
  bool newBillReleased = false;

  bool entering() const { return headerMode == "add" || headerMode == "edit"; }
  bool lineOpen() const { return lineMode == "add" || lineMode == "edit"; }
  // Named supervisor levels: 1 to 3.
  bool supervisorLevel() const { return loginLevel >= 1 && loginLevel <= 3; }
};

struct ControlState {
  bool enabled = true;
  bool visible = true;
  bool operator==(const ControlState &o) const { return enabled == o.enabled && visible == o.visible; }
};

// The controls the table governs, by objectName.
const QStringList &governedControls();

// Enabled and visible state of every governed control for the model.
QHash<QString, ControlState> buttonStates(const ScreenModel &m);

} // namespace front
