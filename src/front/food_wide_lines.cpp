// The line buttons, the item panel's handlers, the line taken into the panel, accepting a line,
// and the line grid.
#include "front/food_wide_impl.h"
#include "front/item_panel.h"
#include "front/header_panel.h"
#include "front/lines_panel.h"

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

// Enters, edits, discounts and deletes the lines of the loaded bill. A line button sets line_mode
// and opens the item panel; the product handlers then fill d->line, d->product, product_found and
// available_qty, and AcceptItem sends these with the panel's boxes to front::acceptItem. The order
// matters for a new line: line_mode first, then PrepareNewLine, then OpenItemPanel, since each
// reads what the one before has set. Saves, deletes and discounts pass the bill as lineBill()
// describes it, and reload the screen through showBillAsItStands when it changed elsewhere.
void Tfood_wide::loadProductList() {
  const int group = Panel8->group() < 0 ? 0 : Panel8->group();
  const int order = Panel8->byName() ? 1 : 0;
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
  // Only the exact text "0" gives the white mark; any other value, an empty one included, gives
  // the blue one. doubleBlank changes nothing but the leading spaces.
  if (cutStock != "0") Panel8->setStockMark(Qt::blue, blank + QStringLiteral("ปรับ Stock"));
  else Panel8->setStockMark(Qt::white, blank + QStringLiteral("ไม่ปรับ Stock"));
}

// The loaded bill as the line saves see it: its number, date box, own table, state as loaded,
// customer and discount box.
front::LineBill Tfood_wide::lineBill() const {
  front::LineBill lb;
  lb.inv_no = d->bill.inv_no;
  lb.inv_date = headerPanel_->dateText();
  lb.accessory_no = d->bill.accessory_no;
  lb.fg_clear = d->bill.fg_clear;
  lb.cust_no = front_cust_no;
  lb.discountBox = headerPanel_->discountText();
  return lb;
}

// ---------------------------------------------------------------- line buttons

void Tfood_wide::BitBtn1Click() {
  if (!d->billRow || header_mode == "add") return;
  guardEvent([this] {
    // Must come before the next two calls: PrepareNewLine returns at once unless the mode is
    // "add", and OpenItemPanel(2) then skips its new-line steps.
    line_mode = QStringLiteral("add");
    PrepareNewLine();
    OpenItemPanel(2);
    // OpenItemPanel(2) leaves group 1 selected, so the group is set after it, and the list is
    // loaded last to follow that choice.
    Panel8->setGroup(0);
    loadProductList();
    applyStates();
  });
}

// The shared gate for editing and deleting. Permission is tested before the lines, so a user
// without it gets the login panel even on an empty bill.
bool Tfood_wide::lineChangeAllowed(const QString &noLineMessage) {
  if (!edit_allowed) {
    showSupervisorPanel(true);
    return false;
  }
  if (q_detail->isEmpty()) {
    dlg::ShowMessage(noLineMessage);
    return false;
  }
  return true;
}

