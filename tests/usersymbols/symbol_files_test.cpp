// Saving a user symbol over an existing one so that a crash or a full disk at
// any step leaves the old symbol or the new one, whole; the leftovers of
// interrupted saves and writes that the next load clears away; and a
// definition too large for any drawing.
#include "usersymbols/symbol_files.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/file_size_limit.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "usersymbols/default_library.h"
#include "usersymbols/definition.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace usersymbols;
using testsupport::prompts;

namespace {

const QByteArray OldDefinition = "Line:0:0:1:1\r\n";
const QByteArray NewDefinition = "Circle:0:0:0.5:1\r\n";

using testsupport::readBytes;
using testsupport::writeBytes;

QImage picture(Qt::GlobalColor colour)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Copies every file of one folder into another, made empty first.
void mirror(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(from + name, to + name));
}

// The file-change hook for one test.
class HookGuard {
public:
    explicit HookGuard(platform::FileChangeHook hook) { platform::setFileChangeHook(std::move(hook)); }
    ~HookGuard() { platform::setFileChangeHook({}); }
};

class SymbolFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        useDefaultLibrary();
        data = app::folders().DataFolder;
    }
    void TearDown() override { platform::setFileChangeHook({}); }

    QString folder() const { return data + "User Symbols/"; }
    QString list() const { return data + "User Symbols.lib"; }

    void symbol(const QString& name, Qt::GlobalColor colour, const QByteArray& definition)
    {
        ASSERT_TRUE(picture(colour).save(folder() + name + ".bmp", "BMP"));
        ASSERT_TRUE(picture(Qt::cyan).save(folder() + name + "_Cyan.bmp", "BMP"));
        writeBytes(folder() + name + ".uds", definition);
    }
    // What the next start shows: the library read and loaded from disk.
    static void restart()
    {
        const LibraryState before = library();
        library() = LibraryState{};
        LibraryState& lib = library();
        lib.CurrentLibraryName = before.CurrentLibraryName;
        lib.LibraryFolder = before.LibraryFolder;
        lib.CurrentLibraryFolder = before.CurrentLibraryFolder;
        lib.CurrentLibraryFile = before.CurrentLibraryFile;
        ListUserLibraries();
        ReloadCurrentLibrary();
    }
    static int loaded(const QString& name) { return library().UserSymbolNames.indexOf(name); }
    // The names loaded, and those the list file holds: a listed name whose
    // files are not all there is not loaded.
    static std::string loadedNames() { return library().UserSymbolNames.join(",").toStdString(); }
    std::string listedNames() const
    {
        return QString::fromLatin1(readBytes(list())).split("\r\n", Qt::SkipEmptyParts).join(",").toStdString();
    }
    // Files of the symbol folder whose names differ only in letter case:
    // the loader could take any of them for a symbol's file.
    QStringList caseTwins() const
    {
        QStringList found;
        const QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names)
            if (names.filter(QRegularExpression("^" + QRegularExpression::escape(name) + "$",
                                                QRegularExpression::CaseInsensitiveOption))
                    .size() > 1)
                found << name;
        return found;
    }
    // Files in the symbol folder that are not a symbol's own.
    QStringList strays() const
    {
        QStringList found;
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            if (!name.endsWith(".bmp") && !name.endsWith(".uds")) found << name;
        return found;
    }

    QString data;
};

// Relay exists (grey, a line); the new Relay is red, a circle.
class SymbolOverwrite : public SymbolFiles {
protected:
    void SetUp() override
    {
        SymbolFiles::SetUp();
        symbol("A", Qt::lightGray, OldDefinition);
        symbol("Relay", Qt::lightGray, OldDefinition);
        writeBytes(list(), "A\r\nRelay\r\n");
        ReloadCurrentLibrary();
        ASSERT_EQ(library().UserSymbolCount, 2);
        definition().SymbolDefinitionText = QString::fromLatin1(NewDefinition);
    }
    // Saves Relay over itself, or in the letter case typed.
    static SaveOutcome save(const QString& typed = "Relay")
    {
        prompts().answerMsgBox(platform::vbYes);
        return SaveNewSymbol(typed, picture(Qt::red), picture(Qt::cyan));
    }
    // Relay is loaded once in one letter case or another, old or new, its
    // picture and definition of one kind; the answer says which.
    static bool relayIsNew()
    {
        const LibraryState& lib = library();
        const QStringList names = lib.UserSymbolNames;
        EXPECT_EQ(names.filter(QRegularExpression("^relay$", QRegularExpression::CaseInsensitiveOption)).size(), 1)
            << names.join(",").toStdString();
        EXPECT_NE(loaded("A"), -1);
        const int i = names.indexOf(QRegularExpression("^relay$", QRegularExpression::CaseInsensitiveOption));
        if (i < 0) return false;
        const bool newDefinition = lib.UserSymbolDefinitions[i] == QString::fromLatin1(NewDefinition);
        const bool newPicture = lib.plainPicture(i).pixelColor(5, 5) == QColor(Qt::red);
        if (!newDefinition) {
            EXPECT_EQ(lib.UserSymbolDefinitions[i], QString::fromLatin1(OldDefinition));
        }
        EXPECT_EQ(newDefinition, newPicture) << "a symbol of two saves";
        EXPECT_FALSE(lib.selectedPicture(i).isNull());
        return newDefinition;
    }
};

