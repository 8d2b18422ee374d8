/*
 * Drives the file dialog as a user would, through clicks, typed names and keys, for its drawing,
 * Save As, picture, preferences and folder purposes, then checks the dialog, the files on disk and
 * the open drawing. A test sets a purpose flag on the shared fileDialog() state, or uses the
 * fixture's openForDrawing or openForSaveAs, and then opens the dialog. That state and
 * FrmFile::state() outlive a dialog, so tests reset or set them before opening. Sizes are in
 * twips: previews scale a page at 250 twips to the inch. The helpers wholeInside, cutOff and
 * clippedControls check that no shown control is clipped.
 */
#include "dialogs/frm_file_fixture.h"

#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "model/drawing_files.h"
#include "model/page_layouts.h"
#include "model/temp_drawing.h"
#include "platform/screen.h"
#include "platform/surface_canvas.h"
#include "support/file_size_limit.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>

namespace {

namespace ts = testsupport;
using model::drawing;
using testsupport::prompts;
using testsupport::settle;

// Adds nothing to the fixture; it only groups these tests.
class FrmFileTest : public ts::FileDialogTest {};

// Compared in full by several tests, so its wording and its \r\n break must match the dialog's
// message exactly.
const QString IllegalName = QStringLiteral(
    "Action Cancelled. File and Folder Names cannot include\r\nany of the following characters: / \\ : * ? < > | \"");

TEST_F(FrmFileTest, OpensInTheDrawingsFolderListingDrawingsAndTemplates)
{
    ts::writeFile(drawings() + "Plant.vtd", ts::contactDrawing());
    ts::writeFile(drawings() + "Base.tpl", ts::contactDrawing());
    ts::writeFile(drawings() + "notes.txt", "x");
    dialogs::FrmFile& f = openForDrawing();
    const dialogs::FileDialogState& s = dialogs::fileDialog();
    EXPECT_EQ(s.DialogFolder, drawings());
    // Only the two drawing extensions pass the pattern, so notes.txt is left out, and the list
    // comes back sorted.
    EXPECT_EQ(s.DialogPattern, QStringLiteral("*.vtd;*.tpl"));
    EXPECT_EQ(f.Width(), 11385);
    EXPECT_EQ(f.Height(), 5000);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("File Path = ") + drawings());
    ASSERT_EQ(f.FileList1->count(), 2);
    EXPECT_EQ(f.FileList1->item(0)->text(), QStringLiteral("Base.tpl"));
    EXPECT_EQ(f.FileList1->item(1)->text(), QStringLiteral("Plant.vtd"));
    EXPECT_FALSE(f.cmdPreviewAll->isVisible());
    EXPECT_FALSE(f.framNewFolder->isVisible());
    EXPECT_EQ(s.FileDialogOpen, -1);
}

TEST_F(FrmFileTest, AClickPreviewsTheDrawingAndOpenThisFileOpensIt)
{
    // An 11x17 landscape page gives a 17 by 11 inch preview box, so at 250 twips to the inch the
    // box is 4250 by 2750 twips.
    ts::writeFile(drawings() + "Plant.vtd", ts::contactDrawing("11x17Landscape"));
    dialogs::FrmFile& f = openForDrawing();
    // Nothing is chosen yet, so Open this File stays disabled until a click picks a file.
    EXPECT_FALSE(f.cmdOpenOK->isEnabled());
    ts::FileDialogTest::clickFile(f, QStringLiteral("Plant.vtd"));

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Open... Plant.vtd"));
    EXPECT_TRUE(f.cmdOpenOK->isEnabled());
    EXPECT_EQ(f.lblPreview->text(), QStringLiteral("Drawing Preview"));
    // The box is the page at 250 twips to the inch, the window sized around it.
    namespace twips = platform::twips;
    EXPECT_EQ(twips::Width(f.picPreview), 17 * 250);
    EXPECT_EQ(twips::Height(f.picPreview), 11 * 250);
    // The window grows around the box: 4250 + 9105 + 210 = 13565 twips wide, 840 + 2750 + 1800 =
    // 5390 tall, and the buttons sit 90 twips below the box.
    EXPECT_EQ(f.Width(), 17 * 250 + 9105 + 210);
    EXPECT_EQ(f.Height(), 840 + 11 * 250 + 1800);
    EXPECT_EQ(twips::Top(f.cmdOpenOK), 840 + 11 * 250 + 90);
    EXPECT_FALSE(f.framSaveAs->isVisible());
    // The box's scale is in page inches, so its scale width equals the 17-inch page width.
    EXPECT_FLOAT_EQ(f.picPreview->ScaleWidth(), 17);
    // Something black is drawn in the box.
    const QImage box = f.picPreview->image();
    bool black = false;
    for (int y = 0; y < box.height() && !black; ++y)
        for (int x = 0; x < box.width() && !black; ++x) black = box.pixelColor(x, y) == Qt::black;
    EXPECT_TRUE(black);
    // The preview drew the file without loading it: the open drawing still has no devices.
    EXPECT_EQ(drawing().DeviceCount, 0);

    // Only this click loads the file, so the device, file name, folder and page layout checks
    // below all follow from it.
    click(f.cmdOpenOK);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(dialogs::fileDialog().FileDialogOpen, 0);
    const model::Drawing& d = drawing();
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(d.DeviceKind[0], QStringLiteral("InsertContactNO"));
    EXPECT_EQ(d.CurrentFolder, drawings());
    EXPECT_EQ(d.CurrentFile, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(d.OpenPending, 0);
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("11x17Landscape"));
}

