// The shipped help names the files the program writes as the program names
// them: the PDF printout and the crash copy.
#include "app/folders.h"
#include "help/help_fixture.h"
#include "platform/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

QString shippedTopic(const QString& title)
{
    platform::replaceFile(helpFilePath(),
                          platform::readWholeFile(QStringLiteral(VOLTRANE_SHIPPED_DATA "/Help_Topics.vht")));
    for (const auto& [t, text] : topicsOnFile())
        if (t == title) return text;
    ADD_FAILURE() << "no shipped topic " << title.toStdString();
    return {};
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

TEST(ShippedHelpFiles, PrintingToPdfNamesEachPrintoutAsThePdfPrinterDoes)
{
    const QString text = shippedTopic(QStringLiteral("Printing to PDF"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const auto next = [&](const QString& drawing) { return QFileInfo(platform::freePdfFile(folder, drawing)).fileName(); };

    // An untitled drawing's printout, a named one's, and the one after it.
    QStringList names{next(QString()), next(QStringLiteral("Plant 4"))};
    platform::replaceFile(folder + names.last(), QByteArray("%PDF-1.4"));
    names << next(QStringLiteral("Plant 4"));
    for (const QString& name : names) EXPECT_TRUE(text.contains(quoted(name))) << name.toStdString();
}

TEST(ShippedHelpFiles, TheCrashCopyIsNamedInTheFolderThatHoldsIt)
{
    app::AppFolders f;
    app::setDataFolder(f, QStringLiteral("/home/user/Documents/Voltrane/"));
    const QString folder = QDir(f.TempDrawingFolder).dirName();
    const QString file = quoted(app::tempDrawingFileName());

    const QString restoring = shippedTopic(QStringLiteral("Restoring After a Crash"));
    EXPECT_TRUE(restoring.contains(file));
    EXPECT_TRUE(restoring.contains(quoted(folder))) << folder.toStdString();

    // "The Data Folders" lists each folder on a line of its own, "<folder> - ...".
    const QStringList naming = shippedTopic(QStringLiteral("The Data Folders")).split(QStringLiteral("\r\n")).filter(file);
    ASSERT_FALSE(naming.isEmpty());
    for (const QString& line : naming)
        EXPECT_TRUE(line.startsWith(folder + QStringLiteral(" - "))) << line.toStdString();
}

}  // namespace
