#pragma once
// Driving register windows as a user would: open by class name, type into boxes, press Enter,
// click buttons, with every message box scripted (the steps are the shared window driver's).
#include "platform/report/report.h"
#include "support/print_check.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

namespace regtest {

using ScriptedDialogs = drive::Dialogs;
using drive::child;
using drive::click;
using drive::closeWindow;
using drive::enabled;
using drive::enter;
using drive::focusName;
using drive::open;
using drive::text;
using drive::type;
using drive::typeText;

using ReportCapture = printcheck::CaptureScope;

inline QLineEdit *box(QWidget *w, const QString &name) { return child<QLineEdit>(w, name); }

// The envelope (SpeedButton9) of the current row: one A4 page, previewed, into doc.
inline void previewEnvelope(QWidget *w, report::Document &doc) {
  click(w, "SpeedButton9");
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_EQ(report::Capture::last().kind, "preview");
  doc = report::Capture::last().document;
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_NEAR(doc.paperMm.width(), 210, 0.01);
  EXPECT_NEAR(doc.paperMm.height(), 297, 0.01);
}

// Delete (SpeedButton4) on the current row: No keeps every row (afterNo checks the window then),
// Yes deletes one. rows() counts the register's table.
template <class Rows, class AfterNo>
void expectDeleteOnlyAfterYes(QWidget *w, const Rows &rows, const AfterNo &afterNo) {
  const int before = rows();
  dlg::Script::queueButton(dlg::No);
  click(w, "SpeedButton4");
  EXPECT_EQ(dlg::Script::lastText(), QStringLiteral("ต้องการลบข้อมูลนี้ ?"));
  EXPECT_EQ(rows(), before);
  afterNo();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton4");
  EXPECT_EQ(rows(), before - 1);
}
template <class Rows> void expectDeleteOnlyAfterYes(QWidget *w, const Rows &rows) {
  expectDeleteOnlyAfterYes(w, rows, [] {});
}

// Edit (SpeedButton3) of the current row, `typed` into `nameBox`, the row deleted elsewhere by
// deleteSql, then Save: refused with the save message, the window stays in edit with the typed text.
template <class Window>
void expectEditOfDeletedRowRefused(TestShop &shop, Window *w, const QString &nameBox, const QString &typed,
                                   const QString &deleteSql,
                                   const std::vector<std::pair<QString, QVariant>> &params = {}) {
  click(w, "SpeedButton3");
  type(w, nameBox, typed);
  shop.exec(deleteSql, params);
  click(w, "Button8");
  EXPECT_EQ(dlg::Script::lastText(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(text(w, nameBox), typed);
}

} // namespace regtest
