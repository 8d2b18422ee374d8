// Every edit of a saved drawing marks it changed, so that closing it asks
// the save question first, and brings the crash copy up to it: new label
// fonts or caption, labels dragged, another page, a picture inserted or
// moved. What only selects, chooses the page the drawing already has, or
// applies the text properties the label already has, asks nothing.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/crash_copy_bytes.h"
#include "mainwindow/file_dialog_choice.h"
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_layout.h"
#include "dialogs/frm_text_props.h"
#include "model/drawing_files.h"
#include "model/page_layouts.h"
#include "model/page_view.h"
#include "platform/prompts.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using testsupport::prompts;

namespace {

// Runs each edit on a freshly opened Plant.vtd. The fixture keeps the saved file's bytes and the
// label's opened place, so each case can prove the file untouched and measure moves.
class EditsMarkChangedTest : public testsupport::CanvasTest {
public:
    void TearDown() override
    {
        // Cases can leave any of the three dialogs open. Deleting them and flushing deferred
        // deletes means none outlives the window that CanvasTest::TearDown destroys.
        delete dialogs::frmTextProps();
        delete dialogs::frmLayout();
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CanvasTest::TearDown();
    }
    // A dialog closed with deleteLater is gone after the flush, so the frm* accessors read nullptr
    // straight after the menu command.
    void trigger(const char* item)
    {
        form->mnu(QLatin1String(item))->trigger();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString drawings() { return app::folders().DrawingsFolder; }
    static QByteArray crashCopy() { return testsupport::crashCopyBytes(); }
    // The drawing as shown, in the crash copy's form.
    static QByteArray shown() { return testsupport::drawingAsCrashCopy(); }
    // Mouse events on a control over the canvas, at pixels within it.
    static void on(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        // A move carries no button of its own, while press and release name the left button. The
        // held buttons are passed separately, with none held at release.
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The global point is mapped from the control, so the handlers see matching local and
        // global positions.
        QMouseEvent ev(type, at, w->mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }
    // A press at from, the pointer moved to, and released there: the
    // control follows the pointer, so the release lands where the pointer
    // is over the control as it then stands.
    static void drag(QWidget* w, QPointF from, QPointF to)
    {
        on(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The control's place is taken after the press, because the move may shift the control
        // under the pointer.
        const QPoint start = w->pos();
        on(w, QEvent::MouseMove, to, Qt::LeftButton);
        // The release subtracts the control's shift, so the pointer stays where the move left it.
        // A label moved 48 px right gets its release at (51 - 48, 3) = (3, 3).
        on(w, QEvent::MouseButtonRelease, to - QPointF(w->pos() - start), Qt::NoButton);
        settle();
    }
    // Index 0 of each control array: the only label and the only picture the saved drawing has.
    QLabel* label() const { return (*form->lbl)(0); }
    QLabel* picture() const { return (*form->img)(0); }

    // Plant.vtd, saved on an A4 page: a contact with its label, and the red
    // "Logo.bmp" beside it when asked; then opened from its file as a user opens it.
    void openSavedDrawing(bool withPicture)
    {
        // A 20x10 red bitmap is saved into the drawings folder, so the file dialog lists Logo.bmp
        // for the picture cases.
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        ASSERT_TRUE(logo.save(drawings() + QStringLiteral("Logo.bmp")));
        arm(QStringLiteral("Normally Open Contact"));
        clickAt(2.0f, 2.0f);
        form->cmdReset->click();
        // The contact brings its label with it, since labels are attached at start.
        ASSERT_EQ(d().LabelCount, 1);
        // A4 is chosen before saving, so the opened file carries 210x297Portrait and the layout
        // cases have a page to change from.
        model::ChoosePageLayout(QStringLiteral("210x297Portrait"));
        if (withPicture) {
            trigger("mnuInsertPicture");
            testsupport::chooseInFileDialog(QStringLiteral("Logo.bmp"));
            settle();
            ASSERT_EQ(d().PictureCount, 1);
        }
        // The drawing is saved directly, then opened through the menu as a user opens it. This
        // leaves DrawingChanged at 0 with no crash copy, so any later copy comes from the edit.
        model::SaveSchematicAs(drawings(), QStringLiteral("Plant.vtd"));
        trigger("mnuFileOpen");
        testsupport::chooseInFileDialog(QStringLiteral("Plant.vtd"));
        settle();
        ASSERT_EQ(d().CurrentFile, QStringLiteral("Plant.vtd"));
        ASSERT_EQ(d().DrawingChanged, 0);
        ASSERT_EQ(model::pageView().PageLayout, QStringLiteral("210x297Portrait"));
        ASSERT_EQ(d().PictureCount, withPicture ? 1 : 0);
        ASSERT_EQ(crashCopy(), QByteArray("(none)")) << "the open ends the crash copy";
        // Kept so every case can show that the Cancel left Plant.vtd as it was saved.
        saved = testsupport::readBytes(drawings() + QStringLiteral("Plant.vtd"));
    }
    void selectLabel()
    {
        // (3, 3) lies inside the label, the same grab point the drag cases use.
        QTest::mouseClick(label(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        settle();
        ASSERT_NE(d().LabelSelected[0], 0);
    }
    // Text Properties for the clicked label, with what fill does to the
    // dialog, then Apply.
    void textProperties(const std::function<void(dialogs::FrmTextProps&)>& fill)
    {
        // Text Properties acts on the selected label, and the asserts show that Apply then ends
        // that selection.
        selectLabel();
        trigger("mnuEditTextProps");
        dialogs::FrmTextProps* f = dialogs::frmTextProps();
        ASSERT_NE(f, nullptr);
        fill(*f);
        f->cmdOKTextProps->click();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(dialogs::frmTextProps(), nullptr) << "Apply closes the dialog";
        ASSERT_EQ(d().LabelSelected[0], 0) << "and ends the selection";
    }
    // optOrient[0] keeps the A4 page in portrait and optOrient[1] turns it to landscape, as the
    // cases' expected layouts show.
    void layoutDialogApply(int orient)
    {
        trigger("mnuLayoutMore");
        dialogs::FrmLayout* f = dialogs::frmLayout();
        ASSERT_NE(f, nullptr);
        f->optOrient[orient]->click();
        f->cmdOK->click();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QByteArray saved;     // Plant.vtd as saved
    float labelX = 0.0f;  // the label's place as opened
};

TEST_F(EditsMarkChangedTest, EveryEditAsksBeforeTheCloseAndIsInTheCrashCopy)
{
    // asks says whether Exit must raise the save question. layoutAfter is the page the drawing
    // must have after the edit.
    struct Case {
        const char* what;
        bool withPicture;
        std::function<void(EditsMarkChangedTest&)> edit;
        bool asks;
        const char* layoutAfter;
    };
    using T = EditsMarkChangedTest;
    const Case cases[] = {
        {"Text Properties: 12.5, Italic, Apply", false,
         [](T& t) {
             t.textProperties([](dialogs::FrmTextProps& f) {
                 f.cmbFontSize->setEditText(QStringLiteral("12.5"));
                 f.chkFontStyle[1]->setChecked(true);
             });
             // -1 is the value LabelItalic holds when italic is on.
             ASSERT_EQ(d().LabelItalic[0], -1);
             ASSERT_EQ(d().LabelFontSize[0], 12.5f);
         },
         true, "210x297Portrait"},
        {"Text Properties: another caption, Apply", false,
         [](T& t) {
             t.textProperties([](dialogs::FrmTextProps& f) { f.txtCaption->setText(QStringLiteral("CR7")); });
             ASSERT_EQ(d().LabelCaption[0], QStringLiteral("CR7"));
         },
         true, "210x297Portrait"},
        {"the label, selected, dragged half an inch", false,
         [](T& t) {
             t.selectLabel();
             // 48 pixels move the label by 0.5 in the drawing's units, as the assert checks.
             drag(t.label(), {3, 3}, {3 + 48, 3});
             ASSERT_NEAR(d().LabelX[0] - t.labelX, 0.5f, 1e-4);
         },
         true, "210x297Portrait"},
        {"the label dragged, its last move back on the grab point", false,
         [](T& t) {
             t.selectLabel();
             // The second move returns to (3, 3) in the label's own coordinates after the label
             // moved 48 px. In screen terms the pointer stands still, so the label keeps its
             // half-inch move.
             on(t.label(), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton);
             on(t.label(), QEvent::MouseMove, {3 + 48, 3}, Qt::LeftButton);
             on(t.label(), QEvent::MouseMove, {3, 3}, Qt::LeftButton);  // where the control now stands
             on(t.label(), QEvent::MouseButtonRelease, {3, 3}, Qt::NoButton);
             settle();
             ASSERT_NEAR(d().LabelX[0] - t.labelX, 0.5f, 1e-4);
         },
         true, "210x297Portrait"},
        {"Layout > 8.5 x 11 Landscape", false, [](T& t) { t.trigger("mnuLayoutLandscape"); }, true,
         "8.5x11Landscape"},
        {"More Choices: Landscape, Apply", false, [](T& t) { t.layoutDialogApply(1); }, true, "210x297Landscape"},
        {"a picture inserted", false,
         [](T& t) {
             t.trigger("mnuInsertPicture");
             testsupport::chooseInFileDialog(QStringLiteral("Logo.bmp"));
             settle();
             ASSERT_EQ(d().PictureCount, 1);
         },
         true, "210x297Portrait"},
        {"the picture dragged", true,
         [](T& t) {
             const float x = d().Pictures[0].X;
             // The picture is dragged 48 px across and 24 px down. Only the 0.5 change in X is
             // checked.
             drag(t.picture(), {5, 5}, {5 + 48, 5 + 24});
             ASSERT_NEAR(d().Pictures[0].X - x, 0.5f, 1e-4);
         },
         true, "210x297Portrait"},
        // Nothing of the drawing changes.
        {"the label, not selected, pressed and dragged", false,
         [](T& t) {
             // Without a selection, pressing and dragging the label leaves its place as opened.
             drag(t.label(), {3, 3}, {3 + 48, 3});
             ASSERT_EQ(d().LabelX[0], t.labelX);
         },
         false, "210x297Portrait"},
        {"the picture clicked", true,
         [](T& t) {
             const float x = d().Pictures[0].X;
             // A click is a press and release at one point: the picture becomes selected (-1) but
             // its X is unchanged, and selecting alone asks nothing.
             drag(t.picture(), {5, 5}, {5, 5});
             ASSERT_EQ(d().Pictures[0].Selected, -1);
             ASSERT_EQ(d().Pictures[0].X, x);
         },
         false, "210x297Portrait"},
        {"More Choices: Apply on the page it has", false, [](T& t) { t.layoutDialogApply(0); }, false,
         "210x297Portrait"},
        {"Text Properties: Apply with nothing changed", false,
         [](T& t) {
             // The dialog is applied as it was filled from the label, so no property differs.
             t.textProperties([](dialogs::FrmTextProps&) {});
             ASSERT_EQ(crashCopy(), QByteArray("(none)")) << "no crash copy is written";
         },
         false, "210x297Portrait"},
        {"Text Properties: the same caption and size typed again, Apply", false,
         [](T& t) {
             const QString caption = d().LabelCaption[0];
             const float size = d().LabelFontSize[0];
             t.textProperties([&](dialogs::FrmTextProps& f) {
                 f.txtCaption->setText(caption);
                 // "8.00" differs in text from a size of 8 but not in value, so nothing changes.
                 f.cmbFontSize->setEditText(QString::number(size, 'f', 2));  // "8.00" for 8
             });
             ASSERT_EQ(d().LabelCaption[0], caption);
             ASSERT_EQ(d().LabelFontSize[0], size);
             ASSERT_EQ(crashCopy(), QByteArray("(none)")) << "no crash copy is written";
         },
         false, "210x297Portrait"},
    };
    // One test holds all the cases. Each case starts from SetUp and ends with TearDown, so no case
    // inherits another's window, dialogs or prompts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        openSavedDrawing(c.withPicture);
        labelX = d().LabelX[0];
        c.edit(*this);
        // A fatal ASSERT inside the edit only leaves the lambda, so the loop stops here instead of
        // testing the close on a broken drawing.
        if (HasFatalFailure()) return;
        EXPECT_EQ(model::pageView().PageLayout, QLatin1String(c.layoutAfter));
        // Esc, then Ctrl+Q.
        QTest::keyClick(form->picVT, Qt::Key_Escape);
        settle();
        if (c.asks) {
            EXPECT_EQ(crashCopy(), shown()) << "the crash copy follows the edit";
            // A Cancel is queued for the save question. The window then stays open, and nothing is
            // saved.
            prompts().answerMsgBox(platform::vbCancel);
        }
        trigger("mnuExit");
        // The window stays visible only when the question came and was cancelled. Otherwise Exit
        // closes it without asking.
        EXPECT_EQ(form->isVisible(), c.asks);
        EXPECT_EQ(prompts().shown().size(), c.asks ? 1u : 0u) << prompts().shownTexts().join(" | ").toStdString();
        if (c.asks && prompts().shown().size() == 1) {
            EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("File Has Changed"));
        }
        // No case writes Plant.vtd: neither the edits nor the cancelled close.
        EXPECT_EQ(testsupport::readBytes(drawings() + QStringLiteral("Plant.vtd")), saved);
        // The shown prompts are cleared so the next case counts its own from zero.
        prompts().clearShown();
        TearDown();
    }
}

}  // namespace
