// The transfer of asset balances to new accounts by group: the assets of the listed groups with
// their balances at the end of the month, and the records of kind 2026 written as the month's
// set in both modes, red or plain.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/AssetGroupTransferEntries.h"
#include "assets/AssetWrites.h"
#include "assets/posting/AssetGroupTransfer.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/FirmModes.h"

namespace assets {
namespace group_transfer_test {

// Exercises the path by which asset balances move to a group's new accounts, from seeding, through
// collecting rows and turning them into records, to writing the month's set. The fixture seeds the
// assets, reads the stored records back as one string and offers a write without any window. The
// tests cover the collected figures, the replacement of the groups' accounts, red and plain
// records, refusals, and the questions asked at the workstation. Each test calls AddAssets first,
// because collecting and writing both depend on the rows it inserts.
class GroupTransfer : public testkit::FirmModes {
protected:
    // Asset 54 of group M: 3000 on 2041 (over two units), 600 of depreciation by March; asset 55
    // of group M with nothing left by March; asset 56 of a group not listed.
    void AddAssets() {
        // Asset 54's March depreciation is the opening credit 500 plus 100 in month 3; the 50 in
        // month 4 must stay out. Asset 55 opens at 700 and is credited 700 in March, which leaves
        // zero. In the 2413 row the first analytic is the asset account 2041 and the number 54
        // moves to the second, unlike the 2041 rows, where the number comes first.
        Exec("INSERT INTO DBKont.smChangeDA (GR, BalSm, AmSm, RezSm) VALUES "
             "('M', '2042', '2414', '');"
             "INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
             "RezSmetka, Gr, Godina_PV) VALUES "
             "('54', 'Струг', 'Z1', '7', '2041', '2413', '', 'M', 2020), "
             "('55', 'Фреза', 'Z1', '7', '2041', '2413', '', 'M', 2020), "
             "('56', 'Преса', 'Z1', '7', '2041', '2413', '', 'N', 2020);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, DtM3, "
             "KtM3, KtM4) VALUES "
             "(2024, '2041', '54', 'Z1', '7', 2000.00004, 0, 0, 0, 0), "
             "(2024, '2041', '54', 'Z2', '7', 1000.00004, 0, 0, 0, 0), "
             "(2024, '2413', '2041', '54', 'Z1', 0, 500, 0, 100, 50), "
             "(2024, '2041', '55', 'Z1', '7', 700, 0, 0, 700, 0), "
             "(2024, '2041', '56', 'Z1', '7', 900, 0, 0, 0, 0);");
    }
    // Joins the records in NStat order, each as number:group, debit account and
    // analytics=amount>credit account and analytics=amount. The inner ORDER BY keeps the joined
    // string comparable between runs.
    std::string Records() {
        return Value("SELECT group_concat(r, ' | ') FROM (SELECT NStat || ':' || GroupInf || ' ' "
                     "|| SmDt || '/' || DtAn1 || '/' || DtAn2 || '/' || DtAn3 || '=' || "
                     "printf('%.2f', SumDt) || '>' || SmKt || '/' || KtAn1 || '/' || KtAn2 || "
                     "'/' || KtAn3 || '=' || printf('%.2f', SumKt) AS r FROM DBSys.MesO WHERE "
                     "Godina = 2024 AND Mesec = 3 AND NInf = '2026' AND StopOp = 'Прехв. салда "
                     "ДА' ORDER BY NStat)")
            .AsString();
    }
    // Collects afresh on each call, so a change made to the groups' accounts between two calls
    // takes effect. The records are built as an argument, so an error thrown there leaves before
    // WriteMonthPosting is entered.
    bool Write(bool red, std::string& why) {
        const auto rows = CollectGroupTransferRows(*Server().OpenFirm(), 2024, 3);
        return ledger::WriteMonthPosting(2024, 3, kGroupTransferKind,
                                         GroupTransferRecords(rows, red), why);
    }
};

TEST_P(GroupTransfer, TheAssetsOfTheListedGroupsComeWithTheirBalancesAtTheMonthsEnd) {
    AddAssets();
    const auto rows = CollectGroupTransferRows(*Server().OpenFirm(), 2024, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].INV_N, "54");
    // Rounding the sum instead would show: 2000.00004 + 1000.00004 = 3000.00008, which becomes
    // 3000.0001, while the two parts rounded first give exactly 3000.
    EXPECT_DOUBLE_EQ(rows[0].BalStoin, 3000.0); // two units, each rounded to ten-thousandths
    EXPECT_DOUBLE_EQ(rows[0].Amort, 600.0);     // April's 50 is later
    EXPECT_DOUBLE_EQ(rows[0].Rezerv, 0.0);
    EXPECT_EQ(rows[0].BalNEW, "2042");
    EXPECT_EQ(rows[0].AmNEW, "2414");
    EXPECT_EQ(rows[0].RezNEW, "");
}

TEST_P(GroupTransfer, TheWorkstationTakesTheRowsFromTheServersCollection) {
    AddAssets();
    std::unique_ptr<data::MemTable> table;
    std::string why;
    ASSERT_TRUE(LoadGroupTransferRows(2024, 3, table, why)) << why;
    ASSERT_TRUE(table);
    const auto rows = ReadGroupTransferRows(*table);
    ASSERT_EQ(rows.size(), 1u);
    // One row stands for the asset although its balance lies in Z1 and Z2; the unit expected is
    // Z1, the one on the asset's card.
    EXPECT_EQ(rows[0].INV_N + " " + rows[0].Gr + " " + rows[0].Zveno_ID + " " + rows[0].Mol_ID +
                  " " + rows[0].BalNEW + "/" + rows[0].AmNEW + "/" + rows[0].RezNEW,
              "54 M Z1 7 2042/2414/");
    EXPECT_DOUBLE_EQ(rows[0].BalStoin, 3000.0);
    EXPECT_DOUBLE_EQ(rows[0].Amort, 600.0);
}

// The groups' new accounts replace the table as one; a group given twice or an account missing
// from the chart leaves it as it was.
TEST_P(GroupTransfer, TheGroupsNewAccountsAreCheckedInTheChartAndReplacedAsOne) {
    // Leaves M:2042/2414/ stored, the state each refused save is compared with.
    AddAssets();
    using Groups = std::vector<std::array<const char*, 4>>;
    // The values of a row follow the order in which the fields are defined: group, balance
    // account, depreciation account, reserve account.
    const auto save = [](const Groups& rows, std::string& why) {
        data::MemTable t;
        for (const char* f : {"GR", "BalSm", "AmSm", "RezSm"})
            t.AddFieldDef(f, data::FieldType::String, 20);
        t.CreateDataSet();
        for (const auto& r : rows)
            t.AppendRecord(
                {data::Value(r[0]), data::Value(r[1]), data::Value(r[2]), data::Value(r[3])});
        return SaveGroupNewAccounts(t, why);
    };
    // Reads the whole table, so a partly applied save would show as an extra or missing group.
    const auto stored = [this] {
        return Value("SELECT group_concat(GR || ':' || BalSm || '/' || AmSm || '/' || RezSm, ' ') "
                     "FROM (SELECT * FROM DBKont.smChangeDA ORDER BY GR)")
            .AsString();
    };
    std::string why;
    const struct {
        const char* Name;
        Groups Rows;
        const char* Refusal;
    } refused[] = {
        {"account not in the chart", {{"N", "9988", "", ""}}, "Няма такава сметка!"},
        {"group twice", {{"N", "2042", "", ""}, {"N", "2042", "", ""}}, "два пъти"},
        {"group too long", {{"ГРУПАТАЕДЪЛГА", "2042", "", ""}}, "10 знака"},
    };
    // In the repeated-group case the first row is acceptable by itself, so finding only M
    // afterwards proves that no row is stored ahead of the check on the whole set.
    for (const auto& c : refused) {
        EXPECT_FALSE(save(c.Rows, why)) << c.Name;
        EXPECT_NE(why.find(c.Refusal), std::string::npos) << c.Name << ": " << why;
        EXPECT_EQ(stored(), "M:2042/2414/") << c.Name;
    }
    // M is absent from the new list and so disappears, and P shows that empty accounts pass the
    // chart check.
    ASSERT_TRUE(save({{"N", "2042", "2414", "112"}, {"P", "", "", ""}}, why)) << why;
    EXPECT_EQ(stored(), "N:2042/2414/112 P://");
}

TEST_P(GroupTransfer, RedEntriesWritePairsAndPlainOnesOneRecordPerBalance) {
    AddAssets();
    std::string why;
    ASSERT_TRUE(Write(true, why)) << why;
    // A red pair puts its amount on one side and zero on the other: -3000 takes the balance off
    // the debit of 2041, then +3000 puts it on the debit of 2042. Depreciation does the same on
    // the credit side, and its first analytic changes from 2041 to 2042 along with the asset's
    // account.
    EXPECT_EQ(Records(), "1:20_1 2041/54/Z1/7=-3000.00>2042/0/0/0=0.00 | "
                         "2:20_2 2042/54/Z1/7=3000.00>2041/0/0/0=0.00 | "
                         "3:241_1 2414/0/0/0=0.00>2413/2041/54/Z1=-600.00 | "
                         "4:241_2 2413/0/0/0=0.00>2414/2042/54/Z1=600.00");
    // The second write replaces the first, so four records become two and the numbering starts
    // again at 1.
    ASSERT_TRUE(Write(false, why)) << why;
    EXPECT_EQ(Records(), "1:20 2042/54/Z1/7=3000.00>2041/54/Z1/7=3000.00 | "
                         "2:241 2413/2041/54/Z1=600.00>2414/2042/54/Z1=600.00");
}

TEST_P(GroupTransfer, ABalanceWithoutItsNewAccountIsRefusedBeforeAnythingIsWritten) {
    AddAssets();
    std::string why;
    ASSERT_TRUE(Write(false, why)) << why;
    const std::string before = Records();
    // The 600 of depreciation now has no account to go to. The reserve account was empty all along
    // without a refusal, since the reserve balance is zero.
    Exec("UPDATE DBKont.smChangeDA SET AmSm = ''");
    EXPECT_THROW(
        {
            try {
                Write(true, why);
            } catch (const core::Error& e) {
                EXPECT_STREQ(e.what(), "Няма нови сметки за група M!");
                // Thrown again so that EXPECT_THROW still sees the exception after its text has
                // been compared.
                throw;
            }
        },
        core::Error);
    EXPECT_EQ(Records(), before);
}

// From the workstation: the refusal is shown before the question for the earlier set; the
// replacement is asked and the message names the records written.
TEST_P(GroupTransfer, TheGenerationAsksBeforeReplacingAndNamesTheRecordsWritten) {
    AddAssets();
    auto rows = CollectGroupTransferRows(*Server().OpenFirm(), 2024, 3);
    // No answer is queued here, as the month has no earlier set to ask about.
    ASSERT_TRUE(GenerateGroupTransferEntries(2024, 3, rows, true));
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!\r\nЗаписани статии: 4");
    const std::string red = Records();

    // Only the collected row is changed, not the stored group, so the refusal must come from the
    // rows passed in.
    rows[0].AmNEW.clear();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(GenerateGroupTransferEntries(2024, 3, rows, false));
    EXPECT_EQ(driver_.LastMessage(), "Няма нови сметки за група M!");
    EXPECT_EQ(Records(), red);

    rows[0].AmNEW = "2414";
    // Answering No returns false and keeps the four red records.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    EXPECT_FALSE(GenerateGroupTransferEntries(2024, 3, rows, false));
    EXPECT_EQ(Records(), red);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    ASSERT_TRUE(GenerateGroupTransferEntries(2024, 3, rows, false));
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!\r\nЗаписани статии: 2");
}

PELVA_BOTH_MODES(GroupTransfer);

// The holder of the group transfer's right alone writes its set.
class GroupTransferUser : public GroupTransfer {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 2, 810, 997)");
    }
    // The id and password must match the user added in Prepare, whose id also opens the rights
    // row.
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(GroupTransferUser, WritesTheSetWithTheFeaturesRight) {
    AddAssets();
    std::string why;
    EXPECT_TRUE(Write(true, why)) << why;
}

// The derived fixture is a separate suite and needs its own instantiation; it does not rerun the
// tests of GroupTransfer.
PELVA_BOTH_MODES(GroupTransferUser);

} // namespace group_transfer_test
} // namespace assets
