// The purge of cancelling pairs and the removal of a document from the turnovers, on small
// fixtures of the daily array.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "ledger/posting/StornoPurge.h"
#include "ledger/posting/TurnoverRemoval.h"
#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace storno_purge_test {

using ledger::DocumentArray;

// Seeds an SQLite daily array with small 2019 documents, runs the purge or the removal on it and
// reads back what is left. Doc writes one document across four tables, and Stored and Gone read
// the same four, so a half-deleted document satisfies neither. Purge feeds what
// FindStornoCandidates returns to PurgeStornoPair and keeps one result per candidate. Tests that
// need a state Doc cannot write change the rows by SQL after it, and the failure tests add a
// trigger that aborts a delete. The checks find a document by SAR1, so each document of a test
// needs its own value.
class StornoPurgeTest : public ledger::test::MigratedSession {
protected:
    void SetUp() override { OpenMigrated("storno-test"); }

    // A document of the daily array with one posting 411/702 of amount, stored as the store
    // writes it: head, one row, the posting and its two journal lines.
    void Doc(int ned, std::int64_t sar, int belStorno, std::int64_t star, double amount,
             int mesec = 3) {
        // Both archive numbers get the same value, so SAR2 - SAR1 is 0 unless a test updates SAR2
        // afterwards.
        const std::vector<data::Value> key = {2019, mesec, ned, sar, sar};
        // For a reversal, star is the sar of the document it reverses: Doc(301, 20, kReversal, 10,
        // -100) points at document 10. The other documents pass 0.
        Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, BelStorno, "
                     "Star1, Star2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {2019, mesec, ned, sar, sar, belStorno, star, star});
        Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD)"
                     " VALUES (?, ?, ?, ?, ?, 1, 1, 'x')",
                     key);
        Db().Execute("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, "
                     "DtSm, KtSm, SumDt, SumKt) VALUES (?, ?, ?, ?, ?, 1, 1, '411', '702', ?, ?)",
                     {2019, mesec, ned, sar, sar, amount, amount});
        // Side 0 is the debit line on 411, side 1 the credit line on 702. For amount -100 they
        // hold -100/0 and 0/-100, so a reversal keeps its sides and turns only the sign.
        for (int side = 0; side < 2; ++side)
            Db().Execute("INSERT INTO DbSysD.S_MST_D (Smetka, Godina, Mesec, \"No\", NED, SAR1, "
                         "SAR2, SARN, NStat, SumDt, SumKt) VALUES (?, 2019, ?, ?, ?, ?, ?, 1, 1, "
                         "?, ?)",
                         {side == 0 ? "411" : "702", mesec, sar, ned, sar, sar,
                          side == 0 ? amount : 0.0, side == 0 ? 0.0 : amount});
    }
    std::int64_t Count(const char* table, std::int64_t sar) {
        // The table name is joined into the text because SQL cannot bind a name; sar is bound.
        return Db()
            .QueryValue(std::string("SELECT COUNT(*) FROM DbSysD.") + table + " WHERE SAR1 = ?",
                        {sar})
            .AsLargeInt();
    }
    bool Stored(std::int64_t sar) {
        // One row per table is enough, so either of the two S_MST_D lines satisfies the check.
        for (const char* t : {"SYS_VD_D", "SYS_VR_D", "SYS_VS_D", "S_MST_D"})
            if (Count(t, sar) == 0)
                return false;
        return true;
    }
    bool Gone(std::int64_t sar) {
        for (const char* t : {"SYS_VD_D", "SYS_VR_D", "SYS_VS_D", "S_MST_D"})
            if (Count(t, sar) != 0)
                return false;
        return true;
    }
    // Runs the purge over every candidate as the service command does.
    std::vector<bool> Purge() {
        std::vector<bool> results;
        // The list is complete before the first deletion, so a purge cannot change which
        // candidates are tried. An exception from PurgeStornoPair leaves this method too, which
        // AFailedDeleteLeavesThePairWhole relies on.
        for (const auto& c : ledger::FindStornoCandidates(*session_, DocumentArray::Daily, 2019))
            results.push_back(ledger::PurgeStornoPair(*session_, DocumentArray::Daily, 2019, c));
        return results;
    }
};

