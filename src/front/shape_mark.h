#pragma once
// A coloured mark (state of the bill, stock and VAT marks of the item panel).
#include <QColor>
#include <QFrame>
#include <QString>

class ShapeMark : public QFrame {
  Q_OBJECT
public:
  ShapeMark(QWidget *parent, const QString &name);
  void setBrushColor(const QColor &c);
  QColor brushColor() const { return color_; }
private:
  QColor color_;
};
