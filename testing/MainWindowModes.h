// The per-mode fixture of window tests: a main window that records what saved documents post to
// it (RecordingMainWindow or ReopenRecordingMainForm), set as the application's main form for the
// test, the workstation's registry of settings for the tests that ask for one (UseRegistry), and
// the answers to the usual messages.
#pragma once
#include <optional>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/ReopenRequests.h"
#include "testing/TestRegistry.h"

namespace testkit {

template <class MainWindow> class WindowModes : public FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        main_ = ui::MakeForm<MainWindow>();
        ui::App().SetMainForm(main_.get());
    }
    void TearDown() override {
        ui::App().SetMainForm(nullptr);
        main_.reset();
        registry_.reset();
        FirmModes::TearDown();
    }
    // Releases the windows the test left open and lets them go.
    void ReleaseOpenWindows() {
        for (ui::Form* f : ui::App().MDIChildren())
            f->Release();
        driver_.ProcessMessages();
    }
    // Closes the next n messages with OK.
    void Ok(int n = 1) {
        for (int i = 0; i < n; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    // The archive-number notice and the print offer after a save.
    void AfterSave() { AnswerAfterSave(driver_); }
    // A registry of the test's own, in a folder named after `name`.
    void UseRegistry(const std::string& name) {
        registry_.emplace(name, static_cast<int>(GetParam()));
    }

    ui::Owned<MainWindow> main_;
    std::optional<TestRegistry> registry_;
};

using MainWindowModes = WindowModes<RecordingMainWindow>;
using ReopenWindowModes = WindowModes<ReopenRecordingMainForm>;

} // namespace testkit
