#include "model/window_link.h"

#include "platform/runtime_error.h"

#include <memory>

namespace model {

bool WindowLink::menuEnabled(EditMenuItem item) const
{
    const auto it = menus_.find(item);
    return it != menus_.end() && it->second;
}

void WindowLink::loadLabelControl(int index)
{
    if (index <= labelUbound_) platform::raiseError(platform::err::ObjectAlreadyLoaded);
    labelUbound_ = index;
}

void WindowLink::unloadLabelControl(int index)
{
    if (index == 0) platform::raiseError(platform::err::InvalidCall);
    if (index > labelUbound_) platform::raiseError(platform::err::ControlArrayElementMissing);
    // The in-memory link only tracks the highest index; controls are
    // unloaded from the top.
    labelUbound_ = index - 1;
}

void WindowLink::loadPictureControl(int index)
{
    if (index <= pictureUbound_) platform::raiseError(platform::err::ObjectAlreadyLoaded);
    pictureUbound_ = index;
}

void WindowLink::unloadPictureControl(int index)
{
    if (index == 0) platform::raiseError(platform::err::InvalidCall);
    if (index > pictureUbound_) platform::raiseError(platform::err::ControlArrayElementMissing);
    pictureUbound_ = index - 1;
}

namespace {
WindowLink* installed = nullptr;
std::unique_ptr<WindowLink>& builtIn()
{
    static std::unique_ptr<WindowLink> link = std::make_unique<WindowLink>();
    return link;
}
}  // namespace

WindowLink& windowLink() { return installed ? *installed : *builtIn(); }
void setWindowLink(WindowLink* link) { installed = link; }
void resetWindowLink()
{
    installed = nullptr;
    builtIn() = std::make_unique<WindowLink>();
}

void fitLabelControls(int count)
{
    WindowLink& w = windowLink();
    const int last = count > 0 ? count - 1 : 0;
    for (int i = w.labelControlsUbound() + 1; i <= last; ++i) w.loadLabelControl(i);
    for (int i = w.labelControlsUbound(); i > last; --i) w.unloadLabelControl(i);
}

void fitPictureControls(int count)
{
    WindowLink& w = windowLink();
    const int last = count > 0 ? count - 1 : 0;
    for (int i = w.pictureControlsUbound() + 1; i <= last; ++i) w.loadPictureControl(i);
    for (int i = w.pictureControlsUbound(); i > last; --i) w.unloadPictureControl(i);
}

}  // namespace model
