#pragma once
// The Symbol Manager: the window that shows the new symbol's button picture
// and takes its name, and the saving of the symbol into the current library.
// A save writes the definition and both pictures beside the files they
// replace and commits (usersymbols/symbol_files.h): a failure or a crash
// before that point leaves the old symbol, one after it the new one, each
// whole. The list file names a new symbol only after its files are in place.
#include "platform/surface_image.h"
#include "usersymbols/staging.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace usersymbols {

enum class SaveOutcome {
    NoName,    // nothing typed: nothing happens
    Refused,   // an existing name the user chose not to replace
    NotSaved,  // the name cannot be a file name, or a write failed; told
    Saved,
};

// Saves the symbol of the last creation (its definition text and the two
// pictures) under name into the current library and reloads the library.
// A symbol listed already under name in any letter case is replaced: its
// files and its one line take name as typed, the line at the end.
SaveOutcome SaveNewSymbol(const QString& name, const QImage& plain, const QImage& cyan);

class FrmUS : public QDialog {
public:
    FrmUS();
    ~FrmUS() override;

    QLabel* lblUserSymbol = nullptr;
    QLabel* lblSymbolName = nullptr;
    QLabel* picIconShow = nullptr;  // shows the preview surface's image
    QLineEdit* txtSymbolName = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSave = nullptr;

    platform::ImageSurface& picIcon() { return *picIcon_; }
    platform::ImageSurface& picCyanIcon() { return *picCyanIcon_; }
    platform::ImageSurface& picIconPreview() { return *picIconShow_; }

    // The three pictures get this size in twips and are cleared.
    void setPictureSize(float widthTwips, float heightTwips);
    // Draws the staged symbol on the three pictures.
    void drawPictures(StagingState& s);
    void showManager();

    void cmdSave_Click();
    void cmdExit_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshPreview();

    std::unique_ptr<platform::ImageSurface> picIcon_;
    std::unique_ptr<platform::ImageSurface> picIconShow_;
    std::unique_ptr<platform::ImageSurface> picCyanIcon_;
};

// The window, loaded on first use; nullptr while not loaded.
FrmUS& LoadSymbolManager();
FrmUS* SymbolManager();
void UnloadSymbolManager();
void HideSymbolManager();

}  // namespace usersymbols
