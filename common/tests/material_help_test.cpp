// The materials pick window over a query on the work tables: the chosen row's account, code,
// name and figures, a cancel that changes nothing, and statements that would write refused.
#include <gtest/gtest.h>

#include "common/MaterialHelp.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/StringList.h"
#include "platform/ui/TestDriver.h"
#include "testing/RoadFixtures.h"

namespace common {
namespace material_help_test {

class MaterialHelp : public ::testing::Test {
protected:
    void SetUp() override {
        road_ = std::make_unique<testkit::LocalRoad>("material_help");
        WorkSession().Db().ExecuteScript(
            "DROP TABLE IF EXISTS temp.FAkt_Nal;"
            "CREATE TABLE temp.FAkt_Nal (Smetka TEXT, Shiff TEXT, Name TEXT, Kol REAL, Stojn REAL);"
            "INSERT INTO temp.FAkt_Nal VALUES ('304', '100', 'Болт', 6, 12), "
            "('703', '100', 'Монтаж', 1, 30), ('304', '200', 'Шайба', 2, 1)");
    }
    static std::unique_ptr<ui::StringList> Sql(const std::string& text) {
        auto l = std::make_unique<ui::StringList>();
        l->Add(text);
        return l;
    }
    // Chooses the row of code and account in the next pick list.
    void Choose(const std::string& code, const std::string& account) {
        driver_.OnModal("FormHelp", [=, this](ui::Form& f) {
            auto& w = dynamic_cast<TFormHelp&>(f);
            ASSERT_TRUE(
                w.CDSHelp.Locate("Shiff;Smetka", {data::Value(code), data::Value(account)}));
            driver_.Click(w.OkBtn);
        });
    }

    ui::TestDriver driver_;
    std::unique_ptr<testkit::LocalRoad> road_;
};

TEST_F(MaterialHelp, TheChosenRowOfTwoWithTheSameCode) {
    const auto sql = Sql("SELECT Smetka, Shiff, Name, CAST(Kol AS NUMERIC) AS Kol, "
                         "CAST(Stojn AS NUMERIC) AS Stojn FROM FAkt_Nal ORDER BY 3, 5, 1");
    std::string account, name, code;
    Choose("100", "703");
    EXPECT_EQ(ShowMaterialHelpBySQLEx(*sql, 765, account, name, code,
                                      "См-ка@Означение#:100@Наименование@Количество#:100#_^k@"
                                      "Стойност#:100#_^s",
                                      4, 702, 755),
              1);
    EXPECT_EQ(account, "703");
    EXPECT_EQ(code, "100");
    EXPECT_EQ(name, "Монтаж");

    std::string v1, v2, v3 = "x", v4 = "x";
    Choose("200", "304");
    EXPECT_EQ(ShowMaterialHelpBySQL(*sql, v1, v2, v3, v4, account, name, code, ""), 1);
    EXPECT_EQ(code, "200");
    EXPECT_EQ(v1, "2");
    EXPECT_EQ(v2, "1");
    EXPECT_EQ(v3, "");

    driver_.OnModal("FormHelp",
                    [&](ui::Form& f) { driver_.Click(dynamic_cast<TFormHelp&>(f).ExitBtn); });
    EXPECT_EQ(ShowMaterialHelpBySQLEx(*sql, 0, account, name, code, "", 999, 999, 999), 2);
    EXPECT_EQ(code, "200");
    const auto shown = driver_.ShownForms().size();
    EXPECT_EQ(ShowMaterialHelpBySQLEx(*Sql("SELECT * FROM FAkt_Nal WHERE Kol > 100"), 0, account,
                                      name, code, "", 999, 999, 999),
              0);
    EXPECT_EQ(driver_.ShownForms().size(), shown);
}

TEST_F(MaterialHelp, OnlyReadsOfTheWorkTables) {
    std::string account, name, code;
    for (const char* bad :
         {"DELETE FROM FAkt_Nal", "SELECT 1; DELETE FROM FAkt_Nal", "DROP TABLE FAkt_Nal",
          "ATTACH DATABASE '/tmp/x.db' AS x", "PRAGMA table_info(FAkt_Nal)",
          "WITH d AS (SELECT 1) DELETE FROM FAkt_Nal", "SELECT * FROM DBKart.Mat"}) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_EQ(ShowMaterialHelpBySQLEx(*Sql(bad), 0, account, name, code, "", 999, 999, 999), 0)
            << bad;
        EXPECT_FALSE(driver_.LastMessage().empty()) << bad;
    }
    EXPECT_EQ(WorkSession().Db().QueryValue("SELECT COUNT(*) FROM temp.FAkt_Nal").AsLargeInt(), 3);
    EXPECT_EQ(code, "");
}

} // namespace material_help_test
} // namespace common
