#include "dialogs/frm_log.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "dialogs/dialog_window.h"
#include "model/drawing.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"
#include "platform/screen.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

namespace dialogs {

namespace {

const QString LogName = QStringLiteral("Error Log.txt");

QPointer<FrmLog>& instance()
{
    static QPointer<FrmLog> form;
    return form;
}

// The window's outer size in pixels; the border and the title bar are what
// the platform layer counts for every fixed dialog.
constexpr int OuterWidth = 800;
constexpr int OuterHeight = 640;
constexpr int BorderPixels = 3;
constexpr int CaptionPixels = 20;
constexpr double MarginTwips = 120;

// Copies from to to through a temporary file, so that an old copy at to is
// replaced only once the new one is complete; a read-only one all the same.
void copyOver(const QString& from, const QString& to)
{
    const QString target = platform::resolveCase(to);
    if (QFileInfo::exists(target)) platform::clearAttributes(target);
    platform::copyFileOverwrite(from, target);
}

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(platform::resolveCase(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(platform::resolveCase(b)).canonicalFilePath();
}

}  // namespace

FrmLog* frmLog() { return instance().data(); }

void showFrmLog() { showSingleDialog(instance()); }

FrmLog::FrmLog()
{
    setObjectName(QStringLiteral("frmLog"));
    setUpDialogWindow(this, QStringLiteral("Error Log"), 1000, 1000);
    menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    mnuFileOpen = file->addAction(QStringLiteral("&Open in Notepad"));
    mnuFileExport = file->addAction(QStringLiteral("E&xport"));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileExport->setObjectName(QStringLiteral("mnuFileExport"));
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(mnuFileOpen, &QAction::triggered, this,
            [this] { app::IgnoreErrors([this] { mnuFileOpen_Click(); }); });
    connect(mnuFileExport, &QAction::triggered, this,
            [this] { app::IgnoreErrors([this] { mnuFileExport_Click(); }); });
}

void FrmLog::Form_Load()
{
    // 800 by 640 pixels outside; the text box keeps a margin of 120 twips
    // on every side of the area below the menu bar.
    const int innerWidth = OuterWidth - 2 * BorderPixels;
    const int innerHeight = OuterHeight - 2 * BorderPixels - CaptionPixels;
    setFixedSize(innerWidth, innerHeight);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, innerWidth, menuHeight);
    const int margin = platform::twipsToPixelsX(MarginTwips);
    txtLog->setGeometry(margin, menuHeight + margin, innerWidth - 2 * margin, innerHeight - menuHeight - 2 * margin);
    // No log yet: the box stays empty.
    app::IgnoreErrors([this] {
        txtLog->setPlainText(platform::decodeWindows1252(
            platform::readWholeFile(platform::resolveCase(app::folders().DataFilesFolder + LogName))));
    });
}

void FrmLog::mnuFileOpen_Click()
{
    platform::openWithDefaultProgram(platform::resolveCase(app::folders().DataFilesFolder + LogName));
}

// Each copy is on its own: one that fails is skipped and the message comes
// all the same. No target is deleted before its copy is there, and a drawing
// that already lies in the data folder is left where it is. With no log
// there is nothing to send: the user is told so, and an older exported copy
// is not passed off as this one.
void FrmLog::mnuFileExport_Click()
{
    const app::AppFolders& f = app::folders();
    const model::Drawing& d = model::drawing();
    if (!QFileInfo(platform::resolveCase(f.DataFilesFolder + LogName)).isFile()) {
        platform::MsgBox(QStringLiteral("There is no error log to export: \"Data Files\" holds no \"Error Log.txt\"."),
                         platform::vbOKOnly, QStringLiteral("Exporting Error Log"));
        return;
    }
    app::IgnoreErrors([&] { copyOver(f.DataFilesFolder + LogName, f.DataFolder + LogName); });
    if (!d.CurrentFile.isEmpty() && !sameFile(d.CurrentFolder + d.CurrentFile, f.DataFolder + d.CurrentFile))
        app::IgnoreErrors([&] { copyOver(d.CurrentFolder + d.CurrentFile, f.DataFolder + d.CurrentFile); });
    platform::MsgBox(QStringLiteral("Error Log has been successfully exported to MyDocuments\\Voltrane\r\n"
                                    "Please attach the file ") +
                         d.CurrentFile + QStringLiteral(" to your email for further evaluation."),
                     platform::vbOKOnly, QStringLiteral("Error Log Transferred"));
}

}  // namespace dialogs
