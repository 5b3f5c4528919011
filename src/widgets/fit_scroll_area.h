#pragma once
// A scroll area that asks for the whole of its contents, so that a window opens showing all of
// them where the main window has the room, and scrolls only where it has not.
#include <QScrollArea>

namespace widgets {

class FitScrollArea : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int f = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
  }
};

} // namespace widgets
