// Making a user symbol on the real main window: design, insertion point,
// the Symbol Manager, the saved files and the new user button; and saves
// that must leave the library as it was.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/symbol_design.h"
#include "app/folders.h"
#include "model/edit_state.h"
#include "support/scripted_prompts.h"
#include "usersymbols/create_symbol.h"
#include "usersymbols/definition.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_manager.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using testsupport::prompts;

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// unequal to any non-empty expected content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SymbolSaveTest : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // The put-aside drawing is reset to a default value before each test, so no test sees what
        // an earlier one left in it.
        mainwindow::drawingPutAside() = mainwindow::DrawingPutAside{};
        // Thirty user buttons give the library room to save; the full-library test lowers this to
        // the current symbol count.
        model::editState().UserButtonCapacity = 30;
        // Creates the current library folder, and any missing parents, before saves write their
        // pictures and definitions into it.
        QDir().mkpath(lib().CurrentLibraryFolder);
    }
    void TearDown() override
    {
        // Closes the Symbol Manager and leaves design mode before the base teardown runs; the
        // close-called-off test also calls this once per pass.
        usersymbols::UnloadSymbolManager();
        if (model::editState().DesignSymbolMode) mainwindow::ExitSymbolDesignMode(*form);
        CanvasTest::TearDown();
    }
    static usersymbols::LibraryState& lib() { return usersymbols::library(); }
    // Appends one device straight to the drawing's parallel lists without any user input: lines
    // use x1..y2, circles use x, y and r. On an empty drawing the first call fills index 0 and
    // sets DeviceCount to 1.
    static void add(const char* kind, float x, float y, float r, float x1 = 0, float y1 = 0, float x2 = 0,
                    float y2 = 0)
    {
        model::Drawing& dr = d();
        const int i = dr.DeviceCount;
        dr.resizeDeviceLists(i + 1);
        dr.DeviceKind[i] = QLatin1String(kind);
        dr.DeviceX[i] = x, dr.DeviceY[i] = y, dr.DeviceRadius[i] = r;
        dr.DeviceX1[i] = x1, dr.DeviceY1[i] = y1, dr.DeviceX2[i] = x2, dr.DeviceY2[i] = y2;
        // The count is raised only after every field of the new slot has been filled.
        dr.DeviceCount = static_cast<std::int16_t>(i + 1);
    }
    // Design mode with two lines and a circle, Save Symbol, the insertion
    // point clicked: the Symbol Manager is open.
    usersymbols::FrmUS& designed()
    {
        // Enters design mode and adds two horizontal lines (at y 0.5 and 1.0) and a circle centred
        // at (0.75, 0.75) with radius 0.25. Save Symbol then waits for a click; clicking (0.5,
        // 0.5) sets the insertion point and opens the manager.
        form->cmdDesignSymbol->click();
        add("InsertSavedLine", 0, 0, 0, 0.5f, 0.5f, 1.5f, 0.5f);
        add("InsertSavedLine", 0, 0, 0, 0.5f, 1.0f, 1.5f, 1.0f);
        add("InsertCircle", 0.75f, 0.75f, 0.25f);
        form->cmdSaveSymbol->click();
        EXPECT_TRUE(prompts().shownTexts().contains(
            QStringLiteral("Please click on the insertion point. (X - Y coordinates).")));
        EXPECT_NE(usersymbols::creation().WaitingForSymbolOrigin, 0);
        clickAt(0.5f, 0.5f);
        usersymbols::FrmUS* manager = usersymbols::SymbolManager();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    QString file(const QString& name) const { return lib().CurrentLibraryFolder + name; }
};

