/*
 * Provides the entry window for table sale and a printed list of the same table. The window's
 * constructor describes its boxes, columns and key order to RegisterWindow, and the overrides add
 * what is particular to this table. While a row is being added, its code is looked up on leaving
 * the box and again in checkBoxes. The report sets up only its layout when constructed; its
 * before-print event opens the connection and rows, and its after-preview event lets them go in
 * the reverse order.
 */
#include "registers/staff_register.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/report/report.h"

#include <QPushButton>

using namespace registers;

namespace {

// The base class takes these settings in its constructor, before the window's own members exist,
// so they come from a free function that touches no window. The key column sale_no must stay the
// column bound to DBEdit1, the box given to setKeyBox.
RegisterWindow::Config staffConfig() {
  RegisterWindow::Config c;
  c.className = QStringLiteral("TRef_Sale_Sql");
  c.caption = QStringLiteral(" ทะเบียนพนักงาน");
  c.table = QStringLiteral("sale");
  c.keyColumn = QStringLiteral("sale_no");
  c.searchReorders = false;
  c.searchEnterCloses = true;
  c.searchOkName = QStringLiteral("BitBtn4");
  c.searchNameColumn = QStringLiteral("sale_name");
  c.gridCodeTitle = QStringLiteral("รหัสพนักงาน");
  c.gridNameTitle = QStringLiteral("ชื่อพนักงาน");
  c.envelopeStyle = EnvelopeStyle::Staff;
  c.envelopeColumnPrefix = QStringLiteral("sale");
  c.helpFile = QStringLiteral("help_Brenholm\\bh_ref_sale.mp4");
  c.hiddenReportButton = false;
  return c;
}

const QString kNoCode = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

} // namespace

// The box pointers have no initial value in the class, so the addBox calls must come before any
// use of them. A new column has to be entered in several places below: addField, setEditable,
// setSaveColumns and the key chain.
TRef_Sale_Sql::TRef_Sale_Sql(QWidget *parent) : RegisterWindow(staffConfig(), parent) {
  setPlacement(Placement::Centred);
  DBEdit1 = addBox(0, 0, "DBEdit1", QStringLiteral("รหัสพนักงาน"), 5, QStringLiteral("( ไม่เกิน 5 หลัก )"));
  DBEdit2 = addBox(1, 0, "DBEdit2", QStringLiteral("ชื่อพนักงาน"), 80);
  DBEdit3 = addBox(2, 0, "DBEdit3", QStringLiteral("ที่อยู่"), 80);
  // The empty caption makes this box read as a second line of the address above it.
  DBEdit4 = addBox(3, 0, "DBEdit4", QString(), 80);
  DBEdit6 = addBox(4, 0, "DBEdit6", QStringLiteral("จังหวัด"), 80);
  DBEdit11 = addBox(5, 0, "DBEdit11", QStringLiteral("รหัสไปรษณีย์"), 5);
  DBEdit9 = addBox(6, 0, "DBEdit9", QStringLiteral("โทร."), 25);
  DBEdit8 = addBox(7, 0, "DBEdit8", QStringLiteral("เงินเดือน"), 15);
  DBEdit7 = addBox(8, 0, "DBEdit7", QStringLiteral("อัตราคอมมิสชั่น %"), 5);
  // The limits hold for typing; a longer stored value (a code of up to 10 characters written
  // elsewhere, a commission such as 12.375) is shown whole and saved back unchanged.
  const std::pair<QLineEdit *, int> limits[] = {{DBEdit1, 5},  {DBEdit2, 80}, {DBEdit3, 80}, {DBEdit4, 80}, {DBEdit6, 80},
                                                {DBEdit11, 5}, {DBEdit9, 25}, {DBEdit8, 15}, {DBEdit7, 5}};
  // The lengths repeat the ones passed to addBox, so a changed limit has to be changed in both
  // places.
  for (const auto &l : limits) widgets::limitTyping(l.first, l.second);

  addField("sale_no", DBEdit1);
  addField("sale_name", DBEdit2);
  addField("sale_add1", DBEdit3);
  addField("sale_add2", DBEdit4);
  // Box numbers do not follow the columns: DBEdit6 holds sale_add4 and DBEdit11 holds sale_zip. Go
  // by these pairs, not by the numbers.
  addField("sale_add4", DBEdit6);
  addField("sale_zip", DBEdit11);
  addField("sale_tel", DBEdit9);
  // The two columns flagged true are the ones ShowRow reads as numbers and fillAddDefaults starts
  // at "0".
  addField("salary", DBEdit8, true);
  addField("sale_com", DBEdit7, true);
  setKeyBox(DBEdit1);
  setEditable({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit8, DBEdit7});
  setSaveColumns({"sale_no", "sale_name", "sale_add1", "sale_add2", "sale_add4", "sale_zip", "sale_tel", "salary",
                  "sale_com"});
  setFirstBox(DBEdit1, nullptr);
  // This window's save button carries no keyboard accelerator.
  saveButton()->setText(QStringLiteral("บันทึก"));

  keys()->chain({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit8, DBEdit7});
  keys()->on(DBEdit7, [this] {
    if (mode() != "normal") saveButton()->setFocus(Qt::TabFocusReason);
  });
  keys()->onExit(DBEdit1, [this] { DBEdit1Exit(); });
  // A changed code may be saved again (it is looked up once more when the box is left).
  connect(DBEdit1, &QLineEdit::textEdited, this, [this] {
    // textEdited fires for typing but not for setText, so filling the box from a row does not
    // enable the button.
    if (mode() == "add") saveButton()->setEnabled(true);
  });
}

