#pragma once
// Opening local help pages and videos with the desktop's default program. A name is resolved
// against the working folder at start-up, must be an existing file, and is never passed to a
// command interpreter. Tests replace the opener to see what would be opened.
#include <QString>
#include <functional>

namespace shell {

void setStartFolder(const QString &folder);
// Opens a fixed relative file name (written with "\" or "/"); false when it does not exist.
bool openHelpFile(const QString &relativeName);
// Opens one of the fixed web addresses of the help menu.
bool openFixedUrl(const QString &url);

using Opener = std::function<bool(const QString &urlOrPath)>;
void setOpenerForTests(Opener opener);   // an empty opener restores the desktop's

} // namespace shell
