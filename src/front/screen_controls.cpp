/*
 * Finds the box layout that directly holds a widget by walking the nested layouts depth first, and
 * uses the place found to insert another control next to it.
 */
#include "front/screen_controls.h"

namespace fw {

QBoxLayout *layoutHolding(QLayout *root, QWidget *w, int *at) {
  if (!root) return nullptr;
  for (int i = 0; i < root->count(); ++i) {
    QLayoutItem *item = root->itemAt(i);
    if (item->widget() == w) {
      if (auto *box = qobject_cast<QBoxLayout *>(root)) {
        *at = i;
        return box;
      }
      // Only box layouts can insert at an index; for a grid, placeBeside appends to the holder's
      // layout instead.
      return nullptr;
    }
    if (QBoxLayout *inner = layoutHolding(item->layout(), w, at)) return inner;
  }
  return nullptr;
}

void placeBeside(QWidget *holder, QWidget *anchor, QWidget *w, bool after) {
  int at = -1;
  if (QBoxLayout *box = layoutHolding(holder->layout(), anchor, &at)) box->insertWidget(after ? at + 1 : at, w);
  else if (holder->layout()) holder->layout()->addWidget(w);
}

} // namespace fw
