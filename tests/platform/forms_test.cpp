// A window that another has come in front of and hides wholly is moved just
// beside it, on the screen, where most of it is in sight; one partly in
// sight, minimised or hidden stays where it is.
#include "platform/forms.h"
#include "platform/screen.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(KeepInSightBeside, MovesAWhollyHiddenWindowWhereMostOfItShows)
{
    // The screen is 1000 x 800; the window to keep in sight is 200 x 100.
    const struct {
        const char* what;
        QRect front;
        QPoint at;        // the hidden window's top left corner
        QPoint expected;  // and where it ends
        bool minimised;
    } cases[] = {
        {"room below", {300, 200, 400, 300}, {400, 300}, {400, 508}, false},
        {"no room below: above", {300, 400, 400, 380}, {400, 500}, {400, 292}, false},
        {"no room below or above: right", {100, 0, 500, 800}, {200, 300}, {608, 300}, false},
        {"no room but left", {300, 0, 700, 800}, {400, 300}, {92, 300}, false},
        {"held on the screen", {0, 0, 1000, 750}, {100, 300}, {100, 700}, false},
        {"no room anywhere", {0, 0, 1000, 800}, {400, 300}, {400, 300}, false},
        {"partly in sight", {300, 200, 400, 300}, {600, 300}, {600, 300}, false},
        {"minimised", {300, 200, 400, 300}, {400, 300}, {400, 300}, true},
    };
    platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1000, 800});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget front;
        QWidget hidden;
        for (QWidget* w : {&front, &hidden}) w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        hidden.setGeometry(QRect(c.at, QSize(200, 100)));
        front.setGeometry(c.front);
        hidden.show();
        if (c.minimised) hidden.showMinimized();
        front.show();
        settle();
        ASSERT_EQ(hidden.frameGeometry().topLeft(), c.at);
        platform::keepInSightBeside(&hidden, &front);
        settle();
        EXPECT_EQ(hidden.frameGeometry().topLeft(), c.expected);
    }
    platform::overrideScreenMetrics(std::nullopt);
}

// A window shown a moment ago may not be framed yet: it counts with the
// frame it will get, as wide as the other window's.
TEST(KeepInSightBeside, CountsAWindowNotFramedYetWithItsFrameToCome)
{
    platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1000, 800});
    QWidget front;
    front.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    front.setGeometry(300, 200, 400, 300);
    QWidget hidden;
    hidden.setGeometry(502, 302, 200, 100);
    hidden.show();
    front.show();
    settle();
    ASSERT_EQ(front.frameGeometry(), front.geometry());
    const QMargins frame(2, 2, 2, 2);
    ASSERT_EQ(hidden.frameGeometry(), hidden.geometry().marginsAdded(frame));
    // Its frame reaches past the front's inside, not past the front's frame
    // to come.
    platform::keepInSightBeside(&hidden, &front);
    settle();
    // Below the front's frame to come (its inside, then two borders), past
    // the gap of 8 pixels.
    EXPECT_EQ(hidden.frameGeometry().topLeft(), QPoint(500, 200 + 300 + 2 + 2 + 8));
    platform::overrideScreenMetrics(std::nullopt);
}

}  // namespace
