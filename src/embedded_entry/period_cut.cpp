/*
 * Closes a trading period and lists free rooms, in two separate windows. TCut_Grenlow collects a
 * prefix and hands it to cut::run, which copies the database file, notes each product's stock,
 * deletes the purchase and sales documents and writes the stock back as one opening receipt. All
 * changes to the data happen in a single exclusive transaction, so a failure leaves the old
 * documents in place. Tcheck_group is an independent form that fills a list from accessory, the
 * table whose in-use marks the cut resets.
 */
#include "embedded_entry/period_cut.h"
#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "embedded_entry/embedded_db.h"
#include "embedded_entry/form_parts.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/sqlite_backup.h"
#include "settings/form_util.h"
#include "shop/settings.h"
#include "shop/stock.h"
#include "widgets/buddhist_date_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QTableView>
#include <QVBoxLayout>

using namespace embeddedui;

namespace cut {

namespace {
// Holds the one hook of the whole process. As a static inside the function it is created on first
// use, so it does not depend on the order in which other globals are set up.
std::function<void()> &midwayHook() {
  static std::function<void()> h;
  return h;
}

// Another connection of this program on the same file (a Twork, a receipt window, a report).
bool sharedInProcess(const db::Connection &conn) {
  // Canonical paths resolve links and relative parts, so two spellings of the same file compare
  // equal. Comparing the names as written would miss a connection opened through another path.
  const QString mine = QFileInfo(conn.connSpec().database).canonicalFilePath();
  for (const QString &name : QSqlDatabase::connectionNames()) {
    if (name == conn.name()) continue;
    // The false tells Qt not to open the connection while looking it up. Otherwise this check
    // would itself open closed connections and then report the file as in use.
    const QSqlDatabase d = QSqlDatabase::database(name, false);
    if (d.driverName() == QLatin1String("QSQLITE") && d.isOpen() && QFileInfo(d.databaseName()).canonicalFilePath() == mine)
      return true;
  }
  return false;
}
} // namespace

void setMidwayHook(std::function<void()> hook) { midwayHook() = std::move(hook); }

shop::Money productStock(db::Connection &conn, const QString &proNo) { return shop::stockMovement(conn, proNo); }

// Does the whole cut and reports through Result, with ok set only after the commit. The refusals
// come first, then the file copy, then the transaction. The progress callback may be empty; when
// given, it is called after each opening line, before anything is committed.
Result run(db::Connection &conn, const Request &r, const std::function<void(int)> &progress) {
  Result res;
  if (r.prefix.trimmed().size() != 4) {
    res.message = kShortPrefix;
    return res;
  }
  // The opening receipt's number is prefix, kind digit and first running number put together:
  // "MOUI", "3" and "000001" give MOUI3000001. The four-character check above keeps the kind digit
  // in fifth place, where the numbering of later receipts looks for it.
  res.adjustmentNo = r.prefix.trimmed() + r.kindText.trimmed() + r.firstNumber.trimmed();
  // This looks only at connections inside this program. Other programs are kept out further down
  // by the exclusive transaction.
  if (sharedInProcess(conn)) {
    res.message = kInUse;
    return res;
  }
  // The copy comes first: nothing is moved unless it was made.
  const QString source = conn.connSpec().database;
  QDir().mkpath(r.backupFolder);
  // The copy is named after the source with the time added, so shop.db becomes something like
  // shop_cut_20240131_154500.db. The seconds in the name keep the copies of separate runs apart.
  const QString copy = QDir(r.backupFolder).filePath(
      QFileInfo(source).completeBaseName() + QStringLiteral("_cut_") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QLatin1Char('.') + QFileInfo(source).suffix());
  QString why;
  if (!sqlitebackup::copyDatabase(source, copy, &why)) {
    res.message = kBackupFailed + copy;
    return res;
  }
  // Set as soon as the copy exists, so the caller can still find it when the cut itself fails
  // later.
  res.backupFile = copy;

  bool open = false;
  try {
    // SQLite cannot leave WAL mode inside a transaction, so this has to come before BEGIN. It
    // matters because in WAL mode other connections could go on reading during BEGIN EXCLUSIVE;
    // with a rollback journal they are shut out.
    conn.execDirect(QStringLiteral("PRAGMA journal_mode = DELETE"));
    conn.execDirect(QStringLiteral("BEGIN EXCLUSIVE"));
    // Marks that a transaction is ours to undo. If BEGIN itself fails, the flag is still false and
    // no ROLLBACK is sent.
    open = true;
    // The product numbers are collected first and the query ends with its block, so no read of
    // product is still running when the updates below change that table.
    QStringList products;
    {
      db::Query q(conn, " select pro_no, pro_name from product order by pro_no ");
      q.open();
      for (; !q.eof(); q.next()) products << q.str("pro_no");
    }
    res.products = int(products.size());
    // The stock has to be taken before the documents are deleted. From here pro_total carries the
    // figure across the deletes, until the opening lines below have picked it up.
    for (const QString &p : products)
      conn.exec(" update product set pro_total = :ppro_total where pro_no = :ppro_no ",
                {{":ppro_total", productStock(conn, p).value()}, {":ppro_no", p}});
    // With no products there is no stock to carry over, and the documents are left where they are.
    if (!products.isEmpty()) {
      conn.exec(" delete from order0 ");
      conn.exec(" delete from order1 where auto > 0 ");
      conn.exec(" delete from invoice ");
      conn.exec(" delete from invoice1 where auto > 0 ");
    }
    // The hook runs at the most delicate point, with the documents deleted and the opening receipt
    // not yet written. An AppError thrown from it takes the same rollback path as a database
    // error.
    if (midwayHook()) midwayHook()();
    // This is the row that saveReceipt updates, where que_ord_v serves kind 4 and que_ord_n the
    // other kinds. The invoice counters are reset along with them.
    conn.exec(" update que set que_ord_n = :pe1, que_ord_v = :pe2, que_inv_n = :pe3, que_inv_v = :pe4 where que_srv_n = :psrv ",
              {{":pe1", QString("")}, {":pe2", QString("")}, {":pe3", QString("")}, {":pe4", QString("")},
               {":psrv", QStringLiteral("0")}});
    {
      // The header of the opening receipt. Its money columns are zero because the amounts stand in
      // the lines, which are tied to it by the same number. The placeholder :pe is shared by many
      // columns, so giving one of them its own value needs a new placeholder.
      db::Query q(conn);
      q.add(" insert into order0 (inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, ret_date,")
          .add(" cust_no, cust_name, cust_card, cust_birth, sale_no, sale_name, ref_order, tax_rate, total, tax, sum_total,")
          .add(" due_date, get_bill, fg_bill, get_money, fg_money, money_ok, fg_ok, cust_cre, cust_disc, earn, discount, fp,")
          .add(" fg_end, fg_bye) values (:pinv_no, :pof_no, :pe, :pe, :pe, :pe, :pinv_date, :pinv_time, :pe, :pe,")
          .add(" :pe, :pe, :pe, :pe, :pe, :pe, :pref_order, 0, 0, 0, 0,")
          .add(" :pe, :pe, 0, :pe, 0, :pzero, 0, :pcust_cre, 0, 0, 0, :pzero, :pzero, :pzero) ")
          .bind(":pinv_no", res.adjustmentNo)
          .bind(":pof_no", QStringLiteral("00001"))
          .bind(":pe", QString(""))
          .bind(":pinv_date", DateToBuddhistText(QDate::currentDate()))
          .bind(":pinv_time", QStringLiteral("0"))
          .bind(":pref_order", QStringLiteral("ปรับ Stock"))
          .bind(":pzero", QStringLiteral("0"))
          .bind(":pcust_cre", QStringLiteral("สด"));
      q.exec();
    }
    int n = 0;
    {
      db::Query q(conn, " select pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, cut_stock from product order by pro_no ");
      q.open();
      // Each product gets a line, including one whose stock is zero. A negative stock is carried
      // over as it is, with a negative quantity and amount.
      for (; !q.eof(); q.next()) {
        const shop::Money qty = q.num("pro_total");
        const shop::Money bprice = q.num("pro_bprice");
        const double rate = q.num("tax_rate");   // percent
        const shop::Money price = bprice * qty.value();
        shop::Money tax, total = price;
        // Style "0" adds the tax on top and style "1" takes it out of the price. For 10 pieces at
        // 107 and a rate of 7, the price is 1070: style "0" gives tax 74.90 and total 1144.90,
        // while style "1" gives tax 70 and leaves the total at 1070. Otherwise tax stays zero and
        // the total equals the price.
        if (r.haveVat == QLatin1String("1") && rate > 0) {
          if (r.typeVat == QLatin1String("0")) {
            tax = price.value() * rate / 100;
            total = price + tax;
          } else if (r.typeVat == QLatin1String("1")) {
            tax = price.value() - price.value() / ((rate + 100) / 100);
          }
        }
        db::Query ins(conn);
        // The fixed 2 at the end is stk_post, which marks the quantity as received. That lets the
        // stock query in FormCreate find the old balance again once the earlier movements are
        // gone.
        ins.add(" insert into order1 (inv_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, earn,")
            .add(" warn_date, discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock, stk_post)")
            .add(" values (:pinv_no, :pe, :ppro_no, :ppro_name, :pe, :pe, :ppro_qty, :ppro_unit, :punit_price, 0,")
            .add(" :pe, 0, :pe, :pprice, 0, 0, :pe, :ptax_rate, :ptax, :ptotal, :pcut_stock, 2) ")
            .bind(":pinv_no", res.adjustmentNo)
            .bind(":pe", QString(""))
            .bind(":ppro_no", q.str("pro_no"))
            .bind(":ppro_name", q.str("pro_name"))
            .bind(":ppro_qty", qty.value())
            .bind(":ppro_unit", q.str("pro_unit"))
            .bind(":punit_price", bprice.value())
            .bind(":pprice", price.value())
            .bind(":ptax_rate", rate)
            .bind(":ptax", tax.value())
            .bind(":ptotal", total.value())
            .bind(":pcut_stock", q.str("cut_stock"));
        ins.exec();
        if (progress) progress(++n);
      }
    }
    // The figures now live in the opening lines, so the temporary use of pro_total ends here. This
    // must stay after the loop that reads them.
    conn.exec(" update product set pro_total = 0 ");
    // The accounts are gone, so no device stays in use.
    conn.exec(" update accessory set fg_use = :pfree where fg_use = :pused ",
              {{":pfree", QStringLiteral("0")}, {":pused", QStringLiteral("1")}});
    conn.execDirect(QStringLiteral("COMMIT"));
    // Cleared only after COMMIT has gone through. If COMMIT fails, the flag is still set and the
    // handler rolls the transaction back.
    open = false;
  } catch (const AppError &) {
    if (open) {
      try {
        // An error from the rollback is swallowed, so the caller still gets kFailed as the result
        // and not a second exception.
        conn.execDirect(QStringLiteral("ROLLBACK"));
      } catch (const AppError &) {
      }
    }
    res.message = kFailed;
    return res;
  }
  res.ok = true;
  res.message = kDone;
  return res;
}

} // namespace cut

