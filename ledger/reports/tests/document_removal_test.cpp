// The removal of a posted document from its array through the server, on both roads.
#include <gtest/gtest.h>

#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace document_removal_test {

// Each test starts from the one document that Prepare seeds, so the expected figures are the
// seeded turnovers less 120 or, after a failed removal, the seeded turnovers unchanged.
class DocumentRemoval : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The invoice 789 (10-10) of March 2012: Dt 411/15 Kt 702 120.00, its row and its two
        // journal lines, on turnovers that hold more than it.
        server.FirmExec(
            "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc) VALUES "
            "(2012, 3, 789, 10, 10, '1500');"
            "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES "
            "(2012, 3, 789, 10, 10, 1, 1, 'x');"
            "INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
            "DtAN1, SumDt, KtSm, SumKt) VALUES (2012, 3, 789, 10, 10, 1, 1, '411', '15', 120, "
            "'702', 120);"
            "INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
            "SARN, NStat, SumDt, SumKt) VALUES ('411', '15', 2012, 3, 1, 789, 10, 10, 1, 1, 120, "
            "0), ('702', '', 2012, 3, 1, 789, 10, 10, 1, 1, 0, 120);"
            "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3, KtM3) VALUES "
            "(2012, '411', 0, 500, 0), (2012, '702', 0, 0, 120);"
            "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, BelS, DtM3) VALUES "
            "(2012, '411', '15', 0, 200)");
    }
    // Adds up the rows of the four tables that hold the document itself, 1 + 1 + 1 + 2 = 5 before
    // a removal. The turnover tables stay out of the sum, because a removal changes their amounts
    // and is not expected to empty them.
    std::int64_t Left() {
        return Value("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VR_D) + (SELECT count(*) FROM DbSysD.SYS_VS_D) + (SELECT "
                     "count(*) FROM DbSysD.S_MST_D)")
            .AsLargeInt();
    }
    // The column name is pasted into the statement, since a name cannot be bound as a parameter;
    // pass fixed names only.
    double Ov(const char* column, const char* account) {
        return Value(std::string("SELECT ") + column +
                         " FROM DbSysD.S_OV_D WHERE Godina = 2012 AND Smetka = ?",
                     {std::string(account)})
            .AsFloat();
    }
};

TEST_P(DocumentRemoval, TakesTheDocumentOutOfItsArrayAndItsTurnovers) {
    EXPECT_TRUE(Ws().Proxy().RemoveFromTurnovers(10, 10));
    // 500 - 120 = 380 on the account; the analytic row drops by the same 120, from 200 to 80.
    EXPECT_DOUBLE_EQ(Ov("DtM3", "411"), 380);
    EXPECT_DOUBLE_EQ(Ov("KtM3", "702"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT DtM3 FROM DbSysD.S_AMS_D"), 80);
    // No S_GK row of the pair: none is made.
    EXPECT_EQ(Number("SELECT count(*) FROM DbSysD.S_GK_D"), 0);
    EXPECT_EQ(Left(), 0);
    // A repeat finds no document and answers false.
    EXPECT_FALSE(Ws().Proxy().RemoveFromTurnovers(10, 10));
}

TEST_P(DocumentRemoval, AFailureAtTheLastDeleteChangesNothing) {
    // In SQLite, RAISE(ABORT) takes back the failing statement alone. Work done earlier in the
    // same removal is undone only by a rollback of the whole transaction, which the unchanged 500,
    // 120 and 5 rows below show.
    Exec("CREATE TRIGGER DbSysD.KeepRows BEFORE DELETE ON SYS_VR_D "
         "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_ANY_THROW(Ws().Proxy().RemoveFromTurnovers(10, 10));
    EXPECT_DOUBLE_EQ(Ov("DtM3", "411"), 500);
    EXPECT_DOUBLE_EQ(Ov("KtM3", "702"), 120);
    EXPECT_EQ(Left(), 5);
}

PELVA_BOTH_MODES(DocumentRemoval);

} // namespace document_removal_test
} // namespace ledger
