/*
 * Rebuilds every device and label record line from the drawing's parallel lists and joins them,
 * each ended by CR LF, into DeviceStrings and LabelStrings. All records of a section are built
 * before any is appended. The public entry points rebuild devices before labels and turn any
 * exception into a report that also clears SaveAsPending and CaptionMode.
 */
#include "model/section_texts.h"

#include "app/error_report.h"
#include "model/record_lines.h"

#include <algorithm>

namespace model {
namespace {

void saveFailed(Drawing& d, const QString& title)
{
    // Must run inside a catch handler, since it reads the exception being handled.
    const platform::RuntimeError e = platform::currentError(std::current_exception());
    d.SaveAsPending = False;
    d.CaptionMode = 0;
    app::ReportError(title, e);
}

}  // namespace

void rebuildLabelSection(Drawing& d)
{
    if (d.LabelCount == 0) return;
    d.LabelStrings.clear();
    // The old records go; the record list keeps the length of its parallel lists.
    std::fill(d.LabelRecord.begin(), d.LabelRecord.end(), QString());
    // LabelStrings is already cleared here, so a failing labelRecordLine leaves the section text
    // empty.
    for (int i = 0; i < d.LabelCount; ++i) at(d.LabelRecord, i) = labelRecordLine(d, i);
    for (int i = 0; i < d.LabelCount; ++i) {
        d.LabelStrings += d.LabelRecord[i];
        d.LabelStrings += QStringLiteral("\r\n");
    }
}

void rebuildDeviceSection(Drawing& d)
{
    if (d.DeviceCount == 0) return;
    std::fill(d.DeviceRecord.begin(), d.DeviceRecord.end(), QString());
    d.DeviceStrings.clear();
    for (int i = 0; i < d.DeviceCount; ++i) at(d.DeviceRecord, i) = deviceRecordLine(d, i);
    for (int i = 0; i < d.DeviceCount; ++i) {
        d.DeviceStrings += d.DeviceRecord[i];
        d.DeviceStrings += QStringLiteral("\r\n");
    }
}

void SaveLabels()
{
    Drawing& d = drawing();
    try {
        rebuildLabelSection(d);
    } catch (...) {
        saveFailed(d, QStringLiteral("Save Devices"));
    }
}

void SaveDevicesAndLabels()
{
    Drawing& d = drawing();
    try {
        rebuildDeviceSection(d);
        rebuildLabelSection(d);
    } catch (...) {
        saveFailed(d, QStringLiteral("Save Devices and Labels"));
    }
}

}  // namespace model
