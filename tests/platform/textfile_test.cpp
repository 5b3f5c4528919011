/*
 * Checks the code page 874 conversion byte by byte against Qt's decoder, then the line ends,
 * trimming and failure result of the file helpers in a temporary folder.
 */
#include "platform/textfile.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Cp874, AgreesWithQtCodecOnEveryByte) {
  QStringDecoder qt("windows-874");
  ASSERT_TRUE(qt.isValid());
  for (int b = 0; b < 256; ++b) {
    const QByteArray one(1, char(b));
    const QString ours = textfile::fromCp874(one);
    const QString theirs = QStringDecoder("windows-874").decode(one);
    // Only the bytes that the code page leaves unassigned may decode to the replacement
    // character: ASCII and the Thai letters, vowels, tone marks and digits always map.
    const bool assigned = b < 0x80 || (b >= 0xA1 && b <= 0xDA) || (b >= 0xDF && b <= 0xFB);
    // A byte without a character has nothing to compare or convert back, so it leaves the loop
    // here.
    if (ours == QString(QChar(0xFFFD))) {
      EXPECT_FALSE(assigned) << "byte " << b;
      continue;
    }
    EXPECT_EQ(ours, theirs) << "byte " << b;
    EXPECT_EQ(textfile::toCp874(ours), one) << "byte " << b;
  }
}

TEST(Cp874, UnmappableBecomesQuestionMark) {
  // The first two have bytes of their own, A1 and 80; the Chinese character has none and becomes
  // one question mark.
  EXPECT_EQ(textfile::toCp874(QStringLiteral("ก€中")), QByteArray("\xA1\x80?"));
}

TEST(TextFile, LinesEndInCrLfAndStartFilesAreTrimmed) {
  QTemporaryDir dir;
  const QString p = dir.filePath("a.txt");
  ASSERT_TRUE(textfile::writeCp874Lines(p, {QStringLiteral("ไทย"), "x"}));
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\xE4\xB7\xC2\r\nx\r\n"));
  f.close();
  ASSERT_TRUE(textfile::writeCp874(p, QStringLiteral("  /shop/\r\n")));
  EXPECT_EQ(textfile::readStartFile(p), QStringLiteral("/shop/"));
  // The parent folder is not created on the way; the write returns false.
  EXPECT_FALSE(textfile::writeCp874Lines(dir.filePath("missing/a.txt"), {"x"}));
}
