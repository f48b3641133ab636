// The server's side of an imported save: SOBRA with import kind 44 or 50 stores the document
// under the archive numbers it is given, posted under the session's user with the sender kept
// in ImpExpUsr, its given postings stored as they are when they balance; a present key or
// unbalanced postings refuse it and nothing is stored. Both roads.
#include <gtest/gtest.h>

#include "ledger/posting/ImportedPostings.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/NetErrors.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace exchange {
namespace imported_save_test {

namespace mp = ledger::manual_posting_rows;

// The tests call SOBRA through the client proxy and then read the firm's tables on the server to
// see what was kept. ManualRows builds the document's own rows, PostingStream the separate stream
// of ready postings, and Save sends both with an import kind and archive numbers, turning a server
// refusal into false and its text. The session belongs to user 2 while Save names user 7 by
// default, and the user checks rest on that difference. GivenPosting holds just the values that
// vary between tests; PostingStream fills in constants for others.
struct GivenPosting {
    std::string Dt, Kt;
    double SumDt, SumKt, KolDt;
};

// The postings as the package's S_VS_DO rows travel in SMOStream.
data::Bytes PostingStream(const std::vector<GivenPosting>& lines) {
    data::MemTable ds;
    for (const char* f : {"SARN", "NStat", "BelS", "BelK"})
        ds.AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : {"DtSm", "DtAN1", "DtAN2", "DtAN3", "DtAN4", "DtAN5", "KtSm", "KtAn1",
                          "KtAn2", "KtAn3", "KtAn4", "KtAn5", "Text"})
        ds.AddFieldDef(f, data::FieldType::String, 30);
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        ds.AddFieldDef(f, data::FieldType::Float);
    ds.CreateDataSet();
    int n = 0;
    for (const auto& l : lines) {
        ds.Append();
        // Each posting carries SARN 2, the number ManualRows gives its posting row, while NStat
        // counts the postings from 1.
        ds.FieldByName("SARN").SetAsInteger(2);
        ds.FieldByName("NStat").SetAsInteger(++n);
        ds.FieldByName("DtSm").SetAsString(l.Dt);
        ds.FieldByName("KtSm").SetAsString(l.Kt);
        // This constant is the 5 in the expected text "Dt 411/5".
        ds.FieldByName("DtAN1").SetAsString("5");
        ds.FieldByName("SumDt").SetAsFloat(l.SumDt);
        ds.FieldByName("SumKt").SetAsFloat(l.SumKt);
        ds.FieldByName("KolDt").SetAsFloat(l.KolDt);
        ds.FieldByName("KolKt").SetAsFloat(0);
        ds.FieldByName("Text").SetAsString("внос");
        ds.Post();
    }
    return data::SaveDataSetToBytes(ds);
}

// The document itself is a single posting of 120 from 411 to 702. The first test sends 100 and 20
// on two credit accounts instead, so the stored lines show whether the given postings or the
// document's rows were used.
data::Bytes ManualRows() {
    mp::HeadWriter head;
    head.SetDataSch("10.07.2026").SetStopOp("Внос").SetNDoc("17").SetDataDoc("10.07.2026");
    mp::PostingWriter line;
    line.SetDtKSm("411").SetDtKol(0).SetDtSum(120).SetDtAN1("5").SetDtAN2("0").SetDtAN3("0");
    line.SetDtAN4("0").SetDtAN5("0").SetKtKSm("702").SetKtKol(0).SetKtSum(120).SetKtAN1("0");
    line.SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Внос");
    return testkit::DocumentStream(std::vector<testkit::ScreenRow>{{1, head.TipRec(), head.Sud()},
                                                                   {2, line.TipRec(), line.Sud()}});
}