// True when the whole of w shows inside the dialog: nothing of it is
// clipped by a parent, and its text fits across it.
bool wholeInside(const QWidget* w, const QWidget* dialog)
{
    // The widget's rectangle mapped into the dialog must lie inside it, and its visible region
    // must be its whole rectangle, so a parent clipping any part fails.
    const QRect inDialog(w->mapTo(dialog, QPoint(0, 0)), w->size());
    return w->isVisible() && dialog->rect().contains(inDialog) && w->visibleRegion() == QRegion(w->rect());
}

TEST_F(FrmFileTest, TheLargestPreviewAndEveryButtonShowWholeOnWideAndNarrowScreens)
{
    // The largest page, in both orientations, on a 1920x1080 and a 1280x720 screen;
    // overrideScreenMetrics makes the dialog size itself for that screen.
    for (const char* layout : {"17x22Landscape", "17x22Portrait"}) {
        for (int screenWidth : {1920, 1280}) {
            SCOPED_TRACE(std::string(layout) + " " + std::to_string(screenWidth));
            platform::overrideScreenMetrics(
                platform::ScreenMetrics{15.0f, 15.0f, screenWidth, screenWidth == 1920 ? 1080 : 720});
            // Rewritten each round so the one file name carries the current layout.
            ts::writeFile(drawings() + "Large.vtd", ts::contactDrawing(layout));
            dialogs::FrmFile& f = openForDrawing();
            ts::FileDialogTest::clickFile(f, QStringLiteral("Large.vtd"));
            ASSERT_TRUE(f.picPreview->isVisible());
            EXPECT_TRUE(wholeInside(f.picPreview, &f));
            for (QPushButton* b : {f.cmdPreviewAll, f.cmdOpenOK, f.cmdOpenCancel}) {
                // The preview-all button may be hidden here, and a hidden one is not required to
                // fit.
                if (b == f.cmdPreviewAll && b->isHidden()) continue;
                SCOPED_TRACE(b->text().toStdString());
                EXPECT_TRUE(wholeInside(b, &f));
                // The button is expected to be at least as wide as its label in its own font, so
                // no label is cut short.
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
            }
            // The dialog itself fits the screen.
            EXPECT_LE(f.frameGeometry().width(), screenWidth);
            EXPECT_LE(f.frameGeometry().height(), screenWidth == 1920 ? 1080 : 720);
            // Closed each round so the next round opens the dialog again under the next screen
            // metrics.
            click(f.cmdOpenCancel);
            ASSERT_FALSE(dialogOpen());
        }
    }
}

// True when part of w, but not all, lies outside the window or a parent
// inside it. A control wholly outside the window is one the window does not
// show: the Open dialog ends above its Save As frame.
bool cutOff(const QWidget* w, const QWidget* dialog)
{
    // Walks up the parents, mapping the widget into each. No overlap means the widget lies wholly
    // outside and counts as not shown, so false. Partial overlap means cut off, so true. Full
    // containment all the way up to the dialog gives false. For example, a button whose frame
    // shows only its left part intersects the frame but is not contained, so it is cut off.
    for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        const QRect r(w->mapTo(a, QPoint(0, 0)), w->size());
        if (!a->rect().intersects(r)) return false;
        if (!a->rect().contains(r)) return true;
        if (a == dialog) return false;
    }
    // A chain that ends before reaching the dialog also counts as not cut off.
    return false;
}

// The controls that the dialog cuts off, by name.
QStringList clippedControls(const dialogs::FrmFile& f)
{
    QStringList clipped;
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Unnamed widgets, Qt's own qt_ children, separate windows and hidden controls are
        // skipped, so only the dialog's named visible controls are judged.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow() || !w->isVisible()) continue;
        if (cutOff(w, &f)) clipped << name;
    }
    return clipped;
}

