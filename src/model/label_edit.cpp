#include "model/label_edit.h"

#include "model/drawing.h"
#include "model/record_lines.h"

namespace model {

void LabelEdit::begin(int label)
{
    const Drawing& d = drawing();
    if (label < 0 || label >= d.LabelCount) {
        end();
        return;
    }
    label_ = label;
    held_ = labelRecordLine(d, label);
    drawing_ = d.DrawingsBegun;
}

void LabelEdit::end()
{
    label_ = -1;
    held_.clear();
}

int LabelEdit::target() const
{
    const Drawing& d = drawing();
    if (label_ < 0 || d.DrawingsBegun != drawing_) return -1;
    if (label_ < d.LabelCount && labelRecordLine(d, label_) == held_) return label_;
    // Another number holding exactly that label is it only when no other
    // label holds the same: otherwise nobody can tell which one was meant.
    int found = -1;
    for (int i = 0; i < d.LabelCount; ++i) {
        if (i == label_ || labelRecordLine(d, i) != held_) continue;
        if (found >= 0) return -1;
        found = i;
    }
    return found;
}

}  // namespace model
