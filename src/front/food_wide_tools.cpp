// The ordering screen's tools beside the bill: deleting an empty bill, the kitchen marks of a line,
// the supervisor unlock, and timed use (the clock and countdown of the one-second tick, the
// ten-second expiry scan, the timing dialog and START). The work itself is in bill_delete.h and
// timed_use.h; this file is the screen's side of it.
#include "front/bill_delete.h"
#include "front/food_wide_impl.h"
#include "front/header_panel.h"
#include "front/lines_panel.h"
#include "front/timing_strip.h"
#include "front/input_time.h"
#include "front/item_panel_tools.h"
#include "front/order_slips.h"
#include "front/screen_controls.h"
#include "front/screen_panels.h"
#include "front/screen_toolbar.h"
#include "front/timed_use.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "settings/passwords.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

namespace del = front::billdelete;
namespace timed = front::timed;

} // namespace

// Expects Panel20, Panel18, linesPanel_, timingStrip_ and Panel8 to exist already, and is meant to
// run once: a second run would connect every button again, so one click would act twice, and start
// a second Timer2.
void Tfood_wide::hookFrontTools() {
  // Supervisor panel: its two buttons.
  connect(Panel20, &front::SupervisorPanel::loginClicked, this, &Tfood_wide::Button16Click);
  connect(Panel20, &front::SupervisorPanel::endClicked, this, &Tfood_wide::Button15Click);

  // The order-slip panel's buttons; a click on a line takes its order time into the panel.
  connect(Panel18, &front::SlipRangePanel::printClicked, this, &Tfood_wide::Button51Click);
  connect(Panel18, &front::SlipRangePanel::closeClicked, this, &Tfood_wide::Button52Click);
  connect(Panel18, &front::SlipRangePanel::clearClicked, this, &Tfood_wide::Button53Click);
  connect(linesPanel_, &front::LinesPanel::lineClicked, this, &Tfood_wide::DBGrid2CellClick);

  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(10000);
  Timer2->start();

  connect(linesPanel_, &front::LinesPanel::servedClicked, this, &Tfood_wide::BitBtn4Click);
  connect(linesPanel_, &front::LinesPanel::backToKitchenClicked, this, &Tfood_wide::BitBtn5Click);
  connect(timingStrip_, &front::TimingStrip::setTimeClicked, this, &Tfood_wide::Button43Click);
  connect(timingStrip_, &front::TimingStrip::startClicked, this, &Tfood_wide::Button14Click);
  connect(Timer2, &QTimer::timeout, this, &Tfood_wide::Timer2Timer);

  // The item panel's tools: pictures, attributes, keypad, device line, tickets.
  new front::ItemPanelTools(this, Panel8);
  // Runs last because keepTabOrder looks widgets up by object name, and findChild finds only those
  // already created.
  keepTabOrder();
}

void Tfood_wide::keepTabOrder() {
  // The Tab key reaches the show-panel button right after the item panel's own buttons, and the
  // timing strip's set-time and start buttons right after the lines page's back button. The
  // widgets that own these buttons are built before those neighbours, so the order is set here.
  const auto at = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
  // The order of the pairs matters. Button43 is first placed after Button30, then Button14 after
  // Button43; the other way round, Button43 would move away and leave Button14 behind.
  const std::pair<const char *, const char *> order[] = {
      {"Button11", "BitBtn7"}, {"Button30", "Button43"}, {"Button43", "Button14"}};
  // A pair with either widget absent is skipped without a message.
  for (const auto &[first, second] : order)
    if (QWidget *a = at(first), *b = at(second); a && b) QWidget::setTabOrder(a, b);
}

// ---------------------------------------------------------------- deleting a bill

