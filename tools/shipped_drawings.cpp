// Makes the drawings shipped beside the program: the two demonstration
// drawings of the Help menu, the forward and the reverse motor starter and
// the page border template. Each is built element by element in the open
// drawing, as placements would record them, and written by the program's own
// drawing file writer, so the files are exactly what the program itself
// saves; run it again after changing a drawing here and commit its output
// (the CTest test ShippedDrawingsUpToDate fails while data/ differs).
//
//   voltrane_shipped_drawings data/
//
// The devices are the real device kinds (push buttons, relay coils, lamps,
// fuses, overloads, contacts); a circle stands only for a motor. Every
// two-terminal device spans half an inch from its insertion point, along the
// rung or down the phase, so the wires join its ends.
#include "app/folders.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/labels.h"
#include "model/page_view.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/surface_recording.h"
#include "render/redraw.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

constexpr float kSpan = 0.5f;  // the length of a two-terminal device
constexpr float kDotRadius = 0.04f;
const QString kHeavy = QStringLiteral("DrawWidth=2");  // power conductors

// Any message box means the drawing could not be made as meant.
class FailOnPrompt : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.prompt));
        failed = true;
        return platform::vbOK;
    }
    QString inputBox(const platform::InputBoxRequest& request) override
    {
        std::fprintf(stderr, "unexpected input box: %s\n", qPrintable(request.prompt));
        failed = true;
        return QString();
    }
    bool failed = false;
};

// The window's part in an open: the redraw, on a canvas that only takes the
// strokes down. It matters to the file: the circle routines write their
// aspect back to the drawing as they draw.
class Window : public model::Window {
public:
    platform::Surface* canvas() override { return &canvas_; }
    void redraw() override { render::RedrawCircuit(); }

private:
    platform::RecordingSurface canvas_;
};

// ---- Elements and labels, recorded in the open drawing.

// One element as AddElement takes it: a line's ends, a square's corners, a
// circle's leftmost point and radius, or a device's insertion point (at
// scale 1, turned by nothing, in black).
void record(QString kind, float x, float y, float x2 = 0, float y2 = 0, float radius = 0, QString style = {})
{
    std::int32_t colour = 0;
    std::int16_t direction = 0, rotation = 0, flag = 0;
    float start = 0, end = 0, aspect = 0, scaleX = 1, scaleY = 1;
    model::AddElement(kind, x, y, colour, style, x2, y2, radius, direction, start, end, aspect, scaleX, scaleY,
                      rotation, flag);
}

void line(float x1, float y1, float x2, float y2, const QString& style = QString())
{
    record(QStringLiteral("InsertSavedLine"), x1, y1, x2, y2, 0, style);
}
void square(float x1, float y1, float x2, float y2) { record(QStringLiteral("InsertSavedSquare"), x1, y1, x2, y2); }
void device(const char* kind, float x, float y) { record(QLatin1String(kind), x, y); }
// A junction of wires.
void dot(float x, float y) { record(QStringLiteral("InsertSolidCircle"), x, y, 0, 0, kDotRadius); }
// A motor: the circle's leftmost point, its radius.
void motor(float x, float y, float radius) { record(QStringLiteral("InsertCircle"), x, y, 0, 0, radius); }

float hundredths(double v) { return float(std::round(v * 100.0) / 100.0); }

void text(const QString& caption, double left, double top, float size = 8.0f, bool bold = false)
{
    model::AddLabel(caption, hundredths(left), hundredths(top), 0, QStringLiteral("Arial"), size,
                    bold ? model::True : model::False, model::False);
}
// A label centred on x, from an estimate of its width (capitals of Arial run
// about 0.075 inch wide at 8 points), so the files do not hang on the fonts
// of the machine that makes them.
void textCentred(const QString& caption, double x, double top, float size = 8.0f)
{
    const double width = 0.075 * caption.size() * size / 8.0;
    text(caption, x - width / 2, top, size);
}

// ---- Ladder pieces

struct Placed {
    const char* kind;
    float x;  // the device's left end; it ends kSpan further right
};

// One rung at y from rail to rail: the devices in series, joined by wires.
void rung(float y, float leftRail, float rightRail, std::initializer_list<Placed> devices)
{
    float from = leftRail;
    for (const Placed& p : devices) {
        if (p.x > from) line(from, y, p.x, y);
        device(p.kind, p.x, y);
        from = p.x + kSpan;
    }
    if (rightRail > from) line(from, y, rightRail, y);
}

// A device in parallel with the part of the rung at y between left and
// right, on a branch at branchY, with the junctions dotted.
void parallel(float y, float left, float right, float branchY, const Placed& p)
{
    dot(left, y);
    dot(right, y);
    line(left, y, left, branchY);
    line(left, branchY, p.x, branchY);
    device(p.kind, p.x, branchY);
    line(p.x + kSpan, branchY, right, branchY);
    line(right, branchY, right, y);
}

// The rails and their names.
void rails(float left, float right, float top, float bottom, float namesTop)
{
    line(left, top, left, bottom);
    line(right, top, right, bottom);
    text(QStringLiteral("L1"), left - 0.1, namesTop);
    text(QStringLiteral("L2"), right - 0.1, namesTop);
}

