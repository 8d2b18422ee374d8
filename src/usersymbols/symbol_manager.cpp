#include "usersymbols/symbol_manager.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "model/drawing.h"
#include "palette/palette_library.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/text_codec.h"
#include "usersymbols/definition.h"
#include "usersymbols/libraries.h"
#include "usersymbols/library_state.h"
#include "usersymbols/symbol_files.h"
#include "usersymbols/symbol_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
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

// The picture as the bytes of a bitmap file.
QByteArray bitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        platform::raiseError(75, QStringLiteral("Path/File access error"));
    return bytes;
}

int pixels(float twips, float twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

// The files of name that are files of another of the listed symbols, each
// with those symbols, as the refusal tells it; empty when there are none.
// Names overlap: "Motor_Cyan.bmp" is Motor's pressed picture and Motor_Cyan's
// plain one.
QString filesOfOtherSymbols(const QString& name, QStringList listed)
{
    listed.removeIf([&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
    QStringList claimed;
    for (const QString& ending : SymbolFileEndings) {
        const QStringList owners = OwnersOfFile(name + ending, listed);
        if (!owners.isEmpty())
            claimed.append(QStringLiteral("\"") + name + ending + QStringLiteral("\" is a file of the symbol \"") +
                           owners.join(QStringLiteral("\" and of the symbol \"")) + QLatin1Char('"'));
    }
    return claimed.join(QStringLiteral(", and "));
}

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

    // A new symbol never takes the place of a file another listed symbol has.
    const QStringList linesBefore = lib.listLines();
    const QString claimed = filesOfOtherSymbols(name, linesBefore);
    if (!claimed.isEmpty()) {
        platform::MsgBox(QStringLiteral("\"") + name + QStringLiteral("\" cannot be saved: ") + claimed +
                             QStringLiteral(". Please enter another name."),
                         platform::vbOKOnly, QStringLiteral("Saving Symbol"));
        return SaveOutcome::Refused;
    }

    if (QFileInfo::exists(platform::resolveCase(folder + name + QStringLiteral(".bmp"))) &&
        platform::MsgBox(QStringLiteral("File already exists. Overwrite?"), platform::vbYesNo,
                         QStringLiteral("Duplicate File Name")) != platform::vbYes)
        return SaveOutcome::Refused;

    const QString text = definition().SymbolDefinitionText;
    const QStringList namesBefore = lib.UserSymbolNames;
    const std::vector<LibraryState::UnloadedLine> unloadedBefore = lib.UnloadedLines;
    const bool listedBefore = linesBefore.contains(name, Qt::CaseInsensitive);
    bool committed = false;
    bool listed = false;
    try {
        // The new files are written whole beside the old ones and the save
        // commits; until that point a failure or a crash leaves the old
        // symbol, from then on its new files. The list names the symbol only
        // once they are in place, so that it never names a symbol whose
        // files a crash took away: a crash before the list is written leaves
        // a new name unlisted (the old set of symbols), a replaced one listed
        // where it was.
        RecoverSymbolFolder(folder);
        StageSymbolFile(folder, name + SymbolFileEndings[0], bitmapBytes(plain));
        StageSymbolFile(folder, name + SymbolFileEndings[1], bitmapBytes(cyan));
        if (!text.isEmpty()) StageSymbolFile(folder, name + SymbolFileEndings[2], platform::encodeWindows1252(text));
        CommitSymbolSave(folder, name);
        committed = true;
        FinishSymbolSave(folder, name);
        // The files are the name's as typed now (those of its old spelling
        // went with the renames), and so is its one line: every line that
        // named them, in whatever letter case, loaded or not (too large),
        // gives way to the name as typed at the end of the list.
        for (int i = 0; i < lib.UserSymbolCount && i < lib.UserSymbolNames.size(); ++i)
            if (lib.UserSymbolNames[i].compare(name, Qt::CaseInsensitive) == 0) lib.UserSymbolNames[i].clear();
        std::erase_if(lib.UnloadedLines, [&](const LibraryState::UnloadedLine& line) {
            return line.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        lib.appendSymbol(name, name + SymbolFileEndings[2], text, plain, cyan);
        WriteLibraryStructure();
        listed = true;
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        if (!committed) app::IgnoreErrors([&] { AbandonSymbolSave(folder, name); });
        lib.UserSymbolNames = namesBefore;
        lib.UnloadedLines = unloadedBefore;
        model::Drawing& d = model::drawing();
        d.SaveAsPending = model::False;
        d.CaptionMode = 0;
        app::ReportError(QStringLiteral("Saving Symbol"), e);
        // A committed save that could not be finished here is finished by
        // the reload: a symbol listed already is then the new one, while a
        // new name stays unlisted.
        ReloadCurrentLibrary();
        return listed || (committed && listedBefore) ? SaveOutcome::Saved : SaveOutcome::NotSaved;
    }
    if (!text.isEmpty()) platform::MsgBox(QStringLiteral("Symbol Saved"), platform::vbOKOnly);
    ReloadCurrentLibrary();
    return SaveOutcome::Saved;
}

FrmUS::FrmUS()
{
    setObjectName(QStringLiteral("frmUS"));
    setWindowTitle(QStringLiteral("Symbol Manager"));
    // The fixed places below are measured for this 8-point face; the
    // desktop's larger default would cut the captions off.
    setFont(platform::fontOf(QStringLiteral("Arial"), 8));
    platform::frameAsDialog(this);
    platform::keepAboveMainForm(this);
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
    platform::bringToFront(this);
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
