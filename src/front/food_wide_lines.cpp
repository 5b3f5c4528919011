// The line buttons, the item panel and its keys, accepting a line, and the line grid.
#include "front/food_wide_impl.h"

#include "core/program_globals.h"
#include "front/line_save.h"
#include "front/product_lookup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QApplication>
#include <QTime>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {
const QString kCodeCaption = QStringLiteral("รหัสสินค้า (Enter ว่าง เพื่อคีย์สด)");
const QString kNameCaption = QStringLiteral("ชื่อสินค้า (Enter ว่าง เพื่อคีย์สด)");
}

void Tfood_wide::loadProductList() {
  const int group = RadioGroup5->itemIndex() < 0 ? 0 : RadioGroup5->itemIndex();
  const int order = RadioGroup1->itemIndex() == 1 ? 1 : 0;
  const front::ListSql l = front::productListSql(group, order);
  q_product->open(conn_, l.sql, l.params);
  // The stock mark follows the list's first product while no product is on the line yet; a
  // product already taken keeps its own stock mode, so that a group changed afterwards does not
  // change how that line counts in stock.
  if (q_product->isEmpty() || !d->line.pro_no.isEmpty()) return;
  const auto first = front::loadProduct(conn_, q_product->str("pro_no"));
  if (!first) return;
  d->line.cut_stock = first->cut_stock;
  setStockMark(first->cut_stock, false);
}

void Tfood_wide::setStockMark(const QString &cutStock, bool doubleBlank) {
  const QString blank = doubleBlank ? QStringLiteral("  ") : QStringLiteral(" ");
  if (cutStock != "0") {
    Shape4->setBrushColor(Qt::blue);
    Label25->setText(blank + QStringLiteral("ปรับ Stock"));
  } else {
    Shape4->setBrushColor(Qt::white);
    Label25->setText(blank + QStringLiteral("ไม่ปรับ Stock"));
  }
}

// The loaded bill as the line saves see it: its number, date box, own table, state as loaded,
// customer and discount box.
front::LineBill Tfood_wide::lineBill() const {
  front::LineBill lb;
  lb.inv_no = d->bill.inv_no;
  lb.inv_date = DBEdit1->text();
  lb.accessory_no = d->bill.accessory_no;
  lb.fg_clear = d->bill.fg_clear;
  lb.cust_no = front_cust_no;
  lb.discountBox = DBEdit6->text();
  return lb;
}

// ---------------------------------------------------------------- line buttons

void Tfood_wide::BitBtn1Click() {
  if (!d->billRow || header_mode == "add") return;
  guardEvent([this] {
    line_mode = QStringLiteral("add");
    PrepareNewLine();
    OpenItemPanel(2);
    RadioGroup5->blockSignals(true);
    RadioGroup5->setItemIndex(0);
    RadioGroup5->blockSignals(false);
    loadProductList();
    applyStates();
  });
}

