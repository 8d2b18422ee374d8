#pragma once
// Tool option panels for tests: remembers visibility, places, widths and
// field texts. The radius panel and the text panel start at left 5000,
// 4215 and 3000 twips wide.
#include "render/tool_option_panels.h"

#include <map>

namespace testsupport {

class FakePanels final : public render::ToolPanelControls {
public:
    using PanelControl = render::PanelControl;
    using PanelField = render::PanelField;

    FakePanels()
    {
        left_[PanelControl::picRadius] = 5000;
        width_[PanelControl::picRadius] = 4215;
        left_[PanelControl::picText] = 5000;
        width_[PanelControl::picText] = 3000;
        render::setToolPanelControls(this);
    }
    ~FakePanels() override { render::setToolPanelControls(nullptr); }
    bool isVisible(PanelControl c) const override { return visible_.count(c) && visible_.at(c); }
    void setVisible(PanelControl c, bool v) override { visible_[c] = v; }
    int left(PanelControl c) const override { return left_.count(c) ? left_.at(c) : 0; }
    void setLeft(PanelControl c, int t) override { left_[c] = t; }
    int width(PanelControl c) const override { return width_.count(c) ? width_.at(c) : 0; }
    void setWidth(PanelControl c, int t) override { width_[c] = t; }
    void setFieldText(PanelField f, const QString& t) override { fields[f] = t; }

    std::map<PanelField, QString> fields;

private:
    std::map<PanelControl, bool> visible_;
    std::map<PanelControl, int> left_, width_;
};

}  // namespace testsupport
