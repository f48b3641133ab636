// The analytic-level lookups of the entry windows on both roads: the kind and catalogue of a
// level, a level without codes picked at once, and material accounts.
#include <gtest/gtest.h>

#include <string>

#include "ledger/reports/AnalyticLevelPicks.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace analytic_level_picks_test {

class AnalyticLevelPicks : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('80', 'Без шифри', 0, ''), ('81', 'Шифри', 1, ''), ('82', 'Складове', 2, 'Skld');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind) VALUES ('302', 'M');");
    }
};

TEST_P(AnalyticLevelPicks, KindAndCatalogueOfALevel) {
    const struct {
        const char* Level;
        int Kind;
        const char* Table;
    } cases[] = {{"80", 0, ""}, {"81", 1, ""}, {"82", 2, "Skld"}, {"79", -1, ""}, {"", -1, ""}};
    for (const auto& c : cases) {
        std::string table = "stale";
        EXPECT_EQ(GetAnalyticLevelKind(c.Level, table), c.Kind) << c.Level;
        EXPECT_EQ(table, c.Table) << c.Level;
    }
}

TEST_P(AnalyticLevelPicks, ALevelWithoutCodesAnswersAtOnceAndAnUnknownOneRefuses) {
    std::string code = "12";
    EXPECT_TRUE(PickAnalyticLevelCode("80", code));
    EXPECT_EQ(code, "");
    code = "12";
    EXPECT_FALSE(PickAnalyticLevelCode("79", code));
    EXPECT_EQ(code, "12");
    EXPECT_TRUE(driver_.ShownForms().empty());
}

TEST_P(AnalyticLevelPicks, MaterialAccountsAreTheListedOnes) {
    EXPECT_TRUE(IsMaterialAccount("302"));
    EXPECT_TRUE(IsMaterialAccount(" 302 "));
    EXPECT_TRUE(IsMaterialAccount("304")); // the seed's goods account
    EXPECT_FALSE(IsMaterialAccount("401"));
    EXPECT_FALSE(IsMaterialAccount(""));
}

PELVA_BOTH_MODES(AnalyticLevelPicks);

} // namespace analytic_level_picks_test
} // namespace ledger
