// Timers registered with the application, fired by ProcessMessages.
#include "platform/ui/Timer.h"

#include "platform/core/Clock.h"
#include "platform/ui/AppHost.h"

namespace ui {

Timer::Timer(Component* owner, std::string name) : Component(owner, std::move(name)) {
    Restart();
    Host().AddTimer(this);
}

Timer::~Timer() {
    Host().RemoveTimer(this);
}

void Timer::Restart() {
    due_ = core::GetClock().TickMs() + interval_;
}

void Timer::SetInterval(int ms) {
    if (ms < 0)
        ms = 0;
    if (ms == interval_)
        return;
    interval_ = ms;
    Restart();
    Changed(Property::Interval);
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        Restart();
    Changed(Property::Enabled);
}

} // namespace ui
