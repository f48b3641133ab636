// The statement of each level carries the selection as bound values only: no account, pattern,
// code or correspondent of the selection is written into its text, and both arrays get the
// values in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/posting/TurnoverLevelQuery.h"
#include "platform/core/DateTime.h"

namespace analysis {
namespace turnover_level_query_test {

TEST(TurnoverLevelQuery, SelectionIsBoundNeverWritten) {
    TurnoverSelection base;
    base.From = core::EncodeDate(2023, 12, 15);
    base.To = core::EncodeDate(2024, 1, 31);
    base.AnNivo = 1;
    base.AnCodes = {"K'1", "", "", "", ""};
    base.KorAnCodes = {"X9", "", "", "", ""};
    base.KorSm = "70'2";
    base.Users = {7};
    base.Ned = 888;
    base.God = 2024;
    base.Mes = 1;
    struct Case {
        int level, flag;
        std::vector<std::string> accounts;
        std::string pattern;
    };
    for (const Case& c : {Case{1, 0, {}, "41%"}, Case{2, 1 | 2 | 4 | 8, {"411"}, ""},
                          Case{3, 2 | 4 | 8 | 16, {"411", "501"}, ""}, Case{4, 0, {"411"}, ""},
                          Case{5, 4, {}, "60%"}, Case{10, 2 | 4, {"411"}, ""},
                          Case{11, 2 | 4 | 16, {"411"}, ""}, Case{14, 16, {"411"}, ""}}) {
        TurnoverSelection s = base;
        s.Level = c.level;
        s.Flag = c.flag;
        s.Accounts = c.accounts;
        s.Pattern = c.pattern;
        const TurnoverLevelQuery q = ComposeLevelQuery(s);
        const std::string sql = q.Sql();
        for (const std::string& text :
             {std::string("411"), std::string("501"), std::string("%"), std::string("'"),
              std::string("888"), std::string("X9"), std::string("2023")})
            EXPECT_EQ(sql.find(text), std::string::npos) << c.level << " " << text << ": " << sql;
        // Each array's lines read the same values: one "?" per value, twice.
        const std::vector<data::Value> params = q.Params();
        ASSERT_EQ(params.size() % 2, 0u) << c.level;
        std::size_t marks = 0;
        for (char ch : sql)
            marks += ch == '?' ? 1 : 0;
        EXPECT_EQ(marks, params.size()) << c.level << ": " << sql;
        for (std::size_t i = 0; i < params.size() / 2; ++i)
            EXPECT_EQ(params[i].AsString(), params[i + params.size() / 2].AsString()) << c.level;
    }
    // Across the turn of the year the years are bound too; inside one year they are not asked.
    TurnoverSelection one = base;
    one.Level = 3;
    one.Accounts = {"411"};
    EXPECT_NE(ComposeLevelQuery(one).Sql().find("Godina BETWEEN ? AND ?"), std::string::npos);
    one.From = core::EncodeDate(2024, 1, 1);
    EXPECT_EQ(ComposeLevelQuery(one).Sql().find("Godina BETWEEN"), std::string::npos);
    one.Level = 20;
    EXPECT_THROW(ComposeLevelQuery(one), std::exception);
}

} // namespace turnover_level_query_test
} // namespace analysis