// Whatever page is previewed, the dialog keeps room for every control it
// shows, across and down: every layout in turn, portrait then landscape of
// each size (a short landscape box right after a tall one), with the
// new-folder frame closed and open.
TEST_F(FrmFileTest, APreviewNeverCutsOffTheDialogsControls)
{
    // One drawing per page layout, named Page00, Page01 and so on, so the sorted list follows the
    // key order.
    const QStringList keys = model::pageLayoutKeys();
    for (int i = 0; i < keys.size(); ++i)
        ts::writeFile(drawings() + QStringLiteral("Page%1.vtd").arg(i, 2, 10, QLatin1Char('0')),
                      ts::contactDrawing(keys[i].toLatin1().constData()));
    for (const bool newFolder : {false, true}) {
        dialogs::FrmFile& f = openForDrawing();
        // Checked before any preview, so a later failure can be traced to a preview's resize.
        ASSERT_TRUE(clippedControls(f).isEmpty()) << clippedControls(f).join(' ').toStdString();
        if (newFolder) {
            // The menu item opens the new-folder frame, which changes the dialog's height and so
            // which heights are pinned below.
            f.mnuOptCreateNewFolder->trigger();
            settle();
            ASSERT_TRUE(f.framNewFolder->isVisible());
        }
        for (int i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(keys[i].toStdString() + (newFolder ? ", new-folder frame open" : ""));
            ts::FileDialogTest::clickFile(f, QStringLiteral("Page%1.vtd").arg(i, 2, 10, QLatin1Char('0')));
            ASSERT_TRUE(f.picPreview->isVisible());
            EXPECT_TRUE(clippedControls(f).isEmpty()) << clippedControls(f).join(' ').toStdString();
            // Where the page's own size leaves room enough, it is kept.
            const model::PageLayoutInfo page = *model::lookupPageLayout(keys[i]);
            // Expected for every page: a page 8.5 inches wide gives 8.5 * 250 + 9105 + 210 = 11440
            // twips.
            EXPECT_FLOAT_EQ(static_cast<float>(f.Width()), page.pageWidth * 250.0f + 9105.0f + 210.0f);
            // The height is pinned only for pages at least 10 inches tall with the frame closed;
            // for those it is 840 + height * 250 + 1800.
            if (page.pageHeight >= 10.0f && !newFolder) {
                EXPECT_FLOAT_EQ(static_cast<float>(f.Height()), 840.0f + page.pageHeight * 250.0f + 1800.0f);
            }
        }
        click(f.cmdOpenCancel);
        ASSERT_FALSE(dialogOpen());
    }
}

TEST_F(FrmFileTest, ADoubleClickOpensTheDrawing)
{
    ts::writeFile(drawings() + "Plant.vtd", ts::contactDrawing());
    dialogs::FrmFile& f = openForDrawing();
    // The true argument asks clickFile for a double-click, which alone is expected to load the
    // drawing and close the dialog.
    ts::FileDialogTest::clickFile(f, QStringLiteral("Plant.vtd"), true);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Plant.vtd"));
    EXPECT_EQ(drawing().DeviceCount, 1);
}

TEST_F(FrmFileTest, PreviewsLeaveTheOpenDrawingByteIdentical)
{
    // The open drawing: two elements on a landscape page, changed and unsaved.
    ts::addElement(ts::device("InsertContactNC", 1, 1));
    ts::addElement(ts::device("InsertContactNO", 3, 2));
    model::Drawing& d = drawing();
    d.CurrentFile = QStringLiteral("Mine.vtd");
    model::pageView().PageLayout = QStringLiteral("8.5x11Landscape");
    // Saved before the third element is added, so the drawing on disk lags behind and the open one
    // is changed and unsaved.
    model::SaveSchematic();
    const QByteArray saved = ts::bytesOf(drawings() + "Mine.vtd");
    ts::addElement(ts::device("InsertContactNO", 5, 2));
    // Taken after the unsaved change, so the comparisons below catch any preview that reloads or
    // alters the open drawing.
    const QString devices = d.DeviceStrings.toString();
    const QString labels = d.LabelStrings.toString();
    const int count = d.DeviceCount;

    // Its 17x22 portrait page differs from the open landscape layout, so a preview that changed
    // pageView would show.
    ts::writeFile(drawings() + "Other.vtd", ts::contactDrawing("17x22Portrait"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(drawings() + "Logo.bmp"));

    dialogs::FrmFile& f = openForDrawing();
    ts::FileDialogTest::clickFile(f, QStringLiteral("Other.vtd"));
    click(f.cmdOpenCancel);
    // Mode 5 is the picture purpose, so the second dialog previews a bitmap instead of a drawing.
    dialogs::fileDialog().FileDialogMode = 5;
    dialogs::FrmFile& g = open();
    ts::FileDialogTest::clickFile(g, QStringLiteral("Logo.bmp"));
    EXPECT_TRUE(g.cmdOpenOK->isEnabled());
    // Closed through the window rather than Cancel, so both ways out are covered.
    g.close();
    settle();

    EXPECT_EQ(d.DeviceStrings.toString(), devices);
    EXPECT_EQ(d.LabelStrings.toString(), labels);
    EXPECT_EQ(d.DeviceCount, count);
    // Still -1 after both previews: the unsaved change remains marked.
    EXPECT_EQ(d.DrawingChanged, -1);
    EXPECT_EQ(model::pageView().PageLayout, QStringLiteral("8.5x11Landscape"));
    EXPECT_EQ(d.CurrentFile, QStringLiteral("Mine.vtd"));
    // Saving now writes the open drawing, not the previewed one.
    model::SaveSchematic();
    const QByteArray after = ts::bytesOf(drawings() + "Mine.vtd");
    EXPECT_NE(after, saved);
    // The open drawing's layout line comes first, and three InsertContact entries show all three
    // elements were written, not the one of the previewed file.
    EXPECT_TRUE(after.startsWith("8.5x11Landscape\r\n\r\n"));
    EXPECT_EQ(after.count("InsertContact"), 3);
}

TEST_F(FrmFileTest, AFileThatVanishedShowsBadFileStructure)
{
    // Written so the dialog lists it, then removed, so the click finds an entry with no file
    // behind it.
    ts::writeFile(drawings() + "Broken.vtd", ts::contactDrawing());
    dialogs::FrmFile& f = openForDrawing();
    QFile::remove(drawings() + "Broken.vtd");
    ts::FileDialogTest::clickFile(f, QStringLiteral("Broken.vtd"));
    // A vanished file is treated like a corrupt one: the message, the Bad File Structure label, a
    // disabled Open this File, and the dialog left open.
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("File structure corrupted and cannot be read.")});
    EXPECT_EQ(f.lblPreview->text(), QStringLiteral("Bad File Structure"));
    EXPECT_FALSE(f.cmdOpenOK->isEnabled());
    EXPECT_TRUE(dialogOpen());
}

