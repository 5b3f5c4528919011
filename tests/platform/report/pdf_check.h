#pragma once
// Reading a report's PDF file back in tests: the text layer through pdftotext, compared without
// the Thai combining marks (the PDF writer does not keep them whole in the text layer), and a page
// rendered to an image through pdftoppm.
//
//   const QString pdf = dir.filePath("tax_invoice.pdf");
//   rep.writePdf(pdf);
//   if (!reporttest::havePoppler()) GTEST_SKIP();
//   EXPECT_TRUE(reporttest::pdfHas(pdf, QStringLiteral("หนึ่งร้อยเจ็ดบาทถ้วน")));
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace reporttest {

inline bool havePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// Removes the combining marks U+0E31, U+0E34 to U+0E3A and U+0E47 to U+0E4E. The text layer also
// writes marks as the Thai fonts' shifted mark glyphs (private-use U+F700 to U+F71F) and sara am
// as nikhahit and sara aa: those marks go too, and sara am stands as sara aa.
inline QString withoutMarks(const QString &s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    const ushort u = c.unicode();
    if (u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) || (u >= 0x0E47 && u <= 0x0E4E)) continue;
    if (u >= 0xF700 && u <= 0xF71F) continue;
    out += u == 0x0E33 ? QChar(0x0E32) : c;
  }
  return out;
}

// The output of a program (empty when it fails).
inline QString runTool(const QString &program, const QStringList &args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text layer of the PDF file (all pages, or page `page` from 1), as pdftotext reads it.
inline QString pdfText(const QString &pdf, int page = 0) {
  QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  args << pdf << QStringLiteral("-");
  return runTool(QStringLiteral("pdftotext"), args);
}

// Whether the PDF's text holds the text, once marks, blanks and line ends are removed from both.
inline bool pdfHas(const QString &pdf, const QString &text, int page = 0) {
  auto flat = [](QString s) {
    s = withoutMarks(s);
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\f'));
    return s;
  };
  return flat(pdfText(pdf, page)).contains(flat(text));
}

// One page of the PDF as an image at the resolution (pixels per inch); a null image on failure.
inline QImage pdfPage(const QString &pdf, int page, int dpi, const QString &pngBase) {
  runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                                       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, pngBase});
  return QImage(pngBase + QStringLiteral(".png"));
}

} // namespace reporttest
