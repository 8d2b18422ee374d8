#pragma once
// Feeds one drawing file's bytes to the section readers, as opening would
// after the split, on a model of its own and on the open drawing (which has
// label controls), then checks what must hold after any read: every list is
// at least as long as its count and the parallel lists agree in length.
// Shared by the libFuzzer target and the seeded random test.
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/parsers.h"
#include "platform/text_codec.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <string>

namespace fuzzing {

// What went wrong, or empty when the lists are sound.
inline std::string checkLists(const model::Drawing& d)
{
    const std::size_t devices = d.deviceListLength();
    if (d.DeviceCount < 0 || devices < static_cast<std::size_t>(d.DeviceCount) || devices == 0)
        return "device lists shorter than DeviceCount";
    for (std::size_t n : {d.DeviceRecord.size(), d.DeviceX.size(), d.DeviceY.size(), d.DeviceRadius.size(),
                          d.DeviceDirection.size(), d.DeviceColor.size(), d.DeviceText.size(), d.DeviceX1.size(),
                          d.DeviceY1.size(), d.DeviceX2.size(), d.DeviceY2.size(), d.DeviceAspect.size(),
                          d.DeviceStartAngle.size(), d.DeviceEndAngle.size(), d.DeviceScaleX.size(),
                          d.DeviceScaleY.size(), d.DeviceRotation.size(), d.DeviceFlag.size(), d.DeviceSelected.size()})
        if (n != devices) return "device lists of different lengths";
    const std::size_t labels = d.labelListLength();
    if (d.LabelCount < 0 || labels < static_cast<std::size_t>(d.LabelCount) || labels == 0)
        return "label lists shorter than LabelCount";
    for (std::size_t n : {d.LabelRecord.size(), d.LabelX.size(), d.LabelY.size(), d.LabelColor.size(),
                          d.LabelFont.size(), d.LabelFontSize.size(), d.LabelBold.size(), d.LabelItalic.size(),
                          d.LabelSelected.size()})
        if (n != labels) return "label lists of different lengths";
    if (d.PictureCount < 0 || d.Pictures.size() < static_cast<std::size_t>(d.PictureCount) || d.Pictures.empty())
        return "picture list shorter than PictureCount";
    return {};
}

// The first byte picks the file date (old or current layout, either side of
// the transformer rule); the rest is the file.
inline std::string feedDrawingFile(const QByteArray& data, model::Drawing& d)
{
    static const float dates[] = {40000.0f, 40560.0f, 40587.5f, 40588.0f, 46000.0f};
    const float date = data.isEmpty() ? 46000.0f : dates[static_cast<unsigned char>(data[0]) % 5];
    const QString text = platform::decodeWindows1252(data.mid(1));
    const model::DrawingTextParts parts = model::splitDrawingText(text, date);
    QString labels = parts.remainder;
    QString pictures;
    const qsizetype marker = labels.indexOf(QLatin1String("///Picture Files///"));
    if (marker >= 0) {
        pictures = labels.mid(marker + 21);
        labels = labels.left(marker);
    }
    d.DrawingFileDate = date;
    d.DeviceStrings = parts.devices;
    d.LabelStrings = labels;
    d.PictureStrings = pictures;
    model::ParseDeviceStrings(d);
    model::ParseLabelStrings(d);
    model::ParsePictureStrings(d);
    return checkLists(d);
}

}  // namespace fuzzing
