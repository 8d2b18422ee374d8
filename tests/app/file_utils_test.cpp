/*
 * Checks the file utilities. FileExists and FolderExists match names in any letter case and tell
 * files from folders. IsIllegalFileName refuses names with forbidden characters, control
 * characters or only dots, with one message each time. CenterForm centres a window, and
 * UnloadAllAndEnd closes the loaded windows. SetUp builds a folder in which each entry tests one
 * rule: a folder named like a file, a file named like a folder, a hidden file, brackets and a
 * read-only file.
 */
#include "app/file_utils.h"
#include "app/folders.h"
#include "platform/forms.h"
#include "support/scripted_prompts.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

using namespace app;
using testsupport::prompts;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = testsupport::testRoot() + QStringLiteral("files/");
        QDir().mkpath(root + QStringLiteral("Sub Folder"));
        // "Twin.vtd" is a folder, so FileExists must refuse it while FolderExists accepts it.
        QDir().mkpath(root + QStringLiteral("Twin.vtd"));  // a folder named like a file
        touch(QStringLiteral("Motor Start.VTD"));
        touch(QStringLiteral(".hidden.vtd"));
        touch(QStringLiteral("Plan [rev 2].vtd"));
        touch(QStringLiteral("Subby"));  // a file named like a folder
        // The file is made read-only to show that the attribute does not keep it from being found.
        QFile::setPermissions(root + QStringLiteral("Motor Start.VTD"), QFileDevice::ReadOwner);
    }
    void touch(const QString& name)
    {
        QFile f(root + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString root;
};

TEST_F(FileUtilsTest, FileExists)
{
    struct {
        const char* name;
        bool found;
    } cases[] = {
        {"Motor Start.VTD", true},      // as on disk, read-only
        {"motor start.vtd", true},      // another letter case
        {".HIDDEN.vtd", true},          // hidden
        {"Plan [rev 2].vtd", true},     // brackets are ordinary characters
        {"plan [REV 2].VTD", true},
        {"Plan r.vtd", false},          // ... not a character class
        {"Twin.vtd", false},            // a folder is not a file
        {"*.vtd", true},                // wildcards act as a pattern
        {"Mo?or*", true},
        {"nothing.vtd", false},
        {"", false},
    };
    // An empty name matches nothing rather than the whole folder, and a missing folder finds
    // nothing.
    for (const auto& c : cases) EXPECT_EQ(FileExists(root, QString::fromLatin1(c.name)), c.found) << c.name;
    EXPECT_FALSE(FileExists(root + QStringLiteral("missing/"), QStringLiteral("x.vtd")));
    // The folder itself may be spelled in another case too.
    const QString upperFolder = root.left(root.size() - 6) + QStringLiteral("FILES/");
    EXPECT_TRUE(FileExists(upperFolder, QStringLiteral("motor start.vtd")));
}

TEST_F(FileUtilsTest, FolderExists)
{
    struct {
        const char* parent;
        const char* name;
        bool found;
    } cases[] = {
        {"", "Sub Folder", true},
        {"", "SUB folder", true},
        {"", "Twin.vtd", true},
        {"", "Subby", false},  // a file is not a folder
        {"", ".", false},
        {"", "..", false},
        {"", "", false},
        {"missing/", "Sub Folder", false},
    };
    // The dot entries and an empty name count as no folder, and no case shows a message.
    for (const auto& c : cases)
        EXPECT_EQ(FolderExists(root + QString::fromLatin1(c.parent), QString::fromLatin1(c.name)), c.found)
            << c.parent << c.name;
    EXPECT_TRUE(prompts().shown().empty());
}

TEST(IsIllegalFileName, EachForbiddenCharacterOnceWithOneMessage)
{
    const QString message = QStringLiteral(
        "Action Cancelled. File and Folder Names cannot include\r\n"
        "any of the following characters: / \\ : * ? < > | \"");
    // Each of the nine characters on its own gives true and exactly one box, with the same text
    // and title every time.
    for (QChar c : QStringLiteral("/\\:*?<>|\"")) {
        prompts().clearShown();
        EXPECT_TRUE(IsIllegalFileName(QStringLiteral("Motor") + c + QStringLiteral("Start")));
        ASSERT_EQ(prompts().shown().size(), 1u) << QString(c).toStdString();
        EXPECT_EQ(prompts().shown()[0].prompt, message);
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Voltrane"));
    }
    prompts().clearShown();
    // Two forbidden characters in one name still give a single box.
    EXPECT_TRUE(IsIllegalFileName(QStringLiteral("a/b:c")));
    EXPECT_EQ(prompts().shown().size(), 1u);
    prompts().clearShown();
    EXPECT_FALSE(IsIllegalFileName(QStringLiteral("Motor Circuit 2.vtd")));
    // An empty name is not refused, and nothing is shown.
    EXPECT_FALSE(IsIllegalFileName(QString()));
    EXPECT_TRUE(prompts().shown().empty());
}

TEST(IsIllegalFileName, ControlCharactersAndNamesOfDotsOnlyAreRefused)
{
    const QString control =
        QStringLiteral("Action Cancelled. File and Folder Names cannot include control characters.");
    const QString dots = QStringLiteral("Action Cancelled. File and Folder Names cannot be made of dots only.");
    struct Case {
        QString name;
        QString message;  // empty: the name is fine
    };
    // U+0085 is a control character outside ASCII and is refused. Names that only contain dots, or
    // non-ASCII letters such as Ω and µ, pass.
    const Case cases[] = {
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("byte"), control},
        {QStringLiteral("line\r\nend"), control},
        {QStringLiteral("esc\x1b"), control},
        {QString(QChar(0x85)), control},
        {QStringLiteral("."), dots},
        {QStringLiteral(".."), dots},
        {QStringLiteral("...."), dots},
        {QStringLiteral(".hidden"), {}},
        {QStringLiteral("a..b"), {}},
        {QStringLiteral("10k\u03a9 \u00b5F"), {}},
    };
    for (const Case& c : cases) {
        prompts().clearShown();
        EXPECT_EQ(IsIllegalFileName(c.name), !c.message.isEmpty()) << c.name.toStdString();
        EXPECT_EQ(prompts().shownTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message})
            << c.name.toStdString();
    }
}