// Works only in mode "add", because the code of a row that is already stored would be found as its
// own duplicate. For a code that is taken, the message comes first, then the focus returns to the
// box and the save button goes off; typing turns the button on again, and the next exit repeats
// the lookup.
void TRef_Sale_Sql::DBEdit1Exit() {
  if (mode() != "add") return;
  guardEvent([this] {
    if (keyExists(DBEdit1->text())) {
      dlg::ShowMessage(kDuplicate);
      DBEdit1->setFocus(Qt::OtherFocusReason);
      saveButton()->setEnabled(false);
    } else {
      saveButton()->setEnabled(true);
    }
  });
}

void TRef_Sale_Sql::ShowRow() {
  // The base call comes first so that the two number texts set below are the ones that stay. With
  // an empty list there is no row to read them from.
  RegisterWindow::ShowRow();
  if (list()->isEmpty()) return;
  DBEdit8->setText(widgets::shortestNumberText(list()->num("salary")));
  DBEdit7->setText(widgets::shortestNumberText(list()->num("sale_com")));
}

void TRef_Sale_Sql::fillAddDefaults() {
  DBEdit8->setText(QStringLiteral("0"));
  DBEdit7->setText(QStringLiteral("0"));
}

// Returning false stops the save. The empty code is refused first, so no lookup is made for it.
bool TRef_Sale_Sql::checkBoxes() {
  if (DBEdit1->text().isEmpty()) return refuse(DBEdit1, kNoCode);
  // A code taken meanwhile (or typed and saved without leaving the box) is refused here as well.
  if (mode() == "add") {
    bool exists = false;
    // A false result from guardEvent means the lookup failed. Whether the code is free is then
    // unknown, so the save is refused rather than treating exists == false as an answer.
    if (!guardEvent([&] { exists = keyExists(DBEdit1->text()); })) return false;
    if (exists) {
      dlg::ShowMessage(kDuplicate);
      DBEdit1->setFocus(Qt::OtherFocusReason);
      saveButton()->setEnabled(false);
      return false;
    }
  }
  return true;
}

VELMORA_REGISTER_WINDOW(TRef_Sale_Sql)

// ------------------------------------------------------------------ TrepSale

namespace {
// The layout gives its font heights in screen pixels (96 per inch).
report::Font pxFont(double pixels, bool bold = false) {
  report::Font f;
  // Converts to points, 72 per inch: 16 pixels give 16 * 72 / 96 = 12, and 24 give 18.
  f.size = pixels * 72.0 / 96.0;
  f.bold = bold;
  return f;
}
} // namespace

