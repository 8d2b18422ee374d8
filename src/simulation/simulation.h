#pragma once
// The circuit simulation: three demonstration circuits shown at work by
// opening, one after another, prepared drawings ("frames") from the
// "Simulation Files" folder beside the program. Nothing is computed: the
// push button under the pointer, the remembered circuit state and the
// timing relay's expiry decide which frame comes next. Every state exists in
// a voltage view and a current view.
//
// While the mode is on (model::EditState::SimulationMode) the canvas takes
// no drawing input: its pointer moves, presses and releases come here.
#include <QString>

#include <cstdint>
#include <vector>

namespace simulation {

struct Simulation {
    std::int16_t SimulationDemo = 0;  // 0 "Circuit Seal vs. No Seal", 1 "On Delay Timer", 2 "Off Delay Timer"
    QString SimulationView;           // "", "Voltage" or "Current"; empty until a first start
    QString SimulationPrefix;         // "V_Demo_1_" ... "C_Demo_3_"
    QString SimulationButton;         // the push button last under the pointer: "", "Start1", "Stop1", "Start2", "Stop2"
    QString SimulationState;          // "", "2ON", "TimerExpired" or "TimerOn"
    std::int32_t SimulationPeriod = 5000;  // the timing relay's period, milliseconds

    // What the start hid, for the end to show again: the palette buttons
    // that were visible.
    std::vector<int> ButtonsHidden;
};

Simulation& simulation();

// The folder of the frames: AppFolder & "Simulation Files/".
QString SimulationFolder();
// The first part of a frame's file name: the view's letter, the circuit
// number (demo + 1) and underscores, "V_Demo_2_" for demo 1 in "Voltage".
QString FramePrefix(std::int16_t demo, const QString& view);
// The push button of the circuit whose rectangle holds (X, Y), in inches of
// the drawing, edges included; "" outside them all.
QString PushButtonAt(std::int16_t demo, float X, float Y);

// Starts circuit demo (0 to 2) in the voltage view, from the frame
// "Off.vtd", after the save question for a changed drawing; Cancel (or a
// save that goes to Save As) starts nothing. A start while the mode is on
// starts the chosen circuit afresh. The Design Symbol button stays off
// until the end.
void StartSimulation(std::int16_t demo);
// Re-applies the display options, leaves the mode (when it is on, turning
// Design Symbol on again) and redraws. The last frame stays on the canvas as an untitled drawing, so a
// Save never writes over a frame file.
void EndSimulation();

// The canvas's pointer move, press and release while the mode is on.
void SimulationHitTest(float X, float Y);
void SimulationButtonDown();
void SimulationButtonUp();

// The timing relay's expiry: opens the frame of the expired timer and
// switches the relay off. Outside the mode it only switches the relay off.
void SimulationTimerExpired();
// "View Voltage" and "View Current": the view and its prefix, then the
// release step of the last push button, which shows its frame in the new
// view.
void ChooseSimulationView(const QString& view);
// The period box confirmed: a numeric text (in the user's locale) becomes
// the period, rounded to whole milliseconds, and the relay's interval. Any
// other text changes nothing; returns whether the period was taken.
bool SetSimulationPeriod(const QString& text);

}  // namespace simulation