TEST_F(FrmFileTest, SaveAsProposesTheDrawingsNameWhollySelected)
{
    struct Case {
        const char* current;
        const char* proposed;
    };
    // The proposal is the file name without its .vtd or .tpl extension, or nothing when there is
    // no current file. It comes wholly selected so typing replaces it. The drawing type stays
    // chosen even for a template.
    for (const Case& c : {Case{"Plant 4.vtd", "Plant 4"}, Case{"", ""}, Case{"Base.tpl", "Base"}}) {
        drawing().CurrentFile = QString::fromLatin1(c.current);
        dialogs::FrmFile& f = openForSaveAs();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("File Path = ") + drawings()) << c.current;
        EXPECT_EQ(f.Height(), 6390);
        EXPECT_EQ(f.Width(), 9105);
        EXPECT_EQ(f.txtSaveAs->text(), QString::fromLatin1(c.proposed));
        EXPECT_EQ(f.txtSaveAs->selectedText(), QString::fromLatin1(c.proposed));
        EXPECT_TRUE((*f.optFileType)(0)->isChecked());
        EXPECT_EQ(dialogs::fileDialog().DialogPattern, QStringLiteral("*.vtd"));
        // Closing clears SaveAsPending, checked before the next case opens the dialog again.
        f.close();
        settle();
        EXPECT_EQ(drawing().SaveAsPending, 0);
    }
}

TEST_F(FrmFileTest, SaveAsWritesTheDrawingUnderTheTypedNameAndClosesTheDialog)
{
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    dialogs::FrmFile& f = openForSaveAs();
    // The spaces around the name are dropped, so the file is Plan.vtd with the fixture's
    // one-contact bytes.
    typeName(f, QStringLiteral("  Plan  "));
    click(f.cmdSaveAs);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(drawings() + "Plan.vtd"), ts::contactDrawing());
    const model::Drawing& d = drawing();
    EXPECT_EQ(d.CurrentFile, QStringLiteral("Plan.vtd"));
    // A successful save clears both the changed flag and the pending Save As.
    EXPECT_EQ(d.DrawingChanged, 0);
    EXPECT_EQ(d.SaveAsPending, 0);
}

TEST_F(FrmFileTest, EnterInTheNameBoxSavesAsOkDoes)
{
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    dialogs::FrmFile& f = openForSaveAs();
    typeName(f, QStringLiteral("Plan.vtd"));
    // Return in the name box acts as the Save As button.
    QTest::keyClick(f.txtSaveAs, Qt::Key_Return);
    settle();
    EXPECT_FALSE(dialogOpen());
    // A typed .vtd is kept as part of the name and the extension is added again.
    EXPECT_TRUE(QFile::exists(drawings() + "Plan.vtd.vtd"));
}

TEST_F(FrmFileTest, TheTemplateTypeListsTemplatesAndSavesOne)
{
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    ts::writeFile(drawings() + "Motor.tpl", ts::contactDrawing());
    QDir(drawings()).mkdir(QStringLiteral("Elsewhere"));
    drawing().CurrentFile = QStringLiteral("Panel.vtd");
    dialogs::FrmFile& f = openForSaveAs();
    // Moved elsewhere first, so the check below shows the folder back at the drawings folder after
    // the type is switched.
    f.Dir1->setPath(drawings() + "Elsewhere");
    typeName(f, QStringLiteral("Typed"));
    // Switching to templates puts the drawing's own name, Panel, back in place of the typed one
    // and lists only Motor.tpl.
    click((*f.optFileType)(1));
    const dialogs::FileDialogState& s = dialogs::fileDialog();
    EXPECT_EQ(s.DialogPattern, QStringLiteral("*.tpl"));
    EXPECT_EQ(s.DialogExtension, QStringLiteral(".tpl"));
    EXPECT_EQ(s.DialogFolder, drawings());
    EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Panel"));
    ASSERT_EQ(f.FileList1->count(), 1);
    // A click on a template puts its name into the box.
    ts::FileDialogTest::clickFile(f, QStringLiteral("Motor.tpl"));
    EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Motor"));
    EXPECT_TRUE((*f.optFileType)(1)->isChecked());
    // A second click on the same file puts its name back over a typed one.
    typeName(f, QStringLiteral("Other"));
    ts::FileDialogTest::clickFile(f, QStringLiteral("Motor.tpl"));
    EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Motor"));
    typeName(f, QStringLiteral("Starter"));
    click(f.cmdSaveAs);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(drawings() + "Starter.tpl"), ts::contactDrawing());
    // The current file becomes the template just saved.
    EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Starter.tpl"));
}

