/*
 * Shows the office's own details from the table tavinsys and lets them be changed. openQuery reads
 * the first row into row_, and ShowOfficeRow copies it into the boxes. SpeedButton3Click starts an
 * edit and remembers the branch number as it was read; SpeedButton8Click updates the row with that
 * number, reads it back and returns the toolbar to normal. The logo is loaded on activation and
 * tried again until it can be read.
 */
#include "settings/office_window.h"
#include "widgets/tool_button.h"
#include "widgets/enter_keys.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "settings/form_util.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

VELMORA_REGISTER_WINDOW(TRef_Office_Sql)

TRef_Office_Sql::TRef_Office_Sql() {
  setObjectName("Ref_Office_Sql");
  setPlacement(Placement::TopLeft, QPoint(40, 2));
  setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ"));
  auto *root = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  SpeedButton3 = widgets::tabToolButton(this, "SpeedButton3", QStringLiteral("แ&ก้ไข"));
  SpeedButton11 = widgets::tabToolButton(this, "SpeedButton11", QStringLiteral("Refresh"));
  SpeedButton6 = widgets::tabToolButton(this, "SpeedButton6", QStringLiteral("&ยกเลิก"));
  SpeedButton8 = widgets::tabToolButton(this, "SpeedButton8", QStringLiteral("&บันทึก"));
  SpeedButton2 = widgets::tabToolButton(this, "SpeedButton2", QStringLiteral("เลิก"));
  for (auto *b : {SpeedButton3, SpeedButton11, SpeedButton6, SpeedButton8, SpeedButton2}) bar->addWidget(b);
  bar->addStretch();
  Image2 = widgets::tabToolButton(this, "Image2", QStringLiteral("?"));
  bar->addWidget(Image2);
  root->addLayout(bar);

  auto *grid = new QGridLayout;
  // One entry per box. edit is the address of the member pointer, so the loop can create the box
  // and store it in the member; a maxLength of 0 keeps the default limit of QLineEdit.
  struct B {
    QLineEdit **edit;
    const char *name;
    const char *label;
    int maxLength;
  };
  // The order here is the order on the screen, so the branch code stands third although its box is
  // Edit11. Edit4 has no label because it continues the address of Edit3.
  const B boxes[] = {
      {&Edit1, "Edit1", "ชื่อสถานประกอบการ", 0}, {&Edit2, "Edit2", "เลขประจำตัวผู้เสียภาษี", 13},
      {&Edit11, "Edit11", "รหัสสาขา", 2},          {&Edit3, "Edit3", "ที่อยู่", 80},
      {&Edit4, "Edit4", "", 80},                     {&Edit5, "Edit5", "จังหวัด", 40},
      {&Edit6, "Edit6", "รหัสไปรษณีย์", 5},         {&Edit7, "Edit7", "โทร.", 0},
      {&Edit8, "Edit8", "แฟกซ์", 0},                {&Edit9, "Edit9", "E-Mail", 0},
  };
  int r = 0;
  for (const B &b : boxes) {
    grid->addWidget(new QLabel(QString::fromUtf8(b.label), this), r, 0);
    *b.edit = new QLineEdit(this);
    (*b.edit)->setObjectName(b.name);
    // The limit holds for texts set by the program too: a stored postcode of more than 5
    // characters is cut to 5 when ShowOfficeRow fills the box.
    if (b.maxLength > 0) (*b.edit)->setMaxLength(b.maxLength);
    grid->addWidget(*b.edit, r, 1);
    ++r;
  }
  // The name and the address lines hold up to 80 characters: their column is wide enough for a
  // whole Thai address line (about 50 characters) rather than a box's default width, and the
  // shorter boxes share it.
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QString(50, QChar(0x0E01))));
  Image1 = widgets::tabToolButton(this, "Image1", QString());
  Image1->setToolTip(QStringLiteral("นำแฟ้มรูปภาพที่ต้องการ เก็บไว้ที่ c:\\Brenholm50\\logo.bmp"));
  Image1->setFixedSize(160, 120);
  Image1->setIconSize(QSize(150, 110));   // within the button with its frame
  // Spans the first six rows beside the boxes, so the picture does not stretch a single row to its
  // height.
  grid->addWidget(Image1, 0, 2, 6, 1);
  root->addLayout(grid);

  auto *keys = new widgets::EnterKeys(this);
  // Ends with Edit1 again, so Enter goes round. Edit11 is not in the ring though it stands between
  // Edit2 and Edit3; from there the chain below leads to Edit2.
  keys->chain({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit1});
  keys->chain({Edit11, Edit2});

  connect(SpeedButton3, &QToolButton::clicked, this, &TRef_Office_Sql::SpeedButton3Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TRef_Office_Sql::SpeedButton11Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TRef_Office_Sql::SpeedButton6Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &TRef_Office_Sql::SpeedButton8Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TRef_Office_Sql::SpeedButton2Click);
  connect(Image1, &QToolButton::clicked, this, &TRef_Office_Sql::Image1Click);
  connect(Image2, &QToolButton::clicked, this, &TRef_Office_Sql::Image1Click);

  conn_.open(globals().conn_string, "TRef_Office_Sql");
  // Needs the open connection and all the boxes, so it stands last. It is not guarded here: what
  // the read raises leaves the constructor.
  openQuery();
}

