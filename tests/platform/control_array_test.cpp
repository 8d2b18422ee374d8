/*
 * Checks ControlArray. Element 0 is made by the factory when the array is built, and further
 * elements are loaded and unloaded by index. A duplicate load, reading an unloaded index or
 * unloading element 0 each raise a runtime error with a fixed number.
 */
#include "platform/control_array.h"

#include <QLabel>
#include <QWidget>

#include "support/error_helpers.h"

#include <gtest/gtest.h>

using platform::ControlArray;
using platform::RuntimeError;


TEST(ControlArray, LoadsAndUnloadsByIndexWithElementZeroAlwaysThere)
{
    QWidget parent;
    // The factory gets the index, and each label is parented to parent, so counting its child
    // labels shows that unload destroys the control.
    ControlArray<QLabel> lbl([&](int i) { return new QLabel(QString::number(i), &parent); });
    EXPECT_EQ(lbl.count(), 1);
    EXPECT_EQ(lbl(0)->text(), QStringLiteral("0"));
    lbl.load(3);
    EXPECT_EQ(lbl(3)->parent(), &parent);
    EXPECT_EQ(lbl.ubound(), 3);
    EXPECT_EQ(testsupport::errorNumberOf([&] { lbl.load(3); }), 360);
    EXPECT_EQ(testsupport::errorNumberOf([&] { lbl(2); }), 340);
    EXPECT_EQ(testsupport::errorNumberOf([&] { lbl.unload(0); }), 5);
    lbl.unload(3);
    EXPECT_FALSE(lbl.isLoaded(3));
    EXPECT_EQ(parent.findChildren<QLabel*>().size(), 1);
}

TEST(ControlArray, SurvivesItsParentBeingDestroyedFirst)
{
    auto parent = std::make_unique<QWidget>();
    ControlArray<QLabel> lbl([&](int) { return new QLabel(parent.get()); });
    lbl.load(1);
    // Destroying the parent deletes its child labels, and the array then reports element 1 as not
    // loaded.
    parent.reset();
    EXPECT_FALSE(lbl.isLoaded(1));
}
