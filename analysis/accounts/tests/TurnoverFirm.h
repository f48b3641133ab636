// The account turnover window's tests on both roads: manual postings saved through the real
// save, and the window opened on a working month by F2.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis::turnovertest {

class TurnoverFirm : public testkit::FirmModes {
protected:
    // One manual posting of `amount` from `dt` to `kt` on `date`.
    void Post(const std::string& dt, const std::string& kt, const std::string& amount,
              const std::string& date) {
        const std::vector<std::string> none{"", "", "", "", ""};
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument(
                {{testkit::PostingSide{dt, amount, none}, testkit::PostingSide{kt, amount, none}}},
                date)),
            sar1, sar2, &why))
            << why;
    }
    // The window on the working month `month` of `year`, its turnover sheet built by F2.
    ui::Owned<TInteraktivSpr_frm> OpenMonth(int year, int month) {
        common::CurrentSession().WorkYear = year;
        common::CurrentSession().WorkMonth = month;
        auto f = ui::MakeForm<TInteraktivSpr_frm>();
        f->Show();
        driver_.PressKey(*f, ui::VK_F2);
        return f;
    }
};

} // namespace analysis::turnovertest
