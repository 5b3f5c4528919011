/*
 * Lays out the bill search page and passes the user's actions on as signals, running no query
 * itself. The owner answers the signals, reads the choices through column() and stateChoice(), and
 * shows the rows through the list handed to the constructor.
 */
#include "front/bill_search_page.h"

#include "front/screen_controls.h"
#include "widgets/enter_keys.h"
#include "widgets/radio_group.h"
#include "widgets/row_list.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace front {

BillSearchPage::BillSearchPage(QWidget *parent, widgets::RowList *list) : QWidget(parent) {
  setObjectName(QStringLiteral("Inv_Seek"));
  auto *v = new QVBoxLayout(this);
  auto *h = new QHBoxLayout;
  v->addLayout(h);
  // The item order is the stateChoice numbering of searchSql: 0 closed, 1 open, 2 all.
  RadioGroup4 = new widgets::RadioGroup(this, "RadioGroup4", QStringLiteral("  ค้นหาโดย  "),
                                        {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("ยังไม่ปิดบัญชี"), QStringLiteral("ทั้งหมด")});
  // The item order must match the column numbers of searchField and searchCaption.
  RadioGroup3 = new widgets::RadioGroup(this, "RadioGroup3", QStringLiteral("  ค้นหาโดย  "),
                                        {QStringLiteral("ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ"),
                                         QStringLiteral("หมายเลข")});
  // Set before the signals are connected below, so this first choice does not emit columnClicked.
  RadioGroup3->setItemIndex(0);
  h->addWidget(RadioGroup4);
  h->addWidget(RadioGroup3);
  Label13 = fw::label(this, "Label13", QStringLiteral("ค้นหาเลขใบสำคัญ"));
  Edit15 = fw::edit(this, "Edit15");
  v->addWidget(Label13);
  v->addWidget(Edit15);
  DBGrid4 = widgets::makeGrid(this, "DBGrid4", list);
  v->addWidget(DBGrid4, 1);
  Button6 = fw::button(this, "Button6", QStringLiteral("กลับ"));
  v->addWidget(Button6);

  auto *keys = new widgets::EnterKeys(this);
  keys->on(Edit15, [this] { Q_EMIT searchEntered(); });
  // Enter in the list moves on to the back button and does not choose the row; a click does that
  // through rowClicked.
  keys->on(DBGrid4, [this] { Button6->setFocus(); });
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, [this](int) { Q_EMIT columnClicked(); });
  connect(RadioGroup4, &widgets::RadioGroup::changed, this, [this](int) { Q_EMIT stateClicked(); });
  connect(DBGrid4, &QTableView::clicked, this, [this](const QModelIndex &) { Q_EMIT rowClicked(); });
  connect(Button6, &QPushButton::clicked, this, &BillSearchPage::backClicked);
}

// No selection is index -1, which becomes column 0, the document number.
int BillSearchPage::column() const { return std::max(0, RadioGroup3->itemIndex()); }

// With nothing selected the search covers all states, the same 2 that the third item gives.
int BillSearchPage::stateChoice() const { return RadioGroup4->itemIndex() < 0 ? 2 : RadioGroup4->itemIndex(); }

void BillSearchPage::chooseAllStates() {
  RadioGroup4->setEnabled(true);
  // Blocked so that this choice made by code does not emit stateClicked; a caller that wants the
  // list renewed has to run the search itself.
  RadioGroup4->blockSignals(true);
  RadioGroup4->setItemIndex(2);
  RadioGroup4->blockSignals(false);
}

// Leaves both radio groups as they are; just the caption, the typed text and the focus change.
void BillSearchPage::restart(const QString &caption) {
  Label13->setText(caption);
  Edit15->clear();
  Edit15->setFocus();
}

QString BillSearchPage::searchText() const { return Edit15->text(); }

void BillSearchPage::setSearchText(const QString &text) { Edit15->setText(text); }

void BillSearchPage::focusList() { DBGrid4->setFocus(); }

} // namespace front
