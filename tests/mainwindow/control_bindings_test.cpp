#include "mainwindow/form_fixture.h"
#include "model/label_controls.h"
#include "model/labels.h"
#include "render/primitives.h"
#include "render/tool_option_panels.h"

#include <QLabel>
#include <QLineEdit>

using testsupport::FormTest;

namespace {

TEST_F(FormTest, AddedLabelsShowAsLabelControlsOnTheCanvas)
{
    mainwindow::FrmVT& f = load();
    QString text = QStringLiteral("CR1");
    float x = 2.0f;
    float y = 3.0f;
    std::int32_t colour = 255;
    mainwindow::tool().DrawingColor = 255;
    model::AddTextLabel(text, x, y, colour, mainwindow::False);
    ASSERT_EQ(model::drawing().LabelCount, 1);
    QLabel* l = (*f.lbl)(0);  // label i is shown by lbl(i)
    EXPECT_EQ(l->text(), QStringLiteral("CR1"));
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(model::drawing().LabelColor[0], 255);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The control stands where the label's top-left corner is on the canvas.
    EXPECT_EQ(l->pos().x(), qRound(f.picVT->toDeviceX(x)));
    EXPECT_EQ(l->pos().y(), qRound(f.picVT->toDeviceY(y)));
}

TEST_F(FormTest, PanelsAndTheStartAngleFieldAreTheWindowsOwn)
{
    mainwindow::FrmVT& f = load();
    render::ShowToolOptions(QStringLiteral("InsertText"));
    EXPECT_FALSE(f.picText->isHidden());
    EXPECT_TRUE(f.picRadius->isHidden());
    render::primitiveHooks().setCircleStartText(QStringLiteral("90.000"));
    EXPECT_EQ(f.txtCircleStart->text(), QStringLiteral("90.000"));
    form.reset();
    // Once the window is gone nothing outside reaches its controls.
    render::primitiveHooks().setCircleStartText(QStringLiteral("0"));
    render::ShowToolOptions(QStringLiteral("InsertText"));
}

}  // namespace
