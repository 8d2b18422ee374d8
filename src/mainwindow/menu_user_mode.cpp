/*
 * Wires the User Mode menu and the simulation panel to their handlers and implements those
 * handlers, mostly as calls into the simulation module wrapped in app::IgnoreErrors. Starting a
 * circuit first checks for a pending save and leaves symbol design. The Normal and Design items
 * both end the simulation. Keys in the period box reach the handlers through PeriodBoxFilter:
 * Enter applies the period as the OK button does, and printable characters are tested by
 * NumberKeyFilter. Each call to ConnectUserModeEvents adds another set of connections and another
 * filter.
 */
#include "mainwindow/menu_user_mode.h"

#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/drawing_windows.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/view_options.h"
#include "model/edit_state.h"
#include "platform/timer.h"
#include "simulation/simulation.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace mainwindow {
namespace {

// The period box's keys: Enter confirms, typed characters go through the
// number filter; editing and movement keys pass.
class PeriodBoxFilter final : public QObject {
public:
    PeriodBoxFilter(FrmVT& form, QObject* parent) : QObject(parent), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys are filtered only while frmVT() is this form; otherwise, and for all non-key
        // events, the event goes on unchanged.
        if (event->type() != QEvent::KeyPress || frmVT() != &form_) return false;
        bool swallow = false;
        app::IgnoreErrors([&] {
            const auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                // 13 is the carriage-return code that txtTimer_KeyDown tests for. The event is
                // consumed so the line edit does not also act on Enter.
                txtTimer_KeyDown(form_, 13, 0);
                swallow = true;
                return;
            }
            const QString text = ke->text();
            // Keys with no text, and Backspace, reach the line edit unfiltered.
            if (text.isEmpty() || ke->key() == Qt::Key_Backspace) return;
            const int ch = text.at(0).unicode();
            // Control characters and DEL also pass, so editing keys keep working.
            if (ch < 32 || ch == 127) return;
            // A result of 0 swallows the key. Any other result lets Qt insert the key's own
            // character, not the returned code.
            swallow = txtTimer_KeyPress(form_, ch) == 0;
        });
        return swallow;
    }

private:
    FrmVT& form_;
};

// The handlers below let nothing out, so they are connected as they are.
template <class F>
void onMenu(FrmVT& form, const QString& name, F f)
{
    // mnu raises an error for an unknown name, so every name passed here must be in the menu
    // table.
    QAction* a = form.mnu(name);
    QObject::connect(a, &QAction::triggered, a, f);
}

template <class F>
void onClick(QPushButton* b, F f)
{
    QObject::connect(b, &QPushButton::clicked, b, f);
}

}  // namespace

void ConnectUserModeEvents(FrmVT& form)
{
    FrmVT* f = &form;
    // Indexes 0 to 2 match the table's rows mnuSimCircuit(0) to mnuSimCircuit(2).
    for (int i = 0; i <= 2; ++i)
        onMenu(form, QStringLiteral("mnuSimCircuit(%1)").arg(i), [f, i] { mnuSimCircuit_Click(*f, i); });
    onMenu(form, QStringLiteral("mnuModeNormal"), [f] { mnuModeNormal_Click(*f); });
    onMenu(form, QStringLiteral("mnuModeDesign"), [f] { mnuModeDesign_Click(*f); });
    onMenu(form, QStringLiteral("mnuModeIllustration"), [f] { mnuModeIllustration_Click(*f); });
    onClick(form.cmdVoltage, [f] { cmdVoltage_Click(*f); });
    onClick(form.cmdCurrent, [f] { cmdCurrent_Click(*f); });
    onClick(form.cmdTimer, [f] { cmdTimer_Click(*f); });
    // The form is the filter's parent, so the filter is deleted along with the form.
    form.txtTimer->installEventFilter(new PeriodBoxFilter(form, &form));
    form.Timer1->setHandler([f] { Timer1_Timer(*f); });
}

void mnuSimCircuit_Click(FrmVT& form, int Index)
{
    // The simulation replaces the drawing: the one put aside by symbol
    // design comes back first, so the save question is about it. Once the
    // frame is shown, no window left open may act on it as on the drawing.
    app::IgnoreErrors([&] {
        // A waiting save stops the start. Otherwise symbol design is left first, so its set-aside
        // drawing is back before the simulation replaces it.
        if (DrawingSaveWaits()) return;
        LeaveSymbolDesignMode(form);
        simulation::StartSimulation(static_cast<std::int16_t>(Index));
        // Windows are closed only if StartSimulation left a non-zero SimulationMode.
        if (model::editState().SimulationMode != 0) CloseWindowsActingOnTheDrawing();
    });
}

void mnuModeNormal_Click(FrmVT& form)
{
    app::IgnoreErrors([] { simulation::EndSimulation(); });
}

void mnuModeDesign_Click(FrmVT& form)
{
    app::IgnoreErrors([] { simulation::EndSimulation(); });
}

void mnuModeIllustration_Click(FrmVT& form)
{
    app::IgnoreErrors([&] {
        // The item disables itself, so illustration style can be chosen from the menu once per
        // run.
        form.mnu(QStringLiteral("mnuModeIllustration"))->setEnabled(false);
        SetIllustrationStyle();
    });
}

void cmdVoltage_Click(FrmVT& form)
{
    app::IgnoreErrors([] { simulation::ChooseSimulationView(QStringLiteral("Voltage")); });
}

void cmdCurrent_Click(FrmVT& form)
{
    app::IgnoreErrors([] { simulation::ChooseSimulationView(QStringLiteral("Current")); });
}

void cmdTimer_Click(FrmVT& form)
{
    app::IgnoreErrors([&] { simulation::SetSimulationPeriod(form.txtTimer->text()); });
}

void txtTimer_KeyDown(FrmVT& form, int KeyCode, int Shift)
{
    if (KeyCode == 13) cmdTimer_Click(form);
}

// Returns NumberKeyFilter's code unchanged; PeriodBoxFilter only tests it against 0.
int txtTimer_KeyPress(FrmVT& form, int KeyAscii) { return NumberKeyFilter(KeyAscii); }

void Timer1_Timer(FrmVT& form)
{
    app::IgnoreErrors([] { simulation::SimulationTimerExpired(); });
}

}  // namespace mainwindow
