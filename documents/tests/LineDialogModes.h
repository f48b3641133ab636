// The fixture of the line dialogs' tests: the sales document window whose lines a dialog
// writes, and the posting questions the dialogs ask, answered by the test: each scheme code asked
// is kept in schemes_, each method question counted in asked_ by the test's answer.
#pragma once
#include <string>
#include <vector>

#include "common/PostingContext.h"
#include "documents/DocumentServices.h"
#include "documents/TFmCust_M.h"
#include "platform/ui/Form.h"
#include "testing/FirmModes.h"

namespace documents::line_dialog_test {

class LineDialogModes : public testkit::FirmModes {
protected:
    void TearDown() override {
        Services().ResolvePostingScheme = nullptr;
        Services().AskPostingMethod = nullptr;
        doc_.reset();
        FirmModes::TearDown();
    }
    // Every scheme resolves to "path", kept in schemes_; with `analytics` the context is given
    // the analytics S1 and S2.
    void ResolveSchemesToPath(bool analytics) {
        Services().ResolvePostingScheme = [this, analytics](const std::string& code,
                                                            std::string& res) {
            schemes_.push_back(code);
            if (analytics) {
                auto& p = common::CurrentPostingContext();
                p.An1 = "S1";
                p.An2 = "S2";
            }
            res = "path";
        };
    }
    // The document window, shown, that the lines belong to.
    void OpenDocument() {
        doc_ = ui::MakeForm<TFmCust_M>();
        doc_->Show();
    }

    ui::Owned<TFmCust_M> doc_;
    std::vector<std::string> schemes_;
    int asked_ = 0;
};

} // namespace documents::line_dialog_test
