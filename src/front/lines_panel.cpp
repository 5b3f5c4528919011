/*
 * Lays out the bill's lines grid with its row of buttons and turns clicks, Enter and row moves
 * into signals. It changes no bill data itself: whoever connects to the signals does the work and
 * calls back through the small methods for focus, column moves and the show-panel button.
 */
#include "front/lines_panel.h"

#include "front/screen_controls.h"
#include "widgets/enter_keys.h"
#include "widgets/row_list.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace front {

LinesPanel::LinesPanel(QWidget *parent, widgets::RowList *lines) : QWidget(parent) {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  linesRow_ = new QHBoxLayout;
  v->addLayout(linesRow_, 1);
  DBGrid2 = widgets::makeGrid(this, "DBGrid2", lines);
  // The stretch of 1 gives the grid the spare width; widgets added later by addBesideLines get no
  // stretch and keep to their own size.
  linesRow_->addWidget(DBGrid2, 1);
  DBGrid2->setMinimumHeight(90);

  auto *lineButtons = new QHBoxLayout;
  v->addLayout(lineButtons);
  BitBtn1 = fw::button(this, "BitBtn1", QStringLiteral("เพิ่&มรายการ"));
  BitBtn2 = fw::button(this, "BitBtn2", QStringLiteral("ลบ"));
  BitBtn3 = fw::button(this, "BitBtn3", QStringLiteral("แก้ไข"));
  BitBtn4 = fw::button(this, "BitBtn4", QStringLiteral("ส่งแล้ว"));
  BitBtn5 = fw::button(this, "BitBtn5", QStringLiteral("ยังไม่ส่ง"));
  BitBtn6 = fw::button(this, "BitBtn6", QStringLiteral("ลด% ทั้งหมด"));
  BitBtn9 = fw::button(this, "BitBtn9", QStringLiteral("รายการ"));
  BitBtn7 = fw::button(this, "BitBtn7", QStringLiteral("แสดงแผงรายการ"));
  // Starts hidden and appears only through setShowPanelButtonVisible, while its place in the
  // button row is already fixed.
  BitBtn7->hide();
  for (QWidget *w :
       std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn9, BitBtn7})
    lineButtons->addWidget(w);
  lineButtons->addStretch(1);

  auto *keys = new widgets::EnterKeys(this);
  keys->on(DBGrid2, [this] { Q_EMIT lineEntered(); });
  connect(BitBtn1, &QPushButton::clicked, this, &LinesPanel::addClicked);
  connect(BitBtn2, &QPushButton::clicked, this, &LinesPanel::deleteClicked);
  connect(BitBtn3, &QPushButton::clicked, this, &LinesPanel::editClicked);
  connect(BitBtn4, &QPushButton::clicked, this, &LinesPanel::servedClicked);
  connect(BitBtn5, &QPushButton::clicked, this, &LinesPanel::backToKitchenClicked);
  connect(BitBtn6, &QPushButton::clicked, this, &LinesPanel::discountAllClicked);
  connect(BitBtn7, &QPushButton::clicked, this, &LinesPanel::showPanelClicked);
  connect(BitBtn9, &QPushButton::clicked, this, &LinesPanel::linesPageClicked);
  connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &) { Q_EMIT lineClicked(); });
  // Qt reports the first click of a double-click as clicked too, so lineClicked comes before
  // lineDoubleClicked and its handler must tolerate that.
  connect(DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &) { Q_EMIT lineDoubleClicked(); });
  // A view has a selection model only once a model is set, hence the test. Setting another model
  // on the grid later would replace the selection model, and this connection would not follow.
  if (QItemSelectionModel *sel = DBGrid2->selectionModel())
    connect(sel, &QItemSelectionModel::currentRowChanged, this, [this] {
      // Row changes made by code while the focus is elsewhere stay silent, so a reload does not
      // look like the user moving. Moves within one row do not get here, because currentRowChanged
      // fires only for a new row.
      if (DBGrid2->hasFocus()) Q_EMIT lineMovedInGrid();
    });
}

void LinesPanel::addBesideLines(QWidget *w) { linesRow_->addWidget(w); }

void LinesPanel::lockEditing() { DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers); }

void LinesPanel::focusLines() { DBGrid2->setFocus(); }

// Cycles through columns 0 to 5: from 2 to 3, from 5 back to 0, and from column 6 onward nothing
// happens. With no current cell it counts as column 0 and row 0, so the cursor lands in column 1
// of the first row.
void LinesPanel::moveToNextColumn() {
  const QModelIndex cur = DBGrid2->currentIndex();
  const int col = cur.isValid() ? cur.column() : 0;
  if (col < 0 || col > 5) return;
  const int next = col == 5 ? 0 : col + 1;
  DBGrid2->setCurrentIndex(DBGrid2->model()->index(std::max(0, cur.row()), next));
}

void LinesPanel::setShowPanelButtonVisible(bool shown) { BitBtn7->setVisible(shown); }

void LinesPanel::focusShowPanelButton() { BitBtn7->setFocus(); }

} // namespace front
