#pragma once
// Label controls for tests: remembers what each control was given and
// measures text with a simple rule: a text is 0.01 inch wide per character
// and point of font size, 0.0125 inch high per point, and the canvas divides
// by the zoom. The canvas can be made to resolve font sizes coarsely, as real
// devices do, so that fitting needs several rounds.
#include "mainwindow/tool_state.h"
#include "model/label_controls.h"

#include <QString>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace testsupport {

struct FakeLabel {
    QString caption;
    std::int32_t colour = -1;
    QString fontName;
    float fontSize = 0.0f;
    bool bold = false;
    bool italic = false;
    float left = 0.0f;
    float top = 0.0f;
    bool visible = false;
};

class FakeLabelControls final : public model::LabelControls {
public:
    FakeLabelControls() { model::setLabelControls(this); }
    ~FakeLabelControls() override { model::setLabelControls(nullptr); }

    bool isLoaded(int index) const override { return index == 0 || loaded.count(index) != 0; }
    void load(int index) override
    {
        loaded.insert(index);
        loadOrder.push_back(index);
    }
    void unload(int index) override
    {
        loaded.erase(index);
        labels.erase(index);
    }
    void setCaption(int i, const QString& c) override { labels[i].caption = c; }
    void setForeColor(int i, std::int32_t c) override { labels[i].colour = c; }
    void setFont(int i, const std::optional<QString>& name, float size, bool bold, bool italic) override
    {
        if (name) labels[i].fontName = *name;
        labels[i].fontSize = size;
        labels[i].bold = bold;
        labels[i].italic = italic;
    }
    void move(int i, float left, float top) override
    {
        labels[i].left = left;
        labels[i].top = top;
    }
    void setVisible(int i, bool v) override { labels[i].visible = v; }

    void setCanvasFont(const model::LabelFontSpec& font) override
    {
        canvasFont = font;
        canvasFontSizes.push_back(font.size);
    }
    float canvasTextWidth(const QString& text) override
    {
        ++canvasMeasurements;
        if (fixedTextWidth && !text.endsWith(QLatin1String("1234567890"))) return *fixedTextWidth;
        return float(text.size()) * 0.01f * resolve(canvasFont.size) / mainwindow::tool().ZoomFactor;
    }
    float canvasTextHeight(const QString& text) override
    {
        if (fixedTextHeight) return *fixedTextHeight;
        return 0.0125f * resolve(canvasFont.size) / mainwindow::tool().ZoomFactor;
    }
    float sampleTextWidth(const model::LabelFontSpec& font, const QString& text) override
    {
        return float(text.size()) * 0.01f * font.size;
    }
    void setEditText(const QString& text, int start, int length) override
    {
        editText = text;
        selStart = start;
        selLength = length;
    }
    void focusEditTextIfPanelVisible() override { ++focusRequests; }
    void enableUndoMenu() override { undoMenuEnabled = true; }

    static QString referenceText()
    {
        return QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890");
    }

    // How the canvas resolves a requested font size (exactly, unless a test says).
    std::function<float(float)> resolve = [](float size) { return size; };
    std::optional<float> fixedTextWidth;   // for texts other than the fitting samples
    std::optional<float> fixedTextHeight;

    std::map<int, FakeLabel> labels;
    std::set<int> loaded;
    std::vector<int> loadOrder;
    model::LabelFontSpec canvasFont;
    std::vector<float> canvasFontSizes;
    int canvasMeasurements = 0;
    QString editText;
    int selStart = -1;
    int selLength = -1;
    int focusRequests = 0;
    bool undoMenuEnabled = false;
};

}  // namespace testsupport
