// The transfers between branches, by contract and unit and with import saved through the server
// in both modes: their postings, the number registers, the reversal, and the refusals that store
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/SavedDocuments.h"
#include "warehouse/posting/BranchTransferPosting.h"
#include "warehouse/posting/DutyFreeTransferPosting.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/tests/WarehousePostingTest.h"

namespace warehouse {
namespace branch_and_import_posting_test {

namespace tr = transfer_rows;

// 3 pieces of article 700 worth 6.00 on account 304, from warehouse 11 branch 2 to warehouse 19
// branch 5 (branch level 3), and a second line of the given account.
std::vector<testkit::ScreenRow> BranchRows(const std::string& number,
                                           const std::string& secondAccount = "") {
    tr::BranchHeaderWriter h;
    h.SetDataSch("15.03.2024").SetNomDoc(number).SetDataDoc("15.03.2024");
    h.SetFromSKL("11").SetToSKL("19").SetFromSKLMOL("7").SetToSKLMOL("8");
    h.SetFromKlon("2").SetToKlon("5");
    tr::BranchLineWriter l;
    l.SetMatNo("700").SetMatDesc("Болт").SetMesure("бр").SetPrice(2).SetAmount(3).SetStoinost(6);
    l.SetSmetkaPath({"304", {"11", "700", "2", "", ""}});
    l.SetToSKL("19").SetToAN1("19").SetToAN2("700").SetToAN3("5");
    std::vector<testkit::ScreenRow> rows = {{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}};
    if (!secondAccount.empty()) {
        l.SetSmetka(secondAccount);
        rows.push_back({3, l.TipRec(), l.Sud()});
    }
    return rows;
}

// 3 pieces of article 100 worth 6.00 out of the duty-free warehouse 90 into warehouse 2; a
// free-text line.
std::vector<testkit::ScreenRow> ImportRows(const std::string& number, bool red) {
    tr::ImportHeaderWriter h;
    h.SetDataSch("15.03.2024").SetNomDoc(number).SetDataDoc("15.03.2024");
    h.SetFromSKL("90").SetToSKL("2").SetToSKLMOL("8").SetSumValue(6).SetSumAmount(3);
    tr::ImportLineWriter l(red ? tr::kRedImportLine : tr::kImportLine);
    l.SetMatNo("100").SetMatDesc("Болт").SetPrice(2).SetAmount(3).SetStoinost(6);
    l.SetSmetkaPath({"304", {"2", "100", "", "", ""}});
    l.SetToSKL("2").SetIsPrice2(false).SetDutyFree("304/90");
    tr::ImportTextWriter t;
    t.SetMatDesc("Митническа декларация 12");
    return {{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}, {3, t.TipRec(), t.Sud()}};
}

class BranchAndImportPosting : public WarehousePostingTest {
protected:
    bool Save(int ned, const std::vector<testkit::ScreenRow>& rows, std::int64_t& sar1,
              std::string* why = nullptr) {
        sar2_ = 0;
        return SaveRows(ned, rows, sar1, sar2_, why);
    }
    std::int64_t sar2_ = 0; // of the last save
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.MPreKlon) + (SELECT "
                     "count(*) FROM DBSys.MPreDZ) + (SELECT count(*) FROM DBSys.MPreVnos)");
    }
};

TEST_P(BranchAndImportPosting, ABranchTransferMovesToTheDestinationLevelsAndKeepsItsNumber) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(kBranchTransferNed, BranchRows("41"), sar1));
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 304/19/700/5 Kt 304/11/700/2 6.00 x3/3"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreKlon WHERE NoIsk = '41' AND Year = 2024 AND "
                    "Month = 3 AND ArhNo1 = " +
                    std::to_string(sar1) + " AND OtSkl = '11' AND ToSkl = '19'"),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreDZ"), 0);

    // The reversal takes the postings off; the number stays used.
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", kBranchTransferNed, sar1, sar2_, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_AMS_D WHERE DtM3 <> 0 OR KtM3 <> 0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreKlon WHERE NoIsk = '41'"), 1);
    std::string why;
    EXPECT_FALSE(Save(kBranchTransferNed, BranchRows("41"), sar1, &why));
    EXPECT_EQ(why, "Съществува документ с номер 41");
}

