#pragma once
// The real main window a canvas benchmark works on: application folders in a
// temporary folder, a drawing of 10 000 "InsertContactNO" devices and a
// page-sized canvas at zoom 1, shown.
#include "bench_drawing.h"

#include "app/folders.h"
#include "mainwindow/frm_vt.h"
#include "model/drawing.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct BenchMainWindow {
    QTemporaryDir dir;
    std::unique_ptr<mainwindow::FrmVT> form;

    BenchMainWindow()
    {
        app::AppFolders& f = app::folders();
        f.AppFolder = dir.path() + QLatin1Char('/');
        app::setDataFolder(f, dir.path() + QStringLiteral("/data/"));
        QDir().mkpath(f.DataFilesFolder);
        model::drawing() = model::Drawing();
        for (int i = 0; i < 10000; ++i) addBenchDevice(i, QStringLiteral("InsertContactNO"));
        form = std::make_unique<mainwindow::FrmVT>();
        form->picVT->resize(816, 1056);
        form->picVT->Scale(0, 0, 8.5f, 11.0f);
        form->show();
    }
};