void Tfood_wide::BitBtn2Click() {
  guardEvent([this] {
    if (!edit_allowed) {
      showSupervisorPanel(true);
      return;
    }
    if (q_detail->isEmpty()) {
      dlg::ShowMessage(front::msgs::noLineToDelete);
      return;
    }
    if (dlg::MessageDlg(front::msgs::confirmDeleteLine, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes)
      return;
    const front::LineBill lb = lineBill();
    const qint64 key = q_detail->value("auto").toLongLong();
    const front::LineSaveResult r = front::deleteBillLine(conn_, key, lb, screenSettings());
    front::showMessages(r.messages);
    if (r.billMoved) {
      showBillAsItStands(lb.accessory_no, lb.inv_no);
      return;
    }
    d->totals = r.totals;
    if (r.ok()) removeShownLine(key, r.lineCount);
    else reopenLines(d->bill.inv_no);
    showTotals();
  });
}

void Tfood_wide::BitBtn6Click() {
  guardEvent([this] {
    if (!d->billRow || q_master->isEmpty()) return;
    // A cancel leaves the bill as it is.
    QString percent = QStringLiteral("10");
    if (!dlg::InputQuery(front::msgs::discountCaption, front::msgs::discountPrompt, percent)) return;
    const front::LineBill lb = lineBill();
    const front::LineSaveResult r = front::discountAllLines(conn_, lb, percent, screenSettings());
    front::showMessages(r.messages);
    if (r.billMoved) showBillAsItStands(lb.accessory_no, lb.inv_no);
    if (!r.ok()) return;
    d->lines = r.lines;
    d->totals = r.totals;
    reopenLines(d->bill.inv_no);
    showTotals();
  });
}

void Tfood_wide::BitBtn3Click() {
  guardEvent([this] {
    if (!edit_allowed) {
      showSupervisorPanel(true);
      return;
    }
    if (q_detail->isEmpty()) {
      dlg::ShowMessage(front::msgs::noLineToEdit);
      return;
    }
    // The line as stored now: the kitchen lists mark lines sent or served from their own windows,
    // and an edit must not set a served dish back to ordered.
    d->lines = front::loadLines(conn_, d->bill.inv_no);
    DataSource4DataChange();
    line_mode = QStringLiteral("edit");
    applyStates();
    OpenItemPanel(1);
  });
}

// ---------------------------------------------------------------- item panel

void Tfood_wide::PrepareNewLine() {
  if (line_mode != "add") return;
  applyStates();
  Panel8->show();
  RadioGroup1->setEnabled(true);
  DBGrid3->setEnabled(true);
  MaskEdit1->setEnabled(true);
  Label32->hide();
  Edit8->hide();
  Edit8->clear();   // the name of the last free-keyed line is no part of the next line
  for (QWidget *w : std::initializer_list<QWidget *>{LabelGroup, DBEdit19, LabelStock, Edit1}) w->show();
  const QString ofNo = d->line.of_no;
  d->line = front::BillLine();
  d->line.of_no = ofNo;
  d->line.inv_no = d->bill.inv_no;
  d->line.pro_qty = 1;
  d->line.earn = 1;
  d->line.v_status = QStringLiteral("0");
  d->line.cut_stock = QStringLiteral("0");
  d->product.reset();
  MaskEdit1->blockSignals(true);
  MaskEdit1->clear();
  MaskEdit1->blockSignals(false);
  DBEdit17->clear();
  keypadText_.clear();
  MaskEdit1->setFocus();
}

void Tfood_wide::OpenItemPanel(int mode) {
  // Common steps.
  Panel8->raise();
  for (QWidget *w : std::initializer_list<QWidget *>{RadioGroup5, RadioGroup1, MaskEdit1, Edit5, Edit7, Edit10, Edit6,
                                                     DBGrid3})
    w->setEnabled(true);
  BitBtn7->show();
  Label32->hide();
  Edit8->hide();
  Label34->hide();
  firstProductCode_ = d->line.pro_no;
  const bool byName = RadioGroup1->itemIndex() == 1;
  if (!q_product->isOpen()) {
    q_product->open(conn_, byName ? QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_name")
                                  : QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_no"));
  }
  {
    const int row = q_product->findExactNoCase("pro_no", d->line.pro_no);
    if (row >= 0) q_product->moveTo(row);
  }
  Label14->setText(byName ? kNameCaption : kCodeCaption);
  Label22->setText(QStringLiteral("จำนวนขาย"));
  Label27->setText(QStringLiteral("ราคาขาย"));
  Label18->show();

  if (mode == 1) {
    Panel8->show();
    Edit1->setEnabled(true);
    Edit1->setText(QStringLiteral("1"));
    const bool freeKeyed = d->line.pro_group == "98";
    if (freeKeyed) {
      MaskEdit1->setEnabled(false);
      Label32->show();
      Edit8->show();
      Edit8->setText(d->line.pro_name);
    }
    bool okGroup = false;
    const int group = d->line.pro_group.toInt(&okGroup);
    if (okGroup && group >= 0 && group <= 9) {
      RadioGroup5->blockSignals(true);
      RadioGroup5->setItemIndex(group);
      RadioGroup5->blockSignals(false);
    }
    RadioGroup6->setItemIndex(d->line.fg_send.toInt());
    qty_before_edit = d->line.pro_qty;
    d->product = front::loadProduct(conn_, d->line.pro_no);
    product_found = d->product ? QStringLiteral("1") : QStringLiteral("0");
    available_qty = d->product ? front::availableQty(conn_, *d->product, QStringLiteral("add"), 0) : 0;
    if (d->product) {
      d->prices.price = {d->product->pro_sprice, d->product->pro_sp2, d->product->pro_sp3, d->product->pro_sp4,
                         d->product->pro_sp5};
      d->warnTerm = d->product->warn_term;
    }
    Edit1->setText(fw::plain(available_qty));
    Edit5->setText(fw::plain(d->line.pro_qty));
    Edit7->setText(d->line.pro_unit);
    Edit10->setText(fw::plain(d->line.unit_price));
    Edit6->setText(fw::plain(d->line.discount));
    MaskEdit1->blockSignals(true);
    MaskEdit1->setText(byName ? d->line.pro_name : d->line.pro_no);
    MaskEdit1->blockSignals(false);
    DBEdit17->setText(d->line.attrib);
    DBEdit19->setText(d->line.pro_group);
    if (freeKeyed) Edit8->setFocus();
    else Edit5->setFocus();
  } else if (mode == 2 && line_mode == "add") {
    Panel8->show();
    Button2->setEnabled(true);
    MaskEdit1->setEnabled(true);
    RadioGroup5->blockSignals(true);
    RadioGroup5->setItemIndex(1);
    RadioGroup5->blockSignals(false);
    d->line.fg_send = cfg.sendCode();
    d->line.of_no = globals().cfg_of_no;
    d->line.attrib.clear();
    Edit1->setEnabled(true);
    Edit1->setText(QStringLiteral("1"));
    DBGrid3->setEnabled(true);
    std::optional<front::ProductRow> p;
    if (q_product->index() >= 0) p = front::loadProduct(conn_, q_product->str("pro_no"));
    Edit5->setText(QStringLiteral("1"));
    Edit7->setText(p ? p->pro_unit : QString());
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    MaskEdit1->blockSignals(true);
    MaskEdit1->clear();
    MaskEdit1->blockSignals(false);
    DBEdit17->clear();
    DBEdit19->setText(d->line.pro_group);
    available_qty = p ? front::availableQty(conn_, *p, QStringLiteral("add"), 0) : 0;
    Edit1->setText(fw::plain(available_qty));
    MaskEdit1->setReadOnly(false);
    MaskEdit1->setFocus();
  }
  applyStates();
}

// The boxes of a product taken into the panel (d->product holds it, or nothing).
void Tfood_wide::fillPanelFromProduct(bool found, bool clickTexts) {
  const bool byName = RadioGroup1->itemIndex() == 1;
  front::ProductRow p = found && d->product ? *d->product : front::ProductRow();
  d->line.pro_no = p.pro_no;
  d->line.pro_name = p.pro_name;
  d->line.pro_group = p.pro_group;
  d->line.pro_type = RadioGroup5->itemIndex() == 0 ? 2 : 3;
  d->line.cut_stock = p.cut_stock;
  setStockMark(p.cut_stock, !clickTexts);
  if (line_mode == "edit") d->line.pro_qty = p.pro_no == firstProductCode_ ? qty_before_edit : 0;
  else d->line.pro_qty = 1;
  d->line.pro_unit = p.pro_unit;
  d->line.unit_price = p.pro_sprice;
  d->line.com_price = p.pro_com;
  d->line.discount = 0;
  if (clickTexts) d->line.attrib.clear();
  d->prices.price = {p.pro_sprice, p.pro_sp2, p.pro_sp3, p.pro_sp4, p.pro_sp5};
  d->warnTerm = p.warn_term;
  available_qty = found && d->product ? front::availableQty(conn_, p, line_mode, d->line.pro_qty) : 0;
  Edit1->setText(fw::plain(available_qty));
  Edit7->setText(d->line.pro_unit);
  Edit10->setText(fw::plain(d->line.unit_price));
  Edit6->setText(fw::plain(d->line.discount));
  MaskEdit1->blockSignals(true);
  MaskEdit1->setText(byName ? p.pro_name : p.pro_no);
  MaskEdit1->blockSignals(false);
  DBEdit17->setText(d->line.attrib);
  DBEdit19->setText(d->line.pro_group);
}

void Tfood_wide::MaskEdit1KeyPress() {
  guardEvent([this] {
    Edit5->setFocus();
    const QString text = MaskEdit1->text();
    if (text.isEmpty()) {
      // A free-keyed item.
      d->product.reset();
      product_found = QStringLiteral("0");
      for (QWidget *w : std::initializer_list<QWidget *>{LabelStock, Edit1, LabelGroup, DBEdit19}) w->hide();
      DBGrid3->setEnabled(false);
      Edit7->clear();
      Edit7->setReadOnly(false);
      Edit1->setText(QStringLiteral("0"));
      Edit10->setText(QStringLiteral("0"));
      Edit6->setText(QStringLiteral("0"));
      Shape4->setBrushColor(Qt::red);
      Label25->setText(QStringLiteral(" ไม่ปรับ Stock"));
      RadioGroup1->blockSignals(true);
      RadioGroup1->setItemIndex(1);
      RadioGroup1->blockSignals(false);
      RadioGroup1->setEnabled(false);
      MaskEdit1->setEnabled(false);
      Label32->show();
      Edit8->show();
      Edit8->clear();
      Edit8->setFocus();
      d->line.pro_group = QStringLiteral("98");
      d->line.com_price = 0;
      d->line.pro_type = 3;
      d->line.pro_no.clear();
      d->line.cut_stock = QStringLiteral("0");
      d->line.stk_post = 0;
      return;
    }
    const bool byName = RadioGroup1->itemIndex() == 1;
    const std::vector<front::ProductListRow> rows = front::searchProducts(conn_, text, byName);
    product_found = QStringLiteral("1");
    if (rows.empty()) {
      dlg::ShowMessage(front::msgs::productNotFound);
      MaskEdit1->clear();
      MaskEdit1->setFocus();
      d->product.reset();
      fillPanelFromProduct(false, false);
      return;
    }
    MaskEdit1->setText(rows.front().pro_no);
    bool okGroup = false;
    const int group = rows.front().pro_group.toInt(&okGroup);
    RadioGroup5->blockSignals(true);
    RadioGroup5->setItemIndex(okGroup && group >= 0 && group <= 9 ? group : -1);
    RadioGroup5->blockSignals(false);
    Edit5->setFocus();
    qty_before_edit = line_mode == "edit" ? fw::number(Edit5->text()).value_or(0) : 0;
    d->product = front::loadProduct(conn_, rows.front().pro_no);
    Edit5->setText(QStringLiteral("1"));
    fillPanelFromProduct(bool(d->product), false);
  });
}

void Tfood_wide::DBGrid3CellClick() {
  guardEvent([this] {
    if (q_product->index() < 0) return;
    const bool byName = RadioGroup1->itemIndex() == 1;
    MaskEdit1->blockSignals(true);
    MaskEdit1->setText(q_product->str(byName ? "pro_name" : "pro_no"));
    MaskEdit1->blockSignals(false);
    qty_before_edit = line_mode == "edit" ? fw::number(Edit5->text()).value_or(0) : 0;
    d->product = byName ? front::loadProductByName(conn_, q_product->str("pro_name"))
                        : front::loadProduct(conn_, q_product->str("pro_no"));
    if (!d->product) return;
    product_found = QStringLiteral("1");
    fillPanelFromProduct(true, true);
  });
}

void Tfood_wide::DBGrid3KeyPress() {
  guardEvent([this] {
    if (q_product->index() < 0) return;
    const bool byName = RadioGroup1->itemIndex() == 1;
    MaskEdit1->blockSignals(true);
    MaskEdit1->setText(q_product->str(byName ? "pro_name" : "pro_no"));
    MaskEdit1->blockSignals(false);
    qty_before_edit = fw::number(Edit5->text()).value_or(0);
    d->product = front::loadProduct(conn_, q_product->str("pro_no"));
    if (!d->product) return;
    product_found = QStringLiteral("1");
    fillPanelFromProduct(true, false);
    Edit5->setText(fw::plain(d->line.pro_qty == 0 && line_mode == "edit" ? 1 : d->line.pro_qty));
    Edit5->setFocus();
  });
}

void Tfood_wide::Edit8KeyPress() {
  d->line.pro_no.clear();
  d->line.pro_name = Edit8->text();
  d->line.cut_stock = QStringLiteral("0");
  Edit5->setFocus();
}

void Tfood_wide::Edit5KeyPress() {
  guardEvent([this] {
    if (!MaskEdit1->text().isEmpty() && d->product) {
      if (auto q = fw::number(Edit5->text())) Edit10->setText(shop::priceForQuantity(d->levels, d->prices, *q));
    }
    if (product_found == "1") Edit10->setFocus();
    else Edit7->setFocus();
  });
}

void Tfood_wide::Edit5Exit() {
  if (line_mode != "add") return;
  if (Edit5->text().trimmed().isEmpty()) Edit5->setText(QStringLiteral("1"));
  if (!MaskEdit1->text().isEmpty() && d->product) {
    if (auto q = fw::number(Edit5->text())) Edit10->setText(shop::priceForQuantity(d->levels, d->prices, *q));
  }
}

void Tfood_wide::Edit10Exit() {
  if (Edit10->text().isEmpty()) Edit10->setText(QStringLiteral("0"));
}

void Tfood_wide::Edit6Exit() {
  if (Edit6->text().isEmpty()) Edit6->setText(QStringLiteral("0"));
}

void Tfood_wide::Edit10Change() {
  if (Edit10->text().isEmpty()) keypadText_.clear();
}

void Tfood_wide::RadioGroup1Click() {
  guardEvent([this] {
    Label14->setText(RadioGroup1->itemIndex() == 1 ? kNameCaption : kCodeCaption);
    loadProductList();
    MaskEdit1->setFocus();
  });
}

void Tfood_wide::MaskEdit1Enter() {
  keypadText_.clear();
  if (!MaskEdit1->isReadOnly() && MaskEdit1->isEnabled()) {
    MaskEdit1->blockSignals(true);
    MaskEdit1->clear();
    MaskEdit1->blockSignals(false);
  }
  for (QWidget *w : std::initializer_list<QWidget *>{LabelStock, Edit1, LabelGroup, DBEdit19}) w->show();
  DBGrid3->setEnabled(true);
}

void Tfood_wide::MaskEdit1Change() {
  const QString text = MaskEdit1->text();
  if (text.isEmpty()) return;
  const int row = q_product->findPrefix(RadioGroup1->itemIndex() == 1 ? "pro_name" : "pro_no", text);
  if (row >= 0) q_product->moveTo(row);
}

void Tfood_wide::Button11Click() { guardEvent([this] { loadProductList(); }); }

void Tfood_wide::Button2Click() {
  if (!fw::number(Edit5->text())) {
    dlg::ShowMessage(front::msgs::badQuantity);
    Edit5->setText(QStringLiteral("0"));
    Edit5->setFocus();
    return;
  }
  AcceptItem();
  BitBtn7->hide();
  DBGrid3->setEnabled(true);
  Label34->hide();
}

void Tfood_wide::AcceptItem() {
  guardEvent([this] {
    front::LineInput in;
    in.lineMode = line_mode;
    in.line = d->line;
    in.productFound = product_found == "1";
    in.productTaxRate = d->product ? d->product->tax_rate : 0;
    in.availableQty = available_qty;
    in.qtyBeforeEdit = qty_before_edit;
    in.kitchenState = std::max(0, RadioGroup6->itemIndex());
    in.codeBox = MaskEdit1->text();
    in.qtyBox = Edit5->text();
    in.availableBox = Edit1->text();
    in.unitBox = Edit7->text();
    in.priceBox = Edit10->text();
    in.discountBox = Edit6->text();
    in.attribBox = DBEdit17->text();
    in.freeNameBox = Edit8->text();
    in.clockTime = fw::timeText(QTime::currentTime());
    const front::LineBill lb = lineBill();
    const front::LineSaveResult r = front::acceptItem(conn_, in, lb, screenSettings());
    front::showMessages(r.messages);
    if (!r.focus.isEmpty()) {
      if (QWidget *f = findChild<QWidget *>(r.focus)) f->setFocus();
    }
    if (r.billMoved) {
      // The bill was closed, reopened or deleted elsewhere: the panel closes and the bill shows
      // as it stands.
      Button1Click();
      showBillAsItStands(lb.accessory_no, lb.inv_no);
      return;
    }
    if (!r.ok()) return;
    QApplication::beep();
    d->totals = r.totals;
    showSavedLine(r.saved, r.lineCount);
    showTotals();
    if (line_mode == "add") {
      PrepareNewLine();
      q_detail->last();
      // The grid's move copies the last line into the panel record; the next line starts afresh.
      PrepareNewLine();
    } else {
      line_mode = QStringLiteral("normal");
    }
    if (line_mode == "normal") {
      Panel8->hide();
      model_.newBillReleased = true;
      keypadText_.clear();
      MaskEdit1->clear();
    }
  });
  applyStates();
}

void Tfood_wide::Button1Click() {
  line_mode = QStringLiteral("normal");
  model_.newBillReleased = true;
  Panel8->hide();
  Label34->hide();
  BitBtn7->hide();
  DBGrid3->setEnabled(true);
  applyStates();
  DBGrid2->setFocus();
}

void Tfood_wide::DBGrid2KeyPress() {
  const QModelIndex cur = DBGrid2->currentIndex();
  const int col = cur.isValid() ? cur.column() : 0;
  if (col < 0 || col > 5) return;
  const int next = col == 5 ? 0 : col + 1;
  DBGrid2->setCurrentIndex(DBGrid2->model()->index(std::max(0, cur.row()), next));
}
