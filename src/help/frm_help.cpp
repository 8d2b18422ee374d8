/*
 * Builds the help window, keeps its controls in step with one another and shows the chosen topic,
 * asking about unsaved edits before the user leaves a topic. Controls are placed in twips and
 * converted to pixels. Each signal goes through run, so a failing handler is reported instead of
 * escaping. The window shares its state with the help store: the current, shown and edited topic,
 * and flags that tell a change made by the window from one made by the user. Form_Load must read
 * and load the file before a topic can be shown.
 */
#include "help/frm_help.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/screen.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace help {
namespace {

// The guarded pointer becomes null when the window deletes itself on close, so frmHelp then
// returns nullptr and showFrmHelp builds a new window.
QPointer<FrmHelp>& instance()
{
    static QPointer<FrmHelp> form;
    return form;
}

// The constructor arguments come before the parent, as in QGroupBox(title, parent). Positions are
// relative to the parent, so a control inside a group box is measured from that box's corner.
template <class T, class... Args>
T* place(QWidget* parent, const char* name, double left, double top, double width, double height, Args&&... args)
{
    auto* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                         platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
    return control;
}

// The topic list. A click on an entry runs the selection handling while the
// list is still taking the click; when that handling stays on the edited
// topic (Cancel on the save question) the list would go on to highlight the
// clicked entry under the other one's text, so after each mouse or key event
// the highlight goes back to the current entry.
class TopicList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    bool viewportEvent(QEvent* event) override
    {
        // The base class handles the event first, so the click has already moved the selection by
        // the time it is put back on the current entry.
        const bool handled = QListWidget::viewportEvent(event);
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick)
            highlightCurrent();
        return handled;
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QListWidget::keyPressEvent(event);
        highlightCurrent();
    }

private:
    void highlightCurrent()
    {
        // Leaves the selection alone when it already holds just the current entry. This avoids a
        // selection change on every mouse move.
        const QModelIndex current = currentIndex();
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (selected.size() == 1 && selected.front() == current) return;
        if (current.isValid())
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        else
            selectionModel()->clearSelection();
    }
};

// Inner size of the window as designed, in twips.
constexpr double DesignWidth = 6645;
// The constructor adds the menu bar's height to this, because the design height covers only the
// client area below the menus.
constexpr double DesignHeight = 7305;

}  // namespace

FrmHelp* frmHelp() { return instance().data(); }

void showFrmHelp()
{
    QPointer<FrmHelp>& form = instance();
    if (form.isNull()) {
        // Form_Load fills the list before centring; a window that is already open is only brought
        // forward.
        form = new FrmHelp();
        form->Form_Load();
        app::CenterForm(form);
    }
    platform::bringToFront(form);
}

