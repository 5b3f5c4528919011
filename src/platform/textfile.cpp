/*
 * Converts between QString and single-byte code page 874 text, and reads and writes whole files in
 * that form. One table, built at compile time, serves both directions for the bytes from 0x80 up,
 * while ASCII passes straight through. Both writers encode first and then share writeBytes(),
 * which replaces the target only once everything has been written.
 */
#include "platform/textfile.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace textfile {
namespace {
// Bytes 0x80 to 0xFF of code page 874; 0 marks a byte without a character.
constexpr std::array<char16_t, 128> kHigh = [] {
  std::array<char16_t, 128> t{};
  t[0x80 - 0x80] = 0x20AC;
  t[0x85 - 0x80] = 0x2026;
  t[0x91 - 0x80] = 0x2018;
  t[0x92 - 0x80] = 0x2019;
  t[0x93 - 0x80] = 0x201C;
  t[0x94 - 0x80] = 0x201D;
  t[0x95 - 0x80] = 0x2022;
  t[0x96 - 0x80] = 0x2013;
  t[0x97 - 0x80] = 0x2014;
  t[0xA0 - 0x80] = 0x00A0;
  for (int b = 0xA1; b <= 0xDA; ++b) t[b - 0x80] = char16_t(0x0E01 + (b - 0xA1));
  for (int b = 0xDF; b <= 0xFB; ++b) t[b - 0x80] = char16_t(0x0E3F + (b - 0xDF));
  return t;
}();
} // namespace

QByteArray toCp874(const QString &text) {
  QByteArray out;
  out.reserve(text.size());
  // Goes by UTF-16 unit, so a character outside the basic plane gives two "?".
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80) { out.append(char(u)); continue; }
    char byte = '?';
    // The two Thai blocks map by offset: U+0E01 gives 0xA1 and U+0E3F gives 0xDF.
    if (u >= 0x0E01 && u <= 0x0E3A) byte = char(0xA1 + (u - 0x0E01));
    else if (u >= 0x0E3F && u <= 0x0E5B) byte = char(0xDF + (u - 0x0E3F));
    else {
      // Searches the punctuation part of the table; empty entries are 0 and cannot match, because
      // u is at least 0x80 here.
      for (int i = 0; i < 0x60; ++i)
        if (kHigh[i] == u) { byte = char(0x80 + i); break; }
    }
    out.append(byte);
  }
  return out;
}

QString fromCp874(const QByteArray &bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) { out.append(QChar(b)); continue; }
    const char16_t u = kHigh[b - 0x80];
    // A byte without a character, such as 0xDB, becomes U+FFFD.
    out.append(u ? QChar(u) : QChar(0xFFFD));
  }
  return out;
}

std::optional<QString> readCp874(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return fromCp874(f.readAll());
}

QString readStartFile(const QString &path) {
  // A start file is a short line of text: a FIFO would hold the start for ever, a device such as
  // /dev/zero (or a link to one) never ends, and a large file is no start file either.
  const QFileInfo fi(path);
  if (!fi.isFile() || fi.size() > kStartFileLimit)
    throw AppError(QStringLiteral("ไม่สามารถอ่านแฟ้ม ") + path);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw AppError(QStringLiteral("ไม่สามารถอ่านแฟ้ม ") + path);
  // Asks for one byte over the limit, so a file that grew after the size check is still noticed.
  const QByteArray bytes = f.read(kStartFileLimit + 1);
  if (bytes.size() > kStartFileLimit) throw AppError(QStringLiteral("ไม่สามารถอ่านแฟ้ม ") + path);
  return fromCp874(bytes).trimmed();
}

static bool writeBytes(const QString &path, const QByteArray &bytes) {
  QSaveFile f(path);
  // Without the fallback, open() fails where no temporary file can be made, instead of overwriting
  // the old file in place.
  f.setDirectWriteFallback(false);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) { f.cancelWriting(); return false; }
  return f.commit();
}

bool writeCp874Lines(const QString &path, const QStringList &lines) {
  QByteArray bytes;
  for (const QString &l : lines) {
    bytes += toCp874(l);
    bytes += "\r\n";
  }
  return writeBytes(path, bytes);
}

bool writeCp874(const QString &path, const QString &text) { return writeBytes(path, toCp874(text)); }

QString appFile(const QString &appPath, const QString &relative) {
  QString base = appPath;
  base.replace('\\', '/');
  // An empty base stays empty, so the result remains relative rather than starting at the root.
  if (!base.isEmpty() && !base.endsWith('/')) base += '/';
  QString rel = relative;
  rel.replace('\\', '/');
  return base + rel;
}

} // namespace textfile
