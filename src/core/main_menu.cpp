// The main menu: every item with its name, caption and handler.
#include "core/main_window.h"

#include <QMenuBar>

void TMAIN::buildMenus() {
  QMenuBar *bar = menuBar();
  auto addMenu = [&](const QString &name, const QString &caption) {
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    registerMenu(m);
    return m;
  };
  auto addItem = [&](QMenu *m, const QString &name, const QString &caption) {
    QAction *a = m->addAction(caption);
    a->setObjectName(name);
    registerItem(a);
    return a;
  };
  QMenu *login = addMenu("mmlogin", QStringLiteral("เข้าระบบ"));
  addItem(login, "mmlogin1", QStringLiteral("Login / Logout"));
  QAction *exit = addItem(login, "mmexit", QStringLiteral("เ&ลิกการทำงาน ( EXIT )"));
  connect(exit, &QAction::triggered, this, &TMAIN::mmexitClick);
  QMenu *help = addMenu("mmhelp", QStringLiteral("Help"));
  addItem(help, "mmabout", QStringLiteral("เกี่ยวกับโปรแกรม"));
}
