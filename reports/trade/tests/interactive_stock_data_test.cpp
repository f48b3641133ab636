// The interactive stock analysis' data on both roads: the opening at the start date from the
// balances and the year's earlier lines, the period's movements per correspondent account, the
// second-mark quantities, the ordered quantities, and a second account adding to the openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/Table.h"
#include "reports/trade/goods/InteractiveStockData.h"
#include "testing/FirmModes.h"

namespace trade {
namespace interactive_stock_data_test {

using Texts = std::vector<std::string>;

class InteractiveStockData : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The build takes no masks as arguments, unlike the debt query, so they are put in the
        // session. This comes after the base's SetUp, which therefore cannot overwrite them.
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
    }
    void Line(const char* account, const char* skl, const char* mat, const char* kor,
              const char* date, double sumDt, double sumKt, double kolDt, double kolKt,
              int belK = 0) {
        // The counter serves as line number, SAR1 and SAR2, so two lines with equal amounts still
        // differ in their keys. The month is cut from the date text, which must be yyyy-mm-dd.
        const std::string n = std::to_string(++n_), d = date;
        Exec(std::string("INSERT INTO DbSysD.S_MST_D (Smetka, KorSm, An1, An2, Godina, Mesec, "
                         "\"No\", NED, DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, "
                         "KolKt, BelK) VALUES ('") +
             account + "', '" + kor + "', '" + skl + "', '" + mat + "', 2026, " + d.substr(5, 2) +
             ", " + n + ", 303, '" + d + "', " + n + ", " + n + ", 1, 1, " + std::to_string(sumDt) +
             ", " + std::to_string(sumKt) + ", " + std::to_string(kolDt) + ", " +
             std::to_string(kolKt) + ", " + std::to_string(belK) + ")");
    }
    // Every row as "Sklad|Mat|Tip|Smetka|KorSm|NK|NS|PrK|PrS|RzK|RzS|NK2|PrK2|RzK2|Zaiaveno".
    Texts Rows(const std::string& table) {
        data::Table t(common::WorkSession(), "Temp", table);
        t.Open();
        Texts out;
        for (t.First(); !t.Eof(); t.Next()) {
            std::string row;
            // Fields are read by position, so a change in the table's column order changes the
            // expected texts. An empty field leaves nothing between its bars, as in "2|C|S|||0".
            for (int i = 0; i < t.FieldCount(); ++i)
                row += (i ? "|" : "") + t.Fields(i).AsString();
            out.push_back(row);
        }
        // Sorting makes the comparison independent of the order in which rows were stored. It also
        // puts the opening row of warehouse 1, with account 0, ahead of its 304 rows.
        std::sort(out.begin(), out.end());
        return out;
    }
    int n_ = 0;
};

TEST_P(InteractiveStockData, OpeningMovementsSecondMarkAndOrders) {
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtNach, KtNach) VALUES "
         "(2026, '304', '1', 'A', 100, 10), (2026, '304', '', 'B', 5, 0);"
         "INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, BelK, DtNach) VALUES "
         "(2026, '304', '1', 'A', 0, 9), (2026, '304', '1', 'A', 2, 3);"
         "INSERT INTO DBSys.ZaiaveniKol (Sm, Skl, St, ZKol, DKol) VALUES "
         "('304', '1', 'A', 5, 2), ('304', '2', 'C', 4, 0), ('304', '2', 'D', 1, 1)");
    Line("304", "1", "A", "401", "2026-02-10", 20, 0, 2, 0);   // before: opening
    // The start date belongs to the period: these 30 go to the receipts. Counted as opening they
    // would make 140 there instead of 110.
    Line("304", "1", "A", "401", "2026-03-01", 30, 0, 3, 0);   // on the start date: period
    Line("304", "1", "A", "702", "2026-03-05", 0, 12, 0, 1);   // another correspondent
    Line("304", "1", "A", "401", "2026-04-01", 99, 0, 9, 0);   // after the period
    // The second-mark quantities 4 and 1 land in PrK2 and RzK2 of the row for 401 and leave its
    // PrK at 3.
    Line("304", "1", "A", "401", "2026-03-06", 0, 0, 4, 1, 2); // second mark
    Line("304", "1", "A", "401", "2026-01-06", 0, 0, 1, 0, 2); // second mark, before
    // A fatal check, because the build below writes into this table.
    ASSERT_TRUE(CreateInteractiveStockTable("InterNal1"));
    BuildInteractiveStockData("304", 1, 2, core::EncodeDate(2026, 3, 1),
                              core::EncodeDate(2026, 3, 31), "S", "InterNal1");
    // Opening value: 100 - 10 + 20 = 110; quantity: 9 + 2 = 11; second mark: 3 + 1 = 4. Ordered is
    // 5 - 2 = 3 for A. Item C has an order but no stock lines and still gets a row, without
    // accounts; D is left out because 1 - 1 = 0. The balance of B has no warehouse and gives no
    // row.
    EXPECT_EQ(Rows("InterNal1"),
              (Texts{"1|A|S|0|1|11|110|0|0|0|0|4|0|0|3", "1|A|S|304|401|0|0|3|30|0|0|0|4|1|0",
                     "1|A|S|304|702|0|0|0|0|1|12|0|0|0|0", "2|C|S|||0|0|0|0|0|0|0|0|0|4"}));

    // A second account of the same kind adds to the opening rows.
    Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtNach) VALUES "
         "(2026, '3041', '1', 'A', 7)");
    BuildInteractiveStockData("3041", 1, 2, core::EncodeDate(2026, 3, 1),
                              core::EncodeDate(2026, 3, 31), "S", "InterNal1");
    // The table was not created again, so 110 + 7 = 117. The ordered quantity must stay 3: adding
    // it once more for the second account would show 6.
    EXPECT_EQ(Rows("InterNal1")[0], "1|A|S|0|1|11|117|0|0|0|0|4|0|0|3");
}

TEST_P(InteractiveStockData, AWorkingTableNameIsChecked) {
    EXPECT_TRUE(IsInteractiveStockTableName("InterNal12ab_3"));
    // The name needs something after the prefix, and that part may hold letters, digits and
    // underscores. A table name cannot be passed as an SQL parameter, so its characters have to be
    // checked.
    for (const char* bad : {"InterNal", "Other1", "InterNal1; DROP TABLE x", "InterNal-1"})
        EXPECT_FALSE(IsInteractiveStockTableName(bad)) << bad;
    // The answer is queued before the call, because the refusal opens a modal message inside it.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CreateInteractiveStockTable("InterNal1 x"));
    EXPECT_EQ(driver_.LastMessage(), "Невалидно име на работна таблица: InterNal1 x");
}

PELVA_BOTH_MODES(InteractiveStockData);

} // namespace interactive_stock_data_test
} // namespace trade
