/*
 * Shows the document counters held in table que and rebuilds them from the documents themselves.
 * The table kCounters drives reading, searching, binding and display, so a box, its column and its
 * document family stay together. The first activation loads the counters and the number prefixes;
 * the rebuild needs those prefixes, finds the highest number of each family and writes all
 * counters in one transaction. The boxes change only after that transaction has succeeded.
 */
#include "settings/counter_rebuild.h"
#include "shop/settings.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "settings/form_util.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>

VELMORA_REGISTER_WINDOW(Tcheck_head)

namespace {
// The box is a pointer to member, so one constant table serves any window instance. A new row also
// needs its column in the update text of Button2Click, which spells the columns out.
struct Counter {
  QLineEdit *Tcheck_head::*box;
  const char *column;
  const char *table;
  shop::Family family;
};
// In the order of the rebuild.
const Counter kCounters[] = {
    {&Tcheck_head::DBEdit3, "que_res_n", "invoice", shop::Family::BillN},
    {&Tcheck_head::DBEdit4, "que_res_v", "invoice", shop::Family::BillV},
    {&Tcheck_head::DBEdit1, "que_ord_n", "order0", shop::Family::Kind3},
    {&Tcheck_head::DBEdit2, "que_ord_v", "order0", shop::Family::Kind4},
    {&Tcheck_head::DBEdit5, "que_quo2_n", "tmpord", shop::Family::Kind5},
    {&Tcheck_head::DBEdit6, "que_quo2_v", "tmpord", shop::Family::Kind6},
    {&Tcheck_head::DBEdit7, "que_quo_n", "quotation", shop::Family::Kind7},
    {&Tcheck_head::DBEdit8, "que_quo_v", "quotation", shop::Family::Kind8},
};

} // namespace

Tcheck_head::Tcheck_head() {
  setObjectName("check_head");
  setPlacement(Placement::Centred);
  setWindowTitle(QStringLiteral(" กำหนดเลขใบสำคัญ"));
  auto *grid = new QGridLayout(this);
  struct B {
    QLineEdit **edit;
    const char *name;
    const char *label;
  };
  // The row order matches kCounters, so the window lists the counters in the order of the rebuild.
  // The edit members have no initial value until the loop below creates them.
  const B boxes[] = {
      {&DBEdit3, "DBEdit3", "ใบบริการ เหมาจ่าย"},     {&DBEdit4, "DBEdit4", "ใบบริการ มูลค่าเพิ่ม"},
      {&DBEdit1, "DBEdit1", "ใบนำเข้า เหมาจ่าย"},     {&DBEdit2, "DBEdit2", "ใบนำเข้า มูลค่าเพิ่ม"},
      {&DBEdit5, "DBEdit5", "ใบสั่งซื้อ เหมาจ่าย"},    {&DBEdit6, "DBEdit6", "ใบสั่งซื้อ มูลค่าเพิ่ม"},
      {&DBEdit7, "DBEdit7", "ใบเสนอราคา เหมาจ่าย"},   {&DBEdit8, "DBEdit8", "ใบเสนอราคา มูลค่าเพิ่ม"},
  };
  int r = 0;
  for (const B &b : boxes) {
    grid->addWidget(new QLabel(QString::fromUtf8(b.label), this), r, 0);
    *b.edit = new QLineEdit(this);
    (*b.edit)->setObjectName(b.name);
    (*b.edit)->setReadOnly(true);
    grid->addWidget(*b.edit, r, 1);
    ++r;
  }
  Button2 = widgets::pushButton(this, "Button2", QStringLiteral("ปรับปัจจุบัน"));
  Button1 = widgets::pushButton(this, "Button1", QStringLiteral("เลิก"));
  grid->addWidget(Button2, r, 0);
  grid->addWidget(Button1, r, 1);
  connect(Button2, &QPushButton::clicked, this, &Tcheck_head::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &Tcheck_head::Button1Click);

  conn_.open(globals().conn_string, "Tcheck_head");
}

Tcheck_head::~Tcheck_head() = default;

