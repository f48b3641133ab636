// The erasing of a firm's data before it goes live, on both roads: the listed tables (the
// documents, their postings and every register of them) emptied and the counters started again in
// one step, by administrators only; a refusal says why and leaves everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "platform/data/Migrations.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SalesInvoices9721.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"

namespace firm_initialisation_test {

class FirmInitialisation : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // A clerk with every right of the menu who is not an administrator.
        server.AddUser(12, "Иван Петров", "x1234");
        // Trial documents: their archive pair, postings and the registers their saves write.
        server.FirmExec(
            "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2) VALUES (2024, 1, 1, 1, "
            "1);"
            "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM1) VALUES (2024, '411', 0, 5);"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, Sar1, Sar2) VALUES "
            "('0000001250', '1', 2024, 1, 1, 1);"
            "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2) VALUES "
            "(2024, 1, 1, '0000001250', 1, 1);"
            "INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month, Sar1, Sar2) VALUES ('1250', 2024, 1, "
            "1, 1);"
            "INSERT INTO DBSys.PKOLv (Godina, NPKO, Mesec, SAR1, SAR2) VALUES (2024, '1250', 1, 1, "
            "1);"
            "INSERT INTO DBKart.EmOpak (Id, Text_Text) VALUES ('K', 'Кашон');"
            "UPDATE DBSys.SYS_VD SET SAR1 = 1250, SAR2 = 9;"
            "UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1250, NUM1 = 7;"
            "UPDATE DBSys.Num_Zaiavki SET NUMFakt = 1250;"
            "UPDATE DBSys.TbNumInit SET FirstValue = 1000 WHERE TableName = 'SYS_VD';");
    }
    std::int64_t Rows(const std::string& table) {
        return Value("SELECT count(*) FROM " + table).AsLargeInt();
    }
    std::vector<std::string> Listed(const std::string& sql) {
        std::vector<std::string> out;
        auto firm = Server().BorrowFirm();
        auto st = firm->Db().Prepare(sql);
        while (st.Step())
            out.push_back(st.ColumnText(0) + "." + st.ColumnText(1));
        return out;
    }
    // Every table of TbEmpt with its rows.
    std::map<std::string, std::int64_t> ErasedTables() {
        std::map<std::string, std::int64_t> out;
        for (const auto& t : Listed("SELECT AliasName, TableName FROM DBSys.TbEmpt WHERE DelFlag"))
            out[t] = Rows(t);
        return out;
    }
    // Nothing of the trial data changed.
    void ExpectUntouched() {
        EXPECT_EQ(Rows("DbSysA.SYS_VD_A"), 1);
        EXPECT_EQ(Rows("DbSysD.S_OV_D"), 1);
        EXPECT_EQ(Rows("DBSys.F_PROD"), 1);
        EXPECT_EQ(Rows("DBSys.DDSPROD_EURO"), 1);
        EXPECT_EQ(Value("SELECT SAR1 FROM DBSys.SYS_VD").AsLargeInt(), 1250);
        EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod").AsLargeInt(), 1250);
    }
};

