#pragma once
// The tools of the ordering screen's item panel and main page that work on the line being
// entered: the group chooser with its pictures and the twenty picture buttons, the attribute page,
// the item keypad and its target box, the cancel-an-order button, hiding and showing the panel, the
// lines page; the table choice, the expired list's click, the place's own charge (the device
// line), the line grid's click and double-click and the service ticket of a line.
//
// Attached to the screen once, at its creation (Tfood_wide::hookFrontTools); its controls are
// children of the screen's pages and panels, named as the screen names its own. The item panel's
// boxes and buttons are reached through the panel (front::ItemPanel): its signals, its boxes' texts
// and the places it offers for the tools' own controls.
//
// The item keypad writes into the box it serves: the last of the product box MaskEdit1 (target 1),
// the quantity Edit5 (2), the unit price Edit10 (3) and the discount Edit6 (4) that received the
// focus. Entering a box starts the keypad text: empty for the product and quantity boxes, the
// price shown for the price box (digits are appended to it), "0" for the discount. "ENTER" finds
// the typed code in the chosen group, sets the quantity (empty: 1), the price, and with the
// discount accepts the line as "ตกลง" does.
#include <QObject>
#include <QPointer>
#include <QString>

#include "front/picture_buttons.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;
class Tfood_wide;
namespace widgets {
class ClickLabel;
class RowList;
} // namespace widgets

namespace front {

class ItemPanel;

class ItemPanelTools : public QObject {
  Q_OBJECT
public:
  ItemPanelTools(Tfood_wide *screen, ItemPanel *panel);

  // 0 before any of the four boxes had the focus, else 1 code, 2 quantity, 3 price, 4 discount.
  int keypadTarget() const { return target_; }
  QString keypadText() const;

  // controls
  QStackedWidget *PageControl3 = nullptr;
  QWidget *Tab_Product = nullptr, *Tab_free = nullptr;
  QLabel *Image101 = nullptr;
  widgets::ClickLabel *Image[20] = {};
  QPushButton *Button21 = nullptr, *Button29 = nullptr;                        // เพิ่มคุณสมบัติ, ลบคุณสมบัติ
  QPushButton *btn_not_attrib = nullptr, *btn_add_attrib = nullptr, *btn_attrib = nullptr;
  QPushButton *Button44 = nullptr, *Button31 = nullptr;                        // กลับใช้ ต่อของเดิม, กลับไม่ใช้
  QTableView *DBGrid5 = nullptr;                                               // the attribute list
  widgets::RowList *q_attrib = nullptr;
  QPushButton *Button54 = nullptr;                                             // ยกเลิกการสั่ง
  QPushButton *BitBtn8 = nullptr;                                              // hides the panel

public Q_SLOTS:
  // group chooser and pictures
  void LoadGroupPictures();
  void RadioGroup5CloseUp();
  void ImageClick(int n);
  void LoadProductForButton(const QString &code, int group);
  void DisableItemEntry();
  void EnableItemEntry();
  // attributes
  void Button21Click();
  void LoadAttributeList(int type);
  void DBGrid5KeyPress();
  void Button44Click();
  void Button31Click();
  void Button29Click();
  // item keypad
  void digitClick(const QString &digit);
  void Button35Click();
  void Button37Click();
  // panel tools
  void Button54Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn9Click();
  // main page
  void ComboBox2Change();
  void DBGrid8CellClick();
  void Button49Click();
  void DBGrid2CellClick();
  void DBGrid2DblClick();
  void Button50Click();

private:
  void buildPanelPages();
  void buildMainPageTools();
  void keypadEntered(int target);
  // No product for the code of a button or the keypad: the message, and the code typed afresh.
  void productNotFound();
  // A keypad target is chosen and its box enabled.
  bool targetTakesKeys() const;
  int group() const;
  // After the screen opened the panel for a line (add or edit): that group's pictures.
  void panelOpened();
  // Back from the attribute page to the products, the item entry enabled again.
  void leaveAttributes();
  // The pictures of the chooser's group, when the buttons show another group's.
  void syncPictures();

  Tfood_wide *w_;
  ItemPanel *panel_;
  int target_ = 0;
  bool gridWasEnabled_ = true;
  int shownGroup_ = -1;   // the group whose pictures the buttons show
};

} // namespace front
