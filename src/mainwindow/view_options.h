#pragma once
// Display settings put into effect on the main window: the grid, thick
// symbols, the black background and the illustration style, each with its
// Options-menu check mark; and the window caption.
namespace mainwindow {

void ApplyGridOption();
void ApplyThickSymbolsOption();
void ApplyBlackBackgroundOption();
void SetIllustrationStyle();
void UpdateCaption();

}  // namespace mainwindow