TEST_F(StornoPurgeTest, CancellingPairIsDeletedWholeAndOtherDocumentsStay) {
    // 100 and -100 sum to 0 and document 10 is marked reversed, so this is the one pair that may
    // go.
    Doc(301, 10, ledger::kReversed, 0, 100);
    Doc(301, 20, ledger::kReversal, 10, -100);
    Doc(301, 30, 0, 0, 55);                 // an ordinary document
    Doc(302, 40, ledger::kReversed, 0, 70); // a pair whose postings do not cancel
    // 70 - 60 leaves 10, so both documents must stay.
    Doc(302, 50, ledger::kReversal, 40, -60);
    Doc(303, 60, 0, 0, 10); // reversal of a document not marked reversed
    // 10 and -10 do cancel, so only the missing kReversed mark on 60 keeps this pair.
    Doc(303, 70, ledger::kReversal, 60, -10);

    const auto candidates = ledger::FindStornoCandidates(*session_, DocumentArray::Daily, 2019);
    // The three are the reversals 20, 50 and 70. The search does not weigh the amounts or the mark
    // of the reversed document; PurgeStornoPair does, and returns false for two of them.
    ASSERT_EQ(candidates.size(), 3u);
    const std::vector<bool> results = Purge();
    EXPECT_EQ(std::count(results.begin(), results.end(), true), 1);

    EXPECT_TRUE(Gone(10));
    EXPECT_TRUE(Gone(20));
    for (std::int64_t sar : {30, 40, 50, 60, 70})
        EXPECT_TRUE(Stored(sar)) << sar;
}

TEST_F(StornoPurgeTest, ExcludedTypesAreNeverConsidered) {
    std::int64_t sar = 100;
    for (int ned : {610, 628, 609, 709, 710, 333}) {
        // Each pair has the right marks and cancels, 100 against -100, so only its type can keep
        // it out of the candidates.
        Doc(ned, sar, ledger::kReversed, 0, 100);
        Doc(ned, sar + 1, ledger::kReversal, sar, -100);
        // The step leaves room for the reversal at sar + 1: the pairs run from 100/101 to 150/151,
        // and sar ends at 160, the bound of the loop below.
        sar += 10;
    }
    EXPECT_TRUE(ledger::FindStornoCandidates(*session_, DocumentArray::Daily, 2019).empty());
    for (std::int64_t s = 100; s < sar; s += 10) {
        EXPECT_TRUE(Stored(s)) << s;
        EXPECT_TRUE(Stored(s + 1)) << s + 1;
    }
}

TEST_F(StornoPurgeTest, CandidatesComeLargestDifferenceFirstAndOnlyOfTheYear) {
    Doc(301, 10, ledger::kReversal, 1, -1);
    // Stc is SAR2 - SAR1: 15 - 10 gives document 10 a difference of 5, and 29 - 20 below gives
    // document 20 one of 9.
    Db().Execute("UPDATE DbSysD.SYS_VD_D SET SAR2 = 15 WHERE SAR1 = 10");
    Doc(301, 20, ledger::kReversal, 2, -1);
    Db().Execute("UPDATE DbSysD.SYS_VD_D SET SAR2 = 29 WHERE SAR1 = 20");
    // In 2018 document 10 must drop out of the search for 2019; once moved back it is found again.
    Db().Execute("UPDATE DbSysD.SYS_VD_D SET Godina = 2018 WHERE SAR1 = 10");
    auto c = ledger::FindStornoCandidates(*session_, DocumentArray::Daily, 2019);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Stc, 9);
    Db().Execute("UPDATE DbSysD.SYS_VD_D SET Godina = 2019 WHERE SAR1 = 10");
    c = ledger::FindStornoCandidates(*session_, DocumentArray::Daily, 2019);
    ASSERT_EQ(c.size(), 2u);
    // Document 20 leads by its larger difference, although document 10 was stored first and has
    // the lower numbers.
    EXPECT_EQ(c[0].Stc, 9);
    EXPECT_EQ(c[1].Stc, 5);
}

