// Rows and pages kept out of memory: what goes into a row spool or a page spool comes back as it
// went in, whether the spool stayed in memory or went to its temporary file, and a report laid
// out from a spool and previewed from its page spool is the report laid out in memory.
#include "platform/report/page_spool.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/row_spool.h"

#include <QDate>
#include <QLabel>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Sets the memory limits of both spools for one test, and back.
struct SpoolLimits {
  qint64 rows = report::RowSpool::memoryLimit();
  SpoolLimits(qint64 rowBytes, qint64 pageBytes) {
    report::RowSpool::setMemoryLimit(rowBytes);
    report::PageSpool::setMemoryLimit(pageBytes);
  }
  ~SpoolLimits() {
    report::RowSpool::setMemoryLimit(rows);
    report::PageSpool::setMemoryLimit(16 * 1024 * 1024);
  }
};

// The values a query hands back, nulls with their type among them.
std::vector<QVariant> sampleRow(int i) {
  return {QVariant(double(i) / 3.0),
          QVariant(-0.0),
          QVariant(qlonglong(1) << 40 | i),
          QVariant(i),
          QVariant(i % 2 == 0),
          QVariant(QStringLiteral("ข้าวผัดกุ้ง %1").arg(i)),
          QVariant(QString("")),
          QVariant(QMetaType::fromType<QString>()),
          QVariant(QMetaType::fromType<double>()),
          QVariant(),
          QVariant(QDate(2024, 1, 1).addDays(i))};
}

TEST(RowSpool, ValuesComeBackAsTheyWentInFromMemoryAndFromItsFile) {
  const QStringList fields = {"d", "negzero", "big", "i", "b", "thai", "empty", "nulltext", "nullnum", "none", "date"};
  for (const qint64 limit : {qint64(64) << 20, qint64(1)}) {
    SpoolLimits limits(limit, 16 << 20);
    report::RowSpool spool(fields);
    const int n = 1000;   // some full blocks and a part block after them
    for (int i = 0; i < n; ++i) spool.addRow(sampleRow(i));
    EXPECT_EQ(spool.size(), n);
    EXPECT_EQ(spool.onDisk(), limit == 1);
    EXPECT_EQ(spool.fieldIndex("THAI"), 5);
    EXPECT_EQ(spool.fieldIndex("missing"), -1);
    auto same = [](const QVariant &got, const QVariant &want) {
      if (got.metaType() != want.metaType() || got.isNull() != want.isNull()) return false;
      if (want.metaType().id() == QMetaType::Double && !want.isNull())
        return std::signbit(got.toDouble()) == std::signbit(want.toDouble()) && got.toDouble() == want.toDouble();
      return got == want;
    };
    // read out of order, as a grid that jumps to the end and back
    for (int r : {n - 1, 0, 517, 255, 256, 999, 3}) {
      const auto want = sampleRow(r);
      for (int f = 0; f < fields.size(); ++f)
        EXPECT_TRUE(same(spool.at(r, f), want[std::size_t(f)])) << "row " << r << " field " << f << " limit " << limit;
    }
    EXPECT_FALSE(spool.at(n, 0).isValid());
    int count = 0;
    for (report::RowSpool::Reader rd(spool); rd.next(); ++count) {
      ASSERT_EQ(rd.index(), count);
      ASSERT_TRUE(same(rd.values()[5], sampleRow(count)[5]));
    }
    EXPECT_EQ(count, n);
  }
}

// A list with groups, sums, line numbers and a logo on every page.
void defineList(report::Report &r) {
  r.setPaper(report::Paper::a4());
  QImage logo(20, 10, QImage::Format_RGB32);
  logo.fill(Qt::red);
  auto *head = r.pageHeader(14);
  head->addPicture("Logo", {0, 0, 20, 10})->setImage(logo);
  head->addPageNumber("Page", {150, 0, 30, 0})->setPrefix(QStringLiteral("หน้า "));
  auto *d = r.detail(5);
  d->addLineNumber("No", {0, 0, 10, 5});
  d->addField("Name", {10, 0, 60, 5}, "name");
  d->addField("Amt", {70, 0, 30, 5}, "amount", "##,###,##0.00", {}, report::Align::Right);
  d->addHLine("Rule", 0, 4.8, 100)->setDotted(true);
  auto *g = r.addGroupFooter("grp", 6);
  g->addField("G", {0, 0, 20, 5}, "grp");
  g->addSum("GSum", {70, 0, 30, 5}, "amount", "##,###,##0.00");
  r.pageFooter(8)->addSum("PSum", {70, 0, 30, 5}, "amount", "##,###,##0.00");
  r.summary(6)->addSum("All", {70, 0, 30, 5}, "amount", "##,###,##0.00");
}

TEST(PageSpool, AReportFromARowSpoolPreviewedFromItsPageSpoolIsTheReportInMemory) {
  SpoolLimits limits(1, 1);   // both spools go to their files at once
  report::RowSet mem({"grp", "name", "amount"});
  auto spool = std::make_shared<report::RowSpool>(QStringList{"grp", "name", "amount"});
  for (int i = 0; i < 900; ++i) {
    const QString grp = QStringLiteral("G%1").arg(i / 11, 3, 10, QChar('0'));
    const QString name = QStringLiteral("รายการที่ %1").arg(i);
    const double amount = (i % 17) * 1.25;
    mem.addRow({grp, name, amount});
    spool->addRow({grp, name, amount});
  }
  report::Report inMemory("List");
  defineList(inMemory);
  inMemory.setRows(mem);
  const report::Document want = inMemory.prepare();
  ASSERT_GE(want.pageCount(), 20);

  report::Report spooled("List");
  defineList(spooled);
  spooled.setRows(std::shared_ptr<const report::RowSpool>(spool));
  const report::Document got = spooled.prepareSpooled();
  ASSERT_TRUE(got.spool);
  EXPECT_TRUE(got.spool->onDisk());
  EXPECT_TRUE(got.pages.empty());
  ASSERT_EQ(got.pageCount(), want.pageCount());
  for (int p : {want.pageCount() - 1, 0, 7, want.pageCount() - 1}) {
    const report::Page page = got.page(p);
    const report::Page &w = want.pages[std::size_t(p)];
    EXPECT_EQ(page.number, w.number);
    EXPECT_EQ(page.sizeMm, w.sizeMm);
    ASSERT_EQ(page.items.size(), w.items.size()) << p;
    for (std::size_t i = 0; i < w.items.size(); ++i) {
      const report::Item &a = page.items[i], &b = w.items[i];
      EXPECT_TRUE(a.kind == b.kind && a.name == b.name && a.band == b.band && a.rect == b.rect && a.text == b.text &&
                  a.font == b.font && a.align == b.align && a.dotted == b.dotted && a.opaque == b.opaque &&
                  a.penWidth == b.penWidth && a.color == b.color && a.image == b.image)
          << "page " << p << " item " << i << " " << b.name.toStdString();
    }
  }
  // a second render from the same rows, as the preview's print button makes, comes out the same
  EXPECT_EQ(spooled.prepare().texts(), want.texts());

  // the preview window pages through the spool to the last page
  report::PreviewWindow w(got, {}, {});
  w.lastPage();
  EXPECT_EQ(w.currentPage(), want.pageCount() - 1);
  EXPECT_EQ(w.findChild<QLabel *>("PreviewPageLabel")->text(),
            QStringLiteral("หน้า %1 / %1").arg(want.pageCount()));
  EXPECT_FALSE(w.findChild<QLabel *>("PreviewPage")->pixmap().isNull());
}

} // namespace
