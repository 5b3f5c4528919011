/*
 * Lays out the search choice, the search box, the customer grid and two buttons, and turns their
 * events into the page's own signals. It runs no query itself: a handler of searchEntered() can
 * take the field from searchField() and the text from searchText(). The grid shows the list handed
 * to the constructor, so what is loaded into that list appears here.
 */
#include "front/customer_find_page.h"

#include "front/screen_controls.h"
#include "widgets/enter_keys.h"
#include "widgets/radio_group.h"
#include "widgets/row_list.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace front {

CustomerFindPage::CustomerFindPage(QWidget *parent, widgets::RowList *list) : QWidget(parent) {
  setObjectName(QStringLiteral("fine_cust_mobile"));
  auto *v = new QVBoxLayout(this);
  RadioGroup2 = new widgets::RadioGroup(this, "RadioGroup2", QStringLiteral("ค้นหาโดย"),
                                        {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  // Set before changed is connected, so this first choice raises no searchByClicked().
  RadioGroup2->setItemIndex(0);
  v->addWidget(RadioGroup2);
  Edit26 = fw::edit(this, "Edit26");
  v->addWidget(Edit26);
  DBGrid1 = widgets::makeGrid(this, "DBGrid1", list);
  v->addWidget(DBGrid1, 1);
  auto *h = new QHBoxLayout;
  v->addLayout(h);
  Button7 = fw::button(this, "Button7", QStringLiteral("ใช้ข้อมูลนี้"));
  Button3 = fw::button(this, "Button3", QStringLiteral("ยกเลิก"));
  h->addWidget(Button7);
  h->addWidget(Button3);

  auto *keys = new widgets::EnterKeys(this);
  keys->on(Edit26, [this] { Q_EMIT searchEntered(); });
  keys->on(DBGrid1, [this] { Q_EMIT rowEntered(); });
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this](int) { Q_EMIT searchByClicked(); });
  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &) { Q_EMIT rowClicked(); });
  connect(Button7, &QPushButton::clicked, this, &CustomerFindPage::useClicked);
  connect(Button3, &QPushButton::clicked, this, &CustomerFindPage::cancelClicked);
}

// Index 1 is the name; no choice at all counts as the code.
bool CustomerFindPage::byName() const { return RadioGroup2->itemIndex() == 1; }

QString CustomerFindPage::searchField() const { return byName() ? QStringLiteral("cust_name") : QStringLiteral("cust_no"); }

QString CustomerFindPage::searchText() const { return Edit26->text(); }

// Filling the box from code does not raise searchEntered(), which is tied to the Enter key.
void CustomerFindPage::setSearchText(const QString &text) { Edit26->setText(text); }

void CustomerFindPage::restartSearch() {
  Edit26->clear();
  Edit26->setFocus();
}

void CustomerFindPage::focusSearch() { Edit26->setFocus(); }

void CustomerFindPage::focusUse() { Button7->setFocus(); }

void CustomerFindPage::disableCancel() { Button3->setEnabled(false); }

} // namespace front
