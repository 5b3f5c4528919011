#pragma once
#include <QPoint>
#include <QSize>
#include <QWidget>

class QMdiSubWindow;

namespace widgets {

// Base of every window of the program: FormActivate runs when the window is first shown and
// whenever it (or the MDI frame holding it) becomes the active window.
class ActivatingWindow : public QWidget {
  Q_OBJECT
public:
  explicit ActivatingWindow(QWidget *parent = nullptr);

  // Where the window stands inside the main window's client area once it is shown.
  enum class Placement { Default, TopLeft, Centred };
  void setPlacement(Placement p, QPoint topLeft = {});
  void setBorderless(bool on) { borderless_ = on; }

public Q_SLOTS:
  virtual void FormActivate() {}

protected:
  // The first activation is where a window sets itself up. A window whose set-up can fail (a
  // database error, a picture that cannot be read) reads the pending state and ends it only once
  // the set-up went through, so the next activation tries again; the others take it at once.
  bool firstActivationPending() const { return firstActivation_; }
  void endFirstActivation() { firstActivation_ = false; }
  // True at the first activation only, which it ends.
  bool firstActivationNow() {
    if (!firstActivation_) return false;
    firstActivation_ = false;
    return true;
  }

  void showEvent(QShowEvent *e) override;
  void changeEvent(QEvent *e) override;
  bool event(QEvent *e) override;

private:
  void hookFrame();
  void quietFocusMoves(QMdiSubWindow *sub);
  // Inside the main window: the frame grows to what the window's controls need when a panel
  // shows (and goes back to its size when the panel hides again), never past the main window's
  // client area, and is moved back inside it.
  void fitFrame();
  void openWithRoom();
  QSize grownFrom_;
  bool shownOnce_ = false;
  bool firstActivation_ = true;
  bool hooked_ = false;
  Placement placement_ = Placement::Default;
  QPoint topLeft_;
  bool borderless_ = false;
};

} // namespace widgets
