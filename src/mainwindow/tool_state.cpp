/*
 * One ToolState, created on the first call and shared after it.
 */
#include "mainwindow/tool_state.h"

namespace mainwindow {

ToolState& tool()
{
    static ToolState state;
    return state;
}

}  // namespace mainwindow
