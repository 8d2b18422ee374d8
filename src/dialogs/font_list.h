#pragma once
// The font list of the text properties dialog: the installed font families
// in alphabetical order.
class QComboBox;

namespace dialogs {

// Replaces the list of the combo box by the names of the installed font
// families, sorted alphabetically with letter case ignored. Every name
// reported is added. The box's own text is left alone.
void LoadFontNames(QComboBox& box);

}  // namespace dialogs