void Tfood_wide::BitBtn2Click() {
  guardEvent([this] {
    if (!lineChangeAllowed(front::msgs::noLineToDelete)) return;
    if (dlg::MessageDlg(front::msgs::confirmDeleteLine, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes)
      return;
    // Place and bill number are copied before the delete. showBillAsItStands needs them after
    // d->bill may have been reloaded.
    const front::LineBill lb = lineBill();
    const qint64 key = q_detail->value("auto").toLongLong();
    const front::LineSaveResult r = front::deleteBillLine(conn_, key, lb, screenSettings());
    front::showMessages(r.messages);
    if (r.billMoved) {
      showBillAsItStands(lb.accessory_no, lb.inv_no);
      return;
    }
    d->totals = r.totals;
    // A successful delete takes just the one row out of the grid; a refused one reopens the lines,
    // so the grid shows what is stored.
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
    // The box opens with "10" and the text is passed on as typed, without being turned into a
    // number here.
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
    if (!lineChangeAllowed(front::msgs::noLineToEdit)) return;
    // The line as stored now: the kitchen lists mark lines sent or served from their own windows,
    // and an edit must not set a served dish back to ordered.
    d->lines = front::loadLines(conn_, d->bill.inv_no);
    // Copies the grid's current line into d->line, so it must follow the reload above and come
    // before OpenItemPanel(1), which fills the boxes from d->line.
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
  Panel8->startNewLine();
  // of_no is the one value that outlives the reset. Everything else starts from a fresh BillLine,
  // so no price, request or product of the previous line carries over.
  const QString ofNo = d->line.of_no;
  d->line = front::BillLine();
  d->line.of_no = ofNo;
  d->line.inv_no = d->bill.inv_no;
  d->line.pro_qty = 1;
  d->line.earn = 1;
  d->line.v_status = QStringLiteral("0");
  // Counts as not adjusting stock until a product is taken, which then brings its own cut_stock.
  d->line.cut_stock = QStringLiteral("0");
  d->product.reset();
  Panel8->clearEntry();
}

// Mode 1 shows the line in d->line for editing; mode 2 starts a new line and needs line_mode
// "add". Any other combination runs only the common steps and the final applyStates.
void Tfood_wide::OpenItemPanel(int mode) {
  // Common steps.
  Panel8->prepareOpening();
  linesPanel_->setShowPanelButtonVisible(true);
  // Remembered so that fillPanelFromProduct can tell, during an edit, whether the user picked the
  // line's original product again.
  firstProductCode_ = d->line.pro_no;
  const bool byName = Panel8->byName();
  // The whole product list is opened only when no list is open yet; one already narrowed to a
  // group is kept.
  if (!q_product->isOpen()) {
    q_product->open(conn_, byName ? QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_name")
                                  : QStringLiteral("select pro_no, pro_name, pro_group from product order by pro_no"));
  }
  {
    const int row = q_product->findExactNoCase("pro_no", d->line.pro_no);
    if (row >= 0) q_product->moveTo(row);
  }

  if (mode == 1) {
    Panel8->show();
    Panel8->setAvailable(QStringLiteral("1"));
    // Group "98" marks a free-keyed line, which has no product behind it. Its code box is closed
    // and its name is edited instead.
    const bool freeKeyed = d->line.pro_group == "98";
    if (freeKeyed) {
      Panel8->setCodeEnabled(false);
      Panel8->showFreeName(d->line.pro_name);
    }
    bool okGroup = false;
    const int group = d->line.pro_group.toInt(&okGroup);
    // Only groups 0 to 9 can be selected. "3" selects 3, while "98" is a valid number but out of
    // range and leaves the selection alone.
    if (okGroup && group >= 0 && group <= 9) Panel8->setGroup(group);
    Panel8->setKitchenState(d->line.fg_send.toInt());
    qty_before_edit = d->line.pro_qty;
    d->product = front::loadProduct(conn_, d->line.pro_no);
    product_found = d->product ? QStringLiteral("1") : QStringLiteral("0");
    available_qty = d->product ? front::availableQty(conn_, *d->product, QStringLiteral("add"), 0) : 0;
    if (d->product) {
      d->prices.price = {d->product->pro_sprice, d->product->pro_sp2, d->product->pro_sp3, d->product->pro_sp4,
                         d->product->pro_sp5};
      d->warnTerm = d->product->warn_term;
    }
    Panel8->setAvailable(fw::plain(available_qty));
    Panel8->setQuantity(fw::plain(d->line.pro_qty));
    Panel8->setUnit(d->line.pro_unit);
    Panel8->setPrice(fw::plain(d->line.unit_price));
    Panel8->setDiscount(fw::plain(d->line.discount));
    Panel8->setCode(byName ? d->line.pro_name : d->line.pro_no);
    Panel8->setRequest(d->line.attrib);
    Panel8->setGroupText(d->line.pro_group);
    if (freeKeyed) Panel8->focusFreeName();
    else Panel8->focusQuantity();
  } else if (mode == 2 && line_mode == "add") {
    Panel8->show();
    Panel8->setCodeEnabled(true);
    Panel8->setGroup(1);
    d->line.fg_send = cfg.sendCode();
    // AcceptItem does not reopen the panel between new lines, so the value set here lasts for the
    // whole run because PrepareNewLine keeps it.
    d->line.of_no = globals().cfg_of_no;
    d->line.attrib.clear();
    Panel8->setAvailable(QStringLiteral("1"));
    Panel8->setListEnabled(true);
    std::optional<front::ProductRow> p;
    // A new line has no product yet, so the unit and available quantity shown at first are those
    // of the list's current row.
    if (q_product->index() >= 0) p = front::loadProduct(conn_, q_product->str("pro_no"));
    Panel8->setQuantity(QStringLiteral("1"));
    Panel8->setUnit(p ? p->pro_unit : QString());
    Panel8->setPrice(QStringLiteral("0"));
    Panel8->setDiscount(QStringLiteral("0"));
    Panel8->setCode(QString());
    Panel8->setRequest(QString());
    Panel8->setGroupText(d->line.pro_group);
    available_qty = p ? front::availableQty(conn_, *p, QStringLiteral("add"), 0) : 0;
    Panel8->setAvailable(fw::plain(available_qty));
    Panel8->setCodeWritable();
    Panel8->focusCode();
  }
  applyStates();
}

// The boxes of a product taken into the panel (d->product holds it, or nothing).
void Tfood_wide::fillPanelFromProduct(bool found, bool clickTexts) {
  const bool byName = Panel8->byName();
  // When nothing was found an empty row is used, which blanks the product fields of the line
  // instead of leaving the previous product in them.
  front::ProductRow p = found && d->product ? *d->product : front::ProductRow();
  d->line.pro_no = p.pro_no;
  d->line.pro_name = p.pro_name;
  d->line.pro_group = p.pro_group;
  d->line.pro_type = Panel8->group() == 0 ? 2 : 3;
  d->line.cut_stock = p.cut_stock;
  setStockMark(p.cut_stock, !clickTexts);
  // Going back to the original product restores its quantity. With "A1" first and 3 before the
  // edit, picking "A1" gives 3 and picking "B2" gives 0; on a new line either one gives 1.
  if (line_mode == "edit") d->line.pro_qty = p.pro_no == firstProductCode_ ? qty_before_edit : 0;
  else d->line.pro_qty = 1;
  d->line.pro_unit = p.pro_unit;
  d->line.unit_price = p.pro_sprice;
  d->line.com_price = p.pro_com;
  d->line.discount = 0;
  // Only a click in the product list drops the request text; a product taken by Enter or code
  // keeps it.
  if (clickTexts) d->line.attrib.clear();
  d->prices.price = {p.pro_sprice, p.pro_sp2, p.pro_sp3, p.pro_sp4, p.pro_sp5};
  d->warnTerm = p.warn_term;
  // Uses the line quantity, so it has to follow the assignment of pro_qty above.
  available_qty = found && d->product ? front::availableQty(conn_, p, line_mode, d->line.pro_qty) : 0;
  Panel8->setAvailable(fw::plain(available_qty));
  Panel8->setUnit(d->line.pro_unit);
  Panel8->setPrice(fw::plain(d->line.unit_price));
  Panel8->setDiscount(fw::plain(d->line.discount));
  Panel8->setCode(byName ? p.pro_name : p.pro_no);
  Panel8->setRequest(d->line.attrib);
  Panel8->setGroupText(d->line.pro_group);
}

void Tfood_wide::takeProduct(const front::ProductRow &p) {
  d->product = p;
  product_found = QStringLiteral("1");
  fillPanelFromProduct(true, false);
}

void Tfood_wide::takeDeviceLine(const QString &place, const QString &name) {
  // The line has no product: it keeps out of stock and carries the default rate.
  front::BillLine &l = d->line;
  l.pro_no = place;
  l.pro_name = name;
  l.pro_group = QStringLiteral("99");
  l.pro_type = 1;
  l.com_price = 0;
  l.cut_stock.clear();
  l.stk_post = 0;
  l.tax_rate = 7;
  // An absent product together with group "99" is how lineQuantityChanged recognises this kind of
  // line.
  d->product.reset();
  product_found = QStringLiteral("0");
  available_qty = 1;
}

// For such a line, typing "3" makes 3 available, and text that is not a number makes it 0. Other
// lines are not affected.
void Tfood_wide::lineQuantityChanged(const QString &text) {
  // The place's own charge may be sold for more than one period: its available quantity is the
  // quantity typed.
  if (d->line.pro_group == QLatin1String("99") && !d->product) available_qty = fw::number(text).value_or(0);
}

QString Tfood_wide::lineProductCode() const { return d->line.pro_no; }

// The bill's own place comes first; the table box is used only when the bill has none.
QString Tfood_wide::billPlace() const {
  const QString place = d->bill.accessory_no.trimmed();
  return place.isEmpty() ? headerPanel_->tableText().trimmed() : place;
}

QString Tfood_wide::loadedBillNo() const { return d->lastLoadedNo; }

// Enter in the code box has three outcomes: empty text starts a free-keyed line, text without a
// match clears the box and the product fields, and otherwise the first match is taken.
void Tfood_wide::MaskEdit1KeyPress() {
  guardEvent([this] {
    // The focus goes to the quantity first; the branch for no match brings it back to the code
    // box.
    Panel8->focusQuantity();
    const QString text = Panel8->code();
    if (text.isEmpty()) {
      // A free-keyed item.
      d->product.reset();
      product_found = QStringLiteral("0");
      Panel8->startFreeKeyed();
      d->line.pro_group = QStringLiteral("98");
      d->line.com_price = 0;
      d->line.pro_type = 3;
      d->line.pro_no.clear();
      d->line.cut_stock = QStringLiteral("0");
      d->line.stk_post = 0;
      return;
    }
    const std::vector<front::ProductListRow> rows = front::searchProducts(conn_, text, Panel8->byName());
    product_found = QStringLiteral("1");
    if (rows.empty()) {
      dlg::ShowMessage(front::msgs::productNotFound);
      Panel8->clearCode();
      Panel8->focusCode();
      d->product.reset();
      fillPanelFromProduct(false, false);
      return;
    }
    Panel8->setCode(rows.front().pro_no);
    bool okGroup = false;
    const int group = rows.front().pro_group.toInt(&okGroup);
    // Groups outside 0 to 9, or not numeric, are passed as -1, so a product of group "12" does not
    // leave the previous group selected.
    Panel8->setGroup(okGroup && group >= 0 && group <= 9 ? group : -1);
    Panel8->focusQuantity();
    // Read before the box is overwritten with "1" below. If the box held 4 during an edit,
    // qty_before_edit becomes 4; read later, it would be 1.
    qty_before_edit = line_mode == "edit" ? fw::number(Panel8->quantity()).value_or(0) : 0;
    d->product = front::loadProduct(conn_, rows.front().pro_no);
    Panel8->setQuantity(QStringLiteral("1"));
    fillPanelFromProduct(bool(d->product), false);
  });
}

void Tfood_wide::DBGrid3CellClick() {
  guardEvent([this] {
    if (q_product->index() < 0) return;
    const bool byName = Panel8->byName();
    Panel8->setCode(q_product->str(byName ? "pro_name" : "pro_no"));
    qty_before_edit = line_mode == "edit" ? fw::number(Panel8->quantity()).value_or(0) : 0;
    // When the list is by name the product is loaded by its name, otherwise by its code. If none
    // comes back, the handler stops and d->line keeps its earlier product fields.
    d->product = byName ? front::loadProductByName(conn_, q_product->str("pro_name"))
                        : front::loadProduct(conn_, q_product->str("pro_no"));
    if (!d->product) return;
    product_found = QStringLiteral("1");
    fillPanelFromProduct(true, true);
  });
}

// Enter in the product list differs from a click: it loads by code in either order, keeps the
// request text, fills the quantity box and moves there.
void Tfood_wide::DBGrid3KeyPress() {
  guardEvent([this] {
    if (q_product->index() < 0) return;
    Panel8->setCode(q_product->str(Panel8->byName() ? "pro_name" : "pro_no"));
    qty_before_edit = fw::number(Panel8->quantity()).value_or(0);
    d->product = front::loadProduct(conn_, q_product->str("pro_no"));
    if (!d->product) return;
    product_found = QStringLiteral("1");
    fillPanelFromProduct(true, false);
    // Picking another product during an edit leaves pro_qty at 0, and the box then shows 1. Other
    // quantities are shown unchanged.
    Panel8->setQuantity(fw::plain(d->line.pro_qty == 0 && line_mode == "edit" ? 1 : d->line.pro_qty));
    Panel8->focusQuantity();
  });
}

void Tfood_wide::Edit8KeyPress() {
  // A free-keyed line is known by its name alone, so any product code is removed and stock
  // adjustment is switched off.
  d->line.pro_no.clear();
  d->line.pro_name = Panel8->freeName();
  d->line.cut_stock = QStringLiteral("0");
  Panel8->focusQuantity();
}

void Tfood_wide::priceForQuantityTyped() {
  // The price box is left as it is when the code box is empty, no product is loaded or the
  // quantity is not a number, so a hand-entered price on a free-keyed line survives.
  if (Panel8->code().isEmpty() || !d->product) return;
  if (auto q = fw::number(Panel8->quantity())) Panel8->setPrice(shop::priceForQuantity(d->levels, d->prices, *q));
}

void Tfood_wide::Edit5KeyPress() {
  guardEvent([this] {
    priceForQuantityTyped();
    // A known product brings its own unit, so the focus skips to the price; without one the unit
    // has to be typed.
    if (product_found == "1") Panel8->focusPrice();
    else Panel8->focusUnit();
  });
}

void Tfood_wide::Edit5Exit() {
  // During an edit, merely leaving the quantity box must not reprice the line; only Enter does
  // that, through Edit5KeyPress.
  if (line_mode != "add") return;
  if (Panel8->quantity().trimmed().isEmpty()) Panel8->setQuantity(QStringLiteral("1"));
  priceForQuantityTyped();
}

void Tfood_wide::Edit10Exit() {
  // An emptied price becomes "0", so the box does not reach AcceptItem blank after the user has
  // left it. Edit6Exit does the same for the discount.
  if (Panel8->price().isEmpty()) Panel8->setPrice(QStringLiteral("0"));
}

void Tfood_wide::Edit6Exit() {
  if (Panel8->discount().isEmpty()) Panel8->setDiscount(QStringLiteral("0"));
}

void Tfood_wide::Edit10Change() {
  if (Panel8->price().isEmpty()) Panel8->clearKeypad();
}

void Tfood_wide::RadioGroup1Click() {
  guardEvent([this] {
    Panel8->showSearchCaption();
    // Both the sort order and the search field depend on the code or name choice, so the list is
    // loaded again before the next code is typed.
    loadProductList();
    Panel8->focusCode();
  });
}

void Tfood_wide::MaskEdit1Enter() { Panel8->enterCodeBox(); }

void Tfood_wide::MaskEdit1Change() {
  const QString text = Panel8->code();
  if (text.isEmpty()) return;
  // Typing only moves the list to the first match. The line itself changes when the code is
  // confirmed or a list row is taken.
  const int row = q_product->findPrefix(Panel8->byName() ? "pro_name" : "pro_no", text);
  if (row >= 0) q_product->moveTo(row);
}

void Tfood_wide::Button11Click() { guardEvent([this] { loadProductList(); }); }

void Tfood_wide::Button2Click() {
  // Checked before AcceptItem so that text which is not a number never reaches the save; the box
  // goes back to "0" and the panel stays open.
  if (!fw::number(Panel8->quantity())) {
    dlg::ShowMessage(front::msgs::badQuantity);
    Panel8->setQuantity(QStringLiteral("0"));
    Panel8->focusQuantity();
    return;
  }
  AcceptItem();
  linesPanel_->setShowPanelButtonVisible(false);
  Panel8->setListEnabled(true);
  Panel8->hideDeviceCaption();
}

// Gathers the line record, the product state and the panel's boxes into one LineInput and lets
// front::acceptItem decide. Until r.ok() is confirmed, the shown lines and totals are not updated
// from the result.
void Tfood_wide::AcceptItem() {
  guardEvent([this] {
    front::LineInput in;
    in.lineMode = line_mode;
    in.line = d->line;
    in.productFound = product_found == "1";
    // Lines without a product, such as free-keyed ones, pass 0 as the product's rate.
    in.productTaxRate = d->product ? d->product->tax_rate : 0;
    in.availableQty = available_qty;
    in.qtyBeforeEdit = qty_before_edit;
    // Comes after in.line is copied from d->line, so what the user typed in the boxes is added to
    // the record and not overwritten by it.
    Panel8->readInto(in);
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
    // Adding continues with another blank line in the open panel, whereas an edit ends after one
    // save and falls through to the closing steps below.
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
      Panel8->clearKeypad();
      Panel8->clearCode();
      // The focus leaves the hidden panel for the lines, as at the panel's end; left to itself it
      // would land on a toolbar button that the next Enter presses.
      linesPanel_->focusLines();
    }
  });
  // Outside the guarded block, so the buttons match line_mode after a refused save or an early
  // return too.
  applyStates();
}

// Closes the panel without saving. AcceptItem calls it as well when the bill has moved, before the
// bill is shown again. line_mode is reset ahead of applyStates so the control states are worked
// out for the closed panel.
void Tfood_wide::Button1Click() {
  line_mode = QStringLiteral("normal");
  model_.newBillReleased = true;
  Panel8->hide();
  Panel8->hideDeviceCaption();
  linesPanel_->setShowPanelButtonVisible(false);
  Panel8->setListEnabled(true);
  applyStates();
  linesPanel_->focusLines();
}

void Tfood_wide::DBGrid2KeyPress() { linesPanel_->moveToNextColumn(); }
