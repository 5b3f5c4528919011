#pragma once
// The item panel of the ordering screen (`Panel8`): the line being entered or edited. The product
// search (by code or name, the box MaskEdit1, the free-keyed name Edit8 and the product list
// DBGrid3 with its Refresh), the product group (RadioGroup5, a drop-down list), the line's values
// (group, on hand, quantity, unit, price, discount, request), the stock and VAT marks, the kitchen
// state and the buttons "ตกลง" and "จบ/ยกเลิก".
//
// The panel owns its controls and their Enter chain (unit -> price -> discount -> "ตกลง"); the
// screen keeps the line's record and handles the panel's user events through its own handlers,
// connected to the signals. The item panel's tools (pictures, keypad, attribute page) attach their
// controls at the places the panel offers.
#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ShapeMark;
namespace widgets {
class RadioGroup;
class RowList;
} // namespace widgets

namespace front {

class GroupChooser;
struct LineInput;

class ItemPanel : public QFrame {
  Q_OBJECT
public:
  // The boxes the item keypad serves, numbered as its targets.
  enum Box { CodeBox = 1, QuantityBox = 2, PriceBox = 3, DiscountBox = 4 };

  // products: the product list the grid shows.
  ItemPanel(QWidget *parent, widgets::RowList *products);

  // The common opening for a line: the panel on top, the entry and the list enabled, the free
  // name and the device caption hidden, the captions of the search kind.
  void prepareOpening();
  // A new line: search and list enabled, the free name hidden and emptied, the product boxes shown.
  void startNewLine();
  // The entry of a line: the code box emptied (its text changes no list), the request emptied,
  // the keypad text emptied and the focus in the code box.
  void clearEntry();
  // A free-keyed line: the product boxes hidden, the list and the code box off, the search by name
  // (fixed), the unit writable and empty, the amounts 0, the stock mark red "ไม่ปรับ Stock", the
  // free name shown, empty and focused.
  void startFreeKeyed();
  // Entering the code box: the keypad text emptied, the box emptied when it takes typing, the
  // product boxes shown and the list enabled again.
  void enterCodeBox();
  // The free name box and its caption shown with the text (an edited free-keyed line).
  void showFreeName(const QString &name);
  // The item entry (group, search, code, quantity, unit, price, discount) on or off.
  void setEntryEnabled(bool enabled);

  // search
  bool byName() const;
  // The search kind chosen by the program (no search of the list follows).
  void setByName(bool byName);
  // The code box caption of the search kind chosen.
  void showSearchCaption();
  // group
  int group() const;
  void setGroup(int group);   // silently: no pick of the staff
  void setGroupNames(const QStringList &names);
  // kitchen state: 0 ordered, 1 kitchen, 2 served
  void setKitchenState(int state);
  // The line's stock mark.
  void setStockMark(const QColor &colour, const QString &caption);
  // The device line's caption over the product list (empty hides it).
  void showDeviceCaption(const QString &caption);
  void hideDeviceCaption();
  QString deviceCaption() const;
  // The product list taking clicks and Enter.
  bool listEnabled() const;
  void setListEnabled(bool enabled);

  // The boxes.
  QString code() const;
  void setCode(const QString &text);   // as the program sets it: no search of the list follows
  void clearCode();
  void setCodeEnabled(bool enabled);
  void setCodeWritable();
  QString quantity() const;
  void setQuantity(const QString &text);
  void setAvailable(const QString &text);
  void setUnit(const QString &text);
  void setPrice(const QString &text);
  QString price() const;
  QString discount() const;
  void setDiscount(const QString &text);
  QString request() const;
  void setRequest(const QString &text);
  QString freeName() const;
  void setGroupText(const QString &text);
  // The boxes as typed, the kitchen state and the free name, into the line's input.
  void readInto(LineInput &in) const;

  void focusCode();
  void focusQuantity();
  void focusUnit();
  void focusPrice();
  void focusDiscount();
  void focusFreeName();
  void focusOk();

  // The item keypad's boxes.
  bool keypadBoxEnabled(Box box) const;
  void setKeypadBoxText(Box box, const QString &text);
  // The text the item keypad has built for the box it serves.
  QString keypadText() const { return keypadText_; }
  void setKeypadText(const QString &text) { keypadText_ = text; }
  void clearKeypad() { keypadText_.clear(); }

  // Controls attached at run time: pages between the product search and the line's values, a
  // control beside the group chooser, a button before "ตกลง" and one after "จบ/ยกเลิก".
  void addPages(QWidget *w);
  void addBesideGroup(QWidget *w);
  void addBeforeOk(QWidget *w);
  void addAfterFinish(QWidget *w);

Q_SIGNALS:
  void codeEntered();                 // Enter in MaskEdit1
  void codeEdited();                  // MaskEdit1 typed into
  void boxEntered(front::ItemPanel::Box box);   // one of the keypad's boxes focused by the staff
  void freeNameEntered();             // Enter in Edit8
  void quantityEntered();             // Enter in Edit5
  void quantityChanged(const QString &text);   // Edit5's text changed, by anyone
  void quantityLeft();                // Edit5 left
  void priceEdited();                 // Edit10 typed into
  void priceLeft();                   // Edit10 left
  void discountLeft();                // Edit6 left
  void searchByChanged();             // RadioGroup1
  void groupPicked(int group);        // RadioGroup5: an entry picked from the list
  void productClicked();              // DBGrid3 clicked
  void productEntered();              // Enter in DBGrid3
  void okClicked();                   // Button2 "ตกลง"
  void finishClicked();               // Button1 "จบ/ยกเลิก"
  void refreshClicked();              // Button11

protected:
  bool eventFilter(QObject *obj, QEvent *ev) override;

private:
  QLineEdit *box(Box b) const;
  void hideFreeName();
  // The group, on-hand and caption boxes of a product line, shown or hidden.
  void showProductBoxes(bool shown);

  QBoxLayout *top_ = nullptr, *values_ = nullptr, *state_ = nullptr;
  QString keypadText_;

  QLineEdit *MaskEdit1 = nullptr, *DBEdit19 = nullptr, *Edit1 = nullptr, *Edit5 = nullptr, *Edit7 = nullptr,
            *Edit10 = nullptr, *Edit6 = nullptr, *DBEdit17 = nullptr, *Edit8 = nullptr;
  QLabel *Label14 = nullptr, *Label22 = nullptr, *Label27 = nullptr, *Label18 = nullptr, *Label32 = nullptr,
         *Label34 = nullptr, *Label25 = nullptr, *Label52 = nullptr, *LabelGroup = nullptr, *LabelStock = nullptr;
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup6 = nullptr;
  GroupChooser *RadioGroup5 = nullptr;
  QTableView *DBGrid3 = nullptr;
  ShapeMark *Shape4 = nullptr, *Shape5 = nullptr;
  QPushButton *Button2 = nullptr, *Button1 = nullptr, *Button11 = nullptr;
};

} // namespace front
