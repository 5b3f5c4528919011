#include "registers/product_register.h"

#include "shop/group_names.h"
#include "shop/stock.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/barcode.h"
#include "platform/barcode_widget.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QEvent>
#include <QPointer>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace registers {

bool isSafePictureName(const QString &proNo) {
  // The code becomes a file name of the picture folder: no folder separators, no drive, no
  // control characters, and not a name of the folder itself or of its parent.
  if (proNo == QLatin1String(".") || proNo == QLatin1String("..")) return false;
  for (QChar c : proNo)
    if (c == '/' || c == '\\' || c == ':' || c.unicode() < 32) return false;
  return true;
}

QString pictureFile(const QString &folder, const QString &proNo) {
  if (!isSafePictureName(proNo)) return {};
  const QString dir = QDir::cleanPath(QDir(folder).absolutePath());
  const QString path = QDir::cleanPath(dir + QLatin1Char('/') + proNo + QStringLiteral(".jpg"));
  if (!path.startsWith(dir + QLatin1Char('/'))) return {};
  // A link in the picture folder may lead anywhere: the file actually read must lie in the folder
  // as well (the folder itself may be a link).
  const QFileInfo file(path);
  if (!file.exists() && !file.isSymLink()) return path;   // nothing there to read
  const QString realDir = QFileInfo(dir).canonicalFilePath();
  const QString real = file.canonicalFilePath();
  if (realDir.isEmpty() || real.isEmpty() || !real.startsWith(realDir + QLatin1Char('/'))) return {};
  return real;
}

} // namespace registers

using namespace registers;

namespace {

const QString kTaxWrong = QStringLiteral("อัตราภาษีผิด...");
const QString kGroupWrong = QStringLiteral("กลุ่มสินค้าผิด...");
const QString kNumberWrong = QStringLiteral("ข้อมูลตัวเลขผิด...");
const QString kEan13Only = QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น");
const QString kNoPicture = QStringLiteral("ไม่พบรูป ...");

void keepRoomWhileHidden(QWidget *w, bool keep) {
  QSizePolicy p = w->sizePolicy();
  if (p.retainSizeWhenHidden() == keep) return;
  p.setRetainSizeWhenHidden(keep);
  w->setSizePolicy(p);
}

// Gives a control's kept room up while a panel shows and takes it back when the panel hides.
class PanelRoomFilter : public QObject {
public:
  PanelRoomFilter(QWidget *panel, QWidget *control) : QObject(panel), control_(control) {}
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
      if (control_) keepRoomWhileHidden(control_, e->type() == QEvent::Hide);
    return QObject::eventFilter(watched, e);
  }

private:
  QPointer<QWidget> control_;
};

RegisterWindow::Config productConfig() {
  RegisterWindow::Config c;
  c.className = "TRef_Part_Sql";
  c.caption = QStringLiteral(" ทะเบียน สินค้า อะไหล่ และค่าบริการ");
  c.table = "product";
  c.keyColumn = "pro_no";
  c.listName = "Table6";
  c.saveName = "SpeedButton8";
  c.searchName = "SpeedButton5";
  c.searchPanel = false;
  c.hasEnvelope = false;
  c.helpFile.clear();
  c.hiddenReportButton = false;
  c.refreshReads = false;
  return c;
}

// The index a code "0".."9" names, or -1.
int indexOf(const QString &code, int count) {
  bool ok = false;
  const int i = code.trimmed().toInt(&ok);
  return ok && i >= 0 && i < count ? i : -1;
}

QString pictureFolder() { return QDir(globals().app_path).filePath(QStringLiteral("picture")); }

} // namespace

