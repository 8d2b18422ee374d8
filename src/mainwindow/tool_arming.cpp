#include "mainwindow/tool_arming.h"

#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "model/copy_buffer.h"
#include "model/selection_ops.h"
#include "platform/numbers.h"
#include "model/tool_option_panels.h"
#include "mainwindow/tool_state.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "symbols/device_kind_table.h"
#include "usersymbols/library_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mainwindow {

namespace {

bool isBuiltIn(std::int16_t index) { return index >= 0 && index <= model::editState().LastBuiltInButton; }

// The loaded user symbol a user button shows.
int userSymbolOf(std::int16_t index) { return index - (model::editState().LastBuiltInButton + 1); }

std::int16_t orientationOf(std::int16_t index)
{
    return model::editState().SymbolOrientation.at(static_cast<std::size_t>(index));
}

constexpr float Pi = 3.1415927f;

// The arc captions preset their angles and show them in degrees.
void presetArcAngles(FrmVT& form, ToolState& t, const QString& tag)
{
    model::EditState& edit = model::editState();
    struct Preset {
        const char* tag;
        float start, end;
    };
    static const Preset presets[] = {{"Arc Left", Pi / 2, 3 * Pi / 2},
                                     {"Arc Right", 3 * Pi / 2, Pi / 2},
                                     {"Arc Up", 2 * Pi, Pi},
                                     {"Arc Down", Pi, 2 * Pi}};
    for (const Preset& p : presets) {
        if (tag != QLatin1String(p.tag)) continue;
        edit.ToolArcStart = p.start;
        edit.ToolArcEnd = p.end;
        const QString start = platform::Format(double(p.start) * 57.29577951, QStringLiteral("###.0"));
        const QString end = platform::Format(double(p.end) * 57.29577951, QStringLiteral("###.0"));
        form.txtCircleStart->setText(start);
        form.txtCircleEnd->setText(end);
        return;
    }
}

// The circle, connection-point and arc captions preset the radius (the one
// last typed for that tool, when there is one) and show the radius panel;
// every other caption hides the option panels.
void presetRadius(FrmVT& form, ToolState& t, const QString& tag)
{
    model::EditState& edit = model::editState();
    float* field = nullptr;
    float* remembered = nullptr;
    float preset = 0.0f;
    QString kind;
    if (tag == QLatin1String("Small Circle")) {
        field = &edit.CircleRadius, remembered = &t.SavedSmallCircleRadius, preset = 0.0375f;
        kind = QStringLiteral("InsertCircle");
    } else if (tag == QLatin1String("Large Circle")) {
        field = &edit.CircleRadius, remembered = &t.SavedLargeCircleRadius, preset = 0.125f;
        kind = QStringLiteral("InsertCircle");
    } else if (tag == QLatin1String("Connection Point")) {
        field = &edit.CircleRadius, preset = 0.025f;
        kind = QStringLiteral("InsertSolidCircle");
    } else if (tag == QLatin1String("Arc Left") || tag == QLatin1String("Arc Right") ||
               tag == QLatin1String("Arc Up") || tag == QLatin1String("Arc Down")) {
        field = &t.ArcRadius, remembered = &t.SavedArcRadius, preset = 0.125f;
        kind = QStringLiteral("InsertArc");
    } else {
        model::HideToolOptions();
        return;
    }
    float value = preset;
    if (remembered && *remembered != 0.0f) value = *remembered;
    *field = value;
    form.txtRadius->setText(platform::SingleToText(value));
    if (remembered) *remembered = value;
    form.picText->hide();
    model::ShowToolOptions(kind);
}

}  // namespace

QString ArmedPrompt(const QString& name, const QString& tag)
{
    static const QStringList lineTools = {QStringLiteral("Line"), QStringLiteral("Dashed Line"),
                                          QStringLiteral("Square"), QStringLiteral("Dashed Square")};
    static const QStringList arcTools = {QStringLiteral("Arc Up"), QStringLiteral("Arc Down"),
                                         QStringLiteral("Arc Left"), QStringLiteral("Arc Right")};
    static const QStringList circleTools = {QStringLiteral("Small Circle"), QStringLiteral("Large Circle"),
                                            QStringLiteral("Connection Point")};
    QString suffix;
    if (lineTools.contains(tag))
        suffix = QStringLiteral(" - Click a start point or press ESC to end.");
    else if (tag == QLatin1String("Text"))
        suffix = QStringLiteral(" - Click an insertion point. Edit text either prior or after insertion and then press Enter.");
    else if (arcTools.contains(tag))
        suffix = QStringLiteral(" - After editing the radius, start and end point in degrees, click a location.");
    else if (circleTools.contains(tag))
        suffix = QStringLiteral(" - After editing the radius, click a location.");
    else
        suffix = QStringLiteral(" - After selecting location, type a name for the device if applicable.");
    return name + QStringLiteral(" Selected") + suffix;
}

