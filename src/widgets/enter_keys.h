#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QWidget;

namespace widgets {

// The Enter chain of a window: Enter (character 13) in a box runs the box's action (usually:
// focus on the next box); other keys are typed as usual.
class EnterKeys : public QObject {
  Q_OBJECT
public:
  explicit EnterKeys(QObject *parent) : QObject(parent) {}
  void on(QWidget *box, std::function<void()> action);
  // Enter in from moves the focus to to.
  void chain(const QList<QWidget *> &order);
  // Leaving box by a focus change within the window runs action (not when the window itself
  // loses activation or a popup opens).
  void onExit(QWidget *box, std::function<void()> action);
  // From now on leaving a box runs no exit action (the window is closing or being freed).
  void stopExits() { exitsStopped_ = true; }

protected:
  bool eventFilter(QObject *obj, QEvent *ev) override;

private:
  QHash<QObject *, std::function<void()>> enter_;
  QHash<QObject *, std::function<void()>> exit_;
  bool exitsStopped_ = false;
};

} // namespace widgets
