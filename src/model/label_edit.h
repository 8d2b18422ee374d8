#pragma once
// The edit of one label by one editor (the tool bar's text box, Text
// Properties): the label it acts on and what that label held when the edit
// began. An editor changes the label only while it still holds that, so an
// edit never writes over what another editor, an undo or a delete did since,
// and never lands on another label that took the first one's number.
#include <QString>

#include <cstdint>

namespace model {

class LabelEdit {
public:
    // Begins the edit of label `label` with what it holds now; a number that
    // names no label ends the edit instead.
    void begin(int label);
    void end();
    bool active() const { return label_ >= 0; }
    // The number the edit began on (-1 with no edit), whatever it names now.
    int begunOn() const { return label_; }
    // The label the edit began on, if it still holds what it held then: its
    // number now (found again when a delete closed up the list below it), or
    // -1 when it is gone or has been changed since, or when another drawing
    // has been begun or read since (a label there that holds the same is
    // still another label).
    int target() const;

private:
    int label_ = -1;
    QString held_;  // the label's record line when the edit began
    std::uint32_t drawing_ = 0;  // Drawing::DrawingsBegun when the edit began
};

}  // namespace model
