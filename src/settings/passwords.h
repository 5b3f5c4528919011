#pragma once
// User passwords: stored as libsodium crypto_pwhash_str strings (Argon2id, interactive limits).
// Rows written by earlier versions hold the password as typed; such a row still logs in (compared
// in constant time) and is rewritten as a hash right after that successful check. Every check of
// a user name and password (login, supervisor unlocks) goes through checkUser().
#include <QString>
#include <optional>

namespace db { class Connection; }

namespace passwords {

// The hash string to store for a password (raises AppError if hashing is impossible).
QString hash(const QString &plain);
// True when the stored value is a hash string rather than a legacy plain password.
bool isHashed(const QString &stored);
// True when typed matches the stored value (a hash, or a legacy plain text).
bool verify(const QString &stored, const QString &typed);
// True when the stored value should be rewritten: a plain text, or a hash with older limits.
bool needsUpgrade(const QString &stored);

struct User {
  QString usrname;
  QString name;
  QString per_no;
  int ac1 = 0;
};

// Finds the user row of table market whose usrname equals the name (as given: the caller trims
// where its window says so) and whose password matches. A legacy or outdated stored value is
// rewritten as a fresh hash. nullopt when no row matches. Database failures raise DbError.
std::optional<User> checkUser(db::Connection &conn, const QString &usrname, const QString &password);

} // namespace passwords