// ---------------------------------------------------------------- TCut_Grenlow

TCut_Grenlow::TCut_Grenlow(QWidget *parent) : widgets::ActivatingWindow(parent) {
  setObjectName(QStringLiteral("Cut_Grenlow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("ตัดข้อมูล"));
  setMinimumSize(680, 460);
  auto *root = new QVBoxLayout(this);
  auto warn = [&](const QString &name, const QString &text) {
    QLabel *l = label(this, name, text);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel#%1 { background: red; color: white; padding: 3px; }").arg(name));
    root->addWidget(l);
  };
  warn("Label5", QStringLiteral("การตัดข้อมูลต้องทำหลังจบการขาย และต้องทำก่อนวันที่จะเริ่มใช้ข้อมูลใหม่ 1 วัน เท่านั้น"));
  warn("Label1", QStringLiteral("ต้องทำรายงานซื้อ-ขาย และสำรองข้อมูลเก็บไว้ในที่ปลอดภัย   ก่อนที่จะทำการตัดข้อมูล"));
  warn("Label2", QStringLiteral("เพื่อดูรายงานย้อนหลัง  และหากเกิดข้อผิดพลาดจะได้นำกลับมาใช้ได้"));
  Query1 = new widgets::RowList(this);
  Query1->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")}, {"pro_name", QStringLiteral("ชื่อสินค้า")}, {"mcount", QStringLiteral("คงเหลือ")}});
  DBGrid1 = widgets::makeGrid(this, "DBGrid1", Query1);
  DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  root->addWidget(DBGrid1, 1);
  auto *row = new QHBoxLayout;
  row->addWidget(label(this, "Label3", QStringLiteral("หมวดนำหน้าใหม่")));
  Edit1 = edit(this, "Edit1", 80);
  // The limit of four matches the length that cut::run insists on. Shorter text can still be
  // entered and is caught in Button1Click.
  Edit1->setMaxLength(4);
  Edit1->setText(QStringLiteral("MOUI"));
  Edit2 = edit(this, "Edit2", 30);
  Edit2->setReadOnly(true);
  Edit3 = edit(this, "Edit3", 80);
  Edit3->setText(QStringLiteral("000001"));
  Edit3->setReadOnly(true);
  Label4 = label(this, "Label4", QStringLiteral("0"));
  Button1 = button(this, "Button1", QStringLiteral("ตัดข้อมูล"));
  Button2 = button(this, "Button2", QStringLiteral("เลิก"));
  for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, Edit3, Label4}) row->addWidget(w);
  row->addStretch();
  row->addWidget(Button1);
  row->addWidget(Button2);
  root->addLayout(row);
  StatusBar1 = label(this, "StatusBar1", {});
  StatusBar1->setFrameShape(QFrame::StyledPanel);
  root->addWidget(StatusBar1);
  connect(Button1, &QPushButton::clicked, this, [this] { guardEvent([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { guardEvent([this] { Button2Click(); }); });
  // This comes last because FormCreate fills widgets and the list built above, and changes the
  // state of both buttons.
  guardEvent([this] { FormCreate(); });
}

TCut_Grenlow::~TCut_Grenlow() = default;

void TCut_Grenlow::FormCreate() {
  // Set before the file is opened: if opening throws, the lines below are skipped and the window
  // is left with only the exit button working.
  Button1->setEnabled(false);
  Button2->setEnabled(true);
  // The cut works on the file as it stands: a missing file is not made here.
  embedded::open(Database1, QStringLiteral("TCut_Grenlow"), embedded::Missing::Refuse);
  Button1->setEnabled(true);
  Button2->setEnabled(false);
  // The balance is the quantity received (stk_post 2) less the quantity issued (stk_post 1), so 10
  // received and 3 issued show 7. Without coalesce, a product that was never sold would have a
  // null sum and show no balance.
  Query1->open(Database1,
               " select pro_no, pro_name, "
               " coalesce((select sum(pro_qty) from order1 where order1.pro_no = product.pro_no and stk_post = 2), 0) - "
               " coalesce((select sum(pro_qty) from invoice1 where invoice1.pro_no = product.pro_no and stk_post = 1), 0) as mcount "
               " from product order by pro_no ");
  StatusBar1->setText(QStringLiteral(" จำนวนสินค้าทั้งสิ้น = ") + QString::number(Query1->count()));
  const shop::VatSystem v = shop::Settings::read(Database1).vatSystem;
  // This digit becomes the kind in the opening receipt's number. It follows the same split as the
  // purchase windows, 3 without VAT and 4 with it; any other system gives 0.
  Edit2->setText(v == shop::VatSystem::Without ? "3" : v == shop::VatSystem::With ? "4" : "0");
}

void TCut_Grenlow::Button1Click() {
  if (!Database1.isOpen()) return;
  cut::Request r;
  r.prefix = Edit1->text();
  r.kindText = Edit2->text();
  r.firstNumber = Edit3->text();
  r.haveVat = globals().cfg_have_vat;
  r.typeVat = globals().cfg_type_vat;
  r.backupFolder = globals().app_path + QStringLiteral("backup");
  // cut::run makes the same check, but after that call Button1 is switched off whatever the
  // result. Testing here first lets the user correct the prefix and go on.
  if (r.prefix.trimmed().size() != 4) {
    // A short prefix is refused before anything happens; the window stays ready.
    dlg::ShowMessage(cut::kShortPrefix);
    return;
  }
  // Nothing else may hold the file while it is cut.
  Query1->close();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  result_ = cut::run(Database1, r, [this](int n) {
    Label4->setText(QString::number(n));
    // The window is given time to repaint at every 50th product. User input is excluded, so a
    // click cannot start a second cut or close the window while this one is running.
    if (n % 50 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  QApplication::restoreOverrideCursor();
  dlg::ShowMessage(result_.message);
  // The buttons change over after a refusal or a failure too, so another attempt means opening the
  // window again.
  Button1->setEnabled(false);
  Button2->setEnabled(true);
}

void TCut_Grenlow::Button2Click() {
  // A connection left open on this file would make sharedInProcess refuse a later cut, so it is
  // closed before the window goes.
  Database1.close();
  settings::closeForm(this);
}

VELMORA_REGISTER_WINDOW(TCut_Grenlow)

// ---------------------------------------------------------------- Tcheck_group

Tcheck_group::Tcheck_group(QWidget *parent) : widgets::ActivatingWindow(parent) {
  setObjectName(QStringLiteral("check_group"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(" การเข้าพักแบบหลายห้อง"));
  auto *root = new QVBoxLayout(this);
  auto *g = new QGridLayout;
  const QString hint = QStringLiteral(
      "ใส่รหัสลูกค้าที่ทราบ หรือ Enter (ว่าง)  สำหรับค้นหา   หรือ กด + แล้วตามด้วย Enter เพิ่มข้อมูลลูกค้าใหม่");
  QLineEdit *Edit2 = edit(this, "Edit2", 140);
  QLineEdit *Edit1 = edit(this, "Edit1", 160);
  Edit2->setToolTip(hint);
  Edit1->setToolTip(hint);
  g->addWidget(new QLabel(QStringLiteral("รหัสลูกค้า")), 0, 0);
  g->addWidget(Edit2, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("เลขบัตรประชาชน")), 0, 2);
  g->addWidget(Edit1, 0, 3);
  const char *names[6] = {"Edit3", "Edit4", "Edit9", "Edit11", "Edit12", "Edit13"};
  const char *caps[6] = {"ชื่อ", "ที่อยู่", "", "จังหวัด", "รหัสไปรษณีย์", "โทร."};
  // The names and captions are paired by index and fill grid rows 1 to 6, which is why the dates
  // start at row 7. Another entry here means moving those rows down.
  for (int i = 0; i < 6; ++i) {
    QLineEdit *e = edit(this, names[i]);
    e->setReadOnly(true);
    g->addWidget(new QLabel(QString::fromUtf8(caps[i])), i + 1, 0);
    g->addWidget(e, i + 1, 1, 1, 3);
  }
  // The dates in the Buddhist era, as every date of the program.
  auto *d1 = new widgets::BuddhistDateEdit(this);
  d1->setDate(QDate::currentDate());
  d1->setObjectName("DateTimePicker1");
  auto *d2 = new widgets::BuddhistDateEdit(this);
  d2->setDate(QDate::currentDate());
  d2->setObjectName("DateTimePicker2");
  g->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่")), 7, 0);
  g->addWidget(d1, 7, 1);
  g->addWidget(new QLabel(QStringLiteral("ถึงวันที่")), 7, 2);
  g->addWidget(d2, 7, 3);
  root->addLayout(g);
  auto *buttons = new QHBoxLayout;
  QPushButton *Button12 = button(this, "Button12", QStringLiteral("ค้นหา"));
  QFrame *p3 = panel(this, "Panel3");
  auto *p3l = new QHBoxLayout(p3);
  QPushButton *Button9 = button(p3, "Button9", QStringLiteral("เพิ่ม"));
  QPushButton *Button10 = button(p3, "Button10", QStringLiteral("เพิ่ม"));
  p3l->addWidget(Button9);
  p3l->addWidget(Button10);
  QPushButton *Button2 = button(this, "Button2", QStringLiteral("เริ่มดำเนินการ"));
  buttons->addWidget(Button12);
  buttons->addWidget(p3);
  buttons->addWidget(Button2);
  buttons->addStretch();
  root->addLayout(buttons);
  Panel1 = panel(this, "Panel1");
  auto *p1 = new QHBoxLayout(Panel1);
  p1->addWidget(label(Panel1, "Label1", QStringLiteral("ห้องที่ใช้ได้")));
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setMinimumWidth(120);
  p1->addWidget(ComboBox1);
  QPushButton *Button3 = button(Panel1, "Button3", QStringLiteral("ตกลง"));
  QPushButton *Button4 = button(Panel1, "Button4", QStringLiteral("ยกเลิก"));
  p1->addWidget(Button3);
  p1->addWidget(Button4);
  root->addWidget(Panel1);
  Panel4 = panel(this, "Panel4");
  auto *p4 = new QHBoxLayout(Panel4);
  QPushButton *Button13 = button(Panel4, "Button13", QStringLiteral("ตกลง"));
  QPushButton *Button14 = button(Panel4, "Button14", QStringLiteral("ยกเลิก"));
  p4->addWidget(Button13);
  p4->addWidget(Button14);
  root->addWidget(Panel4);
  root->addStretch();
  QFrame *p2 = panel(this, "Panel2");
  auto *p2l = new QHBoxLayout(p2);
  QPushButton *Button1 = button(p2, "Button1", QStringLiteral("เลิก"));
  QPushButton *Button5 = button(p2, "Button5", QStringLiteral("พิมพ์ใบนำเข้าแบบหลายห้องพัก"));
  p2l->addWidget(Button5);
  p2l->addStretch();
  p2l->addWidget(Button1);
  root->addWidget(p2);
  // Panel1 and Panel4 work as small dialogs inside the window. Their buttons only show and hide
  // them, and FormActivate hides both at the start.
  connect(Button9, &QPushButton::clicked, Panel1, &QWidget::show);
  connect(Button10, &QPushButton::clicked, Panel1, &QWidget::show);
  connect(Button3, &QPushButton::clicked, Panel1, &QWidget::hide);
  connect(Button4, &QPushButton::clicked, Panel1, &QWidget::hide);
  connect(Button12, &QPushButton::clicked, Panel4, &QWidget::show);
  connect(Button13, &QPushButton::clicked, Panel4, &QWidget::hide);
  connect(Button14, &QPushButton::clicked, Panel4, &QWidget::hide);
  connect(Button1, &QPushButton::clicked, this, [this] {
    Database1.close();
    settings::closeForm(this);
  });
  // If this fails, Database1 stays closed and FormActivate leaves the room list empty instead of
  // running a query on it.
  guardEvent([this] { embedded::open(Database1, QStringLiteral("Tcheck_group")); });
}

void Tcheck_group::FormActivate() {
  if (activated_) return;
  activated_ = true;
  Panel1->hide();
  Panel4->hide();
  if (!Database1.isOpen()) return;
  guardEvent([this] { FillFreeRooms(); });
}

// Lists the rows of accessory marked "0", the value to which the cut resets the ones in use. The
// box is cleared first, so a second call does not add the same rooms twice. With no free room it
// stays empty and nothing is selected.
void Tcheck_group::FillFreeRooms() {
  ComboBox1->clear();
  db::Query q(Database1, " select acc_index from accessory where fg_use = :pfg_use order by acc_index ");
  q.bind(":pfg_use", QStringLiteral("0"));
  q.open();
  for (; !q.eof(); q.next()) ComboBox1->addItem(q.value(0).toString());
  if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
}

VELMORA_REGISTER_WINDOW(Tcheck_group)
