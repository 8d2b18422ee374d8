/*
 * Maps each element kind key to a shape, each shape to the fields of its record line, and each
 * field to the list of Drawing that holds it. The reader, the writer and AddElement go from a kind
 * text through elementShape and elementLayout to a field list, then fetch the storage through
 * fieldList's member pointers. Layouts and Lists are indexed by enum value, so their order must
 * follow ElementShape and ElementField.
 */
#include "model/element_fields.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace model {
namespace {

using F = ElementField;

constexpr F LineFields[] = {F::X1, F::Y1, F::X2, F::Y2, F::Color, F::Text};
constexpr F SquareFields[] = {F::X, F::Y, F::X2, F::Y2, F::Color, F::Text};
// Circle and SolidCircle share these fields; with 4 read, the reader takes X, Y, Radius and Color.
constexpr F CircleFields[] = {F::X, F::Y, F::Radius, F::Color, F::Text, F::Aspect};
// With 5 read, a semicircle's Text is written but not read back.
constexpr F SemiCircleFields[] = {F::X, F::Y, F::Radius, F::Direction, F::Color, F::Text};
// All nine arc fields are read back.
constexpr F ArcFields[] = {F::X,    F::Y,          F::Radius,   F::Direction, F::Color,
                           F::Text, F::StartAngle, F::EndAngle, F::Aspect};
constexpr F SymbolFields[] = {F::X, F::Y, F::Color, F::Text, F::ScaleX, F::ScaleY, F::Rotation, F::Flag};

// In the order of ElementShape.
const ElementLayout Layouts[] = {
    {ElementShape::SavedLine, LineFields, std::size(LineFields)},
    {ElementShape::SavedSquare, SquareFields, std::size(SquareFields)},
    // The circle routines draw aspect 0 as 1, so text and aspect are not read.
    {ElementShape::Circle, CircleFields, 4},
    {ElementShape::SolidCircle, CircleFields, 4},
    {ElementShape::SemiCircle, SemiCircleFields, 5},
    {ElementShape::Arc, ArcFields, std::size(ArcFields)},
    {ElementShape::Symbol, SymbolFields, std::size(SymbolFields)},
};

// The kind text of each shape other than Symbol.
struct ShapeKey {
    const char16_t* kind;
    ElementShape shape;
};

const ShapeKey ShapeKeys[] = {
    {u"InsertSavedLine", ElementShape::SavedLine},   {u"InsertSavedSquare", ElementShape::SavedSquare},
    {u"InsertCircle", ElementShape::Circle},         {u"InsertSolidCircle", ElementShape::SolidCircle},
    {u"InsertSemiCircle", ElementShape::SemiCircle}, {u"InsertArc", ElementShape::Arc},
};

// Sets only the member that matches the type, as FieldList requires.
FieldList singles(std::vector<float> Drawing::*list) { return {FieldType::Single, list}; }
// Flags share the int16 lists with integers; the type argument alone marks them as Flag.
FieldList integers(std::vector<std::int16_t> Drawing::*list, FieldType type = FieldType::Integer)
{
    return {type, nullptr, list};
}

// In the order of ElementField.
const std::array<FieldList, 17> Lists = {
    singles(&Drawing::DeviceX),
    singles(&Drawing::DeviceY),
    singles(&Drawing::DeviceX1),
    singles(&Drawing::DeviceY1),
    singles(&Drawing::DeviceX2),
    singles(&Drawing::DeviceY2),
    singles(&Drawing::DeviceRadius),
    integers(&Drawing::DeviceDirection),
    FieldList{FieldType::Long, nullptr, nullptr, &Drawing::DeviceColor},
    FieldList{FieldType::Text, nullptr, nullptr, nullptr, &Drawing::DeviceText},
    singles(&Drawing::DeviceStartAngle),
    singles(&Drawing::DeviceEndAngle),
    singles(&Drawing::DeviceAspect),
    singles(&Drawing::DeviceScaleX),
    singles(&Drawing::DeviceScaleY),
    integers(&Drawing::DeviceRotation),
    integers(&Drawing::DeviceFlag, FieldType::Flag),
};

}  // namespace

// Compares exactly, letter case included, so "InsertArc" gives Arc while "insertarc", an empty key
// or any device key gives Symbol.
ElementShape elementShape(QStringView kind)
{
    for (const ShapeKey& k : ShapeKeys)
        if (kind == QStringView(k.kind)) return k.shape;
    return ElementShape::Symbol;
}

// The shape's enum value picks its entry in Layouts.
const ElementLayout& elementLayout(ElementShape shape) { return Layouts[static_cast<std::size_t>(shape)]; }

// std::find returns end when the field is absent, so the result is then fields.size(). A circle's
// Aspect gives 5, past its fieldsRead of 4, so it is written but not read.
std::size_t fieldIndex(const ElementLayout& layout, ElementField field)
{
    return static_cast<std::size_t>(std::find(layout.fields.begin(), layout.fields.end(), field) -
                                    layout.fields.begin());
}

// Looks at every written field, so a circle reports Text even though the reader never takes it.
bool hasField(const ElementLayout& layout, ElementField field)
{
    return fieldIndex(layout, field) < layout.fields.size();
}

// One entry per ElementField, in enum order.
const FieldList& fieldList(ElementField field) { return Lists[static_cast<std::size_t>(field)]; }

}  // namespace model
