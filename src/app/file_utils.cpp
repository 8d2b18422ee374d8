#include "app/file_utils.h"

#include "app/error_report.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/screen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace app {

bool FileExists(const QString& folder, const QString& name)
{
    // A name may carry sub-folders of its own; the last part is the pattern.
    const QString full = folder + name;
    const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
    const QString dir = platform::resolveCase(full.left(slash + 1));
    const QString pattern = full.mid(slash + 1);
    return platform::findEntry(dir, pattern, platform::EntryKind::File).has_value();
}

bool FolderExists(const QString& MySearchPath, const QString& MyFolderName)
{
    QString MyTestName;
    try {
        if (MyFolderName.isEmpty()) return false;
        const QString parent = platform::resolveCase(MySearchPath);
        QDir dir(parent);
        if (!dir.exists()) return false;
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            MyTestName = entry;
            if (entry.compare(MyFolderName, Qt::CaseInsensitive) != 0) continue;
            if (QFileInfo(platform::withTrailingSlash(parent) + entry).isDir()) return true;
        }
        return false;
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        if (e.Number == platform::err::BadFileName) {
            ReportError(QStringLiteral("Folder Check: MySearchPath = ") + MySearchPath + QStringLiteral(": MyFolderName = ") +
                            MyFolderName + QStringLiteral(": MyTestName = ") + MyTestName,
                        e);
        } else {
            platform::MsgBox(QStringLiteral("Error encountered during Folder check.\r\nError Number: ") +
                             QString::number(e.Number) + QStringLiteral("\r\nError Description: ") + e.Description);
        }
        return false;
    }
}

bool IsIllegalFileName(const QString& name)
{
    const QString& forbidden = platform::forbiddenNameCharacters();
    if (std::any_of(forbidden.cbegin(), forbidden.cend(), [&](QChar c) { return name.contains(c); })) {
        platform::MsgBox(QStringLiteral("Action Cancelled. File and Folder Names cannot include\r\n"
                                        "any of the following characters: / \\ : * ? < > | \""));
        return true;
    }
    // A control character (NUL above all) would cut or garble the name on
    // disk, and a name of dots alone is this folder, its parent or a hidden
    // file.
    if (std::any_of(name.cbegin(), name.cend(), platform::isControlCharacter)) {
        platform::MsgBox(QStringLiteral("Action Cancelled. File and Folder Names cannot include control characters."));
        return true;
    }
    if (!name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == QLatin1Char('.'); })) {
        platform::MsgBox(QStringLiteral("Action Cancelled. File and Folder Names cannot be made of dots only."));
        return true;
    }
    return false;
}

void CenterForm(QWidget* frm)
{
    if (!frm) return;
    const platform::ScreenMetrics screen = platform::screenMetrics();
    const double leftTwips = screen.widthTwips() / 2.0 - platform::pixelsToTwipsX(frm->frameGeometry().width()) / 2.0;
    const double topTwips = screen.heightTwips() / 2.0 - platform::pixelsToTwipsY(frm->frameGeometry().height()) / 2.0;
    frm->move(platform::twipsToPixelsX(leftTwips), platform::twipsToPixelsY(topTwips));
}

bool UnloadAllAndEnd()
{
    QList<QWidget*> forms = platform::loadedForms();
    std::reverse(forms.begin(), forms.end());
    for (QWidget* form : forms) {
        bool closed = true;
        if (!IgnoreErrors([&] { closed = form->close(); })) break;  // anything failing ends the program at once
        // The user called this window's close off (Cancel on its own save
        // question): it stays, and so does the program, with that window
        // brought forward to the work it kept.
        if (!closed) {
            platform::bringToFront(form);
            return false;
        }
    }
    QApplication::exit(0);
    return true;
}

}  // namespace app