TEST_F(FrmFileTest, SavingOverAnExistingDrawingAsksFirst)
{
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    ts::writeFile(drawings() + "Plan.vtd", "old");
    dialogs::FrmFile& f = openForSaveAs();
    // The name differs from Plan.vtd only in letter case and is still taken as that file, so the
    // overwrite question comes. The scripted No keeps the old bytes and the dialog open.
    typeName(f, QStringLiteral("plan"));
    prompts().answerMsgBox(platform::vbNo);
    click(f.cmdSaveAs);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("A file with that name already exists. Overwrite?"));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Duplicate File Name"));
    EXPECT_EQ(prompts().shown()[0].buttons, platform::vbYesNo);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(drawings() + "Plan.vtd"), QByteArray("old"));

    prompts().answerMsgBox(platform::vbYes);
    click(f.cmdSaveAs);
    EXPECT_FALSE(dialogOpen());
    // The file keeps the name it has on disk.
    EXPECT_EQ(ts::bytesOf(drawings() + "Plan.vtd"), ts::contactDrawing());
    // No lower-case twin appears, so the save replaced the existing file rather than writing
    // beside it.
    EXPECT_FALSE(QFile::exists(drawings() + "plan.vtd"));
}

TEST_F(FrmFileTest, NoNameOrAnIllegalNameKeepsTheDialogOpen)
{
    dialogs::FrmFile& f = openForSaveAs();
    // A blank name gets its own message, then the name with a separator gets IllegalName.
    typeName(f, QStringLiteral("   "));
    click(f.cmdSaveAs);
    typeName(f, QStringLiteral("../Plan"));
    click(f.cmdSaveAs);
    EXPECT_EQ(prompts().shownTexts(), (QStringList{QStringLiteral("No File Name entered."), IllegalName}));
    EXPECT_TRUE(dialogOpen());
    // The refused name stays in the box, wholly selected, ready to retype.
    EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("../Plan"));
    EXPECT_EQ(f.txtSaveAs->selectedText(), QStringLiteral("../Plan"));
    EXPECT_TRUE(QDir(drawings()).entryList(QDir::Files).isEmpty());
}

TEST_F(FrmFileTest, ControlCharactersAndNamesOfDotsAreNeverSaved)
{
    const QString control =
        QStringLiteral("Action Cancelled. File and Folder Names cannot include control characters.");
    const QString dots = QStringLiteral("Action Cancelled. File and Folder Names cannot be made of dots only.");
    struct Case {
        QString name;
        QString message;
    };
    // Names holding a NUL, a tab or DEL, and names of one, two or three dots; each must be refused
    // with its own message.
    const Case cases[] = {
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("byte"), control},
        {QStringLiteral("tab\tname"), control},
        {QStringLiteral("bell\x7f"), control},
        {QStringLiteral("."), dots},
        {QStringLiteral(".."), dots},
        {QStringLiteral("..."), dots},
    };
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    dialogs::FrmFile& f = openForSaveAs();
    // Run under the drawing type and then the template type, so both extensions go through the
    // same checks.
    for (bool drawingType : {true, false}) {
        click((*f.optFileType)(drawingType ? 0 : 1));
        for (const Case& c : cases) {
            prompts().clearShown();
            f.txtSaveAs->setText(c.name);  // pasted: not every one can be typed
            click(f.cmdSaveAs);
            EXPECT_EQ(prompts().shownTexts(), QStringList{c.message}) << c.name.toStdString();
            EXPECT_TRUE(dialogOpen());
        }
    }
    // Hidden files are listed too, so a dot-only name cannot have been written as a hidden file.
    EXPECT_TRUE(QDir(drawings()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FrmFileTest, AFailedSaveAsIsShownEveryTimeAndTheDialogStaysOpen)
{
    ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    dialogs::FrmFile& f = openForSaveAs();
    typeName(f, QStringLiteral("Plan"));
    {
        // The limit holds only inside this block: both clicks here fail, and the click after the
        // block has room again.
        const ts::FileSizeLimit diskFull(8);
        click(f.cmdSaveAs);
        click(f.cmdSaveAs);
    }
    ASSERT_EQ(prompts().shown().size(), 2u);
    for (const auto& box : prompts().shown()) {
        EXPECT_EQ(box.title, QStringLiteral("Program Error"));
        // Each failure is reported, not only the first: a Program Error box naming Save Schematic
        // and error 75. The dialog stays open, no Plan.vtd is left, and the drawing stays changed.
        EXPECT_TRUE(box.prompt.contains(QStringLiteral("Save Schematic\r\nError Number: 75\r\n")))
            << box.prompt.toStdString();
    }
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(QFile::exists(drawings() + "Plan.vtd"));
    EXPECT_EQ(drawing().DrawingChanged, model::True);

    click(f.cmdSaveAs);  // room again
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ts::bytesOf(drawings() + "Plan.vtd"), ts::contactDrawing());
}

