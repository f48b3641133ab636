// The chart of accounts and the currencies a new firm starts with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <set>

#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace chart_of_accounts_test {

// Checks what the registered migrations put into a firm's chart of accounts (DBPelva.MS) and its
// currencies (DBKart.Wid_Valuta). The fixture's tests each open a newly migrated directory, so
// rows changed by one are not seen by another. The older-firm test opens a session of its own,
// because it has to stop the migrations partway, edit rows as a firm would and then let the rest
// run. Tests that apply the migrations again hold them to one rule: what the firm has changed or
// deleted stays that way.
class LedgerData : public ledger::test::MigratedSession {
protected:
    void SetUp() override { OpenMigrated("ledger-test"); }
};

// One pass collects the ids and counts them by first digit. The parents are looked up only after
// it, since the query sets no order and a sub-account may come before its synthetic account.
TEST_F(LedgerData, ChartHoldsEveryClassAndEverySubAccountHasItsSyntheticAccount) {
    std::set<std::string> ids;
    std::map<char, int> perClass;
    auto st = Db().Prepare("SELECT Ms_id, MS_Text, Ms_TextGB, MS_Status, MS_Year FROM DBPelva.MS");
    while (st.Step()) {
        const std::string id = st.ColumnText(0);
        SCOPED_TRACE(id);
        // Three digits are a synthetic account, four a sub-account. Any other length ends the test
        // here, before the first digit is used below.
        ASSERT_TRUE(id.size() == 3 || id.size() == 4);
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_FALSE(st.ColumnText(1).empty());
        EXPECT_FALSE(st.ColumnText(2).empty());
        const auto status = st.ColumnInt(3);
        EXPECT_TRUE(status == 1 || status == 2);
        // Balance-sheet accounts carry into the next year, income and expenses do not.
        EXPECT_EQ(st.ColumnInt(4), id[0] >= '6' ? 0 : 9);
        ids.insert(id);
        ++perClass[id[0]];
    }
    for (char c = '1'; c <= '7'; ++c)
        EXPECT_GT(perClass[c], 0) << "class " << c;
    // The loop above has put an entry for each of 1 to 7 into the map, even a missing one with 0.
    // An eighth entry therefore means an account whose id starts with another character, such as 0
    // or 8.
    EXPECT_EQ(perClass.size(), 7u);
    for (const auto& id : ids) {
        if (id.size() == 4) {
            // 4531 needs 453 in the chart.
            EXPECT_TRUE(ids.count(id.substr(0, 3))) << id << " has no synthetic account";
        }
    }
}

// The third value is MS_Status: 1 for accounts such as 411 (customers) and 2 for those such as 401
// (suppliers).
TEST_F(LedgerData, WellKnownAccountsAndTheirSides) {
    const std::vector<std::tuple<const char*, const char*, int>> cases = {
        {"401", "Доставчици", 2},
        {"411", "Клиенти", 1},
        {"4531", "Начислен данък за покупките", 1},
        {"4532", "Начислен данък за продажбите", 2},
        {"501", "Каса в левове", 1},
        {"503", "Разплащателна сметка в левове", 1},
        {"702", "Приходи от продажби на стоки", 2},
    };
    for (const auto& [id, text, status] : cases) {
        auto st = Db().Prepare("SELECT MS_Text, MS_Status, MS_Levels, MS_L1, MS_KolYN, MS_Raz "
                               "FROM DBPelva.MS WHERE Ms_id = ?");
        // Parameters are numbered from 1, result columns from 0.
        st.Bind(1, data::Value(id));
        ASSERT_TRUE(st.Step()) << id;
        EXPECT_EQ(st.ColumnText(0), text);
        EXPECT_EQ(st.ColumnInt(1), status) << id;
        // No analytic levels, quantities or settlements until the firm sets them.
        EXPECT_EQ(st.ColumnInt(2), 0);
        EXPECT_EQ(st.ColumnText(3), "0");
        EXPECT_EQ(st.ColumnText(4), "0");
        EXPECT_EQ(st.ColumnInt(5), 0);
    }
}