TEST_P(FirmInitialisation, TheAdministratorErasesEveryRegisterAndRestartsEveryCounter) {
    const auto before = ErasedTables();
    for (const char* t :
         {"DBSys.F_PROD", "DBSys.DDSPROD_EURO", "DBSys.Prem_Skl", "DBSys.PKOLv", "DbSysA.SYS_VD_A"})
        EXPECT_EQ(before.at(t), 1) << t;
    const std::int64_t users = Rows("DBPelva.SPOTR"), rights = Rows("DBPelva.Prava"),
                       settings = Rows("DBSys.ASYS"), firm = Rows("DBPelva.Firma");
    std::string reason = "?";
    EXPECT_TRUE(Ws().Proxy().EmptyDataBase(reason)) << reason;
    EXPECT_EQ(reason, "");
    for (const auto& [table, rows] : ErasedTables())
        EXPECT_EQ(rows, 0) << table;
    // Every counter holds its first value; the rest of its row stays.
    for (const auto& t : Listed("SELECT AliasName, TableName FROM DBSys.TbNumInit"))
        EXPECT_EQ(Value("SELECT CAST(FirstValue AS TEXT) FROM DBSys.TbNumInit WHERE AliasName || "
                        "'.' || TableName = ?",
                        {t})
                      .AsString(),
                  Value("SELECT CAST(" +
                        std::string(t.find("SYS_VD") != std::string::npos ? "SAR1" : "NUMFakt") +
                        " AS TEXT) FROM " + t)
                      .AsString())
            << t;
    EXPECT_EQ(Value("SELECT SAR1 FROM DBSys.SYS_VD").AsLargeInt(), 1000);
    EXPECT_EQ(Value("SELECT SAR2 FROM DBSys.SYS_VD").AsLargeInt(), 9);
    EXPECT_EQ(Value("SELECT NUM1 FROM DBSys.NumFakt_Prod").AsLargeInt(), 7);
    EXPECT_EQ(Rows("DBKart.EmOpak"), 1); // not in the list
    EXPECT_EQ(Rows("DBPelva.SPOTR"), users);
    EXPECT_EQ(Rows("DBPelva.Prava"), rights);
    EXPECT_EQ(Rows("DBSys.ASYS"), settings);
    EXPECT_EQ(Rows("DBPelva.Firma"), firm);
}

// Every table of the firm's document files that keeps archive numbers holds rows of posted
// documents, and every table shaped as a document counter numbers them: a new one that the
// lists leave out fails here (the erasing above then proves its owner registered it).
TEST_P(FirmInitialisation, EveryDocumentRegisterIsErasedAndEveryCounterStartsAgain) {
    std::set<std::string> erased, counters;
    for (const auto& t : Listed("SELECT AliasName, TableName FROM DBSys.TbEmpt WHERE DelFlag"))
        erased.insert(core::LowerCase(t));
    for (const auto& t : Listed("SELECT AliasName, TableName FROM DBSys.TbNumInit"))
        counters.insert(core::LowerCase(t));
    // The archive numbers' own counter, and the recipes: a catalogue the firm keeps, whose
    // saves record their archive numbers.
    const std::set<std::string> kept = {"dbsys.sys_vd", "dbprod.recepti"};
    int registers = 0, numbered = 0;
    for (const auto& t : data::RegisteredSchema().Tables()) {
        if (!core::SameText(t.Alias, "DBSys") && !core::SameText(t.Alias, "DbSysA") &&
            !core::SameText(t.Alias, "DbSysD") && !core::SameText(t.Alias, "DBProd"))
            continue;
        const auto has = [&t](const char* column) {
            return std::any_of(t.Columns.begin(), t.Columns.end(), [column](const std::string& c) {
                return core::SameText(c, column);
            });
        };
        const std::string name = core::LowerCase(t.Alias + "." + t.Name);
        if (has("NUMFakt") && has("LastDate2")) {
            ++numbered;
            EXPECT_TRUE(counters.count(name)) << name << " is a counter that TbNumInit leaves out";
        } else if (((has("Sar1") && has("Sar2")) || (has("ArhNo1") && has("ArhNo2"))) &&
                   !kept.count(name)) {
            ++registers;
            EXPECT_TRUE(erased.count(name)) << name
                                            << " keeps archive numbers but TbEmpt leaves "
                                               "it out";
        }
    }
    EXPECT_GE(registers, 40);
    EXPECT_GE(numbered, 10);
}

TEST_P(FirmInitialisation, AUserWhoIsNotAnAdministratorIsRefused) {
    Relogin({12, "x1234", appserver::kDemoFirmId});
    std::string reason;
    EXPECT_FALSE(Ws().Proxy().EmptyDataBase(reason));
    EXPECT_EQ(reason, "само администратор може да приведе системата в експлоатация");
    ExpectUntouched();
}

