/*
 * PushUndoState stores the drawing as snapshot text: the device section, two line ends, then the
 * label section, so devices "a\r\n" with labels "b\r\n" give "a\r\n\r\n\r\nb\r\n". Entries sit in
 * UndoStates from 0 to UndoTop, 500 at most. A push goes after UndoTop and moves UndoPosition
 * there, and a push equal to the newest entry stores nothing. SectionText backs the sections and
 * has to keep its copies independent, because snapshots may share text with the live sections.
 */
#include "model/undo_ring.h"

#include "model/drawing.h"
#include "model/section_text.h"
#include "support/model_helpers.h"

#include <gtest/gtest.h>

using namespace testsupport;
using model::drawing;

namespace {

TEST(UndoRing, SnapshotsJoinTheSectionsWithTwoLineEnds)
{
    model::Drawing& d = drawing();
    // Entry 0 holds other text, so the empty drawing is stored as "\r\n\r\n" in entry 1.
    d.UndoStates[0] = model::UndoSnapshot(QStringLiteral("opened\r\n\r\n\r\n"));
    model::PushUndoState();
    EXPECT_EQ(d.UndoStates[1].text(), QStringLiteral("\r\n\r\n"));
    addElement(device("InsertLamp", 1.0f, 1.0f));
    // The lamp record ends in its flag and a line end, followed by the two joining line ends and
    // no labels.
    EXPECT_TRUE(d.UndoStates[2].text().endsWith(QStringLiteral("False\r\n\r\n\r\n")));
}

TEST(UndoRing, EarlierSnapshotsKeepTheirTextWhileTheDrawingGrows)
{
    model::Drawing& d = drawing();
    addElement(device("InsertLamp", 1.0f, 1.0f));
    // Entry 1 is taken after the first add; the later adds and a replaced section must not change
    // it.
    const QString one = d.UndoStates[1].text();
    addElement(device("InsertFuse", 2.0f, 1.0f));
    addElement(device("InsertFuse", 3.0f, 1.0f));
    EXPECT_EQ(d.UndoStates[1].text(), one);
    // Three device records give three line ends, and the join adds two more.
    EXPECT_EQ(d.UndoStates[3].text().count(QStringLiteral("\r\n")), 3 + 2);
    // A section replaced wholesale leaves the snapshots alone too.
    d.DeviceStrings = QStringLiteral("other\r\n");
    d.DeviceStrings += QStringLiteral("more\r\n");
    EXPECT_EQ(d.UndoStates[1].text(), one);
}

TEST(UndoRing, TheFiveHundredAndFirstSnapshotDropsTheOldest)
{
    model::Drawing& d = drawing();
    // 499 pushes fill entries 1 to 499, so the ring is full and the empty entry 0 is still the
    // oldest.
    for (int i = 1; i <= 499; ++i) {
        d.DeviceStrings = QStringLiteral("state %1\r\n").arg(i);
        model::PushUndoState();
    }
    EXPECT_EQ(d.UndoTop, 499);
    EXPECT_EQ(d.UndoStates[0].text(), QStringLiteral("\r\n\r\n"));
    d.DeviceStrings = QStringLiteral("state 500\r\n");
    // The 500th push drops entry 0, shifts the rest down by one and puts the new state at 499.
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 499);
    EXPECT_EQ(d.UndoPosition, 499);
    EXPECT_EQ(d.UndoStates[0].text(), QStringLiteral("state 1\r\n\r\n\r\n"));
    EXPECT_EQ(d.UndoStates[498].text(), QStringLiteral("state 499\r\n\r\n\r\n"));
    EXPECT_EQ(d.UndoStates[499].text(), QStringLiteral("state 500\r\n\r\n\r\n"));
}

TEST(UndoRing, ANewChangeGoesAfterTheNewestNotAfterTheOneShown)
{
    model::Drawing& d = drawing();
    for (int i = 1; i <= 3; ++i) {
        d.DeviceStrings = QStringLiteral("state %1\r\n").arg(i);
        model::PushUndoState();
    }
    // With the position at 1, this push still lands at 4 and keeps entries 2 and 3.
    d.UndoPosition = 1;  // undo, undo
    d.DeviceStrings = QStringLiteral("state 4\r\n");
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 4);
    EXPECT_EQ(d.UndoPosition, 4);
    EXPECT_EQ(d.UndoStates[2].text(), QStringLiteral("state 2\r\n\r\n\r\n"));
    EXPECT_EQ(d.UndoStates[3].text(), QStringLiteral("state 3\r\n\r\n\r\n"));
}

