// The drawings shipped beside the program (copied into "Drawings" on first
// start, the demonstration drawings opened from the Help menu) are written
// exactly as the program writes drawings, and draw only kinds it knows.
#include "app/folders.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "symbols/device_kind_table.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ShippedDrawings, OpenAndSaveAgainByteForByte)
{
    const QString shipped = QStringLiteral(VOLTRANE_SHIPPED_DATA "/");
    const QStringList names = QDir(shipped).entryList({QStringLiteral("*.vtd"), QStringLiteral("*.tpl")}, QDir::Files);
    EXPECT_EQ(names, (QStringList{"Control Panel Border.tpl", "Demo1.vtd", "Demo2.vtd", "Motor Forward Power And Logic.vtd",
                                  "Motor Reverse Power And Logic.vtd"}));
    const QString copies = app::folders().DrawingsFolder;
    for (const QString& name : names) {
        model::drawing() = model::Drawing{};
        model::InitDrawing();
        model::fileState() = model::FileState{};  // no template waits to be merged
        model::Drawing& d = model::drawing();
        d.OpenPending = model::True;
        d.CurrentFolder = shipped;
        d.CurrentFile = name;
        model::OpenDrawing();
        ASSERT_EQ(d.CurrentFile, name);
        EXPECT_GT(d.DeviceCount, 0) << name.toStdString();
        EXPECT_GT(d.LabelCount, 0) << name.toStdString();
        for (int i = 0; i < d.DeviceCount; ++i)
            EXPECT_TRUE(symbols::kindByKey(d.DeviceKind[i]) != nullptr) << d.DeviceKind[i].toStdString();

        // Saved under another name (the demonstration drawings refuse their own).
        const QString copy = QStringLiteral("Copy of ") + name;
        d.CurrentFolder = copies;
        d.CurrentFile = copy;
        model::SaveSchematic();
        EXPECT_EQ(bytesOf(copies + copy), bytesOf(shipped + name)) << name.toStdString();
    }
    EXPECT_TRUE(testsupport::prompts().shown().empty());
}

}  // namespace
