// The questions of the saves, asked by the windows: the data layer (header_save.cpp,
// numbering.cpp) shows no box; it returns the question, and these ask it and save again with the
// answer. No box is shown while a transaction is open.
#include "front/header_save.h"
#include "front/numbering.h"
#include "platform/dialogs.h"

namespace front {

namespace {
QString askFirstNumber() {
  return dlg::InputBox(msgs::firstNumberCaption, msgs::firstNumberPrompt, msgs::firstNumberDefault);
}
} // namespace

NumberPlan prepareNumber(db::Connection &conn, const QString &head, int billKind) {
  return prepareNumber(conn, head, counterColumn(billKind));
}

NumberPlan prepareNumber(db::Connection &conn, const QString &head, const QString &column) {
  NumberPlan p = planNumber(conn, head, column);
  if (p.needs_first_number) takeFirstNumber(p, askFirstNumber());
  return p;
}

HeaderSaveResult saveHeader(db::Connection &conn, const BillHeader &bill, const HeaderInput &input,
                            const ScreenSettings &s) {
  HeaderInput in = input;
  for (;;) {
    HeaderSaveResult r = saveHeaderRecord(conn, bill, in, s);
    switch (r.ask) {
    case HeaderSaveResult::Question::None:
      return r;
    case HeaderSaveResult::Question::ConfirmClose:
      if (dlg::MessageDlg(msgs::confirmClose, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) {
        r.ask = HeaderSaveResult::Question::None;
        return r;   // Cancelled
      }
      in.closeConfirmed = true;
      break;
    case HeaderSaveResult::Question::FirstNumber:
      in.firstNumber = askFirstNumber();
      break;
    }
  }
}

} // namespace front
