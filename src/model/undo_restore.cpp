#include "model/undo_restore.h"

#include "app/error_report.h"
#include "model/drawing.h"
#include "model/window.h"
#include "model/parsers.h"
#include "model/selection_ops.h"
#include "model/temp_drawing.h"
#include "model/tool_option_panels.h"
#include "platform/prompts.h"

namespace model {

void RestoreUndoState()
{
    Drawing& d = drawing();
    if (d.UndoPosition < 0) {
        d.UndoPosition = 0;
        platform::MsgBox(QStringLiteral("Nothing more can be undone."), platform::vbOKOnly);
        return;
    }
    if (d.UndoPosition > d.UndoTop) {
        d.UndoPosition = d.UndoTop;
        platform::MsgBox(QStringLiteral("Nothing more can be re-done."), platform::vbOKOnly);
        return;
    }
    app::ResumeNext({
        // The labels are read anew and renumbered: the box edits none of them.
        [&] { EndLabelEdit(); },
        [&] {
            // The snapshot is DeviceStrings, CR LF, CR LF, LabelStrings; an
            // empty entry leaves both section texts as they are.
            const QString entry = at(d.UndoStates, d.UndoPosition).text();
            const qsizetype pair = entry.indexOf(QLatin1String("\r\n\r\n"));
            if (pair < 0) return;
            QString devices = entry.left(pair + 2);
            if (devices == QLatin1String("\r\n")) devices.clear();
            d.DeviceStrings = devices;
            if (entry.size() == pair + 4) d.LabelStrings = QString();
            else d.LabelStrings = entry.mid(devices.isEmpty() ? pair + 4 : pair + 6);
        },
        [&] { ParseDeviceStrings(d); },
        [&] { ParseLabelStrings(d); },
        [&] {
            // The label controls follow the restored labels exactly: the
            // reader leaves them alone when the label section is empty, and
            // control 0, which stays loaded, must not show the last caption.
            fitLabelControls(d.LabelCount);
            if (d.LabelCount == 0) window().setLabelVisible(0, false);
        },
        [&] { window().setStatus(QStringLiteral("Action has been undone.")); },
        [&] { UpdateSelectionStatus(); },
        [&] { window().redraw(); },
        [&] { d.DrawingChanged = True; },
        [&] { UpdateCrashCopy(); },
    });
}

}  // namespace model