TEST_F(SymbolOverwrite, AKillAtAnyStepLeavesTheOldSymbolOrTheNewOneWhole)
{
    // Typed as listed, and in other letter cases, whose files take the place
    // of the old spelling's.
    for (const QString& typed : {QStringLiteral("Relay"), QStringLiteral("rELAY")}) {
        SCOPED_TRACE(typed.toStdString());
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        symbol("A", Qt::lightGray, OldDefinition);
        symbol("Relay", Qt::lightGray, OldDefinition);
        writeBytes(list(), "A\r\nRelay\r\n");
        restart();
        // Each file change of the save, seen just before it happens, is where a
        // kill could strike: the folder and list as they stand then are kept.
        const QString snapshots = data + "../snapshots/";
        QDir(snapshots).removeRecursively();
        int steps = 0;
        {
            HookGuard hook([&](const QString& path) {
                const QString at = snapshots + QString::number(steps++) + "/";
                mirror(folder(), at + "symbols/");
                QFile::copy(list(), at + "list");
                // A write cut short also leaves its temporary file beside the
                // file it was for.
                const QString cut = ".voltrane-writing-0000cafe";
                if (path.startsWith(folder())) writeBytes(at + "symbols/" + QFileInfo(path).fileName() + cut, "cut");
                else writeBytes(at + "list" + cut, "cut");
            });
            EXPECT_EQ(save(typed), SaveOutcome::Saved);
        }
        ASSERT_GE(steps, 6);
        EXPECT_TRUE(relayIsNew());
        EXPECT_EQ(caseTwins(), QStringList());
        bool sawOld = false;
        bool sawNew = false;
        for (int k = 0; k < steps; ++k) {
            SCOPED_TRACE("killed before change " + std::to_string(k));
            const QString at = snapshots + QString::number(k) + "/";
            mirror(at + "symbols/", folder());
            QFile::remove(list());
            QFile::copy(at + "list", list());
            const QString cut = ".voltrane-writing-0000cafe";
            QFile::remove(list() + cut);
            QFile::copy(at + "list" + cut, list() + cut);
            restart();
            EXPECT_FALSE(QFile::exists(list() + cut));
            (relayIsNew() ? sawNew : sawOld) = true;
            EXPECT_EQ(strays(), QStringList()) << "leftovers stay after the load";
            EXPECT_EQ(caseTwins(), QStringList()) << "two spellings of one file";
        }
        EXPECT_TRUE(sawOld);
        EXPECT_TRUE(sawNew);
    }
}

TEST_F(SymbolFiles, AKillAtAnyStepListsEverySymbolWithItsFilesAndTheOldListWithTheOldSymbols)
{
    // A new name, and one that replaces the first of two listed symbols
    // (a finished save lists it last).
    for (const QString& name : {QStringLiteral("Brand New"), QStringLiteral("Relay")}) {
        SCOPED_TRACE(name.toStdString());
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        symbol("Relay", Qt::lightGray, OldDefinition);
        symbol("A", Qt::lightGray, OldDefinition);
        const QByteArray listBefore = "Relay\r\nA\r\n";
        writeBytes(list(), listBefore);
        restart();
        definition().SymbolDefinitionText = QString::fromLatin1(NewDefinition);

        const QString snapshots = data + "../kills/";
        QDir(snapshots).removeRecursively();
        int steps = 0;
        const auto take = [&] {
            const QString at = snapshots + QString::number(steps++) + "/";
            mirror(folder(), at);
            QFile::copy(list(), at + "list");
        };
        {
            HookGuard hook([&](const QString&) { take(); });
            if (name == "Relay") prompts().answerMsgBox(platform::vbYes);
            EXPECT_EQ(SaveNewSymbol(name, picture(Qt::red), picture(Qt::cyan)), SaveOutcome::Saved);
        }
        take();
        bool sawOld = false;
        bool sawNew = false;
        for (int k = 0; k < steps; ++k) {
            SCOPED_TRACE("killed before change " + std::to_string(k));
            const QString at = snapshots + QString::number(k) + "/";
            mirror(at, folder());
            QFile::remove(folder() + "list");
            QFile::remove(list());
            QFile::copy(at + "list", list());
            restart();
            EXPECT_EQ(loadedNames(), listedNames());
            const QByteArray listed = readBytes(list());
            const int i = loaded(name);
            const bool isNew = i >= 0 && library().UserSymbolDefinitions[i] == QString::fromLatin1(NewDefinition);
            if (!isNew) {
                EXPECT_EQ(listed, listBefore) << "the old symbols in another list";
            }
            EXPECT_TRUE(isNew || !sawNew) << "the new symbol went back to the old one";
            (isNew ? sawNew : sawOld) = true;
            EXPECT_EQ(strays(), QStringList());
        }
        EXPECT_TRUE(sawOld);
        EXPECT_TRUE(sawNew);
    }
}

