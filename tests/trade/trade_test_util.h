#pragma once
// Working the trade windows as a user does: a logged-in main window on a test shop, the purchase
// window opened from its menu item, documents begun, parties typed, lines added.
#include "settings/settings_test_util.h"
#include "platform/report/report.h"
#include "trade/billing.h"
#include "trade/instock.h"

#include "core/orvyfunc.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <optional>

namespace tradetest {

using namespace settest;

inline void addProduct(TestShop &shop, const QString &no, const QString &name, double total = 0, double bprice = 10,
                       double sprice = 20, const QString &cutStock = QStringLiteral("1"), double rorder = 0) {
  shop.exec("insert into product (pro_no, pro_name, pro_group, pro_unit, pro_bprice, pro_sprice, pro_sp2, pro_sp3, "
            "pro_sp4, pro_sp5, pro_total, pro_rorder, tax_rate, cut_stock, warn_term) values (:n, :m, '1', 'ชิ้น', :b, "
            ":s, :s2, :s3, :s4, :s5, :t, :r, 7, :c, '')",
            {{":n", no}, {":m", name}, {":b", bprice}, {":s", sprice}, {":s2", sprice - 1}, {":s3", sprice - 2},
             {":s4", sprice - 3}, {":s5", sprice - 4}, {":t", total}, {":r", rorder}, {":c", cutStock}});
}
inline void addSupplier(TestShop &shop, const QString &no, const QString &name, const QString &term = QStringLiteral("สด"),
                        double disc = 0) {
  shop.exec("insert into supply (cust_no, cust_name, cust_add1, cust_cre, cust_disc) values (:n, :m, 'ถนนทดสอบ', :t, :d)",
            {{":n", no}, {":m", name}, {":t", term}, {":d", disc}});
}
inline void addCustomer(TestShop &shop, const QString &no, const QString &name) {
  shop.exec("insert into customer (cust_no, cust_name, cust_cre, cust_disc) values (:n, :m, 'สด', 0)",
            {{":n", no}, {":m", name}});
}

// A shop with staff, a user of the level, a supplier S0001 and a product P1 counted in stock.
inline void basicShop(TestShop &shop, int level = 2) {
  addStaff(shop, "S01", QStringLiteral("สมชาย"));
  addUser(shop, "boss", "boss-pw", 2, "S01");
  addUser(shop, "clerk", "clerk-pw", 4, "S01");
  if (level != 2 && level != 4) addUser(shop, "user", "user-pw", level, "S01");
  addSupplier(shop, "S0001", QStringLiteral("ร้านส่งดี"));
  addProduct(shop, "P1", QStringLiteral("กาแฟ"));
}

inline void login(Main &m, const QString &user, const QString &pw) {
  m.choose("mmlogin1");
  QWidget *w = windows::instance("Tpasswd_full");
  type(w, "Edit1", user);
  type(w, "Edit2", pw);
  click(w, "Button1");
  if (QWidget *again = windows::instance("Tpasswd_full")) click(again, "Button2");
  settle();
}

inline Tinstock *openInstock(Main &m, const QString &item = QStringLiteral("mminstock")) {
  m.choose(item);
  settle();
  return qobject_cast<Tinstock *>(windows::instance("Tinstock"));
}

// Opens the window on a kind that no menu item sets (sales, quotations).
inline Tinstock *openInstockKind(int seed) {
  globals().entry_doc_kind = seed;
  windows::open(QStringLiteral("Tinstock"));
  settle();
  return qobject_cast<Tinstock *>(windows::instance("Tinstock"));
}

inline void setTerm(Tinstock *w, const QString &term) { w->ComboBox1->setEditText(term); }

// Begins a document, types the party code and saves the header.
inline void newDocument(Tinstock *w, const QString &party, const QString &term = QStringLiteral("สด")) {
  click(w, "SpeedButton1");
  type(w, "Edit2", party);
  enter(w, "Edit2");
  setTerm(w, term);
  click(w, "Button88");
  settle();
}

// Adds one line through the line panel; lotDefault answers the default-batch question of purchases.
inline void addLine(Tinstock *w, const QString &product, const QString &qty, const QString &price, bool lotDefault = true,
                    const QString &batch = {}) {
  if (!w->Panel8->isVisible()) click(w, "BitBtn1");
  type(w, "MaskEdit1", product);
  enter(w, "MaskEdit1");
  if (!batch.isNull()) {
    w->DBEdit17->setText(batch);
    // A sale takes its batch from the batch list, which reads that batch's stock.
    if (!trade::isPurchaseKind(w->kind())) w->LoadProductAndBatch();
  }
  type(w, "Edit5", qty);
  type(w, "Edit10", price);
  if (trade::isPurchaseKind(w->kind())) dlg::Script::queueButton(lotDefault ? dlg::Yes : dlg::No);
  click(w, "Button2");
  settle();
}

// Captured report previews for the lifetime of the object; the preview windows are freed after.
struct CaptureScope {
  CaptureScope() { report::Capture::begin(); }
  ~CaptureScope() {
    report::Capture::end();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The customers' billing notes window listing the notes not yet received of the period.
inline std::unique_ptr<TP_Bill2> unreceivedNotes(const QString &from, const QString &to) {
  std::unique_ptr<TP_Bill2> w(new TP_Bill2);
  w->Picker1->setDate(BuddhistTextToDate(from));
  w->Picker2->setDate(BuddhistTextToDate(to));
  w->RadioGroup2->setItemIndex(0);
  click(w.get(), "SpeedButton2");
  return w;
}

// A basic shop on each engine with every message box scripted (d). loggedIn() starts the main
// window and logs in, after the rows and settings a test adds; openAsBoss() also opens the purchase
// window from its menu item. The window, the boxes and the shop go in that order at the end.
class TradeWindowTest : public ShopFixture {
protected:
  void arrange() override { basicShop(*shop); }
  Main &loggedIn(const QString &user = QStringLiteral("boss"), const QString &password = QStringLiteral("boss-pw")) {
    main_.emplace();
    login(*main_, user, password);
    return *main_;
  }
  Tinstock *openAsBoss(const QString &item = QStringLiteral("mminstock")) { return openInstock(loggedIn(), item); }

  Dialogs d;

private:
  std::optional<Main> main_;
};

} // namespace tradetest
