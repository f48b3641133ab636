// The correctives editor: the account path of an account and its codes, and one stored
// corrective per path on both roads.
#include <gtest/gtest.h>

#include "ledger/reports/postings/TKorektivForm.h"
#include "reporting/TFormAccount.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace correctives_window_test {

// Codes are joined to the account by slashes and the path ends after the last code that is not
// empty. An empty code between two others keeps its place as a double slash: 12, empty, 7 gives
// 203/12//7, so 7 is still read as the third code.
TEST(CorrectivePath, TrailingEmptyCodesGoInnerOnesStay) {
    const struct {
        const char* Account;
        std::array<std::string, 5> Codes;
        const char* Path;
    } cases[] = {
        {"203", {"12", "", "", "", ""}, "203/12"},
        {"203", {"12", "", "7", "", ""}, "203/12//7"},
        {"205", {"", "", "", "", ""}, "205"},
        {"411", {"1", "2", "3", "4", "5"}, "411/1/2/3/4/5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorrectivePath(c.Account, c.Codes), c.Path);
}

class CorrectivesWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Account 205 gets a single level drawn from table 20, and 3 is the code of that table
        // typed into the dialog below.
        Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
             " ('20', 'Обект', 1);"
             "INSERT OR REPLACE INTO DBPelva.MAN (MAN_id, MAN_zid, MAN_Text) VALUES"
             " ('20', '3', 'Цех');"
             "UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = '20' WHERE Ms_id = '205';");
    }
    int Rows(const std::string& path) {
        return static_cast<int>(
            Value("SELECT count(*) FROM DBSys.SKor WHERE SmStr = ?", {path}).AsInteger());
    }
};

TEST_P(CorrectivesWindow, PathFromTheDialogAndOneCorrectivePerPath) {
    auto f = ui::MakeForm<TKorektivForm>();
    f->FormShow();
    // The answer is registered before SmEDblClick, because the dialog is modal and runs inside
    // that call.
    driver_.OnModal("TFormAccount", [this](ui::Form& form) {
        auto& d = static_cast<reporting::TFormAccount&>(form);
        driver_.SetText(d.Sm, "205");
        // The exit handler is called by hand so that the account is processed before its code is
        // filled in.
        d.Sm.OnExit(d.Sm);
        driver_.SetText(d.Zip1, "3");
        driver_.Click(d.BitBtn1);
    });
    f->SmEDblClick();
    EXPECT_EQ(f->SmE.Text(), "205/3");
    // Two writes for the same path: the second must replace the first, so one row remains and it
    // holds 2415.
    driver_.SetText(f->KorektivE, "c0.25");
    driver_.Click(f->writebutton);
    driver_.SetText(f->KorektivE, "2415");
    driver_.Click(f->writebutton);
    EXPECT_EQ(Rows("205/3"), 1) << driver_.LastMessage();
    EXPECT_EQ(Value("SELECT Korektiv FROM DBSys.SKor WHERE SmStr = '205/3'").AsString(), "2415");
    EXPECT_EQ(f->KorCDS.RecordCount(), 1);
}

PELVA_BOTH_MODES(CorrectivesWindow);

} // namespace correctives_window_test
} // namespace ledger
