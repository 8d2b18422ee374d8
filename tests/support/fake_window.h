#pragma once
// The tests' double of the main window (model/window.h): it remembers what
// the program asked of the window so that a test can read it back, and
// measures text by a rule of its own. The test environment installs a fresh
// one for every test; a test that declares its own installs that one until
// it goes out of scope.
//
// Text measures: a FakeWindow declared by a test measures a text as 0.01
// inch wide per character and point of font size and 0.0125 inch high per
// point, the canvas dividing by the zoom; the canvas can be made to resolve
// font sizes coarsely, as real devices do, so that fitting needs several
// rounds. The one the environment installs measures with the fonts' own
// metrics at the screen's resolution, as the program does.
#include "mainwindow/tool_state.h"
#include "model/window.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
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

class FakeWindow : public model::Window {
public:
    enum class Measure { Simple, Fonts };
    using PanelControl = model::PanelControl;
    using PanelField = model::PanelField;
    using ScrollBar = model::ScrollBar;

    explicit FakeWindow(Measure measure = Measure::Simple);
    ~FakeWindow() override;
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    // ---- Status line, menus, scale box, RESET
    void setStatus(const QString& text) override { status_ = text; }
    const QString& status() const { return status_; }
    void setMenuEnabled(model::EditMenuItem item, bool on) override { menus_[item] = on; }
    bool menuEnabled(model::EditMenuItem item) const;
    void setScaleControlsEnabled(bool on) override { scaleEnabled_ = on; }
    bool scaleControlsEnabled() const { return scaleEnabled_; }
    void setResetHighlighted(bool cyan) override { resetCyan_ = cyan; }
    bool resetHighlighted() const { return resetCyan_; }
    void hideGuideLines() override { events << QStringLiteral("guides"); }
    void restoreFocus() override { events << QStringLiteral("focus"); }

    // ---- Picture controls
    int pictureControlsUbound() const override { return pictureUbound_; }
    void loadPictureControl(int index) override;
    void unloadPictureControl(int index) override;
    void hidePictureControl(int index) override { events << QStringLiteral("img %1").arg(index); }

    // ---- Label controls
    bool isLabelLoaded(int index) const override { return index == 0 || loaded.count(index) != 0; }
    void loadLabel(int index) override
    {
        loaded.insert(index);
        loadOrder.push_back(index);
    }
    void unloadLabel(int index) override
    {
        loaded.erase(index);
        labels.erase(index);
    }
    void setLabelCaption(int i, const QString& c) override { labels[i].caption = c; }
    void setLabelForeColor(int i, std::int32_t c) override { labels[i].colour = c; }
    void setLabelFont(int i, const std::optional<QString>& name, float size, bool bold, bool italic) override;
    void moveLabel(int i, float left, float top) override
    {
        labels[i].left = left;
        labels[i].top = top;
    }
    void setLabelVisible(int i, bool v) override { labels[i].visible = v; }
    std::optional<float> labelWidth(int index) const override;
    void setCanvasFont(const model::LabelFontSpec& font) override
    {
        Window::setCanvasFont(font);
        canvasFont = font;
        canvasFontSizes.push_back(font.size);
    }
    float canvasTextWidth(const QString& text) override;
    float canvasTextHeight(const QString& text) override;
    float sampleTextWidth(const model::LabelFontSpec& font, const QString& text) override;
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

    // ---- Tool option panels: the radius panel and the text panel start at
    // left 5000, 4215 and 3000 twips wide.
    bool isPanelVisible(PanelControl c) const override { return visible_.count(c) && visible_.at(c); }
    void setPanelVisible(PanelControl c, bool v) override { visible_[c] = v; }
    int panelLeft(PanelControl c) const override { return left_.count(c) ? left_.at(c) : 0; }
    void setPanelLeft(PanelControl c, int t) override { left_[c] = t; }
    int panelWidth(PanelControl c) const override { return width_.count(c) ? width_.at(c) : 0; }
    void setPanelWidth(PanelControl c, int t) override { width_[c] = t; }
    void setFieldText(PanelField f, const QString& t) override
    {
        fields[f] = t;
        fieldHistory[f] << t;
    }

