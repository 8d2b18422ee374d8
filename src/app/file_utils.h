#pragma once
// Small routines the whole program shares: existence tests without regard to
// letter case, the forbidden-character test for names the user types,
// centring a window and ending the program.
#include <QString>

class QWidget;

namespace app {

// True when folder (ending with '/') holds a file that matches name; '*' and
// '?' act as wildcards, case does not count, hidden and read-only files count.
bool FileExists(const QString& folder, const QString& name);
// True when MySearchPath holds a sub-folder named MyFolderName, case ignored.
bool FolderExists(const QString& MySearchPath, const QString& MyFolderName);
// True, after telling the user, when name holds / \ : * ? < > | or '"'.
bool IsIllegalFileName(const QString& name);
// Centres the window on the screen.
void CenterForm(QWidget* frm);
// Closes every window, the last loaded first, then ends the program's event
// loop; the caller returns at once after it. A window whose close is called
// off stops it: the windows still open stay, and the result is false.
bool UnloadAllAndEnd();

}  // namespace app
