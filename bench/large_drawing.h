#pragma once
// A large drawing on the real main window, opened from its file as a user
// opens it: n elements (contacts and lines, half each) on a 0.25-inch grid
// over the page and labels of 8 points spread over it. The frame the user
// sees is the posted events delivered, the window's pending repaint painted
// and, on a real display, the window system caught up with every request.
#include "app/folders.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/add_element.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/labels.h"
#include "model/page_view.h"
#include "model/section_texts.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace largedrawing {

// The 1920 x 1080 screen at 96 dpi that the tests use, unless the caller
// chose a platform; set before main makes the application.
inline const bool screenChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VOLTRANE_OFFSCREEN_CONFIG);
    return true;
}();

// Any message box is a fault of the benchmark: it is counted and answered OK.
class CountingPrompts final : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.prompt));
        ++shown;
        return platform::vbOK;
    }
    QString inputBox(const platform::InputBoxRequest&) override { return {}; }
    int shown = 0;
};

inline void addElement(const QString& kind, float x, float y, float x2, float y2)
{
    QString k = kind;
    std::int32_t colour = 0;
    QString text;
    float radius = 0, start = 0, end = 0, aspect = 0, scaleX = 1, scaleY = 1;
    std::int16_t direction = 0, rotation = 0, flag = 0;
    model::AddElement(k, x, y, colour, text, x2, y2, radius, direction, start, end, aspect, scaleX, scaleY,
                      rotation, flag);
}

// The page filled on a 0.25-inch grid: contacts, and lines a quarter inch
// long between them; labels of 8 points spread over the page. The elements
// go in as the parts of one user symbol do, without an undo step each: a
// step per element would copy the whole drawing each time.
inline void buildDrawing(int elements, int labels)
{
    model::editState().DrawingUserSymbol = mainwindow::True;
    for (int i = 0; i < elements; ++i) {
        const float x = 0.25f + 0.25f * float(i % 32);
        const float y = 0.25f + 0.25f * float((i / 32) % 42);
        if (i % 2 == 0) addElement(QStringLiteral("InsertContactNO"), x, y, 0, 0);
        else addElement(QStringLiteral("InsertSavedLine"), x, y, x + 0.25f, y);
    }
    model::editState().DrawingUserSymbol = mainwindow::False;
    for (int i = 0; i < labels; ++i)
        model::AddLabel(QStringLiteral("CR%1").arg(i), 0.3f + 0.5f * float(i % 15), 0.4f + 0.5f * float(i / 15 % 20),
                        0, QStringLiteral("Arial"), 8, 0, 0);
    model::SaveDevicesAndLabels();
}

// The main window as the program starts it, with the drawing of the given
// size saved to a file and opened from it.
struct Setup {
    QTemporaryDir root;
    CountingPrompts prompts;
    std::unique_ptr<mainwindow::FrmVT> form;
    QString file;

    explicit Setup(int elements = 10000, int labels = 300)
    {
        platform::setPromptHandler(&prompts);
        // As the program starts: a window made before may have left the view
        // zoomed, the zoom tool chosen or a drawing open.
        model::pageView() = model::PageView{};
        model::editState() = model::EditState{};
        mainwindow::tool() = mainwindow::ToolState{};
        model::drawing() = model::Drawing{};
        app::AppFolders& f = app::folders();
        f.AppFolder = root.path() + QStringLiteral("/app/");
        app::setDataFolder(f, root.path() + QStringLiteral("/data/"));
        for (const QString& folder : {f.AppFolder, f.DrawingsFolder, f.BitmapsFolder, f.DataFilesFolder})
            QDir().mkpath(folder);
        form = std::make_unique<mainwindow::FrmVT>();
        form->Form_Load();
        form->show();
        settle();

        model::editState().AttachLabels = mainwindow::False;
        buildDrawing(elements, labels);
        model::editState().AttachLabels = mainwindow::True;
        file = QStringLiteral("Large%1.vtd").arg(elements);
        model::Drawing& d = model::drawing();
        d.CurrentFolder = f.DrawingsFolder;
        d.CurrentFile = file;
        model::SaveSchematic();
        open();
        settle();
    }
    ~Setup()
    {
        form.reset();
        platform::setPromptHandler(nullptr);
    }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

    void open()
    {
        model::Drawing& d = model::drawing();
        d.CurrentFolder = app::folders().DrawingsFolder;
        d.CurrentFile = file;
        d.OpenPending = model::True;
        model::OpenDrawing();
    }

    // The frame the user sees: the posted events delivered (layouts, the
    // canvas's queued repaint) and the window's pending repaint painted.
    void showFrame()
    {
        QApplication::processEvents();
        QEvent request(QEvent::UpdateRequest);
        QApplication::sendEvent(form->windowHandle(), &request);
        QGuiApplication::sync();
    }
    // A band from the page's upper left to its lower right: it toggles every
    // element and label.
    void bandOverAll()
    {
        mainwindow::picVT_MouseMove(*form, 0, 0, 0.05f, 0.05f);
        mainwindow::picVT_MouseDown(*form, 1, 0, 0.05f, 0.05f);
        mainwindow::picVT_MouseMove(*form, 1, 0, 8.45f, 10.95f);
        mainwindow::picVT_MouseUp(*form, 1, 0, 8.45f, 10.95f);
        showFrame();
    }
    // Edit > Select All, then Delete Selected Devices (Shift+Del).
    void deleteAll()
    {
        mainwindow::mnuEditSelectAll_Click(*form);
        showFrame();
        mainwindow::mnuEditDelete_Click(*form);
        showFrame();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void report(benchmark::State& state) const
    {
        state.counters["elements"] = model::drawing().DeviceCount;
        state.counters["labels"] = model::drawing().LabelCount;
        if (prompts.shown != 0) state.SkipWithError("a message box was shown");
    }
};

}  // namespace largedrawing
