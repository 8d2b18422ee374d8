/*
 * Serves the file dialog's previews. A drawing file is read into the preview model, its page sizes
 * the preview column, and its elements are drawn in black on the registered box. A picture file is
 * painted at its pixel size. The box and its page-fitting hook live in function-local statics set
 * by setPreviewBox.
 */
#include "render/file_previews.h"

#include "app/error_report.h"
#include "model/drawing_files.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/parsers.h"
#include "model/temp_drawing.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "render/dispatcher.h"
#include "render/page_layout.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace render {

namespace {

// Null while no box is registered; the overloads without a target then draw nothing.
platform::Surface*& box()
{
    static platform::Surface* surface = nullptr;
    return surface;
}

std::function<void()>& fitHook()
{
    static std::function<void()> hook;
    return hook;
}

// Sets RedrawInProgress for its lifetime and clears it at the end in every case.
class RedrawGuard {
public:
    RedrawGuard() { model::editState().RedrawInProgress = model::True; }
    ~RedrawGuard() { model::editState().RedrawInProgress = model::False; }
    RedrawGuard(const RedrawGuard&) = delete;
    RedrawGuard& operator=(const RedrawGuard&) = delete;
};

// Raises an error for a missing file or one Qt cannot decode; autoTransform applies the image's
// stored orientation.
QImage loadPicture(const QString& path)
{
    const QString real = platform::resolveCase(path);
    if (!QFileInfo(real).isFile()) platform::raiseError(platform::err::FileNotFound);
    QImageReader reader(real);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) platform::raiseError(481, QStringLiteral("Invalid picture"));
    return picture;
}

}  // namespace

platform::Surface* previewBox() { return box(); }
void setPreviewBox(platform::Surface* surface, std::function<void()> fitToPage)
{
    box() = surface;
    // Clearing the box drops the hook too, so a fitting routine never runs without a box.
    fitHook() = surface ? std::move(fitToPage) : std::function<void()>();
}

void PreviewCircuit(model::Drawing& preview)
{
    platform::Surface* target = box();
    if (!target) return;
    // Fit first, so the elements are drawn at the scale of the previewed page.
    if (fitHook()) fitHook()();
    PreviewCircuit(preview, *target);
}

void PreviewCircuit(model::Drawing& preview, platform::Surface& target)
{
    app::SectionReporter report(QStringLiteral("Preview Circuit: "));
    // Held through both sections so DrawDevice records nothing, and cleared even when a section
    // fails.
    const RedrawGuard guard;
    report.section(1, [&] { target.Cls(); });
    report.section(2, [&] {
        for (std::int16_t i = 0; i < preview.DeviceCount; ++i) {
            // Fresh copies each pass: DrawDevice takes them by reference and leaves resolved
            // scales in them, and zero asks for each element's stored scale, so reusing them would
            // carry one element's scales to the next.
            std::int16_t index = i;
            std::int32_t black = 0;
            float scaleX = 0.0f;
            float scaleY = 0.0f;
            DrawDevice(preview, target, index, black, scaleX, scaleY);
        }
    });
}

void PreviewPicture(const QString& folder, const QString& fileName)
{
    if (platform::Surface* target = box()) PreviewPicture(*target, folder, fileName);
}

void PreviewPicture(platform::Surface& target, const QString& folder, const QString& fileName)
{
    app::SectionReporter report(QStringLiteral("Preview Picture: "));
    report.section(1, [&] { target.Cls(); });
    report.section(1, [&] {
        const QImage picture = loadPicture(folder + fileName);
        // At its own size: its pixels are the box's pixels.
        const float width = target.fromDeviceX(picture.width()) - target.fromDeviceX(0);
        // Differences of two conversions cancel the box's origin and leave only the pixel-to-unit
        // scale.
        const float height = target.fromDeviceY(picture.height()) - target.fromDeviceY(0);
        target.PaintPicture(picture, target.ScaleLeft(), target.ScaleTop(), width, height);
    });
}

void PreviewDrawing(const QString& folder, const QString& file)
{
    model::FilePreview& p = model::filePreview();
    try {
        // Set first so a good read keeps Open enabled; the catch-all below overrides them.
        p.openEnabled = true;
        p.caption = QStringLiteral("Drawing Preview");
        p.boxCleared = false;
        model::DrawingFileText source;
        try {
            source = model::readDrawingFile(folder + file);
        } catch (const model::NotADrawingFile&) {
            // A file that cannot be a drawing shows nothing; opening it says why.
            p.boxCleared = true;
            // Open stays enabled and the caption is unchanged.
            return;
        }
        model::Drawing& preview = *p.model;
        preview.DrawingFileDate = source.date;
        const model::DrawingTextParts parts = model::splitDrawingText(source.text, source.date);
        // A file with no layout key is previewed on the open drawing's page; the column is sized
        // before anything is drawn into it.
        p.layoutKey = parts.layoutKey.value_or(model::pageView().PageLayout);
        SizeFilePreview(p.layoutKey);
        preview.DeviceStrings = parts.devices;
        model::ParseDeviceStrings(preview);
        PreviewCircuit(preview);
    } catch (...) {
        // Any other exception clears the box, disables Open and retitles the preview.
        p.boxCleared = true;
        p.openEnabled = false;
        p.caption = QStringLiteral("Bad File Structure");
        platform::MsgBox(QStringLiteral("File structure corrupted and cannot be read."), platform::vbOKOnly);
    }
}

}  // namespace render
