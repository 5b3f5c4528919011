// The bill header on the ordering screen: entering edit mode, the save button, the customer code
// box and find page, the customer picker, the header boxes' keys and the due date.
#include "front/food_wide_impl.h"
#include "front/customer_find_page.h"
#include "front/header_panel.h"
#include "front/lines_panel.h"
#include "front/timing_strip.h"
#include "front/screen_panels.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/bill_lists.h"
#include "front/header_save.h"
#include "platform/dialogs.h"
#include "platform/window_activation.h"
#include "platform/errors.h"
#include "printing/print_dispatch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>

namespace {
// Puts the bill header into edit, finds its customer and saves it. A typed code and the find page
// both end in applyCustomer, which fills the front_cust_* members, d->customer, part of d->bill
// and the boxes, then works out the due date. SaveHeader collects boxes and members through
// headerInput, passes them to front::saveHeader and continues in showSavedHeader, or in
// showBillAsItStands when the bill changed elsewhere. The text in header_mode ("normal", "add" or
// "edit") decides which key and focus handlers act, so it must be set before focus moves into a
// box.
const QString kCustomerNotFound = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
}

void Tfood_wide::showSupervisorPanel(bool focusName) {
  Panel20->showLogin(focusName);
}

// ---------------------------------------------------------------- edit and save

void Tfood_wide::SpeedButton4Click() {
  guardEvent([this] {
    if (!d->billRow) {
      dlg::ShowMessage(front::msgs::nothingToEdit);
      return;
    }
    headerPanel_->setTicketEnabled(false);
    // Without edit permission only the login panel opens. header_mode is left as it was, so the
    // header does not become writable here.
    if (!edit_allowed) {
      showSupervisorPanel(false);
      headerPanel_->focusTable();
      return;
    }
    // Edit2KeyPress ignores Enter unless header_mode is "add" or "edit", so the mode changes
    // before the customer code box gets the focus.
    header_mode = QStringLiteral("edit");
    SetScreenState(1);
    setHeaderWritable(true);
    applyStates();
    headerPanel_->focusCustomerCode();
  });
}

// Sale mode "1" saves as call type 1 and every other mode as type 2. Type 0, the call that carries
// a payment, does not come from this button.
void Tfood_wide::Button88Click() { SaveHeader(model_.saleMode == "1" ? 1 : 2); }

// The customer details come from the front_cust_* members, which only a lookup fills, while the
// code box is passed as typed. SaveHeader therefore looks up a changed code before calling this.
front::HeaderInput Tfood_wide::headerInput(int t) const {
  front::HeaderInput in;
  in.callType = t;
  in.headerMode = header_mode;
  in.tableBox = headerPanel_->tableText();
  in.dateBox = headerPanel_->dateText();
  in.termBox = headerPanel_->termText();
  in.staffBox = headerPanel_->staffText();
  in.custCodeBox = headerPanel_->customerCodeText();
  in.referenceBox = headerPanel_->referenceText();
  in.discountBox = headerPanel_->discountText();
  in.front_cust_no = front_cust_no;
  in.front_cust_name = front_cust_name;
  in.front_cust_card = front_cust_card;
  in.front_cust_birth = front_cust_birth;
  in.front_cust_com = front_cust_com;
  in.beginDate = DateToBuddhistText(timingStrip_->beginDate());
  in.endDate = DateToBuddhistText(timingStrip_->endDate());
  in.beginTime = fw::timeText(timingStrip_->beginTime());
  in.endTime = fw::timeText(timingStrip_->endTime());
  // Only call type 0 hands over payment figures. For other types the payment fields stay as
  // HeaderInput constructs them.
  if (t == 0) {
    in.setPayment = true;
    in.cash = cashReceived_;
    in.pay_method = payMethod_;
    in.pay_detail = payDetail_;
    in.amountShown = amountToPay();
  }
  return in;
}