TEST_F(FrmFileTest, TheKeyboardCancelsTheDialogAndPressesTheFocusedButton)
{
    // Escape in the name box and Return on the focused Cancel button each close the dialog without
    // saving or asking anything.
    for (bool escape : {true, false}) {
        dialogs::FrmFile& f = openForSaveAs();
        typeName(f, QStringLiteral("Plan"));
        if (escape) {
            QTest::keyClick(f.txtSaveAs, Qt::Key_Escape);
        } else {
            f.cmdOpenCancel->setFocus();
            // Confirmed so that Return reaches Cancel rather than the name box, where it would
            // save.
            ASSERT_EQ(QApplication::focusWidget(), f.cmdOpenCancel);
            QTest::keyClick(f.cmdOpenCancel, Qt::Key_Return);
        }
        settle();
        EXPECT_FALSE(dialogOpen()) << escape;
        EXPECT_EQ(drawing().SaveAsPending, model::False);
        EXPECT_FALSE(QFile::exists(drawings() + "Plan.vtd"));
    }
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FrmFileTest, TabbingIntoTheFileListKeepsTheTypedNameUntilAFileIsChosen)
{
    ts::writeFile(drawings() + "Alpha.vtd", ts::contactDrawing());
    ts::writeFile(drawings() + "Beta.vtd", ts::contactDrawing());
    dialogs::FrmFile& f = openForSaveAs();
    typeName(f, QStringLiteral("Mine"));
    // Focus arriving by Tab alone must not replace the typed name.
    f.FileList1->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), f.FileList1);
    EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Mine"));
    // An arrow key chooses the first file.
    QTest::keyClick(f.FileList1, Qt::Key_Down);
    settle();
    EXPECT_EQ(f.FileList1->currentRow(), 0);
    EXPECT_TRUE(f.txtSaveAs->text().startsWith(QStringLiteral("Alpha"))) << f.txtSaveAs->text().toStdString();
}

TEST_F(FrmFileTest, AFolderThirtyLevelsDownStaysReadable)
{
    QString deep = drawings();
    // Thirty nested folders with Inner at the bottom, so the folder list holds very deep entries.
    for (int level = 1; level <= 30; ++level) deep += QStringLiteral("Level%1/").arg(level);
    ASSERT_TRUE(QDir().mkpath(deep + "Inner"));
    dialogs::FrmFile& f = openForDrawing();
    f.Dir1->setPath(deep);
    settle();
    EXPECT_EQ(f.Dir1->textElideMode(), Qt::ElideMiddle);
    bool sawCurrent = false;
    for (int i = 0; i < f.Dir1->count(); ++i) {
        const QListWidgetItem* item = f.Dir1->item(i);
        const QString text = item->text();
        // The whitespace around an entry's text is its indent. However deep the folder, it is
        // expected to stay within 16, with the full path kept in the tooltip.
        const qsizetype indent = text.size() - QStringView(text).trimmed().size();
        EXPECT_LE(indent, 16) << text.toStdString();
        if (text.trimmed() == QStringLiteral("Level30")) {
            sawCurrent = true;
            // The current folder's tip is its path without the trailing slash.
            EXPECT_EQ(item->toolTip(), deep.chopped(1));
        }
        if (text.trimmed() == QStringLiteral("Inner")) {
            EXPECT_EQ(item->toolTip(), deep + "Inner");
        }
    }
    EXPECT_TRUE(sawCurrent);
}

TEST_F(FrmFileTest, ANewFolderIsMadeAndEntered)
{
    dialogs::FrmFile& f = openForSaveAs();
    // The new-folder frame makes the Save As dialog 7380 twips tall; saving the folder closes the
    // frame and brings it back to 6390.
    click(f.cmdNewFolder);
    EXPECT_EQ(f.Height(), 7380);
    EXPECT_TRUE(f.framNewFolder->isVisible());
    // The spaces around the name are dropped: the folder made is Motors, and the dialog moves into
    // it.
    QTest::keyClicks(f.txtNewFolder, QStringLiteral(" Motors "));
    click(f.cmdSaveNewFolder);
    EXPECT_TRUE(QFileInfo(drawings() + "Motors").isDir());
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings() + "Motors/");
    EXPECT_EQ(f.Height(), 6390);
    EXPECT_FALSE(f.framNewFolder->isVisible());
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FrmFileTest, ANewFolderWithAnIllegalOrAnExistingNameIsRefused)
{
    QDir(drawings()).mkdir(QStringLiteral("Pumps"));
    dialogs::FrmFile& f = openForDrawing();
    f.mnuOptCreateNewFolder->trigger();
    settle();
    ASSERT_TRUE(f.framNewFolder->isVisible());
    // A name with a separator, an empty name and a dot-only name each get their own message and
    // leave the frame open.
    for (const char* name : {"a/b", "", ".."}) {
        f.txtNewFolder->setText(QString::fromLatin1(name));
        click(f.cmdSaveNewFolder);
        EXPECT_TRUE(f.framNewFolder->isVisible()) << name;
    }
    EXPECT_EQ(prompts().shownTexts(),
              (QStringList{IllegalName, QStringLiteral("Please input a name for the folder."),
                           QStringLiteral("Action Cancelled. File and Folder Names cannot be made of dots only.")}));
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings());
    // No folder was made beside the existing Pumps.
    EXPECT_TRUE(QDir(drawings()).entryList(QDir::Dirs | QDir::NoDotAndDotDot) == QStringList{"Pumps"});

    prompts().clearShown();
    // Differing from Pumps only in letter case still counts as existing: the dialog says so,
    // closes the frame and enters the existing folder.
    f.txtNewFolder->setText(QStringLiteral("PUMPS"));
    click(f.cmdSaveNewFolder);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Action cancelled. A folder with that name already exists.")});
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings() + "Pumps/");
    EXPECT_FALSE(f.framNewFolder->isVisible());
}

