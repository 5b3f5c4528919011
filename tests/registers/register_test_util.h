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

} // namespace regtest
