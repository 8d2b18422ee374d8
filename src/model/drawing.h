#pragma once
// A drawing in memory: its elements ("devices": device symbols, lines,
// squares, circles, solid circles, semicircles and arcs), its text labels and
// its inserted pictures, each element and label also as a record line in the
// section texts that the drawing file and the undo snapshots are made of.
//
// The open drawing is drawing(); the file dialog's preview holds a Drawing of
// its own, so routines it shares with the open drawing take the model as a
// parameter. The element lists and the label lists are parallel: they grow
// and shrink together through resizeDeviceLists / resizeLabelLists only, and
// always hold at least one entry; the counts, not the lengths, say how many
// are in use. Flags are 16-bit integers, -1 for true and 0 for false.
#include "model/section_text.h"
#include "platform/runtime_error.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace model {

using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

// Indexed access that may fail: an index outside the list raises 9
// ("Subscript out of range").
template <class List>
auto& at(List& list, long long index)
{
    if (index < 0 || index >= static_cast<long long>(list.size()))
        platform::raiseError(platform::err::SubscriptOutOfRange);
    return list[static_cast<std::size_t>(index)];
}

// An inserted picture.
struct PictureItem {
    QImage Picture;
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    QString FileName;
    QString SourcePath;
    Flag Selected = False;
};

// One undo snapshot: DeviceStrings, CR LF, CR LF, LabelStrings. The two
// sections are kept apart and shared with the drawing, so that taking a
// snapshot copies nothing; text() joins them.
class UndoSnapshot {
public:
    UndoSnapshot() = default;
    explicit UndoSnapshot(const QString& wholeText) : devices_(wholeText), joined_(false) {}
    UndoSnapshot(SectionText devices, SectionText labels)
        : devices_(std::move(devices)), labels_(std::move(labels)), joined_(true)
    {
    }
    QString text() const;
    // Whether both snapshots hold the same text; for two snapshots of one
    // drawing whose sections kept their lengths, only those are compared.
    bool sameText(const UndoSnapshot& other) const;

private:
    qsizetype size() const { return joined_ ? devices_.size() + 4 + labels_.size() : devices_.size(); }

    SectionText devices_;
    SectionText labels_;
    bool joined_ = false;
};

inline constexpr int UndoRingSize = 500;

class Drawing {
public:
    Drawing();

    // Element lists (one entry per element, index 0 .. DeviceCount - 1).
    std::vector<QString> DeviceRecord;  // the record line, without CR LF
    std::vector<QString> DeviceKind;    // kind key
    std::vector<float> DeviceX;
    std::vector<float> DeviceY;
    std::vector<float> DeviceRadius;
    std::vector<std::int16_t> DeviceDirection;
    std::vector<std::int32_t> DeviceColor;
    std::vector<QString> DeviceText;
    std::vector<float> DeviceX1;
    std::vector<float> DeviceY1;
    std::vector<float> DeviceX2;
    std::vector<float> DeviceY2;
    std::vector<float> DeviceAspect;
    std::vector<float> DeviceStartAngle;
    std::vector<float> DeviceEndAngle;
    std::vector<float> DeviceScaleX;
    std::vector<float> DeviceScaleY;
    std::vector<std::int16_t> DeviceRotation;
    std::vector<Flag> DeviceFlag;
    std::vector<Flag> DeviceSelected;
    std::int16_t DeviceCount = 0;
    SectionText DeviceStrings;

    // Label lists (one entry per label, index 0 .. LabelCount - 1).
    std::vector<QString> LabelRecord;
    std::vector<QString> LabelCaption;
    std::vector<float> LabelX;  // left edge, inches
    std::vector<float> LabelY;  // top edge, inches
    std::vector<std::int32_t> LabelColor;
    std::vector<QString> LabelFont;
    std::vector<float> LabelFontSize;  // points at 100 % zoom
    std::vector<Flag> LabelBold;
    std::vector<Flag> LabelItalic;
    std::vector<Flag> LabelSelected;
    std::int16_t LabelCount = 0;
    SectionText LabelStrings;
    std::int16_t EditedLabel = -1;
    // Counts the drawings begun or read in this run (New, an open, a
    // demonstration drawing, Restore): an edit of a label begun under
    // another count belongs to a drawing that is gone, whatever its labels
    // hold now.
    std::uint32_t DrawingsBegun = 0;

    // Pictures
    std::vector<PictureItem> Pictures = std::vector<PictureItem>(1);
    std::int16_t PictureCount = 0;
    std::int16_t CurrentPicture = -1;
    QString PictureStrings;

    // Undo ring
    std::array<UndoSnapshot, UndoRingSize> UndoStates{};
    std::int16_t UndoTop = 0;
    std::int16_t UndoPosition = 0;

    // Selected elements, labels and pictures as last counted.
    std::int16_t SelectedCount = 0;

    // State of the drawing as a document
    Flag DrawingChanged = False;
    Flag DeviceJustAdded = False;
    Flag LabelFollows = False;
    std::int16_t CaptionMode = 0;
    std::int16_t DashesRecorded = 0;
    std::int16_t DashCount = 0;  // dashes of the dashed line being drawn, set by the line tool
    Flag NewPending = False;
    // The demonstration drawing a waiting New opens in place of an empty
    // drawing (Help > Open Demonstrational Drawing answered Yes).
    QString NewPendingDemo;
    Flag OpenPending = False;
    Flag Closing = False;
    Flag CloseCancelled = False;  // the save question was answered Cancel while closing
    Flag SaveAsPending = False;
    QString CurrentFolder;
    QString CurrentFile;
    float DrawingFileDate = 0.0f;

    // The only ways the parallel lists change length.
    void resizeDeviceLists(std::size_t length);
    void resizeLabelLists(std::size_t length);
    std::size_t deviceListLength() const { return DeviceKind.size(); }
    std::size_t labelListLength() const { return LabelCaption.size(); }

    // The snapshot of the current section texts.
    UndoSnapshot snapshot() const { return UndoSnapshot(DeviceStrings, LabelStrings); }
};

// The open drawing.
Drawing& drawing();

// Start-up initialisation of the open drawing, the tool state's defaults and
// the view: every list gets its first, empty entry.
void InitDrawing();

}  // namespace model