    // ---- Canvas, frame and scroll bars
    platform::Surface* canvas() override { return canvasSurface; }
    void setCanvasWidth(float twips) override { canvasWidth_ = twips; }
    void setCanvasHeight(float twips) override { canvasHeight_ = twips; }
    float canvasWidth() const { return canvasWidth_; }
    float canvasHeight() const { return canvasHeight_; }
    float scaleLeft() const override { return scaleLeft_; }
    float scaleTop() const override { return scaleTop_; }
    float scaleWidth() const { return scaleWidth_; }
    float scaleHeight() const { return scaleHeight_; }
    void setScaleLeft(float v) override { scaleLeft_ = v; }
    void setScaleTop(float v) override { scaleTop_ = v; }
    void setScaleWidth(float v) override { scaleWidth_ = v; }
    void setScaleHeight(float v) override { scaleHeight_ = v; }
    void setCanvasVisible(bool on) override
    {
        canvasVisible_ = on;
        events << (on ? QStringLiteral("show") : QStringLiteral("hide"));
    }
    bool canvasVisible() const { return canvasVisible_; }
    void focusCanvas() override { ++canvasFocusRequests; }
    float frameInnerWidth() const override { return frameWidth_; }
    float frameInnerHeight() const override { return frameHeight_; }
    void setFrameInnerSize(float width, float height)
    {
        frameWidth_ = width;
        frameHeight_ = height;
    }
    model::ScrollBarState bar(ScrollBar which) const override { return which == ScrollBar::Horizontal ? h_ : v_; }
    void setBarGeometry(ScrollBar which, float left, float top, float width, float height) override;
    void setBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange) override;
    void setBarVisible(ScrollBar which, bool on) override { state(which).Visible = on; }
    void setBarValue(ScrollBar which, std::int32_t value) override { state(which).Value = value; }
    // The grid and the clear reach the canvas surface when a test gives one;
    // without it a redraw only tells the zoom that it is done.
    void drawGrid() override;
    void clearCanvas() override;
    void redraw() override;
    int redrawCount() const { return redraws_; }
    int gridCount() const { return grids_; }

    // ---- The palette button pressed before the current one.
    void setPreviousButton(std::int16_t index) override { previousButton = index; }

    // ---- The file dialog: kept in memory, or the real frmFile when a test
    // sets useRealFileDialog.
    bool fileDialogOpen() const override;
    void closeFileDialog() override;
    void showFileDialogSaveAs() override;
    void showFileDialogOpen() override;
    int saveAsShownCount() const { return saveAsShown_; }
    int openShownCount() const { return openShown_; }

    // ---- The print dialog is the real frmPrinter; the events are the test's.
    bool printDialogShown() const override;
    void setPrintDialogCaption(const QString& caption) override;
    void closePrintDialog() override;
    // The test's own, else the application's pending events.
    void processEvents() override;

    // ---- Caption, illustration style, closing
    void updateCaption() override { ++captionUpdates_; }
    int captionUpdateCount() const { return captionUpdates_; }
    void setIllustrationStyle() override { illustration_ = true; }
    bool illustrationStyle() const { return illustration_; }
    void unloadAllAndEnd() override { ended_ = true; }
    bool ended() const { return ended_; }

    // What the tests give and read directly.
    platform::Surface* canvasSurface = nullptr;
    bool useRealFileDialog = false;
    std::int16_t previousButton = 0;
    std::function<void()> onProcessEvents;
    // How the canvas resolves a requested font size (exactly, unless a test says).
    std::function<float(float)> resolve = [](float size) { return size; };
    std::optional<float> fixedTextWidth;  // for texts other than the fitting samples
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
    std::map<PanelField, QString> fields;        // the last text of each field
    std::map<PanelField, QStringList> fieldHistory;  // every text, in order
    // The canvas shown and hidden, the guide lines and pictures hidden and
    // the focus put back, in their order: "show", "hide", "guides", "img 2",
    // "focus".
    QStringList events;
    int canvasFocusRequests = 0;

private:
    model::ScrollBarState& state(ScrollBar which) { return which == ScrollBar::Horizontal ? h_ : v_; }

    Measure measure_;
    model::Window* previous_ = nullptr;
    QString status_;
    std::map<model::EditMenuItem, bool> menus_;
    bool scaleEnabled_ = true;
    bool resetCyan_ = false;
    int pictureUbound_ = 0;
    std::map<PanelControl, bool> visible_;
    std::map<PanelControl, int> left_, width_;
    float canvasWidth_ = 8.5f * 1440.0f;
    float canvasHeight_ = 11.0f * 1440.0f;
    float scaleLeft_ = 0.0f;
    float scaleTop_ = 0.0f;
    float scaleWidth_ = 8.5f;
    float scaleHeight_ = 11.0f;
    bool canvasVisible_ = true;
    float frameWidth_ = 12240.0f;
    float frameHeight_ = 9720.0f;
    model::ScrollBarState h_;
    model::ScrollBarState v_;
    int redraws_ = 0;
    int grids_ = 0;
    bool fileDialogOpen_ = false;
    int saveAsShown_ = 0;
    int openShown_ = 0;
    int captionUpdates_ = 0;
    bool illustration_ = false;
    bool ended_ = false;
};

// The window double installed now (the test's own, else the environment's).
FakeWindow& fakeWindow();

// The names the label and panel doubles had before there was one window.
using FakeLabelControls = FakeWindow;
using FakePanels = FakeWindow;

}  // namespace testsupport
