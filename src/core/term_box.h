#pragma once
// The drop-down of the 16 credit terms (shop/credit_terms.h) that the registers and the entry
// windows offer. It is editable, so a term can also be typed; each window checks the text when it
// saves. The insert policy says whether a typed text that Enter confirms joins the list.
#include <QComboBox>

QComboBox *creditTermBox(QWidget *parent, const QString &name, QComboBox::InsertPolicy policy);
