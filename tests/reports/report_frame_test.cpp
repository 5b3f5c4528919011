// The report window frame: the period rebuild per dialect, the kind digit, fixed-point totals,
// and a long processing that the user cancels.
#include "reports/buy_sale_attrib.h"
#include "report_fixture.h"
#include "support/print_check.h"

#include "platform/report/byte_spool.h"
#include "platform/report/row_spool.h"

#include <QLayout>
#include <QTableView>
#include <QToolButton>
#include <QTimer>

using namespace reptest;

namespace {

TEST(ReportFrame, DialectFragmentsKindDigitAndFixedSums) {
  EXPECT_EQ(reports::dateKeyExpr("1", "T.inv_date"),
            "concat(substring(T.inv_date,7,4), substring(T.inv_date,4,2), substring(T.inv_date,1,2))");
  EXPECT_EQ(reports::dateKeyExpr("2", "T.inv_date"),
            "substring(T.inv_date,7,4) + substring(T.inv_date,4,2) + substring(T.inv_date,1,2)");
  EXPECT_EQ(reports::dateKeyExpr("4", "T.inv_date"), "substr(T.inv_date,7,4) || substr(T.inv_date,4,2) || substr(T.inv_date,1,2)");
  EXPECT_EQ(reports::dateKeyExpr("5", "T.inv_date"), "");
  EXPECT_EQ(reports::periodKey("31/01/2567"), "25670131");
  EXPECT_EQ(reports::kindDigit("0", true), "1");
  EXPECT_EQ(reports::kindDigit("1", false), "4");
  EXPECT_EQ(reports::kindDigit("x", true), "");
  reports::FixedSum s;
  for (int i = 0; i < 10; ++i) s.add(0.1);   // summed in ten-thousandths, not as doubles
  EXPECT_EQ(s.units(), 10000);
  s.add(-0.00004);
  EXPECT_EQ(s.units(), 10000);
  EXPECT_EQ(reports::money(-1234.5), "-1,234.50");
}

// The kind digit compares as a bare number on dialect "2" only, and as text there too for the
// best-seller report's purchases.
// A text column after a column of right-aligned numbers keeps apart from them, in the column
// titles and in the lines, in either orientation; texts after texts and numbers after anything
// stay where their columns start.
TEST(ReportFrame, ListReportTextsKeepApartFromTheNumbersBeforeThem) {
  using namespace reports;
  const QList<ReportColumn> cols = {{QStringLiteral("เลขใบสำคัญ"), "no", 25},
                                    {QStringLiteral("จำนวนเงิน"), "amount", 22, kMask},
                                    {QStringLiteral("หมายเหตุ"), "note", 30},
                                    {QStringLiteral("ชื่อลูกค้า"), "name", 40},
                                    {QStringLiteral("อัตราคอมฯ"), "rate", 20, kMask},
                                    {QStringLiteral("เงินค่าคอมฯ"), "com", 22, kMask},
                                    {QStringLiteral("ชื่อผู้รับเงิน"), "sign", 30}};
  for (const auto o : {report::Orientation::Portrait, report::Orientation::Landscape}) {
    SCOPED_TRACE(o == report::Orientation::Portrait ? "portrait" : "landscape");
    report::Report r;
    buildListReport(r, QStringLiteral("ผลงานพนักงานขาย"), cols, o);
    report::RowSet rows({"no", "amount", "note", "name", "rate", "com", "sign"});
    rows.addRow({"BILL1000003", 99999999.99, QStringLiteral("ส่งของแล้ว"), QStringLiteral("ลูกค้าทั่วไป"), 100, 99999999.99,
                 QStringLiteral("สมหญิง รักงาน")});
    r.setRows(rows);
    const report::Document doc = r.prepare();
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page page = doc.page(0);
    EXPECT_EQ(printcheck::textsRunTogether(page, report::BandType::ColumnHeader), QStringList());
    EXPECT_EQ(printcheck::textsRunTogether(page, report::BandType::Detail), QStringList());
    EXPECT_DOUBLE_EQ(page.find("h_note")->rect.left(), 10 + columnTextLeft(cols, "note"));
    EXPECT_GT(columnTextLeft(cols, "note"), columnLeft(cols, "note"));
    EXPECT_DOUBLE_EQ(page.find("d_name")->rect.left(), 10 + columnLeft(cols, "name"));
    EXPECT_DOUBLE_EQ(columnTextLeft(cols, "name"), columnLeft(cols, "name"));
    EXPECT_DOUBLE_EQ(page.find("d_rate")->rect.left(), 10 + columnLeft(cols, "rate"));
  }
}

TEST(ReportFrame, KindValueByDialect) {
  struct Case {
    const char *id, *digit;
    bool numberOnDialect2;
    QVariant expected;
  };
  for (const Case &c : {Case{"2", "2", true, QVariant(2)}, Case{"2", "4", false, QVariant(QStringLiteral("4"))},
                        Case{"1", "1", true, QVariant(QStringLiteral("1"))}, Case{"4", "3", true, QVariant(QStringLiteral("3"))}}) {
    const QVariant v = reports::kindValue(c.id, c.digit, c.numberOnDialect2);
    EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.id << " " << c.digit;
    EXPECT_EQ(v, c.expected) << c.id << " " << c.digit;
  }
}

// The line report by detail on one long document.
class ReportFrameTest : public ShopFixture {
protected:
  // The window with the period of January 2567, on one document of these lines.
  Trbuy_sale_attrib *openOn(const QList<Line> &lines) {
    {
      db::Transaction t(shop->conn());
      sale(*shop, "ABCD2000001", "10/01/2567", "2", "Ann", "S1", "Somchai", 0, lines);
      t.commit();
    }
    auto *w = open<Trbuy_sale_attrib>("Trbuy_sale_attrib");
    if (w) setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
    return w;
  }
  // Seven hundred lines of one baht each.
  static QList<Line> bahtLines() { return QList<Line>(700, Line{"P1", "x", 1, 1, 1, 0, 1, 3, ""}); }
  ScriptedDialogs d;
};

TEST_P(ReportFrameTest, CancelledProcessingShowsNoRows) {
  auto *w = openOn(bahtLines());
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  EXPECT_EQ(w->rowCount(), 700);
  EXPECT_TRUE(enabled(w, "SpeedButton8"));
  // the cancel button is pressed while the rows are being read
  QTimer::singleShot(0, w, [w] { w->cancelProcessing(); });
  click(w, "SpeedButton3");
  EXPECT_TRUE(w->lastProcessingCancelled());
  EXPECT_EQ(w->rowCount(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  closeWindow(w);
}

// Rows kept in the spool's temporary file show in the grid, sum into the totals and preview as
// the same rows kept in memory.
TEST_P(ReportFrameTest, RowsKeptOnDiskShowSumAndPreviewAsInMemory) {
  QList<Line> lines;
  for (int i = 0; i < 700; ++i) {
    const double price = 10 + (i % 37) * 0.25;
    lines << Line{"P1", QStringLiteral("ข้าว %1").arg(i), 1, price, price, price * 0.07, price * 1.07, 3,
                  i % 3 ? QStringLiteral("เผ็ด") : QString("")};
  }
  auto *w = openOn(lines);
  ASSERT_NE(w, nullptr);
  auto *grid = w->findChild<QTableView *>("DBGrid1");
  auto seen = [&] {
    click(w, "SpeedButton3");
    QStringList out = {text(w, "Label12"), text(w, "Label6")};
    QAbstractItemModel *m = grid->model();
    for (int r : {m->rowCount() - 1, 0, 300})
      for (int c = 0; c < m->columnCount(); ++c) out << m->data(m->index(r, c)).toString();
    ReportCapture cap;
    report::Capture::setNow(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
    click(w, "SpeedButton4");
    out << report::Capture::last().document.texts();
    return out;
  };
  const QStringList inMemory = seen();
  EXPECT_FALSE(w->rows().onDisk());
  const qint64 limit = report::RowSpool::memoryLimit();
  report::RowSpool::setMemoryLimit(1);
  const QStringList onDisk = seen();
  EXPECT_TRUE(w->rows().onDisk());
  report::RowSpool::setMemoryLimit(limit);
  EXPECT_EQ(w->rowCount(), 700);
  EXPECT_EQ(onDisk, inMemory);
  EXPECT_TRUE(inMemory.contains(QStringLiteral("ข้าว 699")));
  closeWindow(w);
}

// A temporary file that cannot be written stops the processing with its Thai message: no row of
// the part read stays in the grid and the report buttons are off.
TEST_P(ReportFrameTest, AnUnwritableTemporaryFileStopsTheProcessingWithNoRows) {
  auto *w = openOn(bahtLines());
  ASSERT_NE(w, nullptr);
  const qint64 limit = report::RowSpool::memoryLimit();
  report::ByteSpool::setFolder(shop->file("no such folder"));
  report::RowSpool::setMemoryLimit(1);
  click(w, "SpeedButton3");
  report::RowSpool::setMemoryLimit(limit);
  report::ByteSpool::setFolder({});
  ASSERT_EQ(d.texts().size(), 1);
  EXPECT_TRUE(d.texts()[0].startsWith(QStringLiteral("ไม่สามารถเก็บหน้าและรายการของรายงานไว้ในแฟ้มชั่วคราวได้")));
  EXPECT_EQ(w->rowCount(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton4"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  click(w, "SpeedButton3");   // with room again, the same processing reads every row
  EXPECT_EQ(w->rowCount(), 700);
  closeWindow(w);
}

// While a processing runs, its hidden process button keeps its place in the row: the buttons
// beside it stay where the pointer expects them, then and after.
TEST_P(ReportFrameTest, TheProcessButtonHiddenWhileProcessingKeepsItsPlace) {
  for (const char *cls : {"Trep_com_cust", "Trep_history_pro", "Trep_history_na"}) {
    SCOPED_TRACE(cls);
    auto *w = open<reports::ReportWindow>(QString::fromLatin1(cls));
    ASSERT_NE(w, nullptr);
    auto *process = child<QToolButton>(w, "SpeedButton1");
    ASSERT_NE(process, nullptr);
    QList<QPair<QToolButton *, QRect>> others;
    for (auto *b : w->findChildren<QToolButton *>())
      if (b != process && b->parentWidget() == w && b->isVisible()) others.append({b, b->geometry()});
    ASSERT_GE(others.size(), 2);
    const auto expectInPlace = [&] {
      w->layout()->activate();
      drive::settle();
      for (const auto &[b, place] : others) EXPECT_EQ(b->geometry(), place) << b->objectName().toStdString();
    };
    {
      const reports::HiddenWhileProcessing hidden(process);
      expectInPlace();
      EXPECT_FALSE(process->isVisible());
    }
    expectInPlace();
    EXPECT_TRUE(process->isVisible());
    EXPECT_FALSE(process->sizePolicy().retainSizeWhenHidden());
    closeWindow(w);
  }
}

VELMORA_BOTH_ENGINES(ReportFrameTest);

} // namespace

namespace {

// Every report window that the reports menu opens by class name is built and registered.
TEST(ReportFrame, EveryReportMenuWindowIsRegistered) {
  for (const char *c : {"Trbuy_sale_lod", "Trep_history_pro", "Trep_history_na", "TBest_Buy", "Trep_sale_com",
                        "Trbuy_sale_name", "Trep_com_cust", "Trpay_com", "TsTax", "TbTax", "TRep_profit_Graph", "Trepcust",
                        "TrPro", "TRproduct_Budget", "Trep_sale_restaurant", "Trep_sale_room", "Trep_restaurant_only",
                        "Trbuy_sale_attrib", "Trepbooking_lock", "Trep_room_status"})
    EXPECT_TRUE(windows::isRegistered(c)) << c;
}

class ReportDialectTest : public ReportTest {};

// An installation identifier outside "1" to "4" builds no statement: the standard error box, and
// the window stays open with an empty grid.
TEST_P(ReportDialectTest, UnknownInstallIdShowsTheErrorBox) {
  globals().install_id = "9";
  for (const char *c : {"Trbuy_sale_lod", "TBest_Buy", "Trep_sale_com", "Trbuy_sale_attrib", "TRep_profit_Graph"}) {
    auto *w = open<reports::ReportWindow>(c);
    ASSERT_NE(w, nullptr) << c;
    setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
    d.clear();
    click(w, "SpeedButton3");
    EXPECT_EQ(d.texts().size(), 1) << c;
    EXPECT_EQ(w->rowCount(), 0) << c;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c;
    closeWindow(w);
  }
}

VELMORA_BOTH_ENGINES(ReportDialectTest);

} // namespace
