#include "dialogs/frm_printers.h"

#include "app/error_report.h"
#include "dialogs/printer_fixture.h"
#include "platform/surface_canvas.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;
using dialogs::FrmPrinters;

namespace {

class PrintersDialog : public PrinterDialogTest {
protected:
    FrmPrinters& open()
    {
        dialogs::showFrmPrinters();
        settle();
        return *dialogs::frmPrinters();
    }
    // Picks a weight from the list as the user would.
    static void pick(FrmPrinters& f, const QString& weight)
    {
        // findText returns -1 for a weight not in the list. ASSERT_GE then only ends this helper,
        // and the calling test goes on.
        const int index = f.cmbLineWeight->findText(weight);
        ASSERT_GE(index, 0);
        f.cmbLineWeight->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as a
        // user's pick would send it.
        emit f.cmbLineWeight->activated(index);
    }
    // setEditText sets the editable combo's text without choosing an item, so names that are not
    // in the list can be given.
    static void choose(FrmPrinters& f, const QString& printer) { f.cmbPrinters->setEditText(printer); }
};

TEST_F(PrintersDialog, OpensWithThePrintersTheWeightItsSampleAndTheRememberedPrinter)
{
    writePreferences(QStringLiteral("2"), QStringLiteral("Beta Printer"));
    app::ReadUserPreferences();
    FrmPrinters& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Printers and Options"));
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(f.cmbPrinters->count(), 3);
    // "PDF File" is the third of the fixture's installed names and sits at index 2.
    EXPECT_EQ(f.cmbPrinters->itemText(2), QStringLiteral("PDF File"));
    EXPECT_EQ(f.cmbPrinters->currentText(), QStringLiteral("Beta Printer"));
    EXPECT_EQ(f.cmbLineWeight->count(), 6);
    EXPECT_EQ(f.cmbLineWeight->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f.lblLineWeight[1]->text(), QStringLiteral("Line Weight = 2, Thin"));
    // The sample is drawn with a pen as wide as the weight, 2 here.
    EXPECT_EQ(f.picLineWeight->DrawWidth(), 2);
    // The sample line lies along the top of the box, from its left edge.
    const QImage sample = f.picLineWeight->image();
    // A pixel near the top-left, where the line runs, must differ from the bottom-right corner,
    // which the line does not reach.
    EXPECT_NE(sample.pixelColor(1, 0), sample.pixelColor(sample.width() - 1, sample.height() - 1));
    // Opening again brings up the same window.
    dialogs::showFrmPrinters();
    EXPECT_EQ(dialogs::frmPrinters(), &f);
}

TEST_F(PrintersDialog, WeightCaptionsNameTheWeight)
{
    // Each pair is a weight and its caption: 1 is Thin, 4 is Medium and 6 is Heavy. For 8 and 0,
    // which are outside the named weights, the caption ends after the comma with no word.
    const std::pair<int, const char*> cases[] = {
        {1, "Line Weight = 1, Thin"}, {4, "Line Weight = 4, Medium"}, {6, "Line Weight = 6, Heavy"},
        {8, "Line Weight = 8, "},     {0, "Line Weight = 0, "},
    };
    for (const auto& [weight, caption] : cases) EXPECT_EQ(dialogs::lineWeightCaption(weight), QLatin1String(caption));
}

TEST_F(PrintersDialog, AWeightPickedTakesEffectAtOnceAndExitKeepsItWithoutSaving)
{
    // The file's bytes are kept here so that the last check can show that Exit saved nothing.
    const QByteArray before = preferencesBytes();
    FrmPrinters& f = open();
    pick(f, QStringLiteral("5"));
    EXPECT_EQ(app::preferences().PrintLineWeight, 5);
    EXPECT_EQ(f.lblLineWeight[1]->text(), QStringLiteral("Line Weight = 5, Heavy"));
    EXPECT_EQ(f.picLineWeight->DrawWidth(), 5);
    f.cmdExit->click();
    settle();
    EXPECT_EQ(dialogs::frmPrinters(), nullptr);
    EXPECT_EQ(app::preferences().PrintLineWeight, 5);
    EXPECT_EQ(preferencesBytes(), before);
}

TEST_F(PrintersDialog, ATypedWeightChangesNothing)
{
    FrmPrinters& f = open();
    // Typing into the combo's line edit sends no activated signal, so the weight stays at the
    // fixture's 2 and the caption is unchanged.
    f.cmbLineWeight->lineEdit()->clear();
    QTest::keyClicks(f.cmbLineWeight->lineEdit(), QStringLiteral("4"));
    EXPECT_EQ(app::preferences().PrintLineWeight, 2);
    EXPECT_EQ(f.lblLineWeight[1]->text(), QStringLiteral("Line Weight = 2, Thin"));
}

TEST_F(PrintersDialog, AWeightOutsideTheListFromTheFileOpensWithoutAWord)
{
    writePreferences(QStringLiteral("8"));
    app::ReadUserPreferences();
    EXPECT_EQ(open().lblLineWeight[1]->text(), QStringLiteral("Line Weight = 8, "));
    writePreferences(QStringLiteral("0"));
    app::ReadUserPreferences();
    // The open window is deleted so that the next open builds a new one from weight 0. Without
    // this, showFrmPrinters would only bring the old window forward.
    delete dialogs::frmPrinters();
    FrmPrinters& f = open();  // no usable line width, still a sample
    EXPECT_EQ(f.lblLineWeight[1]->text(), QStringLiteral("Line Weight = 0, "));
    // Weight 0 is no usable width, so the sample is drawn 1 wide.
    EXPECT_EQ(f.picLineWeight->DrawWidth(), 1);
}

TEST_F(PrintersDialog, APrinterNoLongerInstalledIsStoredAsTyped)
{
    writePreferences(QStringLiteral("2"), QStringLiteral("Gone Printer"));
    app::ReadUserPreferences();
    FrmPrinters& f = open();
    EXPECT_EQ(f.cmbPrinters->currentText(), QStringLiteral("No Default Printer Found"));
    f.cmdDefaultPrinter->click();
    settle();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(preferenceFileLines()[22], QStringLiteral("Reserve Bit 22:No Default Printer Found"));
    EXPECT_EQ(app::preferences().PrinterName, QStringLiteral("No Default Printer Found"));
    EXPECT_EQ(platform::Printer().DeviceName(), QStringLiteral("Alpha"));
    EXPECT_EQ(dialogs::frmPrinters(), nullptr);
}

TEST_F(PrintersDialog, SessionOnlyMakesThePrinterCurrentAndLeavesTheFile)
{
    const QByteArray before = preferencesBytes();
    FrmPrinters& f = open();
    choose(f, QStringLiteral("Beta Printer"));
    // Session only: the named printer becomes current and PrinterName is set. PrinterOption
    // becomes 0, the file's bytes do not change and the window closes.
    f.cmdPrinter->click();
    settle();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Beta Printer saved for current session.")});
    EXPECT_EQ(platform::Printer().DeviceName(), QStringLiteral("Beta Printer"));
    EXPECT_EQ(app::preferences().PrinterName, QStringLiteral("Beta Printer"));
    EXPECT_EQ(app::preferences().PrinterOption, 0);
    EXPECT_EQ(preferencesBytes(), before);
    EXPECT_EQ(dialogs::frmPrinters(), nullptr);
}

TEST_F(PrintersDialog, SaveAsDefaultWritesLines22To24AndReadsThemBack)
{
    app::preferences().PrinterOption = 7;
    FrmPrinters& f = open();
    choose(f, QStringLiteral("PDF File"));
    pick(f, QStringLiteral("4"));
    f.cmdDefaultPrinter->click();
    settle();
    // The confirmation prompt is the printer's name alone.
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("PDF File")});
    const QStringList lines = preferenceFileLines();
    EXPECT_EQ(lines[22], QStringLiteral("Reserve Bit 22:PDF File"));
    EXPECT_EQ(lines[23], QStringLiteral("Reserve Bit 23:0"));
    EXPECT_EQ(lines[24], QStringLiteral("Reserve Bit 24:4"));
    EXPECT_EQ(lines[21], QStringLiteral("Reserve Bit 21:"));  // other lines as they were
    const app::Preferences& p = app::preferences();
    EXPECT_EQ(p.PrinterName, QStringLiteral("PDF File"));
    EXPECT_EQ(p.PrinterOption, 0);
    EXPECT_EQ(p.SavedLineWeight, 4);
    EXPECT_EQ(p.PrintLineWeight, 4);
    EXPECT_EQ(platform::Printer().DeviceName(), QStringLiteral("PDF File"));
    // After the save, no "Temp_UserPreferences.upf" remains in AppFolder.
    EXPECT_FALSE(QFile::exists(app::folders().AppFolder + QStringLiteral("Temp_UserPreferences.upf")));
    EXPECT_EQ(dialogs::frmPrinters(), nullptr);
}