// A window of its own, read beside the drawing or maximised over it: a
// click on the drawing brings the drawing forward, Help > Contents (F1)
// the help, and the help is minimised without the drawing.
FrmHelp::FrmHelp() : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help Contents"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::fontOf(QStringLiteral("Arial"), 8));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmHelpClient"));
    setCentralWidget(client);

    framTopics = place<QGroupBox>(client, "framTopics", 120, 180, 6375, 2175, QStringLiteral("Help Topics"));
    lstHelp = place<TopicList>(framTopics, "lstHelp", 180, 360, 6015, 1620);
    framSearch = place<QGroupBox>(client, "framSearch", 120, 2520, 6375, 795, QStringLiteral("Search"));
    lblSearch = place<QLabel>(framSearch, "lblSearch", 120, 360, 1000, 195, QStringLiteral("Search for..."));
    // The label is sized to its text, so the width given above does not clip it.
    lblSearch->adjustSize();
    txtSearch = place<QLineEdit>(framSearch, "txtSearch", 1200, 300, 1635, 285);
    cmdSearch_[0] = place<QPushButton>(framSearch, "cmdSearch0", 3120, 300, 1215, 285, QStringLiteral("Find Now"));
    cmdSearch_[1] = place<QPushButton>(framSearch, "cmdSearch1", 4440, 300, 1695, 285, QStringLiteral("Find Again"));
    framDesc = place<QGroupBox>(client, "framDesc", 120, 3480, 6375, 3675, QStringLiteral("Topic Description"));
    txtHelp = place<QPlainTextEdit>(framDesc, "txtHelp", 180, 360, 6015, 3195);
    txtHelp->setFont(platform::fontOf(QStringLiteral("Arial"), 9.75));
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    buildMenus();

    // currentRowChanged also fires when the code changes the row. Code that sets the row therefore
    // goes through selectQuietly or a QSignalBlocker, so the change is not taken as the user's
    // choice.
    connect(lstHelp, &QListWidget::currentRowChanged, this, [this] { run(&FrmHelp::lstHelp_Click); });
    connect(txtHelp, &QPlainTextEdit::textChanged, this, [this] { run(&FrmHelp::txtHelp_Change); });
    connect(cmdSearch_[0], &QPushButton::clicked, this, [this] { run(&FrmHelp::mnuEditFind_Click); });
    connect(cmdSearch_[1], &QPushButton::clicked, this, [this] { run(&FrmHelp::mnuEditFindAgain_Click); });
    // The filter on the client area catches its resizes for Form_Resize, and the filter on the
    // search box catches Enter.
    txtSearch->installEventFilter(this);
    client->installEventFilter(this);

    // Worked example at the design size: a client area 7305 twips high gives framDesc 7305 - 3630
    // = 3675 and txtHelp 7305 - 4110 = 3195 in Form_Resize. These match the sizes placed above.
    resize(platform::twipsToPixelsX(DesignWidth),
           platform::twipsToPixelsY(DesignHeight) + menuBar()->sizeHint().height());
    platform::noteFormLoaded(this, platform::Stacking::OwnWindow);
}

FrmHelp::~FrmHelp() = default;

void FrmHelp::buildMenus()
{
    auto item = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption, const char* keys,
                       void (FrmHelp::*handler)()) {
        action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // An empty keys string gives no shortcut; only its first character is tested.
        if (*keys) action->setShortcut(QKeySequence(QLatin1String(keys)));
        connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    item(file, mnuFileNewTopic, "mnuFileNewTopic", QStringLiteral("Create a &New Help Topic"), "Ctrl+N",
         &FrmHelp::mnuFileNewTopic_Click);
    item(file, mnuFilePrint, "mnuFilePrint", QStringLiteral("&Print Displayed Topic"), "Ctrl+P",
         &FrmHelp::mnuFilePrint_Click);
    item(file, mnuFileSave, "mnuFileSave", QStringLiteral("&Save Current Help File"), "Ctrl+S",
         &FrmHelp::mnuFileSave_Click);
    item(file, mnuFileCopy, "mnuFileCopy", QStringLiteral("Copy Selected Topic and Description"), "",
         &FrmHelp::mnuFileCopy_Click);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    item(edit, mnuEditRename, "mnuEditRename", QStringLiteral("&Rename Current Topic"), "Ctrl+R",
         &FrmHelp::mnuEditRename_Click);
    item(edit, mnuEditDeleteTopic, "mnuEditDeleteTopic", QStringLiteral("Delete Current Help Topic"), "Ctrl+D",
         &FrmHelp::mnuEditDeleteTopic_Click);
    item(edit, mnuEditFind, "mnuEditFind", QStringLiteral("&Find"), "Ctrl+F", &FrmHelp::mnuEditFind_Click);
    item(edit, mnuEditFindAgain, "mnuEditFindAgain", QStringLiteral("Find A&gain"), "Ctrl+G",
         &FrmHelp::mnuEditFindAgain_Click);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    item(options, mnuOptRefresh, "mnuOptRefresh", QStringLiteral("&Refresh Help Topics"), "",
         &FrmHelp::mnuOptRefresh_Click);
    // Help on Search is an action placed straight on the menu bar, with no menu under it.
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help on Search"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, [this] { run(&FrmHelp::mnuHelp_Click); });
}

