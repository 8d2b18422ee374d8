#pragma once
// The record fields of each element kind: what follows the kind key in an
// element's record line, in order, and which list of the drawing holds each
// field. The reader, the writer, AddElement and the dispatcher take an
// element's layout from here instead of comparing kind texts each.
#include "model/drawing.h"

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace model {

// What a kind is, as far as its record goes: the shapes the line, square,
// circle and arc tools place, and every device symbol.
enum class ElementShape : std::uint8_t { SavedLine, SavedSquare, Circle, SolidCircle, SemiCircle, Arc, Symbol };

// One stored field of an element, named after its list in Drawing.
enum class ElementField : std::uint8_t {
    X, Y, X1, Y1, X2, Y2, Radius, Direction, Color, Text, StartAngle, EndAngle, Aspect, ScaleX, ScaleY, Rotation, Flag
};

// How a field is held and written: singles as the runtime writes them in the
// user's locale, integers and colours as decimal integers, text with the
// separators blanked, flags as "True" or "False".
enum class FieldType : std::uint8_t { Single, Integer, Long, Text, Flag };

// The list of the drawing that holds a field; only the member of its type is set.
struct FieldList {
    FieldType type;
    std::vector<float> Drawing::*singles = nullptr;
    std::vector<std::int16_t> Drawing::*integers = nullptr;  // Integer and Flag
    std::vector<std::int32_t> Drawing::*longs = nullptr;
    std::vector<QString> Drawing::*texts = nullptr;
};

struct ElementLayout {
    ElementShape shape;
    // Written after the kind key, in this order; AddElement stores these.
    std::span<const ElementField> fields;
    // The reader takes the first this many; the rest are written only (a
    // circle's text and aspect, a semicircle's text).
    std::size_t fieldsRead;
};

// The shape of a kind key; any key that is not one of the five shapes is a symbol.
ElementShape elementShape(QStringView kind);
const ElementLayout& elementLayout(ElementShape shape);
inline const ElementLayout& elementLayout(QStringView kind) { return elementLayout(elementShape(kind)); }

bool hasField(const ElementLayout& layout, ElementField field);
// Where a field stands in the layout's fields; the size of them when it is not there.
std::size_t fieldIndex(const ElementLayout& layout, ElementField field);
const FieldList& fieldList(ElementField field);

// The line's and the square's text is the rest of the record, where "20"
// and "0" stand for no text.
inline bool hasShapeText(ElementShape shape)
{
    return shape == ElementShape::SavedLine || shape == ElementShape::SavedSquare;
}

}  // namespace model
