#pragma once
// TCut_Grenlow: the period cut of the embedded document file. Every product's stock (received
// less sold) is carried into one stock-adjustment purchase, every purchase and sale document is
// deleted with its lines, the purchase and sale counters are emptied, pro_total ends at 0 and the
// devices in use are freed. Before anything moves the file is copied into the backup folder; the
// cut itself is one exclusive transaction, so it happens whole or not at all (also when the
// program is killed half-way: the file's journal undoes it at the next opening).
// Tcheck_group: the group check-in window (customer and date boxes, the list of free rooms).
#include "platform/db.h"
#include "shop/money.h"
#include "widgets/kit.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QComboBox;
class QDateEdit;
class QFrame;

namespace cut {

inline const QString kFailed = QStringLiteral("ไม่สามารถทำรายการได้...");
inline const QString kDone = QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้วแล้ว ...");
inline const QString kShortPrefix = QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
inline const QString kBackupFailed = QStringLiteral("ไม่สามารถสำรองแฟ้มข้อมูลก่อนตัดข้อมูลได้ ");
inline const QString kInUse = QStringLiteral("มีหน้าจออื่นเปิดแฟ้มข้อมูลเอกสารอยู่ ไม่สามารถทำรายการได้...");

struct Request {
  QString prefix;            // four characters
  QString kindText;          // "3" or "4" ("0" when the settings say neither)
  QString firstNumber = QStringLiteral("000001");
  QString haveVat, typeVat;  // the VAT settings the adjustment lines are priced with
  QString backupFolder;      // where the copy goes
};

struct Result {
  bool ok = false;
  QString message;           // shown to the user
  QString backupFile;        // the copy made before the cut (empty when none was made)
  QString adjustmentNo;
  int products = 0;
};

// Stock of a product as the cut counts it: received (order1, stk_post 2) less sold (invoice1,
// stk_post 1), the shop's stock movement; pro_total takes no part.
shop::Money productStock(db::Connection &conn, const QString &proNo);

// Runs the cut on the embedded file open in conn (an SQLite connection of this process that no
// other connection of this process shares). progress(n) is called after the n-th product line.
Result run(db::Connection &conn, const Request &r, const std::function<void(int)> &progress = {});

// Tests: runs inside the cut's transaction once the documents are deleted, before the adjustment
// is written (empty: nothing runs).
void setMidwayHook(std::function<void()> hook);

} // namespace cut

class TCut_Grenlow : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit TCut_Grenlow(QWidget *parent = nullptr);
  ~TCut_Grenlow() override;
  const cut::Result &lastResult() const { return result_; }

public Q_SLOTS:
  void Button1Click();
  void Button2Click();

private:
  void FormCreate();
  db::Connection Database1;
  widgets::RowList *Query1 = nullptr;
  QTableView *DBGrid1 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  QLabel *Label4 = nullptr, *StatusBar1 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr;
  cut::Result result_;
};

class Tcheck_group : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Tcheck_group(QWidget *parent = nullptr);

public Q_SLOTS:
  void FormActivate() override;
  void FillFreeRooms();

private:
  db::Connection Database1;
  bool activated_ = false;
  QComboBox *ComboBox1 = nullptr;
  QFrame *Panel1 = nullptr, *Panel4 = nullptr;
};