TEST_F(FrmFileTest, TheRootFolderKeepsItsOneSlash)
{
    dialogs::FrmFile& f = openForDrawing();
    // Other folders end in one added slash in DialogFolder; the root, which is already a slash,
    // stays "/".
    f.Dir1->setPath(QStringLiteral("/"));
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, QStringLiteral("/"));
    f.Dir1->setPath(drawings());
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, drawings());
}

TEST_F(FrmFileTest, ANameTooWideForTheListShowsItsKindInATip)
{
    const QString wide = QStringLiteral("Motor Control Panel Revision 12 of the North Plant Extension Line.vtd");
    for (const QString& name : {wide, QStringLiteral("Short.vtd"), QStringLiteral("Motor Control Panel Revision 12 of the North Plant Extension Line.tpl")})
        ts::writeFile(drawings() + name, ts::contactDrawing());
    dialogs::FrmFile& f = openForDrawing();
    // Resets the window state, so no earlier skip applies, then moves over the row's centre, given
    // in twips as the handler takes it.
    auto tipAtRow = [&](int row) {
        dialogs::FrmFile::state() = dialogs::FrmFile::WindowState{};
        const float y = static_cast<float>(platform::pixelsToTwipsY(f.FileList1->visualItemRect(f.FileList1->item(row)).center().y()));
        f.FileList1_MouseMove(0, 0, 100, y);
        return f.FileList1->toolTip();
    };
    // The list is sorted, so the long .tpl comes first, the long .vtd second and Short.vtd third.
    ASSERT_EQ(f.FileList1->item(2)->text(), QStringLiteral("Short.vtd"));
    // A drawing name too wide for the list shows its kind in front; the too-wide template shows
    // only its name, and a name that fits gets no tip.
    EXPECT_EQ(tipAtRow(1), QStringLiteral("Schematic - ") + wide);
    EXPECT_EQ(tipAtRow(0), f.FileList1->item(0)->text());
    EXPECT_EQ(tipAtRow(2), QString());

    // The second of two moves at one point arms the skip; the third is ignored.
    dialogs::FrmFile::state() = dialogs::FrmFile::WindowState{};
    f.FileList1_MouseMove(0, 0, 100, 20);
    f.FileList1_MouseMove(0, 0, 100, 20);
    EXPECT_EQ(dialogs::FrmFile::state().SkipNextMouseMove, -1);
    f.FileList1->setToolTip(QStringLiteral("kept"));
    // Once armed, the next move is ignored even at another point, so the tip set just before
    // stays.
    f.FileList1_MouseMove(0, 0, 300, 200);
    EXPECT_EQ(f.FileList1->toolTip(), QStringLiteral("kept"));
}

