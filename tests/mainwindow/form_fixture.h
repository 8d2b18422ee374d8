#pragma once
// A main window built and loaded as the start procedure does, shown on the
// offscreen screen, with the state its start-up touches set back first.
#include "app/folders.h"
#include "app/preferences.h"
#include "mainwindow/canvas_host.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "palette/palette_state.h"
#include "usersymbols/library_state.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model::drawing() = model::Drawing{};
        // The default user library, as the start procedure sets it.
        usersymbols::LibraryState& lib = usersymbols::library();
        lib = usersymbols::LibraryState{};
        lib.CurrentLibraryName = QStringLiteral("User Symbols");
        lib.LibraryFolder = app::folders().DataFolder;
        lib.CurrentLibraryFolder = app::folders().DataFolder + QStringLiteral("User Symbols/");
        lib.CurrentLibraryFile = QStringLiteral("User Symbols.lib");
        app::preferences() = app::Preferences{};
        palette::paletteState() = palette::PaletteState{};
        mainwindow::canvasCallCounts() = mainwindow::CanvasCallCounts{};
    }
    void TearDown() override { form.reset(); }

    mainwindow::FrmVT& load()
    {
        form = std::make_unique<mainwindow::FrmVT>();
        form->Form_Load();
        form->show();
        settle();
        return *form;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    std::unique_ptr<mainwindow::FrmVT> form;
};

}  // namespace testsupport
