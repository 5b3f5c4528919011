#include "core/orvyfunc.h"

QString FirstWord(const QString &text) {
  const int i = text.indexOf(' ');
  return i < 0 ? QString() : text.left(i);
}