TRef_Part_Sql::TRef_Part_Sql(QWidget *parent) : RegisterWindow(productConfig(), parent) {
  // FormCreate: the group of this window, its place at the top left of the client area.
  partGroup_ = globals().part_group;
  setPlacement(Placement::TopLeft, QPoint(2, 0));

  SpeedButton7 = widgets::toolButton(this, "SpeedButton7", QStringLiteral("เพิ่ม Copy ข้อมูล"));
  toolbar()->insertWidget(1, SpeedButton7);
  connect(SpeedButton7, &QAbstractButton::clicked, this, &TRef_Part_Sql::SpeedButton7Click);

  DBEdit6 = addBox(0, 0, "DBEdit6", QStringLiteral("รหัสสินค้า"), 13, QStringLiteral("( ไม่เกิน 13 หลัก )"));
  DBEdit7 = addBox(1, 0, "DBEdit7", QStringLiteral("ชื่อสินค้า"), 40);
  DBEdit2 = addBox(2, 0, "DBEdit2", QStringLiteral("หน่วยนับ"), 10);
  DBEdit14 = addBox(3, 0, "DBEdit14", QStringLiteral("กลุ่มสินค้า"), 5);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  form()->addWidget(ComboBox1, 3, 2);
  DBEdit1 = addBox(4, 0, "DBEdit1", QStringLiteral("อัตราภาษี %"), 5);
  Edit1 = addBox(5, 0, "Edit1", QStringLiteral("การตัด STOCK"), 1);
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->addItems({QStringLiteral("0 ไม่ตัด STOCK"), QStringLiteral("1  ตัด STOCK")});
  form()->addWidget(ComboBox2, 5, 2);
  DBEdit4 = addBox(6, 0, "DBEdit4", QStringLiteral("ราคาขาย"), 0);
  Edit2 = addBox(7, 0, "Edit2", QStringLiteral("ค่าตอบแทนพนักงาน"), 0);
  Label29 = qobject_cast<QLabel *>(form()->itemAtPosition(7, 0)->widget());
  Label29->setObjectName("Label29");
  DBEdit3 = addBox(8, 0, "DBEdit3", QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), 0);
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  form()->addWidget(Label5, 8, 2);
  auto *stockCaption = new QLabel(QStringLiteral("จำนวนคงเหลือ"), this);
  form()->addWidget(stockCaption, 9, 0);
  Label7 = new QLabel(this);
  Label7->setObjectName("Label7");
  form()->addWidget(Label7, 9, 1);

  // Hidden boxes: purchase price, price levels 2 to 5 (with their thresholds), f_vat, warranty.
  auto hidden = [&](const QString &name) {
    QLineEdit *e = widgets::lineBox(this, name);
    e->setVisible(false);
    return e;
  };
  DBEdit11 = hidden("DBEdit11");
  DBEdit9 = hidden("DBEdit9");
  DBEdit10 = hidden("DBEdit10");
  DBEdit12 = hidden("DBEdit12");
  DBEdit13 = hidden("DBEdit13");
  DBEdit21 = hidden("DBEdit21");
  for (int i = 1; i <= 5; ++i) {
    auto *l = new QLabel(this);
    l->setObjectName(QStringLiteral("LabelScale%1").arg(i));
    l->setVisible(false);
    scaleLabels_ << l;
  }
  DBComboBox3 = new QComboBox(this);
  DBComboBox3->setObjectName("DBComboBox3");
  DBComboBox3->setEditable(true);
  DBComboBox3->addItems({QString(), QStringLiteral("3 ว."), QStringLiteral("7 ว."), QStringLiteral("30 ว."),
                         QStringLiteral("45 ว."), QStringLiteral("90 ว."), QStringLiteral("120 ว."),
                         QStringLiteral("180 ว."), QStringLiteral("1 ด."), QStringLiteral("2 ด."),
                         QStringLiteral("3 ด."), QStringLiteral("4 ด."), QStringLiteral("5 ด."),
                         QStringLiteral("6 ด."), QStringLiteral("1 ป."), QStringLiteral("2 ป."),
                         QStringLiteral("3 ป.")});
  DBComboBox3->setVisible(false);

  // Picture, label buttons, check-digit choice.
  auto *side = new QVBoxLayout;
  form()->addLayout(side, 0, 3, -1, 1);   // down to the last row: the rows share its height
  side->addWidget(new QLabel(QStringLiteral("แฟ้มรูปภาพ"), this));
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(160, 120);
  Image1->setScaledContents(true);
  side->addWidget(Image1);
  Label21 = new QLabel(this);
  Label21->setObjectName("Label21");
  // As tall as the Thai "no picture" text, whatever file name it shows meanwhile.
  Label21->setMinimumHeight(QLabel(kNoPicture).sizeHint().height());
  side->addWidget(Label21);
  RadioGroup2 = new widgets::RadioGroup(this, "RadioGroup2", QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"),
                               {QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")});
  // Shown only while a row is entered; its room is kept while it is hidden, so that entering
  // or leaving a row does not move the boxes and the picture. While the search panel is open
  // (in browsing only) that room goes to the panel, which needs the window's height.
  keepRoomWhileHidden(RadioGroup2, true);
  side->addWidget(RadioGroup2);
  Button1 = widgets::pushButton(this, "Button1", QStringLiteral("พิมพ์บาร์โค๊ด Ean 13"));
  side->addWidget(Button1);
  Button2 = widgets::pushButton(this, "Button2", QStringLiteral("พิมพ์บาร์โค๊ด อื่น ๆ"));
  side->addWidget(Button2);
  Ean1 = new barcode::BarcodeWidget(this, barcode::Symbology::Ean13);
  Ean1->setObjectName("Ean1");
  Ean1->setVisible(false);
  connect(Button1, &QPushButton::clicked, this, &TRef_Part_Sql::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TRef_Part_Sql::Button2Click);

  // The extra attributes of the row's group.
  auto *attribCaption = new QLabel(QStringLiteral("รายการคุณสมบัติเพิ่มของกลุ่ม"), this);
  body()->addWidget(attribCaption);
  Label24 = new QLabel(this);
  Label24->setObjectName("Label24");
  body()->addWidget(Label24);
  attribs_ = new widgets::RowList(this);
  attribs_->setObjectName("Query_Attrib");
  attribs_->setColumns({{"attrib", QStringLiteral("คุณสมบัติ")}});
  DBGrid1 = widgets::makeGrid(this, "DBGrid1", attribs_);
  body()->addWidget(DBGrid1);

  // The search panel over all products.
  Panel7 = new QFrame(this);
  Panel7->setObjectName("Panel7");
  Panel7->setFrameShape(QFrame::Panel);
  auto *pl = new QGridLayout(Panel7);
  RadioGroup1 = new widgets::RadioGroup(Panel7, "RadioGroup1", QStringLiteral("ค้นหาโดย"),
                               {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  pl->addWidget(RadioGroup1, 0, 0);
  Edit5 = new QLineEdit(Panel7);
  Edit5->setObjectName("Edit5");
  Edit5->setMaxLength(40);
  pl->addWidget(Edit5, 0, 1);
  Button12 = widgets::pushButton(Panel7, "Button12", QStringLiteral("ตกลง"));
  pl->addWidget(Button12, 0, 2);
  List_Part = new widgets::RowList(this);
  List_Part->setObjectName("List_Part");
  List_Part->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")}, {"pro_name", QStringLiteral("ชื่อสินค้า")}});
  DBGrid2 = widgets::makeGrid(Panel7, "DBGrid2", List_Part);
  pl->addWidget(DBGrid2, 1, 0, 1, 3);
  body()->addWidget(Panel7);
  Panel7->hide();
  Panel7->installEventFilter(new PanelRoomFilter(Panel7, RadioGroup2));
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this] {
    if (Panel7->isVisible()) guardEvent([this] { openListPart(); });
    Edit5->setFocus(Qt::OtherFocusReason);
  });
  keys()->on(Edit5, [this] {
    const bool byCode = RadioGroup1->itemIndex() == 0;
    const QString field = byCode ? "pro_no" : "pro_name";
    const int r = List_Part->findPrefix(field, Edit5->text());
    if (r >= 0) {
      List_Part->moveTo(r);
      Edit5->setText(List_Part->str(field));
    }
    Button12->setFocus(Qt::OtherFocusReason);
  });
  connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &idx) {
    const QString field = RadioGroup1->itemIndex() == 0 ? "pro_no" : "pro_name";
    Edit5->setText(List_Part->valueAt(idx.row(), field).toString());
  });
  connect(Button12, &QPushButton::clicked, this, &TRef_Part_Sql::Button12Click);

  addField("pro_no", DBEdit6);
  addField("pro_name", DBEdit7);
  addField("pro_unit", DBEdit2);
  addField("pro_group", DBEdit14);
  addField("tax_rate", DBEdit1, true);
  addField("cut_stock", Edit1);
  addField("pro_bprice", DBEdit11, true);
  addField("pro_sprice", DBEdit4, true);
  addField("pro_sp2", DBEdit9, true);
  addField("pro_sp3", DBEdit10, true);
  addField("pro_sp4", DBEdit12, true);
  addField("pro_sp5", DBEdit13, true);
  addField("pro_com", Edit2, true);
  addField("pro_rorder", DBEdit3, true);
  addField("warn_term", DBComboBox3);
  addField("f_vat", DBEdit21);
  // The warranty term of the row shown before adding carries over into the new product.
  keepOnAdd(DBComboBox3);
  setKeyBox(DBEdit6);
  setEditable({DBEdit6, DBEdit7, DBEdit2, DBEdit1, DBEdit4, DBEdit3, DBEdit11, DBEdit9, DBEdit10, DBEdit12, DBEdit13,
               DBEdit21, DBComboBox3});
  setSaveColumns({"pro_no", "pro_name", "pro_unit", "pro_group", "tax_rate", "cut_stock", "pro_bprice", "pro_sprice",
                  "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5", "pro_com", "pro_rorder", "warn_term"});
  setFirstBox(DBEdit6, nullptr);

  // Enter: code, name, unit, group, tax, cut stock, sale price, (commission,) reorder point, code.
  keys()->on(DBEdit6, [this] { DBEdit6KeyPress(); });
  keys()->chain({DBEdit7, DBEdit2, ComboBox1, DBEdit1, ComboBox2, DBEdit4});
  keys()->on(DBEdit4, [this] { DBEdit4KeyPress(); });
  keys()->chain({Edit2, DBEdit3, DBEdit6});
  keys()->chain({DBEdit21, DBEdit11, DBEdit4});
  keys()->chain({DBEdit9, DBEdit10, DBEdit12, DBEdit13, DBEdit3});
  keys()->onExit(DBEdit6, [this] { DBEdit6Exit(); });
  keys()->onExit(Edit2, [this] { Edit2Exit(); });
  connect(DBEdit2, &QLineEdit::textChanged, Label5, &QLabel::setText);

  connect(ComboBox1, &QComboBox::currentIndexChanged, this,
          [this] { comboChanged(ComboBox1, DBEdit14, rowGroupIndex_); });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this,
          [this] { comboChanged(ComboBox2, Edit1, rowStockIndex_); });

  // The staff commission belongs to the window of group 0 only.
  Label29->setVisible(partGroup_ == 0);
  Edit2->setVisible(partGroup_ == 0);
}

