#include "model/label_controls.h"

#include "mainwindow/tool_state.h"

#include <QFont>
#include <QFontMetricsF>

namespace model {
namespace {

// Measures as the screen would at 96 dots per inch and shows nothing.
class StandInLabelControls final : public LabelControls {
public:
    // Only index 0 counts as loaded, and load and unload change nothing, so every other index
    // stays unloaded.
    bool isLoaded(int index) const override { return index == 0; }
    void load(int) override {}
    void unload(int) override {}
    void setCaption(int, const QString&) override {}
    void setForeColor(int, std::int32_t) override {}
    void setFont(int, const std::optional<QString>&, float, bool, bool) override {}
    void move(int, float, float) override {}
    void setVisible(int, bool) override {}

    void setCanvasFont(const LabelFontSpec& font) override { canvasFont_ = font; }
    // Divides by ZoomFactor: at zoom 2, a text one inch wide in the font measures 0.5.
    float canvasTextWidth(const QString& text) override
    {
        return inches(canvasFont_, text).width() / mainwindow::tool().ZoomFactor;
    }
    float canvasTextHeight(const QString& text) override
    {
        return inches(canvasFont_, text).height() / mainwindow::tool().ZoomFactor;
    }
    float sampleTextWidth(const LabelFontSpec& font, const QString& text) override
    {
        return inches(font, text).width();
    }
    void setEditText(const QString&, int, int) override {}
    void focusEditTextIfPanelVisible() override {}
    void enableUndoMenu() override {}

private:
    // A size of zero or less becomes 1 point. Dividing by fontDpi turns pixels into inches, so an
    // advance of 96 at 96 dpi gives 1.0.
    static QSizeF inches(const LabelFontSpec& spec, const QString& text)
    {
        QFont font(spec.name);
        font.setPointSizeF(spec.size > 0 ? spec.size : 1.0);
        font.setBold(spec.bold);
        font.setItalic(spec.italic);
        const QFontMetricsF metrics(font);
        const qreal perInch = metrics.fontDpi();
        return {metrics.horizontalAdvance(text) / perInch, metrics.height() / perInch};
    }
    LabelFontSpec canvasFont_;
};

LabelControls* g_installed = nullptr;

}  // namespace

LabelControls& labelControls()
{
    static StandInLabelControls standIn;
    return g_installed ? *g_installed : standIn;
}

void setLabelControls(LabelControls* controls) { g_installed = controls; }

}  // namespace model
