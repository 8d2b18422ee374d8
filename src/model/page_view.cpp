/*
 * Hands out the single PageView, built on first use.
 */
#include "model/page_view.h"

namespace model {

PageView& pageView()
{
    static PageView view;
    return view;
}

}  // namespace model
