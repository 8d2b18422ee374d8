#pragma once
// frmHelp, "Help Contents": the help window. A sorted list of the topic
// titles, the chosen topic's text under its title, a search through the
// topic texts, printing and copying of the shown topic, and the commands
// that create, rename, delete and save topics. Not modal; sizable.
// Split by aspect: frm_help.cpp (the window, layout, showing a topic),
// frm_help_search.cpp (search, printing, copying), frm_help_edit.cpp (the
// editing commands and closing).
#include "help/help_store.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace help {

class FrmHelp final : public QMainWindow {
    Q_OBJECT

public:
    FrmHelp();
    ~FrmHelp() override;

    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(bool& Cancel);
    void Form_Unload();
    void lstHelp_Click();
    void cmdSearch_Click(int Index);
    void mnuEditFind_Click();
    void mnuEditFindAgain_Click();
    void txtSearch_KeyDown(int KeyCode, int Shift);
    void txtHelp_Change();
    void mnuFileNewTopic_Click();
    void mnuFilePrint_Click();
    void mnuFileSave_Click();
    void mnuFileCopy_Click();
    void mnuEditRename_Click();
    void mnuEditDeleteTopic_Click();
    void mnuOptRefresh_Click();
    void mnuHelp_Click();

    QGroupBox* framTopics = nullptr;
    QListWidget* lstHelp = nullptr;
    QGroupBox* framSearch = nullptr;
    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch(int Index) const { return cmdSearch_.at(Index); }
    QGroupBox* framDesc = nullptr;
    QPlainTextEdit* txtHelp = nullptr;

    QAction* mnuFileNewTopic = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileCopy = nullptr;
    QAction* mnuEditRename = nullptr;
    QAction* mnuEditDeleteTopic = nullptr;
    QAction* mnuEditFind = nullptr;
    QAction* mnuEditFindAgain = nullptr;
    QAction* mnuOptRefresh = nullptr;
    QAction* mnuHelp = nullptr;

    Flag IgnoreListClick = False;
    std::int16_t SearchTopic = 0;
    std::int32_t SearchStart = 1;

    // The text box's text with CR LF line breaks, as the store keeps texts;
    // setting it runs the change handling at once.
    QString helpText() const;
    void setHelpText(const QString& text);
    // The text box's lines as it shows them at its width, wrapped lines
    // apart, without their line breaks; an empty text is one empty line.
    QStringList displayedLines() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // Runs a handler; a failure is reported and goes no further.
    void run(void (FrmHelp::*handler)());
    // Selects an entry as the window's own doing, so that the selection does
    // not count as the user's choice. Nothing is set when the entry is
    // already selected, since no selection handling follows then.
    void selectQuietly(int row);
    // The first entry from the top whose text is title, or -1.
    int entryOf(const QString& title) const;
    // Cancel on the save question: back to the edited entry and its text.
    void stayOnEditedTopic(int previousTopic);
    void dropPendingEntry();
    // The question asked before unsaved changes are left, on switching
    // topics and on closing.
    static int askSaveQuestion();
    // The list position of the topic on screen: a pending new topic stands
    // after the stored ones.
    int topicOnScreen() const;
    // SaveHelpFile, then the file read and loaded again with the topic that
    // stood at list position follow shown again, wherever the sort puts it
    // (-1: whichever topic now stands at the current position). False when
    // the save was refused and nothing was reloaded.
    bool saveAndReload(int follow);
    // Reads and loads the file; shows the topic the file holds as block
    // (0 for the first), or the one at the current position when it is -1
    // or gone.
    void reloadTopics(int block = -1);
    // After a load: the list's selection, the text box, ShownHelpTopic and
    // EditedTopicTitle, and with named the description's caption, all come
    // to the topic at CurrentHelpTopic.
    void showCurrentTopic(bool named);
    // Puts the hit in topic i at character p (from 1) on screen; false when
    // the user kept the edited topic.
    bool showHit(int i, qsizetype p, qsizetype length);

    std::array<QPushButton*, 2> cmdSearch_{};
};

// The help window while it is open, else nullptr.
FrmHelp* frmHelp();
// Help > Contents: creates, loads, centres and shows the window, or brings
// the open one forward.
void showFrmHelp();

}  // namespace help
