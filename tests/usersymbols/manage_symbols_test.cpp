// Deleting, copying, moving and merging user symbols between two libraries
// of the data folder: which files and list lines end up where, the
// refusals, and failures that must lose nothing.
#include "usersymbols/manage_symbols.h"

#include "app/folders.h"
#include "model/edit_state.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/fake_window.h"
#include "support/file_bytes.h"
#include "usersymbols/default_library.h"
#include "support/scripted_prompts.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/definition.h"
#include "usersymbols/symbol_manager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace usersymbols;
using testsupport::prompts;

namespace {

// A symbol's three files, as suffixes to its name: plain picture, pressed picture and definition.
const QStringList Endings{".bmp", "_Cyan.bmp", ".uds"};

using testsupport::readBytes;
using testsupport::writeBytes;

class ManageSymbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from the default library, with an empty "Other Symbols" folder beside
        // it to copy, move or merge with.
        useDefaultLibrary();
        data = app::folders().DataFolder;
        QDir().mkpath(there());
    }
    QString here() const { return data + "User Symbols/"; }
    QString there() const { return data + "Other Symbols/"; }
    QString hereList() const { return data + "User Symbols.lib"; }
    QString thereList() const { return data + "Other Symbols.lib"; }

    // A symbol's three files in folder, each holding its own name.
    static void symbol(const QString& folder, const QString& name, const QStringList& endings = Endings)
    {
        for (const QString& e : endings) {
            if (e.endsWith(".bmp", Qt::CaseInsensitive)) {
                // Each picture its own colour, so that bytes tell them apart.
                QImage picture(20, 20, QImage::Format_RGB32);
                // The colour comes from a hash of folder, name and suffix, with the alpha byte
                // forced opaque. Each picture's bytes therefore differ, and a snapshot shows which
                // copy went where.
                picture.fill(QColor::fromRgb(static_cast<QRgb>(qHash(folder + name + e)) | 0xFF000000u));
                ASSERT_TRUE(picture.save(folder + name + e, "BMP"));
            } else {
                writeBytes(folder + name + e, ("Line:0:0:" + name + "\r\n").toLatin1());
            }
        }
    }
    // The current library with these symbols, loaded.
    void current(const QStringList& names)
    {
        QByteArray list;
        for (const QString& n : names) {
            symbol(here(), n);
            list += n.toLatin1() + "\r\n";
        }
        writeBytes(hereList(), list);
        // The files and list are written first, then loaded, and the assertion checks that each
        // name loaded.
        ReloadCurrentLibrary();
        ASSERT_EQ(library().UserSymbolCount, names.size());
    }
    // Symbol k of the current library is button 92 + k, so SelectedButton 95 in a five-symbol
    // library arms the fourth symbol.
    static void manage(int k) { library().ManagedButton = static_cast<std::int16_t>(92 + k); }
    // A copy or transfer of the managed symbol, as the library dialog makes
    // it when it opens and is answered at once.
    static TransferOutcome transferManaged() { return TransferUserButton(ManagedSymbol().value_or(QString())); }
    void target()
    {
        ManageSymbolsState& m = manageSymbols();
        // The transfer target is the "Other Symbols" list in the data folder, with its symbol
        // folder.
        m.TransferLibraryFolder = data;
        m.TransferLibraryFile = "Other Symbols.lib";
        m.TransferSymbolFolder = there();
    }
    void mergeFrom(int lines)
    {
        ManageSymbolsState& m = manageSymbols();
        m.MergeSourceFolder = data;
        m.MergeSourceFile = "Other Symbols.lib";
        m.MergeSourceSymbolFolder = there();
        // The merge is told the source's line count as a separate value from the list file.
        m.MergeSourceLineCount = static_cast<std::int16_t>(lines);
    }
    static bool hasAll(const QString& folder, const QString& name)
    {
        // True only when all three files are present; hasAny is true when at least one is, so
        // !hasAny means none is left.
        for (const QString& e : Endings)
            if (!QFile::exists(folder + name + e)) return false;
        return true;
    }
    static bool hasAny(const QString& folder, const QString& name)
    {
        for (const QString& e : Endings)
            if (QFile::exists(folder + name + e)) return true;
        return false;
    }
    // Directories are listed too, so a folder put in a file's place to block a write shows up.
    static QStringList files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
    // Every file below the data folder by its path there, with its bytes; a
    // symbolic link by where it leads (it is not followed).
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> found;
        // Hidden and system entries are included and subfolders walked, so a change anywhere below
        // the data folder is caught.
        QDirIterator it(data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // Paths are kept relative to the data folder, such as "User Symbols/A.uds", to match
            // the expected change lists.
            const QString path = info.filePath().mid(data.size());
            // A link records where it leads rather than content. A link pointing elsewhere shows
            // as changed, and the file it leads to is not read.
            if (info.isSymLink()) found[path] = "link to " + info.symLinkTarget().mid(data.size()).toUtf8();
            else if (info.isFile()) found[path] = readBytes(info.filePath());
        }
        return found;
    }
    // The files an operation made ("+"), took away ("-") and changed ("~").
    static QStringList changes(const std::map<QString, QByteArray>& before,
                               const std::map<QString, QByteArray>& after)
    {
        QStringList found;
        // Paths present before and after with different bytes are "~", paths only before are "-",
        // and paths only after are "+". Sorting makes the result independent of the walk order.
        for (const auto& [path, bytes] : before) {
            const auto now = after.find(path);
            if (now == after.end()) found << "-" + path;
            else if (now->second != bytes) found << "~" + path;
        }
        for (const auto& [path, bytes] : after)
            if (!before.count(path)) found << "+" + path;
        found.sort();
        return found;
    }
    static testsupport::FakeWindow& window() { return testsupport::fakeWindow(); }

    QString data;
};

