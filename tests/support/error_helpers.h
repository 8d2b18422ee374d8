#pragma once
#include "platform/runtime_error.h"

#include <functional>

namespace testsupport {

// The number of the RuntimeError that f raises, 0 when it raises none.
inline int errorNumberOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::RuntimeError& e) {
        return e.Number;
    }
    return 0;
}

}  // namespace testsupport