TEST_F(SymbolSaveTest, TheWholeRoadFromDesignToANewButtonAndBack)
{
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(2.0f, 2.0f);
    // Recorded before design mode, so the last check can show that leaving design mode restored
    // the drawing without adding undo steps.
    const int undoTop = d().UndoTop;

    usersymbols::FrmUS& manager = designed();
    EXPECT_TRUE(manager.isVisible());
    EXPECT_EQ(usersymbols::creation().WaitingForSymbolOrigin, 0);
    // The snapped insertion point of the fine design snap.
    EXPECT_NEAR(usersymbols::creation().SymbolOriginX, 0.5f, 1e-5f);
    EXPECT_NEAR(usersymbols::creation().SymbolOriginY, 0.5f, 1e-5f);
    const QString definition = usersymbols::definition().SymbolDefinitionText;
    const QStringList records = definition.split(QStringLiteral("\r\n"));
    // The three shapes split into four parts; only the first three are checked for their record
    // kinds.
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("Line:")));
    EXPECT_TRUE(records[1].startsWith(QStringLiteral("Line:")));
    EXPECT_TRUE(records[2].startsWith(QStringLiteral("Circle:")));
    // The clipboard holds generated drawing code, one line per shape, with each coordinate offset
    // from X and scaled by MyScaleX.
    const QStringList code = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(code.size(), 4);
    EXPECT_TRUE(code[0].startsWith(QStringLiteral("obj.Line (X + (MyScaleX * ")));
    EXPECT_TRUE(code[2].startsWith(QStringLiteral("obj.Circle (X + (MyScaleX * ")));

    manager.txtSymbolName->setText(QStringLiteral("Relay"));
    manager.cmdSave->click();
    EXPECT_TRUE(prompts().shownTexts().contains(QStringLiteral("Symbol Saved")));
    EXPECT_EQ(usersymbols::SymbolManager(), nullptr);
    // The saved .uds file must match the definition text byte for byte in Latin-1.
    EXPECT_EQ(readAll(file(QStringLiteral("Relay.uds"))), definition.toLatin1());
    EXPECT_FALSE(QImage(file(QStringLiteral("Relay.bmp"))).isNull());
    EXPECT_FALSE(QImage(file(QStringLiteral("Relay_Cyan.bmp"))).isNull());
    // The library list gains the new name as a final CRLF-terminated line.
    EXPECT_TRUE(readAll(lib().LibraryFolder + lib().CurrentLibraryFile).endsWith("Relay\r\n"));
    ASSERT_GE(lib().UserSymbolCount, 1);
    EXPECT_EQ(lib().UserSymbolNames.last(), QStringLiteral("Relay"));
    // After a successful save, no file matching this pattern may remain in the library folder.
    EXPECT_TRUE(QDir(lib().CurrentLibraryFolder).entryList({QStringLiteral("*.voltrane-*")}).isEmpty());

    // Clicking the design button a second time leaves design mode and brings back the single
    // contact drawn before.
    form->cmdDesignSymbol->click();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertContactNO"));
    EXPECT_EQ(d().UndoTop, undoTop);
}

// The dialog is laid out in fixed places: its captions must fit them.
TEST_F(SymbolSaveTest, TheManagerCaptionsFitTheirLabels)
{
    // Opened without any design: each caption's pixel width in its own font must not exceed the
    // fixed width of its label.
    usersymbols::FrmUS& manager = usersymbols::LoadSymbolManager();
    for (const QLabel* label : {manager.lblUserSymbol, manager.lblSymbolName})
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
}

TEST_F(SymbolSaveTest, AnExistingNameAsksAndNoChangesNothing)
{
    usersymbols::FrmUS& manager = designed();
    // An upper-case picture already exists while "relay" is typed, so the existing-file check must
    // match names regardless of letter case.
    QFile old(file(QStringLiteral("Relay.BMP")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    prompts().answerMsgBox(platform::vbNo);
    manager.txtSymbolName->setText(QStringLiteral("relay"));
    manager.cmdSave->click();
    EXPECT_TRUE(prompts().shownTexts().contains(QStringLiteral("File already exists. Overwrite?")));
    EXPECT_EQ(usersymbols::SymbolManager(), &manager);
    // Answering No leaves the manager open, the old file untouched and no definition written.
    EXPECT_EQ(readAll(file(QStringLiteral("Relay.BMP"))), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("relay.uds"))));

    // Yes replaces the old picture, whatever its letter case.
    prompts().answerMsgBox(platform::vbYes);
    // The same name is saved again, this time with Yes queued as the answer.
    manager.cmdSave->click();
    // The old upper-case file is removed and the new picture and definition are written under the
    // name as typed.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Relay.BMP"))));
    EXPECT_FALSE(QImage(file(QStringLiteral("relay.bmp"))).isNull());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("relay.uds"))));
}