TEST_P(FirmInitialisation, AnEntryThatCannotBeDoneLeavesEverythingAsItWasAndSaysWhy) {
    // The bad entry comes after tables that could be emptied.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"('DBPelva', 'SPOTR', 1)",
         "Тази таблица не се изтрива при привеждане в експлоатация! (DBPelva.SPOTR)"},
        {"('DBSys', 'ASYS', 1)",
         "Тази таблица не се изтрива при привеждане в експлоатация! (DBSys.ASYS)"},
        {"('Temp', 'X', 1)", "Няма такава таблица: Temp.X"},
        {"('DBKart', 'NoSuchTable', 1)", "Няма такава таблица: DBKart.NoSuchTable"},
        {"('DBKart', 'EmOpak; DROP TABLE Firma', 1)",
         "Няма такава таблица: DBKart.EmOpak; DROP TABLE Firma"},
        {"('Nowhere', 'X', 1)", "Няма такава таблица: Nowhere.X"},
        // A table of the firm that no owner erases before going live.
        {"('DBKart', 'EmOpak', 1)", "DBKart.EmOpak"}};
    for (const auto& [bad, why] : cases) {
        Exec(std::string("INSERT INTO DBSys.TbEmpt (AliasName, TableName, DelFlag) VALUES ") + bad);
        std::string reason;
        EXPECT_FALSE(Ws().Proxy().EmptyDataBase(reason)) << bad;
        EXPECT_NE(reason.find(why), std::string::npos) << reason;
        ExpectUntouched();
        Exec("DELETE FROM DBSys.TbEmpt WHERE rowid = (SELECT MAX(rowid) FROM DBSys.TbEmpt)");
    }
    EXPECT_EQ(Rows("DBKart.EmOpak"), 1);
}

TEST_P(FirmInitialisation, ATableAnotherSessionHoldsLockedStopsTheWholeErasing) {
    auto other = Server().OpenFirm();
    other->Db().Execute("BEGIN");
    other->Db().Execute("UPDATE DBSys.F_PROD SET NCUST = NCUST");
    std::string reason;
    EXPECT_FALSE(Ws().Proxy().EmptyDataBase(reason));
    other->Db().Execute("ROLLBACK");
    EXPECT_NE(reason.find("заета от друга сесия"), std::string::npos) << reason;
    for (const auto& [table, rows] : ErasedTables())
        EXPECT_EQ(rows, table == "DbSysA.SYS_VD_A" || table == "DbSysD.S_OV_D" ||
                                table == "DBSys.F_PROD" || table == "DBSys.DDSPROD_EURO" ||
                                table == "DBSys.Prem_Skl" || table == "DBSys.PKOLv"
                            ? 1
                            : 0)
            << table;
    ExpectUntouched();
}

// Documents saved as the program saves them: every table of the firm's document files that they
// wrote rows into is empty again (the store's own commit records aside).
TEST_P(FirmInitialisation, SavedDocumentsLeaveNoRowOfTheirsBehind) {
    const auto counts = [this] {
        std::map<std::string, std::int64_t> out;
        for (const char* alias : {"DBSys", "DbSysA", "DbSysD"})
            for (const auto& t :
                 Listed(std::string("SELECT '") + alias + "', name FROM " + alias +
                        ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'Commit%'"))
                out[t] = Rows(t);
        return out;
    };
    const auto before = counts();
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"304", "1", "100"}, {"401", "", ""}, 100,
                                           10, "01.03.2024", &why))
        << why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 9721,
                                          testkit::DocumentStream(testkit::Invoice9721Rows({})),
                                          sar1, sar2, &why))
        << why;
    const auto saved = counts();
    std::string reason;
    ASSERT_TRUE(Ws().Proxy().EmptyDataBase(reason)) << reason;
    const auto after = counts();
    int written = 0;
    for (const auto& [table, rows] : saved) {
        if (rows <= before.at(table))
            continue;
        ++written;
        EXPECT_EQ(after.at(table), 0) << table << " keeps rows of the erased documents";
    }
    EXPECT_GE(written, 4); // the archive pair, its rows and postings, the invoice's registers
}

PELVA_BOTH_MODES(FirmInitialisation);

} // namespace firm_initialisation_test
