/*
 * Implements the window double. On construction it installs itself as the program's window and
 * keeps the one it displaced; the destructor puts that one back, so a test's own double shadows
 * the environment's only while it lives. Text is measured either by the real window's font metrics
 * (Measure::Fonts) or by a per-character rule divided by the page zoom. Grid, redraw and
 * file-dialog calls are counted, then go to a test's surface or the real dialog when given,
 * otherwise are only noted in memory.
 */
#include "support/fake_window.h"

#include "dialogs/frm_file.h"
#include "dialogs/frm_printer.h"
#include "platform/runtime_error.h"
#include "render/grid.h"
#include "render/redraw.h"

#include <QApplication>

namespace testsupport {
namespace {

// Read on each measurement, so a zoom change between calls takes effect at once.
float zoom() { return model::pageView().ZoomFactor; }

}  // namespace

FakeWindow::FakeWindow(Measure measure) : measure_(measure)
{
    left_[PanelControl::picRadius] = 5000;
    width_[PanelControl::picRadius] = 4215;
    left_[PanelControl::picText] = 5000;
    width_[PanelControl::picText] = 3000;
    previous_ = model::installWindow(this);
}

FakeWindow::~FakeWindow() { model::installWindow(previous_); }

FakeWindow& fakeWindow()
{
    // When the installed window is not a double, the cast gives null and the call raises
    // InvalidCall instead of returning a bad reference.
    auto* fake = dynamic_cast<FakeWindow*>(&model::window());
    if (!fake) platform::raiseError(platform::err::InvalidCall, QStringLiteral("No window double is installed"));
    return *fake;
}

bool FakeWindow::menuEnabled(model::EditMenuItem item) const
{
    // A menu item never set reads as disabled.
    const auto it = menus_.find(item);
    return it != menus_.end() && it->second;
}

void FakeWindow::loadPictureControl(int index)
{
    // An index at or below the bound counts as already loaded; any higher one becomes the new
    // bound, so bound 2 then load 5 gives 5.
    if (index <= pictureUbound_) platform::raiseError(platform::err::ObjectAlreadyLoaded);
    pictureUbound_ = index;
}

void FakeWindow::unloadPictureControl(int index)
{
    // Index 0 cannot go; unloading 3 with bound 5 leaves bound 2, dropping 4 and 5 too.
    if (index == 0) platform::raiseError(platform::err::InvalidCall);
    if (index > pictureUbound_) platform::raiseError(platform::err::ControlArrayElementMissing);
    pictureUbound_ = index - 1;
}

void FakeWindow::setLabelFont(int i, const std::optional<QString>& name, float size, bool bold, bool italic)
{
    // With no name the current font name stays; size and style are always set.
    if (name) labels[i].fontName = *name;
    labels[i].fontSize = size;
    labels[i].bold = bold;
    labels[i].italic = italic;
}

std::optional<float> FakeWindow::labelWidth(int index) const { return std::nullopt; }

float FakeWindow::canvasTextWidth(const QString& text)
{
    ++canvasMeasurements;
    if (measure_ == Measure::Fonts) return Window::canvasTextWidth(text);
    // Texts ending in the reference digits, as the fitting samples do, skip the fixed width and
    // keep the rule.
    if (fixedTextWidth && !text.endsWith(QLatin1String("1234567890"))) return *fixedTextWidth;
    // Ten characters at size 12, resolved exactly, zoom 2: 10 × 0.01 × 12 / 2 = 0.6.
    return float(text.size()) * 0.01f * resolve(canvasFont.size) / zoom();
}

float FakeWindow::canvasTextHeight(const QString& text)
{
    if (measure_ == Measure::Fonts) return Window::canvasTextHeight(text);
    if (fixedTextHeight) return *fixedTextHeight;
    return 0.0125f * resolve(canvasFont.size) / zoom();
}

float FakeWindow::sampleTextWidth(const model::LabelFontSpec& font, const QString& text)
{
    if (measure_ == Measure::Fonts) return Window::sampleTextWidth(font, text);
    return float(text.size()) * 0.01f * font.size;
}

void FakeWindow::setBarGeometry(ScrollBar which, float left, float top, float width, float height)
{
    model::ScrollBarState& s = state(which);
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
}

void FakeWindow::setBarRange(ScrollBar which, std::int32_t max, std::int32_t largeChange, std::int32_t smallChange)
{
    model::ScrollBarState& s = state(which);
    s.Max = max;
    s.LargeChange = largeChange;
    s.SmallChange = smallChange;
}

void FakeWindow::drawGrid()
{
    // Counted even when no surface is given.
    ++grids_;
    if (canvasSurface) render::DrawGrid(*canvasSurface);
}

void FakeWindow::clearCanvas()
{
    if (canvasSurface) canvasSurface->Cls();
}

void FakeWindow::redraw()
{
    ++redraws_;
    // Without a surface, RedrawDone is set so the zoom sees the redraw finished.
    if (canvasSurface) render::RedrawCircuit();
    else render::redrawState().RedrawDone = model::True;
}

bool FakeWindow::fileDialogOpen() const
{
    return useRealFileDialog ? dialogs::fileDialog().FileDialogOpen != 0 : fileDialogOpen_;
}

void FakeWindow::closeFileDialog()
{
    if (useRealFileDialog) dialogs::UnloadFileDialog();
    else fileDialogOpen_ = false;
}

void FakeWindow::showFileDialogSaveAs()
{
    // Counted whether the real dialog or the in-memory flag is used.
    ++saveAsShown_;
    if (useRealFileDialog) dialogs::ShowFileDialog();
    else fileDialogOpen_ = true;
}

void FakeWindow::showFileDialogOpen()
{
    ++openShown_;
    if (useRealFileDialog) dialogs::ShowFileDialogToOpen();
    else fileDialogOpen_ = true;
}

bool FakeWindow::printDialogShown() const { return dialogs::PrintDialogShown(); }
void FakeWindow::setPrintDialogCaption(const QString& caption) { dialogs::SetPrintDialogCaption(caption); }
void FakeWindow::closePrintDialog() { dialogs::ClosePrintDialog(); }

void FakeWindow::processEvents()
{
    // A test's hook replaces the event loop entirely.
    if (onProcessEvents) onProcessEvents();
    else QApplication::processEvents();
}

}  // namespace testsupport