// The library lists Motor; a symbol saved as "motor" takes its place: one
// line, one button, one set of files, all spelt as typed.
TEST_F(SymbolSaveTest, SavingOverAListedSymbolInOtherLetterCaseLeavesOneButton)
{
    // Writes a listed Motor symbol (both pictures, a definition and the list line), then reloads
    // it so the library knows the name.
    QImage grey(20, 20, QImage::Format_RGB32);
    grey.fill(Qt::lightGray);
    ASSERT_TRUE(grey.save(file(QStringLiteral("Motor.bmp")), "BMP"));
    ASSERT_TRUE(grey.save(file(QStringLiteral("Motor_Cyan.bmp")), "BMP"));
    QFile definition(file(QStringLiteral("Motor.uds")));
    ASSERT_TRUE(definition.open(QIODevice::WriteOnly));
    definition.write("Line:0:0:1:1\r\n");
    definition.close();
    QFile list(lib().LibraryFolder + lib().CurrentLibraryFile);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Motor\r\n");
    list.close();
    usersymbols::ReloadCurrentLibrary();
    ASSERT_EQ(lib().UserSymbolNames, QStringList{QStringLiteral("Motor")});

    usersymbols::FrmUS& manager = designed();
    prompts().answerMsgBox(platform::vbYes);
    manager.txtSymbolName->setText(QStringLiteral("motor"));
    manager.cmdSave->click();
    EXPECT_TRUE(prompts().shownTexts().contains(QStringLiteral("File already exists. Overwrite?")));
    EXPECT_EQ(usersymbols::SymbolManager(), nullptr);
    // The list keeps a single line, now spelt as typed, rather than gaining a second entry.
    EXPECT_EQ(readAll(lib().LibraryFolder + lib().CurrentLibraryFile), QByteArray("motor\r\n"));
    // Exactly three files remain, all spelt as typed; none of the old Motor files survives.
    EXPECT_EQ(QDir(lib().CurrentLibraryFolder).entryList(QDir::Files),
              QStringList({QStringLiteral("motor.bmp"), QStringLiteral("motor.uds"), QStringLiteral("motor_Cyan.bmp")}));
    EXPECT_EQ(lib().UserSymbolNames, QStringList{QStringLiteral("motor")});
    // The button at index 92 carries the new name and index 93 stays hidden, so the overwrite did
    // not add a second button.
    EXPECT_TRUE((*form->cmdSym)(92)->isVisible());
    EXPECT_EQ(palette::Tag((*form->cmdSym)(92)), QStringLiteral("motor"));
    EXPECT_FALSE((*form->cmdSym)(93)->isVisible());
}

TEST_F(SymbolSaveTest, ANameThatCannotBeAFileNameWritesNothing)
{
    usersymbols::FrmUS& manager = designed();
    const QStringList before = QDir(lib().CurrentLibraryFolder).entryList(QDir::Files);
    // Names holding a path separator or a parent-directory step are each rejected with exactly one
    // prompt, and the manager stays open.
    for (const char* name : {"../Relay", "a/b", ".."}) {
        // Cleared for each name, so the one-prompt check counts only that name's prompts.
        prompts().clearShown();
        manager.txtSymbolName->setText(QLatin1String(name));
        manager.cmdSave->click();
        EXPECT_EQ(prompts().shown().size(), 1u) << name;
        EXPECT_EQ(usersymbols::SymbolManager(), &manager);
    }
    EXPECT_EQ(QDir(lib().CurrentLibraryFolder).entryList(QDir::Files), before);
    // No picture may appear in the data folder either.
    EXPECT_FALSE(QFile::exists(app::folders().DataFolder + QStringLiteral("Relay.bmp")));
    // An empty name: nothing at all.
    prompts().clearShown();
    // An empty name shows no prompt at all and writes nothing.
    manager.txtSymbolName->clear();
    manager.cmdSave->click();
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(SymbolSaveTest, AFailedWriteLeavesTheLibraryAsItWasAndSaysSo)
{
    usersymbols::FrmUS& manager = designed();
    const QByteArray list = readAll(lib().LibraryFolder + lib().CurrentLibraryFile);
    const int count = lib().UserSymbolCount;
    // A library folder that cannot be written into (a file stands in its way).
    const QString blocked = app::folders().DataFolder + QStringLiteral("Blocked");
    // A plain file named Blocked means no folder can be created beneath that path, so writing the
    // symbol files fails.
    QFile stone(blocked);
    ASSERT_TRUE(stone.open(QIODevice::WriteOnly));
    stone.close();
    lib().CurrentLibraryFolder = blocked + QStringLiteral("/Symbols/");
    manager.txtSymbolName->setText(QStringLiteral("Relay"));
    manager.cmdSave->click();
    EXPECT_FALSE(prompts().shownTexts().contains(QStringLiteral("Symbol Saved")));
    EXPECT_EQ(usersymbols::SymbolManager(), &manager);
    // The failed save must leave the list file and the symbol count exactly as they were.
    EXPECT_EQ(readAll(lib().LibraryFolder + lib().CurrentLibraryFile), list);
    EXPECT_EQ(lib().UserSymbolCount, count);
}

TEST_F(SymbolSaveTest, AFullLibrarySaysSoAndStartsNothing)
{
    form->cmdDesignSymbol->click();
    // Setting the capacity to the current symbol count makes the library count as full.
    model::editState().UserButtonCapacity = static_cast<std::int16_t>(lib().UserSymbolCount);
    prompts().clearShown();
    form->cmdSaveSymbol->click();
    // Exactly one prompt appears, and the canvas does not start waiting for an insertion point.
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(QStringLiteral("This library is full.")));
    EXPECT_EQ(usersymbols::creation().WaitingForSymbolOrigin, 0);
}

