// Loading the bill of the list's current row, showing the header and totals, and the bill search.
#include "front/food_wide_impl.h"
#include "front/bill_search_page.h"
#include "front/customer_find_page.h"
#include "front/header_panel.h"
#include "front/timing_strip.h"
#include "front/totals_panel.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "front/bill_lists.h"
#include "platform/errors.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>

namespace {
// The grid holds every column of the lines (the screen's own copy of the lines is made from it,
// so a bill's lines are read once); the kitchen-state text is computed in the statement from
// fixed texts.
const QString kLineColumns = front::lineSelectList() +
                             QStringLiteral(", case fg_send when '0' then 'สั่ง' when '1' then 'ครัว' "
                                            "when '2' then 'ส่ง' else '' end as msend from invoice1 ");
const QString kLinesSql = QStringLiteral("select ") + kLineColumns + QStringLiteral("where inv_no = :pinv_no order by auto");
const QString kLineSql = QStringLiteral("select ") + kLineColumns + QStringLiteral("where auto = :pauto");

// A line just added, as the grid's select would give it: the insert writes every column of the
// select, so the stored row is the written one (an edited line is read back instead: its number,
// date and time stay as they were stored).
std::vector<QVariant> gridValues(const front::BillLine &l) {
  std::vector<QVariant> v = front::lineValues(l);
  v.emplace_back(l.msend());
  // An empty text is stored as an empty text, not as NULL.
  for (QVariant &x : v)
    if (x.typeId() == QMetaType::QString && x.toString().isNull()) x = QString(QLatin1String(""));
  return v;
}

front::BillLine lineOfRow(const widgets::RowList &list, int row) {
  return front::lineFromValues([&](int i) { return list.cell(row, i); });
}
} // namespace

void Tfood_wide::reopenLines(const QString &invNo) {
  q_detail->open(conn_, kLinesSql, {{":pinv_no", invNo}});
  d->lines.clear();
  d->lines.reserve(std::size_t(q_detail->count()));
  for (int r = 0; r < q_detail->count(); ++r) d->lines.push_back(lineOfRow(*q_detail, r));
  DataSource4DataChange();
}

void Tfood_wide::showSavedLine(const front::BillLine &saved, int lineCount) {
  const int row = q_detail->findRow(QStringLiteral("auto"), saved.autoKey);
  const bool added = row < 0;
  if (q_detail->lastSql() != kLinesSql || lineCount != q_detail->count() + (added ? 1 : 0) ||
      !(added ? q_detail->putRow(q_detail->count(), gridValues(saved))
              : q_detail->readRow(conn_, kLineSql, {{":pauto", saved.autoKey}}, row))) {
    reopenLines(d->bill.inv_no);
    return;
  }
  const front::BillLine l = lineOfRow(*q_detail, added ? q_detail->count() - 1 : row);
  if (added) d->lines.push_back(l);
  else if (std::size_t(row) < d->lines.size()) d->lines[std::size_t(row)] = l;
  // The first line becomes current, as after reading the whole grid.
  q_detail->moveTo(0);
}

void Tfood_wide::removeShownLine(qint64 autoKey, int lineCount) {
  const int row = q_detail->findRow(QStringLiteral("auto"), autoKey);
  if (row < 0 || q_detail->lastSql() != kLinesSql || lineCount != q_detail->count() - 1) {
    reopenLines(d->bill.inv_no);
    return;
  }
  q_detail->removeRow(row);
  if (std::size_t(row) < d->lines.size()) d->lines.erase(d->lines.begin() + row);
  if (!q_detail->moveTo(0)) DataSource4DataChange();
}

void Tfood_wide::DataSource4DataChange() {
  if (q_detail->index() < 0) return;
  const qint64 key = q_detail->value("auto").toLongLong();
  for (const front::BillLine &l : d->lines) {
    if (l.autoKey != key) continue;
    const QString ofNo = d->line.of_no;
    d->line = l;
    if (d->line.of_no.isEmpty()) d->line.of_no = ofNo;
    return;
  }
}

