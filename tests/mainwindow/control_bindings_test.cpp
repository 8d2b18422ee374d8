#include "mainwindow/form_fixture.h"
#include "support/fake_window.h"
#include "model/labels.h"
#include "model/window.h"
#include "render/primitives.h"
#include "model/tool_option_panels.h"
#include "mainwindow/frm_vt_access.h"

#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

using mainwindow::FrmVTTestAccess;

using testsupport::FormTest;

namespace {

TEST_F(FormTest, AddedLabelsShowAsLabelControlsOnTheCanvas)
{
    mainwindow::FrmVT& f = load();
    QString text = QStringLiteral("CR1");
    float x = 2.0f;
    float y = 3.0f;
    std::int32_t colour = 255;
    model::editState().DrawingColor = 255;
    model::AddTextLabel(text, x, y, colour, mainwindow::False);
    ASSERT_EQ(model::drawing().LabelCount, 1);
    QLabel* l = (*f.lbl)(0);  // label i is shown by lbl(i)
    EXPECT_EQ(l->text(), QStringLiteral("CR1"));
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(model::drawing().LabelColor[0], 255);
    // The text box now holds the new label's caption, so its change handler
    // shows the label in the selection colour as the one being edited.
    EXPECT_EQ(l->palette().color(QPalette::WindowText),
              platform::toQColor(model::editState().SelectionColor));
    // The control stands where the label's top-left corner is on the canvas.
    EXPECT_EQ(l->pos().x(), qRound(f.picVT->toDeviceX(x)));
    EXPECT_EQ(l->pos().y(), qRound(f.picVT->toDeviceY(y)));
}

TEST_F(FormTest, PanelsAndTheStartAngleFieldAreTheWindowsOwn)
{
    mainwindow::FrmVT& f = load();
    model::ShowToolOptions(QStringLiteral("InsertText"));
    EXPECT_FALSE(f.picText->isHidden());
    EXPECT_TRUE(FrmVTTestAccess::picRadius(f)->isHidden());
    model::window().setFieldText(model::PanelField::txtCircleStart, QStringLiteral("90.000"));
    EXPECT_EQ(f.txtCircleStart->text(), QStringLiteral("90.000"));
    form.reset();
    // Once the window is gone nothing outside reaches its controls.
    model::window().setFieldText(model::PanelField::txtCircleStart, QStringLiteral("0"));
    model::ShowToolOptions(QStringLiteral("InsertText"));
}

}  // namespace

namespace {

TEST_F(FormTest, TheScrollBarsScrollTheCanvasAndTheStatusLineShows)
{
    mainwindow::FrmVT& f = load();
    // The vertical bar stands at the frame's right edge and scrolls the page.
    EXPECT_FALSE(f.VScroll1->isHidden());
    EXPECT_EQ(f.VScroll1->geometry().right(), f.picFrame->contentsRect().right());
    // Its range ends where the page's foot comes into view.
    const int end = f.VScroll1->maximum();
    ASSERT_GT(end, 0);
    f.VScroll1->setValue(end);
    EXPECT_FLOAT_EQ(f.picVT->ScaleTop(), end / 100.0f);
    EXPECT_FLOAT_EQ(model::window().scaleTop(), end / 100.0f);

    model::window().setStatus(QStringLiteral("Select an insertion point."));
    EXPECT_EQ(f.lblMessage->text(), QStringLiteral("Select an insertion point."));
    model::window().setMenuEnabled(model::EditMenuItem::Delete, true);
    EXPECT_TRUE(f.mnu(QStringLiteral("mnuEditDelete"))->isEnabled());
}

}  // namespace