// endFirstActivation() comes last: if either read throws, the activation stays pending, a later
// one tries again, and Button2Click can tell that the prefixes are missing.
void Tcheck_head::FormActivate() {
  if (!firstActivationPending()) return;
  guardEvent([this] {
    showCounters();
    prefixes_ = shop::Settings::read(conn_).prefixes;
    endFirstActivation();
  });
}

void Tcheck_head::showCounters() {
  db::Query q(conn_, "Select *  from  que");
  q.open();
  // With no row in que the boxes are cleared instead of reading a column from an empty result.
  for (const Counter &c : kCounters) (this->*c.box)->setText(q.eof() ? QString() : q.str(c.column));
}

void Tcheck_head::Button2Click() {
  // Without the prefixes every head would be wrong and every counter emptied: they are read
  // again first when the first activation could not read them.
  if (firstActivationPending()) {
    // FormActivate() returns nothing and handles its own errors, so the pending flag is tested
    // again to learn whether the prefixes were read this time.
    FormActivate();
    if (firstActivationPending()) return;
  }
  // Kept outside the guarded block so the boxes can be filled from it after the commit.
  QString values[std::size(kCounters)];
  const bool ok = guardEvent([&] {
    widgets::WaitCursor wait;
    const db::Dialect dialect(globals().install_id);
    db::Transaction t(conn_);
    // The counter rows are locked before the documents are read: a document being saved on
    // another workstation (which takes its number from these rows in its own transaction) is
    // either committed before the rebuild reads, or waits for the rebuilt counters.
    conn_.exec(" update que set que_srv_n=:pque_srv_n ", {{":pque_srv_n", QStringLiteral("0")}});
    // The first five characters of a number are its family head. Descending order puts the highest
    // first: for head 12345, 123450012 comes before 123450007 and becomes the counter. A family
    // without documents gets an empty counter.
    for (size_t i = 0; i < std::size(kCounters); ++i) {
      const Counter &c = kCounters[i];
      db::Query q(conn_);
      q.add(QStringLiteral(" select inv_no from ") + QString::fromLatin1(c.table) + QStringLiteral(" "));
      q.add(QStringLiteral(" where ") + dialect.substr(QStringLiteral("inv_no"), 1, 5) + QStringLiteral(" = :head_bill "));
      q.add(" order by inv_no desc ");
      q.bind(":head_bill", shop::head(prefixes_, c.family));
      q.open();
      values[i] = q.eof() ? QString() : q.str("inv_no");
    }
    // One statement sets all counters. The two que_srv columns have no entry in kCounters and are
    // set to 0 on each rebuild.
    db::Query u(conn_);
    u.add(" update que ");
    u.add(" set ");
    u.add(" que_srv_n=:pque_srv_n,que_srv_v=:pque_srv_v, ");
    u.add(" que_ord_n=:pque_ord_n,que_ord_v=:pque_ord_v, ");
    u.add(" que_quo_n=:pque_quo_n,que_quo_v=:pque_quo_v, ");
    u.add(" que_res_n=:pque_res_n,que_res_v=:pque_res_v, ");
    u.add(" que_quo2_n=:pque_quo2_n,que_quo2_v=:pque_quo2_v ");
    u.bind(":pque_srv_n", QStringLiteral("0"));
    u.bind(":pque_srv_v", QStringLiteral("0"));
    // Placeholders are built from the column names, que_res_n giving :pque_res_n, so the names in
    // kCounters and in the update text must agree.
    for (size_t i = 0; i < std::size(kCounters); ++i)
      u.bind(QStringLiteral(":p") + QString::fromLatin1(kCounters[i].column), values[i]);
    // Without a counter row nothing was written: that is no success.
    if (u.exec() == 0) throw AppError(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
    t.commit();
  });
  // After a failure the boxes keep the numbers they showed before.
  if (!ok) return;
  for (size_t i = 0; i < std::size(kCounters); ++i) (this->*kCounters[i].box)->setText(values[i]);
  dlg::ShowMessage(QStringLiteral("ดำเนินการเรียบร้อยแล้ว..."));
}

void Tcheck_head::Button1Click() { settings::closeForm(this); }
