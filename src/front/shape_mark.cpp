/*
 * Draws a framed square of 16 by 16 pixels, filled through its palette.
 */
#include "front/shape_mark.h"

#include <QPalette>

ShapeMark::ShapeMark(QWidget *parent, const QString &name) : QFrame(parent) {
  setObjectName(name);
  setFixedSize(16, 16);
  setFrameShape(QFrame::Box);
  // Without this, Qt would not paint the Window colour that setBrushColor sets.
  setAutoFillBackground(true);
  setBrushColor(Qt::white);
}

void ShapeMark::setBrushColor(const QColor &c) {
  color_ = c;
  QPalette p = palette();
  p.setColor(QPalette::Window, c);
  setPalette(p);
}
