// The script of a front-end test: a step run every 50 ms while the dialogs under test run their
// own event loops; after `limit` ticks it ends the application's loop rather than hang.
#pragma once
#include <functional>
#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"

namespace testkit {

class GuiSteps {
public:
    explicit GuiSteps(std::function<void()> step, int limit = 200) : step_(std::move(step)) {
        timer_.SetEnabled(false);
        timer_.SetInterval(50);
        timer_.OnTimer = [this, limit](ui::Component&) {
            if (++ticks_ > limit) {
                ui::App().Terminate();
                return;
            }
            step_();
        };
    }
    GuiSteps(const GuiSteps&) = delete;
    GuiSteps& operator=(const GuiSteps&) = delete;

    void Start() { timer_.SetEnabled(true); }
    void Stop() { timer_.SetEnabled(false); }

private:
    std::function<void()> step_;
    ui::Timer timer_{nullptr, "Steps"};
    int ticks_ = 0;
};

} // namespace testkit
