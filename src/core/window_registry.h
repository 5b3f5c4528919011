#pragma once
// One registry of window factories. A window registers itself in its own source file; the menu
// handlers open windows by class name, so an item whose window is not built opens nothing.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace windows {

using Factory = std::function<QWidget *()>;

bool registerWindow(const QString &className, Factory factory);
bool isRegistered(const QString &className);
// Every registered class name, sorted.
QStringList registeredClasses();
// Creates the window and shows it inside the main window (or on its own when there is no main
// window or the window asks to stand alone). nullptr when the class is not registered.
QWidget *open(const QString &className);
// Creates the window without showing it (print hosts, pickers that the caller shows).
QWidget *create(const QString &className);
// The newest instance of a class (the program-wide instance variable), or nullptr once freed.
QWidget *instance(const QString &className);

// The registered factory of a class (empty when none) and its removal, so that a test can stand
// in for a window and put the real one back.
Factory factoryOf(const QString &className);
void unregisterWindow(const QString &className);

} // namespace windows

#define VELMORA_REGISTER_WINDOW(Class)                                                             \
  namespace {                                                                                      \
  const bool registered_##Class = windows::registerWindow(QStringLiteral(#Class),                  \
                                                          []() -> QWidget * { return new Class; }); \
  }