TEST(CenterForm, PutsTheWindowInTheMiddleOfTheScreen)
{
    QWidget w;
    w.resize(400, 300);
    CenterForm(&w);
    // The expected position assumes a 1920 by 1080 screen and centres the window's frame, not its
    // client area.
    EXPECT_EQ(w.pos(), QPoint((1920 - w.frameGeometry().width()) / 2, (1080 - w.frameGeometry().height()) / 2));
}

}  // namespace

namespace {

// Windows registered with noteFormLoaded in the order main, file, help must be closed in the
// reverse order.
TEST(UnloadAllAndEnd, ClosesTheLastLoadedWindowFirst)
{
    struct Recorder : QWidget {
        QStringList* log;
        QString name;
        Recorder(QStringList* l, QString n) : log(l), name(std::move(n)) {}
        // Records the window's name each time it gets a close event.
        void closeEvent(QCloseEvent*) override { log->append(name); }
    };
    QStringList closed;
    Recorder main(&closed, QStringLiteral("frmVT"));
    Recorder file(&closed, QStringLiteral("frmFile"));
    Recorder help(&closed, QStringLiteral("frmHelp"));
    for (QWidget* w : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&file), static_cast<QWidget*>(&help)}) {
        w->show();
        platform::noteFormLoaded(w);
    }
    UnloadAllAndEnd();
    EXPECT_EQ(closed, (QStringList{QStringLiteral("frmHelp"), QStringLiteral("frmFile"), QStringLiteral("frmVT")}));
}

}  // namespace
