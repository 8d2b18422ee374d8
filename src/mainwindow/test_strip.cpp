/*
 * Runs the developer test strip: its buttons step an index kept in devtools, and each step redraws
 * the shared button-picture surface and copies it onto cmdTestSymbol and into picTestSymbol. Left
 * clicks come through the buttons' clicked signals. Right clicks, and presses on the window
 * background, come through one event filter that calls the matching MouseDown handler with the
 * position in twips. On a left click the MouseDown handler runs first and returns at once, and
 * then the clicked handler runs. The strip itself only appears after mnuHelpAdmin_Click accepts
 * the pass phrase.
 */
#include "mainwindow/test_strip.h"

#include "mainwindow/frm_vt.h"
#include "mainwindow/mouse_codes.h"
#include "mainwindow/tool_state.h"

#include "app/error_report.h"
#include "app/settings.h"
#include "devtools/test_strip.h"
#include "model/edit_state.h"
#include "model/parsers.h"
#include "palette/device_buttons.h"
#include "palette/palette_library.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/screen.h"
#include "platform/surface_image.h"
#include "platform/twips_geometry.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mainwindow {

namespace {

// Saturates instead of wrapping, so stepping past either end of the 16-bit range stops there:
// 32760 + 10 gives 32767.
std::int16_t clampedIndex(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                                                static_cast<int>(std::numeric_limits<std::int16_t>::max())));
}

// Every change to TestSymbolIndex goes through here, so an index at a limit stays at that limit
// instead of wrapping.
void stepTestSymbolIndex(int by)
{
    std::int16_t& i = devtools::testStrip().TestSymbolIndex;
    i = clampedIndex(i + by);
}

// The picture box shows whatever was drawn last on the button-picture surface.
void showSurface(FrmVT& form)
{
    form.picTestSymbol->setPixmap(QPixmap::fromImage(palette::ButtonPictureSurface().image()));
}

// One instance is shared by all four watched widgets and tells them apart by pointer. Its parent
// is the form, so Qt deletes it along with the form.
class StripMouse final : public QObject {
public:
    explicit StripMouse(FrmVT& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only presses are routed. Releases and moves pass through untouched.
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* e = static_cast<QMouseEvent*>(event);
        const int button = buttonOf(e->button());
        const int shift = shiftOf(e->modifiers());
        const auto* w = static_cast<QWidget*>(watched);
        const auto x = static_cast<float>(platform::pixelsToTwipsX(static_cast<int>(e->position().x())));
        const auto y = static_cast<float>(platform::pixelsToTwipsY(static_cast<int>(e->position().y())));
        app::ReportAndStop(QStringLiteral("Test Strip"), [&] {
            if (w == form_.cmdTestIndex) cmdTestIndex_MouseDown(form_, button, shift, x, y);
            else if (w == form_.cmdTestSymbol) cmdTestSymbol_MouseDown(form_, button, shift, x, y);
            else if (w == form_.cmdGo10) cmdGo10_MouseDown(form_, button, shift, x, y);
            else if (w == form_.client()) Form_MouseDown(form_, button, shift, x, y);
        });
        // Returning false lets the press still reach the widget, so a left press also ends in the
        // button's clicked signal.
        return false;
    }

private:
    FrmVT& form_;
};

}  // namespace

void mnuHelpAdmin_Click(FrmVT& form)
{
    // Only the On setting goes on to ask for the phrase. The other two settings explain why the
    // login is off and stop.
    switch (devtools::AdministratorLoginSetting()) {
    case devtools::AdministratorLogin::NoPassPhrase:
        platform::MsgBox(QStringLiteral("The administrator login is off: no pass phrase is set in \"") +
                             app::settingsFile() + QStringLiteral("\"."),
                         platform::vbInformation, QStringLiteral("Author Login"));
        return;
    case devtools::AdministratorLogin::NotAHash:
        // A phrase kept as typed is never taken: it would be readable by
        // anyone who can read the program's folder.
        platform::MsgBox(QStringLiteral("The administrator login is off: the pass phrase in \"") +
                             app::settingsFile() +
                             QStringLiteral("\" is not kept as a hash. Make its PassPhrase line with the command "
                                            "that the README gives."),
                         platform::vbInformation, QStringLiteral("Author Login"));
        return;
    case devtools::AdministratorLogin::On: break;
    }
    const QString answer = platform::PassPhraseBox(QStringLiteral("Pass phrase:"), QStringLiteral("Author Login"));
    // A wrong phrase gets no message; the strip simply stays hidden.
    if (devtools::IsAdministratorPassPhrase(answer)) form.picMorv->show();
}

