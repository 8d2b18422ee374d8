#pragma once
// The crash copy "Temp_Drawing.vtd" as the tests compare it: the file's
// bytes, and the open drawing as shown written in the crash copy's form.
#include "app/folders.h"
#include "model/drawing.h"
#include "model/page_view.h"
#include "platform/files.h"
#include "platform/text_codec.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace testsupport {

// "(none)" when there is no crash copy.
inline QByteArray crashCopyBytes()
{
    const QString path = app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd");
    return QFile::exists(path) ? platform::readWholeFile(path) : QByteArray("(none)");
}

inline QByteArray drawingAsCrashCopy()
{
    const model::Drawing& d = model::drawing();
    return platform::encodeWindows1252(model::pageView().PageLayout + QStringLiteral("\r\n\r\n") +
                                       d.DeviceStrings.toString() + QStringLiteral("\r\n") + d.LabelStrings.toString());
}

// The bytes with a line's or square's text "0" written as the empty text:
// both stand for no text. The line tool writes the one, a drawing read back
// (by an Undo) the other.
inline std::string noTextAsEmpty(QByteArray bytes)
{
    return bytes.replace("\xff" "0\r\n", "\xff\r\n").toStdString();
}

}  // namespace testsupport
