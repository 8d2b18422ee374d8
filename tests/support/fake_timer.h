#pragma once
// A timer the test runs by hand: elapse() is its interval passing, which
// calls the handler only while the timer is switched on and has an interval.
#include "platform/timer.h"

namespace testsupport {

class FakeTimer final : public platform::Timer {
public:
    void setInterval(int milliseconds) override { interval_ = milliseconds; }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override { enabled_ = on; }
    bool isEnabled() const override { return enabled_; }

    void elapse()
    {
        if (enabled_ && interval_ > 0) expire();
    }

private:
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace testsupport