void cmdTestIndex_MouseDown(FrmVT& form, int, int, float X, float)
{
    // Passes the click's X and half the button's width, both in twips, and leaves the stepping to
    // devtools.
    devtools::StepTestIconIndex(X, static_cast<float>(platform::twips::Width(form.cmdTestIndex)) / 2.0f);
    ShowTestIndexImage(form);
}

void ShowTestIndexImage(FrmVT& form)
{
    platform::ImageSurface& box = palette::ButtonPictureSurface();
    devtools::ShowTestIndexImage(box);
    palette::setPicture(form.cmdTestSymbol, box.image());
    showSurface(form);
}

void ShowTestSymbolImage(FrmVT& form)
{
    // The button and the picture box change only when devtools reports that it drew something. The
    // focus moves in either case.
    if (devtools::ShowTestSymbolImage(palette::ButtonPictureSurface())) {
        const devtools::TestStripState& s = devtools::testStrip();
        palette::setPicture(form.cmdTestSymbol, s.TestSymbolImages[static_cast<std::size_t>(s.TestSymbolIndex)]);
        showSurface(form);
    }
    if (form.picTestSymbol->isVisibleTo(&form)) form.picTestSymbol->setFocus();
}

void cmdTestSymbol_Click(FrmVT&)
{
    tool().TestSymbolArmed = model::True;
    model::editState().SelectedButton = 3;
}

// A right press steps back two, shows that symbol, then steps forward one. Starting at 5, it shows
// 3 and leaves the index at 4.
void cmdTestSymbol_MouseDown(FrmVT& form, int Button, int, float, float)
{
    if (Button != 2) return;
    stepTestSymbolIndex(-2);
    ShowTestSymbolImage(form);
    stepTestSymbolIndex(1);
}

void cmdGo10_Click(FrmVT& form)
{
    stepTestSymbolIndex(10);
    ShowTestSymbolImage(form);
}

// A left press does nothing here, because the clicked signal that follows steps forward by 10
// instead.
void cmdGo10_MouseDown(FrmVT& form, int Button, int, float, float)
{
    if (Button != 2) return;
    stepTestSymbolIndex(-10);
    ShowTestSymbolImage(form);
}

void Form_MouseDown(FrmVT& form, int Button, int, float, float)
{
    if (Button != 2 || !devtools::DeveloperMode()) return;
    // The screen width minus 14400, and then how many whole 435s fit into the rest. For a width of
    // 19200 the boxes read 19200, 4800 and 11.
    const float spare = form.ScreenWidth - 14400.0f;
    platform::MsgBox(platform::SingleToText(form.ScreenWidth));
    platform::MsgBox(platform::SingleToText(spare));
    platform::MsgBox(platform::SingleToText(std::floor(spare / 435.0f)));
}

void mnuToolsParseDeviceString_Click(FrmVT&) { model::ParseDeviceStrings(); }

void LoadMorvsButtons(FrmVT& form)
{
    platform::ControlArray<QFrame>& boxes = *form.picButton;
    // Runs in ascending order because each box is placed 30 twips right of the previous box's
    // right edge. If box 0 has left 100 and width 500, box 1 goes at 630.
    for (int i = 1; i <= 7; ++i) {
        if (!boxes.isLoaded(i)) boxes.load(i);
        QFrame* before = boxes(i - 1);
        platform::twips::setLeft(boxes(i), platform::twips::Left(before) + platform::twips::Width(before) + 30);
    }
    // Box 0 is included here although the loop above only loads and moves boxes 1 to 7.
    for (int i = 0; i <= 7; ++i) boxes(i)->show();
}

void ConnectTestStrip(FrmVT& form)
{
    auto* mouse = new StripMouse(form);
    for (QWidget* w : {static_cast<QWidget*>(form.cmdTestIndex), static_cast<QWidget*>(form.cmdTestSymbol),
                       static_cast<QWidget*>(form.cmdGo10), form.client()})
        w->installEventFilter(mouse);
    // Wraps each handler so that a failure is reported under "Test Strip" instead of leaving the
    // slot.
    const auto guarded = [&form](void (*handler)(FrmVT&)) {
        return [&form, handler] { app::ReportAndStop(QStringLiteral("Test Strip"), [&] { handler(form); }); };
    };
    // Connecting a second time would run each handler twice per click, so this must run only once.
    QObject::connect(form.cmdTestSymbol, &QPushButton::clicked, &form, guarded(cmdTestSymbol_Click));
    QObject::connect(form.cmdGo10, &QPushButton::clicked, &form, guarded(cmdGo10_Click));
    QObject::connect(form.mnu(QStringLiteral("mnuHelpAdmin")), &QAction::triggered, &form,
                     guarded(mnuHelpAdmin_Click));
    QObject::connect(form.mnu(QStringLiteral("mnuToolsParseDeviceString")), &QAction::triggered, &form,
                     guarded(mnuToolsParseDeviceString_Click));
}

}  // namespace mainwindow
