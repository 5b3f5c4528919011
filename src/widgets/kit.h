#pragma once
// The window kit at once: the window base, the radio group, the toolbar button, the Enter chain,
// the number parser, the row list with its grid and navigator, the box helpers and the scroll area that fits its
// contents.
#include "widgets/activating_window.h"
#include "widgets/boxes.h"
#include "widgets/enter_keys.h"
#include "widgets/fit_scroll_area.h"
#include "widgets/numbers.h"
#include "widgets/radio_group.h"
#include "widgets/row_list.h"
#include "widgets/tool_button.h"
