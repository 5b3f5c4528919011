#pragma once
// TRef_Sys_Sql: the settings row of table tavinsys and the cash-drawer start file. A save ends the
// program so that the new settings take effect at the next start.
#include "platform/db.h"

#include <QHash>
#include <QVariant>
#include "widgets/activating_window.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace widgets { class RadioGroup; }

class TRef_Sys_Sql : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  TRef_Sys_Sql();
  ~TRef_Sys_Sql() override;

  QString mode() const { return mode_; }

  QToolButton *SpeedButton3, *SpeedButton11, *SpeedButton6, *SpeedButton8, *SpeedButton2, *Image2;
  // Prefix boxes of kinds 1 to 6 and of the two bill kinds, and the offsets.
  QLineEdit *Edit2, *Edit3, *Edit9, *Edit11, *Edit18, *Edit19, *Edit20, *Edit22;
  QLineEdit *Edit12, *Edit13, *Edit1, *Edit15, *Edit25;
  widgets::RadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5, *RadioGroup6,
      *RadioGroup7, *RadioGroup9, *RadioGroup10, *RadioGroup11, *RadioGroup12, *RadioGroup13, *RadioGroup14,
      *RadioGroup15, *RadioGroup16;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();   // edit
  void SpeedButton11Click();  // refresh
  void SpeedButton6Click();   // cancel
  void SpeedButton8Click();   // save
  void SpeedButton2Click();   // close
  void Image2Click();

protected:

private:
  void openRow();
  void loadControls();
  void lockBoxes(bool locked);
  void buttonsNormal();
  bool save();
  QString text(const QString &column) const;

  db::Connection conn_;
  QString mode_ = QStringLiteral("normal");
  QHash<QString, QVariant> row_;
  QString oldOfNo_;
  QString oldPrefix_[4];
};
