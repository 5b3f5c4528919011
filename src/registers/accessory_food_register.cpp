/*
 * Edits existing rows of accessory_food: code, name, description and five prices, with a list that
 * can be opened to find a row. ShowRow copies the current list row into the boxes, LockFields and
 * UnlockFields switch them between viewing and editing, and checkBoxes and writeRow belong to
 * saving. The row to update is found by the remembered acc_index, not by the code in the first
 * box, which cannot be typed into. The showing_ flag tells the description's length check whether
 * a text is being loaded or typed.
 */
#include "registers/accessory_food_register.h"

#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "registers/register_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace registers;

namespace {
constexpr int kDetailLimit = 250;
} // namespace

TRef_Accessory_Food::TRef_Accessory_Food(QWidget *parent)
    : EditOnlyRegister({QStringLiteral("TRef_Accessory_Food"), QStringLiteral(" ห้องอาหาร - โต๊ะ"),
                        QStringLiteral("select * from accessory_food order by acc_index"),
                        QStringLiteral("acc_index"), QStringLiteral("help_Brenholm\\bh_ref_room.mp4")},
                       parent) {
  auto *form = new QGridLayout;
  // Adds one labelled box in the given grid row and returns it; a maxLength of 0 means no typing
  // limit, as for the prices.
  auto line = [&](int row, const QString &name, const QString &label, int maxLength) {
    auto *l = new QLabel(label, this);
    form->addWidget(l, row, 0);
    QLineEdit *e = widgets::lineBox(this, name);
    if (maxLength > 0) widgets::limitTyping(e, maxLength);
    l->setBuddy(e);
    form->addWidget(e, row, 1);
    return e;
  };
  Edit1 = line(0, "Edit1", QStringLiteral("รหัส"), 5);
  Edit2 = line(1, "Edit2", QStringLiteral("ชื่อ"), 40);
  auto *ml = new QLabel(QStringLiteral("รายละเอียด"), this);
  form->addWidget(ml, 2, 0);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setTabChangesFocus(true);
  form->addWidget(Memo1, 2, 1);
  Edit3 = line(3, "Edit3", QStringLiteral("ราคา1"), 0);
  Edit4 = line(4, "Edit4", QStringLiteral("ราคา2"), 0);
  Edit5 = line(5, "Edit5", QStringLiteral("ราคา3"), 0);
  Edit6 = line(6, "Edit6", QStringLiteral("ราคา4"), 0);
  Edit7 = line(7, "Edit7", QStringLiteral("ราคา5"), 0);
  // The fourth and fifth price have no visible box, but ShowRow still fills them and writeRow
  // still saves them, so their stored values survive an edit. Their labels are found by grid row,
  // 6 and 7, which must match the rows given above.
  for (QWidget *w : {static_cast<QWidget *>(Edit6), static_cast<QWidget *>(Edit7)}) {
    w->setVisible(false);
    if (auto *b = form->itemAtPosition(w == Edit6 ? 6 : 7, 0)) b->widget()->setVisible(false);
  }
  body()->addLayout(form);
  Edit1->setReadOnly(true);

  // The description holds at most 250 characters.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    if (showing_) return;   // a stored text is shown whole
    const QString t = Memo1->toPlainText();
    if (t.size() <= kDetailLimit) return;
    // Keeps the first 250: pasting 300 into an empty box loses the last 50. Setting the text
    // raises textChanged again, and that nested call returns at the length test. It also moves the
    // cursor to the start, hence the move to the end below.
    Memo1->setPlainText(t.left(kDetailLimit));
    QTextCursor c = Memo1->textCursor();
    c.movePosition(QTextCursor::End);
    Memo1->setTextCursor(c);
  });

  Button1 = widgets::pushButton(this, "Button1", QStringLiteral("ค้นหา"));
  // Goes in just before the toolbar's last item, so that item stays at the end.
  toolbar()->insertWidget(toolbar()->count() - 1, Button1);
  connect(Button1, &QPushButton::clicked, this, &TRef_Accessory_Food::Button1Click);

  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::Panel);
  auto *pl = new QVBoxLayout(Panel2);
  list()->setColumns({{"acc_index", QStringLiteral("รหัส")}, {"accessory_name", QStringLiteral("ชื่อ")}});
  DBGrid1 = widgets::makeGrid(Panel2, "DBGrid1", list());
  pl->addWidget(DBGrid1);
  Button2 = widgets::pushButton(Panel2, "Button2", QStringLiteral("กลับ"));
  pl->addWidget(Button2);
  connect(Button2, &QPushButton::clicked, this, &TRef_Accessory_Food::Button2Click);
  body()->addWidget(Panel2);
  Panel2->hide();

  // The hidden boxes have a chain of their own, so the visible one ends at Edit5. The last box of
  // either leads to the save button in edit mode, otherwise back to Edit1.
  keys()->chain({Edit1, Edit2, Memo1, Edit3, Edit4, Edit5});
  keys()->chain({Edit6, Edit7});
  for (QLineEdit *last : {Edit5, Edit7})
    keys()->on(last, [this] {
      if (mode() == "edit") saveButton()->setFocus(Qt::TabFocusReason);
      else Edit1->setFocus(Qt::TabFocusReason);
    });
}