TEST_F(PrintersDialog, AFailedWriteIsReportedWithoutAConfirmationAndTheDialogStaysOpen)
{
    // The file's place is taken by a folder, so the write cannot succeed.
    const QString blocked = app::folders().DataFolder + QStringLiteral("Blocked/");
    // mkpath creates a directory named UserPreferences.upf where the file would go.
    QDir().mkpath(blocked + QStringLiteral("UserPreferences.upf"));
    app::preferences().PreferencesFolder = blocked;
    FrmPrinters& f = open();
    choose(f, QStringLiteral("Beta Printer"));
    f.cmdDefaultPrinter->click();
    settle();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error"));
    // The error prompt names SaveUserPreferences, and no printer-name confirmation is shown.
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("SaveUserPreferences")));
    EXPECT_EQ(dialogs::frmPrinters(), &f);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(PrintersDialog, MissingPreferenceLinesStopTheSaveSilently)
{
    app::preferences().PreferenceLines = app::preferences().PreferenceLines.mid(0, 23);  // no line 23 or 24
    app::preferences().PreferenceLineCount = 23;
    const QByteArray before = preferencesBytes();
    FrmPrinters& f = open();
    choose(f, QStringLiteral("Beta Printer"));
    f.cmdDefaultPrinter->click();
    settle();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(app::preferences().PrinterName, QStringLiteral("Beta Printer"));
    EXPECT_EQ(app::preferences().PreferenceLines[22], QStringLiteral("Reserve Bit 22:Beta Printer"));
    EXPECT_EQ(preferencesBytes(), before);
    EXPECT_EQ(dialogs::frmPrinters(), &f);
}

