#pragma once
// A fuzzed user-symbol definition (".uds") in a library of its own, loaded
// as the library commands load it, then drawn on the main window's canvas
// twice: as the cursor preview (nothing recorded) and placed (every part
// recorded as an element of the drawing). After each, the drawing's lists
// must hold their counts and every label its control; the drawing is then
// emptied for the next input. Returns what went wrong, or empty.
#include "app/folders.h"
#include "fuzz/drawing_fuzz_driver.h"
#include "fuzz/whole_file_drivers.h"
#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/new_drawing.h"
#include "model/window.h"
#include "usersymbols/draw_user_symbol.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"

#include <QDir>
#include <QImage>

#include <string>

namespace fuzzing {

// The first byte picks the scale and the colour; the rest is the definition.
inline std::string drawFuzzedUserSymbol(const QByteArray& data)
{
    model::Window& w = model::window();
    platform::Surface* canvas = w.canvas();
    if (!canvas) return "no canvas";

    const QString dataFolder = app::folders().DataFolder;
    const QString name = QStringLiteral("Fuzzed");
    const QString folder = dataFolder + name + QLatin1Char('/');
    usersymbols::LibraryState& lib = usersymbols::library();
    lib.CurrentLibraryName = name;
    lib.LibraryFolder = dataFolder;
    lib.CurrentLibraryFolder = folder;
    lib.CurrentLibraryFile = name + QStringLiteral(".lib");
    if (!QFile::exists(folder + QStringLiteral("S.bmp"))) {
        QDir().mkpath(folder);
        QImage button(4, 4, QImage::Format_RGB32);
        button.fill(Qt::white);
        button.save(folder + QStringLiteral("S.bmp"), "BMP");
        button.fill(Qt::cyan);
        button.save(folder + QStringLiteral("S_Cyan.bmp"), "BMP");
        if (!writeDatedFile(dataFolder + lib.CurrentLibraryFile, QByteArray("S\r\n"), 46000.0f))
            return "cannot write the list file";
    }
    const unsigned char first = data.isEmpty() ? 0 : static_cast<unsigned char>(data[0]);
    if (!writeDatedFile(folder + QStringLiteral("S.uds"), data.mid(1), 46000.0f)) return "cannot write the definition";

    usersymbols::ReadLibraryStructure();
    usersymbols::LoadUserSymbols();

    // The scale box takes one scale for both directions.
    static const float scales[] = {1.0f, 0.5f, 2.0f, 0.25f};
    model::EditState& edit = model::editState();
    edit.SymbolScaleX = scales[first & 3];
    edit.SymbolScaleY = edit.SymbolScaleX;
    std::int32_t colour = (first & 4) ? 0xFF : 0;
    std::int16_t index = 0;
    std::string problem;
    auto check = [&](const char* step) {
        if (!problem.empty()) return;
        std::string p = checkLists(model::drawing());
        if (p.empty()) p = checkLabelControls(model::drawing());
        if (p.empty() && edit.DrawingUserSymbol != model::False) p = "still drawing a user symbol";
        if (!p.empty()) problem = std::string(step) + ": " + p;
    };

    const std::int32_t elements = model::drawing().DeviceCount;
    const std::int32_t labels = model::drawing().LabelCount;
    float x = 2.0f, y = 3.0f;
    edit.DrawingButtonImages = model::True;
    usersymbols::DrawUserSymbol(*canvas, x, y, index, colour);
    edit.DrawingButtonImages = model::False;
    check("preview");
    if (problem.empty() && (model::drawing().DeviceCount != elements || model::drawing().LabelCount != labels))
        problem = "preview: the preview recorded an element or a label";

    x = 4.25f;
    y = 5.5f;
    usersymbols::DrawUserSymbol(*canvas, x, y, index, colour);
    check("placement");

    model::NewDrawing();
    edit.SymbolScaleX = 1.0f;
    edit.SymbolScaleY = 1.0f;
    check("new drawing");
    return problem;
}

}  // namespace fuzzing
