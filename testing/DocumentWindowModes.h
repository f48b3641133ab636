// The per-mode fixture of document-window tests: the fixture of the window tests, and the print
// offer of a stored document answered by nothing. Test targets that use it link the documents
// library.
#pragma once
#include <cstdint>
#include <string>

#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "testing/MainWindowModes.h"

namespace testkit {

class DocumentWindowModes : public MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        documents::Services().PrintPostedDocument = [](std::int64_t, bool, const std::string&,
                                                       core::DateTime, std::int64_t,
                                                       std::int64_t) {};
    }
    void TearDown() override {
        documents::Services().PrintPostedDocument = nullptr;
        WindowModes::TearDown();
    }
};

} // namespace testkit
