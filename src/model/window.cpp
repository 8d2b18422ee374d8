#include "model/window.h"

namespace model {

namespace {
Window* installed = nullptr;
}  // namespace

Window& window()
{
    static Window none;
    return installed ? *installed : none;
}

Window* installWindow(Window* w)
{
    Window* previous = installed;
    installed = w;
    return previous;
}

int labelControlsUbound()
{
    const Window& w = window();
    int last = 0;
    while (last < 32767 && w.isLabelLoaded(last + 1)) ++last;
    return last;
}

void unloadLabelControlsAbove(int last)
{
    Window& w = window();
    for (int i = labelControlsUbound(); i > last && i >= 1; --i) w.unloadLabel(i);
}

void fitLabelControls(int count)
{
    Window& w = window();
    const int last = count > 0 ? count - 1 : 0;
    for (int i = 1; i <= last; ++i)
        if (!w.isLabelLoaded(i)) w.loadLabel(i);
    unloadLabelControlsAbove(last);
}

void fitPictureControls(int count)
{
    Window& w = window();
    const int last = count > 0 ? count - 1 : 0;
    for (int i = w.pictureControlsUbound() + 1; i <= last; ++i) w.loadPictureControl(i);
    for (int i = w.pictureControlsUbound(); i > last; --i) w.unloadPictureControl(i);
}

}  // namespace model