TEST_P(BranchAndImportPosting, AContractTransferIsNumberedInItsOwnRegister) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(kContractTransferNed, BranchRows("41"), sar1));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreDZ WHERE NoIsk = '41'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreKlon"), 0);
    // The same number is free for a transfer between branches.
    EXPECT_TRUE(Save(kBranchTransferNed, BranchRows("41"), sar1));
}

TEST_P(BranchAndImportPosting, RefusedTransfersStoreNothing) {
    Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '11, 2');");
    const struct {
        int Ned;
        std::vector<testkit::ScreenRow> Rows;
        const char* Why;
    } cases[] = {
        {kBranchTransferNed, BranchRows("42", "999"), "Несъществуваща сметка 999 на ред 3"},
        {kContractTransferNed, BranchRows("43", " "), "Липсва сметка на ред 3"},
        // Warehouse 19 is not in the user's list.
        {kBranchTransferNed, BranchRows("44"),
         "Нямата необходимите права за работа с този склад!!!"},
        {kDutyFreeTransferNed, ImportRows("45", false),
         "Нямата необходимите права за работа с този склад!!!"},
    };
    for (const auto& c : cases) {
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.Ned, c.Rows, sar1, &why)) << c.Why;
        EXPECT_EQ(why, c.Why);
        EXPECT_EQ(Stored(), 0) << c.Why;
    }
}

TEST_P(BranchAndImportPosting, AnImportMovesOutOfTheDutyFreeWarehouse) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(kDutyFreeTransferNed, ImportRows("7", false), sar1));
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 304/2/100 Kt 304/90/100 6.00 x3/3"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreVnos WHERE NoIsk = '7' AND OtSkl = '90' AND "
                    "ToSkl = '2' AND MOL2 = '8'"),
              1);
}

// With the red transfer the duty-free warehouse gives its stock back on its debit side.
TEST_P(BranchAndImportPosting, ARedImportLineIsANegativeDebitOfTheDutyFreeWarehouse) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(kDutyFreeTransferNed, ImportRows("8", true), sar1));
    const auto turnover = [this](const char* table, const char* an1, const char* col) {
        return Firm()
            ->Db()
            .QueryValue(std::string("SELECT ") + col + " FROM DbSysD." + table +
                            " WHERE Smetka = '304' AND An1 = ? AND An2 = '100'",
                        {an1})
            .AsFloat();
    };
    EXPECT_DOUBLE_EQ(turnover("S_AMS_D", "2", "DtM3"), 6);
    EXPECT_DOUBLE_EQ(turnover("S_AMS_D", "90", "DtM3"), -6);
    EXPECT_DOUBLE_EQ(turnover("S_AMK_D", "90", "DtM3"), -3);
    EXPECT_DOUBLE_EQ(turnover("S_AMS_D", "90", "KtM3"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1"), 1);
}

TEST(DutyFreePath, TakesTheSettingsAccountAndWarehouse) {
    const struct {
        const char* Setting;
        const char* Sm;
        const char* Skl;
    } cases[] = {{"304/90", "304", "90"}, {" 304 / 90 /x", "304", "90"}, {"304", "304", ""}};
    for (const auto& c : cases) {
        const auto p = DutyFreePath(c.Setting, "100");
        EXPECT_EQ(p.Sm, c.Sm) << c.Setting;
        EXPECT_EQ(p.An[0], c.Skl) << c.Setting;
        EXPECT_EQ(p.An[1], "100") << c.Setting;
    }
}

PELVA_BOTH_MODES(BranchAndImportPosting);

} // namespace branch_and_import_posting_test
} // namespace warehouse
