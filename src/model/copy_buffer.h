#pragma once
// The copy buffer and the edit operations a copy or move ends in. A copy
// fills the buffer at its first (FROM) point with every selected element,
// label and picture; each further (TO) point pastes the whole buffer, shifted
// by the vector from the first point to that one. A move shifts the selected
// elements and labels in place, once.
#include "model/drawing.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace model {

// Every field of an element but its record line and its selected flag.
struct CopiedDevice {
    QString Kind;
    float X = 0.0f;
    float Y = 0.0f;
    float Radius = 0.0f;
    std::int16_t Direction = 0;
    std::int32_t Color = 0;
    QString Text;
    float X1 = 0.0f;
    float X2 = 0.0f;
    float Y1 = 0.0f;
    float Y2 = 0.0f;
    float Aspect = 0.0f;
    float StartAngle = 0.0f;
    float EndAngle = 0.0f;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
    std::int16_t Rotation = 0;
    Flag DeviceFlag = False;
};

// Every field of a label but its record line and its selected flag.
struct CopiedLabel {
    QString Caption;
    float X = 0.0f;
    float Y = 0.0f;
    std::int32_t Color = 0;
    QString Font;
    float FontSize = 0.0f;
    Flag Bold = False;
    Flag Italic = False;
};

// Entries 0 .. count - 1 of each list; a picture entry is the whole item,
// its loaded picture shared with the copied one.
struct CopyBuffer {
    std::vector<CopiedDevice> CopyDevices;
    std::int16_t CopyDeviceCount = 0;
    std::vector<CopiedLabel> CopyLabels;
    std::int16_t CopyLabelCount = 0;
    std::vector<PictureItem> CopyPictures;
    std::int16_t CopyPictureCount = 0;
};
CopyBuffer& copyBuffer();

// The first point of a copy or move: all three lists emptied.
void EmptyCopyBuffer();
// The first point of a copy: the selected elements, then labels, then
// pictures of the open drawing appended, each in list order.
void FillCopyBuffer();

// Appends the buffer to the drawing shifted by MoveTo - MoveFrom, redraws and
// takes one undo snapshot. Failures are reported as "Paste Devices".
void PasteDevices();
// Shifts the selected elements and labels by MoveTo - MoveFrom, clears the
// selection and the copy or move, redraws and takes one undo snapshot.
// Failures are reported as "Move Devices".
void MoveSelected();
// Drops every element and label selection, ends a copy or move and empties
// the element and label lists of the buffer.
void ClearCopyBuffers();

}  // namespace model
