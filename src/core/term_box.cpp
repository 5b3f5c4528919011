/*
 * Builds the editable credit-term drop-down, filled from CreditTerms() and owned by the given
 * parent.
 */
#include "core/term_box.h"

#include "shop/credit_terms.h"

QComboBox *creditTermBox(QWidget *parent, const QString &name, QComboBox::InsertPolicy policy) {
  auto *c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(policy);
  c->addItems(CreditTerms());
  return c;
}
