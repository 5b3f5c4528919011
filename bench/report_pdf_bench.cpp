// A list report of about 200 Letter pages (page header with the print date, column header, one
// line of Thai text and amounts per row, page footer with the page number and a page sum,
// summary) laid out into the page model and written to a PDF file. Prints the layout and PDF
// times, pages per second and the peak memory of the process.
//   report_pdf_bench [pages] [runs]   (default 200 pages, 3 runs; the best run is reported)
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using report::Font;

static long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

static void define(report::Report &r, int rows) {
  r.setPaper(report::Paper::letter());
  r.setMargins(10, 10, 10, 10);
  auto *h = r.pageHeader(24);
  h->addLabel("Title", {0, 0, 195.9, 0}, QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"),
              Font("EucrosiaUPC", 18, true), report::Align::Center);
  h->addSysData("Printed", {140, 10, 55, 0}, report::SysData::DateTime, Font("CordiaUPC", 12), report::Align::Right);
  h->addHLine("Rule", 0, 22, 195.9);
  auto *c = r.columnHeader(8);
  int col = 0;
  for (const char *t : {"เลขใบสำคัญ", "วันที่", "พนักงาน", "รายการ", "จำนวน", "รวมสุทธิ"})
    c->addLabel(QStringLiteral("Col%1").arg(col), {2.0 + 32 * col++, 1, 30, 0}, QString::fromUtf8(t), Font("EucrosiaUPC", 14, true));
  c->addHLine("ColRule", 0, 7.5, 195.9)->setDotted(true);
  auto *d = r.detail(6.6);
  const Font f("CordiaUPC", 14);
  d->addLineNumber("No", {0, 0, 8, 0}, f);
  d->addField("Inv", {10, 0, 26, 0}, "inv_no", "####-#-######", f);
  d->addField("Date", {38, 0, 24, 0}, "inv_date", {}, f);
  d->addField("Sale", {64, 0, 24, 0}, "sale_no", {}, f);
  d->addField("Name", {90, 0, 50, 0}, "pro_name", {}, f);
  d->addField("Qty", {140, 0, 18, 0}, "pro_qty", "###,###,##0.00", f, report::Align::Right);
  d->addField("Total", {160, 0, 34, 0}, "total", "##,###,##0.00", f, report::Align::Right);
  auto *g = r.addGroupFooter("inv_no", 7);
  g->addLabel("GCap", {90, 0, 40, 0}, QStringLiteral("รวม "), Font("EucrosiaUPC", 14, true));
  g->addSum("GSum", {160, 0, 34, 0}, "total", "##,###,##0.00", Font("CordiaUPC", 14, true));
  auto *pf = r.pageFooter(10);
  pf->addPageNumber("Page", {0, 2, 40, 0}, Font("EucrosiaUPC", 14))->setPrefix(QStringLiteral("หน้า "));
  pf->addSum("PageSum", {160, 2, 34, 0}, "total", "##,###,##0.00", Font("CordiaUPC", 14));
  r.summary(12)->addSum("All", {160, 2, 34, 0}, "total", "##,###,##0.00", Font("CordiaUPC", 16, true));

  report::RowSet set({"inv_no", "inv_date", "sale_no", "pro_name", "pro_qty", "total"});
  const QStringList names = {QStringLiteral("ข้าวผัดกุ้ง"), QStringLiteral("ต้มยำน้ำใส"), QStringLiteral("น้ำแข็งเปล่า"),
                             QStringLiteral("กาแฟเย็น"), QStringLiteral("ผัดไทยกุ้งสด")};
  for (int i = 0; i < rows; ++i)
    set.addRow({QStringLiteral("ABCD1%1").arg(i / 4, 6, 10, QChar('0')), QStringLiteral("31/12/2569"),
                QStringLiteral("S%1").arg(i % 7), names[i % names.size()], double(1 + i % 5), 35.5 * (1 + i % 9)});
  r.setRows(std::move(set));
}

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int wantPages = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
  const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
  QTemporaryDir dir;

  // Rows for the pages asked: a page holds about 30 rows with its group footers.
  report::Report probe("Probe");
  define(probe, 300);
  const int perPage = std::max(1, 300 / std::max(1, probe.prepare().pageCount()));
  int rows = wantPages * perPage;
  for (;;) {
    report::Report sized("Sized");
    define(sized, rows);
    const int n = sized.prepare().pageCount();
    if (n >= wantPages) break;
    rows += (wantPages - n) * perPage;
  }

  double bestLayout = 1e18, bestPdf = 1e18;
  int pages = 0;
  qint64 bytes = 0;
  for (int i = 0; i < runs; ++i) {
    report::Report r("List");
    define(r, rows);
    QElapsedTimer t;
    t.start();
    const report::Document doc = r.prepare();
    const double layoutMs = t.nsecsElapsed() / 1e6;
    t.restart();
    const QString path = dir.filePath(QStringLiteral("list%1.pdf").arg(i));
    report::render::writePdf(doc, path);
    const double pdfMs = t.nsecsElapsed() / 1e6;
    pages = doc.pageCount();
    bytes = QFileInfo(path).size();
    bestLayout = std::min(bestLayout, layoutMs);
    bestPdf = std::min(bestPdf, pdfMs);
    std::printf("run %d: %d rows, %d pages, layout %.1f ms, PDF %.1f ms\n", i + 1, rows, pages, layoutMs, pdfMs);
  }
  const double total = bestLayout + bestPdf;
  std::printf("pages %d (rows %d), PDF %.1f MB\n", pages, rows, bytes / 1e6);
  std::printf("layout  %.1f ms  (%.0f pages/s)\n", bestLayout, pages / (bestLayout / 1000.0));
  std::printf("PDF     %.1f ms  (%.0f pages/s)\n", bestPdf, pages / (bestPdf / 1000.0));
  std::printf("total   %.1f ms  (%.1f pages/s)\n", total, pages / (total / 1000.0));
  std::printf("peak memory %.1f MB\n", peakKb() / 1024.0);
  return 0;
}