QString TRef_Part_Sql::listSql() const {
  if (partGroup_ >= 0 && partGroup_ <= 9)
    return QStringLiteral("select * from product where pro_group = :ppro_group order by pro_no");
  return QStringLiteral("select * from product order by pro_no");
}

widgets::Binds TRef_Part_Sql::listBinds() const {
  if (partGroup_ >= 0 && partGroup_ <= 9) return {{":ppro_group", QString::number(partGroup_)}};
  return {};
}

void TRef_Part_Sql::LoadGroupNames() {
  groupNames_ = shop::loadTenGroupNames(connection());
}

void TRef_Part_Sql::FillGroupCombo() {
  const QSignalBlocker block(ComboBox1);
  ComboBox1->clear();
  ComboBox1->addItems(groupNames_);
  ComboBox1->setCurrentIndex(0);
}

void TRef_Part_Sql::ShowScaleLabels() {
  db::Query q(connection(), QStringLiteral("select * from scale order by auto"));
  q.open();
  for (int i = 0; i < scaleLabels_.size(); ++i)
    scaleLabels_[i]->setText(QStringLiteral("x ") + (q.eof() ? QString() : widgets::numberText(q.num(QStringLiteral("scale%1").arg(i + 1)))));
  q.close();
}

void TRef_Part_Sql::prepareFirstActivation() {
  guardEvent([this] {
    LoadGroupNames();
    if (partGroup_ >= 0 && partGroup_ <= 9) {
      setWindowTitle(groupNames_.value(partGroup_));
      Label24->setText(groupNames_.value(partGroup_));
    }
    FillGroupCombo();
    const QSignalBlocker block(ComboBox1);
    if (partGroup_ < 0 || partGroup_ > 9) {
      partGroup_ = 15;
      ComboBox1->setCurrentIndex(-1);
    } else {
      ComboBox1->setCurrentIndex(partGroup_);
    }
    DBEdit14->setText(QString::number(partGroup_));
    RadioGroup2->setItemIndex(0);
    Panel7->hide();
    ShowScaleLabels();
  });
}

