// Barcode symbols: EAN-13 completion and check digits, and the bars of EAN-13, Code 128 and
// Code 39 read back with the symbologies' own tables.
#include "platform/barcode.h"
#include "platform/barcode_widget.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>

namespace {

// --- EAN-13 by its tables --------------------------------------------------------------------

const char *const kEanL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
const char *const kEanParity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                    "LGGLLG", "LGGGLG", "LGLGLG", "LGLGGL", "LGGLGL"};

QString eanModules(const QString &code13) {
  auto l = [](int d) { return QString::fromLatin1(kEanL[d]); };
  auto r = [&](int d) {
    QString s = l(d);
    for (QChar &c : s) c = c == '1' ? QChar('0') : QChar('1');
    return s;
  };
  auto g = [&](int d) {
    QString s = r(d);
    std::reverse(s.begin(), s.end());
    return s;
  };
  const int first = code13[0].digitValue();
  QString out = QStringLiteral("101");
  for (int i = 1; i <= 6; ++i) {
    const int d = code13[i].digitValue();
    out += kEanParity[first][i - 1] == 'L' ? l(d) : g(d);
  }
  out += QStringLiteral("01010");
  for (int i = 7; i <= 12; ++i) out += r(code13[i].digitValue());
  out += QStringLiteral("101");
  return out;
}

TEST(Ean13, CheckDigitsOfKnownCodes) {
  EXPECT_EQ(barcode::ean13CheckDigit("400638133393"), 1);   // 4006381333931
  EXPECT_EQ(barcode::ean13CheckDigit("590123412345"), 7);   // 5901234123457
  EXPECT_EQ(barcode::ean13CheckDigit("978020137962"), 4);   // a book number 978-0-201-37962-4
  EXPECT_EQ(barcode::ean13CheckDigit("885000000011"), 9);
  EXPECT_EQ(barcode::ean13CheckDigit("000000000000"), 0);
  EXPECT_EQ(barcode::ean13CheckDigit("88500000001"), -1);   // eleven digits
  EXPECT_EQ(barcode::ean13CheckDigit("88500000001X"), -1);
}

