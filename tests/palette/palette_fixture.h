#pragma once
// A palette without the main window: the built-in device buttons (and a few
// user buttons above them) on a widget of their own, the button-picture
// surface recording what the fill draws on it, and the picture tables sized.
#include "icons/icon_registry.h"
#include "mainwindow/tool_state.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/surface_image.h"
#include "platform/surface_recording.h"

#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace testsupport {

using RecordingPictureBox = platform::Recording<platform::ImageSurface>;

struct PaletteBench {
    static constexpr int UserButtons = 4;

    QWidget host;
    platform::ControlArray<QPushButton> cmdSym{[this](int) { return new QPushButton(&host); }};
    RecordingPictureBox picTestSymbol{platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"),
                                      QSize(29, 29)};

    PaletteBench()
    {
        const int last = model::editState().LastBuiltInButton;
        for (int i = 1; i <= last + UserButtons; ++i) cmdSym.load(i);
        palette::DimensionButtonImages(last);
    }

    QString tag(int i) const { return palette::Tag(cmdSym(i)); }
    QString tip(int i) const { return palette::ToolTipText(cmdSym(i)); }
    // Shown by the palette (the host itself is never shown in a test).
    bool visible(int i) const { return !cmdSym(i)->isHidden(); }
};

// Swaps an icon routine for the test's and puts the index line back after.
class IconSwap {
public:
    explicit IconSwap(const icons::IconRoutine& r) : previous_(icons::RegisterIcon(r)) {}
    ~IconSwap() { icons::RegisterIcon(previous_); }

private:
    icons::IconRoutine previous_;
};

// One row of the NEMA Electrical golden file.
struct NemaButton {
    int tallIndex = 0;
    int shortIndex = -1;  // -1: left out on a short screen
    QString caption;
    int pictures = 1;
};

inline std::vector<NemaButton> nemaButtons()
{
    QFile f(QStringLiteral(VOLTRANE_TEST_DATA "/palette/nema_electrical_buttons.txt"));
    std::vector<NemaButton> rows;
    if (!f.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        NemaButton b;
        b.tallIndex = cells[0].toInt();
        b.shortIndex = cells[1] == QLatin1String("-") ? -1 : cells[1].toInt();
        b.caption = cells[2];
        b.pictures = cells[3].toInt();
        rows.push_back(b);
    }
    return rows;
}

// One row of the IEC or Electronic golden file.
struct LibraryButton {
    int index = 0;
    QString caption;
    QString key;  // the kind key its caption arms
    int pictures = 1;
    QStringList routines;  // per picture, row 0 first
    QString scale;         // as the library's table writes it: "1" for the plain call, "1.0" for the scaled one
};

inline std::vector<LibraryButton> libraryButtons(const QString& file)
{
    QFile f(QStringLiteral(VOLTRANE_TEST_DATA "/palette/") + file);
    std::vector<LibraryButton> rows;
    if (!f.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        rows.push_back(LibraryButton{cells[0].toInt(), cells[1], cells[2], cells[3].toInt(),
                                     cells[4].split(QLatin1Char(',')), cells[5]});
    }
    return rows;
}

}  // namespace testsupport