shop::Money TRef_Part_Sql::StockMovement() {
  if (list()->isEmpty()) return 0;
  return shop::stockMovement(connection(), list()->str("pro_no"));
}

void TRef_Part_Sql::ShowRow() {
  showing_ = true;
  RegisterWindow::ShowRow();
  if (list()->isEmpty()) {
    attribs_->close();
    Label7->clear();
    Label21->clear();
    Image1->clear();
    showing_ = false;
    return;
  }
  guardEvent([this] {
    attribs_->open(connection(),
                   QStringLiteral("select * from product1 where pro_group = :ppro_group order by pro_group"),
                   {{":ppro_group", list()->str("pro_group")}});
    const shop::Money movement = list()->str("cut_stock") == "1" ? StockMovement() : shop::Money();
    Label7->setText(widgets::numberText((shop::Money(list()->num("pro_total")) + movement).value()));
  });
  rowStockIndex_ = indexOf(list()->str("cut_stock"), ComboBox2->count());
  rowGroupIndex_ = indexOf(list()->str("pro_group"), ComboBox1->count());
  ComboBox2->setCurrentIndex(rowStockIndex_);
  ComboBox1->setCurrentIndex(rowGroupIndex_);
  widgets::setComboText(DBComboBox3, list()->str("warn_term"));
  showPicture();
  showing_ = false;
}