TRef_Office_Sql::~TRef_Office_Sql() = default;

void TRef_Office_Sql::openQuery() {
  // Emptied first, so that a table without a row clears the boxes instead of leaving the former
  // texts.
  row_ = Row{};
  db::Query q(conn_, "select * from tavinsys");
  q.open();
  if (!q.eof()) {
    row_.valid = true;
    row_.of_name = q.str("of_name");
    row_.of_taxid = q.str("of_taxid");
    row_.of_no = q.str("of_no");
    row_.of_add1 = q.str("of_add1");
    row_.of_add2 = q.str("of_add2");
    row_.of_add4 = q.str("of_add4");
    row_.of_zip = q.str("of_zip");
    row_.of_tel = q.str("of_tel");
    row_.of_fax = q.str("of_fax");
    row_.of_email = q.str("of_email");
  }
  ShowOfficeRow();
}

void TRef_Office_Sql::ShowOfficeRow() {
  Edit1->setText(row_.of_name);
  Edit2->setText(row_.of_taxid);
  Edit11->setText(row_.of_no);
  Edit3->setText(row_.of_add1);
  Edit4->setText(row_.of_add2);
  // The province comes from of_add4; the address lines above use of_add1 and of_add2, and no
  // column of_add3 is read.
  Edit5->setText(row_.of_add4);
  Edit6->setText(row_.of_zip);
  Edit7->setText(row_.of_tel);
  Edit8->setText(row_.of_fax);
  Edit9->setText(row_.of_email);
  // A text longer than its box is read from its start.
  for (auto *e : {Edit1, Edit2, Edit11, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}) e->setCursorPosition(0);
}