void Tfood_wide::Data_MasterDataChange() {
  guardEvent([this] {
    if (header_mode == "normal") {
      std::optional<front::OpenedBill> ob;
      if (q_master->index() >= 0)
        ob = front::openBill(conn_, q_master->str("inv_no"), bill_kind, cfg.vatStyle, /*withLines=*/false);
      if (ob) {
        d->bill = ob->header;
        d->lines.clear();
        d->staff = ob->staff;
        d->customer = ob->customer;
        d->billRow = true;
      } else {
        d->bill = front::BillHeader();
        d->lines.clear();
        d->staff = {};
        d->customer = {};
        d->totals = {};
        d->billRow = false;
      }
      headerPanel_->setTermText(d->bill.cust_cre);
      reopenLines(d->bill.inv_no);
      if (d->billRow) d->totals = front::billTotals(d->lines, bill_kind, cfg.vatStyle, d->bill.discount);
      // The customer of the bill: the register's row, the bill's own values when it is gone.
      front_cust_no = d->customer.found ? d->customer.cust_no : d->bill.cust_no;
      front_cust_name = d->customer.found ? d->customer.cust_name : d->bill.cust_name;
      front_cust_card = d->customer.found ? d->customer.cust_card : d->bill.cust_card;
      front_cust_birth = d->customer.found ? d->customer.cust_birth : d->bill.cust_birth;
      front_cust_com = d->bill.cust_com;
      d->customerDiscount = d->bill.cust_disc;
      showHeader();
      // Timing values of the bill.
      const int all = int(std::lround(d->bill.time_all));
      timingStrip_->setLength(d->billRow ? QTime(0, 0).addSecs(all).toString(QStringLiteral("HH:mm:ss"))
                                         : QStringLiteral("00:00:00"));
      timingStrip_->setGaugeRange(std::max(1, all));
      showTotals();
      globals().print_doc_no = d->bill.inv_no;
      d->lastLoadedNo = d->bill.inv_no;
      if (!d->billRow) {
        headerPanel_->setTableText(QString());
        timingStrip_->setLength(QStringLiteral("00:00:00"));
      }
    }
    // Every mode: the close button follows the loaded bill; without one the find page's cancel
    // goes dark for good.
    if (!d->billRow) customerPage_->disableCancel();
  });
  applyStates();
}

void Tfood_wide::showHeader() {
  globals().place_no_text.clear();
  const front::BillHeader &b = d->bill;
  headerPanel_->setCustomerCode(b.cust_no);
  headerPanel_->setCustomerName(b.cust_name);
  headerPanel_->setCustomerAddress(d->customer.found ? d->customer.cust_add1 : QString());
  headerPanel_->setBillNo(b.inv_no);
  headerPanel_->setDateText(b.inv_date);
  headerPanel_->setDiscountText(d->billRow ? fw::plain(b.discount) : QString());
  headerPanel_->setTermText(b.cust_cre);
  headerPanel_->setStaffText(b.sale_name);
  headerPanel_->setDueText(b.due_date);
  headerPanel_->setReferenceText(b.ref_order);
  if (!b.date_begin.trimmed().isEmpty()) {
    const QDate dt = BuddhistTextToDate(b.date_begin);
    if (dt.isValid() && dt != ZeroDate()) timingStrip_->setBeginDate(dt);
  }
  if (!b.date_end.trimmed().isEmpty()) {
    const QDate dt = BuddhistTextToDate(b.date_end);
    if (dt.isValid() && dt != ZeroDate()) timingStrip_->setEndDate(dt);
  }
  if (!b.time_begin.trimmed().isEmpty()) {
    const QTime t = QTime::fromString(PadTimeText(b.time_begin.trimmed()), QStringLiteral("HH:mm:ss"));
    if (t.isValid()) timingStrip_->setBeginTime(t);
  }
  if (!b.time_end.trimmed().isEmpty()) {
    const QTime t = QTime::fromString(PadTimeText(b.time_end.trimmed()), QStringLiteral("HH:mm:ss"));
    if (t.isValid()) timingStrip_->setEndTime(t);
  }
  headerPanel_->showInUse(b.fg_clear == "1");
}

void Tfood_wide::showTotals() {
  const front::BillTotals &t = d->totals;
  if (header_mode == "normal") {
    totalsPanel_->showAmounts(t);
  }
  totalsPanel_->showVatLine(bill_kind == 2);
}

// ---------------------------------------------------------------- bill search

void Tfood_wide::SpeedButton5Click() {
  guardEvent([this] {
    showPage(searchPage_);
    searchPage_->chooseAllStates();
    searchDocuments();
  });
}

void Tfood_wide::searchDocuments() {
  const int column = searchPage_->column();
  const front::ListSql l =
      front::searchSql(db::Dialect(globals().install_id), billHead(), column, searchPage_->stateChoice());
  Query_Search->open(conn_, l.sql, l.params);
  searchPage_->restart(front::searchCaption(column));
}

void Tfood_wide::RadioGroup3Click() { guardEvent([this] { searchDocuments(); }); }
void Tfood_wide::RadioGroup4Click() { guardEvent([this] { searchDocuments(); }); }

void Tfood_wide::Edit15KeyPress() {
  const QString field = front::searchField(searchPage_->column());
  const int row = Query_Search->findPrefix(field, searchPage_->searchText());
  if (row >= 0) {
    Query_Search->moveTo(row);
    searchPage_->setSearchText(Query_Search->str(field));
  }
  searchPage_->focusList();
}

void Tfood_wide::DBGrid4CellClick() {
  const QString field = front::searchField(searchPage_->column());
  if (Query_Search->index() >= 0) searchPage_->setSearchText(Query_Search->str(field));
}

void Tfood_wide::Button6Click() {
  guardEvent([this] {
    searchPage_->setSearchText(Query_Search->str("inv_no"));
    headerPanel_->setTableText(Query_Search->str("accessory_no"));
    const QString table = headerPanel_->tableText();
    showPage(TabSheet1);
    openDocument(searchPage_->searchText());
    // The found bill's table stays in the box even when it is not in the list.
    if (d->billRow) headerPanel_->setTableText(table);
    Query_Search->close();
  });
}
