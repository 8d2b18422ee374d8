#include "render/page_view.h"

namespace render {

PageView& pageView()
{
    static PageView view;
    return view;
}

}  // namespace render