TEST_F(SymbolFiles, ANewSymbolWhoseSaveFailsAtAnyStepIsSavedOnlyWhenListed)
{
    definition().SymbolDefinitionText = QString::fromLatin1(NewDefinition);
    for (int k = 0;; ++k) {
        SCOPED_TRACE("failing change " + std::to_string(k));
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        symbol("A", Qt::lightGray, OldDefinition);
        writeBytes(list(), "A\r\n");
        restart();
        int seen = 0;
        SaveOutcome outcome;
        {
            HookGuard hook([&](const QString&) {
                if (seen++ == k) platform::raiseError(61, "Disk full");
            });
            outcome = SaveNewSymbol("Brand New", picture(Qt::red), picture(Qt::cyan));
        }
        restart();
        EXPECT_EQ(outcome == SaveOutcome::Saved, loaded("Brand New") != -1);
        EXPECT_EQ(loadedNames(), listedNames());
        if (seen <= k) break;  // every step has failed once
    }
}

TEST_F(SymbolOverwrite, AFailureAtAnyStepLeavesTheOldSymbolOrTheNewOneWhole)
{
    for (int k = 0;; ++k) {
        SCOPED_TRACE("failing change " + std::to_string(k));
        symbol("Relay", Qt::lightGray, OldDefinition);
        writeBytes(list(), "A\r\nRelay\r\n");
        restart();
        app::errorReporter() = app::ErrorReporterState{};
        int seen = 0;
        SaveOutcome outcome;
        {
            HookGuard hook([&](const QString&) {
                if (seen++ == k) platform::raiseError(61, "Disk full");
            });
            outcome = save();
        }
        const bool failed = seen > k;
        if (!failed) {
            EXPECT_EQ(outcome, SaveOutcome::Saved);
            break;  // every step has failed once
        }
        // Told, and memory, files and the next start agree.
        EXPECT_TRUE(prompts().shownTexts().join("|").contains("Disk full"));
        const bool isNew = relayIsNew();
        EXPECT_EQ(outcome == SaveOutcome::Saved, isNew);
        restart();
        EXPECT_EQ(relayIsNew(), isNew);
        EXPECT_EQ(strays(), QStringList());
        prompts().clearShown();
    }
}

TEST_F(SymbolOverwrite, AFullDiskKeepsTheOldSymbol)
{
    {
        const testsupport::FileSizeLimit full(200);  // less than a picture
        EXPECT_EQ(save(), SaveOutcome::NotSaved);
    }
    EXPECT_FALSE(relayIsNew());
    restart();
    EXPECT_FALSE(relayIsNew());
    EXPECT_EQ(strays(), QStringList());
    EXPECT_EQ(readBytes(list()), QByteArray("A\r\nRelay\r\n"));
}

