// Writes the 40 frames of the circuit simulation: three small control
// circuits, each state in a voltage view and a current view, as ordinary
// drawing files written by the program's own writer.
//
//   voltrane_simulation_frames "data/Simulation Files"
//
// Every circuit is a ladder between L1 (120 V) and L2 (neutral). A frame
// says which push buttons are held, which coils are on and which timed
// contacts are closed; the colours follow from the wiring: a conductor
// joined to L1 through closed contacts is red, one joined to L2 (through
// closed contacts or a load) blue, one joined to neither magenta (a ghost).
// In the current view what carries current is cyan. A symbol whose two ends
// differ is drawn black. The generator stops with a message when a coil it
// calls on is not across L1 and L2, or one it calls off is, so no frame can
// show an impossible state.
#include "model/add_element.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/labels.h"
#include "model/page_view.h"
#include "platform/numbers.h"
#include "platform/surface_recording.h"
#include "symbols/device_routines.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <vector>

namespace {

constexpr std::int32_t Black = 0;
constexpr std::int32_t Red = model::RGB(255, 0, 0);
constexpr std::int32_t Blue = model::RGB(0, 0, 255);
constexpr std::int32_t Magenta = model::RGB(255, 0, 255);
constexpr std::int32_t Cyan = model::RGB(0, 255, 255);

constexpr float RailL1 = 1.0f;
constexpr float RailL2 = 7.0f;
// The push buttons are drawn a little smaller than full size, so that they
// sit inside their half-inch squares with a margin.
constexpr float PushButtonScale = 0.8f;

struct Point {
    float x = 0, y = 0;
};

// Points are joined by meeting exactly: they are keyed by thousandths of an inch.
long long keyOf(Point p) { return std::llround(p.x * 1000.0) * 1000000 + std::llround(p.y * 1000.0); }

// The horizontal reach of a symbol drawn at (0, 0): its ends lie on the
// line through its insertion point at these offsets.
struct Reach {
    float left = 0, right = 0, top = 0;
};

Reach reachOf(const QString& key, float scale)
{
    platform::RecordingSurface probe;
    float X = 0, Y = 0, sx = scale, sy = scale;
    std::int32_t colour = 0;
    QString text;
    std::int16_t rotation = 0, flag = 0;
    // Measured only: the guard keeps the routine from recording the symbol.
    model::editState().RedrawInProgress = model::True;
    symbols::routineForKey(key)(probe, X, Y, colour, text, sx, sy, rotation, flag);
    model::editState().RedrawInProgress = model::False;
    Reach r;
    bool first = true;
    const auto add = [&](float x, float y) {
        r.left = first ? x : std::min(r.left, x);
        r.right = first ? x : std::max(r.right, x);
        r.top = first ? y : std::min(r.top, y);
        first = false;
    };
    for (const platform::SurfaceCall& c : probe.drawing()) {
        if (c.op == QLatin1String("Circle")) {
            add(c.x1 - c.radius, c.y1 - c.radius);
            add(c.x1 + c.radius, c.y1 + c.radius);
        } else {
            add(c.x1, c.y1);
            add(c.x2, c.y2);
        }
    }
    return r;
}

enum class Part { Wire, Contact, Load };

// A conductor of the drawing between two points: a wire, or a symbol.
struct Edge {
    Part part = Part::Wire;
    Point a, b;
    bool closed = true;  // a contact's state
    bool on = false;     // a load's state as the frame says
    QString key;         // a symbol: its kind, insertion point, scale and name
    float X = 0, Y = 0, scale = 1;
    QString name;
};

// One place on a rung, from left to right: a symbol centred at x, or (with
// no key) a junction where a parallel branch meets the rung.
struct Item {
    float x;
    QString key;
    Part part = Part::Contact;
    bool closedOrOn = false;
    QString name;
    float scale = 1.0f;
};

Edge wireBetween(Point a, Point b)
{
    Edge e;
    e.a = a;
    e.b = b;
    return e;
}

class Frame {
public:
    // A rung from L1 to L2 at height y through the items, with their names above.
    void rung(float y, const std::vector<Item>& items)
    {
        Point from{RailL1, y};
        for (const Item& it : items) {
            if (it.key.isEmpty()) {
                const Point junction{it.x, y};
                wire(from, junction);
                dots_.push_back(junction);
                from = junction;
                continue;
            }
            const auto [a, b] = symbol(it, y);
            wire(from, a);
            from = b;
        }
        wire(from, {RailL2, y});
        rungs_.push_back(y);
    }
    // A branch below a rung between two of its junctions, through one symbol.
    void branch(float rungY, float y, float fromX, float toX, const Item& item)
    {
        const auto [a, b] = symbol(item, y);
        wire({fromX, rungY}, {fromX, y});
        wire({fromX, y}, a);
        wire(b, {toX, y});
        wire({toX, y}, {toX, rungY});
    }
    void note(const QString& text, float left, float top) { texts_.push_back({text, left, top}); }

