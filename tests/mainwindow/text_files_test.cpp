// Text files that are not drawings, and drawings read only in part, opened
// on the real main window through the file dialog. A text in which nothing
// is a drawing's is refused by name and the open drawing stays as it was; a
// drawing read in part opens, but Ctrl+S asks for a name before its file is
// written. Either way the file keeps its bytes.
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "mainwindow/file_dialog_choice.h"
#include "mainwindow/form_fixture.h"
#include "model/drawing.h"
#include "model/drawing_file_fixture.h"
#include "model/file_state.h"
#include "model/temp_drawing.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <random>

namespace {

namespace ts = testsupport;
using model::drawing;
using testsupport::prompts;


// Printable characters of the 8-bit code page in lines, some of them blank.
QByteArray noise()
{
    std::mt19937 rng(4302u);
    std::uniform_int_distribution<int> pick(0, 0x5e + 0x60);
    QByteArray text;
    for (int i = 1; i <= 900; ++i) {
        const int c = pick(rng);
        text += static_cast<char>(c <= 0x5e ? 0x20 + c : 0xa0 + c - 0x5f);
        if (i % 47 == 0) text += "\r\n";
        if (i % 211 == 0) text += "\r\n";
    }
    return text;
}

const QByteArray Letter =
    "Dear Mr Hill,\r\n\r\nThank you for your order of 3 March. Insert the enclosed card, then switch the panel on.\r\n"
    "The parts follow: relays, 4, contacts, 12, 1.5 m of cable.\r\n\r\nYours sincerely,\r\nAnn Weber\r\n";

QDateTime now() { return QDateTime::currentDateTime(); }
QDateTime before2011() { return QDateTime(QDate(2010, 5, 4), QTime(12, 0)); }

struct TextCase {
    const char* what;
    const char* file;
    QByteArray bytes;
    QDateTime modified;
    bool refused;  // else opened, and read only in part
};

class TextFilesTest : public ts::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
        folder = app::folders().DrawingsFolder;
    }
    void TearDown() override
    {
        closeDialog();
        FormTest::TearDown();
    }
    static void closeDialog()
    {
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void trigger(const char* item)
    {
        form->mnu(QString::fromLatin1(item))->trigger();
        settle();
    }
    void ctrlS()
    {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        settle();
    }
    void write(const QString& name, const QByteArray& bytes, const QDateTime& modified = now())
    {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(folder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // "Mine.vtd", eight devices, saved and open.
    void openMine()
    {
        write(QStringLiteral("Mine.vtd"), ts::goldenBytes(QStringLiteral("devices_only.vtd")));
        open(QStringLiteral("Mine.vtd"));
        ASSERT_EQ(drawing().CurrentFile, QStringLiteral("Mine.vtd"));
    }
    void open(const QString& name)
    {
        trigger("mnuFileOpen");
        ts::chooseInFileDialog(name);
        settle();
    }

    QString folder;
};

TEST_F(TextFilesTest, TextsThatAreNoDrawingAreRefusedAndPartlyReadDrawingsAskForANameOnSave)
{
    const QByteArray whole = ts::goldenBytes(QStringLiteral("devices_and_labels.vtd"));
    const QByteArray labels = ts::goldenBytes(QStringLiteral("labels_only.vtd")).mid(20);  // after key and blank lines
    const TextCase cases[] = {
        {"random text", "Noise.vtd", noise(), now(), true},
        {"random text of an old date", "Old noise.vtd", noise(), before2011(), true},
        {"a letter", "Letter.vtd", Letter, now(), true},
        {"a letter with LF line ends", "Letter LF.tpl", QByteArray(Letter).replace("\r\n", "\n"), before2011(), true},
        {"a record that does not fit", "Partly.vtd",
         QByteArray(whole).replace("InsertArc", "InsertLamp\xff" "one\xff" "two\r\nInsertArc"), now(), false},
        {"a letter under a layout key", "Header.vtd", "8.5x11Portrait\r\n\r\n" + Letter, now(), false},
        {"text after the last line end", "Postscript.vtd", whole + "P.S. check the fuses", now(), false},
        {"labels of the old layout dated later", "Copied.vtd", "\r\n" + labels, now(), false},
        {"pictures whose folder is missing", "Pictures.vtd", ts::goldenBytes(QStringLiteral("pictures.vtd")), now(), false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        openMine();
        const QString name = QLatin1String(c.file);
        write(name, c.bytes, c.modified);
        prompts().clearShown();
        open(name);
        if (c.refused) {
            // The preview showed nothing and said nothing; the open says why.
            EXPECT_EQ(prompts().shownTexts(),
                      QStringList{QStringLiteral("The file \"") + name + QStringLiteral("\" is not a drawing and was not opened.")});
            EXPECT_EQ(drawing().CurrentFile, QStringLiteral("Mine.vtd"));
            EXPECT_EQ(drawing().DeviceCount, 8);
            EXPECT_FALSE(model::fileState().TemplateLoaded);
            EXPECT_TRUE(model::filePreview().boxCleared);
            // Ctrl+S writes the drawing that stayed open, under its own name.
            ts::addElement(ts::device("InsertLamp", 4, 4));
            ctrlS();
            EXPECT_EQ(dialogs::frmFile(), nullptr);
            EXPECT_TRUE(bytes(QStringLiteral("Mine.vtd")).contains("InsertLamp"));
        } else {
            EXPECT_EQ(drawing().CurrentFile, name);
            EXPECT_TRUE(model::fileState().PartlyRead);
            // Ctrl+S asks for a name, as for an untitled drawing.
            ctrlS();
            dialogs::FrmFile* f = dialogs::frmFile();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(drawing().SaveAsPending, model::True);
            EXPECT_TRUE(f->txtSaveAs->text().isEmpty());
            QTest::mouseClick(f->cmdOpenCancel, Qt::LeftButton);
            closeDialog();
            EXPECT_EQ(drawing().CurrentFile, name);
        }
        EXPECT_EQ(bytes(name), c.bytes);
    }
}

// The old file is written only when the user names it and agrees to replace
// it; the drawing then is its file's whole, and the next Ctrl+S asks nothing.
TEST_F(TextFilesTest, APartlyReadDrawingIsWrittenOverOnlyWhenTheUserNamesItAndAgrees)
{
    const QByteArray partly = ts::goldenBytes(QStringLiteral("devices_only.vtd")) + "P.S. check the fuses";
    write(QStringLiteral("Plant.vtd"), partly);
    open(QStringLiteral("Plant.vtd"));
    ASSERT_TRUE(model::fileState().PartlyRead);

    // The save question of File > New: Yes asks for a name too.
    ts::addElement(ts::device("InsertLamp", 4, 4));
    prompts().answerMsgBox(platform::vbYes);
    trigger("mnuFileNew");
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(drawing().DeviceCount, 9);
    EXPECT_EQ(bytes(QStringLiteral("Plant.vtd")), partly);
    QTest::mouseClick(f->cmdOpenCancel, Qt::LeftButton);
    closeDialog();

    for (const int answer : {platform::vbNo, platform::vbYes}) {
        ctrlS();
        f = dialogs::frmFile();
        ASSERT_NE(f, nullptr);
        f->txtSaveAs->setText(QStringLiteral("Plant"));
        prompts().clearShown();
        prompts().answerMsgBox(answer);
        QTest::mouseClick(f->cmdSaveAs, Qt::LeftButton);
        settle();
        EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("A file with that name already exists. Overwrite?")});
        if (answer == platform::vbNo) {
            EXPECT_EQ(bytes(QStringLiteral("Plant.vtd")), partly);
            QTest::mouseClick(f->cmdOpenCancel, Qt::LeftButton);
            closeDialog();
        }
    }
    EXPECT_TRUE(bytes(QStringLiteral("Plant.vtd")).contains("InsertLamp\xff" "4"));
    EXPECT_FALSE(model::fileState().PartlyRead);
    closeDialog();

    ts::addElement(ts::device("InsertLamp", 5, 5));
    prompts().clearShown();
    ctrlS();
    EXPECT_EQ(dialogs::frmFile(), nullptr);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_TRUE(bytes(QStringLiteral("Plant.vtd")).contains("InsertLamp\xff" "5"));
}

}  // namespace