TEST_F(SymbolFiles, TheNextLoadFinishesOrUndoesWhatInterruptedSavesLeft)
{
    const QByteArray newer = "Arc:0:0:1:0:3\r\n";
    // A save that never reached its commit point, and one that did.
    symbol("Early", Qt::lightGray, OldDefinition);
    writeBytes(folder() + "Early.uds.voltrane-staged", newer);
    symbol("Late", Qt::lightGray, OldDefinition);
    writeBytes(folder() + "Late.voltrane-commit", "");
    ASSERT_TRUE(picture(Qt::red).save(folder() + "Late.bmp.voltrane-staged", "BMP"));
    writeBytes(folder() + "late.UDS", newer);  // renamed in already, in another case
    QFile::remove(folder() + "Late.uds");
    writeBytes(folder() + "Late.uds.voltrane-staged", newer);
    // Temporary files of writes cut short.
    writeBytes(folder() + "Early.bmp.voltrane-writing-0badf00d", "cut");
    writeBytes(folder() + "Early.bmp.voltrane-written-0badf00d", "whole, never renamed in");
    writeBytes(folder() + "Early.voltrane-commit.voltrane-written-0badf00d", "");
    writeBytes(folder() + "Early.uds.voltrane-staged.voltrane-writing-0badf00d", "cut");
    // Files a user may have named so, or that earlier versions left, which
    // only look like the program's own: Mine stays as it is, though its
    // "Mine.commit" and "Mine.uds.new" once stood for a committed save.
    symbol("Mine", Qt::lightGray, OldDefinition);
    const QStringList kept{"Early.bmp.backup", "Early.bmp.Backup", "Early.bmp.BACKUP", "Early.bmp.TheOld",
                           "Notes.txt.voltrane-writing-0badf00d", "Early.bmp.xYzQwE", "Mine.uds.new", "Mine.commit",
                           "Mine.bmp.replaced", "Mine_Cyan.bmp.new", "Mine.uds.replaced", "Early.uds.new",
                           "Mine.VOLTRANE-COMMIT", "Mine.uds.Voltrane-Staged"};
    for (const QString& name : kept) writeBytes(folder() + name, "mine");
    writeBytes(list(), "Early\r\nLate\r\nMine\r\n");

    ReloadCurrentLibrary();
    const LibraryState& lib = library();
    ASSERT_EQ(lib.UserSymbolNames, QStringList({"Early", "Late", "Mine"}));
    auto isNew = [&](int i) {
        const bool definition = lib.UserSymbolDefinitions[i] == QString::fromLatin1(newer);
        EXPECT_EQ(definition, lib.plainPicture(i).pixelColor(5, 5) == QColor(Qt::red)) << i;
        return definition;
    };
    EXPECT_FALSE(isNew(0));
    EXPECT_TRUE(isNew(1));
    EXPECT_FALSE(isNew(2));
    QStringList left = strays();
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
    for (const QString& name : kept) EXPECT_EQ(readBytes(folder() + name), QByteArray("mine")) << name.toStdString();
    EXPECT_FALSE(QFile::exists(folder() + "late.UDS"));
    EXPECT_EQ(readBytes(folder() + "Mine.uds"), OldDefinition);
}

TEST_F(SymbolFiles, ListFilesCutShortAreCleanedUpOrPutBackWhenListed)
{
    writeBytes(list(), "A\r\n");
    writeBytes(list() + ".voltrane-writing-00000001", "A\r\nB");
    writeBytes(list() + ".voltrane-written-00000002", "A\r\nB\r\n");
    // The only copy of a list whose replacement was cut short.
    writeBytes(data + "Other.lib.voltrane-written-00000003", "X\r\n");
    writeBytes(data + "Other.lib.voltrane-written-00000004", "older");
    writeBytes(data + "Other.lib.voltrane-writing-00000005", "newer but cut");
    {
        // Two writes in a row can share a time stamp: say which one is older.
        QFile older(data + "Other.lib.voltrane-written-00000004");
        ASSERT_TRUE(older.open(QIODevice::ReadWrite));
        ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const char* const mine[] = {".backup", ".Backup", ".BACKUP", ".MyCopy", ".QwErTy"};
    for (const char* m : mine) writeBytes(list() + m, "mine");
    writeBytes(data + "Third.lib.MyCopy", "mine");  // never takes the place of a missing list
    ListUserLibraries();
    EXPECT_EQ(library().LibraryList, QStringList({"Other.lib", "User Symbols.lib"}));
    EXPECT_EQ(readBytes(data + "Other.lib"), QByteArray("X\r\n"));
    for (const char* left : {".voltrane-writing-00000001", ".voltrane-written-00000002"})
        EXPECT_FALSE(QFile::exists(list() + left)) << left;
    EXPECT_EQ(QDir(data).entryList({"Other.lib*"}, QDir::Files), QStringList{"Other.lib"});
    for (const char* m : mine) EXPECT_EQ(readBytes(list() + m), QByteArray("mine")) << m;
    EXPECT_EQ(readBytes(data + "Third.lib.MyCopy"), QByteArray("mine"));
    EXPECT_EQ(readBytes(list()), QByteArray("A\r\n"));
}

TEST_F(SymbolFiles, ADefinitionNoDrawingCouldHoldIsRefusedWithOneMessage)
{
    QByteArray lines, labels, atTheLimit;
    for (int i = 0; i < 32768; ++i) {
        lines += "Line:0:0:1:1\r\n";
        labels += "Text:T:0:0:0:Arial:8:False:False\r\n";
    }
    atTheLimit = lines.mid(14) + labels.mid(34);  // 32767 of each
    symbol("Lines", Qt::lightGray, lines);
    symbol("Labels", Qt::lightGray, labels);
    symbol("Full", Qt::lightGray, atTheLimit);
    symbol("Small", Qt::lightGray, OldDefinition);
    writeBytes(list(), "Lines\r\nFull\r\nLabels\r\nSmall\r\n");
    ReloadCurrentLibrary();
    EXPECT_EQ(library().UserSymbolNames, QStringList({"Full", "Small"}));
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("User symbol not loaded, too large for a drawing (at most 32767 elements and 32767 "
                             "labels): \"Lines\", \"Labels\"."));
}

}  // namespace