class ImportedSave : public testkit::BothModes {
protected:
    // The user has to exist on the server before the fixture logs in with the number and password
    // returned by WhoLogsIn.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(2, "Вносител", "x1234", false);
    }
    testkit::Login WhoLogsIn() const override { return {2, "x1234", appserver::kDemoFirmId}; }

    // SOBRA as the package import calls it; the server's reason in why when refused.
    bool Save(int kind, std::int64_t sar1, std::int64_t sar2, const data::Bytes& postings,
              std::string* why = nullptr, int spot = 7) {
        const data::Bytes rows = ManualRows();
        try {
            return Ws().Proxy().SOBRA(rows, static_cast<std::int64_t>(rows.size()), spot,
                                      ledger::kManualPostingNed, sar1, sar2, 0, "10.07.2026", 0, 0,
                                      postings, static_cast<std::int64_t>(postings.size()), false,
                                      kind, "10.07.2026 09:15:00");
        } catch (const net::RemoteError& e) {
            // Only a RemoteError becomes false; another exception fails the test. On success why
            // is left untouched, so a caller that reuses the string clears it first.
            if (why)
                *why = e.what();
            return false;
        }
    }
    std::int64_t Count(const std::string& sql) {
        // The session is declared before the statement and so outlives it. A query without a row
        // gives -1, which cannot be mistaken for a count of zero.
        auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare(sql);
        return st.Step() ? st.ColumnInt(0) : -1;
    }
};

TEST_P(ImportedSave, KeepsItsNumbersPostsUnderTheSessionUserAndStoresTheGivenPostings) {
    ASSERT_TRUE(Save(ledger::kImportWithPostings, 9000, 4,
                     PostingStream({{"411", "702", 100, 100, 0}, {"411", "4532", 20, 20, 3}})));
    auto firm = Server().OpenFirm();
    auto head = firm->Db().Prepare(
        "SELECT SPOT, ImpExpInd, ImpExpUsr, NED FROM DbSysD.SYS_VD_D WHERE SAR1 = 9000 AND "
        "SAR2 = 4");
    ASSERT_TRUE(head.Step());
    // SPOT holds the session's user 2, not the 7 that was sent; the 7 is found in ImpExpUsr.
    EXPECT_EQ(head.ColumnInt(0), 2);
    EXPECT_EQ(head.ColumnInt(1), 1);
    EXPECT_EQ(head.ColumnInt(2), 7);
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*firm, 9000)),
              (std::vector<std::string>{"Dt 411/5 Kt 702 100.00", "Dt 411/5 Kt 4532 20.00"}));
}

TEST_P(ImportedSave, APresentKeyOrUnbalancedPostingsRefuseAndStoreNothing) {
    const auto balanced = PostingStream({{"411", "702", 100, 100, 0}});
    ASSERT_TRUE(Save(ledger::kImportWithPostings, 9000, 4, balanced));
    std::string why;
    // The call repeats the accepted one exactly, so the key 9000-4 is the only thing that can
    // cause the refusal.
    EXPECT_FALSE(Save(ledger::kImportWithPostings, 9000, 4, balanced, &why));
    EXPECT_EQ(why, "Документ с арх. №9000-4 вече съществува");
    why.clear();
    // A new key with debit 100 against credit 99.99: a difference of one hundredth is enough to
    // refuse the document.
    EXPECT_FALSE(Save(ledger::kImportWithPostings, 9001, 4,
                      PostingStream({{"411", "702", 100, 99.99, 0}}), &why));
    EXPECT_EQ(why, "Несъответствие в счетоводните статии на документ 9001-4");
    // Both the head and the postings are counted, since a refusal after a partial write would
    // leave one of them behind.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = 9001"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = 9001"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = 9000"), 1);
}

TEST_P(ImportedSave, KindFiftyStoresNoPostingsAndAnOrdinarySaveStillChecksItsUser) {
    // The postings sent here balance and are not empty, so the zero count in SYS_VS_D comes from
    // the import kind and not from the data.
    ASSERT_TRUE(Save(ledger::kImportWithoutPostings, 9100, 2,
                     PostingStream({{"411", "702", 100, 100, 0}})));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = 9100"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = 9100"), 0);
    std::string why;
    // With kind 0 the same mismatch, user 7 sent in a session of user 2, is refused, although both
    // import kinds accept it.
    EXPECT_FALSE(Save(0, 0, 0, {}, &why));
    EXPECT_EQ(why, "Документът е подаден от името на друг потребител (7)");
}

PELVA_BOTH_MODES(ImportedSave);

} // namespace imported_save_test
} // namespace exchange
