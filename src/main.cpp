/*
 * Starts the Qt application, installs the font before building the main window, and deletes that
 * window after the event loop, while app still exists.
 */
#include "core/main_window.h"
#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  QApplication::setApplicationDisplayName(QStringLiteral("Velmora 1.0"));
  fonts::installApplicationFont();
  TMAIN *main = new TMAIN;
  main->setAttribute(Qt::WA_DeleteOnClose, false);
  main->showMaximisedOnScreen();
  const int rc = app.exec();
  delete main;
  return rc;
}