// ---- The drawings

void demo1()
{
    rails(1.0f, 7.5f, 1.5f, 5.0f, 1.2);
    // The start/stop station: the stop button, the start button sealed in
    // by the starter's own contact, the overload contact and the coil.
    rung(2.0f, 1.0f, 7.5f,
         {{"InsertPBNC", 1.5f}, {"InsertPBNO", 2.75f}, {"InsertContactNC", 5.75f}, {"InsertRelayCoil", 6.75f}});
    parallel(2.0f, 2.5f, 3.5f, 2.75f, {"InsertContactNO", 2.75f});
    // The run light, lit while the starter is in.
    rung(4.0f, 1.0f, 7.5f, {{"InsertContactNO", 2.75f}, {"InsertLamp", 6.75f}});

    text(QStringLiteral("Start / Stop Station with Seal-In"), 1.0, 0.6, 12.0f, true);
    textCentred(QStringLiteral("STOP"), 1.75, 1.35);
    textCentred(QStringLiteral("START"), 3.0, 1.35);
    textCentred(QStringLiteral("OL"), 6.0, 1.55);
    textCentred(QStringLiteral("M"), 7.0, 1.55);
    textCentred(QStringLiteral("M"), 3.0, 2.95);
    textCentred(QStringLiteral("M"), 3.0, 3.55);
    textCentred(QStringLiteral("RUN"), 7.0, 3.5);
}

void demo2()
{
    rails(1.0f, 7.5f, 1.5f, 5.5f, 1.2);
    // A switch energises the control relay; its normally open contact
    // lights the green lamp, its normally closed one the red.
    rung(2.0f, 1.0f, 7.5f, {{"InsertGPSwitch", 3.0f}, {"InsertRelayCoil", 6.75f}});
    rung(3.25f, 1.0f, 7.5f, {{"InsertContactNO", 3.0f}, {"InsertLamp", 6.75f}});
    rung(4.5f, 1.0f, 7.5f, {{"InsertContactNC", 3.0f}, {"InsertLamp", 6.75f}});

    text(QStringLiteral("Control Relay with Indicator Lamps"), 1.0, 0.6, 12.0f, true);
    textCentred(QStringLiteral("SW1"), 3.25, 1.55);
    textCentred(QStringLiteral("CR"), 7.0, 1.55);
    for (const auto& [lamp, y] : {std::pair{"G", 3.25}, std::pair{"R", 4.5}}) {
        textCentred(QStringLiteral("CR"), 3.25, y - 0.45);
        textCentred(QLatin1String(lamp), 7.0, y - 0.45);
    }
}

// The three phases of the power circuit.
constexpr float kPhases[] = {1.5f, 2.25f, 3.0f};

// Both motor drawings: the power circuit on the left (fuses, the main
// contacts of the starter, the overload heaters and the motor) and its
// control on the right. reverse swaps L1 and L3 behind the main contacts.
void motorStarter(bool reverse)
{
    const QString self = reverse ? QStringLiteral("R") : QStringLiteral("F");
    const QString other = reverse ? QStringLiteral("F") : QStringLiteral("R");
    text(reverse ? QStringLiteral("Motor Reverse: Power and Logic") : QStringLiteral("Motor Forward: Power and Logic"),
         4.5, 0.3, 12.0f, true);

    // Power: each phase down through its fuse, main contact and heater.
    for (int i = 0; i < 3; ++i) {
        const float x = kPhases[i];
        text(QStringLiteral("L%1").arg(i + 1), x - 0.1, 0.7);
        line(x, 1.0f, x, 1.25f, kHeavy);
        device("InsertFuse90", x, 1.25f);
        line(x, 1.75f, x, 2.0f, kHeavy);
        device("InsertContactNO90", x, 2.0f);
        device("InsertThermalOverload90", x, 3.25f);
        line(x, 3.75f, x, 4.75f, kHeavy);
    }
    const auto [l1, l2, l3] = kPhases;
    line(l2, 2.5f, l2, 3.25f, kHeavy);
    if (!reverse) {
        line(l1, 2.5f, l1, 3.25f, kHeavy);
        line(l3, 2.5f, l3, 3.25f, kHeavy);
    } else {
        // L1 and L3 change places; the crossings stay apart, so that no two
        // wires seem to meet where L2 runs between them.
        line(l1, 2.5f, l1, 2.75f, kHeavy);
        line(l1, 2.75f, l3, 3.25f, kHeavy);
        line(l3, 2.5f, l3, 2.6f, kHeavy);
        line(l3, 2.6f, l1, 3.1f, kHeavy);
        line(l1, 3.1f, l1, 3.25f, kHeavy);
    }
    // The motor's three leads.
    line(l1, 4.75f, 1.95f, 5.05f, kHeavy);
    line(l3, 4.75f, 2.55f, 5.05f, kHeavy);
    line(l2, 4.75f, l2, 4.95f, kHeavy);
    motor(1.7f, 5.5f, 0.55f);
    text(QStringLiteral("FU"), 3.2, 1.43);
    text(self, 3.25, 2.18);
    text(QStringLiteral("OL"), 3.2, 3.43);
    text(QStringLiteral("MTR"), 2.05, 5.42, 10.0f, true);

    // Logic: stop, start sealed in by the starter's own contact, the other
    // starter's normally closed contact as the interlock, the overload
    // contact, the coil; and the run light.
    rails(4.5f, 10.5f, 1.5f, 4.25f, 1.2);
    rung(2.0f, 4.5f, 10.5f,
         {{"InsertPBNC", 5.0f},
          {"InsertPBNO", 6.25f},
          {"InsertContactNC", 7.75f},
          {"InsertContactNC", 9.0f},
          {"InsertRelayCoil", 9.75f}});
    parallel(2.0f, 6.0f, 7.0f, 2.75f, {"InsertContactNO", 6.25f});
    rung(3.75f, 4.5f, 10.5f, {{"InsertContactNO", 6.25f}, {"InsertLamp", 9.75f}});

    textCentred(QStringLiteral("STOP"), 5.25, 1.35);
    textCentred(reverse ? QStringLiteral("REV") : QStringLiteral("FWD"), 6.5, 1.35);
    textCentred(self, 6.5, 2.95);
    textCentred(other, 8.0, 1.55);
    textCentred(QStringLiteral("OL"), 9.25, 1.55);
    textCentred(self, 10.0, 1.55);
    textCentred(self, 6.5, 3.3);
    textCentred(QStringLiteral("RUN"), 10.0, 3.25);
}

