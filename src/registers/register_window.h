#pragma once
// The register window pattern: an own connection, the whole table listed in key order, plain
// boxes filled by hand from the current row, the modes "normal", "add" and "edit" that switch the
// toolbar, a search panel by code or name, Enter moving to the next box, a delete after its
// confirmation, one parameterised INSERT or UPDATE per save (the UPDATE aimed at the row
// remembered when the edit began; a save that changes no row has failed), the envelope of the
// current row with the establishment as sender, and the help picture.
//
// A register configures the pattern (table, key, names of its controls, which parts it has) and
// adds its boxes, its checks and what differs in its steps.
#include "registers/envelope.h"
#include "widgets/kit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <memory>

class QComboBox;
class QPushButton;
class QTableView;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

namespace registers {

// "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ " (the trailing blank belongs to the text).
inline const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
inline const QString kAskDelete = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
inline const QString kCancelled = QStringLiteral("ข้อมูล ถูกยกเลิก... ");
inline const QString kDuplicate = QStringLiteral("รหัสข้อมูลซ้ำ ...");
inline const QString kIncomplete = QStringLiteral("ข้อมูลไม่ครบ ....");
inline const QString kNoRows = QStringLiteral("ไม่มีรายการ...");

// A box refused by a register's check: its message, the focus on the box, false.
bool refuse(QWidget *box, const QString &message);

class RegisterWindow : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  struct Config {
    QString className;                       // the window class, also the connection's owner
    QString caption;
    QString table;
    QString keyColumn;
    QString listName = QStringLiteral("Table1");
    QString saveName = QStringLiteral("Button8");     // Button8 (push button) or SpeedButton8
    QString searchName = QStringLiteral("BitBtn1");   // BitBtn1 or SpeedButton5
    bool searchPanel = true;                 // the shared search panel (the product register has its own)
    bool searchReorders = false;             // the choice re-opens the list by code or by name
    bool searchEnterCloses = true;           // Enter in the search box closes the panel
    QString searchOkName = QStringLiteral("BitBtn4");
    QString searchOkCaption = QStringLiteral("ตกลง");
    QString searchNameColumn;                // the name column searched and listed
    QString gridCodeTitle, gridNameTitle;
    bool hasEnvelope = true;
    EnvelopeStyle envelopeStyle = EnvelopeStyle::Register;
    QString envelopeColumnPrefix = QStringLiteral("cust");
    QString helpFile;                        // relative to the working folder; empty: no help picture
    bool hiddenReportButton = true;          // SpeedButton7 "รายงาน", no action
    bool refreshReads = true;                // Refresh re-reads the list (false: the button does nothing)
  };

  ~RegisterWindow() override;

  QString mode() const { return mode_; }
  widgets::RowList *list() const { return list_; }
  db::Connection &connection() { return conn_; }
  const Config &config() const { return cfg_; }
  QString rememberedKey() const { return rememberedKey_; }
  // Set once the window starts to close (before FormClose): the connection is about to close,
  // and leaving a box as the window goes runs none of the boxes' exit checks.
  bool closing() const { return closing_; }

  // The button states of the two mode groups.
  virtual void SetBrowseButtons();
  virtual void SetEditButtons();
  // Boxes read-only / the register's editable boxes writable.
  virtual void LockFields();
  virtual void UnlockFields();

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton1Click();    // add
  void SpeedButton3Click();    // edit
  void SpeedButton4Click();    // delete
  void SpeedButton6Click();    // cancel
  void SpeedButton11Click();   // Refresh
  void SaveClick();            // Button8 / SpeedButton8
  void SpeedButton9Click();    // envelope
  void SpeedButton2Click();    // close
  virtual void SearchClick();  // BitBtn1 "?"
  void Image1Click();          // help video

protected:
  RegisterWindow(const Config &cfg, QWidget *parent = nullptr);