TEST_F(PrintersDialog, APrinterErrorSaysPrintersNotFoundAndKeepsTheDialog)
{
    FrmPrinters& f = open();
    // namesFail is set only after opening, so the list loads, and only the buttons' own read of
    // the names fails.
    namesFail = [] { platform::raiseError(platform::err::PrinterError); };
    // Each button gets the same single "Printers not found" message and keeps the window open.
    for (QPushButton* button : {f.cmdPrinter, f.cmdDefaultPrinter}) {
        prompts().clearShown();
        button->click();
        settle();
        EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Printers not found")});
        EXPECT_EQ(dialogs::frmPrinters(), &f);
    }
}

TEST_F(PrintersDialog, TheWindowHasItsDesignedInnerSize)
{
    dialogs::showFrmPrinters();
    ASSERT_NE(dialogs::frmPrinters(), nullptr);
    // The size is checked right after the show, with no events processed.
    EXPECT_EQ(dialogs::frmPrinters()->size(), QSize(230, 202));  // 3450 x 3030 twips at 15 twips a pixel
}

}  // namespace

namespace {

TEST_F(PrintersDialog, APrinterListThatCannotBeReadIsReportedAndTheDialogStillOpens)
{
    // Here the read fails during opening. One prompt names the dialog's caption, the list and its
    // text stay empty, and the weight caption is still filled from weight 2.
    namesFail = [] { platform::raiseError(platform::err::PrinterError); };
    FrmPrinters& f = open();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Printers and Options")));
    EXPECT_EQ(f.cmbPrinters->count(), 0);
    EXPECT_TRUE(f.cmbPrinters->currentText().isEmpty());
    EXPECT_EQ(f.lblLineWeight[1]->text(), QStringLiteral("Line Weight = 2, Thin"));
}

}  // namespace

namespace {

TEST_F(PrintersDialog, EscapeOrEnterOnExitClosesIt)
{
    // Escape, and Enter on the focused Exit button, each close the window.
    for (bool escape : {true, false}) {
        FrmPrinters& f = open();
        f.cmdExit->setFocus();
        QTest::keyClick(f.cmdExit, escape ? Qt::Key_Escape : Qt::Key_Return);
        settle();
        EXPECT_EQ(dialogs::frmPrinters(), nullptr) << escape;
    }
}

}  // namespace
