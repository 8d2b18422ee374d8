#pragma once
// The main window's side of the drawing operations' window link: the status
// line, the caption, the file dialog and the end of the program reach the
// real windows through it. What it does not override stays in the link's
// memory until the main window shows it.
#include "model/window_link.h"

namespace mainwindow {

class MainWindowLink : public model::WindowLink {
public:
    void setStatus(const QString& text) override;
    bool fileDialogOpen() const override;
    void closeFileDialog() override;
    void showFileDialogSaveAs() override;
    void showFileDialogOpen() override;
    void updateCaption() override;
    void unloadAllAndEnd() override;
};

// Installs the one main-window link.
void installMainWindowLink();

}  // namespace mainwindow
