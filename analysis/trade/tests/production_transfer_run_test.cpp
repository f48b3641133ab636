// The monthly production transfer 5520 of the menu on both roads: the year, the month and the
// confirmation asked, the month's mirrors written; the settings' refusal shown; the confirmation
// declined writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/ProductionTransferRun.h"
#include "analysis/trade/posting/MonthlyTransfer5520.h"
#include "testing/FirmModes.h"
#include "testing/WorkYear.h"

namespace analysis {
namespace production_transfer_run_test {

class ProductionTransferRun : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, SmDt, DtAn1, "
            "KolDt, SumDt, SmKt, KtAn1, KtAn2, KolKt, SumKt) VALUES (2024, 3, '5520', '10', 1, "
            "'Гориво', '3041', '5', 10, 250, '3021', '21', '17', 10, 250);"
            "INSERT INTO DBSys.VTransNastr (Nom, SM, UseAn, An1, An2, An3, An4, An5) VALUES (1, "
            "'611', 'Kt', '2', 'Reset', 'Reset', 'Reset', '1')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({});
    }
    // March 2024 asked, the confirmation answered with `confirm`.
    void Ask(bool confirm) {
        driver_.OnModal("TFormGod", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2024");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormMes", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), "3");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormSprCr", driver_.PressButton(confirm ? "BitBtn1" : "BitBtn2"));
    }
    std::string Mirrors() {
        return Value("SELECT group_concat(SmDt || '/' || DtAn1 || '/' || DtAn5 || ' ' || SmKt, "
                     "'; ') FROM DBSys.MesO WHERE GroupInf = '50'")
            .AsString();
    }
};

TEST_P(ProductionTransferRun, WritesTheMirrorsOfTheMonthAskedFor) {
    Ask(false);
    RunMonthlyTransfer5520();
    EXPECT_EQ(Mirrors(), "");
    Ask(true);
    RunMonthlyTransfer5520();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(Mirrors(), "6111/17/21 3041");
}

TEST_P(ProductionTransferRun, ShowsTheRefusalOfMissingSettings) {
    Exec("UPDATE DBSys.VTransNastr SET An3 = ''");
    Ask(true);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunMonthlyTransfer5520();
    EXPECT_EQ(driver_.LastMessage(), kTransferNoSettings);
    EXPECT_EQ(Mirrors(), "");
}

PELVA_BOTH_MODES(ProductionTransferRun);

} // namespace production_transfer_run_test
} // namespace analysis
