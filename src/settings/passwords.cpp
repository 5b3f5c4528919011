/*
 * Hashes and checks passwords with libsodium and logs a user in against table market. checkUser()
 * collects the rows of a name, runs verify() on each and, at the first match, rewrites the stored
 * value when needsUpgrade() asks for it. The prefix test in isHashed() chooses between the
 * Argon2id check and the plain comparison.
 */
#include "settings/passwords.h"
#include "platform/db.h"

#include <sodium.h>

namespace passwords {
namespace {
void ensureSodium() {
  // The static is set once, at the first call; sodium_init() returns 1 when the library is already
  // initialised, so only a negative result counts as failure.
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw AppError(QStringLiteral("ไม่สามารถเริ่มระบบรหัสผ่านได้..."));
}

// Equal-length digests so that the comparison of a legacy plain password takes the same time
// whatever the texts are.
bool plainEquals(const QByteArray &a, const QByteArray &b) {
  unsigned char da[crypto_generichash_BYTES];
  unsigned char db_[crypto_generichash_BYTES];
  crypto_generichash(da, sizeof da, reinterpret_cast<const unsigned char *>(a.constData()), size_t(a.size()),
                     nullptr, 0);
  crypto_generichash(db_, sizeof db_, reinterpret_cast<const unsigned char *>(b.constData()), size_t(b.size()),
                     nullptr, 0);
  return sodium_memcmp(da, db_, sizeof da) == 0;
}
} // namespace

QString hash(const QString &plain) {
  ensureSodium();
  const QByteArray pw = plain.toUtf8();
  // The string carries its own random salt, so hashing one password twice gives two different
  // texts; compare through verify(), not with ==.
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw AppError(QStringLiteral("ไม่สามารถบันทึกรหัสผ่านได้ (หน่วยความจำไม่พอ)"));
  return QString::fromLatin1(out);
}

bool isHashed(const QString &stored) { return stored.startsWith(QStringLiteral("$argon2")); }

bool verify(const QString &stored, const QString &typed) {
  ensureSodium();
  const QByteArray pw = typed.toUtf8();
  if (isHashed(stored)) {
    const QByteArray h = stored.toLatin1();
    // Salt and limits are read from the stored string, so a hash made with other limits still
    // verifies.
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
  }
  return plainEquals(stored.toUtf8(), pw);
}

bool needsUpgrade(const QString &stored) {
  if (!isHashed(stored)) return true;
  ensureSodium();
  const QByteArray h = stored.toLatin1();
  // Nonzero covers both differing limits (1) and a string libsodium cannot parse (-1).
  return crypto_pwhash_str_needs_rehash(h.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}

std::optional<User> checkUser(db::Connection &conn, const QString &usrname, const QString &password) {
  struct Row {
    User user;
    QString stored;
  };
  std::vector<Row> rows;
  {
    db::Query q(conn);
    q.add(" select usrname, passwd, name, ac1, per_no from market ");
    q.add(" where usrname = :pusrname ");
    q.bind(":pusrname", usrname);
    q.open();
    for (; !q.eof(); q.next()) {
      Row r;
      r.user.usrname = q.str("usrname");
      r.user.name = q.str("name");
      r.user.per_no = q.str("per_no");
      r.user.ac1 = q.value("ac1").toInt();
      r.stored = q.str("passwd");
      rows.push_back(std::move(r));
    }
  }
  // Several rows may share the name; the first one whose password matches wins.
  for (const Row &r : rows) {
    if (!verify(r.stored, password)) continue;
    if (needsUpgrade(r.stored)) {
      // A failed rewrite (for example another workstation holding a lock) does not refuse the
      // login: the row is upgraded at a later login.
      try {
        db::Query u(conn);
        u.add(" update market set passwd = :pnew_passwd ");
        // Matching the old value too keeps a password changed since the select from being
        // overwritten.
        u.add(" where usrname = :pusrname and passwd = :ppasswd ");
        u.bind(":pnew_passwd", hash(password));
        u.bind(":pusrname", r.user.usrname);
        u.bind(":ppasswd", r.stored);
        u.exec();
      } catch (const DbError &) {
      }
    }
    return r.user;
  }
  return std::nullopt;
}

} // namespace passwords