TrepSale::TrepSale(QWidget *parent) : QWidget(parent), rep_(std::make_unique<report::Report>("TrepSale")) {
  setObjectName("TrepSale");
  // The widget is only the host of the report, so it must not appear even if it is shown.
  setAttribute(Qt::WA_DontShowOnScreen);
  report::Report &r = *rep_;
  r.setCaption(QStringLiteral("รายงานพนักงาน"));
  r.setPaper(report::Paper::letter());
  r.setOrientation(report::Orientation::Portrait);
  r.setMargins(10, 10, 10, 10);
  r.setPrintIfEmpty(true);
  r.setDefaultFont(pxFont(16));

  // Letter paper is 215.9 mm wide; less a margin of 10 on both sides this leaves 195.9, the width
  // of the title and of both rules.
  report::Band *head = r.pageHeader(14);
  head->addLabel("QRLabel1", {0, 2, 195.9, 0}, QStringLiteral("รายงานพนักงาน"), pxFont(24, true),
                 report::Align::Center);

  report::Band *cols = r.columnHeader(8);
  cols->addLabel("QRLabel2", {0, 1, 12, 0}, QStringLiteral("ที่"), {}, report::Align::Center);
  cols->addLabel("QRLabel3", {14, 1, 24, 0}, QStringLiteral("รหัส"), {}, report::Align::Center);
  cols->addLabel("QRLabel4", {42, 1, 80, 0}, QStringLiteral("ชื่อ"));
  cols->addLabel("QRLabel5", {124, 1, 44, 0}, QStringLiteral("โทรศัพท์"));
  cols->addLabel("QRLabel6", {170, 1, 25, 0}, QStringLiteral("คอมมิสขั่น"), {}, report::Align::Center);
  cols->addHLine("QRShape1", 0, 7.5, 195.9);

  report::Band *row = r.detail(7);
  // The left edges and widths repeat those of the column header (14 and 24 for the code, 42 and 80
  // for the name). Move a column in both bands or the headings no longer stand over their values.
  row->addLineNumber("QRSysData1", {0, 0.5, 12, 0});
  row->addField("QRDBText1", {14, 0.5, 24, 0}, "sale_no", {}, {}, report::Align::Center);
  row->addField("QRDBText2", {42, 0.5, 80, 0}, "sale_name");
  row->addField("QRDBText3", {124, 0.5, 44, 0}, "sale_tel");
  // A computed value instead of a plain field, so the commission prints in the same form as
  // ShowRow gives it in the window.
  row->addValue("QRDBText4", {170, 0.5, 25, 0},
                [](const report::Row &x) -> QVariant { return widgets::shortestNumberText(x.num("sale_com")); }, {}, {},
                report::Align::Center);

  report::Band *foot = r.pageFooter(9);
  foot->addHLine("QRShape2", 0, 1, 195.9);
  report::SysData *page = foot->addPageNumber("QRSysData2", {160, 2, 35.9, 0}, {}, report::Align::Right);
  page->setPrefix(QStringLiteral("หน้า "));

  r.onBeforePrint([this] { QuickRep1BeforePrint(); });
  r.onAfterPreview([this] { QuickRep1AfterPreview(); });
  r.releaseWhenDone(this);
}

// Defined here because the header only forward-declares report::Report, and unique_ptr needs the
// complete type to delete it.
TrepSale::~TrepSale() = default;

void TrepSale::QuickRep1BeforePrint() {
  // The test keeps a connection that is already open if this event runs again before the preview
  // closes.
  if (!conn_.isOpen()) conn_.open(globals().conn_string, QStringLiteral("TrepSale"));
  staff_.setSql(QStringLiteral("select * from Sale order by sale_Name"));
  staff_.open();
  rep_->setDataSet(staff_);
}

// The order matters: the report drops the rows before the query closes, and the query closes
// before the connection it reads through.
void TrepSale::QuickRep1AfterPreview() {
  rep_->clearDataSet();
  staff_.close();
  conn_.close();
}

void TrepSale::Preview() {
  // A failure (no connection, a failed select) is shown in the standard box, and the host is
  // freed all the same.
  if (!guardEvent([this] { rep_->preview(); })) {
    conn_.close();
    deleteLater();
  }
}

VELMORA_REGISTER_WINDOW(TrepSale)
