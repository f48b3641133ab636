// The erasing of a firm's data before it goes live, on both roads: the listed tables emptied and
// the counters started again in one step, by administrators only.
#include <gtest/gtest.h>

#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace firm_initialisation_test {

class FirmInitialisation : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // A clerk with every right of the menu who is not an administrator.
        server.AddUser(12, "Иван Петров", "x1234");
        server.FirmExec(
            "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2) VALUES (2024, 1, 1, 1, "
            "1);"
            "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM1) VALUES (2024, '411', 0, 5);"
            "INSERT INTO DBKart.EmOpak (Id, Text_Text) VALUES ('K', 'Кашон');"
            "UPDATE DBSys.SYS_VD SET SAR1 = 57, SAR2 = 9;"
            "INSERT INTO DBSys.TbNumInit (AliasName, TableName, \"Text\", FirstValue) VALUES "
            "('DBSys', 'SYS_VD', 'Архивни номера', 1000);");
    }
    std::int64_t Rows(const std::string& table) {
        return Value("SELECT count(*) FROM " + table).AsLargeInt();
    }
    // Nothing of the seed changed.
    void ExpectUntouched() {
        EXPECT_EQ(Rows("DbSysA.SYS_VD_A"), 1);
        EXPECT_EQ(Rows("DbSysD.S_OV_D"), 1);
        EXPECT_EQ(Value("SELECT SAR1 FROM DBSys.SYS_VD").AsLargeInt(), 57);
    }
};

TEST_P(FirmInitialisation, TheAdministratorErasesTheListedTablesAndRestartsTheCounters) {
    EXPECT_TRUE(Ws().Proxy().EmptyDataBase());
    EXPECT_EQ(Rows("DbSysA.SYS_VD_A"), 0);
    EXPECT_EQ(Rows("DbSysD.S_OV_D"), 0);
    EXPECT_EQ(Value("SELECT SAR1 FROM DBSys.SYS_VD").AsLargeInt(), 1000);
    EXPECT_EQ(Value("SELECT SAR2 FROM DBSys.SYS_VD").AsLargeInt(), 9);
    EXPECT_EQ(Rows("DBKart.EmOpak"), 1); // not in the list
    EXPECT_GT(Rows("DBPelva.SPOTR"), 0);
}

TEST_P(FirmInitialisation, AUserWhoIsNotAnAdministratorIsRefused) {
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().EmptyDataBase());
    ExpectUntouched();
}

TEST_P(FirmInitialisation, AnEntryThatCannotBeDoneLeavesEverythingAsItWas) {
    // The bad entry comes after tables that could be emptied.
    for (const char* bad : {"('DBPelva', 'SPOTR', 1)", "('DBSys', 'ASYS', 1)", "('Temp', 'X', 1)",
                            "('DBKart', 'NoSuchTable', 1)",
                            "('DBKart', 'EmOpak; DROP TABLE Firma', 1)", "('Nowhere', 'X', 1)"}) {
        Exec(std::string("INSERT INTO DBSys.TbEmpt (AliasName, TableName, DelFlag) VALUES ") + bad);
        EXPECT_FALSE(Ws().Proxy().EmptyDataBase()) << bad;
        ExpectUntouched();
        Exec("DELETE FROM DBSys.TbEmpt WHERE rowid = (SELECT MAX(rowid) FROM DBSys.TbEmpt)");
    }
    EXPECT_EQ(Rows("DBKart.EmOpak"), 1);
}

PELVA_BOTH_MODES(FirmInitialisation);

} // namespace firm_initialisation_test