  // Building the window (called by the register's constructor).
  QGridLayout *form() const { return form_; }
  QVBoxLayout *body() const { return body_; }
  QHBoxLayout *toolbar() const { return toolbar_; }
  QLineEdit *addBox(int row, int col, const QString &name, const QString &label, int maxLength,
                    const QString &note = {});
  QComboBox *addTermBox(int row, int col, const QString &name, const QString &label);
  // A term box whose text is no credit term: "ข้อมูลเครดิตไม่ถูกต้อง", the focus on the box, false.
  bool checkTermBox(QComboBox *box);
  // A column written from (and shown in) a box; number columns go through widgets::toNumber.
  void addField(const QString &column, QWidget *box, bool number = false);
  // A box that adding does not empty (it keeps the value of the row shown before).
  void keepOnAdd(QWidget *box) { keptOnAdd_ << box; }
  // The boxes made writable while adding or editing.
  void setEditable(const QList<QWidget *> &boxes) { editable_ = boxes; }
  // The columns of the INSERT and the UPDATE, in their order.
  void setSaveColumns(const QStringList &columns) { saveColumns_ = columns; }
  void setKeyBox(QWidget *box) { keyBox_ = box; }
  QWidget *keyBox() const { return keyBox_; }
  widgets::EnterKeys *keys() const { return keys_; }
  // The box that takes the focus when adding and editing begin.
  void setFirstBox(QWidget *add, QWidget *edit = nullptr) { firstAddBox_ = add; firstEditBox_ = edit; }

  // Steps that registers replace.
  virtual QString listSql() const;
  virtual widgets::Binds listBinds() const { return {}; }
  virtual void prepareFirstActivation() {}
  virtual void afterFirstOpen() {}             // position after the first opening
  virtual void ShowRow();
  virtual void fillAddDefaults() {}            // after the boxes are emptied
  virtual bool checkBoxes() = 0;               // shows its message and focuses the box
  // Before the INSERT; may set the key box. False (after its own message) stops the save.
  virtual bool beforeInsert() { return true; }
  // The value bound for a column (the boxes by default; number columns converted).
  virtual QVariant columnValue(const QString &column) const;
  virtual QString saveFailedText() const { return kSaveFailed; }
  virtual void afterCancel();                  // message, picker reset, position
  virtual void afterSave() {}
  virtual void FormClose() {}                  // picker return
  virtual void searchFound() {}                // after a search moved the list
  virtual QString keyText() const;             // the key the delete removes (the key box)

  // Adding: the add/edit states, mode "add", the editable boxes writable; clear empties the
  // boxes (but those kept on add) and puts the register's defaults in; the focus goes to the
  // first box to type.
  void startAdd(bool clear);

  // Helpers.
  static QString boxText(const QWidget *box);
  static void setBoxText(QWidget *box, const QString &text);
  void openList();
  void setMode(const QString &m) { mode_ = m; }
  QAbstractButton *saveButton() const { return save_; }
  QAbstractButton *closeButton() const { return close_; }
  widgets::DbNavigator *navigator() const { return nav_; }
  QWidget *searchPanel() const { return panel_; }
  void hideSearchPanel();
  // True when the table has a row with this key.
  bool keyExists(const QString &key);
  // Reads the settings row for the envelope's sender.
  shop::Settings settingsRow();

  void closeEvent(QCloseEvent *e) override;

  int rememberedPos_ = -1;
  QString rememberedKey_;

private:
  void buildToolbar();
  void buildSearchPanel();
  void searchBoxEnter();
  void searchOk();
  bool runSearch();
  bool writeRow();     // the INSERT or UPDATE; raises on failure, false when beforeInsert stopped it

  Config cfg_;
  db::Connection conn_;
  widgets::RowList *list_;
  QString mode_ = QStringLiteral("normal");
  QVBoxLayout *body_ = nullptr;
  QHBoxLayout *toolbar_ = nullptr;
  QGridLayout *form_ = nullptr;
  widgets::EnterKeys *keys_ = nullptr;
  widgets::DbNavigator *nav_ = nullptr;
  QAbstractButton *add_ = nullptr, *edit_ = nullptr, *delete_ = nullptr, *refresh_ = nullptr,
                  *cancel_ = nullptr, *save_ = nullptr, *envelope_ = nullptr, *close_ = nullptr,
                  *search_ = nullptr;
  widgets::ClickLabel *help_ = nullptr;
  QFrame *panel_ = nullptr;
  widgets::RadioGroup *searchBy_ = nullptr;
  QLabel *searchPrompt_ = nullptr;
  QLineEdit *searchBox_ = nullptr;
  QTableView *searchGrid_ = nullptr;
  QPushButton *searchOk_ = nullptr;
  struct FieldDef {
    QString column;
    QWidget *box;
    bool number;
  };
  QList<FieldDef> fields_;
  QList<QWidget *> editable_;
  QList<QWidget *> keptOnAdd_;
  QStringList saveColumns_;
  QWidget *keyBox_ = nullptr;
  QWidget *firstAddBox_ = nullptr;
  QWidget *firstEditBox_ = nullptr;
  bool closing_ = false;
};

} // namespace registers
