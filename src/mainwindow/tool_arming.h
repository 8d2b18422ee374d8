#pragma once
// Pressing a palette button arms its tool: the button looks pressed and the
// one before released, and the tool state holds the button, its caption and
// the kind key its caption arms, until another button is pressed or the
// drawing is reset.
#include <QString>

#include <cstdint>

namespace mainwindow {

class FrmVT;

// The status-line prompt for a newly armed button: its caption name, and
// what to do next by the tool caption tag (empty for a user symbol).
QString ArmedPrompt(const QString& name, const QString& tag);

void cmdSym_Click(FrmVT& form, std::int16_t Index);

// Gives palette button `index` its plain picture: a built-in button that of
// its chosen variant, a user button that of its symbol; -1 (none) is left.
void ShowButtonReleased(FrmVT& form, std::int16_t index);

// Routes the clicks of every palette button loaded so far to cmdSym_Click.
void RoutePaletteClicks(FrmVT& form);

}  // namespace mainwindow
