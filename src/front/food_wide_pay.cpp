// Closing and paying on the ordering screen: the payment page with its keypad and banknotes,
// cash, card or cheque, the change, pay now through the header save's closing form, and
// reopening a closed bill.
#include "shop/money.h"
#include "front/food_wide_impl.h"
#include "front/header_panel.h"
#include "front/payment_page.h"
#include "front/screen_panels.h"
#include "front/totals_panel.h"

#include "core/program_globals.h"
#include "front/bill_lists.h"
#include "front/header_save.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>

namespace {
const QString kNoLines = QStringLiteral("ไม่มีรายการสินค้า...");
const QString kAtKitchen = QStringLiteral("ไม่สามารถปิดบัญชีได้ มีอาหารที่ยังไม่ได้ส่ง ...");
const QString kAtKitchenPay = QStringLiteral("มีรายการอาหารที่ยังไม่ได้ส่ง  ปิดบัญชีไม่ได้...");
const QString kBadReceived = QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...");
const QString kNotEnough = QStringLiteral("จำนวนเงินไม่พอชำระ...");
const QString kNothingToReopen = QStringLiteral("ไม่มีรายการให้ปรับสถานะ...");
const QString kInUse = QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...");
const QString kAskReopen = QStringLiteral("ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ");
const QString kReopenFailed =
    QStringLiteral("ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");

// The received box left empty counts as 0; an amount that is not a number is refused with the
// screen's Thai number message, naming what was typed.
shop::Money receivedNumber(const QString &text) {
  if (text.trimmed().isEmpty()) return 0;
  const auto v = fw::number(text);
  if (!v) throw ConversionError(front::msgs::numberWrong + QStringLiteral("'") + text + QStringLiteral("'"));
  return *v;
}
} // namespace

namespace front {
// A card detail keeps only the last four digits of every run of 13 to 19 digits (blanks and
// dashes between the digits ignored); the other digits of the run become "x".
QString maskCardDetail(const QString &text) {
  QString out = text;
  int i = 0;
  const int n = out.size();
  while (i < n) {
    if (!out[i].isDigit() || out[i].unicode() > 127) {
      ++i;
      continue;
    }
    // A run: digits, with blanks and dashes between them.
    int j = i;
    int lastDigit = i;
    QList<int> digits;
    while (j < n) {
      const QChar c = out[j];
      if (c.isDigit() && c.unicode() <= 127) {
        digits << j;
        lastDigit = j;
      } else if (c != ' ' && c != '-') {
        break;
      }
      ++j;
    }
    if (digits.size() >= 13 && digits.size() <= 19)
      for (int k = 0; k < digits.size() - 4; ++k) out[digits[k]] = 'x';
    i = lastDigit + 1;
  }
  return out;
}
} // namespace front

shop::Money Tfood_wide::amountToPay() const { return d->totals.sum_total; }

// The lines as stored now: the kitchen lists mark lines sent from their own windows, and another
// workstation may add lines, while this screen still shows the states it loaded.
bool Tfood_wide::anyLineAtKitchen() {
  for (const front::BillLine &l : front::loadLines(conn_, d->bill.inv_no))
    if (l.fg_send == "1") return true;
  return false;
}

void Tfood_wide::Button12Click() {
  guardEvent([this] {
    if (front::loadLines(conn_, d->bill.inv_no).empty()) {
      dlg::ShowMessage(kNoLines);
      return;
    }
    if (anyLineAtKitchen()) {
      dlg::ShowMessage(kAtKitchen);
      return;
    }
    startPaymentPage();
  });
}

void Tfood_wide::startPaymentPage() {
  showPage(paymentPage_);
  payMethod_ = 0;
  payDetail_.clear();
  notesTotal_ = 0;
  cashReceived_ = 0;
  payKeypad_.clear();
  paymentPage_->start(totalsPanel_->netText());
}

void Tfood_wide::RadioButton1Click() {
  payMethod_ = 0;
  payDetail_.clear();
  paymentPage_->setDetail(QString());
  paymentPage_->showCashBoxes(true);
  paymentPage_->focusReceived();
}

void Tfood_wide::RadioButton2Click() {
  paymentPage_->showCashBoxes(false);
  const QString answer =
      front::maskCardDetail(dlg::InputBox(QStringLiteral("ข้อมูล บัตรเครดิต..."), QStringLiteral("ใส่ข้อมูล บัตรเครดิต..."), QString()));
  paymentPage_->setDetail(QStringLiteral("รายละเอียด  ") + answer);
  payMethod_ = 1;
  payDetail_ = answer;
  paymentPage_->focusPay();
}

void Tfood_wide::RadioButton3Click() {
  paymentPage_->showCashBoxes(false);
  const QString answer = dlg::InputBox(QStringLiteral("ข้อมูล เช็ค..."), QStringLiteral("ใส่ข้อมูล เช็ค..."), QString());
  paymentPage_->setDetail(QStringLiteral("รายละเอียด  ") + answer);
  payMethod_ = 2;
  payDetail_ = answer;
  paymentPage_->focusPay();
}