// Returns true only when the save reported success. The flag is set before the screen is
// refreshed, so trouble while showing the bill does not turn a stored save into false.
bool Tfood_wide::SaveHeader(int t) {
  bool saved = false;
  guardEvent([&] {
    // A customer code typed without Enter is looked up first, as Enter does.
    const QString code = headerPanel_->customerCodeText().trimmed();
    // An unchanged code is not looked up again, because applyCustomer overwrites the term and
    // discount boxes and would wipe out what was typed there. With "C01" loaded, "C02" in the box
    // triggers a lookup and "C01" does not.
    if (!code.isEmpty() && code != front_cust_no) {
      if (!lookupCustomerCode(code)) return;
    }
    // The save works on a copy. d->bill takes the saved header only in showSavedHeader, so a
    // refused save does not leave a half-changed record on screen.
    front::BillHeader bill = d->bill;
    if (header_mode == "add") {
      bill.inv_no = temp_bill_no;
      bill.sale_name = headerPanel_->staffText();
    }
    const front::HeaderSaveResult r = front::saveHeader(conn_, bill, headerInput(t), screenSettings());
    // The page changes even when the save failed, unless it was cancelled, and before the focus is
    // set, so that the box named in r.focus is on the page being shown. A payment call stays on
    // its own page.
    if (r.outcome != front::SaveResult::Cancelled && t != 0) showPage(TabSheet1);
    front::showMessages(r.messages);
    if (!r.focus.isEmpty()) {
      if (QWidget *f = findChild<QWidget *>(r.focus)) f->setFocus();
    }
    if (r.billMoved && header_mode != "add") {
      // Closed, reopened or deleted on another workstation: no retry can save it; the edit ends.
      header_mode = QStringLiteral("normal");
      setHeaderWritable(false);
      linesPanel_->lockEditing();
      SetScreenState(5);
    }
    if (r.amountChanged || r.billMoved) {
      // The bill was changed on another workstation: show it as it stands (to be closed again).
      showBillAsItStands(r.savedPlace, d->bill.inv_no);
    }
    if (!r.ok()) return;
    saved = true;
    showSavedHeader(r, t);
  });
  // Runs outside the guarded block, so the control states are refreshed after a cancelled, refused
  // or failed save as well.
  applyStates();
  return saved;
}

void Tfood_wide::showSavedHeader(const front::HeaderSaveResult &r, int t) {
  d->bill = r.bill;
  header_mode = QStringLiteral("normal");
  SetScreenState(5);
  if (model_.saleMode == "1" && t == 0) {
    // The closed bill prints in the form the settings choose. A failed print is reported on its
    // own: the bill stays closed and the screen still goes on to show it so.
    guardEvent([&] {
      // A print hook, when one is set, replaces the default document altogether; the two are never
      // both printed.
      if (printHook()) printHook()(this, 0);
      else printing::PrintDocument(cfg.defaultDocument, d->lastLoadedNo, headerPanel_->tableText(), cfg);
    });
  }
  setHeaderWritable(false);
  linesPanel_->lockEditing();
  loadDeviceList(model_.saleMode == "1" ? QStringLiteral("1") : QStringLiteral("2"));
  // The save may settle on another call type than the one asked for, so both are tested. If either
  // is 0 the list is reloaded for the table box; otherwise it is loaded for the place the bill was
  // saved under.
  if (r.effectiveCallType == 0 || t == 0) {
    loadDocumentList(headerPanel_->tableText().trimmed(), QStringLiteral("2"));
  } else {
    loadDocumentList(r.savedPlace, QStringLiteral("2"));
    headerPanel_->setTableText(r.savedPlace);
    const int row = q_master->findExactNoCase("inv_no", r.bill.inv_no);
    if (row >= 0 && row != q_master->index()) q_master->moveTo(row);
    // Written a second time because moving to another master row can refill the header boxes; the
    // table box must end with the saved place.
    headerPanel_->setTableText(r.savedPlace);
  }
  showHeader();
  applyStates();
  headerPanel_->focusBillNo();
}

void Tfood_wide::showBillAsItStands(const QString &place, const QString &invNo) {
  showPage(TabSheet1);
  loadDocumentList(place, QStringLiteral("2"));
  headerPanel_->setTableText(place);
  // A negative row means the bill is no longer in the list. Then, or when the list already stands
  // on it, no move takes place, so the change handler is called directly to redraw the bill.
  const int row = q_master->findExactNoCase("inv_no", invNo);
  if (row >= 0 && row != q_master->index()) q_master->moveTo(row);
  else Data_MasterDataChange();
  headerPanel_->setTableText(place);
}