    void write(const QString& folder, const QString& file, bool currentView, const QString& caption)
    {
        std::vector<Edge> all = edges_;
        addRails(all);
        solve(all, file);

        model::InitDrawing();
        model::pageView().PageLayout = QStringLiteral("8.5x11Portrait");
        for (const Edge& e : all) {
            const std::int32_t colour = currentView && carries(e) ? Cyan : colourOf(e);
            if (e.part == Part::Wire) {
                addLine(e.a, e.b, colour);
                continue;
            }
            addSymbol(e, colour);
            // A timed contact has no drawing of its own for closed: a bar
            // between its terminals shows it.
            if (e.part == Part::Contact && e.closed && e.key.contains(QLatin1String("Delay")))
                addLine({e.a.x + 0.075f, e.a.y}, {e.b.x - 0.075f, e.b.y}, colour);
        }
        for (const Point& p : dots_) addDot(p, currentView && current_.contains(keyOf(p)) ? Cyan : voltage(p));
        const float top = *std::min_element(rungs_.begin(), rungs_.end()) - 0.25f;
        addLabel(QStringLiteral("L1"), RailL1 - 0.08f, top - 0.2f);
        addLabel(QStringLiteral("L2"), RailL2 - 0.08f, top - 0.2f);
        for (const Text& t : texts_) addLabel(t.text, t.left, t.top);
        addLabel(caption, RailL1, bottom() + 0.45f);
        addLabel(currentView ? QStringLiteral("Current view: cyan carries current.")
                             : QStringLiteral("Voltage view: red 120 V, blue neutral, magenta ghost."),
                 RailL1, bottom() + 0.7f);

        model::Drawing& d = model::drawing();
        d.CurrentFolder = folder;
        d.CurrentFile = file;
        model::SaveSchematic();
        if (d.DrawingChanged != 0) fail(file, QStringLiteral("could not be written"));
    }

private:
    struct Text {
        QString text;
        float left, top;
    };