void Tfood_wide::btn_numClick(const QString &digit) {
  payKeypad_ += digit;
  paymentPage_->setReceivedText(payKeypad_);
  paymentPage_->focusReceivedIfShown();
}

void Tfood_wide::btn_num_clearClick() {
  notesTotal_ = 0;
  payKeypad_.clear();
  paymentPage_->setReceivedText(QString());
  paymentPage_->setChangeText(QStringLiteral("0"));
}

void Tfood_wide::pctClick(double value) {
  notesTotal_ += value;
  paymentPage_->setReceivedText(fw::plain(notesTotal_));
}

// Confirms the received amount; false (after the message) when it is below the amount to pay.
bool Tfood_wide::confirmReceived(bool fromKeypad) {
  // Amounts are compared and the change computed in whole satang.
  const shop::Money received = receivedNumber(paymentPage_->receivedText());
  const shop::Money toPay = amountToPay();
  if (received.lessSatang(toPay)) {
    dlg::ShowMessage(kBadReceived);
    paymentPage_->setReceivedText(fromKeypad ? QStringLiteral("0.00") : QString());
    paymentPage_->focusReceivedIfShown();
    return false;
  }
  cashReceived_ = received;
  notesTotal_ = received;
  paymentPage_->setChangeText(fw::plain((received.rounded() - toPay.rounded()).rounded()));
  // The drawer opens for levels 1, 2, 3 and 5; Enter only with a drawer port set.
  const int level = globals().login_level;
  const bool mayOpen = level == 1 || level == 2 || level == 3 || level == 5;
  if (mayOpen && (fromKeypad || cfg.comPort != "0")) {
    if (drawerHook()) drawerHook()(this, fromKeypad);
    else d->drawer.kick(cfg.comPort);
  }
  paymentPage_->focusPay();
  return true;
}

void Tfood_wide::Edit21KeyPress() {
  if (!paymentPage_->cashChosen()) return;
  guardEvent([this] { confirmReceived(false); });
}

void Tfood_wide::btn_num_enterClick() {
  guardEvent([this] { confirmReceived(true); });
}

void Tfood_wide::Button42Click() {
  guardEvent([this] {
    const bool cash = paymentPage_->cashChosen();
    if (cash) {
      const shop::Money received = receivedNumber(paymentPage_->receivedText());
      if (received.lessSatang(amountToPay())) {
        dlg::ShowMessage(kNotEnough);
        paymentPage_->setReceivedText(QStringLiteral("0"));
        paymentPage_->focusReceived();
        return;
      }
      // An amount typed but not confirmed is confirmed first, with its drawer rule.
      if (!received.sameSatang(cashReceived_)) {
        if (!confirmReceived(false)) return;
      }
    }
    if (anyLineAtKitchen()) {
      dlg::ShowMessage(kAtKitchenPay);
      return;
    }
    if (cash) paymentPage_->setChangeText(fw::plain((cashReceived_.rounded() - amountToPay().rounded()).rounded()));
    if (!cash) cashReceived_ = 0;
    const QString before = header_mode;
    const bool saved = SaveHeader(0);
    if (saved) {
      showPage(TabSheet1);
    } else {
      header_mode = before;
      applyStates();
    }
  });
}

void Tfood_wide::Button40Click() { showPage(TabSheet1); }

// ---------------------------------------------------------------- reopen

void Tfood_wide::Button13Click() {
  guardEvent([this] {
    if (!d->billRow) {
      dlg::ShowMessage(kNothingToReopen);
      return;
    }
    showPage(reopenPage_);
    if (d->bill.fg_clear != "0") {
      dlg::ShowMessage(kInUse);
      return;
    }
    if (dlg::MessageDlg(kAskReopen, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
    const QString invNo = d->bill.inv_no;
    front::SaveFailure failure;
    const bool ok = front::runSaveTransaction(conn_, [&] {
      front::setTableUse(conn_, d->bill.accessory_no, QStringLiteral("1"));
      // The bill is still closed (not reopened or deleted meanwhile); it stays timed.
      db::Query b(conn_);
      b.add(QStringLiteral("update invoice set fg_clear = :pfg_clear, fg_time = :pfg_time"));
      b.add(QStringLiteral("where inv_no = :pinv_no and fg_clear = :pold"));
      b.bind(":pfg_clear", QStringLiteral("1"));
      b.bind(":pfg_time", QStringLiteral("1"));
      b.bind(":pinv_no", invNo);
      b.bind(":pold", QStringLiteral("0"));
      if (b.exec() != 1)
        throw front::ChangedElsewhere(front::ChangedElsewhere::forState(front::lockBillRowState(conn_, invNo)));
    }, &failure);
    if (!ok) {
      dlg::ShowMessage(front::failureMessage(failure, kReopenFailed));
      // Reopened or deleted on another workstation: the bill shows as it stands.
      if (failure.billMoved()) {
        showBillAsItStands(d->bill.accessory_no.trimmed(), invNo);
        applyStates();
      }
      return;
    }
    SetScreenState(4);
    loadDeviceList(QStringLiteral("2"));
    loadDocumentList(headerPanel_->tableText().trimmed(), model_.saleMode);
  });
  applyStates();
}

void Tfood_wide::Button18Click() { showPage(TabSheet1); }
