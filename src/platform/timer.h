#pragma once
// A window's timer as the program uses it: an interval in milliseconds and
// an on/off switch. Switched on, it calls its handler once every interval
// until it is switched off; an interval of 0 never fires. Switching on a
// timer that already runs starts its interval again.
//
// Windows make theirs with makeTimer(); tests install a factory that makes
// timers they fire by hand, so nothing waits on the clock.
#include <functional>
#include <memory>

namespace platform {

class Timer {
public:
    virtual ~Timer() = default;

    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;

    // What runs at each expiry (the window's Timer handler).
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    void expire()
    {
        if (handler_) handler_();
    }

private:
    std::function<void()> handler_;
};

// A Qt timer, or what the installed factory makes.
std::unique_ptr<Timer> makeTimer();

using TimerFactory = std::function<std::unique_ptr<Timer>()>;
// An empty factory goes back to Qt timers.
void setTimerFactory(TimerFactory factory);

}  // namespace platform
