// A drawing save killed before each of its file changes, as the next start,
// or the next open or save in the drawing's folder, finds it: the old
// drawing or the new one, whole, and nothing of the save left beside it.
#include "app/folders.h"
#include "mainwindow/start.h"
#include "model/drawing.h"
#include "model/drawing_file_fixture.h"
#include "platform/files.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace ts = testsupport;

QStringList filesOf(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// Makes to hold exactly the files of from.
void mirror(const QString& from, const QString& to)
{
    for (const QString& name : filesOf(to)) QFile::remove(to + name);
    QDir().mkpath(to);
    for (const QString& name : filesOf(from)) ASSERT_TRUE(QFile::copy(from + name, to + name));
}

enum class Next { Start, OpenIt, SaveAnother };

TEST(DrawingSaveKill, AKillAtAnyStepLeavesTheOldDrawingOrTheNewOneAndNothingBeside)
{
    const QByteArray oldBytes = ts::goldenBytes(QStringLiteral("labels_only.vtd"));
    const QByteArray newBytes = ts::goldenBytes(QStringLiteral("devices_only.vtd"));
    const QString drawings = app::folders().DrawingsFolder;
    const QString elsewhere = ts::testRoot() + QStringLiteral("Projects/");
    const QString empty = ts::testRoot() + QStringLiteral("Empty/");
    QDir().mkpath(empty);
    struct Case {
        const char* what;
        QString folder;
        bool existed;
        Next next;
    };
    const Case cases[] = {
        {"first save in Drawings, then a start", drawings, false, Next::Start},
        {"save over in Drawings, then a start", drawings, true, Next::Start},
        {"first save elsewhere, then its open", elsewhere, false, Next::OpenIt},
        {"save over elsewhere, then its open", elsewhere, true, Next::OpenIt},
        {"first save elsewhere, then another drawing saved there", elsewhere, false, Next::SaveAnother},
        {"save over elsewhere, then another drawing saved there", elsewhere, true, Next::SaveAnother},
    };
    // Named by the user, or by no writer of the program's: never touched.
    const QStringList mine{QStringLiteral("Plan.vtd.BackUp"), QStringLiteral("Plan.vtd.voltrane-written-0123ABCD")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.folder + QStringLiteral("Plan.vtd");
        mirror(empty, c.folder);
        ts::openDrawing(ts::installGolden(QStringLiteral("devices_only.vtd")), QStringLiteral("devices_only.vtd"));
        if (c.existed) ts::writeBytes(path, oldBytes);
        for (const QString& name : mine) ts::writeBytes(c.folder + name, "mine");

        // The folder as a kill just before each file change would leave it.
        const QString snapshots = ts::testRoot() + QStringLiteral("Kills/");
        QDir(snapshots).removeRecursively();
        int steps = 0;
        const auto take = [&] { mirror(c.folder, snapshots + QString::number(steps++) + QLatin1Char('/')); };
        platform::setFileChangeHook([&](const QString&) { take(); });
        ts::saveDrawingAs(c.folder, QStringLiteral("Plan.vtd"));
        platform::setFileChangeHook({});
        take();
        ASSERT_GE(steps, 4);  // the copy started, made whole, put in place; the end

        bool sawOld = false;
        bool sawNew = false;
        for (int k = 0; k < steps; ++k) {
            SCOPED_TRACE("killed before change " + std::to_string(k));
            mirror(snapshots + QString::number(k) + QLatin1Char('/'), c.folder);
            ts::prompts().clearShown();
            switch (c.next) {
            case Next::Start: mainwindow::RecoverInterruptedWrites(); break;
            case Next::OpenIt: ts::openDrawing(c.folder, QStringLiteral("Plan.vtd")); break;
            case Next::SaveAnother: ts::saveDrawingAs(c.folder, QStringLiteral("Other.vtd")); break;
            }
            const QByteArray now = ts::readBytes(path);
            const bool isNew = now == newBytes;
            if (!isNew) {
                EXPECT_EQ(now, c.existed ? oldBytes : QByteArray("<missing>"));
            }
            EXPECT_TRUE(isNew || !sawNew) << "the new drawing went back to the old one";
            (isNew ? sawNew : sawOld) = true;
            if (c.next == Next::OpenIt && QFile::exists(path)) {
                EXPECT_TRUE(ts::prompts().shown().empty()) << ts::prompts().shownTexts().join('|').toStdString();
                EXPECT_EQ(model::drawing().CurrentFile, QStringLiteral("Plan.vtd"));
            }
            QStringList left;
            for (const QString& name : filesOf(c.folder))
                if (name.startsWith(QLatin1String("Plan.vtd")) && name != QLatin1String("Plan.vtd")) left << name;
            EXPECT_EQ(left, mine);
            for (const QString& name : mine) EXPECT_EQ(ts::readBytes(c.folder + name), QByteArray("mine"));
        }
        EXPECT_TRUE(sawOld);
        EXPECT_TRUE(sawNew);
    }
}

// Every entry of folder as it stands: a file by its bytes, a folder as one,
// a link by where it points (never followed).
std::map<std::string, std::string> entriesOf(const QString& folder)
{
    std::map<std::string, std::string> entries;
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& e : QDir(folder).entryInfoList(all)) {
        std::string& what = entries[e.fileName().toStdString()];
        if (e.isSymLink()) what = "link to " + e.symLinkTarget().toStdString();
        else if (e.isDir()) what = "folder";
        else what = ts::readBytes(e.filePath()).toStdString();
    }
    return entries;
}

