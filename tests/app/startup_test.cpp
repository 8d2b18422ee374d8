/*
 * Tests the start-up steps that pick and fill the per-user data folder, set the documents path,
 * warn about a second running copy and open the main window. The folder tests share a fixture
 * whose SetUp deletes any "Voltrane" folder under the documents path, writes a mix of files into
 * the application folder, and clears the four data folder paths in folders(), so PrepareDataFolder
 * must work them all out again. Each test then reads folders() back and lists the drawings folder
 * to see which application-folder files were copied. SetDocumentFolders fills MyDocumentsPath,
 * which PrepareDataFolder reads.
 */
#include "app/folders.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "mainwindow/start.h"
#include "mainwindow/frm_vt.h"
#include "usersymbols/library_state.h"
#include "model/drawing.h"
#include "platform/files.h"
#include "support/scripted_prompts.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using app::folders;

// Lists only plain files, hidden ones included, so subfolders never appear; QDir::Name sorts with
// letter case counting, which is the order the expected lists are written in.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Each scenario starts with a documents folder that holds no data folder.
class StartupFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read once before any test body changes folders(); the path ends in a slash, so folder
        // names are appended directly.
        docs = folders().MyDocumentsPath;
        // Deletes a data folder left by an earlier test so that each scenario is a first start.
        QDir(docs + QStringLiteral("Voltrane")).removeRecursively();
        // A crash copy beside the program is somebody's work: never copied.
        for (const char* name : {"Demo1.vtd", "Motor.VTD", "Blank.tpl", "readme.txt", ".old.vtd", "Temp_Drawing.vtd",
                                 "TEMP_DRAWING.VTD"})
            platform::replaceFile(folders().AppFolder + QString::fromLatin1(name), "drawing");
        // MyDocumentsPath and AppFolder are kept; only the paths PrepareDataFolder derives are
        // cleared, so none can be reused from an earlier test.
        folders().DataFolder.clear();
        folders().DrawingsFolder.clear();
        folders().BitmapsFolder.clear();
        folders().DataFilesFolder.clear();
    }
    // Documents path as it stood before the test, ending in a slash.
    QString docs;
};

TEST_F(StartupFoldersTest, AFirstStartMakesTheDataFolderAndCopiesTheShippedDrawings)
{
    app::PrepareDataFolder();
    const QString data = docs + QStringLiteral("Voltrane/");
    EXPECT_EQ(folders().DataFolder, data);
    EXPECT_EQ(folders().DrawingsFolder, data + QStringLiteral("Drawings/"));
    EXPECT_EQ(folders().BitmapsFolder, data + QStringLiteral("Bitmaps/"));
    EXPECT_EQ(folders().DataFilesFolder, data + QStringLiteral("Data Files/"));
    for (const QString& f : {folders().DrawingsFolder, folders().BitmapsFolder, folders().DataFilesFolder})
        EXPECT_TRUE(QFileInfo(f).isDir()) << f.toStdString();
    // Of the seven files written in SetUp, only the two drawings and the template arrive: the text
    // file, the hidden ".old.vtd" and both Temp_Drawing crash copies, in either letter case, stay
    // behind, while "Motor.VTD" shows that an upper-case extension is still copied.
    EXPECT_EQ(filesIn(folders().DrawingsFolder), (QStringList{"Blank.tpl", "Demo1.vtd", "Motor.VTD"}));
}

// Deleting a copied drawing and preparing again shows that a second call copies nothing back into
// a data folder that already exists.
TEST_F(StartupFoldersTest, ALaterStartCopiesNothing)
{
    app::PrepareDataFolder();
    QFile::remove(folders().DrawingsFolder + QStringLiteral("Demo1.vtd"));
    app::PrepareDataFolder();
    EXPECT_EQ(filesIn(folders().DrawingsFolder), (QStringList{"Blank.tpl", "Motor.VTD"}));
}

// A data folder spelled in capitals is taken as it is, its own lower-case "drawings" folder is
// reused, the missing Bitmaps and Data Files folders are made inside it, and nothing is copied
// into a drawings folder that already existed.
TEST_F(StartupFoldersTest, AnExistingDataFolderIsUsedWhateverItsCaseAndGetsItsMissingFolders)
{
    QDir().mkpath(docs + QStringLiteral("VOLTRANE/drawings"));
    app::PrepareDataFolder();
    const QString data = docs + QStringLiteral("VOLTRANE/");
    EXPECT_EQ(folders().DataFolder, data);
    EXPECT_EQ(folders().DrawingsFolder, data + QStringLiteral("drawings/"));
    EXPECT_EQ(folders().DataFilesFolder, data + QStringLiteral("Data Files/"));
    EXPECT_TRUE(QFileInfo(folders().BitmapsFolder).isDir());
    EXPECT_TRUE(QFileInfo(folders().DataFilesFolder).isDir());
    // No second folder in the usual spelling is made beside the capitalised one.
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("Voltrane")));
    EXPECT_TRUE(filesIn(folders().DrawingsFolder).isEmpty());
}

TEST_F(StartupFoldersTest, AFileNamedLikeTheDataFolderNeverMakesTheApplicationFolderTheDataFolder)
{
    // A plain file takes the data folder's name before the call.
    platform::replaceFile(docs + QStringLiteral("Voltrane"), "not a folder");
    app::PrepareDataFolder();
    const QString data = docs + QStringLiteral("Voltrane/");
    EXPECT_EQ(folders().DataFolder, data);
    EXPECT_EQ(folders().DrawingsFolder, data + QStringLiteral("Drawings/"));
    EXPECT_EQ(folders().BitmapsFolder, data + QStringLiteral("Bitmaps/"));
    EXPECT_EQ(folders().DataFilesFolder, data + QStringLiteral("Data Files/"));
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    // SetUp's removeRecursively acts only on folders, so the file is deleted here to keep it out
    // of the next scenario.
    QFile::remove(docs + QStringLiteral("Voltrane"));
}