TEST_F(ManageSymbols, DeleteAnsweredNoChangesNothingAndYesDropsTheThirdOfFive)
{
    current({"A", "B", "C", "D", "E"});
    const QStringList before = files(here());
    // Button 95 is D, the fourth symbol, armed as the current tool; the managed one is button 94,
    // C.
    model::editState().SelectedButton = 95;
    manage(2);
    // The answer No is queued before the call, which shows one confirmation and stops there.
    prompts().answerMsgBox(platform::vbNo);
    DeleteUserButton();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Preparing to Delete User Button"));
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Are you sure you want to delete this button?"));
    EXPECT_EQ(files(here()), before);
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\n"));

    // Read-only files are made writable and go as well.
    for (const QString& e : Endings)
        QFile(here() + "C" + e).setPermissions(QFileDevice::ReadOwner);
    prompts().answerMsgBox(platform::vbYes);
    DeleteUserButton();
    // C's files and its list line are gone, and the list is rewritten in the remaining order.
    EXPECT_FALSE(hasAny(here(), "C"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\nD\r\nE\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B", "D", "E"}));
    EXPECT_EQ(library().ManagedButton, 94);  // kept
    // The armed symbol D moved up a place: its tool ends rather than place E.
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(window().previousButton, -1);

    // An armed built-in tool stays.
    model::editState().SelectedButton = 5;
    // Button 5 lies below 92, so it is no user symbol, and deleting A leaves it armed.
    manage(0);
    prompts().answerMsgBox(platform::vbYes);
    DeleteUserButton();
    EXPECT_EQ(library().UserSymbolNames, QStringList({"B", "D", "E"}));
    EXPECT_EQ(model::editState().SelectedButton, 5);
}

TEST_F(ManageSymbols, ADeleteKilledAtAnyStepLeavesTheSymbolListedAndLoadableOrNotListed)
{
    current({"A", "B", "C"});
    // Before every file change of the delete, the library as a kill there
    // would leave it, copied aside.
    const QString kills = data + "Kills/";
    // steps numbers the copies. Each hook call takes one before its change, and a final one after
    // the delete shows the end state.
    int steps = 0;
    auto take = [&] {
        const QString at = kills + QString::number(steps++) + "/";
        QDir().mkpath(at + "User Symbols");
        QFile::copy(hereList(), at + "User Symbols.lib");
        for (const QString& name : files(here())) QFile::copy(here() + name, at + "User Symbols/" + name);
    };
    // The hook runs before each file change the delete makes, with the path about to change.
    platform::setFileChangeHook([&](const QString&) { take(); });
    manage(1);
    prompts().answerMsgBox(platform::vbYes);
    DeleteUserButton();
    platform::setFileChangeHook({});
    take();
    ASSERT_GE(steps, 5);  // the list, three files, and the end
    // Each as the next start would load it.
    for (int k = 0; k < steps; ++k) {
        SCOPED_TRACE("killed before change " + std::to_string(k));
        const QString at = kills + QString::number(k) + "/";
        LibraryState& lib = library();
        lib.LibraryFolder = at;
        lib.CurrentLibraryFolder = at + "User Symbols/";
        ReloadCurrentLibrary();
        // Looks for a list line of exactly B with its CR. B must then load exactly when it is
        // listed, so no copy lists B without all its files.
        const bool listed = readBytes(at + "User Symbols.lib").split('\n').contains("B\r");
        EXPECT_EQ(lib.UserSymbolNames.contains("B"), listed);
        EXPECT_EQ(lib.UserSymbolNames.size(), listed ? 3 : 2);
        // Before the first change B is still listed; at the end it is neither listed nor left with
        // any file.
        if (k == 0) {
            EXPECT_TRUE(listed);
        }
        if (k == steps - 1) {
            EXPECT_FALSE(listed);
            EXPECT_FALSE(hasAny(lib.CurrentLibraryFolder, "B"));
        }
    }
}

TEST_F(ManageSymbols, ADeleteKeepsTheFilesThatAListedSymbolStillLoads)
{
    // The list cannot be written: told, and the symbol stays whole.
    current({"A", "B"});
    model::editState().SelectedButton = 93;
    manage(1);
    prompts().answerMsgBox(platform::vbYes);
    platform::setFileChangeHook([&](const QString& path) {
        // Error 61 with the text "Disk full" is raised when the current list is about to change,
        // so the list cannot be rewritten.
        if (path == hereList()) platform::raiseError(61, "Disk full");
    });
    DeleteUserButton();
    platform::setFileChangeHook({});
    // The confirmation comes first, then the failure report quoting the error text.
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[1].prompt,
              QStringLiteral("The button could not be deleted: B could not be taken out of the library's list "
                             "(Disk full). The symbol is kept."));
    EXPECT_EQ(prompts().shown()[1].title, QStringLiteral("Deleting User Button"));
    EXPECT_TRUE(hasAll(here(), "B"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B"}));
    // The armed button 93 stays armed after the failed delete.
    EXPECT_EQ(model::editState().SelectedButton, 93);

    // A name listed twice (a merge may list it again): deleting one line
    // keeps the files the other loads.
    writeBytes(hereList(), "A\r\nB\r\nb\r\n");
    ReloadCurrentLibrary();
    ASSERT_EQ(library().UserSymbolNames, QStringList({"A", "B", "b"}));
    prompts().answerMsgBox(platform::vbYes);
    DeleteUserButton();
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nb\r\n"));
    EXPECT_TRUE(hasAll(here(), "B"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "b"}));
}

TEST_F(ManageSymbols, WithoutAManagedButtonNothingIsTouched)
{
    current({"A"});
    target();
    writeBytes(thereList(), "X\r\n");
    // -1 means no managed symbol, so neither the delete nor the transfer touches a file.
    library().ManagedButton = -1;
    DeleteUserButton();
    EXPECT_TRUE(prompts().shown().empty());
    manageSymbols().CopyInsteadOfMove = model::True;
    model::editState().SelectedButton = 4;
    EXPECT_EQ(transferManaged(), TransferOutcome::NoButton);
    EXPECT_EQ(readBytes(thereList()), QByteArray("X\r\n"));
    EXPECT_TRUE(files(there()).isEmpty());
    // Even with nothing transferred, the copy flag is cleared and the armed and previous buttons
    // are reset.
    EXPECT_EQ(manageSymbols().CopyInsteadOfMove, model::False);
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(window().previousButton, -1);
}

TEST_F(ManageSymbols, ACopyPutsTheSymbolInBothLibrariesAndAMoveOnlyInTheOther)
{
    current({"A", "B", "C"});
    target();
    // A target list whose last line has no CR LF keeps that name apart.
    writeBytes(thereList(), "X");
    manage(1);
    manageSymbols().CopyInsteadOfMove = model::True;
    model::editState().SelectedButton = 93;
    // The previous button is set so that the copy can be seen resetting it.
    window().previousButton = 92;
    EXPECT_EQ(transferManaged(), TransferOutcome::Copied);
    EXPECT_TRUE(hasAll(here(), "B"));
    EXPECT_TRUE(hasAll(there(), "B"));
    // The target's definition holds B's own name, so it is B's file that was copied.
    EXPECT_EQ(readBytes(there() + "B.uds"), QByteArray("Line:0:0:B\r\n"));
    EXPECT_EQ(readBytes(thereList()), QByteArray("X\r\nB\r\n"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\nC\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B", "C"}));
    EXPECT_EQ(manageSymbols().CopyInsteadOfMove, model::False);
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(window().previousButton, -1);

    // Without the copy flag, C moves: its files and its line leave here.
    manage(2);
    // The copy cleared CopyInsteadOfMove, so this transfer moves.
    EXPECT_EQ(transferManaged(), TransferOutcome::Moved);
    EXPECT_FALSE(hasAny(here(), "C"));
    EXPECT_TRUE(hasAll(there(), "C"));
    EXPECT_EQ(readBytes(thereList()), QByteArray("X\r\nB\r\nC\r\n"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B"}));
    EXPECT_TRUE(prompts().shown().empty());

    // A target without a list file gets one.
    QFile::remove(thereList());
    manage(0);
    EXPECT_EQ(transferManaged(), TransferOutcome::Moved);
    EXPECT_EQ(readBytes(thereList()), QByteArray("A\r\n"));
}

TEST_F(ManageSymbols, ATargetHoldingAnyOfTheFilesRefusesAndChangesNothing)
{
    current({"A", "B"});
    target();
    writeBytes(thereList(), "X\r\n");
    writeBytes(there() + "b.UDS", "theirs");  // letter case does not count, nor whether a line names it
    manage(1);
    manageSymbols().CopyInsteadOfMove = model::True;
    model::editState().SelectedButton = 93;
    // Refused with one fixed message, and the copy flag is cleared all the same.
    EXPECT_EQ(transferManaged(), TransferOutcome::Refused);
    EXPECT_EQ(prompts().shownTexts(),
              QStringList({"Symbol transfer failed. Symbol already exists in selected library."}));
    EXPECT_EQ(files(there()), QStringList({"b.UDS"}));
    EXPECT_EQ(readBytes(there() + "b.UDS"), QByteArray("theirs"));
    EXPECT_EQ(readBytes(thereList()), QByteArray("X\r\n"));
    EXPECT_TRUE(hasAll(here(), "B"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\n"));
    EXPECT_EQ(manageSymbols().CopyInsteadOfMove, model::False);
    EXPECT_EQ(model::editState().SelectedButton, 93);  // a refusal leaves the tool
}

TEST_F(ManageSymbols, AFailedTransferIsToldOnceAndLosesNothing)
{
    current({"A", "B"});
    target();
    writeBytes(thereList(), "X\r\n");
    struct Case {
        const char* what;
        QString blocker;  // a folder where a file must be written
    };
    // A directory is made at the path a file must be written to, so that write fails: B's
    // definition in the target, or the target list.
    const Case cases[] = {
        {"the definition cannot be copied", there() + "B.uds"},
        {"the target list cannot be written", thereList()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts().clearShown();
        const QByteArray listBefore = readBytes(thereList());
        // In the list case the file is removed first so the directory can take its path, and its
        // bytes are written back after the case.
        if (c.blocker == thereList()) QFile::remove(thereList());
        QDir().mkpath(c.blocker);
        manage(1);
        // Failed, with exactly one message, whichever write was blocked.
        EXPECT_EQ(transferManaged(), TransferOutcome::Failed);
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_TRUE(prompts().shown()[0].prompt.startsWith("Symbol transfer failed. B could not be copied"));
        // No copy is left in the target, and the move kept the source.
        EXPECT_FALSE(QFile::exists(there() + "B.bmp"));
        EXPECT_FALSE(QFile::exists(there() + "B_Cyan.bmp"));
        EXPECT_TRUE(hasAll(here(), "B"));
        EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\n"));
        EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B"}));
        if (c.blocker != thereList()) {
            EXPECT_EQ(readBytes(thereList()), listBefore);
        }
        // The blocker goes and, in the list case, the list comes back, so the next case starts as
        // this one did.
        QDir(c.blocker).removeRecursively();
        if (c.blocker == thereList()) writeBytes(thereList(), listBefore);
    }
}

// Lists only what is whole: every name a list holds has its three files.
static QStringList listedWithoutFiles(const QString& listPath, const QString& folder)
{
    // Names are the list's CR LF-separated lines, with empty ones skipped. A name counts as
    // missing if any of its three files is absent.
    QStringList missing;
    for (const QString& name : QString::fromLatin1(readBytes(listPath)).split("\r\n", Qt::SkipEmptyParts))
        if (!QFile::exists(folder + name + ".bmp") || !QFile::exists(folder + name + "_Cyan.bmp") ||
            !QFile::exists(folder + name + ".uds"))
            missing << name;
    return missing;
}

TEST_F(ManageSymbols, AMoveWhoseOwnListCannotBeRewrittenIsToldAndLeavesTheSymbolInBoth)
{
    current({"A", "B"});
    target();
    writeBytes(thereList(), "X\r\n");
    // X gets its files, so the target list is whole before the move.
    symbol(there(), "X");
    manage(1);
    {
        // Only the rewrite of the current list fails, after B has reached the target.
        platform::setFileChangeHook([&](const QString& path) {
            if (path == hereList()) platform::raiseError(61, "Disk full");
        });
        // The failed removal turns the move's outcome into Copied.
        EXPECT_EQ(transferManaged(), TransferOutcome::Copied);
        platform::setFileChangeHook({});
    }
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("Symbol transfer failed. B was copied into the selected library but could not be taken "
                             "out of this one (Disk full). It is now in both libraries."));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Transferring Symbol"));
    EXPECT_TRUE(hasAll(here(), "B"));
    EXPECT_TRUE(hasAll(there(), "B"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\n"));
    EXPECT_EQ(readBytes(thereList()), QByteArray("X\r\nB\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B"}));
    // The armed button is reset even so.
    EXPECT_EQ(model::editState().SelectedButton, -1);
}

TEST_F(ManageSymbols, AMoveKilledAtAnyStepLeavesTheSymbolInOneLibraryAtLeast)
{
    current({"A", "B"});
    target();
    // With an empty target list, B's line is the only one the move adds there.
    writeBytes(thereList(), "");
    // Every file change of the move, just before it happens: both libraries
    // as a kill there would leave them.
    struct Snapshot {
        QStringList hereFiles, thereFiles;
        QByteArray hereList, thereList;
    };
    std::vector<Snapshot> snapshots;
    auto take = [&] {
        snapshots.push_back({files(here()), files(there()), readBytes(hereList()), readBytes(thereList())});
    };
    platform::setFileChangeHook([&](const QString&) { take(); });
    manage(1);
    EXPECT_EQ(transferManaged(), TransferOutcome::Moved);
    platform::setFileChangeHook({});
    take();
    ASSERT_GE(snapshots.size(), 8u);
    for (std::size_t k = 0; k < snapshots.size(); ++k) {
        SCOPED_TRACE("killed before change " + std::to_string(k));
        const Snapshot& s = snapshots[k];
        // B counts as whole in a library when its list has the line B and its three files sit in
        // its folder.
        auto whole = [](const QStringList& folderFiles, const QByteArray& list) {
            return list.split('\n').contains("B\r") && folderFiles.contains("B.bmp") &&
                   folderFiles.contains("B_Cyan.bmp") && folderFiles.contains("B.uds");
        };
        // Whatever change a kill falls before, B survives whole in at least one of the two
        // libraries.
        EXPECT_TRUE(whole(s.hereFiles, s.hereList) || whole(s.thereFiles, s.thereList));
        // A list never names B while B's files are not all beside it.
        if (s.hereList.contains("B\r\n")) {
            EXPECT_TRUE(whole(s.hereFiles, s.hereList));
        }
        if (s.thereList.contains("B\r\n")) {
            EXPECT_TRUE(whole(s.thereFiles, s.thereList));
        }
    }
    // After the move, neither list names a symbol without all its files.
    EXPECT_EQ(listedWithoutFiles(hereList(), here()), QStringList());
    EXPECT_EQ(listedWithoutFiles(thereList(), there()), QStringList());
}

TEST_F(ManageSymbols, MergeCopiesOnlyCompleteSymbolsThatAreNotHereYet)
{
    current({"M"});
    // B's picture is here already, and the list names B; C lacks its
    // definition there; D is the unfinished last line; the bad name points
    // out of the folder.
    writeBytes(hereList(), "M\r\nB\r\n");
    symbol(here(), "B", {".bmp"});
    symbol(there(), "A");
    symbol(there(), "B");
    symbol(there(), "C", {".bmp", "_Cyan.bmp"});
    symbol(there(), "D");
    QDir().mkpath(data + "Outside");
    symbol(data + "Outside/", "Evil");
    // Six lines: A is listed twice, and D is the sixth, without CR LF.
    writeBytes(thereList(), "A\r\nB\r\nC\r\n../Outside/Evil\r\nA\r\nD");
    // With a count of 5, D on the unterminated sixth line is not among the source names read, as
    // checked below.
    mergeFrom(5);
    model::editState().SelectedButton = 92;
    MergeSymbolLibrary();
    EXPECT_EQ(manageSymbols().MergeSourceNames, QStringList({"A", "B", "C", "../Outside/Evil", "A"}));
    EXPECT_TRUE(hasAll(here(), "A"));
    EXPECT_EQ(readBytes(here() + "A.uds"), QByteArray("Line:0:0:A\r\n"));
    // B is skipped without a word because its line is already here, so its definition is not
    // copied next to the picture.
    EXPECT_FALSE(QFile::exists(here() + "B.uds"));
    EXPECT_FALSE(hasAny(here(), "C"));
    EXPECT_FALSE(hasAny(here(), "D"));
    EXPECT_FALSE(hasAny(here(), "Evil"));
    // Only A is appended, once, though the source lists it twice.
    EXPECT_EQ(readBytes(hereList()), QByteArray("M\r\nB\r\nA\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"M", "A"}));
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(window().previousButton, -1);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_TRUE(hasAll(there(), "A"));  // the source keeps its symbols
}

TEST_F(ManageSymbols, FilesThatNoListNamesKeepAMergedOrTransferredSymbolOutAndAreTold)
{
    // Left by deletes cut short: A's definition and B's pictures (in other
    // letter cases) here, M's definition there; no list names them.
    current({"M"});
    writeBytes(here() + "A.uds", "left");
    writeBytes(here() + "b.BMP", "left");
    writeBytes(here() + "b_cyan.bmp", "left");
    symbol(there(), "A");
    symbol(there(), "B");
    symbol(there(), "C");
    writeBytes(thereList(), "A\r\nB\r\nC\r\n");
    writeBytes(there() + "M.uds", "left");
    mergeFrom(3);
    // A and B are left out and named with the files in the way, in those files' own letter cases;
    // C alone is merged.
    MergeSymbolLibrary();
    EXPECT_EQ(prompts().shownTexts(),
              QStringList({"These symbols were left out because files of their names are already in this library: "
                           "A (A.uds), B (b.BMP; b_cyan.bmp)."}));
    EXPECT_EQ(readBytes(hereList()), QByteArray("M\r\nC\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"M", "C"}));
    EXPECT_EQ(readBytes(here() + "A.uds"), QByteArray("left"));
    EXPECT_EQ(readBytes(here() + "b.BMP"), QByteArray("left"));

    prompts().clearShown();
    target();
    // M is the first symbol here. Its stray definition in the target refuses the transfer, though
    // the target list does not name M.
    manage(0);
    EXPECT_EQ(transferManaged(), TransferOutcome::Refused);
    EXPECT_EQ(prompts().shownTexts(),
              QStringList({"Symbol transfer failed. Symbol already exists in selected library."}));
    EXPECT_EQ(readBytes(there() + "M.uds"), QByteArray("left"));
    EXPECT_EQ(readBytes(thereList()), QByteArray("A\r\nB\r\nC\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"M", "C"}));
}

TEST_F(ManageSymbols, NoOperationTouchesAFileThatWasThereOrThatAnotherListedSymbolOwns)
{
    // "Motor_Cyan.bmp" is Motor's pressed picture and Motor_Cyan's plain one.
    enum class Op { Merge, Copy, Move, Delete, Save };
    struct Case {
        const char* what;
        QStringList here;   // the current library, listed and loaded
        QStringList there;  // the other library: the merge's source, the transfer's target
        // Runs after both libraries are built, to add links or stray files.
        std::function<void()> arrange;
        Op op;
        QString symbol;  // merged, transferred, deleted or saved
        QString failing;  // the file whose change fails, below the data folder
        // The expected "+", "-" and "~" paths; told holds the messages shown and loaded the names
        // loaded afterwards.
        QStringList changes;
        QStringList told;
        QStringList loaded;
    };
    // The transfer refusal, the lead of the in-the-way report, and the delete confirmation.
    const QString full = "Symbol transfer failed. Symbol already exists in selected library.";
    const QString inTheWay = "These symbols were left out because files of their names are already in this library: ";
    const QString sure = "Are you sure you want to delete this button?";
    // A library elsewhere whose symbol Pump a link here or there leads to.
    const auto outside = [this] {
        QDir().mkpath(data + "Outside");
        symbol(data + "Outside/", "Pump");
        writeBytes(data + "Outside.lib", "Pump\r\n");
    };
    // Returns an arrangement that makes the outside library and a symbolic link at from, below the
    // data folder, leading to to.
    const auto link = [this, outside](const QString& from, const QString& to) {
        return [this, outside, from, to] {
            outside();
            ASSERT_TRUE(QFile::link(data + to, data + from));
        };
    };
    // When the merge's copy of A fails, B is still merged and only A's copies go. When the list
    // cannot be written nothing changes, and the failure and the symbol in the way are told in one
    // message joined by CR LF.
    const Case cases[] = {
        {"merge: the source's Motor_Cyan beside Motor", {"Motor"}, {"Motor_Cyan"}, {}, Op::Merge, "Motor_Cyan", {},
         {}, {inTheWay + "Motor_Cyan (Motor_Cyan.bmp, a file of Motor)."}, {"Motor"}},
        {"merge: the source's Motor beside Motor_Cyan", {"Motor_Cyan"}, {"Motor"}, {}, Op::Merge, "Motor", {}, {},
         {inTheWay + "Motor (Motor_Cyan.bmp, a file of Motor_Cyan)."}, {"Motor_Cyan"}},
        {"merge: a link to another library's definition", {"A"}, {"Pump"},
         link("User Symbols/Pump.uds", "Outside/Pump.uds"), Op::Merge, "Pump", {}, {}, {inTheWay + "Pump (Pump.uds)."},
         {"A"}},
        {"merge: a link that leads nowhere, in another letter case", {"A"}, {"Pump"},
         link("User Symbols/pump.UDS", "Outside/Nowhere.uds"), Op::Merge, "Pump", {}, {},
         {inTheWay + "Pump (pump.UDS)."}, {"A"}},
        {"merge: a symbol the list names already, in silence", {"Motor"}, {"Motor"}, {}, Op::Merge, "Motor", {}, {},
         {}, {"Motor"}},
        {"merge: a copy fails: only its own copies go", {"Motor"}, {"A", "B"}, {}, Op::Merge, "A",
         "User Symbols/A.uds",
         {"+User Symbols/B.bmp", "+User Symbols/B.uds", "+User Symbols/B_Cyan.bmp", "~User Symbols.lib"},
         {"These symbols could not be merged and were left out: A (Disk full)."}, {"Motor", "B"}},
        {"merge: the list cannot be written: the copies go, told with those in the way", {"Motor"},
         {"Motor_Cyan", "A"}, {}, Op::Merge, "A", "User Symbols.lib", {},
         {"These symbols could not be merged and were left out: A (Disk full).\r\n" + inTheWay +
          "Motor_Cyan (Motor_Cyan.bmp, a file of Motor)."},
         {"Motor"}},
        {"copy: Motor_Cyan where Motor is", {"Motor_Cyan"}, {"Motor"}, {}, Op::Copy, "Motor_Cyan", {}, {}, {full},
         {"Motor_Cyan"}},
        {"move: Motor where Motor_Cyan is", {"Motor"}, {"Motor_Cyan"}, {}, Op::Move, "Motor", {}, {}, {full},
         {"Motor"}},
        {"move: a link there to another library's definition", {"Pump"}, {"X"},
         link("Other Symbols/Pump.uds", "Outside/Pump.uds"), Op::Move, "Pump", {}, {}, {full}, {"Pump"}},
        {"move: a link there that leads nowhere", {"Pump"}, {"X"}, link("Other Symbols/PUMP.uds", "Outside/Nowhere.uds"),
         Op::Move, "Pump", {}, {}, {full}, {"Pump"}},
        {"move: a copy fails", {"A", "B"}, {"X"}, {}, Op::Move, "B", "Other Symbols/B.uds", {},
         {"Symbol transfer failed. B could not be copied into the selected library (Disk full). Both libraries are "
          "as they were."},
         {"A", "B"}},
        {"move: the target list cannot be written", {"A", "B"}, {"X"}, {}, Op::Move, "B", "Other Symbols.lib", {},
         {"Symbol transfer failed. B could not be copied into the selected library (Disk full). Both libraries are "
          "as they were."},
         {"A", "B"}},
        {"move: Motor leaves Motor_Cyan's plain picture", {"Motor", "Motor_Cyan"}, {}, {}, Op::Move, "Motor", {},
         {"+Other Symbols/Motor.bmp", "+Other Symbols/Motor.uds", "+Other Symbols/Motor_Cyan.bmp",
          "-User Symbols/Motor.bmp", "-User Symbols/Motor.uds", "~Other Symbols.lib", "~User Symbols.lib"},
         {}, {"Motor_Cyan"}},
        {"delete: Motor leaves Motor_Cyan's plain picture", {"Motor", "Motor_Cyan"}, {}, {}, Op::Delete, "Motor", {},
         {"-User Symbols/Motor.bmp", "-User Symbols/Motor.uds", "~User Symbols.lib"}, {sure}, {"Motor_Cyan"}},
        {"delete: Motor_Cyan leaves Motor's pressed picture", {"Motor", "Motor_Cyan"}, {}, {}, Op::Delete,
         "Motor_Cyan", {}, {"-User Symbols/Motor_Cyan.uds", "-User Symbols/Motor_Cyan_Cyan.bmp", "~User Symbols.lib"},
         {sure}, {"Motor"}},
        {"save: a new Motor_Cyan beside Motor", {"Motor"}, {}, {}, Op::Save, "Motor_Cyan", {}, {},
         {"\"Motor_Cyan\" cannot be saved: \"Motor_Cyan.bmp\" is a file of the symbol \"Motor\". Please enter "
          "another name."},
         {"Motor"}},
        {"save: a new motor beside Motor_Cyan", {"Motor_Cyan"}, {}, {}, Op::Save, "motor", {}, {},
         {"\"motor\" cannot be saved: \"motor_Cyan.bmp\" is a file of the symbol \"Motor_Cyan\". Please enter "
          "another name."},
         {"Motor_Cyan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty folders for both libraries and for the outside one.
        for (const QString& folder : {here(), there(), data + "Outside/"}) QDir(folder).removeRecursively();
        QDir().mkpath(here());
        QDir().mkpath(there());
        QByteArray otherList;
        for (const QString& name : c.there) {
            symbol(there(), name);
            otherList += name.toLatin1() + "\r\n";
        }
        // A case with no other symbols still gets an empty list file there.
        writeBytes(thereList(), otherList);
        current(c.here);
        if (c.arrange) c.arrange();
        prompts().clearShown();
        // The snapshot is taken after arranging, so links and stray files count as present before.
        const auto before = snapshot();
        platform::setFileChangeHook([&](const QString& path) {
            // The failing path is relative to the data folder; an empty one fails no change.
            if (!c.failing.isEmpty() && path == data + c.failing) platform::raiseError(61, "Disk full");
        });
        // A symbol missing from the current library, as in merges and saves, gives indexOf −1 and
        // so button 91.
        manage(static_cast<int>(c.here.indexOf(c.symbol)));
        switch (c.op) {
        case Op::Merge:
            mergeFrom(static_cast<int>(c.there.size()));
            MergeSymbolLibrary();
            break;
        case Op::Copy:
        case Op::Move:
            target();
            // Set from the case each time, since a transfer clears the flag.
            manageSymbols().CopyInsteadOfMove = c.op == Op::Copy ? model::True : model::False;
            transferManaged();
            break;
        case Op::Delete:
            prompts().answerMsgBox(platform::vbYes);
            DeleteUserButton();
            break;
        case Op::Save: {
            definition().SymbolDefinitionText = "Line:0:0:1:1\r\n";
            QImage picture(20, 20, QImage::Format_RGB32);
            picture.fill(Qt::red);
            EXPECT_EQ(SaveNewSymbol(c.symbol, picture, picture), SaveOutcome::Refused);
            break;
        }
        }
        platform::setFileChangeHook({});
        EXPECT_EQ(changes(before, snapshot()), c.changes);
        EXPECT_EQ(prompts().shownTexts(), c.told);
        EXPECT_EQ(library().UserSymbolNames, c.loaded);
    }
}

TEST_F(ManageSymbols, ASaveOverAListedSymbolInAnyLetterCaseLeavesOneLineOneButtonAndOneSetOfFiles)
{
    // The saved symbol's files and its one line take the name as typed, at
    // the end of the list; every file of its old spelling goes, and nothing
    // that another symbol owns.
    QByteArray tooLarge;
    // 32768 records of "Line:0:0:1:1", a definition the cases treat as too large to load.
    for (int i = 0; i < 32768; ++i) tooLarge += "Line:0:0:1:1\r\n";
    const QString ask = "File already exists. Overwrite?";
    const QString saved = "Symbol Saved";
    struct Case {
        const char* what;
        QStringList symbols;  // with their three files, named so
        QByteArray list;
        std::function<void()> arrange;
        QString typed;
        SaveOutcome outcome;
        QByteArray listAfter;
        QStringList changes;
        QStringList told;
        QStringList loaded;
    };
    // Expected changes of a save over old: the list changes in each case. With the same spelling
    // the three files change in place; otherwise the typed spelling's files appear and the old
    // spelling's go.
    const auto replaced = [](const QString& old, const QString& typed) {
        QStringList found{"~User Symbols.lib"};
        for (const QString& e : Endings)
            found << (old == typed ? QStringList{"~User Symbols/" + old + e}
                                   : QStringList{"+User Symbols/" + typed + e, "-User Symbols/" + old + e});
        found.sort();
        return found;
    };
    // Each saved case answers Yes to the overwrite question and then sees "Symbol Saved". The old
    // line leaves wherever it was, and the typed name is appended at the end.
    const Case cases[] = {
        {"the only symbol, typed in lower case", {"Motor"}, "Motor\r\n", {}, "motor", SaveOutcome::Saved,
         "motor\r\n", replaced("Motor", "motor"), {ask, saved}, {"motor"}},
        {"in the middle, typed in capitals", {"A", "Motor", "C"}, "A\r\nMotor\r\nC\r\n", {}, "MOTOR",
         SaveOutcome::Saved, "A\r\nC\r\nMOTOR\r\n", replaced("Motor", "MOTOR"), {ask, saved}, {"A", "C", "MOTOR"}},
        {"in the middle, typed as listed", {"A", "Motor", "C"}, "A\r\nMotor\r\nC\r\n", {}, "Motor",
         SaveOutcome::Saved, "A\r\nC\r\nMotor\r\n", replaced("Motor", "Motor"), {ask, saved}, {"A", "C", "Motor"}},
        {"listed but too large to load, typed in lower case", {"A", "Big", "C"}, "A\r\nBig\r\nC\r\n",
         [&] { writeBytes(here() + "Big.uds", tooLarge); }, "big", SaveOutcome::Saved, "A\r\nC\r\nbig\r\n",
         replaced("Big", "big"), {ask, saved}, {"A", "C", "big"}},
        {"listed in two spellings, as a save used to leave it", {"Motor", "A"}, "Motor\r\nA\r\nmotor\r\n", {},
         "Motor", SaveOutcome::Saved, "A\r\nMotor\r\n", replaced("Motor", "Motor"), {ask, saved}, {"A", "Motor"}},
        {"its files in other letter cases than its line", {"A"}, "Motor\r\nA\r\n",
         [&] {
             // Motor's files in three letter cases, one spelling per suffix, with its line in the
             // list.
             symbol(here(), "MOTOR", {".BMP"});
             symbol(here(), "motor", {"_CYAN.bmp"});
             symbol(here(), "Motor", {".UDS"});
         },
         "Motor", SaveOutcome::Saved, "A\r\nMotor\r\n",
         {"+User Symbols/Motor.bmp", "+User Symbols/Motor.uds", "+User Symbols/Motor_Cyan.bmp",
          "-User Symbols/MOTOR.BMP", "-User Symbols/Motor.UDS", "-User Symbols/motor_CYAN.bmp", "~User Symbols.lib"},
         {ask, saved}, {"A", "Motor"}},
        {"beside the files of an unlisted Motor", {"Motor_Cyan"}, "Motor_Cyan\r\n",
         [&] { symbol(here(), "Motor", {".bmp", ".uds"}); }, "MOTOR_CYAN", SaveOutcome::Saved, "MOTOR_CYAN\r\n",
         replaced("Motor_Cyan", "MOTOR_CYAN"), {ask, saved}, {"MOTOR_CYAN"}},
        {"refused: its plain picture is a listed Motor's pressed one", {"Motor", "Motor_Cyan"},
         "Motor\r\nMotor_Cyan\r\n", {}, "motor_cyan", SaveOutcome::Refused, "Motor\r\nMotor_Cyan\r\n", {},
         {"\"motor_cyan\" cannot be saved: \"motor_cyan.bmp\" is a file of the symbol \"Motor\". Please enter "
          "another name."},
         {"Motor", "Motor_Cyan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(here()).removeRecursively();
        QDir().mkpath(here());
        for (const QString& name : c.symbols) symbol(here(), name);
        if (c.arrange) c.arrange();
        writeBytes(hereList(), c.list);
        ReloadCurrentLibrary();
        prompts().clearShown();
        const auto before = snapshot();
        definition().SymbolDefinitionText = "Circle:0:0:0.5:1\r\n";
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The overwrite question is answered only where the save should go through; the refusal
        // asks nothing.
        if (c.outcome == SaveOutcome::Saved) prompts().answerMsgBox(platform::vbYes);
        EXPECT_EQ(SaveNewSymbol(c.typed, picture, picture), c.outcome);
        EXPECT_EQ(readBytes(hereList()), c.listAfter);
        EXPECT_EQ(changes(before, snapshot()), c.changes);
        EXPECT_EQ(prompts().shownTexts(), c.told);
        EXPECT_EQ(library().UserSymbolNames, c.loaded);
        // The saved definition file carries the typed spelling and the new definition text.
        if (c.outcome == SaveOutcome::Saved) {
            EXPECT_EQ(readBytes(here() + c.typed + ".uds"), QByteArray("Circle:0:0:0.5:1\r\n"));
        }
    }
}

TEST_F(ManageSymbols, EveryListLineWhoseFilesAreThereStaysInTheListLoadedOrNot)
{
    QByteArray tooLarge;
    // The same too-large definition of 32768 records.
    for (int i = 0; i < 32768; ++i) tooLarge += "Line:0:0:1:1\r\n";
    // Deletes A, the first symbol, answering Yes.
    const auto deleteA = [] {
        manage(0);
        prompts().answerMsgBox(platform::vbYes);
        DeleteUserButton();
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;  // what becomes of Big
        std::function<void()> act;
        QByteArray list;
        QStringList loaded;
    };
    // A too-large Big does not load but has its files, so the rewrite after deleting A keeps its
    // line. A bad picture stops the load at Big, so nothing loads, yet Big and C stay listed. A
    // missing definition drops Big's line. Saving Big anew moves it to the end.
    const Case cases[] = {
        {"too large for a drawing, then A deleted", [&] { writeBytes(here() + "Big.uds", tooLarge); }, deleteA,
         "Big\r\nC\r\n", {"C"}},
        {"a picture that stops the load there, then A deleted",
         [&] { writeBytes(here() + "Big.bmp", "not a picture"); }, deleteA, "Big\r\nC\r\n", {}},
        {"its definition missing, then A deleted", [&] { QFile::remove(here() + "Big.uds"); }, deleteA, "C\r\n",
         {"C"}},
        {"too large, then saved anew", [&] { writeBytes(here() + "Big.uds", tooLarge); },
         [] {
             definition().SymbolDefinitionText = "Line:0:0:1:1\r\n";
             QImage picture(20, 20, QImage::Format_RGB32);
             picture.fill(Qt::red);
             prompts().answerMsgBox(platform::vbYes);
             EXPECT_EQ(SaveNewSymbol("Big", picture, picture), SaveOutcome::Saved);
         },
         "A\r\nC\r\nBig\r\n", {"A", "C", "Big"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(here()).removeRecursively();
        QDir().mkpath(here());
        for (const char* name : {"A", "Big", "C"}) symbol(here(), name);
        // Big is changed before the list is written and the library loaded.
        c.arrange();
        writeBytes(hereList(), "A\r\nBig\r\nC\r\n");
        ReloadCurrentLibrary();
        c.act();
        EXPECT_EQ(readBytes(hereList()), c.list);
        EXPECT_EQ(library().UserSymbolNames, c.loaded);
    }
}

TEST_F(ManageSymbols, MergingTheCurrentLibraryIntoItselfChangesNothing)
{
    current({"A", "B"});
    ManageSymbolsState& m = manageSymbols();
    m.MergeSourceFolder = data;
    // The merge source is the current library itself.
    m.MergeSourceFile = "User Symbols.lib";
    m.MergeSourceSymbolFolder = here();
    m.MergeSourceLineCount = 2;
    const QStringList before = files(here());
    MergeSymbolLibrary();
    EXPECT_EQ(files(here()), before);
    EXPECT_EQ(readBytes(hereList()), QByteArray("A\r\nB\r\n"));
    EXPECT_EQ(library().UserSymbolNames, QStringList({"A", "B"}));
}

TEST_F(ManageSymbols, AMergeCopyThatFailsIsToldAndLeavesNoHalfSymbol)
{
    current({"M"});
    symbol(there(), "A");
    symbol(there(), "B");
    writeBytes(thereList(), "A\r\nB\r\n");
    QDir().mkpath(here() + "A_Cyan.bmp");  // no file can be written there
    mergeFrom(2);
    MergeSymbolLibrary();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Merging Symbols"));
    // A's copy fails, so A is left out and told, with no picture of it left behind, while B
    // merges.
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith("These symbols could not be merged and were left out: A ("));
    EXPECT_FALSE(QFile::exists(here() + "A.bmp"));
    EXPECT_TRUE(hasAll(here(), "B"));
    EXPECT_EQ(readBytes(hereList()), QByteArray("M\r\nB\r\n"));

    // A current list that cannot be written takes the copies back.
    QDir(here() + "A_Cyan.bmp").removeRecursively();
    QFile::remove(hereList());
    QDir().mkpath(hereList());
    prompts().clearShown();
    MergeSymbolLibrary();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(": A ("));
    EXPECT_FALSE(hasAny(here(), "A"));
}

}  // namespace