void FrmHelp::run(void (FrmHelp::*handler)())
{
    app::ReportAndStop(QStringLiteral("Help Contents"), [this, handler] { (this->*handler)(); });
}

void FrmHelp::Form_Load()
{
    // Find Again stays off until a search has found something to continue from.
    cmdSearch_[1]->setEnabled(false);
    mnuEditFindAgain->setEnabled(false);
    ReadHelpFile();
    LoadHelpTopics(*this);
    // The caption keeps "Topic Description" until a topic is chosen.
    showCurrentTopic(false);
}

void FrmHelp::Form_Resize()
{
    const QWidget* client = centralWidget();
    // The sizes come from the client area, which excludes the menu bar. The width test uses the
    // outer frame instead.
    const double scaleWidth = platform::pixelsToTwipsX(client->width());
    const double scaleHeight = platform::pixelsToTwipsY(client->height());
    const double width = platform::pixelsToTwipsX(frameGeometry().width());
    // A size that would come out negative (a tiny or minimised window) is
    // left as it was.
    auto setHeight = [](QWidget* w, double twips) {
        if (twips >= 0) w->resize(w->width(), platform::twipsToPixelsY(twips));
    };
    auto setWidth = [](QWidget* w, double twips) {
        if (twips >= 0) w->resize(platform::twipsToPixelsX(twips), w->height());
    };
    setHeight(framDesc, scaleHeight - 3630);
    setHeight(txtHelp, scaleHeight - 4110);
    // Once the frame is wider than 11790 twips, the description box and text stop growing. Their
    // widths stay at 11540 and 11160.
    if (width > 11790) {
        setWidth(framDesc, 11540);
        setWidth(txtHelp, 11160);
    } else {
        setWidth(framDesc, scaleWidth - 250);
        setWidth(txtHelp, scaleWidth - 630);
    }
}

void FrmHelp::Form_Unload() { helpStore().OriginalHelpMode = False; }

void FrmHelp::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    // Form_QueryUnload sets cancel when the user keeps the edit or the save is refused, and the
    // close is then ignored.
    app::ReportAndStop(QStringLiteral("Help Contents"), [&] { Form_QueryUnload(cancel); });
    if (cancel) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

