// The per-mode fixture of document-window tests: a main window that records the reopen messages
// of saved documents, and the print offer of a stored document answered by nothing. Test targets
// that use it link the documents library.
#pragma once
#include <cstdint>
#include <string>

#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"

namespace testkit {

class DocumentWindowModes : public FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        main_ = ui::MakeForm<RecordingMainWindow>();
        ui::App().SetMainForm(main_.get());
        documents::Services().PrintPostedDocument = [](std::int64_t, bool, const std::string&,
                                                       core::DateTime, std::int64_t,
                                                       std::int64_t) {};
    }
    void TearDown() override {
        documents::Services().PrintPostedDocument = nullptr;
        ui::App().SetMainForm(nullptr);
        main_.reset();
        FirmModes::TearDown();
    }
    // Closes the next n messages with OK.
    void Ok(int n = 1) {
        for (int i = 0; i < n; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }

    ui::Owned<RecordingMainWindow> main_;
};

} // namespace testkit
