// The month's depreciation rows on both roads where the register's order is not the rows' order:
// the rows by account and number, each asset's value, unit and person from its own balance rows
// (the register's unit and person without them), its depreciation from its own rows on the
// depreciation account, and one unreadable rate text shared by two assets named by the first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/DepreciationProcessing.h"
#include "assets/posting/DepreciationRun.h"
#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"

namespace assets {
namespace depreciation_run_rows_test {

class DepreciationRunRows : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "#,##0.00";
        // Registered as 52, 2051/50, 51, 2041/5 (numbers that sort apart from their order).
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
             "Godina_PV, Data_PV) VALUES "
             "('52', 'Багер', '7', '8', '2041', '2413', 2020, '2020-01-10'), "
             "('50', 'Кран', '7', '8', '2051', '2415', 2020, '2020-01-10'), "
             "('51', 'Мотокар', '7', '8', '2041', '2413', 2020, '2020-01-10'), "
             "('5', 'Помпа', '7', '8', '2041', '2413', 2020, '2020-01-10');"
             "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES "
             "('52', 5, '12@@12@@12@@12@@12', 1), ('50', 5, '12@@12@@12@@12@@12', 1), "
             "('51', 5, '24@@24@@24@@24@@24', 1), ('5', 5, '12@@12@@12@@12@@12', 1);"
             // 52: two rows on its account (the second names the unit), one of another asset's
             // number on another account; 51 none; 5 a value and depreciation in both arrays;
             // 50 its last row by unit ('B' after 'a' as the ledger orders texts, not as bytes)
             // stored before a row of the daily array.
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '52', '1', '2', 1000, 0), (2024, '2041', '52', '3', '4', 200, 0), "
             "(2024, '2051', '52', '9', '9', 5000, 0), (2024, '2051', '50', '1', '1', 2400, 0), "
             "(2024, '2051', '50', 'B', '5', 0, 0), "
             "(2024, '2413', '2041', '52', '1', 0, 120), (2024, '2413', '2051', '52', '1', 0, "
             "999), (2024, '2415', '2051', '50', '1', 0, 100), (2024, '2041', '5', '6', '6', 600, "
             "0), (2024, '2413', '2041', '5', '6', 0, 50);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2413', '2041', '5', '7', 0, 10), (2024, '2041', '5', '6', '7', 0, 0), "
             "(2024, '2051', '50', 'a', '9', 100, 0)");
    }
    std::vector<DepreciationRow> Run(bool succeeds = true) {
        std::unique_ptr<data::MemTable> rows;
        why.clear();
        EXPECT_EQ(LoadMonthlyDepreciation(2024, 3, rows, why), succeeds) << why;
        return rows ? ReadDepreciationRows(*rows) : std::vector<DepreciationRow>{};
    }
    std::string why;
};

TEST_P(DepreciationRunRows, EachAssetHasItsOwnBalancesInTheRowsOrder) {
    const auto rows = Run();
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        const char *smetka, *inv;
        double otch, natrup, mesSt;
        const char *zveno, *mol;
    };
    const Expected expected[] = {
        {"2041", "5", 600, 60, 6, "6", "7"},     // the last balance row names the person
        {"2041", "51", 0, 0, 0, "7", "8"},       // no balance rows: the register's
        {"2041", "52", 1200, 120, 12, "3", "4"}, // its own rows alone
        {"2051", "50", 2500, 100, 25, "B", "5"}, // the last by the ledger's order
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].Smetka, e.smetka) << i;
        EXPECT_EQ(rows[i].I_N, e.inv) << i;
        EXPECT_DOUBLE_EQ(rows[i].Otch, e.otch) << e.inv;
        EXPECT_DOUBLE_EQ(rows[i].Natrup, e.natrup) << e.inv;
        EXPECT_DOUBLE_EQ(rows[i].Mes_st, e.mesSt) << e.inv;
        EXPECT_EQ(rows[i].Zveno, e.zveno) << e.inv;
        EXPECT_EQ(rows[i].Mol, e.mol) << e.inv;
    }
}

TEST_P(DepreciationRunRows, AnUnreadableRateTextSharedByTwoAssetsNamesTheFirst) {
    Exec("UPDATE DBKart.DA_Amortiz SET Danni = '12@@х' WHERE INV_N IN ('50', '5')");
    Run(false);
    EXPECT_NE(why.find("Грешка при обработка на инв.№ 50"), std::string::npos) << why;
    Exec("UPDATE DBKart.DA_Amortiz SET Danni = '12@@12@@12@@12@@12' WHERE INV_N = '50'");
    Run(false);
    EXPECT_NE(why.find("Грешка при обработка на инв.№ 5"), std::string::npos) << why;
    EXPECT_EQ(why.find("№ 50"), std::string::npos) << why;
}

PELVA_BOTH_MODES(DepreciationRunRows);

} // namespace depreciation_run_rows_test
} // namespace assets