// A change that leaves the drawing as the newest snapshot has it stores
// nothing, whether that snapshot shares the drawing's sections or was read
// whole from a file; the newest becomes the one shown.
TEST(UndoRing, ASnapshotTheSameAsTheNewestIsNotStoredAgain)
{
    model::Drawing& d = drawing();
    model::PushUndoState();  // the empty drawing of entry 0
    EXPECT_EQ(d.UndoTop, 0);
    addElement(device("InsertLamp", 1.0f, 1.0f));
    ASSERT_EQ(d.UndoTop, 1);
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 1);
    // The same text in new section buffers, and labels moved into devices.
    d.DeviceStrings = QString(d.DeviceStrings);
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 1);
    const QString devices = d.DeviceStrings;
    // Moving the text into the labels puts it after the joining line ends, which gives different
    // snapshot text, and that text is stored.
    d.LabelStrings = devices;
    d.DeviceStrings = QString();
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 2);

    // Entry 0 as an open stores it: the whole text in one piece.
    d.UndoStates[0] = model::UndoSnapshot(QStringLiteral("a\r\n\r\n\r\nb\r\n"));
    d.UndoTop = d.UndoPosition = 0;
    d.DeviceStrings = QStringLiteral("a\r\n");
    d.LabelStrings = QStringLiteral("b\r\n");
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 0);
    d.LabelStrings = QStringLiteral("c\r\n");  // the same length, another text
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 1);

    // Shown after two undos, the newest state made again is the newest step.
    d.DeviceStrings = QStringLiteral("x\r\n");
    model::PushUndoState();
    // The push before stored x at 2. From position 0, the same state equals entry 2, so only the
    // position moves to 2.
    d.UndoPosition = 0;
    model::PushUndoState();
    EXPECT_EQ(d.UndoTop, 2);
    EXPECT_EQ(d.UndoPosition, 2);
}

TEST(UndoRing, AnIndexOutsideTheRingIsNeverReached)
{
    model::Drawing& d = drawing();
    // A negative top is still incremented, here to -6, while a top past the ring is set to the
    // last index, 499.
    d.UndoTop = -7;
    EXPECT_NO_THROW(model::PushUndoState());
    EXPECT_EQ(d.UndoTop, -6);
    d.UndoTop = 600;
    EXPECT_NO_THROW(model::PushUndoState());
    EXPECT_EQ(d.UndoTop, 499);
}

TEST(SectionText, CopiesStayApartWhenEitherGrows)
{
    model::SectionText a(QStringLiteral("one\r\n"));
    model::SectionText b = a;
    a += QStringLiteral("two\r\n");
    b += QStringLiteral("three\r\n");
    // c copies a after its first append, and the later appends to each of a, b and c stay out of
    // the others.
    model::SectionText c = a;
    a += QStringLiteral("four\r\n");
    EXPECT_EQ(a.toString(), QStringLiteral("one\r\ntwo\r\nfour\r\n"));
    EXPECT_EQ(b.toString(), QStringLiteral("one\r\nthree\r\n"));
    EXPECT_EQ(c.toString(), QStringLiteral("one\r\ntwo\r\n"));
    c += QStringLiteral("five");
    EXPECT_EQ(c.toString(), QStringLiteral("one\r\ntwo\r\nfive"));
    EXPECT_EQ(a.toString(), QStringLiteral("one\r\ntwo\r\nfour\r\n"));
    // Converting to QString gives text that later appends do not change.
    const QString taken = a;
    a += QStringLiteral("six");
    EXPECT_EQ(taken, QStringLiteral("one\r\ntwo\r\nfour\r\n"));
    a.clear();
    EXPECT_TRUE(a.isEmpty());
    // c holds "one\r\ntwo\r\nfive", which is 3 + 2 + 3 + 2 + 4 = 14 characters.
    EXPECT_EQ(c.size(), 14);
}

}  // namespace