void TRef_Part_Sql::showPicture() {
  const QString name = list()->str("pro_no") + QStringLiteral(".jpg");
  Label21->setText(name);
  const QString file = pictureFile(pictureFolder(), list()->str("pro_no"));
  if (!file.isEmpty() && widgets::loadPicture(Image1, file)) return;
  Label21->setText(kNoPicture);
  widgets::loadPicture(Image1, pictureFolder() + QStringLiteral("/temp.jpg"));
}

void TRef_Part_Sql::comboChanged(QComboBox *combo, QLineEdit *box, int rowIndex) {
  if (showing_) return;
  if (mode() == "add" || mode() == "edit") {
    box->setText(combo->currentIndex() >= 0 ? QString::number(combo->currentIndex()) : QString());
  } else if (combo->currentIndex() != rowIndex) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(rowIndex);
  }
}

void TRef_Part_Sql::SetBrowseButtons() {
  RegisterWindow::SetBrowseButtons();
  SpeedButton7->setEnabled(true);
  RadioGroup2->setVisible(false);
  DBGrid1->setEnabled(true);
  Button1->setEnabled(true);
}

void TRef_Part_Sql::SetEditButtons() {
  RegisterWindow::SetEditButtons();
  // The search belongs to browsing: its panel closes while a row is entered, so the boxes keep
  // their room.
  Panel7->hide();
  SpeedButton7->setEnabled(false);
  RadioGroup2->setVisible(true);
  DBGrid1->setEnabled(false);
  Button1->setEnabled(false);
  Label21->setText(QStringLiteral("TEMP.jpg"));
  Label7->setText(QStringLiteral("0"));
}

void TRef_Part_Sql::LockFields() {
  RegisterWindow::LockFields();
  DBEdit14->setReadOnly(true);
  Edit1->setReadOnly(true);
  // The commission box stays writable in every mode.
  Edit2->setReadOnly(false);
}

void TRef_Part_Sql::UnlockFields() {
  RegisterWindow::UnlockFields();
  DBEdit14->setReadOnly(true);
  Edit1->setReadOnly(true);
  Edit2->setReadOnly(false);
}

void TRef_Part_Sql::fillAddDefaults() {
  showing_ = true;
  const int group = partGroup_ >= 0 && partGroup_ <= 9 ? partGroup_ : 0;
  ComboBox1->setCurrentIndex(group);
  DBEdit14->setText(QString::number(group));
  ComboBox2->setCurrentIndex(1);
  Edit1->setText(QStringLiteral("1"));
  showing_ = false;
  DBEdit1->setText(QStringLiteral("7"));
  for (QLineEdit *e : {DBEdit11, DBEdit4, DBEdit9, DBEdit10, DBEdit12, DBEdit13, Edit2, DBEdit3})
    e->setText(QStringLiteral("0"));
  Label7->clear();
}

void TRef_Part_Sql::SpeedButton7Click() {
  if (mode() != "normal") return;
  // The boxes keep the current row; the user changes at least the code.
  startAdd(false);
}

void TRef_Part_Sql::DBEdit6Exit() {
  if (mode() != "add" || checkingCode_) return;
  checkingCode_ = true;
  guardEvent([this] {
    if (keyExists(DBEdit6->text())) {
      dlg::ShowMessage(kDuplicate);
      saveButton()->setEnabled(false);
      DBEdit6->setFocus(Qt::OtherFocusReason);
    } else {
      saveButton()->setEnabled(true);
    }
  });
  checkingCode_ = false;
}

