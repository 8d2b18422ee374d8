/*
 * Builds the one shared EditState on first use and keeps it for the program's run.
 */
#include "model/edit_state.h"

namespace model {

EditState& editState()
{
    static EditState state;
    return state;
}

}  // namespace model
