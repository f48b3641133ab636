// Daily cash and stock balances, last year's column without 29 February, monthly ratios.
#include <gtest/gtest.h>

#include "reporting/ChartSeriesBuild.h"

namespace reporting {
namespace chart_series_build_test {

core::DateTime D(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

std::vector<double> Values(const std::vector<DayAmount>& rows) {
    std::vector<double> out;
    for (const DayAmount& r : rows)
        out.push_back(r.Suma);
    return out;
}

TEST(DailyBalances, DaysWithoutMovementsCarryTheLastBalance) {
    // Opening 100; +50 on 02.03 (from two arrays: 30 and 20), -10 on 04.03.
    const auto rows =
        DailyBalances(100, {{D(2024, 3, 4), -10}, {D(2024, 3, 2), 30}, {D(2024, 3, 2), 20}},
                      D(2024, 3, 1), D(2024, 3, 5));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Data, D(2024, 3, 1));
    EXPECT_EQ(rows[4].Data, D(2024, 3, 5));
    EXPECT_EQ(Values(rows), (std::vector<double>{100, 150, 150, 140, 140}));
}

TEST(DailyBalances, EdgesOfThePeriod) {
    // One day: the opening balance only.
    EXPECT_EQ(Values(DailyBalances(7, {{D(2024, 3, 1), 5}}, D(2024, 3, 1), D(2024, 3, 1))),
              std::vector<double>{7});
    // The start day shows the opening balance; its movements count from the next day on.
    EXPECT_EQ(Values(DailyBalances(7, {{D(2024, 3, 1), 5}}, D(2024, 3, 1), D(2024, 3, 2))),
              (std::vector<double>{7, 12}));
    // Movements outside the period are not counted; an end before the start gives nothing.
    EXPECT_EQ(Values(DailyBalances(7, {{D(2024, 3, 9), 5}}, D(2024, 3, 1), D(2024, 3, 2))),
              (std::vector<double>{7, 7}));
    EXPECT_TRUE(DailyBalances(7, {}, D(2024, 3, 2), D(2024, 3, 1)).empty());
}

TEST(MergeLastYear, LeapDayLeftOutOnBothSides) {
    // 28.02-01.03.2024 (with 29.02) against 28.02-01.03.2023.
    const auto thisYear =
        DailyBalances(1, {{D(2024, 2, 29), 1}, {D(2024, 3, 1), 1}}, D(2024, 2, 28), D(2024, 3, 1));
    const auto lastYear = DailyBalances(10, {{D(2023, 3, 1), 5}}, D(2023, 2, 28), D(2023, 3, 1));
    const auto merged = MergeLastYearColumn(thisYear, lastYear);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Data, D(2024, 2, 28));
    EXPECT_EQ(merged[1].Data, D(2024, 3, 1));
    EXPECT_DOUBLE_EQ(merged[1].ThisYear, 3);
    EXPECT_DOUBLE_EQ(merged[0].LastYear, 10);
    EXPECT_DOUBLE_EQ(merged[1].LastYear, 15);
    // And the other way round: last year's 29.02 is dropped.
    const auto back = MergeLastYearColumn(lastYear, thisYear);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_DOUBLE_EQ(back[1].LastYear, 3);
}

TEST(RatioValue, FactorsAndZeroDenominator) {
    struct Case {
        int ratio;
        double num, den, expected;
    } cases[] = {
        {1, 1, 4, 0.25}, {13, 2, 720, 1}, {13, 5, 0, 0}, {19, 3, 150, 2}, {7, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RatioValue(c.ratio, c.num, c.den), c.expected) << c.ratio;
}

} // namespace chart_series_build_test
} // namespace reporting

#include "common/ClientSession.h"
#include "testing/FirmModes.h"

namespace reporting {
namespace chart_series_build_test {

class CashBalances : public testkit::FirmModes {
protected:
    void Post(const char* table, const char* date, int month, double dt, double kt) {
        Exec(std::string("INSERT INTO ") + table +
             " (Smetka, Godina, Mesec, \"No\", NED, DataSch, SAR1, SAR2, SARN, NStat, SumDt, "
             "SumKt) VALUES ('501', 2024, " +
             std::to_string(month) + ", " + std::to_string(++no_) + ", 888, '" + date +
             "', 1, 1, 1, 1, " + std::to_string(dt) + ", " + std::to_string(kt) + ")");
    }
    int no_ = 0;
};

// Postings before the period count in the start balance; postings of both arrays on one day
// add up; days without postings repeat the day before.
TEST_P(CashBalances, FromBothArrays) {
    Post("DbSysA.S_MST_A", "2024-03-01", 3, 0, 0);
    Post("DbSysA.S_MST_A", "2024-03-10", 3, 40, 0);
    Post("DbSysA.S_MST_A", "2024-03-12", 3, 30, 0);
    Post("DbSysD.S_MST_D", "2024-03-12", 3, 0, 5);
    Post("DbSysD.S_MST_D", "2024-03-14", 3, 0, 15);
    std::vector<DayAmount> rows;
    ASSERT_TRUE(LoadDailyAccountBalances("501", D(2024, 3, 11), D(2024, 3, 15), rows));
    EXPECT_EQ(Values(rows), (std::vector<double>{40, 65, 65, 50, 50}));
}

PELVA_BOTH_MODES(CashBalances);

} // namespace chart_series_build_test
} // namespace reporting

#include "reporting/ChartReports.h"

namespace reporting {
namespace chart_series_build_test {

TEST_P(CashBalances, WithoutTheCashAccountTheReportSaysSo) {
    // A firm whose cash setting was taken away.
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 707 AND Nomer = 7073");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowCashBalanceChart("Наличност в касата");
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена сметка в настройката на касата");
    EXPECT_EQ(driver_.ShownForms(), std::vector<std::string>{"MessageForm"}); // no dialog
}

} // namespace chart_series_build_test
} // namespace reporting
