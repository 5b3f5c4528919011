#pragma once
// A modal window (a message box, a print preview) shown over the program's window takes the
// activation; on a bare X server no window manager gives it back when the modal window closes, and
// the window below then answers no Alt shortcut until it is clicked. Held for the modal window's
// life, this gives the window below its activation back.
#include <QApplication>
#include <QPointer>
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

} // namespace dlg