bool FrmHelp::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is watched on the client widget, not the main window, so the heights are measured
    // without the menu bar.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        run(&FrmHelp::Form_Resize);
    } else if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in the search box passes the Return key code with no Shift to
            // txtSearch_KeyDown. The event still goes on to the line edit.
            app::ReportAndStop(QStringLiteral("Help Contents"), [&] { txtSearch_KeyDown(13, 0); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString FrmHelp::helpText() const
{
    // A Qt document's raw text separates blocks with U+2029 and soft breaks with U+2028. Both
    // become CR LF, so "a" U+2029 "b" comes out as "a\r\nb".
    QString text = txtHelp->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void FrmHelp::setHelpText(const QString& text)
{
    QString shown = text;
    // CR LF is replaced before a lone CR, so each break becomes one newline and never two.
    // setPlainText then runs txtHelp_Change at once, which is why callers set ShowingHelpTopic
    // around this call.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    txtHelp->setPlainText(shown);
}

QStringList FrmHelp::displayedLines() const
{
    QStringList lines;
    QTextDocument* doc = txtHelp->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Blocks that have scrolled out of view may not be laid out yet. Forcing their layout
        // makes the wrapping match the current width of the text box.
        if (layout) layout->ensureBlockLayout(block);
        const QTextLayout* shown = block.layout();
        if (!shown || shown->lineCount() == 0) {
            // A block with no laid-out lines is given as one whole line.
            lines << block.text();
            continue;
        }
        for (int i = 0; i < shown->lineCount(); ++i) {
            const QTextLine line = shown->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    if (lines.isEmpty()) lines << QString();
    return lines;
}

void FrmHelp::selectQuietly(int row)
{
    // No row change means no signal would follow to clear IgnoreListClick. The flag would then be
    // left set and would swallow the user's next real click.
    if (lstHelp->currentRow() == row) return;
    IgnoreListClick = True;
    lstHelp->setCurrentRow(row);
    IgnoreListClick = False;
}

int FrmHelp::entryOf(const QString& title) const
{
    for (int row = 0; row < lstHelp->count(); ++row)
        if (lstHelp->item(row)->text() == title) return row;
    return -1;
}

// ------------------------------------------------------------ showing a topic

int FrmHelp::askSaveQuestion()
{
    return platform::MsgBox(QStringLiteral("The Help File has been modified. Do you wish to save the changes?"),
                            platform::vbYesNoCancel, QStringLiteral("Help File has been Modified."));
}

void FrmHelp::lstHelp_Click()
{
    HelpStore& s = helpStore();
    if (IgnoreListClick) {
        IgnoreListClick = False;
        return;
    }
    // While the topics are being loaded, list changes come from the code filling the list, so the
    // topic is neither shown nor saved.
    if (s.LoadingHelpTopics) return;
    // The topic current before the click, which is restored when the user cancels.
    const int noted = s.CurrentHelpTopic;
    s.CurrentHelpTopic = std::int16_t(lstHelp->currentRow());
    // Row -1 means the list was emptied. CurrentHelpTopic falls back to 0 and nothing is shown.
    if (s.CurrentHelpTopic == -1) {
        s.CurrentHelpTopic = 0;
        return;
    }
    // A pending new topic comes first. Yes saves it and shows the clicked topic, No drops its
    // entry, and Cancel keeps it.
    if (s.NewTopicPending) {
        const int answer = askSaveQuestion();
        if (answer == platform::vbCancel) return stayOnEditedTopic(noted);
        if (answer == platform::vbYes) {
            // The chosen entry is shown in its place after the new topic
            // has joined the sorted list.
            if (!saveAndReload(s.CurrentHelpTopic)) stayOnEditedTopic(noted);
            return;
        }
        s.NewTopicPending = False;
        const int chosen = s.CurrentHelpTopic;
        dropPendingEntry();
        // Choosing the dropped entry itself shows the topic current before.
        if (chosen >= s.HelpTopicCount) {
            s.CurrentHelpTopic = std::int16_t(noted < s.HelpTopicCount ? noted : 0);
            const QSignalBlocker quiet(lstHelp);
            lstHelp->setCurrentRow(s.HelpTopicCount > 0 ? s.CurrentHelpTopic : -1);
        }
    } else if (s.HelpModified) {
        const int answer = askSaveQuestion();
        if (answer == platform::vbCancel) return stayOnEditedTopic(noted);
        if (answer == platform::vbYes) {
            // The save is pointed at the edited topic, not the clicked one. A shown row that is
            // out of range falls back to the topic noted before the click.
            const bool shownExists = s.ShownHelpTopic >= 0 && s.ShownHelpTopic < s.HelpTopicCount;
            const int chosen = s.CurrentHelpTopic;
            s.CurrentHelpTopic = std::int16_t(shownExists ? s.ShownHelpTopic : noted);
            // The topic just saved stays shown; the chosen one is not.
            if (!saveAndReload(s.CurrentHelpTopic)) {
                s.CurrentHelpTopic = std::int16_t(chosen);
                stayOnEditedTopic(noted);
            }
            return;
        }
        // No throws the edit away, and the clicked topic is shown below.
        s.HelpModified = False;
    }
    s.ShownHelpTopic = std::int16_t(lstHelp->currentRow());
    s.EditedTopicTitle = s.ShownHelpTopic >= 0 ? lstHelp->item(s.ShownHelpTopic)->text() : QString();
    // ShowingHelpTopic keeps the text change from counting as a user edit in txtHelp_Change.
    s.ShowingHelpTopic = True;
    // QList::value gives an empty string for a position that is out of range.
    setHelpText(s.HelpBodies.value(s.CurrentHelpTopic));
    framDesc->setTitle(s.HelpTitles.value(s.CurrentHelpTopic));
    s.ShowingHelpTopic = False;
}

void FrmHelp::stayOnEditedTopic(int previousTopic)
{
    HelpStore& s = helpStore();
    // The edited entry: a pending new topic's (the last), else the shown
    // one when it still bears the edited title, else the first so named.
    int row = -1;
    if (s.NewTopicPending && lstHelp->count() > s.HelpTopicCount)
        row = lstHelp->count() - 1;
    else if (s.ShownHelpTopic >= 0 && s.ShownHelpTopic < lstHelp->count() &&
             lstHelp->item(s.ShownHelpTopic)->text() == s.EditedTopicTitle)
        row = s.ShownHelpTopic;
    else
        row = entryOf(s.EditedTopicTitle);
    if (row >= 0) selectQuietly(row);
    // Putting back the edited text runs txtHelp_Change, which leaves HelpModified set for a stored
    // topic. The save question is therefore asked again on the next switch.
    s.CurrentHelpTopic = std::int16_t(previousTopic);
    setHelpText(s.EditedTopicText);
    txtHelp->setFocus();
}

int FrmHelp::topicOnScreen() const
{
    const HelpStore& s = helpStore();
    return s.NewTopicPending ? s.HelpTopicCount : s.CurrentHelpTopic;
}

bool FrmHelp::saveAndReload(int follow)
{
    const SaveResult saved = SaveHelpFile(*this);
    if (saved == SaveResult::Refused) return false;
    const HelpStore& s = helpStore();
    // The topic's block is looked up before the file is read again, and only when the save
    // actually wrote the file. A position out of range gives -1, and the reload then stays at the
    // current position.
    reloadTopics(saved == SaveResult::Written && follow >= 0 ? s.HelpTopicBlocks.value(follow, -1) : -1);
    return true;
}

void FrmHelp::reloadTopics(int block)
{
    ReadHelpFile();
    LoadHelpTopics(*this);
    HelpStore& s = helpStore();
    // indexOf finds where the sort placed that block. If block 7 now stands first,
    // CurrentHelpTopic becomes 0. A block that is gone leaves CurrentHelpTopic as it was.
    const qsizetype at = block < 0 ? -1 : s.HelpTopicBlocks.indexOf(block);
    if (at >= 0) s.CurrentHelpTopic = std::int16_t(at);
    showCurrentTopic(true);
}

void FrmHelp::showCurrentTopic(bool named)
{
    HelpStore& s = helpStore();
    const int current = s.CurrentHelpTopic;
    // A current position that is beyond the stored topics or the list gives row -1. That clears
    // the selection and shows empty text.
    const int row = current >= 0 && current < s.HelpTopicCount && current < lstHelp->count() ? current : -1;
    selectQuietly(row);
    s.ShownHelpTopic = std::int16_t(row);
    s.EditedTopicTitle = row >= 0 ? lstHelp->item(row)->text() : QString();
    s.ShowingHelpTopic = True;
    setHelpText(s.HelpBodies.value(row));
    s.ShowingHelpTopic = False;
    // A new topic's title leaves the topics' frame once it is saved or dropped.
    framTopics->setTitle(QStringLiteral("Help Topics"));
    // Without named, the description keeps the caption it had; Form_Load uses this to keep "Topic
    // Description".
    if (named) framDesc->setTitle(row >= 0 ? s.HelpTitles.value(row) : QStringLiteral("Topic Description"));
}

}  // namespace help