void cmdSym_Click(FrmVT& form, std::int16_t Index)
{
    app::IgnoreErrors([&] {
        ToolState& t = tool();
        model::EditState& edit = model::editState();
        model::PageView& page = model::pageView();
        const palette::PaletteState& p = palette::paletteState();
        // 1. User-button reorder mode takes the presses.
        if (t.ChangingButtonOrder) return;
        // A press of a button that does not exist arms nothing.
        if (Index < 0 || !form.cmdSym->isLoaded(Index)) return;
        // 2. No click sequence or zoom click survives a new tool.
        edit.MouseIsDown = False;
        page.ZoomInClick = False;
        page.ZoomOutClick = False;
        app::IgnoreErrors([&] { showZoomButtons(form, false, false); });
        // 3. The selection, copy and move end first.
        if (model::drawing().SelectedCount != 0) {
            app::IgnoreErrors([] { model::ClearCopyBuffers(); });
            app::IgnoreErrors([] { model::ResetDrawing(); });
        }
        // 4., 5.
        edit.SymbolPreviewOn = True;
        if (isBuiltIn(Index) && Index < static_cast<int>(t.ShowVariantStrip.size()))
            t.ShowVariantStrip[static_cast<std::size_t>(Index)] = True;
        // 6. From here each step's failure is passed over.
        using app::IgnoreErrors;
        // 7. The button pressed before looks released again.
        IgnoreErrors([&] { ShowButtonReleased(form, t.PreviousButton); });
        // 8. The pointer preview goes; the drawing stays.
        IgnoreErrors([&] { wipeTransientDrawing(form); });
        // 9., 10. The new tool, with no line point given yet.
        IgnoreErrors([&] {
            edit.LineStartX = -1.0f;
            edit.LineStartY = -1.0f;
        });
        IgnoreErrors([&] {
            t.RepeatButton = Index;
            edit.SelectedButton = Index;
            edit.SelectedTag = palette::Tag((*form.cmdSym)(Index));
        });
        // A user button's caption is its symbol's name, which may be the
        // caption of a built-in tool or device ("Lamp", "Large Circle"): only
        // a built-in button's caption chooses the tool, the prompt and the
        // option panels; a user button always arms its own symbol.
        const bool userButton = !isBuiltIn(Index);
        const QString toolTag = userButton ? QString() : edit.SelectedTag;
        t.TestSymbolArmed = False;
        // 11. The prompt.
        IgnoreErrors([&] {
            edit.ToolChosen = True;
            setStatusLine(form, ArmedPrompt(edit.SelectedTag, toolTag));
        });
        // 12. The pressed look of its chosen variant.
        IgnoreErrors([&] {
            if (isBuiltIn(Index))
                palette::setPicture((*form.cmdSym)(Index), p.ButtonImagesSelected(orientationOf(Index), Index));
            else
                palette::setPicture((*form.cmdSym)(Index), usersymbols::library().selectedPicture(userSymbolOf(Index)));
        });
        // 13.-15. The radius panel of the circle and arc tools.
        IgnoreErrors([&] { model::ShowCircleOptions(toolTag); });
        IgnoreErrors([&] { presetArcAngles(form, t, toolTag); });
        IgnoreErrors([&] { presetRadius(form, t, toolTag); });
        // 16. The kind key the caption arms.
        IgnoreErrors([&] {
            edit.CurrentInsertKey = userButton ? QStringLiteral("InsertUserSymbol")
                                               : symbols::ArmingKey(edit.SelectedTag, edit.CurrentInsertKey);
        });
        // 17., 18. Armed; the canvas takes the keys.
        IgnoreErrors([&] {
            edit.DeviceArmed = True;
            t.PreviousButton = Index;
        });
        IgnoreErrors([&] {
            if (form.picVT) form.picVT->setFocus();
        });
    });
}

void ShowButtonReleased(FrmVT& form, std::int16_t index)
{
    if (isBuiltIn(index))
        palette::setPicture((*form.cmdSym)(index),
                            palette::paletteState().ButtonImages(orientationOf(index), index));
    else if (index > model::editState().LastBuiltInButton)
        palette::setPicture((*form.cmdSym)(index), usersymbols::library().plainPicture(userSymbolOf(index)));
}

void RoutePaletteClicks(FrmVT& form)
{
    FrmVT* f = &form;
    form.cmdSym->forEach([f](int i, QPushButton* b) {
        QObject::connect(b, &QPushButton::clicked, b, [f, i] { cmdSym_Click(*f, static_cast<std::int16_t>(i)); });
    });
}

}  // namespace mainwindow
