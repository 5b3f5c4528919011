/*
 * Lists the invoices of a period joined with their sale staff row, computes a commission for each
 * row, and shows, prints and exports the list with two totals. SpeedButton3Click does the work: it
 * builds the query from the date choice and the staff choice, reads the rows, sums them, and
 * writes the sums to both the window and the report footer. A run over all staff also refills
 * ComboBox1 with the names found, and a run for one person filters by the name picked there. So a
 * run over all staff has to come first, and hasRows_ carries its outcome to RadioGroup1Click,
 * which refuses the single choice without rows.
 */
#include "reports/sale_com.h"

#include "core/orvyfunc.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace reports;

namespace {

// The commission of a document: its total as a four-decimal amount times the rate, divided by
// 100 and rounded to 1/10000 (halves to even).
double commission(double total, double rate) {
  // Rounding to whole units of 1/10000 first drops the binary noise of the double before the rate
  // is applied. A total of 1000.05 at rate 2.5 gives 10000500 units, then 250012.5, which rounds
  // to the even 250012 and returns 25.0012.
  const double units = std::nearbyint(total * 10000.0);
  return std::nearbyint(units * rate / 100.0) / 10000.0;
}
} // namespace

Trep_sale_com::Trep_sale_com(QWidget *parent) : ReportWindow(QStringLiteral("Trep_sale_com"), parent) {
  setWindowTitle(QStringLiteral(" ผลงานพนักงานขาย"));
  addPeriod(Preset::Month, QStringLiteral("วันที่ส่งของตั้งแต่"), QStringLiteral("ถึงวันที่"));
  // The label comes from addPeriod, so it can be looked up only after that call. RadioGroup2Click
  // rewrites its text when the date basis changes.
  Label1 = findChild<QLabel *>("Label1");
  monthEndOnPick();
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral(" เลือกตาม"),
                          {QStringLiteral("ว.ด.ป.ที่ส่งของ"), QStringLiteral("ว.ด.ป.ที่ครบชำระ")});
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral(" แสดง "),
                          {QStringLiteral("0. ทั้งหมด"), QStringLiteral("1. เฉพาะราย")});
  GroupBox1 = new QGroupBox(QStringLiteral(" ชื่อพนักงานต้องการให้แสดง "), this);
  GroupBox1->setObjectName("GroupBox1");
  ComboBox1 = new QComboBox(GroupBox1);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setMinimumWidth(180);
  (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);
  topRow()->addWidget(GroupBox1);
  topRow()->addStretch(1);
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this] { guardEvent([this] { RadioGroup1Click(); }); });
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] { RadioGroup2Click(); });

  addProcessButton([this] { SpeedButton3Click(); });
  auto *b2 = addButton("SpeedButton2", QStringLiteral("&รายงาน"), [this] { previewReport(qMak); });
  auto *csv = addButton("Button2", QStringLiteral("Export CSV"), [this] { Button2Click(); });
  addCloseButton();
  addGrid("DBGrid1", {{"INV_NO", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                      {"INV_DATE", QStringLiteral("วันที่ส่งของ"), {}, false, 85},
                      {"DUE_DATE", QStringLiteral("วันครบชำระ"), {}, false, 85},
                      {"SALE_NAME", QStringLiteral(" ชื่อพนักงานขาย"), {}, false, 150},
                      {"TOTAL", QStringLiteral("จำนวนเงิน"), kGrid},
                      {"SALE_COM", QStringLiteral("อัตราคอมฯ"), kGrid},
                      {"Value_Com", QStringLiteral("เงินค่าคอมฯ"), kGrid},
                      {"CUST_NAME", QStringLiteral("ชื่อลูกค้า"), {}, false, 150},
                      {"SALE_NO", QStringLiteral("รหัสพนักงานขาย")}});
  connect(grid_, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
  Label3 = addTotal("Label6", QStringLiteral("รวมเงินที่ขายสินค้า"), "Label3");
  Label4 = addTotal("Label5", QStringLiteral("รวมเงินค่าคอมมิสชั่น"), "Label4");
  enableWithRows({b2, csv});
  // Value_Com is not a column of the query; it is worked out from total and sale_com of the same
  // row. The grid column and the sum in SpeedButton3Click both refer to it by this name. The rate
  // is a percentage, so 2000 at rate 3 gives 60.
  addCalcField("Value_Com", [](const FieldReader &f) -> QVariant {
    return commission(widgets::variantNumber(f("total")), widgets::variantNumber(f("sale_com")));
  });

  const QList<ReportColumn> cols = {{QStringLiteral("เลขใบสำคัญ"), "INV_NO", 26},
                                    {QStringLiteral("ชื่อพนักงานขาย"), "SALE_NAME", 50},
                                    {QStringLiteral("จำนวนเงิน"), "TOTAL", 26, kMask},
                                    {QStringLiteral("อัตราคอมฯ"), "SALE_COM", 20, kMask},
                                    {QStringLiteral("เงินค่าคอมฯ"), "value_com", 26, kMask},
                                    {QStringLiteral("หมายเหตุ"), "note", 46}};
  buildListReport(qMak, QStringLiteral("ผลงานพนักงานขาย"), cols, report::Orientation::Portrait, true, false);
  qMak.setPrintIfEmpty(true);
  // The rule is drawn on each detail row under the note heading, 43 wide in a column of 46, as a
  // line to write on.
  qMak.detail()->addLabel("d_rule", {columnTextLeft(cols, "note"), 0.5, 43, 0}, QStringLiteral("____________________________________"));
  auto *foot = qMak.pageFooter();
  foot->addLabel("fc_sales", {0, 7, 40, 0}, QStringLiteral("รวมเงินที่ขายสินค้า"));
  // SpeedButton3Click finds fv_sales and fv_com by these names, so a rename has to be made in both
  // places. The 0.00 stands until a run has summed its rows.
  foot->addLabel("fv_sales", {40, 7, 30, 0}, QStringLiteral("0.00"), {}, report::Align::Right);
  foot->addLabel("fc_com", {80, 7, 40, 0}, QStringLiteral("รวมเงินค่าคอมมิสชั่น"));
  foot->addLabel("fv_com", {120, 7, 30, 0}, QStringLiteral("0.00"), {}, report::Align::Right);
  foot->setHeight(14);
  // The heading is put together at print time from the pickers and RadioGroup2, so its wording
  // names the delivery date or the due date to match the choice.
  qMak.onBeforePrint([this] {
    const QString head = RadioGroup2->itemIndex() == 1 ? QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ ")
                                                       : QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ ");
    setLabel(qMak, "period", head + DateToBuddhistText(Picker1->date()) + QStringLiteral(" ถึงวันที่  ") +
                                 DateToBuddhistText(Picker2->date()));
  });
}

void Trep_sale_com::FormActivate() {
  if (!firstActivationPending()) return;
  RadioGroup1->setItemIndex(0);
  RadioGroup2->setItemIndex(0);
  // The explicit call hides GroupBox1 whether or not setting the index to 0 counted as a change.
  RadioGroup1Click();
  updateRowButtons();
}

// The list taken passes through both calls, so the second knows which names the first has used;
// sale_no, for one, is in both tables. The left outer join keeps an invoice whose sale_no matches
// no staff row.
QString Trep_sale_com::select() const {
  QStringList taken;
  QString cols = allColumnsSql("invoice", taken);
  cols += QStringLiteral(", ") + allColumnsSql("sale", taken);
  return QStringLiteral(" select ") + cols + QStringLiteral(" from invoice left outer join sale on invoice.sale_no = sale.sale_no ");
}

void Trep_sale_com::SpeedButton3Click() {
  const QString id = beginProcessing();
  const QString dateCol = RadioGroup2->itemIndex() == 1 ? QStringLiteral("invoice.due_date") : QStringLiteral("invoice.inv_date");
  const bool one = RadioGroup1->itemIndex() == 1;
  if (knownDialect(id)) {
    Query1.add(select());
    addPeriodCondition(Query1, id, dateCol, QStringLiteral(" where "));
    if (one) Query1.add(QStringLiteral(" and invoice.sale_name = :psale_name ")).bind(":psale_name", ComboBox1->currentText());
    Query1.add(QStringLiteral(" order by invoice.inv_no "));
  }
  // A run for one person leaves the list alone, because its current text is the filter and the
  // other names must stay available.
  if (!one) ComboBox1->clear();
  const bool read = openQuery1();
  // Set before the return on a failed read, so RadioGroup1Click judges by the latest run and not
  // by an earlier one.
  hasRows_ = rowCount() > 0;
  if (!read) return;
  if (!one && knownDialect(id)) {
    db::Query q(Database1);
    q.add(select());
    addPeriodCondition(q, id, "invoice.inv_date", QStringLiteral(" where "));
    // Sorting by name puts equal names next to each other, so remembering just the last one is
    // enough to drop duplicates. Rows A, A, B give two entries, and empty names are skipped.
    q.add(QStringLiteral(" order by invoice.sale_name "));
    q.open();
    QString last;
    for (; !q.eof(); q.next()) {
      const QString name = q.str("sale_name");
      if (!name.isEmpty() && name != last) {
        ComboBox1->addItem(name);
        last = name;
      }
    }
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
  }
  // The commission total adds the values already rounded per row, so it agrees with the column
  // shown.
  sumRows({{&salesTotal, "total"}, {&comTotal, "Value_Com"}});
  Label3->setText(money(salesTotal.amount()));
  Label4->setText(money(comTotal.amount()));
  setLabel(qMak, "fv_sales", money(salesTotal.amount()));
  setLabel(qMak, "fv_com", money(comTotal.amount()));
}

void Trep_sale_com::RadioGroup1Click() {
  if (RadioGroup1->itemIndex() == 1) {
    // One person can be chosen only from names that a run has loaded. Without rows the list is
    // emptied, the user is told to process everything first, and the choice goes back to all.
    if (!hasRows_) {
      ComboBox1->clear();
      GroupBox1->hide();
      dlg::ShowMessage(QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."));
      RadioGroup1->setItemIndex(0);
      return;
    }
    GroupBox1->show();
  } else {
    // Only the selection is dropped; the names stay in the list for the next switch to one person.
    ComboBox1->setCurrentIndex(-1);
    GroupBox1->hide();
  }
}

void Trep_sale_com::RadioGroup2Click() {
  // A new date basis returns to all staff, so the next run refills the names.
  RadioGroup1->setItemIndex(0);
  Label1->setText(RadioGroup2->itemIndex() == 1 ? QStringLiteral("วันที่ครบชำระตั้งแต่") : QStringLiteral("วันที่ส่งของตั้งแต่"));
}

void Trep_sale_com::DBGrid1CellClick() {
  const QString no = gridValue("INV_NO");
  if (!no.isEmpty()) dlg::ShowMessage(QStringLiteral("หมายเลขใบส่งของ = ") + no);
}

VELMORA_REGISTER_WINDOW(Trep_sale_com)
