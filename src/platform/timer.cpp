#include "platform/timer.h"

#include <QTimer>

namespace platform {
namespace {

class QtTimer final : public Timer {
public:
    QtTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { expire(); });
    }

    void setInterval(int milliseconds) override
    {
        interval_ = milliseconds;
        timer_.setInterval(milliseconds);
        apply();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override
    {
        enabled_ = on;
        apply();
    }
    bool isEnabled() const override { return enabled_; }

private:
    // A Qt timer of interval 0 would fire at every pass of the event loop;
    // this one waits until it has an interval.
    void apply()
    {
        if (enabled_ && interval_ > 0) timer_.start();
        else timer_.stop();
    }

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

TimerFactory& factory()
{
    static TimerFactory f;
    return f;
}

}  // namespace

std::unique_ptr<Timer> makeTimer()
{
    if (factory()) return factory()();
    return std::make_unique<QtTimer>();
}

void setTimerFactory(TimerFactory f) { factory() = std::move(f); }

}  // namespace platform
