// The drawings shipped beside the program (copied into "Drawings" on first
// start, the demonstration drawings opened from the Help menu) are written
// exactly as the program writes drawings, draw without a fault, and are made
// of the real device kinds: a coil is a relay coil, a light a lamp, and the
// only plain circle is a motor.
#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/file_state.h"
#include "platform/surface_recording.h"
#include "render/redraw.h"
#include "symbols/device_kind_table.h"
#include "support/fake_window.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString shippedFolder() { return QStringLiteral(VOLTRANE_SHIPPED_DATA "/"); }

// Opens a shipped file as the program's own open does.
void openShipped(const QString& name)
{
    model::drawing() = model::Drawing{};
    model::InitDrawing();
    model::fileState() = model::FileState{};  // no template waits to be merged
    model::Drawing& d = model::drawing();
    d.OpenPending = model::True;
    d.CurrentFolder = shippedFolder();
    d.CurrentFile = name;
    model::OpenDrawing();
}

QStringList kindsOf(const model::Drawing& d)
{
    QStringList kinds;
    for (int i = 0; i < d.DeviceCount; ++i)
        if (!kinds.contains(d.DeviceKind[i])) kinds << d.DeviceKind[i];
    return kinds;
}

// The kinds each drawing's circuit is made of, at the least.
struct Expected {
    const char* file;
    QStringList kinds;
};
const Expected& expected(int i)
{
    static const QStringList motor{"InsertFuse90",     "InsertContactNO90", "InsertThermalOverload90",
                                   "InsertPBNC",       "InsertPBNO",        "InsertContactNC",
                                   "InsertContactNO",  "InsertRelayCoil",   "InsertLamp"};
    static const Expected table[] = {
        {"Control Panel Border.tpl", {"InsertSavedSquare", "InsertSavedLine"}},
        {"Demo1.vtd", {"InsertPBNC", "InsertPBNO", "InsertContactNC", "InsertContactNO", "InsertRelayCoil", "InsertLamp"}},
        {"Demo2.vtd", {"InsertGPSwitch", "InsertContactNC", "InsertContactNO", "InsertRelayCoil", "InsertLamp"}},
        {"Motor Forward Power And Logic.vtd", motor},
        {"Motor Reverse Power And Logic.vtd", motor},
    };
    return table[i];
}

TEST(ShippedDrawings, EachOpensDrawsAndSavesAgainByteForByte)
{
    const QString shipped = shippedFolder();
    const QStringList names = QDir(shipped).entryList({QStringLiteral("*.vtd"), QStringLiteral("*.tpl")}, QDir::Files);
    ASSERT_EQ(names, (QStringList{"Control Panel Border.tpl", "Demo1.vtd", "Demo2.vtd", "Motor Forward Power And Logic.vtd",
                                  "Motor Reverse Power And Logic.vtd"}));
    const QString copies = app::folders().DrawingsFolder;
    platform::RecordingSurface canvas;
    testsupport::fakeWindow().canvasSurface = &canvas;
    model::editState().ShowGrid = model::False;  // the strokes are the drawing's own
    for (int n = 0; n < names.size(); ++n) {
        const QString& name = names[n];
        SCOPED_TRACE(name.toStdString());
        canvas.clearLog();
        openShipped(name);
        model::Drawing& d = model::drawing();
        ASSERT_EQ(d.CurrentFile, name);
        EXPECT_GT(d.DeviceCount, 0);
        EXPECT_GT(d.LabelCount, 0);

        // The open drew it; a redraw draws it again, every element through
        // its routine (each relay coil its circle), and records nothing.
        EXPECT_FALSE(canvas.drawing().empty());
        canvas.clearLog();
        const int elements = d.DeviceCount;
        render::RedrawCircuit();
        const std::vector<platform::SurfaceCall> strokes = canvas.drawing();
        EXPECT_GT(strokes.size(), std::size_t(elements));
        const auto coilCircles = std::count_if(strokes.begin(), strokes.end(), [](const platform::SurfaceCall& c) {
            return c.op == QLatin1String("Circle") && c.radius == 0.25f && !c.start;
        });
        EXPECT_EQ(coilCircles, std::count(d.DeviceKind.begin(), d.DeviceKind.begin() + elements,
                                          QStringLiteral("InsertRelayCoil")));
        EXPECT_EQ(d.DeviceCount, elements);
        EXPECT_EQ(d.DrawingChanged, model::False);

        // Real device kinds: every kind is known, the circuit's own are
        // there, and a plain circle is only ever a motor, never a stand-in
        // for a coil or a lamp.
        for (int i = 0; i < d.DeviceCount; ++i) {
            EXPECT_TRUE(symbols::kindByKey(d.DeviceKind[i]) != nullptr) << d.DeviceKind[i].toStdString();
            if (d.DeviceKind[i] == QLatin1String("InsertCircle")) {
                EXPECT_TRUE(name.startsWith(QLatin1String("Motor")) && d.DeviceRadius[i] > 0.5f)
                    << "a circle of radius " << d.DeviceRadius[i];
            }
        }
        EXPECT_EQ(QLatin1String(expected(n).file), name);
        const QStringList kinds = kindsOf(d);
        for (const QString& kind : expected(n).kinds) EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString();

        // Saved under another name (the demonstration drawings refuse their own).
        const QString copy = QStringLiteral("Copy of ") + name;
        d.CurrentFolder = copies;
        d.CurrentFile = copy;
        model::SaveSchematic();
        EXPECT_EQ(bytesOf(copies + copy), bytesOf(shipped + name));
    }
    testsupport::fakeWindow().canvasSurface = nullptr;
    EXPECT_TRUE(testsupport::prompts().shown().empty()) << testsupport::prompts().shownTexts().join(" | ").toStdString();
}

}  // namespace
