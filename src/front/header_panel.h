#pragma once
// The bill header of the ordering screen's main page: the table box with its in-use mark, the
// bill number and date, the customer code, name and address with the customer picker's button,
// the credit term and due date, the staff, the reference and the bill discount; below them the
// row of the header's buttons (cancel, save, close bill, reopen, service ticket, the place's own
// charge) and the help picture. The panel owns its controls (found by name as before: ComboBox2,
// Shape6, DBEdit1-4, DBEdit6, Edit2-4, ComboBox1, ComboBox3, Label17, Label2, Label6, Label8,
// Label24, SpeedButton6, Button88, Button10, Button12, Button13, Button50, Button49, Image104);
// the boxes' Enter moves along the header, and the screen handles the user events through its
// own handlers, connected to the signals.
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ShapeMark;
namespace widgets {
class ClickLabel;
}

namespace front {

class HeaderPanel : public QWidget {
  Q_OBJECT
public:
  explicit HeaderPanel(QWidget *parent);

  // At the first activation: the captions, the bill discount shown for kind 1 only.
  void startScreen(int billKind);
  // The captions that name the place ("เพิ่มการใช้งาน" + word) and the save of a timed bill.
  void setPlaceWord(const QString &word);
  void setTimedSave(bool timed);
  // The boxes the staff may type into while a header is entered; the others stay read-only.
  void setWritable(bool writable);

  // The table box.
  QString tableText() const;
  void setTableText(const QString &text);
  // The text set without the box's signals (a place chosen from the expired list).
  void setTableTextQuietly(const QString &text);
  // The list of tables; the first chosen, or the box empty when there is none.
  void setTables(const QStringList &tables);
  void chooseFirstTable();
  void enableTable();
  void focusTable();
  // The in-use mark beside the table box: red for a bill still in use.
  void showInUse(bool inUse);

  QString billNoText() const;
  void setBillNo(const QString &text);
  void focusBillNo();
  QString dateText() const;
  void setDateText(const QString &text);
  QString termText() const;
  void setTermText(const QString &text);
  void setDueText(const QString &text);
  void focusDue();
  QString staffText() const;
  void setStaffText(const QString &text);
  // The staff names of the list; the first chosen.
  void setStaffNames(const QStringList &names);
  void focusStaff();
  // The staff box's yellow highlight while it is entered.
  void highlightStaff(bool on);
  QString referenceText() const;
  void setReferenceText(const QString &text);
  void clearReference();
  void focusReference();
  QString discountText() const;
  void setDiscountText(const QString &text);
  QString customerCodeText() const;
  void setCustomerCode(const QString &text);
  void clearCustomerCode();
  void setCustomerName(const QString &text);
  void setCustomerAddress(const QString &text);
  void focusCustomerCode();
  // Every box of a bill emptied (a new bill), the table box and the term not included.
  void clearBoxes();
  void focusSave();
  void setTicketEnabled(bool enabled);

Q_SIGNALS:
  void tableEntered();          // Enter in ComboBox2
  void tableChosen();           // a table picked from ComboBox2's list
  void customerCodeEntered();   // Enter in Edit2
  void dateLeft();              // leaving DBEdit1
  void termEntered();           // the focus comes into ComboBox1
  void termChosen();            // a term picked from ComboBox1's list
  void termConfirmed();         // Enter in ComboBox1
  void staffEntered();          // the focus comes into ComboBox3
  void staffLeft();             // leaving ComboBox3
  void staffChosen();           // a name picked from ComboBox3's list
  void staffConfirmed();        // Enter in ComboBox3
  void discountEntered();       // Enter in DBEdit6
  void cancelClicked();         // SpeedButton6
  void saveClicked();           // Button88
  void pickCustomerClicked();   // Button10
  void closeBillClicked();      // Button12
  void reopenClicked();         // Button13
  void ticketClicked();         // Button50
  void placeChargeClicked();    // Button49
  void helpClicked();           // Image104

protected:
  bool eventFilter(QObject *obj, QEvent *ev) override;

private:
  QLabel *Label17 = nullptr, *Label2 = nullptr, *Label8 = nullptr, *Label24 = nullptr, *Label6 = nullptr;
  QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *DBEdit2 = nullptr, *DBEdit1 = nullptr,
            *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
  ShapeMark *Shape6 = nullptr;
  QToolButton *SpeedButton6 = nullptr;
  QPushButton *Button88 = nullptr, *Button10 = nullptr, *Button12 = nullptr, *Button13 = nullptr,
              *Button50 = nullptr, *Button49 = nullptr;
  widgets::ClickLabel *Image104 = nullptr;
};

} // namespace front