TEST(DrawingSaveKill, OnlyWhatDrawingAndTemplateSavesLeftIsCleared)
{
    struct Case {
        const char* what;
        QString folder;
        Next next;
    };
    const Case cases[] = {
        {"the Drawings folder at a start", app::folders().DrawingsFolder, Next::Start},
        {"a symbol folder, a drawing there opened", ts::testRoot() + QStringLiteral("Symbols/"), Next::OpenIt},
        {"a symbol folder, a drawing saved there", ts::testRoot() + QStringLiteral("Symbols/"), Next::SaveAnother},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString& f = c.folder;
        QDir(f).removeRecursively();
        QDir().mkpath(f);
        ts::openDrawing(ts::installGolden(QStringLiteral("devices_only.vtd")), QStringLiteral("devices_only.vtd"));
        ts::writeBytes(f + QStringLiteral("Plan.vtd"), ts::goldenBytes(QStringLiteral("labels_only.vtd")));

        // A user symbol save cut short before its marker was in place: the
        // marker written whole but not yet renamed, its staged files whole,
        // being made whole, or cut short. The symbol loader undoes it.
        ts::writeBytes(f + QStringLiteral("Motor.uds"), "old definition");
        ts::writeBytes(f + QStringLiteral("Motor.bmp"), "old picture");
        ts::writeBytes(f + QStringLiteral("Motor.voltrane-commit.voltrane-written-0123abcd"), "");
        ts::writeBytes(f + QStringLiteral("Motor.uds.voltrane-staged"), "new definition");
        ts::writeBytes(f + QStringLiteral("Motor.bmp.voltrane-staged.voltrane-written-89abcdef"), "new picture");
        ts::writeBytes(f + QStringLiteral("Motor_Cyan.bmp.voltrane-staged.voltrane-writing-00112233"), "cut");
        // A list file's copy, which the libraries' listing sees to.
        ts::writeBytes(f + QStringLiteral("Parts.lib.voltrane-written-44556677"), "Motor\r\n");
        // Named as a drawing's copies, beside what no save could have
        // replaced: a folder, a link (the file it points to has a copy of its
        // own), a broken link; and a copy that is a link.
        QDir().mkpath(f + QStringLiteral("Z.vtd"));
        ts::writeBytes(f + QStringLiteral("Z.vtd.voltrane-written-0123abcd"), "beside a folder");
        QDir().mkpath(f + QStringLiteral("Form.TPL"));
        ts::writeBytes(f + QStringLiteral("Form.TPL.voltrane-writing-0123abcd"), "beside a folder");
        ts::writeBytes(f + QStringLiteral("Real.txt"), "linked to");
        ts::writeBytes(f + QStringLiteral("Real.txt.voltrane-written-12121212"), "no drawing's");
        ASSERT_TRUE(QFile::link(f + QStringLiteral("Real.txt"), f + QStringLiteral("L.vtd")));
        ts::writeBytes(f + QStringLiteral("L.vtd.voltrane-written-aaaabbbb"), "beside a link");
        ASSERT_TRUE(QFile::link(f + QStringLiteral("nowhere.vtd"), f + QStringLiteral("Gone.vtd")));
        ts::writeBytes(f + QStringLiteral("Gone.vtd.voltrane-written-ccccdddd"), "beside a broken link");
        ASSERT_TRUE(QFile::link(f + QStringLiteral("Real.txt"), f + QStringLiteral("Old.vtd.voltrane-written-eeeeffff")));
        // What crashed saves of drawings and templates left, in any letter
        // case: these go, or take the place of a missing file.
        ts::writeBytes(f + QStringLiteral("Kept.VTD"), "kept");
        ts::writeBytes(f + QStringLiteral("Kept.VTD.voltrane-written-01010101"), "older copy");
        ts::writeBytes(f + QStringLiteral("New.Tpl.voltrane-written-02020202"), "whole copy");
        ts::writeBytes(f + QStringLiteral("Cut.vtd.voltrane-writing-03030303"), "cut");

        std::map<std::string, std::string> expected = entriesOf(f);
        expected.erase("Kept.VTD.voltrane-written-01010101");
        expected.erase("Cut.vtd.voltrane-writing-03030303");
        expected["New.Tpl"] = expected["New.Tpl.voltrane-written-02020202"];
        expected.erase("New.Tpl.voltrane-written-02020202");

        switch (c.next) {
        case Next::Start: mainwindow::RecoverInterruptedWrites(); break;
        case Next::OpenIt: ts::openDrawing(f, QStringLiteral("Plan.vtd")); break;
        case Next::SaveAnother: ts::saveDrawingAs(f, QStringLiteral("Other.vtd")); break;
        }
        std::map<std::string, std::string> now = entriesOf(f);
        if (c.next == Next::SaveAnother) {
            EXPECT_EQ(now.erase("Other.vtd"), 1u);
        }
        if (c.next == Next::OpenIt) {
            EXPECT_EQ(model::drawing().CurrentFile, QStringLiteral("Plan.vtd"));
        }
        EXPECT_EQ(now, expected);
    }
}

}  // namespace