TEST_F(FrmFileTest, APictureIsInsertedAtTheViewOrigin)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(drawings() + "Logo.bmp"));
    // A .gif that holds no picture, so opening it must fail.
    ts::writeFile(drawings() + "Bad.gif", "no picture");
    dialogs::fileDialog().FileDialogMode = 5;
    dialogs::FrmFile& f = open();
    EXPECT_EQ(dialogs::fileDialog().DialogPattern, QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.gif"));

    ts::FileDialogTest::clickFile(f, QStringLiteral("Bad.gif"));
    prompts().clearShown();
    // The bad picture adds nothing and keeps the dialog open; any message this click shows is not
    // checked.
    click(f.cmdOpenOK);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(drawing().PictureCount, 0);

    ts::FileDialogTest::clickFile(f, QStringLiteral("Logo.bmp"));
    click(f.cmdOpenOK);
    EXPECT_FALSE(dialogOpen());
    const model::Drawing& d = drawing();
    ASSERT_EQ(d.PictureCount, 1);
    EXPECT_EQ(d.CurrentPicture, 0);
    EXPECT_EQ(d.Pictures[0].FileName, QStringLiteral("Logo.bmp"));
    EXPECT_EQ(d.Pictures[0].SourcePath, drawings() + "Logo.bmp");
    // The inserted picture comes current and selected at its 20 by 10 pixel size, and the mode
    // stays 5 afterwards.
    EXPECT_EQ(d.Pictures[0].Selected, -1);
    EXPECT_EQ(d.Pictures[0].Picture.size(), QSize(20, 10));
    EXPECT_EQ(dialogs::fileDialog().FileDialogMode, 5);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it groups the tests that switch the dialog's purpose through the
// shared state flags.
class FrmFilePurposeTest : public ts::FileDialogTest {};

TEST_F(FrmFilePurposeTest, EachOpenPurposeStartsInItsFolderWithItsPattern)
{
    struct Case {
        std::int16_t mode;
        const char* pattern;
        double width;
        bool dataFolder;
    };
    // Per mode: the pattern, the width in twips, and whether the dialog starts in the data folder
    // instead of the drawings folder; only modes 0, 4 and 5 are 11385 wide.
    const Case cases[] = {
        {0, "*.vtd;*.tpl", 11385, false}, {1, "*.htm;*.html;*.xml", 9105, false}, {2, "*.lst", 9105, false},
        {3, "*.exe", 9105, false},        {4, "*.lib", 11385, true},              {5, "*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.gif", 11385, false},
    };
    for (const Case& c : cases) {
        dialogs::fileDialog().FileDialogMode = c.mode;
        dialogs::FrmFile& f = open();
        const dialogs::FileDialogState& s = dialogs::fileDialog();
        EXPECT_EQ(s.DialogPattern, QString::fromLatin1(c.pattern)) << c.mode;
        EXPECT_EQ(f.FileList1->pattern(), s.DialogPattern) << c.mode;
        EXPECT_EQ(f.Width(), c.width) << c.mode;
        EXPECT_EQ(f.Height(), 5000) << c.mode;
        EXPECT_EQ(s.DialogFolder, c.dataFolder ? app::folders().DataFolder : drawings()) << c.mode;
        // Closed each round so the next mode opens the dialog again.
        f.close();
        settle();
    }
}

TEST_F(FrmFilePurposeTest, WithoutADrawingsFolderTheDialogStartsInTheProgramsFolderFromThenOn)
{
    // With no drawings folder set, the dialog starts in the program's folder and stores it as the
    // drawings folder for later openings.
    app::folders().DrawingsFolder.clear();
    openForDrawing();
    EXPECT_EQ(dialogs::fileDialog().DialogFolder, app::folders().AppFolder);
    EXPECT_EQ(app::folders().DrawingsFolder, app::folders().AppFolder);
}

TEST_F(FrmFilePurposeTest, TheBackupAndRestorePurposesListPreferenceFilesAndWriteNothing)
{
    ts::writeFile(app::folders().DataFilesFolder + "UserPreferences.upf", "prefs");
    // The -1 flag selects the restore purpose, which first shows its instruction and then lists
    // only .upf files.
    dialogs::fileDialog().RestorePreferencesMode = -1;
    dialogs::FrmFile& f = open();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Browse to and select the User Preferences File and click OK.")});
    EXPECT_EQ(dialogs::fileDialog().DialogExtension, QStringLiteral(".upf"));
    EXPECT_EQ(f.FileList1->pattern(), QStringLiteral("*.upf"));
    EXPECT_EQ(f.Height(), 6720);
    f.Dir1->setPath(app::folders().DataFilesFolder);
    ts::FileDialogTest::clickFile(f, QStringLiteral("UserPreferences.upf"));
    EXPECT_EQ(dialogs::fileDialog().DialogFile, QStringLiteral("UserPreferences.upf"));
    // Choosing the file records it in DialogFile, but Open this File stays disabled.
    EXPECT_FALSE(f.cmdOpenOK->isEnabled());
    // The Save As frame's OK never writes the drawing over a preferences copy.
    typeName(f, QStringLiteral("UserPreferences"));
    click(f.cmdSaveAs);
    EXPECT_EQ(ts::bytesOf(app::folders().DataFilesFolder + "UserPreferences.upf"), QByteArray("prefs"));
    EXPECT_TRUE(dialogOpen());
    f.close();
    settle();
    // Closing the dialog clears the purpose flag back to 0.
    EXPECT_EQ(dialogs::fileDialog().RestorePreferencesMode, 0);

    prompts().clearShown();
    dialogs::fileDialog().BackupPreferencesMode = -1;
    dialogs::FrmFile& g = open();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Select a location to save the User Preferences and click OK.")});
    EXPECT_EQ(g.txtSaveAs->text(), QStringLiteral("UserPreferences"));
    // For a backup the name is fixed as UserPreferences and cannot be edited.
    EXPECT_TRUE(g.txtSaveAs->isReadOnly());
    g.close();
    settle();
    EXPECT_EQ(dialogs::fileDialog().BackupPreferencesMode, 0);
}

TEST_F(FrmFilePurposeTest, SaveAsTakesAClickedNameWhateverModeWasLeftFromBefore)
{
    ts::writeFile(drawings() + "Motor.vtd", ts::contactDrawing());
    // A picture mode left in the shared state before Save As opens.
    dialogs::fileDialog().FileDialogMode = 5;
    dialogs::FrmFile& f = openForSaveAs();
    ts::FileDialogTest::clickFile(f, QStringLiteral("Motor.vtd"));
    EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Motor"));
    // The clicked drawing's name fills the box without its extension, and Open this File stays
    // disabled.
    EXPECT_FALSE(f.cmdOpenOK->isEnabled());
}

}  // namespace