void TRef_Accessory_Food::Button1Click() { Panel2->show(); }

void TRef_Accessory_Food::Button2Click() { Panel2->hide(); }

// Closes the list again at activation, so an earlier search does not leave it open.
void TRef_Accessory_Food::afterActivate() { Panel2->hide(); }

// With an empty list every box is cleared, so nothing of an earlier row remains.
void TRef_Accessory_Food::ShowRow() {
  widgets::RowList *l = list();
  const bool empty = l->isEmpty();
  Edit1->setText(empty ? QString() : l->str("accessory_no"));
  Edit2->setText(empty ? QString() : l->str("accessory_name"));
  // textChanged arrives during setPlainText, so the flag has to be up around the call; otherwise a
  // stored description over 250 would be cut on display and then saved short.
  showing_ = true;
  Memo1->setPlainText(empty ? QString() : l->str("accessory_detail"));
  showing_ = false;
  QLineEdit *prices[] = {Edit3, Edit4, Edit5, Edit6, Edit7};
  for (int i = 0; i < 5; ++i)
    prices[i]->setText(empty ? QString() : widgets::shortestNumberText(l->num(QStringLiteral("acc_price%1").arg(i + 1))));
}

void TRef_Accessory_Food::LockFields() {
  // The description stays writable; it is shown afresh at the next row change.
  for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) e->setReadOnly(true);
}

// Edit1 is left out, so the code stays read-only while editing. Memo1 is missing because
// LockFields does not lock it.
void TRef_Accessory_Food::UnlockFields() {
  for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) e->setReadOnly(false);
  Edit2->setFocus(Qt::OtherFocusReason);
}

// Only the code is required, and it comes from the loaded row; with no row shown it is empty and
// the save is refused. An empty name passes.
bool TRef_Accessory_Food::checkBoxes() {
  if (Edit1->text().isEmpty()) {
    dlg::ShowMessage(kIncomplete);
    return false;
  }
  return true;
}

int TRef_Accessory_Food::writeRow() {
  // Every price first: a box that holds no number writes nothing.
  double prices[5];
  QLineEdit *boxes[] = {Edit3, Edit4, Edit5, Edit6, Edit7};
  // Box i belongs to column acc_price(i + 1), in the same order as in ShowRow.
  for (int i = 0; i < 5; ++i) prices[i] = widgets::toNumber(boxes[i]->text());
  db::Query q(connection());
  q.add(QStringLiteral("update accessory_food set accessory_name = :paccessory_name,"));
  q.add(QStringLiteral("accessory_detail = :paccessory_detail,"));
  q.add(QStringLiteral("acc_price1 = :pacc_price1, acc_price2 = :pacc_price2, acc_price3 = :pacc_price3,"));
  q.add(QStringLiteral("acc_price4 = :pacc_price4, acc_price5 = :pacc_price5"));
  q.add(QStringLiteral("where acc_index = :pacc_index"));
  q.bind(":paccessory_name", Edit2->text());
  q.bind(":paccessory_detail", Memo1->toPlainText());
  for (int i = 0; i < 5; ++i) q.bind(QStringLiteral(":pacc_price%1").arg(i + 1), prices[i]);
  // The key remembered by the base picks the row, and accessory_no is not among the updated
  // columns.
  q.bind(":pacc_index", rememberedKey().toInt());
  return q.exec();
}

VELMORA_REGISTER_WINDOW(TRef_Accessory_Food)
