/*
 * In-memory bookkeeping for the window link: Edit menu states, the picture array's highest index,
 * the switch between an installed link and the built-in one, and the fitting of the label and
 * picture arrays to a count.
 */
#include "model/window_link.h"

#include "model/label_controls.h"
#include "platform/runtime_error.h"

#include <memory>

namespace model {

bool WindowLink::menuEnabled(EditMenuItem item) const
{
    // An item that was never set reads as disabled.
    const auto it = menus_.find(item);
    return it != menus_.end() && it->second;
}

void WindowLink::loadPictureControl(int index)
{
    // Loading an index at or below the highest is an error; otherwise that index becomes the new
    // highest.
    if (index <= pictureUbound_) platform::raiseError(platform::err::ObjectAlreadyLoaded);
    pictureUbound_ = index;
}

void WindowLink::unloadPictureControl(int index)
{
    if (index == 0) platform::raiseError(platform::err::InvalidCall);
    if (index > pictureUbound_) platform::raiseError(platform::err::ControlArrayElementMissing);
    // Unloading sets the highest to just below index, so every control above it counts as gone
    // too.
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
    // A fresh built-in link discards whatever the old one recorded.
    builtIn() = std::make_unique<WindowLink>();
}

int labelControlsUbound()
{
    const LabelControls& c = labelControls();
    int last = 0;
    while (last < 32767 && c.isLoaded(last + 1)) ++last;
    return last;
}

void unloadLabelControlsAbove(int last)
{
    LabelControls& c = labelControls();
    for (int i = labelControlsUbound(); i > last && i >= 1; --i) c.unload(i);
}

void fitLabelControls(int count)
{
    LabelControls& c = labelControls();
    const int last = count > 0 ? count - 1 : 0;
    for (int i = 1; i <= last; ++i)
        if (!c.isLoaded(i)) c.load(i);
    unloadLabelControlsAbove(last);
}

void fitPictureControls(int count)
{
    WindowLink& w = windowLink();
    const int last = count > 0 ? count - 1 : 0;
    // Each load asks for exactly one above the current highest, which loadPictureControl accepts.
    for (int i = w.pictureControlsUbound() + 1; i <= last; ++i) w.loadPictureControl(i);
    for (int i = w.pictureControlsUbound(); i > last; --i) w.unloadPictureControl(i);
}

}  // namespace model
