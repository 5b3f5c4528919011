// The report engine on a list report (page header with the print date, column header, one line
// of Thai text and amounts per row, group footers with sums, page footer with the page number
// and a page sum, summary):
//   - writing its page model to a PDF file against the same items drawn bare on QPdfWriter (one
//     font made per layout font, one drawText or line per item), in the same run, interleaved,
//     medians of the rounds; the layout time beside it;
//   - the peak memory of the whole render (a query data set read from an SQLite file, laid out
//     and written to PDF page by page) at 50 and at 5,000 pages, each in a process of its own.
//   report_pdf_bench [pages] [--rounds N]          (default 200 pages, 5 rounds)
//   report_pdf_bench --memory PAGES                (one measured render; prints its peak memory)
#include "bench_shop.inc"

#include "platform/db.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using report::Font;

namespace {

constexpr int kRowsPerPage = 25;   // measured once: rows per Letter page of this layout, with its footers

using bench::median;
using bench::peakKb;

const QStringList kNames = {QStringLiteral("ข้าวผัดกุ้ง"), QStringLiteral("ต้มยำน้ำใส"), QStringLiteral("น้ำแข็งเปล่า"),
                            QStringLiteral("กาแฟเย็น"), QStringLiteral("ผัดไทยกุ้งสด")};

void define(report::Report &r) {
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
}

std::vector<QVariant> rowOf(int i) {
  return {QStringLiteral("ABCD1%1").arg(i / 4, 6, 10, QChar('0')), QStringLiteral("31/12/2569"),
          QStringLiteral("S%1").arg(i % 7), kNames[i % kNames.size()], double(1 + i % 5), 35.5 * (1 + i % 9)};
}

report::RowSet rowsFor(int rows) {
  report::RowSet set({"inv_no", "inv_date", "sale_no", "pro_name", "pro_qty", "total"});
  for (int i = 0; i < rows; ++i) set.addRow(rowOf(i));
  return set;
}

// The page model drawn with nothing but QPainter: fonts made once per layout font, the text drawn
// at its box, rules and frames with their pen.
void drawBare(const report::Document &doc, const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(1);
  QPdfWriter w(&file);
  w.setResolution(1200);
  w.setPageLayout(QPageLayout(QPageSize(doc.paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                              QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter, QMarginsF()));
  QPainter p(&w);
  const double k = w.logicalDpiX() / 25.4;
  QHash<QString, QFont> fontsMade;
  bool first = true;
  for (const report::Page &page : doc.pages) {
    if (!first) w.newPage();
    first = false;
    for (const report::Item &it : page.items) {
      const QRectF r(it.rect.left() * k, it.rect.top() * k, it.rect.width() * k, it.rect.height() * k);
      if (it.kind == report::ItemKind::Text) {
        const QString key = it.font.family + QString::number(it.font.size) + (it.font.bold ? "b" : "");
        auto f = fontsMade.find(key);
        if (f == fontsMade.end()) f = fontsMade.insert(key, fonts::layoutFont(it.font.family, it.font.size, it.font.bold));
        p.setFont(*f);
        const int align = it.align == report::Align::Right ? Qt::AlignRight : it.align == report::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        p.drawText(r, align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, it.text);
      } else {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(0.5, it.penWidth * k));
        pen.setStyle(it.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        if (it.kind == report::ItemKind::HLine) p.drawLine(r.topLeft(), r.topRight());
        else if (it.kind == report::ItemKind::VLine) p.drawLine(r.topLeft(), r.bottomLeft());
        else p.drawRect(r);
        p.setPen(Qt::black);
      }
    }
  }
  p.end();
}

// One render of the given pages from a query on an SQLite file, written to PDF; prints the peak
// memory of the process and the time.
int memoryRun(int pages) {
  QTemporaryDir dir;
  const QString file = dir.filePath("rows.s3db");
  {
    QFile f(file);
    f.open(QIODevice::WriteOnly);
  }
  db::Connection c("sqlite:" + file, "bench_rows");
  c.execDirect("create table rep_rows (line_no integer, inv_no varchar(20), inv_date varchar(10), sale_no varchar(10), "
               "pro_name varchar(50), pro_qty float, total float)");
  {
    db::Transaction t(c);
    const int rows = pages * kRowsPerPage;
    for (int i = 0; i < rows; ++i) {
      const auto v = rowOf(i);
      c.exec("insert into rep_rows values (:l, :a, :b, :c, :d, :e, :f)",
             {{":l", i}, {":a", v[0]}, {":b", v[1]}, {":c", v[2]}, {":d", v[3]}, {":e", v[4]}, {":f", v[5]}});
    }
    t.commit();
  }
  const long before = peakKb();
  db::Query q(c, "select inv_no, inv_date, sale_no, pro_name, pro_qty, total from rep_rows order by line_no");
  report::Report r("List");
  define(r);
  r.setDataSet(q);
  QElapsedTimer t;
  t.start();
  const report::Document doc = r.writePdf(dir.filePath("list.pdf"));
  std::printf("pages %d peak_kb %ld before_kb %ld ms %.0f pdf_mb %.1f\n", doc.pageCount(), peakKb(), before,
              t.nsecsElapsed() / 1e6, QFileInfo(dir.filePath("list.pdf")).size() / 1e6);
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int wantPages = 200, rounds = 5;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == "--memory" && i + 1 < argc) return memoryRun(std::max(1, std::atoi(argv[++i])));
    if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a.toInt() > 0) wantPages = a.toInt();
    else {
      std::fprintf(stderr, "report_pdf_bench [pages] [--rounds N] | --memory PAGES\n");
      return 2;
    }
  }
  QTemporaryDir dir;
  const int rows = wantPages * kRowsPerPage;

  std::vector<double> layout, program, bare;
  int pages = 0;
  for (int i = 0; i < rounds; ++i) {
    report::Report r("List");
    define(r);
    r.setRows(rowsFor(rows));
    QElapsedTimer t;
    t.start();
    const report::Document doc = r.prepare();
    layout.push_back(t.nsecsElapsed() / 1e6);
    pages = doc.pageCount();
    t.restart();
    report::render::writePdf(doc, dir.filePath("program.pdf"));
    program.push_back(t.nsecsElapsed() / 1e6);
    t.restart();
    drawBare(doc, dir.filePath("bare.pdf"));
    bare.push_back(t.nsecsElapsed() / 1e6);
  }
  const double p = median(program), b = median(bare), l = median(layout);
  std::printf("%d pages (%d rows), %d rounds\n", pages, rows, rounds);
  std::printf("layout                        %8.1f ms  (%.0f pages/s)\n", l, pages / (l / 1000));
  std::printf("PDF writing: program %8.1f ms, bare QPainter %8.1f ms, ratio %.2f\n", p, b, p / b);

  // Peak memory of a long and a short render, each in its own process.
  auto child = [&](int n) {
    QProcess proc;
    proc.start(QCoreApplication::applicationFilePath(), {"--memory", QString::number(n)});
    proc.waitForFinished(-1);
    const QString out = QString::fromUtf8(proc.readAllStandardOutput()).trimmed();
    const QStringList f = out.split(' ');
    if (f.size() < 10) {
      std::fprintf(stderr, "memory run of %d pages failed: %s %s\n", n, qPrintable(out),
                   qPrintable(QString::fromUtf8(proc.readAllStandardError())));
      std::exit(1);
    }
    std::printf("render of %5d pages from a query to PDF: peak %.1f MB (%.1f MB before the render), %s ms, PDF %s MB\n",
                f[1].toInt(), f[3].toDouble() / 1024, f[5].toDouble() / 1024, qPrintable(f[7]), qPrintable(f[9]));
    return f[3].toDouble();
  };
  const double small = child(50), large = child(5000);
  std::printf("peak memory 5,000 pages / 50 pages: %.2f\n", large / small);
  return 0;
}