// ---------------------------------------------------------------- customer

void Tfood_wide::forgetCustomer() {
  // The customer is held twice, in these members for headerInput and in d->customer. Both are
  // emptied together so that a later save cannot carry the previous customer's details.
  front_cust_no.clear();
  front_cust_name.clear();
  front_cust_card.clear();
  front_cust_birth.clear();
  front_cust_com = 0;
  d->customer = {};
}

void Tfood_wide::applyCustomer(const front::CustomerInfo &c) {
  if (!c.found) {
    forgetCustomer();
    dlg::ShowMessage(kCustomerNotFound);
    headerPanel_->clearCustomerCode();
    headerPanel_->focusCustomerCode();
    return;
  }
  d->customer = c;
  front_cust_no = c.cust_no;
  front_cust_name = c.cust_name;
  front_cust_card = c.cust_card;
  front_cust_birth = c.cust_birth;
  front_cust_com = c.cust_com;
  // Bills of kind 2 get a default Money value instead of the customer's own discount, and the same
  // value goes to the bill and the box.
  d->customerDiscount = bill_kind == 2 ? shop::Money() : c.cust_disc;
  d->bill.cust_cre = c.cust_cre;
  d->bill.cust_disc = d->customerDiscount;
  // SetDueDate reads the term from its box, so the box must be filled before that call.
  headerPanel_->setTermText(c.cust_cre);
  headerPanel_->setDiscountText(fw::plain(d->customerDiscount));
  SetDueDate();
  headerPanel_->setCustomerCode(c.cust_no);
  headerPanel_->setCustomerName(c.cust_name);
  headerPanel_->setCustomerAddress(c.cust_add1);
}

bool Tfood_wide::lookupCustomerCode(const QString &code) {
  const front::CustomerInfo c = front::loadCustomer(conn_, code);
  // The focus moves to the save button first, because applyCustomer pulls it back to the code box
  // when the code is unknown.
  headerPanel_->focusSave();
  applyCustomer(c);
  return c.found;
}

// Enter on an empty box opens the find page, sorted by the field being searched; "+" is ignored,
// and other text is looked up as a code.
void Tfood_wide::Edit2KeyPress() {
  if (header_mode != "add" && header_mode != "edit") return;
  guardEvent([this] {
    const QString text = headerPanel_->customerCodeText();
    if (text.isEmpty()) {
      showPage(customerPage_);
      const bool byName = customerPage_->byName();
      q_cust->open(conn_, byName ? QStringLiteral("select cust_no, cust_name from customer order by cust_name")
                                 : QStringLiteral("select cust_no, cust_name from customer order by cust_no"));
      customerPage_->focusSearch();
      return;
    }
    if (text == "+") return;
    lookupCustomerCode(text);
    // A new bill starts with an empty reference, while an edited one gets back the reference held
    // in d->bill.
    if (header_mode == "add") headerPanel_->clearReference();
    else headerPanel_->setReferenceText(d->bill.ref_order);
  });
}

void Tfood_wide::RadioGroup2Click() { customerPage_->restartSearch(); }

void Tfood_wide::Edit26KeyPress() {
  const QString field = customerPage_->searchField();
  const QString typed = customerPage_->searchText();
  // Names match by their beginning, codes only as a whole: "AB" reaches the name "ABC", but code
  // "C1" does not reach "C10". A hit replaces the typed text with the full value.
  const int row = customerPage_->byName() ? q_cust->findPrefix(field, typed) : q_cust->findExactNoCase(field, typed);
  if (row >= 0) {
    q_cust->moveTo(row);
    customerPage_->setSearchText(q_cust->str(field));
  }
  customerPage_->focusUse();
}

void Tfood_wide::DBGrid1CellClick() {
  if (q_cust->index() < 0) return;
  customerPage_->setSearchText(q_cust->str(customerPage_->searchField()));
}

void Tfood_wide::DBGrid1KeyPress() { customerPage_->focusUse(); }

