// A timer on the injectable clock: while enabled, OnTimer fires every Interval milliseconds of
// core::GetClock().TickMs(), on the main thread, from Application::ProcessMessages.
#pragma once
#include <cstdint>

#include "platform/ui/Control.h"

namespace ui {

class Timer : public Component {
public:
    explicit Timer(Component* owner, std::string name = {});
    ~Timer() override;

    // 1000 by default; 0 never fires. Changing it restarts the count.
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    // Enabling starts the count from now.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    NotifyEvent OnTimer;

private:
    friend class Application;
    void Restart();

    int interval_ = 1000;
    bool enabled_ = true;
    std::int64_t due_ = 0;
};

} // namespace ui
