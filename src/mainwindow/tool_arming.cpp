#include "mainwindow/tool_arming.h"

#include "app/error_report.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "symbols/device_kind_table.h"

#include <QLabel>
#include <QPushButton>

namespace mainwindow {

namespace {

bool isBuiltIn(std::int16_t index) { return index >= 0 && index <= tool().LastBuiltInButton; }

std::int16_t orientationOf(std::int16_t index)
{
    return tool().SymbolOrientation.at(static_cast<std::size_t>(index));
}

}  // namespace

QString ArmedPrompt(const QString& tag)
{
    static const QStringList lineTools = {QStringLiteral("Line"), QStringLiteral("Dashed Line"),
                                          QStringLiteral("Square"), QStringLiteral("Dashed Square")};
    static const QStringList arcTools = {QStringLiteral("Arc Up"), QStringLiteral("Arc Down"),
                                         QStringLiteral("Arc Left"), QStringLiteral("Arc Right")};
    static const QStringList circleTools = {QStringLiteral("Small Circle"), QStringLiteral("Large Circle"),
                                            QStringLiteral("Connection Point")};
    QString suffix;
    if (lineTools.contains(tag))
        suffix = QStringLiteral(" - Click a start point or press ESC to end.");
    else if (tag == QLatin1String("Text"))
        suffix = QStringLiteral(" - Click an insertion point. Edit text either prior or after insertion and then press Enter.");
    else if (arcTools.contains(tag))
        suffix = QStringLiteral(" - After editing the radius, start and end point in degrees, click a location.");
    else if (circleTools.contains(tag))
        suffix = QStringLiteral(" - After editing the radius, click a location.");
    else
        suffix = QStringLiteral(" - After selecting location, type a name for the device if applicable.");
    return tag + QStringLiteral(" Selected") + suffix;
}

void cmdSym_Click(FrmVT& form, std::int16_t Index)
{
    app::IgnoreErrors([&] {
        ToolState& t = tool();
        const palette::PaletteState& p = palette::paletteState();
        // 1. User-button reorder mode takes the presses.
        if (t.ChangingButtonOrder) return;
        // 2-5. No click sequence or zoom click survives a new tool.
        t.MouseIsDown = False;
        t.ZoomInClick = False;
        t.ZoomOutClick = False;
        t.SymbolPreviewOn = True;
        if (isBuiltIn(Index)) t.ShowVariantStrip.at(static_cast<std::size_t>(Index)) = True;
        // 6. From here each step's failure is passed over.
        using app::IgnoreErrors;
        // 7. The button pressed before looks released again.
        IgnoreErrors([&] {
            const std::int16_t previous = t.PreviousButton;
            if (previous != -1 && isBuiltIn(previous))
                palette::setPicture((*form.cmdSym)(previous), p.ButtonImages(orientationOf(previous), previous));
        });
        // 9-10. The new tool, with no line point given yet.
        IgnoreErrors([&] {
            t.LineStartX = -1.0f;
            t.LineStartY = -1.0f;
            t.RepeatButton = Index;
            t.SelectedButton = Index;
            t.SelectedTag = palette::Tag((*form.cmdSym)(Index));
            t.TestSymbolArmed = False;
        });
        // 11. The prompt.
        IgnoreErrors([&] {
            t.ToolChosen = True;
            form.lblMessage->setText(ArmedPrompt(t.SelectedTag));
        });
        // 12. The pressed look of its chosen variant.
        IgnoreErrors([&] {
            if (isBuiltIn(Index))
                palette::setPicture((*form.cmdSym)(Index), p.ButtonImagesSelected(orientationOf(Index), Index));
        });
        // 16. The kind key the caption arms.
        IgnoreErrors([&] { t.CurrentInsertKey = symbols::ArmingKey(t.SelectedTag, t.CurrentInsertKey); });
        // 17-18. Armed; the canvas takes the keys.
        IgnoreErrors([&] {
            t.DeviceArmed = True;
            t.PreviousButton = Index;
        });
        IgnoreErrors([&] {
            if (form.picVT) form.picVT->setFocus();
        });
    });
}

void RoutePaletteClicks(FrmVT& form)
{
    FrmVT* f = &form;
    form.cmdSym->forEach([f](int i, QPushButton* b) {
        QObject::connect(b, &QPushButton::clicked, b, [f, i] { cmdSym_Click(*f, static_cast<std::int16_t>(i)); });
    });
}

}  // namespace mainwindow
