#pragma once
// The vocabulary of built-in device kinds. Each row ties a palette caption
// (the Tag of a palette button) to a kind key: the key that arming stores in
// CurrentInsertKey, that the placed element is recorded under, and by which
// the redraw finds the drawing routine again. Arming, placement, the
// dispatcher and the cursor preview all follow this one table. Captions and
// keys are compared whole and case-sensitively.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace symbols {

struct DeviceKind {
    const char* caption = nullptr;  // nullptr: no palette caption arms the key
    const char* key = nullptr;
    const char* label = nullptr;  // attached label text; nullptr: none
    // Bit v set: MyRotation v has a drawing of its own. 0: one drawing for
    // every value of MyRotation.
    std::uint8_t variants = 0;
    bool onLibraryButton = true;
    // A caption that places through another routine than its key's own (the
    // three coil captions place InsertSpecialCoil with a fixed variant).
    const char* placedBy = nullptr;
    std::int16_t placedRotation = 0;
    // The drawing routine of the key; nullptr: the routine named as the key.
    const char* routine = nullptr;

    QString routineName() const { return QLatin1String(routine ? routine : key); }
    bool hasVariant(int rotation) const;
};

// What a canvas click does with a caption.
enum class Placement {
    DeviceRoutine,    // the row's routine (or placedBy) at the snapped point
    NewLine,          // DrawNewLine, "DrawWidth=2" with heavy lines; DashedLine = 0
    NewDashedLine,    // DrawNewLine with an empty style; DashedLine = 1
    NewSquare,        // DrawNewSquare with an empty style
    NewDashedSquare,  // DrawNewSquare with the style "3"
    Circle,           // InsertCircle with CircleRadius
    SolidCircle,      // InsertSolidCircle with CircleRadius
    Arc,              // InsertArc with ArcRadius, mode 0, ToolArcStart, ToolArcEnd
    TextLabel,        // AddTextLabel with the text tool's text
    TestSymbol,       // InsertTestSymbol at scale 1 by 1, MyRotation 0
    Nothing,          // "Switch, General"
    UserSymbol,       // no caption of the table: DrawUserSymbol
};

struct PlacementTarget {
    Placement placement = Placement::UserSymbol;
    const DeviceKind* kind = nullptr;  // the kind whose routine draws, for DeviceRoutine and TestSymbol
    std::int16_t rotation = 0;         // the fixed variant of a coil caption
    bool fixedRotation = false;
};

// Every kind key the dispatcher knows (164), in the table's order.
const DeviceKind* deviceKinds(int* count);
// The kind of a stored element's key; nullptr when the key is not in the table.
const DeviceKind* kindByKey(const QString& key);
// The device row of a palette caption ("Test Symbol" included); nullptr for
// tool captions and unknown captions.
const DeviceKind* kindByCaption(const QString& caption);

// The key a palette button arms: the caption's row key; "Switch, General"
// leaves currentKey as it is; a caption of no row gives "InsertUserSymbol".
QString ArmingKey(const QString& caption, const QString& currentKey);
// What a canvas click places for a dispatch caption.
PlacementTarget PlacementFor(const QString& dispatchCaption);

// Every caption that arms something (device rows, drawing tools, "Test Symbol",
// "Switch, General").
QStringList allCaptions();

}  // namespace symbols
