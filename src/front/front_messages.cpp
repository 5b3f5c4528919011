#include "front/front_messages.h"

#include "platform/db.h"
#include "platform/dialogs.h"

namespace front {

void showMessages(const QStringList &messages) {
  for (const QString &m : messages) dlg::ShowMessage(m);
}

bool runSaveTransaction(db::Connection &conn, const std::function<void()> &fn) {
  try {
    db::Transaction t(conn);
    fn();
    t.commit();
    return true;
  } catch (const DbError &) {
    conn.rollback();
    return false;
  }
}

} // namespace front
