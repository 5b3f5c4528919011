#pragma once
// The registers of rows that ship with the database and are only renamed or re-priced: the
// product group names TRef_Table_Food (table menu_food) and the tables TRef_Accessory_Food
// (accessory_food, in accessory_food_register.h). Both have the modes "normal" and "edit", re-read
// their list at every activation (an unsaved edit is dropped), and write one UPDATE to the row
// remembered when the edit began; an UPDATE that reaches no row is a failed save.
#include "widgets/kit.h"

#include <QAbstractButton>
#include <QPointer>

class QLineEdit;
class QTableView;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace registers {

class EditOnlyRegister : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  struct Config {
    QString className;
    QString caption;
    QString listSql;          // the whole table in key order
    QString keyColumn;        // the remembered key
    QString helpFile;         // relative to the working folder
    QString helpName = QStringLiteral("Image2");
  };
  ~EditOnlyRegister() override;

  QString mode() const { return mode_; }
  widgets::RowList *list() const { return list_; }
  db::Connection &connection() { return conn_; }
  QVariant rememberedKey() const { return rememberedKey_; }

public Q_SLOTS:
  void FormActivate() override;     // every activation
  void SpeedButton3Click();         // edit
  void SpeedButton6Click();         // cancel
  void Button8Click();              // save
  void SpeedButton2Click();         // close
  void SpeedButton11Click() {}      // Refresh: no action in these windows
  void HelpClick();

protected:
  EditOnlyRegister(const Config &cfg, QWidget *parent);

  QVBoxLayout *body() const { return body_; }
  QHBoxLayout *toolbar() const { return toolbar_; }
  widgets::EnterKeys *keys() const { return keys_; }
  QAbstractButton *saveButton() const { return save_; }
  widgets::DbNavigator *navigator() const { return nav_; }

  virtual void ShowRow() = 0;
  virtual void LockFields() = 0;
  virtual void UnlockFields() = 0;       // also moves the focus to the first box
  // Shows its message (and focuses) when a box is not acceptable.
  virtual bool checkBoxes() = 0;
  // The UPDATE of the remembered row; returns the rows it changed. Raises on failure.
  virtual int writeRow() = 0;
  virtual void afterActivate() {}

  void SetBrowseButtons();
  void SetEditButtons();

private:
  Config cfg_;
  db::Connection conn_;
  widgets::RowList *list_;
  QString mode_ = QStringLiteral("normal");
  QVariant rememberedKey_;
  int rememberedPos_ = -1;
  QVBoxLayout *body_ = nullptr;
  QHBoxLayout *toolbar_ = nullptr;
  widgets::EnterKeys *keys_ = nullptr;
  widgets::DbNavigator *nav_ = nullptr;
  QAbstractButton *add_ = nullptr, *edit_ = nullptr, *delete_ = nullptr, *refresh_ = nullptr, *cancel_ = nullptr,
                  *save_ = nullptr, *close_ = nullptr;
};

} // namespace registers

// The names of the ten product groups (also the kitchens).
class TRef_Table_Food : public registers::EditOnlyRegister {
  Q_OBJECT
public:
  explicit TRef_Table_Food(QWidget *parent = nullptr);

protected:
  void ShowRow() override;
  void LockFields() override;
  void UnlockFields() override;
  bool checkBoxes() override;
  int writeRow() override;

private:
  QTableView *DBGrid1;
  QLineEdit *Edit2;
};
