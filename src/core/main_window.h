#pragma once
// TMAIN: the main window. It gathers the configuration at start, hosts every other window in its
// MDI area, locks its menus until a user logs in, and offers the daily backup copy when it closes.
#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <functional>

class QMdiArea;
class QPanel;
class QFrame;

class TMAIN : public QMainWindow {
  Q_OBJECT
public:
  explicit TMAIN(QWidget *parent = nullptr);
  ~TMAIN() override;

  // The start-up sequence (called by the constructor).
  void FormCreate();
  // Reads the ten group names into the menu captions.
  void LoadGroupCaptions();
  // Step 11 of start-up: every working menu disabled.
  void LockMenus();

  // A menu item or a top-level menu by its name; nullptr when there is none.
  QAction *item(const QString &name) const;
  QMenu *menu(const QString &name) const;
  QList<QAction *> allItems() const;

  QMdiArea *mdiArea() const { return mdi_; }
  // Shows a window inside the MDI area.
  void showChild(QWidget *w);
  // Brings an open child window back to normal size.
  void restoreChild(QWidget *w);

  // Ends the program. With askBackup the shutdown questions and the backup come first.
  void endProgram(bool askBackup);
  // The daily copy of the database file; true when it was written (a failure is shown).
  bool backupDatabase();
  QString backupTargetPath() const;

  // Tests replace what ending the program does (the default quits the application).
  static std::function<void()> &terminateHook();

  QFrame *Panel1 = nullptr;

public Q_SLOTS:
  void mmexitClick();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void buildMenus();           // main_menu.cpp
  void registerItem(QAction *a);
  void registerMenu(QMenu *m);
  void FormClose();
  QMdiArea *mdi_ = nullptr;
  QHash<QString, QAction *> items_;
  QHash<QString, QMenu *> menus_;
  bool closing_ = false;
  friend struct MainMenuBuilder;
};
