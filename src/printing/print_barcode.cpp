#include "printing/print_barcode.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/barcode.h"
#include "platform/barcode_widget.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/label_sheets.h"
#include "printing/print_dispatch.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using widgets::RadioGroup;

namespace {

const QString kEan13Only = QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...");
const QString kEvenLengthOnly =
    QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
const QString kNoPosition = QStringLiteral("กรุณาเลือกตำแหน่งที่พิมพ์ อย่างน้อย 1 ตำแหน่ง ...");
const QStringList kNoYes = {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")};

QLabel *caption(QWidget *parent, const QString &text) { return new QLabel(text, parent); }

} // namespace

Tprint_barcode::Tprint_barcode(QWidget *parent) : ActivatingWindow(parent) {
  setObjectName(QStringLiteral("Tprint_barcode"));
  setWindowTitle(QStringLiteral(" สร้างรหัสบาร์โค๊ดเอง"));
  setPlacement(Placement::TopLeft, QPoint(1, 1));
  keys_ = new widgets::EnterKeys(this);
  auto *body = new QHBoxLayout(this);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  body->addWidget(PageControl1, 1);

  // Product page: the search.
  auto *product = new QWidget(PageControl1);
  product->setObjectName(QStringLiteral("TabSheet1"));
  auto *pv = new QVBoxLayout(product);
  auto *searchRow = new QHBoxLayout;
  RadioGroup6 = new RadioGroup(product, QStringLiteral("RadioGroup6"), QStringLiteral("  ค้นหาโดย  "),
                               {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  RadioGroup6->setItemIndex(1);
  searchRow->addWidget(RadioGroup6);
  auto *findBox = new QVBoxLayout;
  findBox->addWidget(caption(product, QStringLiteral("ต้องการค้นหา")));
  Edit5 = new QLineEdit(product);
  Edit5->setObjectName(QStringLiteral("Edit5"));
  findBox->addWidget(Edit5);
  findBox->addStretch(1);
  searchRow->addLayout(findBox, 1);
  pv->addLayout(searchRow);
  Query1 = new widgets::RowList(this);
  Query1->setObjectName(QStringLiteral("Query1"));
  Query1->setColumns({{QStringLiteral("pro_no"), QStringLiteral("รหัส")}, {QStringLiteral("pro_name"), QStringLiteral("ชื่อ")}});
  DBGrid1 = widgets::makeGrid(product, QStringLiteral("DBGrid1"), Query1);
  DBGrid1->setColumnWidth(0, 130);
  pv->addWidget(DBGrid1, 1);
  PageControl1->addTab(product, QStringLiteral("ข้อมูลสินค้า    "));

  // Size pages: a grid of positions laid out like the sheet, and the two print buttons.
  PageControl1->addTab(buildPositions(0, QStringLiteral("กระดาษหรือสติกเกอร์แผ่น ขนาด A4 "), 10, 55),
                       QStringLiteral("พิมพ์ขนาด A4 "));
  PageControl1->addTab(buildPositions(1, QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A4 / A9"), 10, 1),
                       QStringLiteral("พิมพ์ขนาด A9 "));
  PageControl1->addTab(buildPositions(2, QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A10"), 8, 31),
                       QStringLiteral("พิมพ์ขนาด A10"));
  auto button = [this](const QString &name, const QString &text) {
    auto *b = findChild<QPushButton *>(name);
    b->setText(text);
    return b;
  };
  Button1 = button(QStringLiteral("Button1"), QStringLiteral("พิมพ์ A4 EAN13"));
  Button6 = button(QStringLiteral("Button6"), QStringLiteral("พิมพ์ A4 Code128"));
  Button2 = button(QStringLiteral("Button2"), QStringLiteral("พิมพ์ A9 EAN13"));
  Button7 = button(QStringLiteral("Button7"), QStringLiteral("พิมพ์ A9 Code128"));
  Button3 = button(QStringLiteral("Button3"), QStringLiteral("พิมพ์ A10 EAN13"));
  Button4 = button(QStringLiteral("Button4"), QStringLiteral("พิมพ์ A10 Code128"));

  // Beside the pages: the chosen product, its symbols and the print options.
  auto *side = new QWidget(this);
  side->setObjectName(QStringLiteral("Panel1"));
  side->setMaximumWidth(380);
  auto *sv = new QVBoxLayout(side);
  sv->setContentsMargins(0, 0, 0, 0);
  auto *boxes = new QGridLayout;
  boxes->addWidget(caption(side, QStringLiteral("รหัสสินค้า")), 0, 0);
  Edit1 = new QLineEdit(side);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  boxes->addWidget(Edit1, 0, 1);
  boxes->addWidget(caption(side, QStringLiteral("ชื่อสินค้า")), 1, 0);
  Edit4 = new QLineEdit(side);
  Edit4->setObjectName(QStringLiteral("Edit4"));
  Edit4->setReadOnly(true);
  boxes->addWidget(Edit4, 1, 1);
  boxes->addWidget(caption(side, QStringLiteral("Ean13")), 2, 0);
  Ean1 = new barcode::BarcodeWidget(side, barcode::Symbology::Ean13);
  Ean1->setObjectName(QStringLiteral("Ean1"));
  Ean1->setFixedHeight(64);
  boxes->addWidget(Ean1, 2, 1);
  boxes->addWidget(caption(side, QStringLiteral("Code128")), 3, 0);
  Ean2 = new barcode::BarcodeWidget(side, barcode::Symbology::Code128);
  Ean2->setObjectName(QStringLiteral("Ean2"));
  Ean2->setFixedHeight(64);
  boxes->addWidget(Ean2, 3, 1);
  sv->addLayout(boxes);
  RadioGroup2 = new RadioGroup(side, QStringLiteral("RadioGroup2"), QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"),
                               {QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")});
  RadioGroup2->setItemIndex(0);
  sv->addWidget(RadioGroup2);
  auto *margins = new QGridLayout;
  margins->addWidget(caption(side, QStringLiteral("ระยะกั้นบน (Top)")), 0, 0);
  Edit2 = new QLineEdit(QStringLiteral("2"), side);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setMaxLength(3);
  margins->addWidget(Edit2, 0, 1);
  margins->addWidget(caption(side, QStringLiteral("ระยะกั้นซ้าย (Left)")), 1, 0);
  Edit3 = new QLineEdit(QStringLiteral("6"), side);
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit3->setMaxLength(3);
  margins->addWidget(Edit3, 1, 1);
  sv->addLayout(margins);
  auto *options = new QHBoxLayout;
  RadioGroup1 = new RadioGroup(side, QStringLiteral("RadioGroup1"), QStringLiteral("  พิมพ์เส้น  "), kNoYes);
  RadioGroup1->setItemIndex(0);
  RadioGroup3 = new RadioGroup(side, QStringLiteral("RadioGroup3"), QStringLiteral("  พิมพ์ชื่อสินค้า  "), kNoYes);
  RadioGroup3->setItemIndex(0);
  RadioGroup4 = new RadioGroup(side, QStringLiteral("RadioGroup4"), QStringLiteral("  ตำแหน่งพิมพ์  "),
                               {QStringLiteral("ชิดซ้าย"), QStringLiteral("ตรงกลาง"), QStringLiteral("ชิดขวา")});
  RadioGroup4->setItemIndex(1);
  for (RadioGroup *g : {RadioGroup1, RadioGroup3, RadioGroup4}) options->addWidget(g, 0, Qt::AlignTop);
  sv->addLayout(options);
  sv->addStretch(1);
  body->addWidget(side);

  connect(RadioGroup6, &RadioGroup::changed, this, &Tprint_barcode::RadioGroup6Click);
  keys_->on(Edit5, [this] { Edit5KeyPress(); });
  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) {
    if (i.isValid()) DBGrid1CellClick(i.row());
  });
  // Enter on the list chooses its current row, as a click does.
  keys_->on(DBGrid1, [this] {
    if (Query1->index() >= 0) DBGrid1CellClick(Query1->index());
  });
  keys_->onExit(Edit1, [this] { Edit1Exit(); });
  // Enter in the code box leads to the first print button.
  keys_->on(Edit1, [this] {
    PageControl1->setCurrentIndex(1);
    Button1->setFocus(Qt::TabFocusReason);
  });
  keys_->chain({Edit2, Edit3});
  connect(Button1, &QPushButton::clicked, this, &Tprint_barcode::Button1Click);
  connect(Button6, &QPushButton::clicked, this, &Tprint_barcode::Button6Click);
  connect(Button2, &QPushButton::clicked, this, &Tprint_barcode::Button2Click);
  connect(Button7, &QPushButton::clicked, this, &Tprint_barcode::Button7Click);
  connect(Button3, &QPushButton::clicked, this, &Tprint_barcode::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Tprint_barcode::Button4Click);

  guardEvent([this] { conn_.open(globals().conn_string, QStringLiteral("Tprint_barcode")); });
}

Tprint_barcode::~Tprint_barcode() { keys_->stopExits(); }

QWidget *Tprint_barcode::buildPositions(int page, const QString &title, int rows, int firstBox) {
  static const char *const kButtons[3][2] = {{"Button1", "Button6"}, {"Button2", "Button7"}, {"Button3", "Button4"}};
  auto *w = new QWidget(PageControl1);
  w->setObjectName(QStringLiteral("TabSheet%1").arg(page + 2));
  auto *v = new QVBoxLayout(w);
  auto *head = new QLabel(title, w);
  QFont f = head->font();
  f.setBold(true);
  head->setFont(f);
  v->addWidget(head);
  auto *frame = new QGroupBox(QStringLiteral("กำหนดตำแหน่งที่พิมพ์"), w);
  auto *grid = new QGridLayout(frame);
  grid->setSpacing(0);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < 3; ++col) {
      const int n = row * 3 + col;
      auto *cell = new QFrame(frame);
      cell->setFrameShape(QFrame::Box);
      cell->setFrameShadow(QFrame::Plain);
      auto *cl = new QHBoxLayout(cell);
      cl->setContentsMargins(8, 1, 8, 1);
      auto *box = new QCheckBox(QString::number(n + 1), cell);
      box->setObjectName(QStringLiteral("CheckBox%1").arg(firstBox + n));
      cl->addWidget(box);
      grid->addWidget(cell, row, col);
      pages_[page] << box;
    }
  v->addWidget(frame, 1);
  auto *buttons = new QHBoxLayout;
  for (const char *name : kButtons[page]) {
    auto *b = widgets::pushButton(w, QString::fromLatin1(name), QString());
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  v->addLayout(buttons);
  return w;
}

void Tprint_barcode::FormActivate() {
  if (!firstActivationPending()) return;
  PageControl1->setCurrentIndex(0);
  for (const auto &page : pages_)
    for (QCheckBox *b : page) b->setChecked(true);
  guardEvent([this] {
    openList();
    takeFirstProduct();
  });
  Edit5->setFocus(Qt::OtherFocusReason);
  endFirstActivation();
}

void Tprint_barcode::openList() {
  QString sql = QStringLiteral(" select pro_no, pro_name from product ");
  sql += RadioGroup6->itemIndex() == 0 ? QStringLiteral(" order by pro_no ") : QStringLiteral(" order by pro_name ");
  Query1->open(conn_, sql);
}

void Tprint_barcode::takeFirstProduct() {
  Query1->first();
  Edit1->setText(Query1->str(QStringLiteral("pro_no")));
  Edit4->setText(Query1->str(QStringLiteral("pro_name")));
}

void Tprint_barcode::RadioGroup6Click() {
  guardEvent([this] {
    openList();
    takeFirstProduct();
  });
  Edit5->setFocus(Qt::OtherFocusReason);
}

void Tprint_barcode::Edit5KeyPress() {
  const QString field = RadioGroup6->itemIndex() == 0 ? QStringLiteral("pro_no") : QStringLiteral("pro_name");
  const int r = Query1->findPrefix(field, Edit5->text());
  if (r >= 0) Query1->moveTo(r);
  chooseCurrentRow();
}

void Tprint_barcode::DBGrid1CellClick(int row) {
  // The clicked row is the one chosen, also among products of the same name.
  if (!Query1->moveTo(row)) return;
  const QString field = RadioGroup6->itemIndex() == 0 ? QStringLiteral("pro_no") : QStringLiteral("pro_name");
  Edit5->setText(Query1->str(field));
  chooseCurrentRow();
}

void Tprint_barcode::chooseCurrentRow() {
  if (Query1->index() < 0) return;
  Edit1->setText(Query1->str(QStringLiteral("pro_no")));
  Edit4->setText(Query1->str(QStringLiteral("pro_name")));
  Ean1->setBarcode(Edit1->text());
  Ean2->setBarcode(Edit1->text());
  if (RadioGroup2->itemIndex() == 1) Edit1->setText(Ean1->barcode());
}

void Tprint_barcode::Edit1Exit() {
  Ean1->setBarcode(Edit1->text());
  if (RadioGroup2->itemIndex() == 1) Edit1->setText(Ean1->barcode());
}

bool Tprint_barcode::printSheet(int page, bool ean13, const QString &sheetClass) {
  bool printed = false;
  guardEvent([&] {
    const QString code = Edit1->text();
    // The length rule of each symbology, then whether the code can be drawn at all (thirteen
    // letters pass the length rule but make no EAN-13 symbol).
    const barcode::Symbology symbology = ean13 ? barcode::Symbology::Ean13 : barcode::Symbology::Code128;
    const bool lengthOk = ean13 ? code.size() == 13 : (code.size() >= 2 && code.size() <= 12 && code.size() % 2 == 0);
    if (!lengthOk || !barcode::encode(symbology, code).ok) {
      dlg::ShowMessage(ean13 ? kEan13Only : kEvenLengthOnly);
      return;
    }
    const QList<QCheckBox *> &boxes = pages_[page];
    bool any = false;
    for (QCheckBox *b : boxes) any = any || b->isChecked();
    if (!any) {
      dlg::ShowMessage(kNoPosition);
      return;
    }
    const double top = printing::decimalNumber(Edit2->text());
    const double left = printing::decimalNumber(Edit3->text());

    auto &g = globals();
    g.label_top_mm = top;
    g.label_left_mm = left;
    g.label_lines = RadioGroup1->itemIndex();
    g.label_print_name = RadioGroup3->itemIndex();
    g.label_name_align = RadioGroup4->itemIndex();
    g.label_code = code;
    g.label_name = Edit4->text();
    // The A10 page has 24 positions; the flags after them stay as the last print left them.
    for (int i = 0; i < boxes.size(); ++i) g.label_slots[std::size_t(i)] = boxes[i]->isChecked();
    printed = printing::runPrintForm(sheetClass, shop::PrintView::Preview, printing::PrintRequest{});
  });
  return printed;
}

void Tprint_barcode::Button1Click() { printSheet(0, true, QStringLiteral("Tbarcode_a4_ean13")); }
void Tprint_barcode::Button6Click() { printSheet(0, false, QStringLiteral("Tbarcode_a4_128")); }
void Tprint_barcode::Button2Click() { printSheet(1, true, QStringLiteral("Tbarcode_a9_ean13")); }
void Tprint_barcode::Button7Click() { printSheet(1, false, QStringLiteral("Tbarcode_a9_128")); }
void Tprint_barcode::Button3Click() { printSheet(2, true, QStringLiteral("Tbarcode_a10_ean13")); }
void Tprint_barcode::Button4Click() { printSheet(2, false, QStringLiteral("Tbarcode_a10_128")); }

VELMORA_REGISTER_WINDOW(Tprint_barcode)