void TRef_Part_Sql::DBEdit6KeyPress() {
  // The check digit is put in first, so that the duplicate check on leaving the box sees the
  // code that will be saved.
  Ean1->setBarcode(DBEdit6->text());
  if (RadioGroup2->itemIndex() == 1 && mode() != "normal") DBEdit6->setText(Ean1->barcode());
  DBEdit7->setFocus(Qt::TabFocusReason);
}

void TRef_Part_Sql::DBEdit4KeyPress() {
  if (mode() == "add" && !DBEdit4->text().isEmpty())
    for (QLineEdit *e : {DBEdit9, DBEdit10, DBEdit12, DBEdit13}) e->setText(DBEdit4->text());
  if (partGroup_ == 0) Edit2->setFocus(Qt::TabFocusReason);
  else DBEdit3->setFocus(Qt::TabFocusReason);
}

void TRef_Part_Sql::Edit2Exit() {
  const auto v = widgets::parseNumber(Edit2->text());
  if (!v) {
    Edit2->setText(QStringLiteral("0"));
  } else if (*v < 0) {
    dlg::ShowMessage(kNumberWrong);
    Edit2->setFocus(Qt::OtherFocusReason);
  }
}

bool TRef_Part_Sql::checkBoxes() {
  if (DBEdit1->text() != "0" && DBEdit1->text() != "7") return refuse(DBEdit1, kTaxWrong);
  if (DBEdit14->text().isEmpty()) return refuse(DBEdit14, kGroupWrong);
  if (RadioGroup2->itemIndex() == 1) DBEdit6->setText(barcode::completeEan13(DBEdit6->text()));
  if (DBEdit6->text().isEmpty()) return refuse(DBEdit6, kIncomplete);
  // The code names the product's picture file: it may not reach outside the picture folder.
  if (!isSafePictureName(DBEdit6->text())) return refuse(DBEdit6, kSaveFailed);
  if (mode() == "add") {
    bool exists = false;
    if (!guardEvent([&] { exists = keyExists(DBEdit6->text()); })) return false;
    if (exists) return refuse(DBEdit6, kDuplicate);
  }
  for (QLineEdit *e : {DBEdit9, DBEdit10, DBEdit12, DBEdit13}) e->setText(DBEdit4->text());
  return true;
}

void TRef_Part_Sql::afterCancel() {
  if (list()->isEmpty()) ShowRow();
  else list()->moveTo(rememberedPos_);
}

void TRef_Part_Sql::openListPart() {
  const QString order = RadioGroup1->itemIndex() == 1 ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
  List_Part->open(connection(), QStringLiteral("select pro_no, pro_name from product order by ") + order);
}

void TRef_Part_Sql::SpeedButton5Click() {
  if (mode() != "normal") return;
  Panel7->show();
  searchPos_ = list()->index();
  {
    const QSignalBlocker block(RadioGroup1);
    RadioGroup1->setItemIndex(0);
  }
  guardEvent([this] { openListPart(); });
  Edit5->clear();
  Edit5->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::Button12Click() {
  const QString field = RadioGroup1->itemIndex() == 1 ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
  const int r = list()->findPrefix(field, Edit5->text());
  if (r >= 0) list()->moveTo(r);
  Panel7->hide();
}

void TRef_Part_Sql::openLabelSheet(const QString &className) {
  const int at = list()->index();
  // The label sheet takes the code, name and price boxes of this window when it is created, so
  // that it prints this window's product whatever other register is open.
  if (windows::isRegistered(className)) {
    guardEvent([&] {
      if (QWidget *sheet = windows::create(className)) {
        QMetaObject::invokeMethod(sheet, "setProduct", Qt::DirectConnection, Q_ARG(QString, DBEdit6->text()),
                                  Q_ARG(QString, DBEdit7->text()), Q_ARG(QString, DBEdit4->text()));
        QMetaObject::invokeMethod(sheet, "Preview", Qt::DirectConnection);
      }
    });
  }
  if (at >= 0) list()->moveTo(at);
}

void TRef_Part_Sql::Button1Click() {
  if (DBEdit6->text().size() != 13) {
    dlg::ShowMessage(kEan13Only);
    return;
  }
  openLabelSheet(QStringLiteral("Tpbarcode13"));
}

void TRef_Part_Sql::Button2Click() { openLabelSheet(QStringLiteral("Tpbarcode128")); }

VELMORA_REGISTER_WINDOW(TRef_Part_Sql)
