// Symbol design mode on the real main window: the drawing put aside in the
// temporary drawing and its undo ring come back by every way out.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/symbol_design.h"
#include "app/folders.h"
#include "model/edit_state.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::prompts;

class SymbolDesignTest : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        mainwindow::undoStash() = mainwindow::UndoStash{};
        model::editState().UserButtonCapacity = 30;
        // A drawing of two contacts, so the undo ring holds three snapshots.
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(2.0f, 2.0f);
        clickAt(3.0f, 2.0f);
        ASSERT_EQ(d().DeviceCount, 2);
        undoTop = d().UndoTop;
        undoPosition = d().UndoPosition;
        for (int i = 0; i <= undoTop; ++i) ring.push_back(d().UndoStates[i].text());
    }
    void TearDown() override
    {
        if (model::editState().DesignSymbolMode) mainwindow::ExitSymbolDesignMode(*form);
        app::folders().TempDrawingFolder = app::folders().DataFilesFolder;
        CanvasTest::TearDown();
    }
    void toggle() { form->cmdDesignSymbol->click(); }
    static bool tempExists()
    {
        return QFile::exists(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"));
    }
    void expectDrawingBack()
    {
        EXPECT_EQ(model::editState().DesignSymbolMode, 0);
        ASSERT_EQ(d().DeviceCount, 2);
        EXPECT_EQ(d().DeviceKind[1], QStringLiteral("InsertContactNO"));
        EXPECT_EQ(d().UndoTop, undoTop);
        EXPECT_EQ(d().UndoPosition, undoPosition);
        for (int i = 0; i <= undoTop; ++i) EXPECT_EQ(d().UndoStates[i].text(), ring[i]) << i;
        EXPECT_TRUE(mainwindow::undoStash().SavedUndoStates[0].text().isEmpty());
        EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
        EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.25"));
        EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Design Symbol"));
        EXPECT_FALSE(form->cmdSaveSymbol->isEnabled());
        EXPECT_TRUE(form->mnu(QStringLiteral("mnuFileOpen"))->isEnabled());
        EXPECT_TRUE(form->mnu(QStringLiteral("mnuEditZoomIn"))->isEnabled());
        EXPECT_TRUE((*form->cmdSym)(0)->isEnabled());
        // The unsaved drawing given back keeps a crash copy.
        EXPECT_TRUE(tempExists());
    }

    int undoTop = 0;
    int undoPosition = 0;
    std::vector<QString> ring;
};

TEST_F(SymbolDesignTest, EnteringPutsTheDrawingAsideAndLeavingGivesItBackUnderItsName)
{
    d().CurrentFolder = app::folders().DrawingsFolder;
    d().CurrentFile = QStringLiteral("Panel.vtd");
    toggle();
    model::EditState& edit = model::editState();
    EXPECT_NE(edit.DesignSymbolMode, 0);
    EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Exit Design"));
    EXPECT_TRUE(form->cmdSaveSymbol->isEnabled());
    EXPECT_FLOAT_EQ(edit.SnapValue, 0.0125f);
    EXPECT_EQ(form->cmdSnap->text(), QStringLiteral("Snap = 0.0125"));
    EXPECT_EQ(edit.SelectedButton, -1);
    EXPECT_EQ(d().DeviceCount, 0);
    EXPECT_EQ(d().UndoTop, 0);
    EXPECT_TRUE(tempExists());
    for (const char* item : {"mnuFileNew", "mnuFileOpen", "mnuFilePrintCircuit1", "mnuFileSave", "mnuFileSaveAs",
                             "mnuFileRestore", "mnuEditStretch", "mnuEditZoomIn", "mnuEditZoomOut"})
        EXPECT_FALSE(form->mnu(QLatin1String(item))->isEnabled()) << item;
    EXPECT_FALSE((*form->cmdZoomIn)(0)->isEnabled());
    EXPECT_FALSE((*form->cmdSym)(0)->isEnabled());
    EXPECT_EQ(d().CurrentFile, QStringLiteral("Panel.vtd"));

    // Halving the snap in the mode does not carry over.
    mainwindow::HalveSnap(*form);
    toggle();
    expectDrawingBack();
    EXPECT_EQ(d().CurrentFile, QStringLiteral("Panel.vtd"));
}

TEST_F(SymbolDesignTest, AnUntitledDrawingComesBackUntitled)
{
    ASSERT_TRUE(d().CurrentFile.isEmpty());
    toggle();
    toggle();
    expectDrawingBack();
    EXPECT_TRUE(d().CurrentFile.isEmpty());
}

TEST_F(SymbolDesignTest, ATemporaryDrawingThatCannotBeWrittenKeepsTheModeOffAndTheDrawingOpen)
{
    app::folders().TempDrawingFolder = app::folders().AppFolder + QStringLiteral("missing/folder/");
    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(form->cmdDesignSymbol->text(), QStringLiteral("Design Symbol"));
    app::folders().TempDrawingFolder = app::folders().DataFilesFolder;
    expectDrawingBack();
}

TEST_F(SymbolDesignTest, LeavingWithoutTheTemporaryDrawingStillGivesTheUndoRingBack)
{
    toggle();
    QFile::remove(app::folders().TempDrawingFolder + QStringLiteral("Temp_Drawing.vtd"));
    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    EXPECT_EQ(d().UndoTop, undoTop);
    EXPECT_EQ(d().UndoPosition, undoPosition);
    for (int i = 0; i <= undoTop; ++i) EXPECT_EQ(d().UndoStates[i].text(), ring[i]) << i;
    EXPECT_FLOAT_EQ(model::editState().SnapValue, 0.25f);
}

TEST_F(SymbolDesignTest, AFullLibraryRefusesEnteringButNeverLeaving)
{
    toggle();
    usersymbols::library().UserSymbolCount = 31;  // another library became current meanwhile
    toggle();
    expectDrawingBack();
    prompts().clearShown();
    toggle();
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("No more than 30 symbols can be saved to each library.\r\n"
                             "Please create a new symbol library and save the symbol there."));
}

TEST_F(SymbolDesignTest, ClosingInDesignModeAsksAboutTheDrawingAndSavesIt)
{
    QTemporaryDir dir;
    d().CurrentFolder = dir.path() + QLatin1Char('/');
    d().CurrentFile = QStringLiteral("Panel.vtd");
    toggle();
    d().DrawingChanged = model::True;  // as drawing in the design area does
    prompts().answerMsgBox(platform::vbYes);
    form->close();
    EXPECT_TRUE(prompts().scriptUsedUp());
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("File Has Changed"));
    EXPECT_EQ(model::editState().DesignSymbolMode, 0);
    QFile saved(dir.path() + QStringLiteral("/Panel.vtd"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count("InsertContactNO"), 2);
}

}  // namespace
