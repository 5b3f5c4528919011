// Billing notes of customers (TP_Bill2) and of suppliers (TR_Bill): the note list of a period and
// status, the documents of a note, the status saved for every listed document in one
// transaction, and the three prints and the payables list on their page models.
#include "trade_test_util.h"

#include "platform/report/report.h"
#include "trade/billing.h"
#include "trade/billing_prints.h"
#include "trade/stock_reports.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace tradetest;

namespace {

// Adds one sale whose invoice date equals its due date. The note number is built from the due
// date, the kind and the customer: due 05/03/2567, kind 1 and C0001 give "0" + "67" + "03" + "1" +
// "C0001" = 067031C0001, so sales due in the same month share a note.
void sale(TestShop &shop, const QString &no, const QString &cust, const QString &due, double sum, int fgOk = 0,
          const QString &kind = QStringLiteral("1")) {
  const QString pBill = "0" + due.mid(8, 2) + due.mid(3, 2) + kind + cust;
  shop.exec("insert into invoice (inv_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok, fg_bill, p_bill) "
            "values (:n, :d, :due, :c, 'ลูกค้าเครดิต', :s, :ok, 0, :p)",
            {{":n", no}, {":d", due}, {":due", due}, {":c", cust}, {":s", sum}, {":ok", fgOk}, {":p", pBill}});
}

// The dates are the same for every purchase. The month and kind of a note come only from the pBill
// the caller passes, such as 067043S0001 for April (04) and kind 3.
void purchase(TestShop &shop, const QString &no, const QString &pBill, double sum, int fgOk = 0) {
  shop.exec("insert into order0 (inv_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok, fg_bill, p_bill) "
            "values (:n, '01/03/2567', '31/03/2567', 'S0001', 'ร้านส่งดี', :s, :ok, 0, :p)",
            {{":n", no}, {":s", sum}, {":ok", fgOk}, {":p", pBill}});
}

// Each case gets a shop of its own, so the same invoice numbers can be used again in every test.
class BillingTest : public ShopFixture {};

// Takes one note through search, prints and saving. The five sales differ from each other in
// period, status or kind, so each count and total below shows which filter was applied.
TEST_P(BillingTest, CustomerNoteCollectsItsSalesAndTheirStatus) {
  addCustomer(*shop, "C0001", QStringLiteral("ลูกค้าเครดิต"));
  shop->exec("update customer set cust_add1 = '1 ถนนหนึ่ง', cust_add2 = '', cust_add4 = 'เชียงใหม่', cust_zip = '50000'");
  sale(*shop, "SALE1000001", "C0001", "05/03/2567", 5.5);
  sale(*shop, "SALE1000002", "C0001", "15/03/2567", 100);
  sale(*shop, "SALE1000003", "C0001", "25/03/2567", 1000);   // after the period's end
  sale(*shop, "SALE1000004", "C0001", "10/03/2567", 77, 1);  // received already
  sale(*shop, "SALE2000001", "C0001", "10/03/2567", 99, 0, "2");   // a note of the VAT kind
  // The blanks around the name and the empty second address line show in the prints what is
  // trimmed and what is left out.
  globals().cfg_of_name = QStringLiteral(" ร้านทดสอบ ");
  globals().cfg_of_add1 = QStringLiteral("9 ถนนนิมมาน");
  globals().cfg_of_add2 = QString();
  globals().cfg_of_add4 = QStringLiteral("เชียงใหม่");
  globals().cfg_of_fax = QStringLiteral("053-2");
  globals().cfg_of_email = QStringLiteral("a@b.th");
  // Declared before the window, so the window is destroyed first, while message boxes are still
  // scripted.
  Dialogs d;
  std::unique_ptr<TP_Bill2> w(new TP_Bill2);
  w->show();
  settle();
  EXPECT_FALSE(w->SpeedButton6->isEnabled());
  w->Picker1->setDate(BuddhistTextToDate("01/03/2567"));
  w->Picker2->setDate(BuddhistTextToDate("20/03/2567"));
  // No status chosen yet: nothing matches.
  click(w.get(), "SpeedButton2");
  EXPECT_EQ(w->notes()->count(), 0);
  EXPECT_FALSE(w->SpeedButton6->isEnabled());
  EXPECT_EQ(w->Label6->text(), "0.00");

  w->RadioGroup2->setItemIndex(0);
  click(w.get(), "SpeedButton2");
  ASSERT_EQ(w->notes()->count(), 1);
  // Only the kind 1 note is listed; the 99 sale belongs to 067032C0001.
  EXPECT_EQ(w->notes()->str("p_bill"), "067031C0001");
  EXPECT_EQ(w->Label6->text(), "105.50");   // inside the period, not yet handled
  EXPECT_EQ(w->documents()->count(), 4);    // every sale of the note right after the build
  // The model holds the bare number; the two decimals and the padding to two whole digits come
  // from the column's delegate, so 5.5 shows as 05.50.
  EXPECT_EQ(w->DBGrid2->model()->index(0, 2).data().toString(), "105.5");
  EXPECT_EQ(qobject_cast<QStyledItemDelegate *>(w->DBGrid2->itemDelegateForColumn(2))->displayText(QStringLiteral("5.5"), QLocale()), "05.50");
  // Choosing the note lists its sales of the period and status.
  w->notes()->moveTo(0);
  // 5.5 and 100 remain: 1000 falls after 20/03 and 77 already has status 1.
  ASSERT_EQ(w->documents()->count(), 2);

  {
    CaptureScope capture;
    // The clock is fixed so that the print does not depend on the day the test runs.
    report::Capture::setNow(QDateTime({2024, 3, 20}, {9, 0}));
    click(w.get(), "SpeedButton6");
    ASSERT_EQ(report::Capture::entries().size(), 1u);
    const report::Document &note = report::Capture::last().document;
    // The leading blank of the name is gone, but the trailing one stays.
    EXPECT_EQ(note.text("QRLabel3"), QStringLiteral("ร้านทดสอบ "));
    EXPECT_EQ(note.text("QRLabel4"), QStringLiteral("9 ถนนนิมมาน เชียงใหม่"));
    // No telephone is expected in this line, which starts with the blank that precedes each part.
    EXPECT_EQ(note.text("QRLabel5"), QStringLiteral(" Fax. 053-2 Email : a@b.th"));
    EXPECT_EQ(note.text("QRLabel22"), "067031C0001");
    EXPECT_EQ(note.text("QRLabel6"), QStringLiteral("ลูกค้าเครดิต"));
    EXPECT_EQ(note.findAll("QRDBText1").size(), 2u);
    EXPECT_EQ(note.text("QRDBText1"), "SALE-1-000001");
    EXPECT_EQ(note.text("QRDBText4"), "05.50");
    EXPECT_EQ(note.text("QRLabel19"), "105.50");
    EXPECT_EQ(note.text("QRLabel26"), QStringLiteral("<") + BahtText("105.50") + ">");
    click(w.get(), "SpeedButton5");
    const report::Document &receipt = report::Capture::last().document;
    EXPECT_TRUE(receipt.pages[0].hasText(QStringLiteral("ใบเสร็จรับเงิน")));
    EXPECT_EQ(receipt.text("QRLabel14"), QStringLiteral("1 ถนนหนึ่ง เชียงใหม่ 50000"));
    EXPECT_EQ(receipt.text("QRLabel34"), "105.50");
    click(w.get(), "BitBtn4");
    const report::Document &list = report::Capture::last().document;
    EXPECT_EQ(list.text("QRLabel9"), QStringLiteral("เดือน มีนาคม พ.ศ. 2567"));
    EXPECT_EQ(list.text("QRDBText3"), "105.50");
    EXPECT_EQ(list.text("QRLabel11"), "105.50");
  }

  // Status 1 for the listed sales, in one transaction.
  click(w.get(), "BitBtn1");
  EXPECT_TRUE(w->RadioGroup3->isEnabled());
  w->RadioGroup3->setItemIndex(1);
  type(w.get(), "DBEdit4", "105.50");   // the payment boxes keep nothing
  click(w.get(), "BitBtn2");
  // Three, not two: the two listed sales were changed now, and SALE1000004 had status 1 from the
  // start.
  EXPECT_EQ(shop->scalar("select count(*) from invoice where fg_ok = 1 and p_bill = '067031C0001'").toInt(), 3);
  // Same note, but due after the period, so it was not listed and must keep its status.
  EXPECT_EQ(shop->scalar("select fg_ok from invoice where inv_no = 'SALE1000003'").toInt(), 0);
  // After saving, the list again shows the whole note whatever the period and status, as it did
  // right after the search.
  EXPECT_EQ(w->documents()->count(), 4);
  EXPECT_FALSE(w->BitBtn2->isEnabled());
  EXPECT_TRUE(w->BitBtn1->isEnabled());
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
}

// Two notes of 10.004 each count as 10.00, giving 20.00. Adding first would give 20.008, shown as
// 20.01.
TEST_P(BillingTest, NoteTotalsAreRoundedBeforeTheyAreAdded) {
  sale(*shop, "SALE1000001", "C0001", "05/03/2567", 10.004);
  sale(*shop, "SALE1000002", "C0002", "05/03/2567", 10.004);
  Dialogs d;
  auto w = unreceivedNotes("01/03/2567", "31/03/2567");
  EXPECT_EQ(w->notes()->count(), 2);
  // The total is a whole number of ten-thousandths: 20.00 is 200000.
  EXPECT_EQ(w->notesTotal(), 200000);
  EXPECT_EQ(w->Label6->text(), "20.00");
}

TEST_P(BillingTest, SuppliersNotesOfAMonthAndTheirPaymentStatus) {
  purchase(*shop, "PURC3000001", "067033S0001", 300);
  purchase(*shop, "PURC3000002", "067033S0001", 200);
  purchase(*shop, "PURC3000003", "067033S0001", 50, 2);
  purchase(*shop, "PURC4000001", "067034S0001", 70);   // the VAT kind
  purchase(*shop, "PURC3000009", "067043S0001", 90);   // April
  Dialogs d;
  std::unique_ptr<TR_Bill> w(new TR_Bill);
  w->show();
  settle();
  w->ComboBox1->setEditText("03");
  w->ComboBox2->setEditText("2567");
  click(w.get(), "SpeedButton2");
  // With no status chosen the search finds nothing and says so, yet the print button stays
  // enabled.
  EXPECT_EQ(d.last(), QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้.."));
  EXPECT_TRUE(w->BitBtn4->isEnabled());
  w->RadioGroup2->setItemIndex(0);
  click(w.get(), "SpeedButton2");
  ASSERT_EQ(w->notes()->count(), 1);
  // 300 + 200. The purchase of 50 is on the same note but has status 2, so it is left out of the
  // sum.
  EXPECT_EQ(w->notes()->num("mmsum_total"), 500);   // the chosen status only
  EXPECT_EQ(w->Label6->text(), "500.00");
  EXPECT_EQ(w->documents()->count(), 2);
  {
    CaptureScope capture;
    click(w.get(), "BitBtn4");
    const report::Document &list = report::Capture::last().document;
    EXPECT_EQ(list.text("QRLabel1"), QStringLiteral("รายงานรับ วางบิล"));
    EXPECT_EQ(list.text("QRLabel9"), QStringLiteral("เดือน มีนาคม พ.ศ. 2567"));
    EXPECT_EQ(list.text("QRDBText1"), "067033S0001");
    EXPECT_EQ(list.text("QRLabel11"), "500.00");
  }
  click(w.get(), "BitBtn1");
  w->RadioGroup3->setItemIndex(1);
  click(w.get(), "BitBtn2");
  EXPECT_EQ(shop->scalar("select count(*) from order0 where fg_ok = 1").toInt(), 2);
  // Saving touches the listed documents only, so the purchase with status 2 keeps it.
  EXPECT_EQ(shop->scalar("select fg_ok from order0 where inv_no = 'PURC3000003'").toInt(), 2);
  // Both purchases now have status 1, so none passes the filter. The customers' window differs
  // here: it lists the whole note again after saving.
  EXPECT_EQ(w->documents()->count(), 0);   // refreshed with the filter of status 0
}

// These functions need only the data passed in, so the test uses no shop and runs once, not once
// per engine.
TEST(BillingPrintTexts, HeaderLinesAndMonthNames) {
  trade::BillingPrintData d;
  d.of_add1 = " 1 ถนน ";
  d.of_add4 = "ลำพูน";
  EXPECT_EQ(trade::establishmentAddressLine(d), QStringLiteral("1 ถนน ลำพูน"));
  EXPECT_EQ(trade::establishmentContactLine(d), "");
  d.of_tel = "053";
  EXPECT_EQ(trade::establishmentContactLine(d), " Tel. 053");
  // Digits two and three are the year and the next two the month: in 054123C0001, 54 gives 2554
  // and 12 gives December. The 3 after them is the kind and does not show in the heading.
  EXPECT_EQ(trade::noteMonthHeading("054123C0001"), QStringLiteral("เดือน ธันวาคม พ.ศ. 2554"));
  EXPECT_EQ(trade::noteMonthHeading("054013C0001"), QStringLiteral("เดือน มกราคม พ.ศ. 2554"));
}

// The end of the period follows the start only when a day is chosen in the start's calendar;
// moving through the start box and out of it keeps the end the staff set.
TEST_P(BillingTest, TheEndDateFollowsOnlyADayPickedInTheStartCalendar) {
  Dialogs d;
  std::unique_ptr<TP_Bill2> bill(new TP_Bill2);
  std::unique_ptr<TrStock_Card> card(new TrStock_Card);
  // Both windows must keep the same rule, so one loop checks them. The list holds plain pointers;
  // bill and card own the windows and outlive it.
  const QList<std::pair<QWidget *, std::pair<QDateEdit *, QDateEdit *>>> windows = {
      {bill.get(), {bill->Picker1, bill->Picker2}}, {card.get(), {card->Picker1, card->Picker2}}};
  for (const auto &[w, pickers] : windows) {
    SCOPED_TRACE(w->metaObject()->className());
    auto [start, end] = pickers;
    w->show();
    settle();
    start->setDate(BuddhistTextToDate("06/01/2570"));
    // Set after the start, so the end holds 20/01/2570 when the focus moves begin, whatever
    // setting the start did to it.
    end->setDate(BuddhistTextToDate("20/01/2570"));
    start->setFocus(Qt::MouseFocusReason);
    settle();
    end->setFocus(Qt::MouseFocusReason);   // the start box left unchanged
    settle();
    start->setFocus(Qt::MouseFocusReason);
    settle();
    start->clearFocus();
    settle();
    EXPECT_EQ(DateToBuddhistText(end->date()), "20/01/2570");
    // A day of February picked in the start's calendar.
    Q_EMIT start->calendarWidget()->clicked(BuddhistTextToDate("10/02/2570"));
    settle();
    // The end moves to the last day of the picked month, not to the picked day. The year 2570 is
    // 2027 in the Gregorian calendar, not a leap year, so February ends on the 28th.
    EXPECT_EQ(DateToBuddhistText(end->date()), "28/02/2570");
  }
}

// Without this the TEST_P cases would have no engine to run on.
VELMORA_BOTH_ENGINES(BillingTest);

} // namespace