void TRef_Office_Sql::FormActivate() {
  // Only asks whether the first activation is still to be done; endFirstActivation at the bottom
  // settles it once the picture is in place.
  if (!firstActivationPending()) return;
  toolbarNormal();
  const QString logo = textfile::appFile(globals().app_path, "logo.bmp");
  QImageReader reader(logo);
  // A file that is absent or is no readable picture gives a null image, and the reader then holds
  // the reason shown in the message.
  const QImage img = reader.read();
  if (img.isNull()) {
    // The flag stays set: the next activation tries again.
    dlg::ShowError(QStringLiteral("ไม่สามารถอ่านแฟ้มรูปภาพ ") + logo + QStringLiteral(" : ") + reader.errorString());
    return;
  }
  // Shown stretched over the button's picture area.
  Image1->setIcon(QIcon(QPixmap::fromImage(img.scaled(Image1->iconSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
  endFirstActivation();
}

// Offers edit, refresh and close, and locks cancel and save. It leaves office_mode and the boxes
// alone, so the callers that end an edit set those themselves.
void TRef_Office_Sql::toolbarNormal() {
  SpeedButton3->setEnabled(true);
  SpeedButton11->setEnabled(true);
  SpeedButton2->setEnabled(true);
  SpeedButton6->setEnabled(false);
  SpeedButton8->setEnabled(false);
}

void TRef_Office_Sql::setBoxesReadOnly(bool ro) {
  // The branch-code box is never made read-only.
  for (auto *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}) e->setReadOnly(ro);
}

void TRef_Office_Sql::SpeedButton3Click() {
  office_mode = QStringLiteral("edit");
  // Edit11 can be changed before saving, so the update looks for the number as it was read:
  // changing "00" to "01" writes "01" into the row where of_no is "00".
  office_old_no = row_.of_no;
  SpeedButton3->setEnabled(false);
  SpeedButton2->setEnabled(false);
  SpeedButton6->setEnabled(true);
  SpeedButton8->setEnabled(true);
  setBoxesReadOnly(false);
}

void TRef_Office_Sql::SpeedButton8Click() {
  if (Edit1->text().isEmpty()) {
    dlg::ShowMessage(QStringLiteral("ไม่มีข้อมูลรหัส ... "));
    Edit2->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Outside an edit no statement runs and ok stays true, so the rest only puts the toolbar, the
  // boxes and the mode back.
  bool ok = true;
  if (office_mode == QLatin1String("edit")) {
    ok = guardEvent([this] {
      db::Query q(conn_);
      q.add(" update tavinsys ");
      q.add(" set ");
      q.add(" of_name=:pof_name, of_no=:pof_no, of_taxid=:pof_taxid, ");
      q.add(" of_add1=:pof_add1, of_add2=:pof_add2, ");
      q.add(" of_add4=:pof_add4,of_zip=:pof_zip,of_tel=:pof_tel, ");
      q.add(" of_fax=:pof_fax,of_email=:pof_email ");
      q.add(" where of_no =:pmOld_Of_No ");
      q.bind(":pmOld_Of_No", office_old_no);
      q.bind(":pof_name", Edit1->text().trimmed());
      q.bind(":pof_no", Edit11->text());
      q.bind(":pof_taxid", Edit2->text());
      q.bind(":pof_add1", Edit3->text());
      q.bind(":pof_add2", Edit4->text());
      q.bind(":pof_add4", Edit5->text());
      q.bind(":pof_zip", Edit6->text());
      q.bind(":pof_tel", Edit7->text());
      q.bind(":pof_fax", Edit8->text());
      q.bind(":pof_email", Edit9->text());
      // A row that no longer has the remembered number is not saved over silently.
      if (q.exec() == 0) throw AppError(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
      // Inside the guarded block, so a reload that raises also keeps the edit open. It brings the
      // new branch number into row_, where the next edit picks it up as the old one.
      openQuery();
    });
  }
  // After a failed update the mode, the toolbar and the typed texts stay as they are, and the save
  // can be repeated.
  if (!ok) return;
  office_mode = QStringLiteral("normal");
  toolbarNormal();
  setBoxesReadOnly(true);
}

void TRef_Office_Sql::SpeedButton6Click() {
  toolbarNormal();
  setBoxesReadOnly(true);
  // office_old_no keeps its value but is not used in this mode; the next SpeedButton3Click sets it
  // anew.
  office_mode = QStringLiteral("normal");
}

// A read that raises never gets to ShowOfficeRow, so the boxes go on showing their present texts.
void TRef_Office_Sql::SpeedButton11Click() { guardEvent([this] { openQuery(); }); }

// Nothing may follow closeForm here, since closing can free this object.
void TRef_Office_Sql::SpeedButton2Click() { settings::closeForm(this); }

void TRef_Office_Sql::Image1Click() { shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_ref_office.mp4")); }