void Tfood_wide::SpeedButton3Click() {
  // Without the edit permission this only opens the supervisor panel. The delete is not resumed
  // after the unlock; the button has to be pressed again.
  if (!edit_allowed) {
    showSupervisorPanel(true);
    return;
  }
  // The first of two questions. DeleteDocument asks the second one only after it has found a
  // loaded bill without lines.
  if (dlg::MessageDlg(del::msgs::confirmDelete, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  DeleteDocument();
}

void Tfood_wide::DeleteDocument() {
  guardEvent([this] {
    if (!d->billRow) return;
    // Tests the grid and the screen's own copy of the lines. Both show what was last read here, so
    // deleteBill can still answer Refused for lines added since.
    if (!q_detail->isEmpty() || !d->lines.empty()) {
      dlg::ShowMessage(del::msgs::stillHasLines);
      return;
    }
    if (dlg::MessageDlg(del::msgs::confirmDeleteBill, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes)
      return;
    // Copies, not references: reloading the bill replaces d->bill, while the number and place are
    // still needed to find it again.
    const QString invNo = d->bill.inv_no, place = d->bill.accessory_no;
    front::SaveResult r;
    {
      const QCursor wait(Qt::WaitCursor);
      setCursor(wait);
      r = del::deleteBill(conn_, db::Dialect(globals().install_id), cfg.prefixes, invNo, place);
      unsetCursor();
    }
    front::showMessages(r.messages);
    if (r.outcome == front::SaveResult::Refused) {
      // Lines were added on another workstation: the bill as it stands now.
      showBillAsItStands(place.trimmed(), invNo);
      return;
    }
    if (!r.ok()) {
      // A failure reloads the bill only when it has moved; after other failures the screen keeps
      // what it shows.
      if (r.billMoved) showBillAsItStands(place.trimmed(), invNo);
      return;
    }
    SetScreenState(4);
    loadDeviceList(QStringLiteral("2"));
    loadDocumentList(headerPanel_->tableText().trimmed(), model_.saleMode);
  });
  // A return inside the lambda leaves only the lambda, so the button states are applied again
  // after a cancelled or refused delete too.
  applyStates();
}

// ---------------------------------------------------------------- kitchen marks

void Tfood_wide::markSelectedLine(const QString &state) {
  // Row and key are taken before the write because reopenLines below replaces the rows. Callers
  // check for an empty grid first. The reload also follows a failed write, so the grid shows the
  // stored state either way.
  const int row = q_detail->index();
  const qlonglong key = q_detail->value(QStringLiteral("auto")).toLongLong();
  const front::SaveResult r = del::setKitchenState(conn_, key, state);
  front::showMessages(r.messages);
  if (r.ok() && state == QLatin1String("1"))
    dlg::ShowMessage(del::msgs::backToKitchenDone(q_detail->str(QStringLiteral("pro_name"))));
  // The lines as stored now, back on the line chosen.
  d->lines = front::loadLines(conn_, d->bill.inv_no);
  // reopenLines fills d->lines again from the grid, keeping both in the same row order.
  reopenLines(d->bill.inv_no);
  q_detail->moveTo(row);
}

void Tfood_wide::BitBtn4Click() {
  guardEvent([this] {
    if (q_detail->isEmpty()) {
      dlg::ShowMessage(del::msgs::noLines);
      return;
    }
    markSelectedLine(QStringLiteral("2"));
  });
}

void Tfood_wide::BitBtn5Click() {
  guardEvent([this] {
    if (q_detail->isEmpty()) {
      dlg::ShowMessage(del::msgs::noLines);
      return;
    }
    const QString name = q_detail->str(QStringLiteral("pro_name"));
    if (dlg::MessageDlg(del::msgs::confirmBackToKitchen(name), dlg::MsgType::Confirmation, dlg::Yes | dlg::No) !=
        dlg::Yes) {
      dlg::ShowMessage(del::msgs::nothingDone);
      return;
    }
    // Once the line reads back with fg_send "1", anyLineAtKitchen stops both Button12Click and
    // Button42Click, so the bill cannot be closed until the line leaves that state.
    markSelectedLine(QStringLiteral("1"));
  });
}

// ---------------------------------------------------------------- supervisor unlock

void Tfood_wide::Button16Click() {
  guardEvent([this] {
    // The one check of a user name and password; the boxes are taken as typed.
    const auto user = passwords::checkUser(conn_, Panel20->userName(), Panel20->password());
    // Cleared before the result is looked at, so the password does not stay in the box after a
    // refusal or a success.
    Panel20->clearPassword();
    // The level is that of the user typed in, not of the one logged in. Level 2 unlocks; level 4
    // gets the same message as an unknown name.
    if (user && user->ac1 >= 1 && user->ac1 <= 3) {
      // Only the permission changes. The login level stays, so the drawer rule in confirmReceived
      // still goes by who logged in.
      edit_allowed = true;
      Panel20->showGranted();
    } else {
      dlg::ShowMessage(timed::kNoSupervisor);
      Panel20->focusName();
    }
  });
  applyStates();
}

void Tfood_wide::Button15Click() {
  edit_allowed = false;
  Panel20->closeLogin();
  applyStates();
}

// ---------------------------------------------------------------- timed use

QDateTime Tfood_wide::timingStart() const { return timingStrip_->start(); }

// Fills the strip and d->bill.time_all without storing anything; Button14Click later passes these
// values to startPeriod. The end date is set along with the time because a period can cross
// midnight: 23:30 plus 5400 seconds ends at 01:00 the next day.
void Tfood_wide::setTimingPeriod(const QDateTime &start, qint64 seconds, bool writeStart) {
  const QDateTime end = start.addSecs(seconds);
  if (writeStart) {
    timingStrip_->setBeginDate(start.date());
    timingStrip_->setBeginTime(start.time());
  }
  timingStrip_->setEndDate(end.date());
  timingStrip_->setEndTime(end.time());
  d->bill.time_all = double(seconds);
  timingStrip_->setLength(timed::lengthText(seconds));
}

void Tfood_wide::setTimingGauge(qint64 maximum) {
  // Clamped while still 64-bit, so the conversion to int sees a bounded value. A length of 0 gives
  // a range of 1, the same floor as when a bill is loaded.
  timingStrip_->setGaugeRange(int(std::clamp<qint64>(maximum, 1, timed::kLongestPeriod)));
}

QString Tfood_wide::timingBill() const { return headerPanel_->billNoText(); }

db::Connection &Tfood_wide::timingConnection() { return conn_; }

// Same path as the START button, so the strip and d->bill.time_all must hold the period before
// this call.
void Tfood_wide::startTimedUse() { Button14Click(); }

void Tfood_wide::Button43Click() {
  // Closes the earlier timing window first, so that timing_ follows just the newest one.
  if (timing_) timing_->close();
  auto *w = qobject_cast<Tinput_time *>(windows::open(QStringLiteral("Tinput_time")));
  if (!w) return;
  w->serve(this);
  timing_ = w;
}

void Tfood_wide::Button14Click() {
  guardEvent([this] {
    const QDateTime start = timingStart();
    const QDateTime end = timingStrip_->end();
    timed::startPeriod(conn_, headerPanel_->billNoText(), start, end, d->bill.time_all);
    // Reached only if startPeriod did not throw; the loaded copy then drops its expired mark
    // before the list is read again.
    d->bill.fg_expire = QStringLiteral("0");
    loadDocumentList(headerPanel_->tableText().trimmed(), model_.saleMode);
  });
}

void Tfood_wide::timedTick() {
  // timerBusy_ is shared with Timer2Timer. A message box runs its own event loop in which timers
  // still fire, so the flag keeps either tick from starting inside the other, and the transaction
  // test keeps their queries out of a save in progress.
  if (cfg.timedUse != shop::TimedUse::On || timerBusy_ || conn_.inTransaction() || !conn_.isOpen()) return;
  const QScopedValueRollback<bool> busy(timerBusy_, true);
  guardEvent([this] {
    const timed::Period p{timingStart(), timingStrip_->end(), d->bill.time_all};
    const timed::Tick t = timed::tick(QDateTime::currentDateTime(), p, header_mode == QLatin1String("add"));
    if (t.state != timed::Tick::Waiting) {
      timingStrip_->setGaugeValue(t.gaugeValue);
      timingStrip_->setRemaining(t.remainingText);
      if (!t.lengthText.isEmpty()) timingStrip_->setLength(t.lengthText);
    }
    // The order of the tests keeps notYetExpired from being called on ticks that ask for no check
    // or have no bill loaded.
    if (t.checkExpire && d->billRow && timed::notYetExpired(conn_, headerPanel_->billNoText()))
      d->bill.fg_expire = QStringLiteral("1");
    // Read again on every tick that passes the first test, also while the period is waiting or no
    // bill is loaded.
    const front::ListSql l = timed::expiredPlacesSql();
    query_expire->open(conn_, l.sql, l.params);
  });
}

void Tfood_wide::Timer2Timer() {
  // Same conditions as timedTick except cfg.timedUse, which is not consulted here.
  if (timerBusy_ || conn_.inTransaction() || !conn_.isOpen()) return;
  const QScopedValueRollback<bool> busy(timerBusy_, true);
  guardEvent([this] {
    const QStringList marked = timed::scanExpired(conn_, QDateTime::currentDateTime());
    // The scan can mark several bills; only the loaded one has a copy here that must be brought in
    // line.
    if (d->billRow && marked.contains(d->bill.inv_no)) d->bill.fg_expire = QStringLiteral("1");
  });
}

// ---------------------------------------------------------------- order slips

void Tfood_wide::SpeedButton8Click() { Panel18->start(); }

void Tfood_wide::Button52Click() { Panel18->hide(); }

void Tfood_wide::Button53Click() { Panel18->clearTimes(); }

void Tfood_wide::DBGrid2CellClick() {
  if (q_detail->isEmpty()) return;
  guardEvent([this] {
    // The order time of the line as stored.
    const QString t = conn_
                          .scalar(QStringLiteral("select inv_time from invoice1 where auto = :pauto"),
                                  {{":pauto", q_detail->value(QStringLiteral("auto")).toLongLong()}})
                          .toString();
    Panel18->takeTime(t);
  });
}

void Tfood_wide::printOrderSlip(bool allLines) {
  guardEvent([&] {
    auto &g = globals();
    // These globals are set before the printView test, so they change even when nothing is
    // printed.
    g.print_doc_kind = bill_kind;
    g.print_doc_variant = 1;
    g.print_place_no = headerPanel_->tableText();
    if (cfg.printView == shop::PrintView::None) return;
    // Only a notice: the slip is still produced after it.
    if (cfg.withVat) dlg::ShowMessage(QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้..."));
    auto *slip = dynamic_cast<front::slips::OrderSlip *>(
        windows::create(allLines ? QStringLiteral("TrWork_Order_All") : QStringLiteral("TrWork_Order")));
    // Covers both a window that was not created and one of another class, since dynamic_cast gives
    // null for either.
    if (!slip) return;
    // lastLoadedNo is the bill last loaded in "normal" mode by Data_MasterDataChange, not the text
    // in the header box.
    slip->setRequest({d->lastLoadedNo, bill_kind, 1, g.print_place_no});
    // The times as the panel shows them now.
    slip->setTimes(Panel18->fromTime(), Panel18->toTime());
    // None has already returned above, so every setting other than Preview prints directly.
    if (cfg.printView == shop::PrintView::Preview) slip->mainReport().preview();
    else slip->mainReport().print();
  });
  // Hidden only after the times were read from it, and also when the lambda returned early.
  Panel18->hide();
}

void Tfood_wide::Button51Click() { printOrderSlip(false); }

void Tfood_wide::SpeedButton11Click() { printOrderSlip(true); }