TEST(Ean13, CompletionRule) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"400638133393", "4006381333931"},       // twelve characters: the check digit is added
      {"4006381333931", "4006381333931"},      // a right check digit stays
      {"4006381333930", "4006381333931"},      // a wrong one is replaced
      {"4006381333935Y", "4006381333931Y"},    // the 13th character of a longer code is replaced
      {"40063813339X", "40063813339X"},        // not all digits: unchanged
      {"40063813339", "40063813339"},          // shorter: unchanged
      {"ABC", "ABC"},
      {"", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(barcode::completeEan13(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST(Ean13, BarsFollowTheTables) {
  for (const char *code : {"4006381333931", "5901234123457", "9780201379624", "8850000000119", "0000000000000",
                           "1234567890128"}) {
    const barcode::Symbol s = barcode::encode(barcode::Symbology::Ean13, QString::fromLatin1(code).left(12));
    ASSERT_TRUE(s.ok) << code << " " << s.errorText.toStdString();
    EXPECT_EQ(s.code, QString::fromLatin1(code));
    EXPECT_EQ(s.humanText, QString::fromLatin1(code));
    EXPECT_EQ(s.modules, eanModules(QString::fromLatin1(code))) << code;
    ASSERT_EQ(s.longBar.size(), 95u);
    EXPECT_TRUE(s.longBar[0] && s.longBar[46] && s.longBar[94]);
    EXPECT_FALSE(s.longBar[3] || s.longBar[50]);
  }
  // A wrong check digit is printed corrected, bars and digits alike.
  const barcode::Symbol fixed = barcode::encode(barcode::Symbology::Ean13, "4006381333935");
  ASSERT_TRUE(fixed.ok);
  EXPECT_EQ(fixed.humanText, "4006381333931");
  EXPECT_EQ(fixed.modules, eanModules("4006381333931"));
}

TEST(Ean13, CodesThatCannotBeDrawn) {
  for (const char *code : {"", "12345", "ABCDEFGHIJKL", "40063813339"}) {
    const barcode::Symbol s = barcode::encode(barcode::Symbology::Ean13, QString::fromLatin1(code));
    EXPECT_FALSE(s.ok) << code;
    EXPECT_FALSE(s.errorText.isEmpty());
  }
}

// --- Code 128 by its table -------------------------------------------------------------------

const char *const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};

// Element widths (bar, space, bar, ...) of a module string.
QString widths(const QString &modules) {
  QString out;
  int i = 0;
  while (i < modules.size()) {
    int j = i;
    while (j < modules.size() && modules[j] == modules[i]) ++j;
    out += QString::number(j - i);
    i = j;
  }
  return out;
}

// Reads a Code 128 symbol back into its symbol values (start, data, check); empty when a symbol
// is not in the table or the stop pattern is missing.
std::vector<int> readCode128(const QString &modules) {
  std::map<QString, int> byPattern;
  for (int v = 0; v < 107; ++v) byPattern[QString::fromLatin1(kCode128[v])] = v;
  std::vector<int> values;
  if (modules.size() < 13 || (modules.size() - 13) % 11 != 0) return {};
  if (widths(modules.right(13)) != QLatin1String("2331112")) return {};
  for (int at = 0; at + 13 < modules.size(); at += 11) {
    if (modules[at] != '1') return {};
    auto it = byPattern.find(widths(modules.mid(at, 11)));
    if (it == byPattern.end()) return {};
    values.push_back(it->second);
  }
  return values;
}

// The text of code set B and C values (no shifts: the texts below need none).
QString code128Text(const std::vector<int> &values) {
  QString out;
  int set = values[0] == 105 ? 'C' : values[0] == 104 ? 'B' : 'A';
  for (std::size_t i = 1; i + 1 < values.size(); ++i) {
    const int v = values[i];
    if (v == 99) set = 'C';
    else if (v == 100 && set != 'B') set = 'B';
    else if (v == 101 && set != 'A') set = 'A';
    else if (set == 'C') out += QStringLiteral("%1").arg(v, 2, 10, QChar('0'));
    else out += QChar(v + 32);
  }
  return out;
}

TEST(Code128, EncodesTheTextWithItsCheckSymbol) {
  for (const char *text : {"VELMORA", "Pro-001 a/b", "12345678", "ABC1234567", "x"}) {
    const barcode::Symbol s = barcode::encode(barcode::Symbology::Code128, QString::fromLatin1(text));
    ASSERT_TRUE(s.ok) << text << " " << s.errorText.toStdString();
    EXPECT_EQ(s.code, QString::fromLatin1(text));
    EXPECT_EQ(s.humanText, QString::fromLatin1(text));
    const std::vector<int> values = readCode128(s.modules);
    ASSERT_GE(values.size(), 3u) << text << " " << s.modules.toStdString();
    EXPECT_GE(values.front(), 103);
    int check = values.front();
    for (std::size_t i = 1; i + 1 < values.size(); ++i) check += int(i) * values[i];
    EXPECT_EQ(values.back(), check % 103) << text;
    EXPECT_EQ(code128Text(values), QString::fromLatin1(text));
  }
  // Eight digits go as four pairs of code set C: start, 4 values, check, stop.
  const barcode::Symbol digits = barcode::encode(barcode::Symbology::Code128, "12345678");
  EXPECT_EQ(digits.modules.size(), 11 * 6 + 13);
  EXPECT_FALSE(barcode::encode(barcode::Symbology::Code128, "").ok);
  EXPECT_FALSE(barcode::encode(barcode::Symbology::Code128, QStringLiteral("ข้าว")).ok);
}

// --- Code 39 ---------------------------------------------------------------------------------

TEST(Code39, CharactersOfNineElementsThreeWideBetweenStartAndStop) {
  const barcode::Symbol s = barcode::encode(barcode::Symbology::Code39, "ab-12");
  ASSERT_TRUE(s.ok) << s.errorText.toStdString();
  EXPECT_EQ(s.humanText, "AB-12");
  // Split into characters of nine elements, separated by one narrow space.
  const QString w = widths(s.modules);
  int narrow = 9, wide = 0;
  for (QChar c : w) {
    narrow = std::min(narrow, c.digitValue());
    wide = std::max(wide, c.digitValue());
  }
  ASSERT_GT(wide, narrow);
  std::vector<QString> chars;
  for (int at = 0; at + 9 <= w.size(); at += 10) chars.push_back(w.mid(at, 9));
  ASSERT_EQ(chars.size(), 7u);   // * A B - 1 2 *
  for (const QString &c : chars) {
    int wides = 0;
    for (QChar e : c) wides += e.digitValue() == wide;
    EXPECT_EQ(wides, 3) << c.toStdString();
  }
  // The start and stop character '*': narrow bar, wide space, narrow bar, narrow space, wide bar, ...
  auto pattern = [&](const QString &c) {
    QString p;
    for (QChar e : c) p += e.digitValue() == wide ? 'W' : 'n';
    return p;
  };
  EXPECT_EQ(pattern(chars.front()), "nWnnWnWnn");
  EXPECT_EQ(pattern(chars.back()), "nWnnWnWnn");
  EXPECT_EQ(pattern(chars[1]), "WnnnnWnnW");   // A
  EXPECT_FALSE(barcode::encode(barcode::Symbology::Code39, "a%b~").ok);   // '~' has no character
}

// The 43 characters of Code 39 and the start/stop '*': which of the nine elements (bar, space,
// bar, ...) are wide.
const std::map<QChar, const char *> &code39Table() {
  static const std::map<QChar, const char *> t = {
      {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
      {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
      {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
      {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
      {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
      {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
      {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
      {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
      {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"}};
  return t;
}

// Reads a Code 39 symbol back: its characters between the start and stop '*' (empty when an
// element width, a character or the frame is wrong).
QString readCode39(const QString &modules) {
  const QString w = widths(modules);
  if (w.isEmpty()) return {};
  int narrow = 9, wide = 0;
  for (QChar c : w) {
    narrow = std::min(narrow, c.digitValue());
    wide = std::max(wide, c.digitValue());
  }
  if (wide <= narrow || (w.size() + 1) % 10 != 0) return {};
  QString text;
  for (int at = 0; at < w.size(); at += 10) {
    if (at + 9 < w.size() && w[at + 9].digitValue() != narrow) return {};   // the gap between characters
    QString pattern;
    for (int e = 0; e < 9; ++e) {
      const int d = w[at + e].digitValue();
      if (d != narrow && d != wide) return {};
      pattern += d == wide ? '1' : '0';
    }
    QChar found;
    for (const auto &[c, p] : code39Table())
      if (pattern == QLatin1String(p)) found = c;
    if (found.isNull()) return {};
    text += found;
  }
  if (!text.startsWith('*') || !text.endsWith('*') || text.size() < 2) return {};
  return text.mid(1, text.size() - 2);
}

TEST(Code39, EveryCharacterReadsBack) {
  for (const char *text : {"ab-12", "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "-. $/+%", "PRO 001/A"}) {
    const barcode::Symbol s = barcode::encode(barcode::Symbology::Code39, QString::fromLatin1(text));
    ASSERT_TRUE(s.ok) << text << " " << s.errorText.toStdString();
    EXPECT_EQ(readCode39(s.modules), QString::fromLatin1(text).toUpper()) << text;
    EXPECT_EQ(s.humanText, QString::fromLatin1(text).toUpper());
  }
}

// --- Drawing ---------------------------------------------------------------------------------

int darkColumns(const QImage &img, int row) {
  int n = 0;
  for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, row)) < 128;
  return n;
}

TEST(BarcodePaint, BarsReadBackFromThePictureAndTheDigitsUnderThem) {
  const barcode::Symbol s = barcode::encode(barcode::Symbology::Ean13, "885000000011");
  ASSERT_TRUE(s.ok);
  for (bool text : {true, false}) {
    QImage img(300, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    barcode::PaintOptions o;
    o.showText = text;
    o.textFont = QFont(QStringLiteral("DejaVu Sans"), 10);
    barcode::paint(p, QRectF(10, 10, 280, 100), s, o);
    p.end();
    // Read the bars along a row near the top: whole pixels per module, sampled at their centres.
    const int row = 15;
    int x0 = -1, x1 = -1;
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, row)) < 128) {
        if (x0 < 0) x0 = x;
        x1 = x;
      }
    ASSERT_GE(x0, 10);
    ASSERT_LE(x1, 290);
    const double moduleW = (x1 - x0 + 1) / 95.0;
    EXPECT_GE(moduleW, 2.0);
    QString read;
    for (int m = 0; m < 95; ++m) read += qGray(img.pixel(int(x0 + (m + 0.5) * moduleW), row)) < 128 ? '1' : '0';
    EXPECT_EQ(read, s.modules);
    // Near the bottom of the box: the digits (a text row, mostly light) or the bars again.
    int darkTop = 0, darkBottom = 0;
    for (int x = x0; x <= x1; ++x) {
      darkTop += qGray(img.pixel(x, row)) < 128;
      darkBottom += qGray(img.pixel(x, 104)) < 128;
    }
    if (text) EXPECT_LT(darkBottom, darkTop / 2) << darkBottom << " " << darkTop;
    else EXPECT_EQ(darkBottom, darkTop);
  }
}

TEST(BarcodeWidget, CompletesTheCodeItIsGiven) {
  barcode::BarcodeWidget w(nullptr, barcode::Symbology::Ean13);
  w.setBarcode("400638133393");
  EXPECT_EQ(w.barcode(), "4006381333931");
  EXPECT_TRUE(w.symbol().ok);
  w.setBarcode("4006381333939");
  EXPECT_EQ(w.barcode(), "4006381333931");
  w.setSymbology(barcode::Symbology::Code128);
  EXPECT_EQ(w.barcode(), "4006381333939");
  w.resize(200, 100);
  const QImage shot = w.grab().toImage();
  EXPECT_GT(darkColumns(shot, 20), 20);
}

} // namespace
