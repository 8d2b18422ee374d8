// The developer test strip on the real main window: the administrator login,
// the picture preview stepped from its buttons, and the test symbol armed
// from the strip and placed by a canvas click.
#include "mainwindow/canvas_fixture.h"
#include "mainwindow/test_strip.h"
#include "app/settings.h"
#include "devtools/test_strip.h"
#include "platform/numbers.h"
#include "platform/twips_geometry.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>

#include <gtest/gtest.h>

using devtools::testStrip;
using testsupport::prompts;

namespace {

void writeSettings(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QFile::remove(app::settingsFile());
    QSettings settings(app::settingsFile(), QSettings::IniFormat);
    for (const auto& [key, value] : values) settings.setValue(QString::fromLatin1(key), QString::fromUtf8(value));
}

class TestStripWindowTest : public testsupport::CanvasTest {
protected:
    void SetUp() override
    {
        QFile::remove(app::settingsFile());
        testStrip() = devtools::TestStripState{};
        CanvasTest::SetUp();
    }
    void TearDown() override
    {
        CanvasTest::TearDown();
        QFile::remove(app::settingsFile());
    }

    // A press of one mouse button on a control at x pixels from its left.
    static void pressOn(QWidget* w, Qt::MouseButton b, int x = 2)
    {
        const QPointF p(x, 2);
        QMouseEvent ev(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }
    bool stripShown() const { return form->picMorv->isVisibleTo(form.get()); }
};

// Writes "Voltrane.ini" as an administrator would, line by line.
void writeSettingsText(const QByteArray& text)
{
    QFile f(app::settingsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

TEST_F(TestStripWindowTest, TheLoginShowsTheStripOnlyForThePhraseWhoseHashIsSet)
{
    // No pass phrase set: the login is off and says so; nothing is asked.
    form->mnu(QStringLiteral("mnuHelpAdmin"))->trigger();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_FALSE(prompts().shown()[0].isInput);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("no pass phrase is set")));
    EXPECT_FALSE(stripShown());

    // The hash of "Open Sesame" as the README's command makes it (1000
    // iterations, to keep the test quick).
    writeSettingsText("[Admin]\r\nPassPhrase=pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                      "SUbdkI0fWfXUic2rJw6o6T2mjf2zJCRuz9ei7TIp8es=\r\n");
    for (const char* wrong : {"", "open sesame", "OPEN SESAME", "Open Sesame ", "Open",
                              "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$SUbdkI0fWfXUic2rJw6o6T2mjf2zJCRuz9ei7TIp8es="}) {
        prompts().clearShown();
        prompts().answerInputBox(QString::fromUtf8(wrong));
        form->mnu(QStringLiteral("mnuHelpAdmin"))->trigger();
        ASSERT_EQ(prompts().shown().size(), 1u) << "no message follows a wrong answer";
        EXPECT_TRUE(prompts().shown()[0].masked);
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Author Login"));
        EXPECT_FALSE(stripShown()) << wrong;
    }
    prompts().answerInputBox(QStringLiteral("Open Sesame"));
    form->mnu(QStringLiteral("mnuHelpAdmin"))->trigger();
    EXPECT_TRUE(stripShown());
    EXPECT_TRUE(form->cmdTestSymbol->isHidden()) << "the login does not turn developer mode on";
}

TEST_F(TestStripWindowTest, APassPhraseKeptAsTypedIsNeverTaken)
{
    writeSettingsText("[Admin]\nPassPhrase=Open Sesame\n");
    form->mnu(QStringLiteral("mnuHelpAdmin"))->trigger();
    ASSERT_EQ(prompts().shown().size(), 1u) << "nothing is asked";
    EXPECT_FALSE(prompts().shown()[0].isInput);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("is not kept as a hash")));
    EXPECT_FALSE(stripShown());
    EXPECT_FALSE(devtools::IsAdministratorPassPhrase(QStringLiteral("Open Sesame")));
}

TEST_F(TestStripWindowTest, InNormalUseTheLoginCommandAndTheTestButtonAreHidden)
{
    EXPECT_FALSE(form->mnu(QStringLiteral("mnuHelpAdmin"))->isVisible());
    EXPECT_TRUE(form->cmdTestSymbol->isHidden());
    EXPECT_FALSE(form->picButton->isLoaded(1));
    // Right-clicking the window's background shows nothing either.
    pressOn(form->client(), Qt::RightButton);
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(TestStripWindowTest, DeveloperModeFromTheSettingsOffersTheLoginAndTheExtraBoxes)
{
    writeSettings({{"Admin/DeveloperMode", "true"}});
    load();
    EXPECT_TRUE(form->mnu(QStringLiteral("mnuHelpAdmin"))->isVisible());
    EXPECT_FALSE(form->cmdTestSymbol->isHidden());
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(platform::twips::Left((*form->picButton)(i)) - platform::twips::Left((*form->picButton)(i - 1)),
                  platform::twips::Width((*form->picButton)(0)) + 30);
    pressOn(form->client(), Qt::RightButton);
    ASSERT_EQ(prompts().shown().size(), 3u);
    EXPECT_EQ(prompts().shown()[0].prompt, platform::SingleToText(form->ScreenWidth));
}

TEST_F(TestStripWindowTest, TheStripStepsThroughEveryPreviewPicture)
{
    form->picMorv->show();
    // "Go 10" from the start value previews number 10.
    form->cmdGo10->click();
    EXPECT_EQ(testStrip().TestSymbolIndex, 10);
    EXPECT_FALSE(testStrip().TestSymbolImages[10].isNull());
    EXPECT_FALSE(form->cmdTestSymbol->icon().isNull());
    // A right press on "Go 10" goes back by ten.
    pressOn(form->cmdGo10, Qt::RightButton);
    EXPECT_EQ(testStrip().TestSymbolIndex, 0);
    // Each right press on the test button previews two below and leaves one below.
    pressOn(form->cmdTestSymbol, Qt::RightButton);
    EXPECT_EQ(testStrip().TestSymbolIndex, -1);
    for (int i = 0; i <= devtools::LastTestSymbol; ++i) {
        testStrip().TestSymbolIndex = static_cast<std::int16_t>(i + 2);
        pressOn(form->cmdTestSymbol, Qt::RightButton);
        ASSERT_FALSE(testStrip().TestSymbolImages[static_cast<std::size_t>(i)].isNull()) << i;
        EXPECT_NE(testStrip().TestSymbolImages[static_cast<std::size_t>(i)],
                  testStrip().TestSymbolImagesSelected[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(model::editState().RedrawInProgress, model::False);
    EXPECT_FALSE(form->picTestSymbol->pixmap().isNull());

    // The index button: the left half steps down, the right half up.
    const int width = form->cmdTestIndex->width();
    pressOn(form->cmdTestIndex, Qt::LeftButton, 1);
    EXPECT_EQ(testStrip().TestIconIndex, 0);
    for (int i = 0; i < 12; ++i) pressOn(form->cmdTestIndex, Qt::LeftButton, width - 1);
    EXPECT_EQ(testStrip().TestIconIndex, 9);
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(TestStripWindowTest, TheArmedTestSymbolIsPlacedUntilAPaletteButtonIsChosen)
{
    form->picMorv->show();
    form->cmdTestSymbol->show();
    form->cmdTestSymbol->click();
    EXPECT_EQ(model::editState().SelectedButton, 3);
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QStringLiteral("InsertTestSymbol"));
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QStringLiteral("Test"));
    arm(QStringLiteral("Normally Open Contact"));
    clickAt(4.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_EQ(d().DeviceKind[1], QStringLiteral("InsertContactNO"));
}

}  // namespace
