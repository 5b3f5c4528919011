#include "core/window_registry.h"
#include "core/main_window.h"
#include "core/program_globals.h"

#include <QApplication>
#include <QHash>
#include <QTimer>

namespace windows {
namespace {
QHash<QString, Factory> &factories() {
  static QHash<QString, Factory> f;
  return f;
}
QHash<QString, QPointer<QWidget>> &instances() {
  static QHash<QString, QPointer<QWidget>> i;
  return i;
}
} // namespace

bool registerWindow(const QString &className, Factory factory) {
  factories().insert(className, std::move(factory));
  return true;
}

bool isRegistered(const QString &className) { return factories().contains(className); }

QStringList registeredClasses() {
  QStringList names = factories().keys();
  names.sort();
  return names;
}

QWidget *create(const QString &className) {
  auto it = factories().find(className);
  if (it == factories().end()) return nullptr;
  QWidget *w = (*it)();
  if (w) {
    if (w->objectName().isEmpty()) w->setObjectName(className);
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    instances().insert(className, w);
  }
  return w;
}

QWidget *open(const QString &className) {
  QWidget *w = create(className);
  if (!w) return nullptr;
  TMAIN *main = globals().MAIN;
  if (main && !w->property("standalone").toBool()) {
    main->showChild(w);
  } else {
    w->show();
    // A window of its own (a picker) takes the activation; on a bare X server nothing gives it
    // back to the main window when it closes, and the window the picker served would answer no
    // Alt shortcut until it is clicked.
    if (main)
      QObject::connect(w, &QObject::destroyed, main, [main] {
        QTimer::singleShot(0, main, [main] {
          if (main->isVisible() && !QApplication::activeWindow()) main->activateWindow();
        });
      });
  }
  return w;
}

QWidget *instance(const QString &className) { return instances().value(className); }

Factory factoryOf(const QString &className) { return factories().value(className); }

void unregisterWindow(const QString &className) { factories().remove(className); }

} // namespace windows
