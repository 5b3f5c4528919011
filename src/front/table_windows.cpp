/*
 * Builds and runs the windows for moving, merging and freeing a table's bill, all through
 * TableWindow, whose kind_ selects the captions, the second box and the operation called. The
 * constructor creates the controls and opens the connection. The first activation then reads the
 * settings that give the bill head and fills the boxes. Button2Click passes the chosen tables to
 * the operation, shows its messages and refills the boxes when the table states may have changed.
 * Without an open connection the later steps return early.
 */
#include "front/table_windows.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/table_moves.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shop/document_heads.h"
#include "shop/settings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace front::tables {

namespace {

// Not editable, so the text is either a listed entry or empty. The font is enlarged by 1.3, for
// example from 10 to 13 points.
QComboBox *tableBox(QWidget *parent, const QString &name) {
  auto *c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(false);
  c->setMinimumWidth(160);
  c->setMaxVisibleItems(20);
  QFont f = c->font();
  f.setPointSizeF(f.pointSizeF() * 1.3);
  c->setFont(f);
  return c;
}

} // namespace

TableWindow::TableWindow(Kind kind, const QString &className, QWidget *parent)
    : ActivatingWindow(parent), kind_(kind) {
  setObjectName(className);
  setWindowTitle(kind == Kind::Move    ? QStringLiteral(" การย้ายโต๊ะ")
                 : kind == Kind::Merge ? QStringLiteral(" การรวม")
                                       : QStringLiteral(" การใช้งานแบบไม่คิดมูลค่า"));
  setPlacement(Placement::Centred);
  auto *v = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  v->addLayout(grid);
  // Label1 and Label2 get their texts in FormActivate, because those end with print_place_word.
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ComboBox1 = tableBox(this, QStringLiteral("ComboBox1"));
  Label1->setBuddy(ComboBox1);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(ComboBox1, 0, 1);
  // Freeing concerns a single table, so no second box is created; FillTableCombos tests ComboBox2
  // for this. The red notice takes its row across both columns.
  if (kind != Kind::Free) {
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox2 = tableBox(this, QStringLiteral("ComboBox2"));
    Label2->setBuddy(ComboBox2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
  } else {
    Label3 = new QLabel(QStringLiteral("ต้องปิดหน้าเพิ่มการใช้ - บริการ ก่อน เริ่มดำเนินการ"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    Label3->setPalette(p);
    grid->addWidget(Label3, 1, 0, 1, 2);
  }
  auto *bar = new QHBoxLayout;
  bar->addStretch();
  Button2 = widgets::pushButton(this, QStringLiteral("Button2"), QStringLiteral("เริ่มดำเนินการ"));
  Button2->setMinimumHeight(36);
  Button2->setDefault(true);
  Button1 = widgets::pushButton(this, QStringLiteral("Button1"), QStringLiteral("เลิก"));
  Button1->setMinimumHeight(36);
  bar->addWidget(Button2);
  bar->addWidget(Button1);
  v->addSpacing(8);
  v->addLayout(bar);
  setMinimumWidth(380);
  connect(Button2, &QPushButton::clicked, this, &TableWindow::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &TableWindow::Button1Click);

  // Guarded so that a failed open is handled here and the window still gets built. FormActivate,
  // FillTableCombos and Button2Click each test isOpen before they use the connection.
  guardEvent([this, className] { conn_.open(globals().conn_string, className); });
}

TableWindow::~TableWindow() = default;

void TableWindow::FormActivate() {
  // A window is activated again whenever it regains the focus, for instance after a message box.
  // Without this test the boxes would be refilled and the user's choice lost.
  if (!firstActivationNow()) return;
  const QString word = globals().print_place_word;
  switch (kind_) {
  case Kind::Move:
    Label1->setText(QStringLiteral("ย้ายจาก") + word);
    Label2->setText(QStringLiteral("ไปยัง") + word);
    break;
  case Kind::Merge:
    Label1->setText(QStringLiteral("จาก") + word);
    Label2->setText(QStringLiteral("ไปรวมกับ") + word);
    break;
  case Kind::Free:
    Label1->setText(QStringLiteral("ฟรี") + word);
    break;
  }
  // Tested only after the captions are set, so the window is labelled even when the database could
  // not be opened.
  if (!conn_.isOpen()) return;
  guardEvent([this] {
    // The bill kind decides the family and so the prefix kept in head_, which limits the later
    // bill lookups. The kind is also written to the program-wide print_doc_kind.
    const shop::Settings s = shop::Settings::read(conn_);
    billKind_ = s.billKind();
    globals().print_doc_kind = billKind_;
    head_ = shop::head(s.prefixes, shop::billFamily(billKind_));
  });
  FillTableCombos();
  ComboBox1->setFocus();
}

void TableWindow::FillTableCombos() {
  if (!conn_.isOpen()) return;
  guardEvent([this] {
    // Read before the box is cleared, so an error here leaves the old entries in place.
    const QStringList inUse = tableEntries(conn_, true);
    ComboBox1->clear();
    ComboBox1->addItems(inUse);
    // With no entries the index is -1 and the current text empty, which the operations refuse with
    // cannotDo.
    ComboBox1->setCurrentIndex(inUse.isEmpty() ? -1 : 0);
    if (ComboBox2) {
      // With tables 1 and 2 in use and 3 free, a move offers 1 and 2, then 3. A merge offers 1 and
      // 2 in both boxes, so both start on 1 and mergeTables refuses until one is changed.
      const QStringList second = kind_ == Kind::Move ? tableEntries(conn_, false) : inUse;
      ComboBox2->clear();
      ComboBox2->addItems(second);
      ComboBox2->setCurrentIndex(second.isEmpty() ? -1 : 0);
    }
  });
}

void TableWindow::Button2Click() {
  // The notice of a free runs its own event loop while this method is still active; busy_ keeps a
  // second start from entering during that time.
  if (busy_ || !conn_.isOpen()) return;
  busy_ = true;
  SaveResult r;
  const bool ran = guardEvent([&] {
    const db::Dialect d(globals().install_id);
    const QString first = ComboBox1->currentText();
    switch (kind_) {
    case Kind::Move: r = moveTable(conn_, d, head_, first, ComboBox2->currentText()); break;
    case Kind::Merge: r = mergeTables(conn_, d, head_, first, ComboBox2->currentText()); break;
    case Kind::Free:
      r = freeTable(conn_, d, head_, first, [] { dlg::MessageDlg(msgs::freeNotice, dlg::MsgType::Information, dlg::Ok); });
      break;
    }
  });
  busy_ = false;
  // The operation ended in an error that guardEvent handled, so r holds no result to show.
  if (!ran) return;
  showMessages(r.messages);
  // A plain refusal keeps the current choices, so the user can correct one box and start again.
  if (r.outcome == SaveResult::Saved || r.billMoved) FillTableCombos();
}

void TableWindow::Button1Click() {
  // Closed at once instead of at destruction; a later start or refill then stops at its isOpen
  // test.
  conn_.close();
  close();
}

} // namespace front::tables

// Each class hands TableWindow its kind and its own class name, which becomes the object name and
// is also passed on when the connection is opened.
TTran_Table::TTran_Table(QWidget *parent) : TableWindow(Kind::Move, QStringLiteral("TTran_Table"), parent) {}
TMix_Table::TMix_Table(QWidget *parent) : TableWindow(Kind::Merge, QStringLiteral("TMix_Table"), parent) {}
TFree_Table::TFree_Table(QWidget *parent) : TableWindow(Kind::Free, QStringLiteral("TFree_Table"), parent) {}

VELMORA_REGISTER_WINDOW(TTran_Table)
VELMORA_REGISTER_WINDOW(TMix_Table)
VELMORA_REGISTER_WINDOW(TFree_Table)