TEST_F(LedgerData, CurrenciesLevEuroDollar) {
    auto st = Db().Prepare("SELECT Id, Text_Text, Text_Drop, SText, Text_Edn, Rod, Text_DropEdn "
                           "FROM DBKart.Wid_Valuta ORDER BY Id");
    std::vector<std::string> rows;
    while (st.Step()) {
        std::string row = std::to_string(st.ColumnInt(0));
        for (int i = 1; i <= 6; ++i)
            row += "|" + st.ColumnText(i);
        rows.push_back(row);
    }
    // With the name after one, its gender and the fraction unit after 01.
    EXPECT_EQ(rows, (std::vector<std::string>{"1|лева|стотинки|лв.|лев|м|стотинка",
                                              "2|евро|евроцента|EUR|евро|с|евроцент",
                                              "3|щатски долара|цента|USD|щатски долар|м|цент"}));
}

TEST(LedgerCurrencies, AnOlderFirmKeepsItsCurrenciesAndGetsTheGrammarOfTheUnchangedOnes) {
    const std::string dir =
        core::TempRoot() + "/pelva-ledger-currencies-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    {
        // Declared in an inner block so that the database is closed before its directory is
        // removed.
        data::Session session(dir);
        std::vector<data::Migration> older;
        // Ids compare as text, which follows their order because the numbers are padded with
        // zeros. Only this owner's DBKart migrations from 0003 on are held back; the others all
        // run.
        for (const auto& m : data::RegisteredMigrations())
            if (!(m.Owner == "pelva_ledger" && m.Alias == "DBKart" && m.Id >= "0003"))
                older.push_back(m);
        data::ApplyMigrations(session, older);
        // Currency 3 gets a new name but keeps its fraction unit; currency 4 is one the firm added
        // itself.
        session.Db().ExecuteScript(
            "UPDATE DBKart.Wid_Valuta SET Text_Text = 'долара' WHERE Id = 3;"
            "INSERT INTO DBKart.Wid_Valuta (Id, Text_Text, Text_Drop, SText) "
            "VALUES (4, 'британски лири', 'пенса', 'GBP');");
        EXPECT_GT(data::ApplyRegisteredMigrations(session), 0);
        auto st = session.Db().Prepare(
            "SELECT Id, Text_Text, coalesce(Text_Edn, '-'), coalesce(Rod, '-'), "
            "coalesce(Text_DropEdn, '-') FROM DBKart.Wid_Valuta ORDER BY Id");
        std::vector<std::string> rows;
        while (st.Step()) {
            std::string row = std::to_string(st.ColumnInt(0));
            for (int i = 1; i <= 4; ++i)
                row += "|" + st.ColumnText(i);
            rows.push_back(row);
        }
        // The renamed dollar gets neither a name after one nor a gender, but its unchanged "цента"
        // still gets "цент". The firm's own pound gets nothing, and the dashes stand for NULL.
        EXPECT_EQ(rows, (std::vector<std::string>{"1|лева|лев|м|стотинка", "2|евро|евро|с|евроцент",
                                                  "3|долара|-|-|цент", "4|британски лири|-|-|-"}));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(LedgerData, AccountsEditedByTheFirmStayOnTheNextStart) {
    Db().Execute("DELETE FROM DBPelva.MS WHERE Ms_id = '209'");
    Db().Execute("UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = '12' WHERE Ms_id = '411'");
    // No migration is left to run, so account 209 is not put back and the level set on 411 is not
    // cleared.
    EXPECT_EQ(data::ApplyRegisteredMigrations(*session_), 0);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM DBPelva.MS WHERE Ms_id = '209'").AsInteger(),
              0);
    EXPECT_EQ(Db().QueryValue("SELECT MS_L1 FROM DBPelva.MS WHERE Ms_id = '411'").AsString(), "12");
}

} // namespace chart_of_accounts_test
