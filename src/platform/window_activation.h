#pragma once
// A modal window (a message box, a print preview) shown over the program's window takes the
// activation; on a bare X server no window manager gives it back when the modal window closes, and
// the window below then answers no Alt shortcut until it is clicked. Held for the modal window's
// life, this gives the window below its activation back.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace dlg {

class ActivationBack {
public:
  explicit ActivationBack(QWidget *window) : window_(window) {}
  ~ActivationBack() {
    if (window_ && window_->isVisible() && !QApplication::activeWindow()) window_->activateWindow();
  }
  ActivationBack(const ActivationBack &) = delete;
  ActivationBack &operator=(const ActivationBack &) = delete;
  QWidget *window() const { return window_; }

private:
  QPointer<QWidget> window_;
};

// The same for a window of its own that lives on after the call that showed it (a picker): when
// it is gone, the window below takes its activation back unless another window has it.
inline void activateWhenClosed(QWidget *closing, QWidget *below) {
  if (!closing || !below) return;
  QObject::connect(closing, &QObject::destroyed, below, [below] {
    QTimer::singleShot(0, below, [below] {
      if (below->isVisible() && !QApplication::activeWindow()) below->activateWindow();
    });
  });
}

} // namespace dlg
