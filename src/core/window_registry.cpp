/*
 * Keeps two maps by class name: the factories that windows register and the newest instance made
 * of each. open() builds on create(), which runs the factory and records the result, and then
 * shows the window inside the main window or on its own.
 */
#include "core/window_registry.h"
#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/window_activation.h"

#include <QHash>

namespace windows {
namespace {
// A function-local static exists from its first use, so windows can register during static
// initialisation whatever order the source files start in.
QHash<QString, Factory> &factories() {
  static QHash<QString, Factory> f;
  return f;
}
// QPointer turns null when its window is deleted, so instance() never returns a dangling pointer.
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
    // Replaces an earlier entry without closing that window.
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
    // A window of its own takes the activation: the main window takes it back when it closes.
    dlg::activateWhenClosed(w, main);
  }
  return w;
}

QWidget *instance(const QString &className) { return instances().value(className); }

Factory factoryOf(const QString &className) { return factories().value(className); }

void unregisterWindow(const QString &className) { factories().remove(className); }

} // namespace windows
