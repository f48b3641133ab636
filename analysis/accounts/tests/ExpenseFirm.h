// The expenses window's tests on both roads: manual postings saved through the real save, the
// materials of two cost units issued from one warehouse, and the window opened on March 2024.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis::expensetest {

using testkit::PostingSide;

class ExpenseFirm : public testkit::FirmModes {
protected:
    void Post(const std::string& dt, const std::string& kt, const std::string& amount,
              const std::string& date, const std::vector<std::string>& dtCodes,
              const std::vector<std::string>& ktCodes) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument(
                {{PostingSide{dt, amount, dtCodes}, PostingSide{kt, amount, ktCodes}}}, date)),
            sar1, sar2, &why))
            << why;
    }
    // Cost unit U1 takes M1 for 300 and M2 for 100, U2 takes M1 for 50, all from S1, in March.
    void IssueMaterials() {
        auto firm = Server().OpenFirm();
        firm->Db().Execute("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Материал 1'), "
                           "('M2', 'Материал 2')");
        firm->Db().Execute("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('S1', 'Склад 1')");
        Post("611", "304", "300", "05.03.2024", {"", "U1", "", "", ""}, {"S1", "M1", "", "", ""});
        Post("611", "304", "100", "06.03.2024", {"", "U1", "", "", ""}, {"S1", "M2", "", "", ""});
        Post("611", "304", "50", "07.03.2024", {"", "U2", "", "", ""}, {"S1", "M1", "", "", ""});
    }
    ui::Owned<TInteraktivRazhodi_El_frm> Open(const std::string& accounts) {
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        auto f = ui::MakeForm<TInteraktivRazhodi_El_frm>();
        f->Show();
        f->FL_Smetki.SetText(accounts);
        driver_.PressKey(*f, ui::VK_F2);
        return f;
    }
    static int RowOf(TInteraktivRazhodi_El_frm& f, const char* field, const std::string& code) {
        for (int r = 0; r < f.Obrgrd.RowCount(); ++r)
            if (f.Obrgrd.FieldTextAt(r, field).find(code) != std::string::npos)
                return r + 1;
        return 0;
    }
};

} // namespace analysis::expensetest
