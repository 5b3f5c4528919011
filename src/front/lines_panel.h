#pragma once
// The lines of the bill on the ordering screen's main page: the lines grid (`DBGrid2`), the place
// beside it for the totals, and the line buttons below (add, delete, edit, served, back to the
// kitchen, discount on all lines, the lines page, and the button that shows a hidden item panel).
// The panel owns its controls (found by name as before: DBGrid2, BitBtn1-7, BitBtn9); the screen
// and the item panel's tools handle the user events through their own handlers, connected to the
// signals.
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QTableView;
namespace widgets {
class RowList;
}

namespace front {

class LinesPanel : public QWidget {
  Q_OBJECT
public:
  // lines: the loaded bill's lines the grid shows.
  LinesPanel(QWidget *parent, widgets::RowList *lines);

  // The totals (or another control) beside the grid.
  void addBesideLines(QWidget *w);
  // The grid takes no typing into its cells.
  void lockEditing();
  void focusLines();
  // Enter in the grid: the next of the first six columns (after the sixth, the first).
  void moveToNextColumn();
  // The button that shows the item panel again once it was hidden.
  void setShowPanelButtonVisible(bool shown);
  void focusShowPanelButton();

Q_SIGNALS:
  void addClicked();              // BitBtn1
  void deleteClicked();           // BitBtn2
  void editClicked();             // BitBtn3
  void servedClicked();           // BitBtn4
  void backToKitchenClicked();    // BitBtn5
  void discountAllClicked();      // BitBtn6
  void showPanelClicked();        // BitBtn7
  void linesPageClicked();        // BitBtn9
  void lineClicked();             // DBGrid2 clicked
  void lineDoubleClicked();       // DBGrid2 double-clicked
  void lineEntered();             // Enter in DBGrid2
  // The current line moved while the grid has the focus (the staff move with the keys).
  void lineMovedInGrid();

private:
  QHBoxLayout *linesRow_ = nullptr;
  QTableView *DBGrid2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
              *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn9 = nullptr;
};

} // namespace front
