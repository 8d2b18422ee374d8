/*
 * Static accessors hand tests the fields of a FrmVT without changing the window: the numbers are
 * returned by copy, the string by const reference, and the controls as the pointers the window
 * holds.
 */
#pragma once
// The main window's private controls and start-up values, for the window
// tests that check them.
#include "mainwindow/frm_vt.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace mainwindow {

struct FrmVTTestAccess {
    static float ScreenHeight(const FrmVT& f) { return f.ScreenHeight; }
    static const QString& CurrentActivity(const FrmVT& f) { return f.CurrentActivity; }
    static std::int16_t FirstLayoutDone(const FrmVT& f) { return f.FirstLayoutDone; }

    static QFrame* picRadius(const FrmVT& f) { return f.picRadius; }
    static QScrollBar* HScroll1(const FrmVT& f) { return f.HScroll1; }
    static QFrame* picSimulation(const FrmVT& f) { return f.picSimulation; }
    // Dereferences the window's pointer, so the control array must exist before this is called;
    // the reference stays tied to that window.
    static platform::ControlArray<QLabel>& lblSimColor(const FrmVT& f) { return *f.lblSimColor; }
    static QLabel* lblTime(const FrmVT& f) { return f.lblTime; }
    static QFrame* picDesign(const FrmVT& f) { return f.picDesign; }
    static QFrame* picSample(const FrmVT& f) { return f.picSample; }
};

}  // namespace mainwindow
