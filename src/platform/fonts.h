#pragma once
// Thai fonts: the Windows fonts that the layouts name are mapped onto the installed Thai fonts.
#include <QFont>
#include <QString>

namespace fonts {
// Sets a Thai-capable application font for the windows.
void installApplicationFont();
}