    [[noreturn]] static void fail(const QString& file, const QString& why)
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(why));
        std::exit(1);
    }

    void wire(Point a, Point b) { edges_.push_back(wireBetween(a, b)); }

    // Places the item's symbol centred on its x with its ends on the line y.
    std::pair<Point, Point> symbol(const Item& it, float y)
    {
        const Reach r = reachOf(it.key, it.scale);
        Edge e;
        e.part = it.part;
        e.key = it.key;
        e.scale = it.scale;
        e.name = it.name;
        e.X = it.x - (r.left + r.right) / 2;
        e.Y = y;
        e.a = {e.X + r.left, y};
        e.b = {e.X + r.right, y};
        e.closed = it.part != Part::Contact || it.closedOrOn;
        e.on = it.closedOrOn;
        edges_.push_back(e);
        if (!it.name.isEmpty())
            texts_.push_back({it.name, it.x - 0.05f * static_cast<float>(it.name.size()), y + r.top - 0.2f});
        return {e.a, e.b};
    }

    // Below the wiring and the notes.
    float bottom() const
    {
        float y = 0;
        for (const Edge& e : edges_) y = std::max({y, e.a.y, e.b.y});
        for (const Text& t : texts_) y = std::max(y, t.top);
        return y;
    }

    // The rails from the supply above the top rung down to the last rung,
    // segment by segment, so that each shows what it carries.
    void addRails(std::vector<Edge>& all) const
    {
        std::vector<float> ys = rungs_;
        std::sort(ys.begin(), ys.end());
        for (float x : {RailL1, RailL2}) {
            Point prev{x, ys.front() - 0.25f};
            for (float y : ys) {
                all.push_back(wireBetween(prev, {x, y}));
                prev = {x, y};
            }
        }
    }

    static bool conducts(const Edge& e) { return e.part == Part::Wire || (e.part == Part::Contact && e.closed); }

    // Voltage by what each point is joined to; current on the conducting
    // edges (loads included) that remain once dead ends are pruned, which
    // leaves the paths from L1 to L2.
    void solve(const std::vector<Edge>& all, const QString& file)
    {
        const float top = *std::min_element(rungs_.begin(), rungs_.end()) - 0.25f;
        const long long l1 = keyOf({RailL1, top}), l2 = keyOf({RailL2, top});
        std::map<long long, std::vector<std::size_t>> at;
        for (std::size_t i = 0; i < all.size(); ++i) {
            at[keyOf(all[i].a)].push_back(i);
            at[keyOf(all[i].b)].push_back(i);
        }
        const auto flood = [&](long long from, bool throughLoads, const QSet<long long>& stop) {
            QSet<long long> seen{from};
            std::vector<long long> todo{from};
            while (!todo.empty()) {
                const long long p = todo.back();
                todo.pop_back();
                for (std::size_t i : at[p]) {
                    const Edge& e = all[i];
                    if (!conducts(e) && !(throughLoads && e.part == Part::Load)) continue;
                    const long long q = keyOf(e.a) == p ? keyOf(e.b) : keyOf(e.a);
                    if (seen.contains(q) || stop.contains(q)) continue;
                    seen.insert(q);
                    todo.push_back(q);
                }
            }
            return seen;
        };
        red_ = flood(l1, false, {});
        blue_ = flood(l2, true, red_);

        std::vector<bool> live(all.size());
        std::map<long long, int> degree;
        for (std::size_t i = 0; i < all.size(); ++i) {
            live[i] = conducts(all[i]) || all[i].part == Part::Load;
            if (!live[i]) continue;
            ++degree[keyOf(all[i].a)];
            ++degree[keyOf(all[i].b)];
        }
        for (bool pruned = true; pruned;) {
            pruned = false;
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (!live[i]) continue;
                const long long a = keyOf(all[i].a), b = keyOf(all[i].b);
                const auto deadEnd = [&](long long k) { return degree[k] == 1 && k != l1 && k != l2; };
                if (!deadEnd(a) && !deadEnd(b)) continue;
                live[i] = false;
                --degree[a];
                --degree[b];
                pruned = true;
            }
        }
        carrying_.clear();
        current_.clear();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!live[i]) continue;
            carrying_.insert(edgeKey(all[i]));
            current_.insert(keyOf(all[i].a));
            current_.insert(keyOf(all[i].b));
        }

        for (const Edge& e : all) {
            if (e.part != Part::Load) continue;
            const bool across = (red_.contains(keyOf(e.a)) && blue_.contains(keyOf(e.b))) ||
                                (red_.contains(keyOf(e.b)) && blue_.contains(keyOf(e.a)));
            if (across != e.on)
                fail(file, e.name + (across ? QStringLiteral(" is energised but drawn off")
                                            : QStringLiteral(" is not energised but drawn on")));
        }
    }

    static QString edgeKey(const Edge& e)
    {
        return QString::number(keyOf(e.a)) + QLatin1Char('-') + QString::number(keyOf(e.b)) + e.key;
    }
    bool carries(const Edge& e) const { return carrying_.contains(edgeKey(e)); }

    std::int32_t voltage(Point p) const
    {
        if (red_.contains(keyOf(p))) return Red;
        if (blue_.contains(keyOf(p))) return Blue;
        return Magenta;
    }
    std::int32_t colourOf(const Edge& e) const
    {
        const std::int32_t a = voltage(e.a), b = voltage(e.b);
        return a == b ? a : Black;
    }

    static void add(QString kind, float x, float y, std::int32_t colour, QString text, float x2, float y2,
                    float radius, float scale)
    {
        float start = 0, end = 0, aspect = 1, sx = scale, sy = scale;
        std::int16_t direction = 0, rotation = 0, flag = 0;
        model::AddElement(kind, x, y, colour, text, x2, y2, radius, direction, start, end, aspect, sx, sy, rotation,
                          flag);
    }
    static void addLine(Point a, Point b, std::int32_t colour)
    {
        add(QStringLiteral("InsertSavedLine"), a.x, a.y, colour, QStringLiteral("DrawWidth=2"), b.x, b.y, 0, 1);
    }
    static void addDot(Point p, std::int32_t colour)
    {
        add(QStringLiteral("InsertSolidCircle"), p.x, p.y, colour, QString(), 0, 0, 0.03f, 1);
    }
    static void addSymbol(const Edge& e, std::int32_t colour) { add(e.key, e.X, e.Y, colour, e.name, 0, 0, 0, e.scale); }
    static void addLabel(const QString& text, float left, float top)
    {
        model::AddLabel(text, left, top, Black, QStringLiteral("Arial"), 8.0f, model::False, model::False);
    }

    std::vector<Edge> edges_;
    std::vector<float> rungs_;
    std::vector<Point> dots_;
    std::vector<Text> texts_;
    QSet<long long> red_, blue_, current_;
    QSet<QString> carrying_;
};

