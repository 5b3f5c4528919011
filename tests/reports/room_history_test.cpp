// Booking history and room usage history: the date modes, the room choice, the room names and
// the dates shown.
#include "reports/room_history.h"
#include "report_fixture.h"

#include "platform/textfile.h"

#include <QLocale>

using namespace reptest;

namespace {

void room(TestShop &s, int index, const QString &no, const QString &name) {
  s.exec("update accessory set accessory_no = :n, accessory_name = :m where acc_index = :i",
         {{":n", no}, {":m", name}, {":i", index}});
}

// Every test starts with the first room named R1 "Garden" and its dialogs scripted.
class RoomHistoryTest : public ShopFixture {
protected:
  void arrange() override { room(*shop, 1, "R1", "Garden"); }
  ScriptedDialogs d;
};

void setDates(QWidget *w, const QDate &from, const QDate &to) {
  w->findChild<QDateEdit *>("DateTimePicker1")->setDate(from);
  w->findChild<QDateEdit *>("DateTimePicker2")->setDate(to);
}

TEST_P(RoomHistoryTest, BookingsByDateMode) {
  room(*shop, 2, "R2", "Sea");
  room(*shop, 3, "R1", "Old name");
  for (auto [room, beg, end] : {std::tuple{"R1", "2567/01/05", "2567/01/07"}, std::tuple{"R2", "2567/01/10", "2567/01/12"},
                                std::tuple{"R9", "2567/01/20", "2567/01/25"}})
    shop->exec("insert into h_booking_detail (room_no, mem_no, mem_name, fg_book, book_beg, book_end) values (:r, 'M1', "
               "'Guest', '1', :b, :e)",
               {{":r", room}, {":b", beg}, {":e", end}});
  auto *w = open<Trepbooking_lock>("Trepbooking_lock");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->findChild<QWidget *>("DateTimePicker2")->isVisibleTo(w));
  // "from the date": starts on or before the from date, or ends on or after the to date
  setDates(w, be(6, 1, 2567), be(24, 1, 2567));
  click(w, "Button12");
  EXPECT_EQ(column(w, "room_no"), QStringList({"R1", "R9"}));
  EXPECT_EQ(column(w, "m_room_name"), QStringList({"Garden", ""}));
  EXPECT_EQ(column(w, "mbook_beg"), QStringList({"05/01/2567", "20/01/2567"}));
  // "between": the bookings that start in the period
  w->RadioGroup3->setItemIndex(2);
  EXPECT_TRUE(w->findChild<QWidget *>("DateTimePicker2")->isVisibleTo(w));
  setDates(w, be(6, 1, 2567), be(20, 1, 2567));
  click(w, "Button12");
  EXPECT_EQ(column(w, "room_no"), QStringList({"R2", "R9"}));
  // "exactly" and one room
  w->RadioGroup3->setItemIndex(1);
  w->RadioGroup5->setItemIndex(1);
  type(w, "Edit1", "R2");
  setDates(w, be(10, 1, 2567), be(12, 1, 2567));
  enter(w, "Edit1");
  EXPECT_EQ(column(w, "room_no"), QStringList({"R2"}));
  ReportCapture cap;
  click(w, "SpeedButton7");
  EXPECT_EQ(report::Capture::last().document.text("d_m_room_name"), "Sea");
  click(w, "SpeedButton8");
  const QByteArray csv = readFile(csvPath(*shop, QStringLiteral("รายงานการจองห้องพัก.csv")));
  const QStringList head = textfile::fromCp874(csv.left(csv.indexOf("\r\n"))).split(',');
  EXPECT_EQ(head.size(), 23);
  EXPECT_EQ(head[17], "'m_room_name'");
  EXPECT_EQ(head.last(), "'mbook_end'");
  closeWindow(w);
}

TEST_P(RoomHistoryTest, RoomUseByStateAndRoom) {
  sale(*shop, "ABCD2000040", "05/01/2567", "1", "Ann", "S1", "Somchai", 0, {{"R1", "room", 1, 500, 500, 0, 500, 0}}, "10:00:00", "R1");
  sale(*shop, "ABCD2000041", "06/01/2567", "1", "Bob", "S1", "Somchai", 0,
       {{"R1", "room", 1, 500, 500, 0, 500, 0}, {"R1", "room", 1, 500, 500, 0, 500, 0}, {"P1", "x", 1, 5, 5, 0, 5, 3}},
       "10:00:00", "R1");
  shop->exec("update invoice set time_begin = '2567/01/01', time_end = '2567/01/31', fg_clear = '1' where inv_no = 'ABCD2000041'");
  shop->exec("update invoice set time_begin = '2567/01/05', time_end = '2567/01/06' where inv_no = 'ABCD2000040'");
  auto *w = open<Trep_room_status>("Trep_room_status");
  ASSERT_NE(w, nullptr);
  // in use, covering the whole period: one row per room-charge line
  setDates(w, be(10, 1, 2567), be(20, 1, 2567));
  click(w, "Button12");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000041", "ABCD2000041"}));
  EXPECT_EQ(column(w, "mtime_begin"), QStringList({"01/01/2567", "01/01/2567"}));
  EXPECT_EQ(column(w, "maccessory_name"), QStringList({"Garden", "Garden"}));
  // every state, starting in the period, newest end first
  w->RadioGroup1->setItemIndex(2);
  w->RadioGroup3->setItemIndex(2);
  w->RadioGroup2->setItemIndex(3);
  setDates(w, be(1, 1, 2567), be(5, 1, 2567));
  click(w, "Button12");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000041", "ABCD2000041", "ABCD2000040"}));
  EXPECT_TRUE(d.texts().isEmpty());
  // a use date in another form is shown empty and said once
  shop->exec("update invoice set time_end = '10:00:00' where inv_no = 'ABCD2000040'");
  click(w, "Button12");
  EXPECT_EQ(w->str(2, "mtime_end"), "");
  EXPECT_EQ(d.texts(), QStringList({QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ")}));
  // The print names its period in the Buddhist era, whatever the workstation's date format.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ReportCapture cap;
  click(w, "SpeedButton7");
  QLocale::setDefault(before);
  EXPECT_EQ(report::Capture::last().document.text("period"),
            QStringLiteral("ตั้งแต่วันที่ 01/01/2567     ถึงวันที่ 05/01/2567"));
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(RoomHistoryTest);

} // namespace
