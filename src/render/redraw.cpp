#include "render/redraw.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/window.h"
#include "model/labels.h"
#include "model/section_texts.h"
#include "model/undo_ring.h"
#include "render/dispatcher.h"
#include "render/grid.h"
#include "render/primitives.h"

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace render {
namespace {

using model::at;

const QString& sampleText()
{
    static const QString text =
        QStringLiteral("AaBb CcDd EeFf GgHh IiJj KkLl MmNn OoPp QqRr SsTt UuVv WwXx YyZz 1234567890");
    return text;
}

// One step higher than a new label's thresholds.
float redrawStep(float zoom)
{
    if (zoom >= 5.0f) return 0.5f;
    if (zoom >= 4.0f) return 0.375f;
    if (zoom >= 3.0f) return 0.25f;
    if (zoom >= 2.0f) return 0.2f;
    return 0.1f;
}


// The sizes the label fonts were fitted to in this redraw. The fit measures
// the reference text step by step (tens of times at a high zoom), and at one
// zoom every label in the same font fits to the same size: each font is
// fitted once, and the canvas is left in the fitted font as the fit leaves it.
class FittedFonts {
public:
    float fit(model::Window& controls, const model::LabelFontSpec& font, float step)
    {
        const Key key{font.name, std::bit_cast<std::uint32_t>(font.size), font.bold, font.italic};
        if (const auto known = sizes_.find(key); known != sizes_.end()) {
            controls.setCanvasFont({font.name, known->second, font.bold, font.italic});
            return known->second;
        }
        const float size = model::fitFontToZoom(controls, font, font.size, step, sampleText());
        sizes_.emplace(key, size);
        return size;
    }

private:
    using Key = std::tuple<QString, std::uint32_t, bool, bool>;  // the size by its bits
    std::map<Key, float> sizes_;
};

// Fits label control i to the zoom and shows it in place.
void showLabel(app::SectionReporter& report, model::Drawing& d, int i, FittedFonts& fitted)
{
    const model::EditState& t = model::editState();
    const model::PageView& view = model::pageView();
    model::Window& controls = model::window();
    // Labels of the oldest files carry no font: they are fitted in the Arial 8
    // that their list entries get below, which the canvas can take.
    float size = 0.0f;
    QString fontName;
    report.section(3, [&] {
        size = at(d.LabelFontSize, i);
        if (size == 0.0f) size = 8.0f;
        fontName = at(d.LabelFont, i).isEmpty() ? QStringLiteral("Arial") : d.LabelFont[i];
    });
    report.section(3, [&] {
        const model::LabelFontSpec font{fontName, size, at(d.LabelBold, i) != 0, at(d.LabelItalic, i) != 0};
        size = fitted.fit(controls, font, redrawStep(view.ZoomFactor));
    });
    std::int32_t colour = 0;
    report.section(3, [&] { colour = at(d.LabelSelected, i) != 0 ? t.SelectionColor : at(d.LabelColor, i); });
    report.section(3, [&] { controls.setLabelCaption(i, at(d.LabelCaption, i)); });
    report.section(3, [&] { controls.setLabelForeColor(i, colour); });
    report.section(3, [&] {
        if (at(d.LabelFont, i).isEmpty()) {
            // The list gets the font it is shown in; the control keeps its name.
            d.LabelFont[i] = QStringLiteral("Arial");
            controls.setLabelFont(i, std::nullopt, size, false, false);
            return;
        }
        // A size of 0 becomes 8, seen from the next redraw on.
        if (d.LabelFontSize[i] == 0.0f) d.LabelFontSize[i] = 8.0f;
        controls.setLabelFont(i, d.LabelFont[i], size, d.LabelBold[i] != 0, d.LabelItalic[i] != 0);
    });
    report.section(3, [&] { controls.moveLabel(i, at(d.LabelX, i), at(d.LabelY, i)); });
    report.section(3, [&] { controls.setLabelVisible(i, true); });
}

}  // namespace

RedrawState& redrawState()
{
    static RedrawState state;
    return state;
}

platform::Surface* canvas() { return model::window().canvas(); }

void RedrawCircuit()
{
    model::Drawing& d = model::drawing();
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    model::Window& window = model::window();
    app::SectionReporter report(QStringLiteral("Redrawing Circuit: "));

    // Section 0.
    report.section(0, [&] { window.setCanvasVisible(false); });
    report.section(0, [&] { window.hideGuideLines(); });
    report.section(0, [&] {
        if (at(d.LabelFont, 0).isEmpty()) d.LabelFont[0] = t.DefaultFontName;
        if (at(d.LabelFontSize, 0) == 0.0f) d.LabelFontSize[0] = t.DefaultFontSize;
    });

    // Section 1.
    t.RedrawInProgress = model::True;
    // Until the main window names its canvas there is nothing to draw on.
    platform::Surface* surface = canvas();
    report.section(1, [&] {
        if (!surface) return;
        // A rubber line or box may have left persistent drawing off; the
        // redraw replaces the persistent image, so it must clear that image
        // and not only the transient layer, or the old drawing would stay
        // under the new one.
        surface->setAutoRedraw(true);
        if (t.ShowGrid != 0 && t.SimulationMode == 0) DrawGrid(*surface);
        else surface->Cls();
    });

    // Section 2: every element in its own colour, or the selection colour.
    const OptionFieldsOncePerPass optionFieldsOnce;
    for (int i = 0; surface && i < d.DeviceCount; ++i) {
        std::int32_t colour = 0;
        report.section(2, [&] { colour = at(d.DeviceSelected, i) != 0 ? t.SelectionColor : at(d.DeviceColor, i); });
        report.section(2, [&] {
            std::int16_t index = static_cast<std::int16_t>(i);
            float scaleX = 0.0f, scaleY = 0.0f;
            DrawDevice(d, *surface, index, colour, scaleX, scaleY);
        });
    }

    // Section 3: the labels, the pictures and the close.
    FittedFonts fitted;
    for (int i = 0; i < d.LabelCount; ++i) showLabel(report, d, i, fitted);
    for (int i = 0; surface && i < d.PictureCount; ++i) {
        report.section(3, [&] {
            const model::PictureItem& p = at(d.Pictures, i);
            surface->PaintPicture(p.Picture, p.X, p.Y, p.Width * view.ZoomFactor, p.Height * view.ZoomFactor,
                                  platform::RasterOp::SrcAnd);
        });
        // The dragged picture keeps its control; the others are now in the image.
        report.section(3, [&] {
            if (i != d.CurrentPicture) window.hidePictureControl(i);
        });
    }
    report.section(3, [&] { window.setCanvasVisible(true); });
    redrawState().RedrawDone = model::True;
    t.RedrawInProgress = model::False;
    report.section(3, [&] { model::SaveDevicesAndLabels(); });

    app::IgnoreErrors([&] { window.restoreFocus(); });
}

void RecolorSelected(platform::Surface& target, std::int32_t& colour)
{
    model::Drawing& d = model::drawing();
    model::EditState& t = model::editState();
    t.RedrawInProgress = model::True;
    std::optional<SelectionFollowed> followed(std::in_place);  // the selection stays as it is
    for (int i = 0; i < d.DeviceCount; ++i) {
        app::IgnoreErrors([&] {
            if (at(d.DeviceSelected, i) == 0) return;
            at(d.DeviceColor, i) = colour;
            std::int16_t index = static_cast<std::int16_t>(i);
            float scaleX = 0.0f, scaleY = 0.0f;
            DrawDevice(d, target, index, colour, scaleX, scaleY);
        });
    }
    followed.reset();
    for (int i = 0; i < d.LabelCount; ++i) {
        app::IgnoreErrors([&] {
            if (at(d.LabelSelected, i) == 0) return;
            // Without coloured labels the label is kept black, though its
            // control shows the new colour until the next redraw.
            at(d.LabelColor, i) = t.ColorLabels != 0 ? colour : 0;
            model::window().setLabelForeColor(i, colour);
        });
    }
    app::IgnoreErrors([&] { model::SaveDevicesAndLabels(); });
    d.DrawingChanged = model::True;
    t.RedrawInProgress = model::False;
    model::PushUndoState(d);
}

}  // namespace render
