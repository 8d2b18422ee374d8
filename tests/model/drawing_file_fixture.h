#pragma once
// Golden drawing files under tests/data/files, copied into the test's own
// folders with the modification date a case needs, and opened or saved
// through the program's own routines.
#include "app/folders.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <QDateTime>
#include <cstddef>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

inline QString goldenPath(const QString& name)
{
    return QStringLiteral(VOLTRANE_TEST_DATA "/files/") + name;
}

inline QByteArray goldenBytes(const QString& name) { return platform::readWholeFile(goldenPath(name)); }

inline QDateTime dayTime(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

inline void setModified(const QString& path, const QDateTime& when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Copies a golden file into the drawings folder (under another name when
// given), dated when; returns the folder.
inline QString installGolden(const QString& name, const QDateTime& when = dayTime(2026, 3, 1),
                             const QString& as = QString())
{
    const QString folder = app::folders().DrawingsFolder;
    const QString target = folder + (as.isEmpty() ? name : as);
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(goldenPath(name), target));
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    setModified(target, when);
    return folder;
}

// Copies the golden picture folder beside the drawings as pictureFolder.
inline void installGoldenPictures(const QString& pictureFolder)
{
    const QString to = app::folders().DrawingsFolder + pictureFolder + QLatin1Char('/');
    QDir().mkpath(to);
    for (const char* f : {"logo.png", "Photo.PNG"})
        QFile::copy(goldenPath(QStringLiteral("pictures/") + QLatin1String(f)), to + QLatin1String(f));
}

inline void openDrawing(const QString& folder, const QString& file)
{
    model::Drawing& d = model::drawing();
    d.CurrentFolder = folder;
    d.CurrentFile = file;
    d.OpenPending = -1;
    model::OpenDrawing();
}

// As the file dialog's Save As saves under the name the user chose.
inline void saveDrawingAs(const QString& folder, const QString& file) { model::SaveSchematicAs(folder, file); }

inline QByteArray fileBytes(const QString& path) { return platform::readWholeFile(path); }

// The bytes of a string literal, NUL bytes included (the closing one left out).
template <std::size_t N>
QByteArray literalBytes(const char (&text)[N])
{
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

}  // namespace testsupport
