// The transfer of balances window in both modes: the rules' turnovers collected into smDanni
// and the records of kind 2025 that move them, with and without red entries.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace balance_transfer_test {

class BalanceTransfer : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKont.smChange (Smetka, AN1, Smetka_N, AN1_N) VALUES "
             "('401', '*', '402', '*')");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, KtNach, DtM3) VALUES "
             "(2012, '401', '20', 500, 200)");
        form_ = ui::MakeForm<TfmChangeSmetki>();
        form_->Show();
    }
    void TearDown() override {
        form_.reset();
        FirmModes::TearDown();
    }
    void Collect(const std::string& month, int period) {
        form_->GodinaE.SetText("2012");
        form_->MesecE.SetText(month);
        form_->Vid.SetItemIndex(period);
        driver_.Click(form_->CollectBtn);
    }
    std::string Records() {
        return Value("SELECT group_concat(NStat || ':' || SmDt || '/' || DtAn1 || '>' || SmKt || "
                     "'/' || KtAn1 || '=' || SumDt || '|' || SumKt, ' ') FROM (SELECT * FROM "
                     "DBSys.MesO WHERE Godina = 2012 AND NInf = '2025' ORDER BY NStat)")
            .AsString();
    }
    ui::Owned<TfmChangeSmetki> form_;
};

TEST_P(BalanceTransfer, UpToTheMonthMovesTheOpeningAndTheMonths) {
    Collect("3", 0);
    const auto paths = ReadTransferPaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].Old[0] + "/" + paths[0].Old[1], "401/20");
    EXPECT_EQ(paths[0].New[0] + "/" + paths[0].New[1], "402/20");
    EXPECT_DOUBLE_EQ(paths[0].SumDt, 200);
    EXPECT_DOUBLE_EQ(paths[0].SumKt, 500);
    EXPECT_TRUE(form_->GenerateBtn.Enabled());

    form_->RedCB.SetChecked(false);
    driver_.Click(form_->GenerateBtn);
    EXPECT_EQ(Records(), "1:402/20>401/20=200.0|200.0 2:401/20>402/20=500.0|500.0");
    EXPECT_EQ(
        Value("SELECT group_concat(DISTINCT StopOp || '|' || GroupInf) FROM DBSys.MesO").AsString(),
        "Прехв. салда|1");

    // Red entries: four one-sided records; the month's set is replaced after a Yes.
    form_->RedCB.SetChecked(true);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(form_->GenerateBtn);
    EXPECT_EQ(Records(), "1:401/20>402/0=-200.0|0.0 2:402/20>401/0=200.0|0.0 "
                         "3:402/0>401/20=0.0|-500.0 4:401/0>402/20=0.0|500.0");
}

TEST_P(BalanceTransfer, ForAMonthWithoutTurnoversWritesNothing) {
    Collect("2", 1);
    const auto paths = ReadTransferPaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_DOUBLE_EQ(paths[0].SumDt, 0);
    EXPECT_DOUBLE_EQ(paths[0].SumKt, 0);
    driver_.Click(form_->GenerateBtn);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO"), 0);
    // December reads its own pair.
    Exec("UPDATE DbSysA.S_AMS_A SET DtM12 = 12, KtM11 = 11");
    Collect("12", 1);
    EXPECT_DOUBLE_EQ(ReadTransferPaths().at(0).SumDt, 12);
    EXPECT_DOUBLE_EQ(ReadTransferPaths().at(0).SumKt, 0);
}

TEST_P(BalanceTransfer, RefusalsNameWhatIsMissing) {
    struct Case {
        std::string year, month;
        int period;
        std::string message;
    } cases[] = {
        {"", "3", 0, "Има непопълнени полета!"},
        {"2012", "", 0, "Има непопълнени полета!"},
        {"2012", "3", -1, "Изберете период: До Месец или За Месец!"},
    };
    for (const auto& c : cases) {
        form_->GodinaE.SetText(c.year);
        form_->MesecE.SetText(c.month);
        form_->Vid.SetItemIndex(c.period);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(form_->CollectBtn);
        EXPECT_EQ(driver_.LastMessage(), c.message);
    }
    // A rule whose account has no turnovers collects nothing.
    Exec("DELETE FROM DbSysA.S_AMS_A");
    Collect("3", 0);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(form_->GenerateBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
}

PELVA_BOTH_MODES(BalanceTransfer);

} // namespace balance_transfer_test
} // namespace ledger
