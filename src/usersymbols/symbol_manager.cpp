#include "usersymbols/symbol_manager.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "model/drawing.h"
#include "palette/palette_library.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/text_codec.h"
#include "usersymbols/definition.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_pictures.h"
#include "usersymbols/user_buttons.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace usersymbols {

namespace {

constexpr platform::Color Cyan = 0x00FFFF00;  // blue and green

// One file of the symbol being saved: written to a side name first, the
// file it replaces kept aside until the whole save has gone through.
struct PendingFile {
    QString target;  // the final path
    QString fresh;   // the new content, written beside it
    QString kept;    // the replaced file while the save goes on ("" when none)
};

void writePicture(const QImage& image, const QString& path)
{
    if (image.isNull() || !image.save(path, "BMP")) platform::raiseError(75, QStringLiteral("Path/File access error"));
}

// Puts every written file in place, keeping what it replaces (any letter
// case of the same name) aside.
void putInPlace(std::vector<PendingFile>& files)
{
    for (PendingFile& f : files) {
        const QString existing = platform::resolveCase(f.target);
        if (QFileInfo::exists(existing)) {
            f.kept = existing + QStringLiteral(".replaced");
            platform::clearAttributes(existing);
            if (QFileInfo::exists(f.kept)) platform::deleteFile(f.kept);
            platform::renameFile(existing, f.kept);
        }
        platform::renameFile(f.fresh, f.target);
        f.fresh.clear();
    }
}

// Undoes a save that failed part way: the new files go, the replaced ones
// come back under their own names.
void rollBack(const std::vector<PendingFile>& files)
{
    for (const PendingFile& f : files) {
        app::IgnoreErrors([&] {
            if (!f.fresh.isEmpty() && QFileInfo::exists(f.fresh)) platform::deleteFile(f.fresh);
            if (f.fresh.isEmpty() && QFileInfo::exists(f.target)) platform::deleteFile(f.target);
            if (!f.kept.isEmpty()) platform::renameFile(f.kept, f.kept.chopped(QStringLiteral(".replaced").size()));
        });
    }
}

void reloadLibrary()
{
    app::IgnoreErrors([] { ReadLibraryStructure(); });
    app::IgnoreErrors([] { LoadUserSymbols(); });
    app::IgnoreErrors([] { ShowUserSymbolButtons(); });
}

int pixels(float twips, float twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

QPointer<FrmUS>& loaded()
{
    static QPointer<FrmUS> window;
    return window;
}

}  // namespace

SaveOutcome SaveNewSymbol(const QString& name, const QImage& plain, const QImage& cyan)
{
    if (name.isEmpty()) return SaveOutcome::NoName;
    // The name becomes three file names: checked before anything is written.
    if (!IsSafeSymbolName(name)) {
        platform::MsgBox(QStringLiteral("\"") + name +
                             QStringLiteral("\" cannot be used as a file name. Please enter another name."),
                         platform::vbOKOnly, QStringLiteral("Saving Symbol"));
        return SaveOutcome::NotSaved;
    }
    LibraryState& lib = library();
    const QString folder = lib.CurrentLibraryFolder;
    app::IgnoreErrors([] { QDir().mkpath(app::folders().DataFolder + QStringLiteral("User Symbols")); });

    bool replacing = false;
    if (QFileInfo::exists(platform::resolveCase(folder + name + QStringLiteral(".bmp")))) {
        if (platform::MsgBox(QStringLiteral("File already exists. Overwrite?"), platform::vbYesNo,
                             QStringLiteral("Duplicate File Name")) != platform::vbYes)
            return SaveOutcome::Refused;
        replacing = true;
    }

    const QString text = definition().SymbolDefinitionText;
    std::vector<PendingFile> files{{folder + name + QStringLiteral(".bmp"), {}, {}},
                                   {folder + name + QStringLiteral("_Cyan.bmp"), {}, {}}};
    if (!text.isEmpty()) files.push_back({folder + name + QStringLiteral(".uds"), {}, {}});
    const QStringList namesBefore = lib.UserSymbolNames;
    try {
        for (PendingFile& f : files) f.fresh = f.target + QStringLiteral(".new");
        writePicture(plain, files[0].fresh);
        writePicture(cyan, files[1].fresh);
        if (files.size() > 2) platform::replaceFile(files[2].fresh, platform::encodeWindows1252(text));
        putInPlace(files);

        if (replacing) {
            for (int i = 0; i < lib.UserSymbolCount && i < lib.UserSymbolNames.size(); ++i) {
                if (lib.UserSymbolNames[i] == name) {
                    lib.UserSymbolNames[i].clear();
                    break;
                }
            }
        }
        lib.appendSymbol(name, name + QStringLiteral(".uds"), text, plain, cyan);
        WriteLibraryStructure();
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        rollBack(files);
        lib.UserSymbolNames = namesBefore;
        model::Drawing& d = model::drawing();
        d.SaveAsPending = model::False;
        d.CaptionMode = 0;
        app::ReportError(QStringLiteral("Saving Symbol"), e);
        reloadLibrary();
        return SaveOutcome::NotSaved;
    }
    for (const PendingFile& f : files)
        if (!f.kept.isEmpty()) app::IgnoreErrors([&] { platform::deleteFile(f.kept); });
    if (!text.isEmpty()) platform::MsgBox(QStringLiteral("Symbol Saved"), platform::vbOKOnly);
    reloadLibrary();
    return SaveOutcome::Saved;
}

FrmUS::FrmUS()
{
    setObjectName(QStringLiteral("frmUS"));
    setWindowTitle(QStringLiteral("Symbol Manager"));
    // The fixed places below are measured for this 8-point face; the
    // desktop's larger default would cut the captions off.
    setFont(QFont(QStringLiteral("Arial"), 8));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const platform::ScreenMetrics screen = platform::screenMetrics();
    const float tx = screen.TwipsPerPixelX, ty = screen.TwipsPerPixelY;
    auto place = [&](QWidget* w, float left, float top, float width, float height) {
        w->setGeometry(pixels(left, tx), pixels(top, ty), pixels(width, tx), pixels(height, ty));
    };
    setFixedSize(pixels(3330, tx), pixels(2325, ty));

    const QSize side(pixels(375, tx), pixels(375, ty));
    picIcon_ = std::make_unique<platform::ImageSurface>(platform::SurfaceKind::ButtonPicture, QStringLiteral("picIcon"), side);
    picIconShow_ =
        std::make_unique<platform::ImageSurface>(platform::SurfaceKind::ButtonPicture, QStringLiteral("picIconShow"), side);
    picCyanIcon_ =
        std::make_unique<platform::ImageSurface>(platform::SurfaceKind::ButtonPicture, QStringLiteral("picCyanIcon"), side);
    picIcon_->setBackColor(palette::ButtonFaceColor());
    picIconShow_->setBackColor(palette::ButtonFaceColor());
    picCyanIcon_->setBackColor(Cyan);

    picIconShow = new QLabel(this);
    picIconShow->setObjectName(QStringLiteral("picIconShow"));
    place(picIconShow, 2640, 360, 375, 375);
    lblUserSymbol = new QLabel(QStringLiteral("Button Icon will Appear as..."), this);
    place(lblUserSymbol, 240, 420, 2055, 255);
    lblSymbolName = new QLabel(QStringLiteral("Enter Name for Symbol Below"), this);
    place(lblSymbolName, 240, 900, 2835, 255);
    txtSymbolName = new QLineEdit(this);
    txtSymbolName->setObjectName(QStringLiteral("txtSymbolName"));
    place(txtSymbolName, 240, 1320, 2835, 315);
    cmdExit = new QPushButton(QStringLiteral("Cancel"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    place(cmdExit, 240, 1800, 855, 315);
    cmdSave = new QPushButton(QStringLiteral("Save Symbol"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    place(cmdSave, 1140, 1800, 1935, 315);
    for (QPushButton* b : {cmdExit, cmdSave}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdSave, &QPushButton::clicked, this, [this] { app::IgnoreErrors([this] { cmdSave_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { app::IgnoreErrors([this] { cmdExit_Click(); }); });
    connect(txtSymbolName, &QLineEdit::returnPressed, this,
            [this] { app::IgnoreErrors([this] { cmdSave_Click(); }); });
    refreshPreview();
}

FrmUS::~FrmUS() = default;

void FrmUS::setPictureSize(float widthTwips, float heightTwips)
{
    const platform::ScreenMetrics screen = platform::screenMetrics();
    const QSize side(pixels(widthTwips, screen.TwipsPerPixelX), pixels(heightTwips, screen.TwipsPerPixelY));
    for (platform::ImageSurface* p : {picIcon_.get(), picIconShow_.get(), picCyanIcon_.get()}) {
        p->resize(side);
        p->Cls();
    }
    picIconShow->resize(side);
    refreshPreview();
}

void FrmUS::drawPictures(StagingState& s)
{
    for (platform::ImageSurface* p : {picIconShow_.get(), picIcon_.get(), picCyanIcon_.get()})
        app::IgnoreErrors([&] { DrawSymbolPicture(*p, s); });
    refreshPreview();
}

void FrmUS::showManager()
{
    show();
    raise();
    txtSymbolName->setFocus();
}

void FrmUS::refreshPreview() { picIconShow->setPixmap(QPixmap::fromImage(picIconShow_->image())); }

void FrmUS::cmdSave_Click()
{
    switch (SaveNewSymbol(txtSymbolName->text(), picIcon_->image(), picCyanIcon_->image())) {
    case SaveOutcome::Saved: UnloadSymbolManager(); break;
    case SaveOutcome::Refused:
    case SaveOutcome::NotSaved: txtSymbolName->setFocus(); break;
    case SaveOutcome::NoName: break;
    }
}

void FrmUS::cmdExit_Click() { UnloadSymbolManager(); }

void FrmUS::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // A frame one pixel outside the preview.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(picIconShow->geometry().adjusted(-1, -1, 0, 0));
}

FrmUS& LoadSymbolManager()
{
    QPointer<FrmUS>& window = loaded();
    if (!window) window = new FrmUS();
    return *window;
}

FrmUS* SymbolManager() { return loaded().data(); }

void UnloadSymbolManager()
{
    QPointer<FrmUS>& window = loaded();
    if (!window) return;
    FrmUS* w = window.data();
    window.clear();
    w->hide();
    w->deleteLater();
}

void HideSymbolManager()
{
    if (FrmUS* w = SymbolManager()) w->hide();
}

}  // namespace usersymbols
