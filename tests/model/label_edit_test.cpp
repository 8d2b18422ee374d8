#include "model/drawing.h"
#include "model/label_edit.h"
#include "model/labels.h"
#include "support/fake_label_controls.h"

#include <gtest/gtest.h>

namespace {

using model::drawing;

void addLabel(const char* text, float x)
{
    model::AddLabel(QLatin1String(text), x, 1, 0, QStringLiteral("Arial"), 8, 0, 0);
}

// A label's number after its lists lost entry `gone`, as a delete leaves them.
void closeUp(int gone)
{
    model::Drawing& d = drawing();
    for (int i = gone; i + 1 < d.LabelCount; ++i) {
        d.LabelCaption[i] = d.LabelCaption[i + 1];
        d.LabelX[i] = d.LabelX[i + 1];
    }
    --d.LabelCount;
}

TEST(LabelEdit, ActsOnlyOnTheLabelAsItWasWhenTheEditBegan)
{
    testsupport::FakeLabelControls fakeLabels;
    model::Drawing& d = drawing();
    addLabel("STOP", 1);
    addLabel("FWD", 2);
    addLabel("REV", 3);
    model::LabelEdit edit;
    EXPECT_EQ(edit.target(), -1);
    edit.begin(1);
    EXPECT_TRUE(edit.active());
    EXPECT_EQ(edit.target(), 1);

    // Moved to a new number by a delete below it: found again.
    closeUp(0);
    EXPECT_EQ(edit.target(), 0);
    EXPECT_EQ(edit.begunOn(), 1);

    // Changed since: by caption, by font, by place.
    for (int field = 0; field < 3; ++field) {
        SCOPED_TRACE(field);
        edit.begin(0);
        const QString caption = d.LabelCaption[0];
        const float x = d.LabelX[0];
        if (field == 0) d.LabelCaption[0] = QStringLiteral("GO");
        if (field == 1) d.LabelBold[0] = -1;
        if (field == 2) d.LabelX[0] = 2.5f;
        EXPECT_EQ(edit.target(), -1);
        d.LabelCaption[0] = caption;
        d.LabelBold[0] = 0;
        d.LabelX[0] = x;
        EXPECT_EQ(edit.target(), 0);
    }

    // Gone, and two labels that both hold what it held: neither is taken.
    edit.begin(1);
    --d.LabelCount;
    EXPECT_EQ(edit.target(), -1);
    ++d.LabelCount;
    edit.begin(0);
    d.LabelCaption[1] = d.LabelCaption[0];
    d.LabelX[1] = d.LabelX[0];
    d.LabelCaption[0] = QStringLiteral("other");
    EXPECT_EQ(edit.target(), 1);
    d.LabelCaption[0] = d.LabelCaption[1];
    d.LabelX[0] = 9.0f;
    d.LabelCount = 3;  // the entry closed up above is still in the lists
    d.LabelX[2] = d.LabelX[1];
    d.LabelCaption[2] = d.LabelCaption[1];
    EXPECT_EQ(edit.target(), -1);

    edit.begin(7);
    EXPECT_FALSE(edit.active());
    edit.begin(0);
    edit.end();
    EXPECT_EQ(edit.target(), -1);
}

// A drawing begun or read since the edit began (New, an open, Restore) holds
// other labels, even one that holds exactly the same.
TEST(LabelEdit, EndsWithTheDrawingItBeganIn)
{
    testsupport::FakeLabelControls fakeLabels;
    model::Drawing& d = drawing();
    addLabel("STOP", 1);
    model::LabelEdit edit;
    edit.begin(0);
    ++d.DrawingsBegun;
    EXPECT_EQ(edit.target(), -1);
    edit.begin(0);
    EXPECT_EQ(edit.target(), 0);
}

}  // namespace
