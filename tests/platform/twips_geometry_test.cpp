/*
 * Tests the twips helpers that place and size widgets in twips, converting at the screen's twips
 * per pixel. A widget reads back exactly the twips it was given until something moves it in
 * pixels, and a negative size becomes zero.
 */
#include "platform/twips_geometry.h"

#include "platform/screen.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace platform::twips;

TEST(TwipsGeometryTest, AControlReadsBackTheTwipsItWasGiven)
{
    QWidget parent;
    QWidget child(&parent);
    move(&child, 415, 1170, 2955, 405);
    EXPECT_EQ(Left(&child), 415);  // 27.67 pixels
    EXPECT_EQ(Top(&child), 1170);
    EXPECT_EQ(Width(&child), 2955);
    EXPECT_EQ(Height(&child), 405);
    // At 15 twips per pixel, 415 gives 27.67, rounded to 28, and 1170, 2955 and 405 give 78, 197
    // and 27. After the pixel move, Left reads 10 × 15 = 150.
    EXPECT_EQ(child.geometry(), QRect(28, 78, 197, 27));

    // Moved by other means, it reads back its pixels.
    child.move(10, 20);
    EXPECT_EQ(Left(&child), 150);
    EXPECT_EQ(Top(&child), 300);
    EXPECT_EQ(Width(&child), 2955);
}

TEST(TwipsGeometryTest, TwipsFollowTheScreensTwipsPerPixel)
{
    platform::overrideScreenMetrics(platform::ScreenMetrics{12.0f, 12.0f, 1920, 1080});
    QWidget w;
    resize(&w, 1440, 720);
    EXPECT_EQ(w.size(), QSize(120, 60));
    platform::overrideScreenMetrics(std::nullopt);
}

TEST(TwipsGeometryTest, ANegativeSizeIsNoSize)
{
    QWidget w;
    setWidth(&w, -300);
    EXPECT_EQ(w.width(), 0);
}

}  // namespace
