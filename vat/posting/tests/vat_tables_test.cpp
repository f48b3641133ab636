// The VAT tables of a new firm: the ledgers' columns in their positions, their structure
// templates and backups with the same columns, the return's cells in their order, the Intrastat
// tables, and the letter cases in which other texts name the ledger's columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {
namespace vat_tables_test {

std::vector<std::string> Columns(data::Session& db, const std::string& alias,
                                 const std::string& table) {
    auto st = db.Db().Prepare("SELECT name FROM pragma_table_info(?, ?)");
    st.Bind({table, alias});
    std::vector<std::string> out;
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

// A copy's columns but its time stamp, which columns added later follow.
std::vector<std::string> WithoutBackupTime(std::vector<std::string> columns) {
    const auto n = columns.size();
    std::erase(columns, std::string("BackupTime"));
    EXPECT_EQ(columns.size() + 1, n);
    return columns;
}

TEST(VatTables, ColumnsInTheOrderTheReadersCount) {
    testkit::TestServer server("vat-tables");
    const auto db = server.OpenFirm();

    const auto ledger = Columns(*db, "DBSys", "DDSPROD_EURO");
    ASSERT_EQ(ledger.size(), 49u);
    for (int i = 0; i < kLedgerColumnCount; ++i)
        EXPECT_EQ(ledger[static_cast<std::size_t>(i)],
                  kLedgerColumns[static_cast<std::size_t>(i)].Field);
    EXPECT_EQ(std::vector<std::string>(ledger.end() - 7, ledger.end()),
              (std::vector<std::string>{"DDSRejim", "VATIN", "SFL", "PazSum", "DDSSum", "ObSum",
                                        "EkoTaxa"}));
    EXPECT_EQ(Columns(*db, "DBStruct", "Struct_DDSProd_euro"), ledger);
    EXPECT_EQ(WithoutBackupTime(Columns(*db, "DBSys", "DDSPROD_BACKUP")), ledger);

    const auto older = Columns(*db, "DBSys", "S_DDDS");
    ASSERT_EQ(older.size(), 24u);
    EXPECT_EQ(older.back(), "EkoTaxa");
    EXPECT_EQ(std::vector<std::string>(older.begin(), older.begin() + 4),
              (std::vector<std::string>{"Godina", "NPeriod", "WReg", "No"}));
    EXPECT_EQ(Columns(*db, "DBStruct", "SS_DDDS"), older);
    EXPECT_EQ(WithoutBackupTime(Columns(*db, "DBSys", "S_DDDS_BACKUP")), older);

    const auto cells = Columns(*db, "DBStruct", "S_DDSSpr");
    ASSERT_EQ(cells.size(), 37u);
    EXPECT_EQ(cells.front(), "K_01");
    EXPECT_EQ(cells[3], "K_11");
    EXPECT_EQ(cells[12], "K_20");
    EXPECT_EQ(cells.back(), "K_82");
    auto ret = std::vector<std::string>{"Godina", "Period"};
    ret.insert(ret.end(), cells.begin(), cells.end());
    EXPECT_EQ(Columns(*db, "DBSys", "DDSDeklar"), ret);

    EXPECT_EQ(Columns(*db, "DBSys", "INTRASTAT").size(), 18u);
    EXPECT_EQ(Columns(*db, "DBSys", "Intrastat_Nom"),
              (std::vector<std::string>{"Arrivals", "Dispatches"}));
    EXPECT_EQ(Columns(*db, "DBSys", "Intrastat_DeclNom"),
              (std::vector<std::string>{"Godina", "Mesec", "Vid", "DeclNom"}));

    // Names in other letter cases, as other texts write them, read the same columns; both
    // basis tables have the full text of a basis.
    EXPECT_NO_THROW(db->Db().QueryValue(
        "SELECT count(DDSVOP82) + count(DanOsn_GL3) + count(DanOsnVOD) + count(DanOsn_3str) + "
        "count(DOST_3STRANA) FROM DBSys.ddsprod_euro"));
    EXPECT_NO_THROW(
        db->Db().QueryValue("SELECT count(Osnowanie) FROM DBKart.DDSPokupki_Osnovanie"));
    EXPECT_NO_THROW(db->Db().QueryValue("SELECT count(Osnowanie) FROM DBKart.DDSOsnovanie"));
}

} // namespace vat_tables_test
} // namespace vat