// The push buttons stand in half-inch squares whose tops are at 0.5 and 3
// inches; their rung runs 0.35 inch below the top, which keeps every button
// drawing (held or not) inside the square.
constexpr float RungA = 0.85f;
constexpr float RungB = 3.35f;

Item stopButton(float x, bool held, const QString& name)
{
    return {x, held ? QStringLiteral("InsertPBNCDown") : QStringLiteral("InsertPBNC"), Part::Contact, !held, name,
            PushButtonScale};
}
Item startButton(float x, bool held, const QString& name)
{
    return {x, held ? QStringLiteral("InsertPBNODown") : QStringLiteral("InsertPBNO"), Part::Contact, held, name,
            PushButtonScale};
}
Item contactNO(float x, bool closed, const QString& name)
{
    return {x, closed ? QStringLiteral("InsertContactNOClosed") : QStringLiteral("InsertContactNO"), Part::Contact,
            closed, name};
}
Item coil(float x, bool on, const QString& name) { return {x, QStringLiteral("InsertRelayCoil"), Part::Load, on, name}; }
Item junction(float x) { return {x, QString(), Part::Wire, false, QString()}; }

struct FrameSpec {
    const char* name;
    const char* caption;
    bool stop1, start1, stop2, start2;  // held
    bool cr1, cr2, t1, timedClosed, lamp;
};

// Circuit 1: two start/stop stations, the first without and the second with
// a seal-in contact. Push buttons: Stop1 (2-2.5), Start1 (4.5-5) on the top
// rung, Stop2 and Start2 on the second.
Frame sealCircuit(const FrameSpec& f)
{
    Frame c;
    c.rung(RungA, {stopButton(2.25f, f.stop1, QStringLiteral("Stop1")),
                   startButton(4.75f, f.start1, QStringLiteral("Start1")), coil(6.0f, f.cr1, QStringLiteral("CR1"))});
    c.note(QStringLiteral("No seal: CR1 is on only while Start1 is held."), 1.25f, RungA + 0.45f);
    c.rung(RungB, {stopButton(2.25f, f.stop2, QStringLiteral("Stop2")), junction(3.75f),
                   startButton(4.75f, f.start2, QStringLiteral("Start2")), junction(5.5f),
                   coil(6.0f, f.cr2, QStringLiteral("CR2"))});
    c.branch(RungB, RungB + 0.75f, 3.75f, 5.5f, contactNO(4.75f, f.cr2, QStringLiteral("CR2")));
    c.note(QStringLiteral("Seal: the CR2 contact holds CR2 on once Start2 is let go."), 1.25f, RungB + 1.1f);
    return c;
}

// Circuits 2 and 3: a start/stop station with seal-in drives CR1; CR1
// drives the timer T1; T1's timed contact lights PL1. Push buttons: Stop1
// (2-2.5) and Start1 (4-4.5).
Frame timerCircuit(const FrameSpec& f, bool onDelay)
{
    Frame c;
    c.rung(RungA, {stopButton(2.25f, f.stop1, QStringLiteral("Stop1")), junction(3.25f),
                   startButton(4.25f, f.start1, QStringLiteral("Start1")), junction(5.25f),
                   coil(6.0f, f.cr1, QStringLiteral("CR1"))});
    c.branch(RungA, RungA + 0.7f, 3.25f, 5.25f, contactNO(4.25f, f.cr1, QStringLiteral("CR1")));
    c.rung(2.6f, {contactNO(3.0f, f.cr1, QStringLiteral("CR1")), coil(6.0f, f.t1, QStringLiteral("T1"))});
    const QString timed = onDelay ? QStringLiteral("InsertOnDelayNO") : QStringLiteral("InsertOffDelayNO");
    c.rung(3.7f, {{3.0f, timed, Part::Contact, f.timedClosed, QStringLiteral("T1")},
                  {6.0f, QStringLiteral("InsertLamp"), Part::Load, f.lamp, QStringLiteral("PL1")}});
    c.note(onDelay ? QStringLiteral("On delay: T1 closes its contact when its time has run out.")
                   : QStringLiteral("Off delay: T1 keeps its contact closed for its time after it goes off."),
           1.25f, 4.3f);
    return c;
}

