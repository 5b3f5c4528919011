#pragma once
// The status boards: which tables (accessory_food) and rooms (accessory) are free and which are in
// use, read from fg_use. Both only read; they refresh every three seconds while "ปรับรายการ
// อัตโนมัติ" is chosen and print their list.
//   TTable_Food_Status  the tables; in mode "2" (all) also a picture page of fifty tables at a time
//   TTable_Status       the rooms, sorted by number or by name
// The opener sets table_list_mode or room_list_mode ("0" free, "1" in use, any other: all but
// hidden) just before it creates the window; the window reads it at its first activation.
//
// The picture of place k (1 to 50) of page p (0 for "1-50" to 9 for "451-500") stands for the
// table acc_index 50p + k: use.jpg in use, no_use.jpg free, temp.jpg for any other state and for a
// number with no listed row (a hidden table, a table not in the register). The three pictures are
// read from the working folder once per window; a picture that cannot be read stops the refresh
// with an error box, and is tried again at the next one.
//
// Controls: SpeedButton11 "Refresh", SpeedButton1 "พิมพ์", SpeedButton2 "เลิก", RadioGroup2
// (manual / automatic), DBGrid1, Timer1 (3000 ms); the table board adds PageControl1 with the
// pages "รูปภาพ" (Image1..Image50, Label1..Label50) and "ตัวหนังสือ", ComboBox1 "ลำดับ" and the help
// picture Image1001; the room list adds RadioGroup1 (sort) and the help picture Image1.
//
// Report element names: "TableBoard" / "RoomList": Title, HeadNo, HeadName, HeadState, and the
// fields No, Name, State.
#include "front/bill_lists.h"
#include "platform/db.h"
#include "platform/report/report.h"
#include "widgets/kit.h"

#include <QHash>
#include <functional>
#include <QPixmap>

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;

namespace front::boards {

enum class Mode { Free, InUse, All };
Mode modeOf(const QString &listMode);
// "ว่าง" for fg_use "0", else "ไม่ว่าง".
QString stateText(const QString &fgUse);

// The rows of a board: acc_index, accessory_no, accessory_name, fg_use and the state text
// (field "state"). table: "accessory_food" or "accessory". page 0 to 9 narrows to its fifty
// numbers; -1 for every row. orderByName sorts by accessory_name (the room list's choice).
ListSql boardSql(const QString &table, Mode mode, int page, bool orderByName);

// The picture file of place k (0 to 49) of page p, from the listed rows of that page.
enum class Picture { InUse, Free, Other };
Picture pictureFor(const widgets::RowList &rows, int page, int place);
QString pictureFile(Picture p);   // "use.jpg", "no_use.jpg", "temp.jpg"

// The page combo's items "1-50" .. "451-500".
QStringList pageItems();

// What both boards share: the list, the refresh choice, the timer, the print.
class Board : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  ~Board() override;
  widgets::RowList *list() const { return Query1; }
  QTimer *timer() const { return Timer1; }
  Mode mode() const { return mode_; }
  bool automatic() const;
  const report::Report &listReport() const { return report_; }

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton11Click();   // Refresh
  void SpeedButton1Click();    // print
  void SpeedButton2Click();    // close
  void RadioGroup2Click();     // manual / automatic
  void Timer1Timer();
  // Reloads what is shown; false when it failed.
  virtual bool RefreshBoard() = 0;

protected:
  Board(const QString &className, QWidget *parent);
  // The toolbar every board has on top of its page (refresh, print, close and the manual or
  // automatic choice) and its list report with these column heads; returns the toolbar.
  QHBoxLayout *buildCommon(QVBoxLayout *page, const QStringList &headCaptions);
  // The help picture at the end of the toolbar; a click runs open.
  void addHelp(QHBoxLayout *toolbar, const QString &name, const std::function<void()> &open);
  virtual void firstActivation() = 0;
  virtual QString reportTitle() const = 0;
  void enableButtons(bool on);
  // Runs a refresh with the buttons off, then enables them again when wanted.
  void refreshWithButtons(bool enableAfter);
  db::Connection conn_;
  Mode mode_ = Mode::All;
  bool busy_ = false;   // a refresh (or its error box) is running
  widgets::RowList *Query1;
  QTimer *Timer1;
  widgets::RadioGroup *RadioGroup2;
  QToolButton *SpeedButton11, *SpeedButton1, *SpeedButton2;
  QTableView *DBGrid1;
  report::Report report_;

private:
};

} // namespace front::boards

class TTable_Food_Status : public front::boards::Board {
  Q_OBJECT
public:
  explicit TTable_Food_Status(QWidget *parent = nullptr);
  QLabel *picture(int k) const { return images_[k]; }     // Image1 .. Image50 at 0 .. 49
  QLabel *number(int k) const { return numbers_[k]; }     // Label1 .. Label50
  // The picture shown at each place, for the tests.
  front::boards::Picture shownPicture(int k) const { return shown_[k]; }
  int page() const;
  bool picturesShown() const;
  QSize sizeHint() const override { return {780, 600}; }

public Q_SLOTS:
  bool RefreshBoard() override;
  void ComboBox1Change();
  void PageControl1Change();
  void Image1001Click();

protected:
  void firstActivation() override;
  QString reportTitle() const override;

private:
  const QPixmap &pixmap(front::boards::Picture p);
  QHash<int, QPixmap> pixmaps_;
  QTabWidget *PageControl1;
  QWidget *pictures_, *text_;
  QComboBox *ComboBox1;
  QLabel *Label51;   // "ลำดับ"
  QLabel *images_[50];
  QLabel *numbers_[50];
  front::boards::Picture shown_[50];
};

class TTable_Status : public front::boards::Board {
  Q_OBJECT
public:
  explicit TTable_Status(QWidget *parent = nullptr);
  QSize sizeHint() const override { return {620, 560}; }

public Q_SLOTS:
  bool RefreshBoard() override;
  void RadioGroup1Click();
  void Image1Click();

protected:
  void firstActivation() override;
  QString reportTitle() const override;

private:
  widgets::RadioGroup *RadioGroup1;
};