void Tfood_wide::Button7Click() {
  guardEvent([this] {
    showPage(TabSheet1);
    front::CustomerInfo c;
    if (customerPage_->byName()) {
      // By name: the text is the pattern as typed.
      db::Query q(conn_);
      q.add(QStringLiteral("select cust_no from customer where cust_name like :pcust_name"));
      q.bind(":pcust_name", customerPage_->searchText());
      q.open();
      // Only the first matching row is used. It is loaded again by its code, so both kinds of
      // search hand applyCustomer the same full record.
      if (!q.eof()) c = front::loadCustomer(conn_, q.str("cust_no"));
    } else {
      c = front::loadCustomer(conn_, customerPage_->searchText());
    }
    applyCustomer(c);
    headerPanel_->clearReference();
    headerPanel_->focusSave();
    if (header_mode == "edit") SetDueDate();
  });
}

void Tfood_wide::Button3Click() {
  showPage(TabSheet1);
  headerPanel_->focusCustomerCode();
}

void Tfood_wide::Button10Click() {
  guardEvent([this] {
    headerPanel_->focusStaff();
    // The mode is set before the window is created, so the picker finds it in place, and goes back
    // to "0" if no window could be made.
    globals().cust_picker_mode = QStringLiteral("3");
    QWidget *w = windows::create(QStringLiteral("TRef_Cust_Sql"));
    if (!w) {
      globals().cust_picker_mode = QStringLiteral("0");
      return;
    }
    picker_ = w;
    w->setWindowModality(Qt::ApplicationModal);
    // show() returns at once, so this handler ends while the picker is still open; nothing after
    // this line may count on a chosen customer.
    w->show();
    dlg::activateWhenClosed(w, window());   // the screen's Alt shortcuts work again at once
  });
}

// Writes the due date to the box and the bill together so they agree. It has its own guard because
// several handlers call it without one.
void Tfood_wide::SetDueDate() {
  guardEvent([this] {
    const QString due = DueDateForTerm(headerPanel_->dateText(), headerPanel_->termText());
    headerPanel_->setDueText(due);
    d->bill.due_date = due;
  });
}

// ---------------------------------------------------------------- header boxes

void Tfood_wide::DBEdit1Exit() {
  if (header_mode != "add" && header_mode != "edit") return;
  d->bill.inv_date = headerPanel_->dateText();
  SetDueDate();
}

void Tfood_wide::ComboBox1Enter() {
  // In normal mode the focus passes straight on to the due box, so the term cannot be changed
  // outside add or edit.
  if (header_mode == "normal") headerPanel_->focusDue();
}

void Tfood_wide::ComboBox1Click() {
  // A click recalculates only once a customer code is present; Enter in the same box, handled
  // below, does so without that condition.
  if ((header_mode == "add" || header_mode == "edit") && !headerPanel_->customerCodeText().trimmed().isEmpty())
    SetDueDate();
  headerPanel_->focusDue();
}

void Tfood_wide::ComboBox1KeyPress() {
  if (header_mode == "add" || header_mode == "edit") SetDueDate();
  headerPanel_->focusDue();
}

void Tfood_wide::ComboBox3Enter() {
  if (header_mode != "normal") headerPanel_->highlightStaff(true);
  else headerPanel_->focusReference();
}

void Tfood_wide::ComboBox3Exit() { headerPanel_->highlightStaff(false); }

void Tfood_wide::ComboBox3Click() {
  guardEvent([this] {
    d->bill.sale_name = headerPanel_->staffText();
    // The staff number is looked up from the name just chosen, so that sale_name and sale_no on
    // the bill belong to the same person.
    d->bill.sale_no = front::staffNumber(conn_, d->bill.sale_name);
  });
  headerPanel_->focusReference();
}

void Tfood_wide::ComboBox3KeyPress() { ComboBox3Click(); }

void Tfood_wide::ComboBox2KeyPress() {
  guardEvent([this] {
    // Lists the table's documents for the current sale mode, unlike the reloads after a save,
    // which ask for "2".
    loadDocumentList(headerPanel_->tableText().trimmed(), model_.saleMode);
    headerPanel_->focusCustomerCode();
  });
}