TEST_F(StartupFoldersTest, AMissingDocumentsFolderIsMadeWithTheDataFolderBelowIt)
{
    // A fresh account: the system names ~/Documents, but it is not there.
    ASSERT_TRUE(QDir(docs).removeRecursively());
    app::SetDocumentFolders();
    EXPECT_EQ(folders().MyDocumentsPath, docs);
    app::PrepareDataFolder();
    const QString data = docs + QStringLiteral("Voltrane/");
    EXPECT_EQ(folders().DataFolder, data);
    for (const QString& f : {folders().DrawingsFolder, folders().BitmapsFolder, folders().DataFilesFolder}) {
        EXPECT_TRUE(f.startsWith(data)) << f.toStdString();
        EXPECT_TRUE(QFileInfo(f).isDir()) << f.toStdString();
    }
    EXPECT_EQ(filesIn(folders().DrawingsFolder), (QStringList{"Blank.tpl", "Demo1.vtd", "Motor.VTD"}));
}

TEST_F(StartupFoldersTest, WithoutADocumentsFolderTheDataFolderGoesHomeWithoutDrawings)
{
    // With the documents path set to the file-system root, the data folder goes to home under the
    // test root and its Drawings folder stays empty.
    folders().MyDocumentsPath = QStringLiteral("/");
    app::PrepareDataFolder();
    const QString data = testsupport::testRoot() + QStringLiteral("home/Voltrane/");
    EXPECT_EQ(folders().DataFolder, data);
    EXPECT_TRUE(QFileInfo(folders().DataFilesFolder).isDir());
    EXPECT_TRUE(filesIn(folders().DrawingsFolder).isEmpty());
}

TEST_F(StartupFoldersTest, TheDocumentsFolderEndsWithASlash)
{
    // The documents folder is home/Documents/ under the test root, and both it and the virtual
    // path end with the slash the other tests rely on when appending names.
    app::SetDocumentFolders();
    EXPECT_EQ(folders().MyDocumentsPath, testsupport::testRoot() + QStringLiteral("home/Documents/"));
    EXPECT_TRUE(folders().VirtualMyDocumentsPath.endsWith(QLatin1Char('/')));
}

TEST(StartupInstanceTest, ASecondCopyIsWarnedAndStartsAnyway)
{
    const QString lock = testsupport::testRoot() + QStringLiteral("voltrane.lock");
    // Both guards live to the end of the test, so the first still holds the lock file when the
    // second is made.
    const platform::SingleInstanceGuard first(lock);
    const platform::SingleInstanceGuard second(lock);
    EXPECT_FALSE(first.anotherInstanceRunning());
    EXPECT_TRUE(second.anotherInstanceRunning());
    // False shows nothing; true shows exactly one prompt, and the test simply carries on after it.
    app::WarnIfAnotherInstance(first.anotherInstanceRunning());
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    app::WarnIfAnotherInstance(second.anotherInstanceRunning());
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    EXPECT_EQ(testsupport::prompts().shown()[0].prompt,
              QStringLiteral("Another instance of this application is currently running."));
}

TEST(StartupWindowTest, TheRestOfStartUpShowsTheMainWindow)
{
    // Drawing, symbol library and preferences are reset, and the shipped preferences file is put
    // in the application folder, so start-up begins from a known state.
    model::drawing() = model::Drawing{};
    usersymbols::library() = usersymbols::LibraryState{};
    app::preferences() = app::Preferences{};
    platform::copyFileOverwrite(QStringLiteral(VOLTRANE_SHIPPED_DATA "/UserPreferences.upf"),
                                folders().AppFolder + QStringLiteral("UserPreferences.upf"));
    // Cleared so that the later check shows StartMainWindow itself sets the temporary drawing
    // folder to Data Files.
    folders().TempDrawingFolder.clear();

    // The unique_ptr owns the window and destroys it when the test ends; frmVT() must return the
    // same object.
    const std::unique_ptr<mainwindow::FrmVT> window = mainwindow::StartMainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mainwindow::frmVT(), window.get());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Voltrane - Current Library: User Symbols - File Name: Untitled"));
    const usersymbols::LibraryState& lib = usersymbols::library();
    EXPECT_EQ(lib.LibraryFolder, folders().DataFolder);
    // The current library is the "User Symbols" folder inside the data folder, with "User
    // Symbols.lib" as its file.
    EXPECT_EQ(lib.CurrentLibraryFolder, folders().DataFolder + QStringLiteral("User Symbols/"));
    EXPECT_EQ(lib.CurrentLibraryFile, QStringLiteral("User Symbols.lib"));
    EXPECT_EQ(folders().TempDrawingFolder, folders().DataFilesFolder);
    // The twips-per-pixel value is compared exactly as a float.
    EXPECT_EQ(app::screenTwips().TwipsPerPixelX, 15.0f);
    // The preferences file placed in the application folder above now also exists in Data Files,
    // and start-up showed no prompt.
    EXPECT_TRUE(QFile::exists(folders().DataFilesFolder + QStringLiteral("UserPreferences.upf")));
    EXPECT_TRUE(testsupport::prompts().shown().empty());
}

}  // namespace