// A page border with a title block in the lower right corner.
void controlPanelBorder()
{
    square(0.5f, 0.5f, 8.0f, 10.5f);
    square(4.5f, 9.5f, 8.0f, 10.5f);
    line(4.5f, 10.0f, 8.0f, 10.0f);
    line(6.5f, 10.0f, 6.5f, 10.5f);
    text(QStringLiteral("Title:"), 4.6, 9.55);
    text(QStringLiteral("Drawn By:"), 4.6, 10.05);
    text(QStringLiteral("Date:"), 6.6, 10.05);
}

struct Shipped {
    const char* file;
    const char* layout;
    std::function<void()> make;
};

// Saves the open drawing as folder + file.
bool save(const QString& folder, const QString& file)
{
    model::Drawing& d = model::drawing();
    d.CurrentFolder = folder;
    d.CurrentFile = file;
    model::SaveSchematic();
    return d.DrawingChanged == model::False;
}

// Builds one drawing from empty and saves it under its name in folder. It is
// then opened (which redraws it) and saved once more, so that the file holds
// what the program writes back after reading it (a line's "0" is read as no
// text), and opening and saving a shipped drawing leaves it byte for byte as
// it was. The demonstration drawings refuse to be saved under their own names,
// so each is written under a working name and then put in place.
bool make(const Shipped& s, const QString& folder)
{
    model::InitDrawing();
    model::fileState() = model::FileState{};
    model::pageView().PageLayout = QLatin1String(s.layout);
    s.make();
    const QString name = QLatin1String(s.file);
    const QString working = QStringLiteral("making ") + name;
    if (!save(folder, working)) return false;

    model::InitDrawing();
    model::fileState() = model::FileState{};  // the template just saved is not to be merged
    model::Drawing& d = model::drawing();
    d.OpenPending = model::True;
    d.CurrentFolder = folder;
    d.CurrentFile = working;
    model::OpenDrawing();  // and redraws
    if (!save(folder, working)) return false;
    QFile::remove(folder + name);
    return QFile::rename(folder + working, folder + name);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    // Numbers as the shipped files write them, whatever this machine's locale.
    platform::setNumberLocale(platform::NumberLocale{});
    // The open looks for a crash copy of the drawing to remove: not here.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    app::folders().TempDrawingFolder = scratch.path() + QLatin1Char('/');
    Window window;
    model::installWindow(&window);
    FailOnPrompt prompts;
    platform::setPromptHandler(&prompts);

    const Shipped drawings[] = {
        {"Demo1.vtd", "8.5x11Portrait", demo1},
        {"Demo2.vtd", "8.5x11Portrait", demo2},
        {"Motor Forward Power And Logic.vtd", "8.5x11Landscape", [] { motorStarter(false); }},
        {"Motor Reverse Power And Logic.vtd", "8.5x11Landscape", [] { motorStarter(true); }},
        {"Control Panel Border.tpl", "8.5x11Portrait", controlPanelBorder},
    };
    for (const Shipped& s : drawings) {
        if (!make(s, folder) || prompts.failed) {
            model::installWindow(nullptr);
            std::fprintf(stderr, "could not write %s%s\n", qPrintable(folder), s.file);
            return 1;
        }
        std::printf("%s%s: %d elements, %d labels\n", qPrintable(folder), s.file, model::drawing().DeviceCount,
                    model::drawing().LabelCount);
    }
    platform::setPromptHandler(nullptr);
    model::installWindow(nullptr);
    return 0;
}
