// The trial balance of the generated large firm (the turnover sheet of December over the year)
// balances to the stotinka, and its turnovers are the exact sums of the stored postings.
#include <gtest/gtest.h>

#include <cmath>

#include "ledger/reports/registers/TurnoverSheets.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/LargeFirm.h"

namespace ledger {
namespace trial_balance_test {

class LargeFirmTrialBalance : public testkit::FirmModes {};

std::int64_t Stotinki(double v) {
    return std::llround(v * 100);
}

TEST_P(LargeFirmTrialBalance, DebitsEqualCreditsToTheStotinka) {
    const auto facts = testkit::SeedLargeFirm(*Server().OpenFirm());
    ASSERT_GT(facts.Reversals, 0);
    ASSERT_GT(facts.CurrencyPostings, 0);
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(BuildTurnoverSheet(rows, 2012, 12, 12, 0, "", 0));
    ASSERT_GT(rows->RecordCount(), 10);
    std::map<std::string, std::int64_t> sums;
    for (rows->First(); !rows->Eof(); rows->Next())
        for (const char* f : {"SNYDt", "SNYKt", "ObYDt", "ObYKt", "SEDayDt", "SEDayKt", "ObDayDt",
                              "ObDayKt", "SNMDt", "SNMKt"}) {
            const double v = rows->FieldByName(f).AsFloat();
            // Every value is a whole number of stotinki.
            EXPECT_NEAR(v * 100, static_cast<double>(Stotinki(v)), 1e-6) << f;
            sums[f] += Stotinki(v);
        }
    for (const char* pair : {"SNY", "ObY", "SEDay", "ObDay", "SNM"})
        EXPECT_EQ(sums[std::string(pair) + "Dt"], sums[std::string(pair) + "Kt"]) << pair;
    EXPECT_GT(sums["ObYDt"], 0);
    EXPECT_GT(sums["ObDayDt"], 0);
    // The year's turnovers are the stored postings in leva (the currency amounts left out).
    const double stored = Number(
        "SELECT SUM(SumDt) FROM (SELECT SumDt FROM DbSysA.SYS_VS_A WHERE Godina = 2012 AND "
        "BelS = 0 UNION ALL SELECT SumDt FROM DbSysD.SYS_VS_D WHERE Godina = 2012 AND BelS = 0)");
    EXPECT_EQ(sums["ObYDt"], Stotinki(stored));
}

PELVA_BOTH_MODES(LargeFirmTrialBalance);

} // namespace trial_balance_test
} // namespace ledger