TEST_F(StornoPurgeTest, RemovalFromTurnoversTakesThePostingsOffTheirMonth) {
    // Month 4 ties the posting to the DtM4 and KtM4 columns seeded below: 250 - 100 leaves 150,
    // and 100 - 100 leaves 0.
    Doc(301, 10, 0, 0, 100, 4);
    Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM4) VALUES (2019, '411', 0, "
                 "250)");
    Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, KtM4) VALUES (2019, '702', 0, "
                 "100)");
    EXPECT_TRUE(ledger::RemoveDocumentFromTurnovers(*session_, {10, 10}));
    EXPECT_DOUBLE_EQ(
        Db().QueryValue("SELECT DtM4 FROM DbSysD.S_OV_D WHERE Smetka = '411'").AsFloat(), 150);
    EXPECT_DOUBLE_EQ(
        Db().QueryValue("SELECT KtM4 FROM DbSysD.S_OV_D WHERE Smetka = '702'").AsFloat(), 0);
    EXPECT_TRUE(Gone(10));
    // The first call removed the document, so a repeat answers false just as the unknown number 99
    // does.
    EXPECT_FALSE(ledger::RemoveDocumentFromTurnovers(*session_, {10, 10}));
    EXPECT_FALSE(ledger::RemoveDocumentFromTurnovers(*session_, {99, 99}));
}

TEST_F(StornoPurgeTest, RemovalLeavesMissingTurnoverRowsAloneAndRoundsUp) {
    Doc(301, 10, 0, 0, 0, 4);
    // The amount is 0, so only the quantity can move a turnover: 30 - 10.555 = 19.445, with the
    // third decimal kept.
    Db().Execute("UPDATE DbSysD.SYS_VS_D SET KolDt = 10.555 WHERE SAR1 = 10");
    Db().Execute("INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, An3, An4, An5, BelK, "
                 "DtM4) VALUES (2019, '411', '', '', '', '', '', 0, 30)");
    EXPECT_TRUE(ledger::RemoveDocumentFromTurnovers(*session_, {10, 10}));
    EXPECT_DOUBLE_EQ(Db().QueryValue("SELECT DtM4 FROM DbSysD.S_AMK_D").AsFloat(), 19.445);
    // The 702 side has no S_AMK_D row and neither account has one in S_OV_D; the removal must not
    // create them.
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM DbSysD.S_AMK_D").AsLargeInt(), 1);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM DbSysD.S_OV_D").AsLargeInt(), 0);
    EXPECT_TRUE(Gone(10));
}

TEST_F(StornoPurgeTest, ADocumentInBothArraysIsTakenFromTheArchiveOnly) {
    Doc(301, 10, 0, 0, 100);
    // SELECT * copies by column position, so the two arrays need the same column order. Only head
    // and posting are copied, and the removal must succeed without the other parts in the archive.
    Db().Execute("INSERT INTO DbSysA.SYS_VD_A SELECT * FROM DbSysD.SYS_VD_D");
    Db().Execute("INSERT INTO DbSysA.SYS_VS_A SELECT * FROM DbSysD.SYS_VS_D");
    EXPECT_TRUE(ledger::RemoveDocumentFromTurnovers(*session_, {10, 10}));
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM DbSysA.SYS_VD_A").AsLargeInt(), 0);
    EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM DbSysA.SYS_VS_A").AsLargeInt(), 0);
    EXPECT_TRUE(Stored(10));
}

TEST_F(StornoPurgeTest, ARemovalFailingAtItsLastDeleteChangesNothing) {
    Doc(301, 10, 0, 0, 100, 4);
    Db().Execute("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM4) VALUES (2019, '411', 0, "
                 "250)");
    // RAISE(ABORT) undoes only the failing DELETE, so earlier changes of the removal come back
    // only if all of it is one transaction. The trigger fires because Doc stored a SYS_VR_D row.
    Db().Execute("CREATE TRIGGER DbSysD.KeepRows BEFORE DELETE ON SYS_VR_D "
                 "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_THROW(ledger::RemoveDocumentFromTurnovers(*session_, {10, 10}), std::exception);
    // 150 here would mean that the turnover was reduced while the document stayed.
    EXPECT_DOUBLE_EQ(Db().QueryValue("SELECT DtM4 FROM DbSysD.S_OV_D").AsFloat(), 250);
    EXPECT_TRUE(Stored(10));
}

TEST_F(StornoPurgeTest, AFailedDeleteLeavesThePairWhole) {
    Doc(301, 10, ledger::kReversed, 0, 100);
    Doc(301, 20, ledger::kReversal, 10, -100);
    // The pair would otherwise be purged, so the abort on its postings is what must bring back
    // both documents.
    Db().Execute("CREATE TRIGGER DbSysD.KeepPostings BEFORE DELETE ON SYS_VS_D "
                 "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_THROW(Purge(), std::exception);
    EXPECT_TRUE(Stored(10));
    EXPECT_TRUE(Stored(20));
}

} // namespace storno_purge_test
