#pragma once
// The real main window with the shipped simulation frames beside the
// program and a timing relay run by hand: circuits started and ended from
// the User Mode menu, push buttons pressed and released on the canvas, and
// the frame files compared byte for byte.
#include "mainwindow/canvas_fixture.h"
#include "simulation/simulation.h"
#include "support/fake_timer.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class SimulationWindow : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        platform::setTimerFactory([this] {
            auto t = std::make_unique<testsupport::FakeTimer>();
            timer = t.get();
            return t;
        });
        copyFrames();
        CanvasTest::SetUp();
    }
    void TearDown() override
    {
        CanvasTest::TearDown();
        timer = nullptr;
    }

    static void copyFrames()
    {
        const QString from = QStringLiteral(VOLTRANE_SHIPPED_DATA "/Simulation Files/");
        const QString to = simulation::SimulationFolder();
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + name, to + name);
    }

    void start(int demo) { form->mnu(QStringLiteral("mnuSimCircuit(%1)").arg(demo))->trigger(); }
    void end() { form->mnu(QStringLiteral("mnuModeNormal"))->trigger(); }

    // The middle of a push button's square.
    static QPointF centre(int demo, const QString& button)
    {
        const float x = button.startsWith(QLatin1String("Stop")) ? 2.25f : demo == 0 ? 4.75f : 4.25f;
        const float y = button.endsWith(QLatin1Char('2')) ? 3.25f : 0.75f;
        return {x, y};
    }
    void pressButton(int demo, const QString& button, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p = centre(demo, button);
        move(float(p.x()), float(p.y()));
        press(float(p.x()), float(p.y()), b);
    }
    void releaseButton(int demo, const QString& button, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p = centre(demo, button);
        release(float(p.x()), float(p.y()), b);
    }

    enum Kind { Press, Release, Expire };
    struct Step {
        Kind kind;
        const char* button;  // Press and Release
        const char* frame;   // the frame shown after the step
        const char* state;   // SimulationState after it
        bool relayOn;        // the timing relay after it
    };

    void run(int demo, const std::vector<Step>& steps)
    {
        start(demo);
        const QString prefix = QStringLiteral("V_Demo_%1_").arg(demo + 1);
        ASSERT_EQ(d().CurrentFile, prefix + QStringLiteral("Off.vtd"));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i + 1 << " (" << s.frame << ")");
            if (s.kind == Press) pressButton(demo, QLatin1String(s.button));
            if (s.kind == Release) releaseButton(demo, QLatin1String(s.button));
            if (s.kind == Expire) timer->elapse();
            EXPECT_EQ(d().CurrentFile, prefix + QLatin1String(s.frame));
            EXPECT_GT(d().DeviceCount, 0);
            EXPECT_EQ(simulation::simulation().SimulationState, QLatin1String(s.state));
            EXPECT_EQ(timer->isEnabled(), s.relayOn);
        }
        EXPECT_TRUE(testsupport::prompts().shown().empty());
    }

    testsupport::FakeTimer* timer = nullptr;
};

// Every file of the simulation's folder with its bytes.
inline std::map<QString, QByteArray> frameFiles()
{
    std::map<QString, QByteArray> files;
    const QString folder = simulation::SimulationFolder();
    for (const QString& name : QDir(folder).entryList(QDir::Files)) files[name] = readBytes(folder + name);
    return files;
}

// The frame files not as they were: changed, added or gone.
inline std::string framesChangedSince(const std::map<QString, QByteArray>& before)
{
    const std::map<QString, QByteArray> now = frameFiles();
    QStringList changed;
    for (const auto& [name, bytes] : before) {
        const auto found = now.find(name);
        if (found == now.end() || found->second != bytes) changed << name;
    }
    for (const auto& [name, bytes] : now)
        if (!before.count(name)) changed << name;
    return changed.join(QStringLiteral(", ")).toStdString();
}

}  // namespace testsupport
