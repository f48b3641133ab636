// The older VAT ledger's row changes and storno-pair removal on both roads: annulment, the
// deletion of a pair, the pairs refused (totals that do not cancel, a row missing), the text
// corrections stored as typed, a closed period, and the storno pairs found through their
// documents.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "vat/posting/OlderLedgerChanges.h"

namespace vat {
namespace older_ledger_changes_test {

// Checks that changes to DBSys.S_DDDS made through ChangeOlderDDS and RemoveOlderStornoPairs take
// effect as expected or leave the rows as they were. The fixture's tests start from the five sales
// rows of Prepare, act through Change or the proxy and read the outcome with Row from the firm's
// database. The separate test of TotalsCancel works on plain numbers and needs no server.
class OlderLedgerChanges : public testkit::BothModes {
protected:
    // Row 8 carries FlagStorno 5, the value the deletion test expects on rows it has deleted. The
    // numbers and amounts here are repeated in the tests' expected strings, so change them
    // together.
    void Prepare(testkit::TestServer& server) override {
        // Sales of 2005/3: rows 4 and 9 cancel, 10 does not; row 7 an invoice; row 8 deleted.
        server.FirmExec(
            "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1,"
            " SAR2, NOKL, Klient, DNo, PredmSd, OBSum, DDSSum, PazSum, FlagStorno) VALUES"
            " (2005, 3, 1, 4, 1, '41', '2005-03-02', 40, 1, '5', '5 Алфа', '111', 'Стоки', 60, 10,"
            " 50, 0),"
            " (2005, 3, 1, 7, 1, '77', '2005-03-05', 70, 1, '6', '6 Бета', '123456789', 'Услуги',"
            " 120, 20, 100, 0),"
            " (2005, 3, 1, 8, 1, '88', '2005-03-06', 80, 1, '6', '6 Бета', '', '', 30, 5, 25, 5),"
            " (2005, 3, 1, 9, 1, '41', '2005-03-09', 90, 1, '5', '5 Алфа', '111', 'Стоки', -60,"
            " -10, -50, 9),"
            " (2005, 3, 1, 10, 1, '42', '2005-03-10', 100, 1, '5', '5 Алфа', '111', 'Стоки', -50,"
            " -8.33, -41.67, 9)");
    }
    // The change through the server: true, or false with its refusal in `msg`.
    bool Change(int action, int first, int second, const std::string& text = "",
                std::string* msg = nullptr) {
        // Year 2005, period 3 and ledger 1 are fixed, so this reaches the sales rows only. A
        // change of a single row passes 0 as `second`.
        std::string m;
        const bool done = Ws().Proxy().ChangeOlderDDS(2005, 3, 1, action, first, second, text, m);
        if (msg != nullptr)
            *msg = m;
        return done;
    }
    // "OBSum|DDSSum|PazSum|KWidDoc|PredmSd|DNo|Klient|FlagStorno" of a row.
    std::string Row(int no) {
        // Opens the firm anew at each call and reads the table itself, so the result does not rest
        // on what the server answered.
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare(
            "SELECT OBSum, DDSSum, PazSum, KWidDoc, PredmSd, DNo, Klient, FlagStorno FROM "
            "DBSys.S_DDDS WHERE Godina = 2005 AND NPeriod = 3 AND WReg = ? AND No = ?");
        // Numbers from 100 up mean the purchases ledger: 104 reads WReg 2, No 4, while 7 reads
        // WReg 1, No 7.
        st.Bind({no >= 100 ? 2 : 1, no % 100});
        if (!st.Step())
            return "none";
        std::string out;
        for (int i = 0; i < 8; ++i)
            out += (i ? "|" : "") + st.ColumnText(i);
        // Amounts come out as the column's text, so the 120 inserted reads "120.0" and expected
        // strings must be spelled that way.
        return out;
    }
};

TEST_P(OlderLedgerChanges, AnnulledRowKeepsItsPlaceWithZeroAmounts) {
    ASSERT_TRUE(Change(kAnnulOlderRows, 7, 0));
    // The three amounts become zero, KWidDoc becomes 11 and the subject is replaced; tax number,
    // client and flag stay. The space before the annulment text is part of the stored value.
    EXPECT_EQ(Row(7), "0.0|0.0|0.0|11| А Н У Л И Р А Н А|123456789|6 Бета|0");
}

TEST_P(OlderLedgerChanges, CancellingPairIsDeletedAndCannotBeFoundAgain) {
    ASSERT_TRUE(Change(kDeleteOlderRows, 4, 9));
    // Cutting at the last bar leaves only FlagStorno. The pair is still in the table, marked with
    // 5.
    EXPECT_EQ(Row(4).substr(Row(4).rfind('|')), "|5");
    EXPECT_EQ(Row(9).substr(Row(9).rfind('|')), "|5");
    std::string msg;
    // Marked rows are no longer found, so repeating the same deletion is refused as if they did
    // not exist.
    EXPECT_FALSE(Change(kDeleteOlderRows, 4, 9, "", &msg));
    EXPECT_EQ(msg, kNoSuchOlderRows);
}

TEST_P(OlderLedgerChanges, PairsThatAreNoCancellingPairAreRefusedUnchanged) {
    // Taken once for all the cases: they share one database, so each refusal must leave these rows
    // as it found them.
    const std::string before = Row(4) + Row(8) + Row(10);
    const struct {
        int Action, First, Second;
        const char* Msg;
    } cases[] = {
        {kDeleteOlderRows, 4, 10, kOlderPairDoesNotCancel}, // 60.00 and -50.00
        {kAnnulOlderRows, 4, 10, kOlderPairDoesNotCancel},
        {kDeleteOlderRows, 4, 99, kNoSuchOlderRows}, // the second row missing
        {kDeleteOlderRows, 4, 8, kNoSuchOlderRows},  // the second row deleted
        {kDeleteOlderRows, 4, 4, kNoSuchOlderRows},  // one row is no pair
        {kDeleteOlderRows, 99, 4, kNoSuchOlderRows},
        {kOlderClient, 8, 0, kNoSuchOlderRows},
    };
    for (const auto& c : cases) {
        std::string msg;
        // The text "X" goes with each action, so a client change wrongly accepted for row 8 would
        // show in the final comparison.
        EXPECT_FALSE(Change(c.Action, c.First, c.Second, "X", &msg)) << c.First << "/" << c.Second;
        EXPECT_EQ(msg, c.Msg) << c.First << "/" << c.Second;
    }
    EXPECT_EQ(Row(4) + Row(8) + Row(10), before);
}

TEST_P(OlderLedgerChanges, TextsAreStoredAsTypedAndBounded) {
    ASSERT_TRUE(Change(kOlderTaxNumber, 7, 0, "BG123456789"));
    // The quotes belong to the name and must come back unchanged in the row.
    ASSERT_TRUE(Change(kOlderClient, 7, 0, "6 Бета' OR '1'='1"));
    ASSERT_TRUE(Change(kOlderSubject, 7, 0, std::string(150, 'x')));
    // Shows all three changes together: of the 150 characters sent as subject 100 are kept, and
    // amounts, KWidDoc and flag are untouched.
    EXPECT_EQ(Row(7),
              "120.0|20.0|100.0|1|" + std::string(100, 'x') + "|BG123456789|6 Бета' OR '1'='1|0");
    // Row 4 still has its own subject, tax number, client and flag, so the changes kept to row 7.
    EXPECT_EQ(Row(4).substr(Row(4).find("|Стоки|")), "|Стоки|111|5 Алфа|0");
}

TEST_P(OlderLedgerChanges, ClosedPeriodIsRefused) {
    // The case needs both the DDSFINISH row of the month and the ASYS value '1'. An existing value
    // is deleted first, so that only the new one applies.
    Server().FirmExec("INSERT INTO DBSys.DDSFINISH (God, Mes) VALUES (2005, 3);"
                      "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 880"
                      " AND VidNastr = 501; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer,"
                      " VidNastr, Nastr) VALUES (4, 802, 880, 501, '1')");
    std::string msg;
    EXPECT_FALSE(Change(kAnnulOlderRows, 7, 0, "", &msg));
    // Only the word for "closed" is looked for, which leaves the rest of the message free to
    // change.
    EXPECT_NE(msg.find("приключен"), std::string::npos) << msg;
    std::int32_t removed = -1;
    EXPECT_FALSE(Ws().Proxy().RemoveOlderStornoPairs(2005, 3, 1, removed));
    // Row 7 still starting with its full amount shows that the refused annulment did not reach the
    // table.
    EXPECT_EQ(Row(7).substr(0, 5), "120.0");
}

TEST_P(OlderLedgerChanges, StornoPairsFoundThroughTheirDocumentsAreRemoved) {
    // Purchases of 2005/3: the storno row 2 (-75.00) cancels row 1 through its document; row 4
    // (-100.00) reverses row 3 in part; row 5 has no document.
    Server().FirmExec(
        "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1, SAR2,"
        " OBSum, FlagStorno) VALUES"
        " (2005, 3, 2, 1, 1, '501', '2005-03-03', 501, 1, 75, 0),"
        " (2005, 3, 2, 2, 1, '501', '2005-03-03', 502, 1, -75, 9),"
        " (2005, 3, 2, 3, 1, '503', '2005-03-04', 503, 1, 120, 0),"
        " (2005, 3, 2, 4, 1, '503', '2005-03-04', 504, 1, -100, 9),"
        " (2005, 3, 2, 5, 1, '505', '2005-03-05', 505, 1, -20, 9);"
        "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, KWidDoc,"
        " BelStorno, Star1, Star2) VALUES (2005, 3, 888, 502, 1, '501', '2005-03-03', 1, 9, 501,"
        " 1);"
        "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, KWidDoc,"
        " BelStorno, Star1, Star2) VALUES (2005, 3, 888, 504, 1, '503', '2005-03-04', 1, 9, 503,"
        " 1)");
    // Document 502 names 501 as its original through Star1 and Star2, and 75 - 75 = 0, so that
    // pair goes. Document 504 names 503, but 120 - 100 leaves 20, so both rows stay.
    std::int32_t removed = 0;
    ASSERT_TRUE(Ws().Proxy().RemoveOlderStornoPairs(2005, 3, 2, removed));
    // Counts rows, not pairs: one pair removed gives 2.
    EXPECT_EQ(removed, 2);
    // Here the rows leave the table altogether, unlike the pair deletion through ChangeOlderDDS,
    // which keeps them marked.
    EXPECT_EQ(Row(101), "none");
    EXPECT_EQ(Row(102), "none");
    for (int no : {103, 104, 105})
        EXPECT_NE(Row(no), "none") << no;
    // The sales ledger has no documents for its storno rows: nothing goes.
    ASSERT_TRUE(Ws().Proxy().RemoveOlderStornoPairs(2005, 3, 1, removed));
    // `removed` still held 2 before this call, so the 0 shows that the call sets it even when
    // nothing is removed.
    EXPECT_EQ(removed, 0);
}

// The limit follows the decimals. With 2 decimals it is 0.005: 10 and -9.996 leave 0.004 and
// cancel, 10 and -9.99 leave 0.01 and do not. With 0 decimals it is 0.5, so 10 and -9.6 cancel.
// The sum 0.1 + 0.2 against -0.3 leaves only a binary residue, which must not count as a
// difference.
TEST(OlderLedgerTotals, CancelWithinHalfAUnitOfTheLastDecimal) {
    const struct {
        double A, B;
        int Decimals;
        bool Cancel;
    } cases[] = {{60, -60, 2, true},    {60, -50, 2, false},     {0.1 + 0.2, -0.3, 2, true},
                 {10, -9.996, 2, true}, {10, -9.99, 2, false},   {10, -9.6, 0, true},
                 {-120, 120, 2, true},  {100.004, -100, 2, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TotalsCancel(c.A, c.B, c.Decimals), c.Cancel) << c.A << " " << c.B;
}

// GoogleTest runs TEST_P cases only for parameters supplied by an instantiation, so the fixture
// has to be named here for its tests to run.
PELVA_BOTH_MODES(OlderLedgerChanges);

} // namespace older_ledger_changes_test
} // namespace vat
