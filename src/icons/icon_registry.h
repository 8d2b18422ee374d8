#pragma once
// The button-picture routines, found by name. Every built-in palette picture
// is drawn at run time by one icon routine into the unit box of the
// button-picture surface (0 to 1 across and down), along the middle line
// Y = 0.5 from the left edge X = 0, in one colour, and nothing else.
//
// The index in icon_index.cpp lists every icon routine the palettes use, in
// its call shape, each line with its function. A line without a function
// (as a test may put in) draws nothing, and the palettes then show the
// button's caption as text instead of its picture. A new icon means a new
// routine and its index line: nothing else changes.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {
class Surface;
}

namespace icons {

// The three call shapes. Every argument is passed by reference and none is
// written; Text is never read.
using PlainIconRoutine = void (*)(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text);
using ScaledIconRoutine = void (*)(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text,
                                   float& ScaleX, float& ScaleY);
using VariantIconRoutine = void (*)(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text,
                                    float& ScaleX, float& ScaleY, float& IconVariant);

enum class IconForm { Plain, Scaled, Variant };

struct IconRoutine {
    const char* Name = "";
    IconForm Form = IconForm::Plain;
    PlainIconRoutine Plain = nullptr;
    ScaledIconRoutine Scaled = nullptr;
    VariantIconRoutine Variant = nullptr;

    bool built() const { return Plain || Scaled || Variant; }
};

// Index lines: plain("DrawTextIcon", &DrawTextIcon); without the function,
// plain("DrawTextIcon") names a routine that draws nothing.
constexpr IconRoutine plain(const char* name, PlainIconRoutine r = nullptr)
{
    return IconRoutine{name, IconForm::Plain, r, nullptr, nullptr};
}
constexpr IconRoutine scaled(const char* name, ScaledIconRoutine r = nullptr)
{
    return IconRoutine{name, IconForm::Scaled, nullptr, r, nullptr};
}
constexpr IconRoutine variant(const char* name, VariantIconRoutine r = nullptr)
{
    return IconRoutine{name, IconForm::Variant, nullptr, nullptr, r};
}

// Every icon routine the palettes know, built or not, in index order.
const std::vector<IconRoutine>& iconIndex();

// The routine of that name, or nullptr when no index line names it.
const IconRoutine* FindIcon(const QString& name);

// The names of the index lines that hold no routine, in index order (none
// in the shipped index).
QStringList MissingIcons();

// Puts a routine into the index in place of the line of the same name and
// returns that line; a name the index does not hold raises 5. For tools that
// draw icons of their own, such as tests.
IconRoutine RegisterIcon(const IconRoutine& routine);

// Draws icon `name` as the palettes call it: on obj with X 0, Y 0.5, colour
// 0 (black) and an empty text, the scaled forms with the two scales and the
// variant form also with the variant. False, and nothing drawn, when its
// index line holds no routine. An unknown name raises 5.
bool DrawButtonIcon(const QString& name, platform::Surface& obj, float scaleX = 1.0f, float scaleY = 1.0f,
                    float iconVariant = 0.0f);

}  // namespace icons
