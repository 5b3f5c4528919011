#pragma once
// TMAIN: the main window. It gathers the configuration at start, hosts every other window in its
// MDI area, locks its menus until a user logs in, and offers the daily backup copy when it closes.
#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <functional>

class QMdiArea;
namespace db { class Connection; }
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
  void LoadGroupCaptions(db::Connection *conn = nullptr);
  // At start-up and logout: every working menu disabled.
  void LockMenus();

  // A menu item or a top-level menu by its name; nullptr when there is none.
  QAction *item(const QString &name) const;
  QMenu *menu(const QString &name) const;
  QList<QAction *> allItems() const;

  // Shows the main window maximised on its screen, also where no window manager maximises it (a
  // bare X server), so that the windows inside have the whole screen.
  void showMaximisedOnScreen();

  QMdiArea *mdiArea() const { return mdi_; }
  // Shows a window inside the MDI area.
  void showChild(QWidget *w);
  // Brings an open child window back to normal size.
  void restoreChild(QWidget *w);
  // After a login or logout: every child window opened by a menu item that the user logged in now
  // could not use is closed (or, if it refuses to close, made read-only until a user who may use
  // it logs in); the windows that stay are told through their slot userChanged(), when they have
  // one, so that rights they keep are taken from the user logged in now.
  void applyUserToWindows();
  // The menu item a child window was opened from (empty when it was not opened from the menu).
  static QString openingItemOf(const QWidget *w);
  // True when the item and every menu above it are enabled.
  bool itemUsable(const QString &name) const;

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

  // Menu handlers (main_menu.cpp).
  void mmproduct_pageClick();
  void mmlogin1Click();
  void N64Click();
  void mmCheck_HeadClick();
  void CannotReadTHAI1Click();
  void Backup1Click();
  void mmdeleteClick();
  void insert1Click();
  void mminstockClick();
  void mmin_from_orderClick();
  void mmClick();
  void mmgroupClick();
  void mmorderClick();
  void mmpbillClick();
  void mmrbillClick();
  void mmposClick();
  void N69Click();
  void N21Click();
  void N81Click();
  void N84Click();
  void N85Click();
  void N86Click();
  void mmfood_serviceClick();
  void mmedit_food_serviceClick();
  void N83Click();
  void mmtran_tableClick();
  void mmmix_tableClick();
  void mmfree_tableClick();
  void N87Click();
  void N92Click();
  void N93Click();
  void mmcashClick();
  void N91Click();
  void N310Click();
  void menu_food_kitchenClick();
  void mmmenu_food_make0Click();
  void mmmenu_food_make1Click();
  void mmmenu_food_make2Click();
  void mmmenu_food_make3Click();
  void mmmenu_food_make4Click();
  void mmmenu_food_make5Click();
  void mmmenu_food_make6Click();
  void mmmenu_food_make7Click();
  void mmmenu_food_make8Click();
  void mmmenu_food_make9Click();
  void mmmenu_food0Click();
  void mmmenu_food1Click();
  void mmmenu_food2Click();
  void mmmenu_food3Click();
  void mmmenu_food4Click();
  void mmmenu_food5Click();
  void mmmenu_food6Click();
  void mmmenu_food7Click();
  void mmmenu_food8Click();
  void mmmenu_food9Click();
  void N092Click();
  void N35Click();
  void N80Click();
  void N53Click();
  void N59Click();
  void mmcouponClick();
  void N44Click();
  void N27Click();
  void N28Click();
  void mofficeClick();
  void N46Click();
  void N29Click();
  void N32Click();
  void N18Click();
  void N55Click();
  void N51Click();
  void N57Click();
  void N1Click();
  void N77Click();
  void N40Click();
  void mmrep_booking_lockClick();
  void mm_rep_room_statusClick();
  void N24Click();
  void mm_customer_comClick();
  void mmrep_saleClick();
  void mmsalecomClick();
  void N52Click();
  void N39Click();
  void N9Click();
  void N10Click();
  void N41Click();
  void N5Click();
  void mmcom_priceClick();
  void mmStockCardClick();
  void mmbalanceClick();
  void mmanalysisClick();
  void mmhistoryClick();
  void mmcutClick();
  void N54Click();
  void mmprint_barcodeClick();
  void N19Click();
  void N33Click();
  void WebSite1Click();
  void N16Click();
  void HOLVARIN1Click();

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
  QString openingItem_;        // the menu item whose handler is running
  friend struct MainMenuBuilder;
};