// clang-format off
const FrameSpec SealFrames[] = {
    // name                 caption                                                             stop1  start1 stop2  start2 cr1    cr2    t1     timed  lamp
    {"Off.vtd",             "Nothing is on. Hold Start1, or press Start2.",                     false, false, false, false, false, false, false, false, false},
    {"Start1.vtd",          "Start1 held: CR1 is on, and drops out when Start1 is let go.",     false, true,  false, false, true,  false, false, false, false},
    {"Start1.CR2.On.vtd",   "Start1 held: CR1 is on; CR2 stays sealed in.",                     false, true,  false, false, true,  true,  false, false, false},
    {"Stop1.vtd",           "Stop1 held: the top rung is open; CR1 stays off.",                 true,  false, false, false, false, false, false, false, false},
    {"Stop1.CR2.On.vtd",    "Stop1 held: the top rung is open; CR2 stays sealed in.",           true,  false, false, false, false, true,  false, false, false},
    {"Start2.vtd",          "Start2 held: CR2 is on and its contact closes.",                   false, false, false, true,  false, true,  false, false, false},
    {"Stop2.vtd",           "Stop2 held: CR2 drops out and its seal-in contact opens.",         false, false, true,  false, false, false, false, false, false},
    {"CR2.On.vtd",          "CR2 stays on through its own contact. Press Stop2 to end it.",     false, false, false, false, false, true,  false, false, false},
};
const FrameSpec OnDelayFrames[] = {
    {"Off.vtd",             "Nothing is on. Press Start1.",                                     false, false, false, false, false, false, false, false, false},
    {"Start.vtd",           "Start1 held: CR1 is on and T1 is timing.",                         false, true,  false, false, true,  false, true,  false, false},
    {"Start.T1.Expired.vtd","Start1 held: T1 has timed out already; PL1 stays lit.",            false, true,  false, false, true,  false, true,  true,  true},
    {"Stop.vtd",            "Stop1 held: CR1, T1 and PL1 are off.",                             true,  false, false, false, false, false, false, false, false},
    {"T1.Started.vtd",      "CR1 is sealed in and T1 is timing.",                               false, false, false, false, true,  false, true,  false, false},
    {"T1.Expired.vtd",      "T1 has timed out: its contact has closed and PL1 is lit.",         false, false, false, false, true,  false, true,  true,  true},
};
const FrameSpec OffDelayFrames[] = {
    {"Off.vtd",             "Nothing is on. Press Start1.",                                     false, false, false, false, false, false, false, false, false},
    {"Start.vtd",           "Start1 held: CR1 and T1 are on; T1's contact closes at once.",     false, true,  false, false, true,  false, true,  true,  true},
    {"Stop.vtd",            "Stop1 held: CR1 and T1 are off; T1 is timing and PL1 stays lit.",  true,  false, false, false, false, false, false, true,  true},
    {"Stop.Off.vtd",        "Stop1 held: T1 has timed out; everything is off.",                 true,  false, false, false, false, false, false, false, false},
    {"T1.Started.vtd",      "CR1 is sealed in; T1 is on and PL1 is lit.",                       false, false, false, false, true,  false, true,  true,  true},
    {"T1.Stopped.vtd",      "T1 is timing: PL1 stays lit until its time has run out.",          false, false, false, false, false, false, false, true,  true},
};
// clang-format on

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // the symbol routines measure text
    if (argc != 2) {
        std::fprintf(stderr, "usage: voltrane_simulation_frames <folder>\n");
        return 2;
    }
    QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // The files hold numbers with a point, whatever the machine's locale.
    platform::setNumberLocale(platform::NumberLocale{});

    int written = 0;
    const auto writeCircuit = [&](int number, std::span<const FrameSpec> frames, const auto& build) {
        for (const bool current : {false, true}) {
            const QString prefix = (current ? QStringLiteral("C") : QStringLiteral("V")) +
                                   QStringLiteral("_Demo_%1_").arg(number);
            for (const FrameSpec& f : frames) {
                build(f).write(folder, prefix + QLatin1String(f.name), current, QLatin1String(f.caption));
                ++written;
            }
        }
    };
    writeCircuit(1, SealFrames, [](const FrameSpec& f) { return sealCircuit(f); });
    writeCircuit(2, OnDelayFrames, [](const FrameSpec& f) { return timerCircuit(f, true); });
    writeCircuit(3, OffDelayFrames, [](const FrameSpec& f) { return timerCircuit(f, false); });
    std::printf("%d frames written to %s\n", written, qPrintable(folder));
    return 0;
}
