// The year-end revaluation: the assets in service with their balances at the end of the year,
// and the records of kind 1040 their coefficients and amounts give, written as December's set
// in both modes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/AssetRevaluationRecords.h"
#include "assets/AssetWrites.h"
#include "assets/posting/AssetRevaluation.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/FirmModes.h"

namespace assets {
namespace revaluation_test {

// Follows a revaluation from arithmetic to the stored set. The first tests build rows by hand,
// turn them into records and compare them as short text, without a database. The fixture tests
// seed assets and balances, collect the rows, give some of them a coefficient, and write the
// records as the December set, either step by step or through GenerateRevaluationEntries, which
// also asks the user. The rows and their levels are matched by position, so both lists must keep
// the same order and length. The last two fixtures log in as users with different rights.
RevaluationRow Asset(const std::string& inv, double saldo, double amortiz, double k,
                     double suma = 0) {
    RevaluationRow r;
    r.Inv_N = inv;
    r.BalSm = "2041";
    r.PreSm = "112";
    r.AmSmetka = "2413";
    r.Zveno = "Z1";
    r.MOL = "7";
    r.Saldo = saldo;
    r.Amortiz = amortiz;
    r.K = k;
    r.Suma = suma;
    return r;
}

// Puts a record on one line as number:group, the debit and credit accounts with their first two
// analytic values, and the amount.
std::string Line(const ledger::MonthPostingRecord& r) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", r.SumDt);
    // Only the debit amount is printed; a credit that differs adds "unbalanced", so such a record
    // matches no expected line.
    return std::to_string(r.NStat) + ":" + r.GroupInf + " Dt " + r.SmDt + "/" + r.DtAn[0] + "/" +
           r.DtAn[1] + " Kt " + r.SmKt + "/" + r.KtAn[0] + "/" + r.KtAn[1] + " " + amount +
           (r.SumDt == r.SumKt ? "" : " unbalanced");
}

std::vector<std::string> Lines(const std::vector<RevaluationRow>& rows) {
    std::vector<RevaluationLevels> levels;
    // One entry for each row, in the same order, as RevaluationRecords takes the two lists side by
    // side.
    for (const auto& r : rows)
        levels.push_back(UnresolvedRevaluationLevels(r));
    std::vector<std::string> out;
    for (const auto& r : RevaluationRecords(rows, levels, "#,##0.00"))
        out.push_back(Line(r));
    return out;
}

TEST(RevaluationRecords, CoefficientsAndAmountsPostTheirSignedDifferences) {
    // An amount works differently: the depreciation is first written off against the asset's
    // account, then the remainder is brought to the amount. From 4000 less 1500 = 2500, an amount
    // of 3000 adds 500 and one of 2000 takes 500 away.
    const struct {
        const char* Name;
        // K is 0 in the rows that go by an amount. Asset 57 shows the rounding: half of 100.01 is
        // 50.005, posted as 50.01.
        RevaluationRow Row;
        // Empty where the row changes nothing: no coefficient, a coefficient of 1, or an amount
        // equal to the book value. A coefficient on an asset without depreciation still gives its
        // second record, with 0.00.
        std::vector<std::string> Expected;
    } cases[] = {
        {"rise",
         Asset("51", 8000, 2000, 1.25),
         {"1:1 Dt 2041/51/Z1 Kt 112/2041/51 2000.00", "2:2 Dt 112/2041/51 Kt 2413/2041/51 500.00"}},
        {"fall",
         Asset("52", 5000, 1000, 0.8),
         {"1:1 Dt 112/2041/52 Kt 2041/52/Z1 1000.00", "2:2 Dt 2413/2041/52 Kt 112/2041/52 200.00"}},
        {"amount, a decrease of the book value",
         Asset("53", 4000, 1500, 0, 3000),
         {"1:1 Dt 2413/2041/53 Kt 2041/53/Z1 1500.00", "2:2 Dt 2041/53/Z1 Kt 112/2041/53 500.00"}},
        {"amount below the book value",
         Asset("54", 4000, 1500, 0, 2000),
         {"1:1 Dt 2413/2041/54 Kt 2041/54/Z1 1500.00", "2:2 Dt 112/2041/54 Kt 2041/54/Z1 500.00"}},
        {"amount equal to the book value, nothing depreciated", Asset("55", 4000, 0, 0, 4000), {}},
        {"rounded up",
         Asset("56", 1000, 400, 1.2),
         {"1:1 Dt 2041/56/Z1 Kt 112/2041/56 200.00", "2:2 Dt 112/2041/56 Kt 2413/2041/56 80.00"}},
        {"rounded up to the cent",
         Asset("57", 100.01, 0, 1.5),
         {"1:1 Dt 2041/57/Z1 Kt 112/2041/57 50.01", "2:2 Dt 112/2041/57 Kt 2413/2041/57 0.00"}},
        {"no coefficient", Asset("58", 1000, 400, 0), {}},
        {"coefficient 1", Asset("59", 1000, 400, 1), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines({c.Row}), c.Expected) << c.Name;
}

TEST(RevaluationRecords, NumbersRunOnOverTheRowsAndANegativeCoefficientIsRefused) {
    // The first number runs on over the whole set and the second starts again at 1 for each asset.
    // Asset 58 has no coefficient and uses up no number. Asset 53 goes by an amount and has no
    // depreciation to write off, so its only record is 3:1.
    EXPECT_EQ(Lines({Asset("51", 8000, 2000, 1.25), Asset("58", 1000, 400, 0),
                     Asset("53", 4000, 0, 0, 3000)}),
              (std::vector<std::string>{"1:1 Dt 2041/51/Z1 Kt 112/2041/51 2000.00",
                                        "2:2 Dt 112/2041/51 Kt 2413/2041/51 500.00",
                                        "3:1 Dt 112/2041/53 Kt 2041/53/Z1 1000.00"}));
    EXPECT_THROW(Lines({Asset("51", 8000, 2000, -1)}), core::Error);
}

class Revaluation : public testkit::FirmModes {
protected:
    void AddAssets() {
        // Asset 52 is inserted before 51 to show that the rows come back in order of number, and
        // 60 has no year or date of entry, so it is not in service. The balance of 51 is 6000 at
        // the start plus 2000 in March. Its depreciation is 1500 at the start plus 500 in
        // December, kept in two different tables. The rows for Z2 and for 2023 must not be
        // counted.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, BalSmVar, "
             "RezSmetka, RezVari, AmSmetka, Amvari, Godina_PV, Data_PV) VALUES "
             "('52', 'Фреза', 'Z1', '7', '2041', 'B', '112', 'R', '2413', 'A', 2020, "
             "'2020-01-10'), "
             "('51', 'Струг', 'Z1', '7', '2041', 'B', '112', 'R', '2413', 'A', 2020, "
             "'2020-01-10'), "
             "('60', 'Извън употреба', 'Z1', '7', '2041', 'B', '112', 'R', '2413', 'A', NULL, "
             "NULL);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, DtM3) "
             "VALUES (2024, '2041', '51', 'Z1', '7', 6000, 0, 2000), "
             "(2024, '2041', '51', 'Z2', '7', 900, 0, 0), "
             "(2024, '2413', '2041', '51', 'Z1', 0, 1500, 0), "
             "(2024, '2041', '52', 'Z1', '7', 5000, 0, 0), "
             "(2023, '2041', '52', 'Z1', '7', 7000, 0, 0);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, KtM12) VALUES "
             "(2024, '2413', '2041', '51', 'Z1', 500), (2024, '2413', '2041', '52', 'Z1', 1000);");
    }
    std::string Records() {
        // The inner query sorts by NStat before the lines are joined. Only December 2024 and kind
        // 1040 are read, and with no such records the result is an empty string.
        return Value("SELECT group_concat(r, ' | ') FROM (SELECT NStat || ':' || GroupInf || ' ' "
                     "|| StopOp || ' ' || SmDt || '/' || DtAn1 || '/' || DtAn2 || '>' || SmKt || "
                     "'/' || KtAn1 || '/' || KtAn2 || '=' || printf('%.2f', SumDt) AS r FROM "
                     "DBSys.MesO WHERE Godina = 2024 AND Mesec = 12 AND NInf = '1040' ORDER BY "
                     "NStat)")
            .AsString();
    }
};

TEST_P(Revaluation, TheAssetsInServiceComeWithTheirYearEndBalances) {
    AddAssets();
    const auto rows = CollectRevaluationRows(*Server().OpenFirm(), 2024);
    // The rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Inv_N, "51");
    EXPECT_EQ(rows[0].Ime, "Струг");
    EXPECT_EQ(rows[0].BalSmVar, "B");
    EXPECT_EQ(rows[0].PreSm, "112");
    EXPECT_EQ(rows[0].PreSmVar, "R");
    EXPECT_EQ(rows[0].AmSmetkaVar, "A");
    EXPECT_DOUBLE_EQ(rows[0].Saldo, 8000); // the row of another unit is not the asset's
    // 1500 at the start of the year and 500 in December.
    EXPECT_DOUBLE_EQ(rows[0].Amortiz, 2000);
    EXPECT_EQ(rows[1].Inv_N, "52");
    EXPECT_DOUBLE_EQ(rows[1].Saldo, 5000); // the year's own turnovers only
    EXPECT_DOUBLE_EQ(rows[1].Amortiz, 1000);
}

// The workstation takes the rows from the server's collection: the same rows in both modes, the
// coefficient and amount empty.
TEST_P(Revaluation, TheWorkstationTakesTheRowsFromTheServersCollection) {
    AddAssets();
    std::unique_ptr<data::MemTable> table;
    std::string why;
    ASSERT_TRUE(LoadRevaluationRows(2024, table, why)) << why;
    ASSERT_TRUE(table);
    // Null and not 0 in the table: the user has given neither yet.
    EXPECT_TRUE(table->FieldByName("K").IsNull());
    EXPECT_TRUE(table->FieldByName("Suma").IsNull());
    // The conversion has to accept the null K and Suma checked above.
    const auto rows = ReadRevaluationRows(*table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Inv_N + " " + rows[0].BalSm + "/" + rows[0].BalSmVar + " " + rows[0].PreSm +
                  "/" + rows[0].PreSmVar + " " + rows[0].AmSmetka + "/" + rows[0].AmSmetkaVar +
                  " " + rows[0].Zveno + " " + rows[0].MOL,
              "51 2041/B 112/R 2413/A Z1 7");
    EXPECT_DOUBLE_EQ(rows[0].Saldo, 8000);
    EXPECT_DOUBLE_EQ(rows[0].Amortiz, 2000);
    EXPECT_EQ(rows[1].Inv_N, "52");
    // A year outside 1901-2199 is refused.
    EXPECT_FALSE(LoadRevaluationRows(2200, table, why));
    // 2200 is the first year past the upper limit; the reason comes back in why.
    EXPECT_NE(why.find("Невалидна година"), std::string::npos) << why;
}

TEST_P(Revaluation, TheRecordsAreWrittenAsDecembersSetAndReplaceAnEarlierOne) {
    AddAssets();
    auto rows = CollectRevaluationRows(*Server().OpenFirm(), 2024);
    ASSERT_EQ(rows.size(), 2u);
    // Asset 51 rises by a quarter and asset 52 falls by a fifth, so the set holds records in both
    // directions.
    rows[0].K = 1.25;
    rows[1].K = 0.8;
    std::vector<RevaluationLevels> levels;
    for (const auto& r : rows)
        levels.push_back(UnresolvedRevaluationLevels(r));
    std::string why;
    ASSERT_TRUE(ledger::WriteMonthPosting(2024, 12, kRevaluationKind,
                                          RevaluationRecords(rows, levels, "0.00"), why))
        << why;
    // The numbering goes on from asset 51 to 52, while the group starts again at 1. The last line
    // is a fifth of the 1000 depreciated on asset 52.
    EXPECT_EQ(Records(), "1:1 Преоценка 2041/51/Z1>112/2041/51=2000.00 | "
                         "2:2 Преоценка 112/2041/51>2413/2041/51=500.00 | "
                         "3:1 Преоценка 112/2041/52>2041/52/Z1=1000.00 | "
                         "4:2 Преоценка 2413/2041/52>112/2041/52=200.00");
    // Without a coefficient asset 52 gives no records. The levels are used again, as the rows keep
    // their order and number.
    rows[1].K = 0;
    ASSERT_TRUE(ledger::WriteMonthPosting(2024, 12, kRevaluationKind,
                                          RevaluationRecords(rows, levels, "0.00"), why))
        << why;
    // The two records of asset 52 are gone, so the second write took the place of the first set
    // and did not add to it.
    EXPECT_EQ(Records(), "1:1 Преоценка 2041/51/Z1>112/2041/51=2000.00 | "
                         "2:2 Преоценка 112/2041/51>2413/2041/51=500.00");
}

TEST_P(Revaluation, TheGenerationAsksAboutRowsWithoutACoefficientAndWritesTheSet) {
    AddAssets();
    // GenerateRevaluationEntries gets variant 241 for all three accounts here, in place of the B,
    // R and A with which the tests on unresolved levels work.
    Exec("UPDATE DBKart.DA_Main SET BalSmVar = '241', RezVari = '241', Amvari = '241'");
    auto rows = CollectRevaluationRows(*Server().OpenFirm(), 2024);
    ASSERT_EQ(rows.size(), 2u);
    // Only asset 52 gets a coefficient, so the question is about 51.
    rows[1].K = 0.8;
    // A row without a coefficient is asked about: No stops before anything is written.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    EXPECT_FALSE(GenerateRevaluationEntries(2024, rows));
    EXPECT_EQ(driver_.LastMessage(), "На инвентарен №51 не е зададен коефициент и няма да бъде "
                                     "преоценен!\r\nЖелеате ли да продължи генерирането?");
    EXPECT_EQ(Records(), "");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    ASSERT_TRUE(GenerateRevaluationEntries(2024, rows));
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    // Asset 51 is passed over and the numbering starts at 1 with asset 52.
    EXPECT_EQ(Records(), "1:1 Преоценка 112/2041/52>2041/52/Z1=1000.00 | "
                         "2:2 Преоценка 2413/2041/52>112/2041/52=200.00");

    // A row without a variant stops everything before any question; the set stays.
    rows[0].PreSmVar.clear();
    std::string missing;
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(GenerateRevaluationEntries(2024, rows, &missing));
    // The caller also gets the inventory number of the row at fault, apart from the message.
    EXPECT_EQ(missing, "51");
    EXPECT_EQ(driver_.LastMessage(), "На инвентарен номер 51 не е зададен вариант или сметка!\r\n"
                                     "Обработката не може да продължи!");
    // The set written by the earlier run is still there, so the check comes before anything is
    // replaced.
    EXPECT_EQ(Records(), "1:1 Преоценка 112/2041/52>2041/52/Z1=1000.00 | "
                         "2:2 Преоценка 2413/2041/52>112/2041/52=200.00");
}

// "All" answered once passes the later rows without a coefficient without asking again.
TEST_P(Revaluation, AllStopsTheQuestionsForTheLaterRows) {
    AddAssets();
    Exec("UPDATE DBKart.DA_Main SET BalSmVar = '241', RezVari = '241', Amvari = '241'");
    auto rows = CollectRevaluationRows(*Server().OpenFirm(), 2024);
    ASSERT_EQ(rows.size(), 2u);
    // A copy of asset 51, also without a coefficient. It stands after asset 52, so the answer
    // given for the first row has to last past a row that is posted.
    RevaluationRow third = rows[0];
    third.Inv_N = "59";
    rows.push_back(third);
    rows[1].K = 1.25;
    // A second question would find no answer and throw.
    driver_.OnModal("MessageForm", driver_.PressButton("All"));
    ASSERT_TRUE(GenerateRevaluationEntries(2024, rows));
    // Only asset 52 is posted: a quarter of 5000 and a quarter of 1000.
    EXPECT_EQ(Records(), "1:1 Преоценка 2041/52/Z1>112/2041/52=1250.00 | "
                         "2:2 Преоценка 112/2041/52>2413/2041/52=250.00");
}

PELVA_BOTH_MODES(Revaluation);

// The holder of the revaluation's right alone writes its set.
class RevaluationUser : public Revaluation {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        // The pair 894 and 895 is the right that a refused user is told about as 2/894/895.
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 2, 894, 895)");
    }
    // The id and password must be those given to AddUser above, or the login fails.
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(RevaluationUser, WritesTheSetWithTheFeaturesRight) {
    AddAssets();
    auto rows = CollectRevaluationRows(*Server().OpenFirm(), 2024);
    ASSERT_EQ(rows.size(), 2u);
    // Asset 52 keeps no coefficient, so the set holds the records of asset 51 alone.
    rows[0].K = 1.25;
    std::vector<RevaluationLevels> levels;
    for (const auto& r : rows)
        levels.push_back(UnresolvedRevaluationLevels(r));
    std::string why;
    EXPECT_TRUE(ledger::WriteMonthPosting(2024, 12, kRevaluationKind,
                                          RevaluationRecords(rows, levels, "0.00"), why))
        << why;
}

PELVA_BOTH_MODES(RevaluationUser);

// A user without the revaluation's right gets no rows.
class RevaluationStranger : public Revaluation {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(13, "Петър Иванов", "x1234", false, {appserver::kDemoFirmId}, false);
        // This user does hold a right, but another one, so the refusal comes from the missing
        // revaluation right and not from having no rights at all.
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (13, 2, 810, 997)");
    }
    testkit::Login WhoLogsIn() const override { return {13, "x1234"}; }
};

TEST_P(RevaluationStranger, IsRefusedTheCollection) {
    AddAssets();
    std::unique_ptr<data::MemTable> table;
    std::string why;
    // The refusal already comes when the rows are collected, before any record could be made, and
    // the reason names the feature and its right.
    EXPECT_FALSE(LoadRevaluationRows(2024, table, why));
    EXPECT_NE(why.find("Нямате право на „Преоценка на ДА“ (2/894/895)"), std::string::npos) << why;
}

PELVA_BOTH_MODES(RevaluationStranger);

} // namespace revaluation_test
} // namespace assets
