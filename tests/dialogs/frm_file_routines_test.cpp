/*
 * Calls the dialog's helper routines directly rather than through clicks: the caption setters, the
 * open-mode check with its size, pattern and file list, and the hover tip naming the list entry
 * under the pointer.
 */
#include "dialogs/frm_file_fixture.h"
#include "platform/screen.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace ts = testsupport;

class FrmFileRoutines : public ts::FileDialogTest {};

TEST_F(FrmFileRoutines, TheOpeningRoutinesSetCaptionSizeAndPattern)
{
    ts::writeFile(drawings() + "Plant.vtd", ts::contactDrawing());
    ts::writeFile(drawings() + "Base.tpl", ts::contactDrawing());
    dialogs::FrmFile& f = openForDrawing();
    f.SetOpenFromCaption();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Open File From..."));

    // Armed here so the check below can be seen to clear it back to 0.
    dialogs::FrmFile::state().SkipFolderChange = -1;
    f.CheckOpenFileMode();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Opening File From..."));
    EXPECT_EQ(f.Height(), 5055);
    // The narrower *.vtd pattern leaves Base.tpl out of the list.
    EXPECT_EQ(dialogs::fileDialog().DialogPattern, QStringLiteral("*.vtd"));
    ASSERT_EQ(f.FileList1->count(), 1);
    EXPECT_EQ(f.FileList1->item(0)->text(), QStringLiteral("Plant.vtd"));
    EXPECT_EQ(dialogs::FrmFile::state().SkipFolderChange, 0);

    // The timer is never started; the preview button does nothing.
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 2000);
    f.cmdPreviewAll_Click();
    EXPECT_TRUE(dialogOpen());
}

TEST_F(FrmFileRoutines, TheListTipShowsAnyEntryUnderThePointer)
{
    dialogs::FrmFile& f = openForDrawing();
    QListWidget& list = *f.Dir1;
    ASSERT_GE(list.count(), 2);
    // One row's height in twips, so y positions can be given as multiples of a row, as the tip
    // routine takes them.
    const float row = static_cast<float>(platform::pixelsToTwipsY(list.sizeHintForRow(0)));
    const int top = list.indexAt(QPoint(1, 1)).row();
    f.ShowListItemTip(list, row * 1.5f);
    EXPECT_EQ(list.toolTip(), list.item(top + 1)->text());
    list.setToolTip(QStringLiteral("before"));
    // Half a row past the last entry hits nothing, so the earlier tip stays.
    f.ShowListItemTip(list, row * (list.count() + 0.5f));
    EXPECT_EQ(list.toolTip(), QStringLiteral("before"));
}

}  // namespace