// A close called off while a symbol is being saved leaves the save where it
// was: the Symbol Manager open with the name typed into it, or the canvas
// still waiting for the insertion point; the save then goes on.
TEST_F(SymbolSaveTest, ACloseCalledOffLeavesTheSymbolSaveWhereItWas)
{
    // The body runs once per state, calling SetUp and TearDown itself so each pass starts afresh.
    for (const bool managerOpen : {true, false}) {
        SCOPED_TRACE(managerOpen ? "the Symbol Manager open" : "waiting for the insertion point");
        SetUp();
        // A drawing with changes, so the close asks about it.
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(2.0f, 2.0f);
        // Each pass uses a different name, so its files and list line can be told apart from the
        // other pass's.
        const QString name = managerOpen ? QStringLiteral("Relay") : QStringLiteral("Timer");
        QString definition;
        if (managerOpen) {
            usersymbols::FrmUS& manager = designed();
            manager.txtSymbolName->setText(name);
            definition = usersymbols::definition().SymbolDefinitionText;
        } else {
            // A line drawn as the user draws it, so the design kept by the
            // close holds it.
            form->cmdDesignSymbol->click();
            // The line is drawn with the armed tool by two clicks; Reset then ends drawing,
            // leaving exactly one device.
            arm(QStringLiteral("Line"));
            clickAt(0.5f, 0.5f);
            clickAt(1.5f, 0.5f);
            form->cmdReset->click();
            ASSERT_EQ(d().DeviceCount, 1);
            form->cmdSaveSymbol->click();
        }

        // Cancel is queued as the answer to the close's question about changes, and settle lets
        // the exit request run through.
        prompts().answerMsgBox(platform::vbCancel);
        form->mnu(QStringLiteral("mnuExit"))->trigger();
        settle();
        ASSERT_TRUE(form->isVisible());
        ASSERT_NE(model::editState().DesignSymbolMode, 0);
        if (!managerOpen) {
            EXPECT_NE(usersymbols::creation().WaitingForSymbolOrigin, 0);
            // The canvas is still waiting after the cancelled close, so this click sets the
            // insertion point and builds the definition.
            clickAt(0.5f, 0.5f);
            definition = usersymbols::definition().SymbolDefinitionText;
        }
        usersymbols::FrmUS* manager = usersymbols::SymbolManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->isVisible());
        // With the manager already open, the name typed before the close must still be there.
        if (managerOpen) EXPECT_EQ(manager->txtSymbolName->text(), name);
        else manager->txtSymbolName->setText(name);
        EXPECT_FALSE(definition.isEmpty());

        manager->cmdSave->click();
        EXPECT_EQ(usersymbols::SymbolManager(), nullptr);
        // The save goes on as usual: the definition is written and the name is added to the list.
        EXPECT_EQ(readAll(file(name + QStringLiteral(".uds"))), definition.toLatin1());
        EXPECT_TRUE(readAll(lib().LibraryFolder + lib().CurrentLibraryFile).endsWith((name + QStringLiteral("\r\n")).toLatin1()));
        TearDown();
    }
}

}  // namespace
