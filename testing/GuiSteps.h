// The script of a front-end test: a step run every 50 ms while the dialogs under test run their
// own event loops; after `limit` ticks it ends the application's loop rather than hang. A tick
// that comes while the modal dialog is already closing (its result set) is skipped, so that a
// step never acts twice on one dialog.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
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
            if (ui::Form* modal = ui::App().ActiveModalForm();
                modal && modal->ModalResult() != ui::mrNone)
                return;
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

// A message box or dialog that would wait for an answer: every 50 ms the modal form open is
// recorded in `shown` as "Name: Caption" (once, though it takes longer than a tick to go) and
// cancelled.
class ModalCanceller {
public:
    // look, when given, sees each modal window once, before it is cancelled; a window it closes
    // with an answer keeps that answer.
    explicit ModalCanceller(std::vector<std::string>& shown,
                            std::function<void(ui::Form&)> look = {}) {
        timer_.SetInterval(50);
        timer_.OnTimer = [this, &shown, look = std::move(look)](ui::Component&) {
            if (ui::Form* modal = ui::App().ActiveModalForm()) {
                if (last_.get() != modal) {
                    shown.push_back(modal->Name() + ": " + modal->Caption());
                    if (look)
                        look(*modal);
                }
                last_ = ui::Ref<ui::Form>(modal);
                // A window look answered keeps its answer.
                if (modal->ModalResult() == ui::mrNone)
                    modal->SetModalResult(ui::mrCancel);
            }
        };
        timer_.SetEnabled(true);
    }
    ModalCanceller(const ModalCanceller&) = delete;
    ModalCanceller& operator=(const ModalCanceller&) = delete;

    void Stop() { timer_.SetEnabled(false); }

private:
    ui::Timer timer_{nullptr, "ModalCanceller"};
    ui::Ref<ui::Form> last_;
};

} // namespace testkit
