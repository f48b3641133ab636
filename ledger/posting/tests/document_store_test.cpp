// The document store on a local data directory: the stored "@@" form of row values, 64-bit
// archive numbers, a reversal in another month, and a type's after-store and after-reverse steps
// inside the save's and the reversal's transaction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace document_store_test {

using ledger::DocumentRow;

// Exercises the document store from the text form of a row's values up to saving, finding and
// reversing whole documents in a real database. DocumentStoreTest adds the counters table that
// archive numbers are drawn from, and DocumentSteps adds a document type with steps of its own and
// a log table they write to. A save or reversal runs the type's step inside its transaction, so
// the tests look at the log and the ledger tables together to see what was kept. The two Fail
// variables are shared by the tests and the registered steps, and are reset around each
// DocumentSteps test.
TEST(StoredValues, RoundTripOrARefusalThatNamesTheValue) {
    struct Case {
        std::vector<std::string> values;
        bool stored;
    };
    // Two "@" in a row part the values. "край@" before "c" would give "край@@@c", where the end of
    // the first value can't be told, so such values are refused rather than changed.
    const std::vector<Case> cases = {
        {{"15.03.2024", "", "Ръчно", "office@firm.bg"}, true},
        {{"@начало", "a@b", "последна@"}, true}, // "@" first, inside, or ending the last value
        {{"a", "", ""}, true},                   // an empty last value is kept (as a blank)
        {{}, true},
        {{"a@@b", "c"}, false},
        {{"край@", "c"}, false},
        {{"a", "@"}, false},
        {{"a", "x@@"}, false},
    };
    for (const auto& c : cases) {
        // The 4 is the row number that the refusal has to name as "ред 4".
        DocumentRow row{4, 2, c.values};
        SCOPED_TRACE(::testing::PrintToString(c.values));
        if (!c.stored) {
            try {
                ledger::JoinStoredValues(row);
                ADD_FAILURE() << "accepted";
            } catch (const ledger::UnstorableValueError& e) {
                EXPECT_NE(std::string(e.what()).find("ред 4"), std::string::npos) << e.what();
            }
            continue;
        }
        auto back = ledger::SplitStoredValues(ledger::JoinStoredValues(row));
        // Checking back for emptiness keeps back() off an empty vector; a lost value then shows up
        // in the comparison below.
        if (!c.values.empty() && c.values.back().empty() && !back.empty())
            back.back() = ""; // the blank that keeps an empty last value
        EXPECT_EQ(back, c.values);
    }
}

class DocumentStoreTest : public ledger::test::MigratedSession {
protected:
    void SetUp() override {
        OpenMigrated("ledger-store");
        // The counters belong to the settings of the firm (kept by another library).
        session_->Db().ExecuteScript(
            "CREATE TABLE DBSys.SYS_VD (ID INTEGER PRIMARY KEY, SAR1 BIGINT NOT NULL DEFAULT 0, "
            "SAR2 BIGINT NOT NULL DEFAULT 0, SAR3 BIGINT NOT NULL DEFAULT 0)");
    }
    // A head row (kind 1) and one posting row (kind 2) that debits 304 and credits 401. The amount
    // stands on both sides, so the document balances whatever amount is passed. The "5" in the
    // head is the document number that the step log shows later.
    static ledger::SaveRequest Request(const std::string& date, const std::string& amount) {
        ledger::SaveRequest r;
        r.Ned = 888;
        r.User = 1;
        r.Rows.push_back({1, 1, {date, "", "Ръчно", "1", "5", date}});
        r.Rows.push_back({2,
                          2,
                          {"304", "1", amount, "01", "0", "0", "0", "0", "401", "0", amount, "0",
                           "0", "0", "0", "0", "ред"}});
        return r;
    }
    double Value(const std::string& sql) { return session_->Db().QueryValue(sql).AsFloat(); }
};

TEST_F(DocumentStoreTest, ArchiveNumbersGoPastThirtyTwoBits) {
    // The first counter is 2^32, so the next number, 4294967297, no longer fits in 32 bits. The
    // second counter moves on by one in the same way.
    session_->Db().Execute(
        "INSERT INTO DBSys.SYS_VD (ID, SAR1, SAR2) VALUES (1, 4294967296, 7000000000)");
    ledger::DocumentStore store(*session_);
    const auto arh = store.Save(Request("02.01.2024", "10"));
    EXPECT_EQ(arh.Sar1, 4294967297LL);
    EXPECT_EQ(arh.Sar2, 7000000001LL);
    const auto doc = store.Find(arh, 888, 2024, 1);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Arh, arh);
    // The mask turns 4294967297 into 1, the value a 32-bit cut would leave. Year and month 0 do
    // not narrow the search (the reversal test finds its document with them), so it is the number
    // alone that fails to match.
    EXPECT_EQ(store.Find({arh.Sar1 & 0xffffffff, arh.Sar2}, 888, 0, 0), std::nullopt);
}

TEST_F(DocumentStoreTest, AnAmountThatIsNoNumberRefusesTheSaveNamingRowKindAndValue) {
    ledger::DocumentStore store(*session_);
    try {
        store.Save(Request("02.01.2024", "1..2"));
        FAIL() << "saved";
    } catch (const ledger::DocumentError& e) {
        // The whole text is compared, because the user finds the wrong cell by its row, kind and
        // value name.
        EXPECT_EQ(e.Message(), "Невалидно число \"1..2\" на ред 2, вид 2, стойност DtSum");
    }
    // The head row was valid, yet it must not stay behind without the posting.
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VR_D"), 0);
}

// The document is posted in January and reversed in February. The reversal leaves January as it
// was and posts the negative amount in its own month: 12.35 in DtM1 and -12.35 in DtM2, which sum
// to 0 for the year.
TEST_F(DocumentStoreTest, ReversalInALaterMonthNetsTheYear) {
    ledger::DocumentStore store(*session_);
    const auto arh = store.Save(Request("31.01.2024", "12.345"));
    // Amounts are kept to two decimals.
    EXPECT_EQ(Value("SELECT DtM1 FROM DbSysD.S_AMS_D WHERE Smetka = '304'"), 12.35);
    const auto rev = store.Reverse(888, arh, core::EncodeDate(2024, 2, 3), 2);
    EXPECT_GT(rev, arh);
    EXPECT_EQ(Value("SELECT DtM2 FROM DbSysD.S_AMS_D WHERE Smetka = '304'"), -12.35);
    EXPECT_EQ(Value("SELECT KtM1 + KtM2 FROM DbSysD.S_AMS_D WHERE Smetka = '401'"), 0);
    EXPECT_EQ(Value("SELECT DtM1 + DtM2 FROM DbSysD.S_AMK_D WHERE Smetka = '304'"), 0);
    const auto reversal = store.Find(rev, 888, 2024, 2);
    ASSERT_TRUE(reversal);
    // The reversal points back to the original through Star, and each of the two carries its own
    // BelStorno mark.
    EXPECT_EQ(reversal->Star, arh);
    EXPECT_EQ(reversal->Spot, 2);
    EXPECT_EQ(reversal->BelStorno, ledger::kReversal);
    EXPECT_EQ(store.Find(arh, 888, 0, 0)->BelStorno, ledger::kReversed);
    // The journal lines of both carry their marks, so that registers leave the pair out.
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.S_MST_D WHERE BelStorno = 0"), 0);
    // The original is already marked as reversed, so a second reversal is refused with a code that
    // callers can tell apart from other refusals.
    try {
        store.Reverse(888, arh, std::nullopt, 1);
        ADD_FAILURE() << "reversed twice";
    } catch (const ledger::ReversalRefused& e) {
        EXPECT_EQ(e.Code(), ledger::kAlreadyReversed);
    }
}

// A type that posts like 888 and records its steps in a table of the firm; a step throws when
// told to.
constexpr int kStepNed = 8890;
enum class Fail { None, Refusal, Other };
// The steps belong to a registered type, not to a session or a fixture, so the tests steer them
// through these variables.
Fail failStore = Fail::None, failReverse = Fail::None;

// One exception is the ledger's own and the other a plain runtime error. The store has to turn
// both into StepRefused with the text unchanged.
void Throw(Fail f) {
    if (f == Fail::Refusal)
        throw ledger::DocumentError("Регистърът отказва");
    if (f == Fail::Other)
        throw std::runtime_error("disk I/O error");
}

// Copies the 888 type, so rows are read and posted in the same way, and changes only the number
// and the two steps.
void RegisterStepType() {
    ledger::DocumentType type = ledger::ManualPostingType();
    type.Ned = kStepNed;
    type.AfterStore = [](data::Session& db, const std::vector<DocumentRow>& rows,
                         const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
        // Other1 holds the number of rows, and Info the document number, year, month and user, as
        // in "5/2024/1/1".
        db.Db().Execute("INSERT INTO DBSys.StepLog (Kind, Sar1, Sar2, Other1, Info) VALUES "
                        "('store', ?, ?, ?, ?)",
                        {stored.Arh.Sar1, stored.Arh.Sar2, static_cast<std::int64_t>(rows.size()),
                         built.Head.NDoc + "/" + std::to_string(stored.Godina) + "/" +
                             std::to_string(stored.Mesec) + "/" + std::to_string(stored.User)});
        // Thrown after the insert, so that a failing step has already written a row which the
        // rollback must remove.
        Throw(failStore);
    };
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument& reversal) {
        // The archive numbers are the reversal's; Other1 holds the original's Sar1, and Info the
        // two months, original first.
        db.Db().Execute("INSERT INTO DBSys.StepLog (Kind, Sar1, Sar2, Other1, Info) VALUES "
                        "('reverse', ?, ?, ?, ?)",
                        {reversal.Arh.Sar1, reversal.Arh.Sar2, original.Arh.Sar1,
                         std::to_string(original.Mesec) + "/" + std::to_string(reversal.Mesec)});
        Throw(failReverse);
    };
    ledger::RegisterDocumentType(type);
}

class DocumentSteps : public DocumentStoreTest {
protected:
    void SetUp() override {
        DocumentStoreTest::SetUp();
        RegisterStepType();
        failStore = failReverse = Fail::None;
        session_->Db().ExecuteScript("CREATE TABLE DBSys.StepLog (Kind TEXT, Sar1 BIGINT, Sar2 "
                                     "BIGINT, Other1 BIGINT, Info TEXT)");
    }
    void TearDown() override {
        // The variables outlive the fixture, so a failure set by one test must not reach the next.
        failStore = failReverse = Fail::None;
        DocumentStoreTest::TearDown();
    }
    static ledger::SaveRequest StepRequest(const std::string& date) {
        auto r = Request(date, "10");
        r.Ned = kStepNed;
        return r;
    }
    // Rows of every table a save or a reversal writes, and the steps' own.
    std::int64_t Written() {
        // Counts can't be negative, so a total of 0 means that every one of these tables is empty.
        // The total does not show changes inside existing rows; those need checks of their own.
        std::int64_t n = 0;
        for (const char* t : {"DbSysD.SYS_VD_D", "DbSysD.SYS_VR_D", "DbSysD.SYS_VS_D",
                              "DbSysD.S_MST_D", "DbSysD.S_AMS_D", "DBSys.StepLog"})
            n += session_->Db().QueryValue(std::string("SELECT count(*) FROM ") + t).AsLargeInt();
        return n;
    }
    std::string Log() {
        std::string out;
        auto st = session_->Db().Prepare(
            "SELECT Kind, Sar1, Sar2, Other1, Info FROM DBSys.StepLog ORDER BY rowid");
        while (st.Step())
            out += st.ColumnText(0) + " " + st.ColumnText(1) + "-" + st.ColumnText(2) + " " +
                   st.ColumnText(3) + " " + st.ColumnText(4) + ";";
        return out;
    }
};

TEST_F(DocumentSteps, RunWithTheArchiveNumbersOfTheSaveAndTheReversal) {
    ledger::DocumentStore store(*session_);
    const auto arh = store.Save(StepRequest("31.01.2024"));
    EXPECT_EQ(Log(), "store " + std::to_string(arh.Sar1) + "-" + std::to_string(arh.Sar2) +
                         " 2 5/2024/1/1;");
    const auto rev = store.Reverse(kStepNed, arh, core::EncodeDate(2024, 2, 3), 2);
    EXPECT_EQ(Log(), "store " + std::to_string(arh.Sar1) + "-" + std::to_string(arh.Sar2) +
                         " 2 5/2024/1/1;reverse " + std::to_string(rev.Sar1) + "-" +
                         std::to_string(rev.Sar2) + " " + std::to_string(arh.Sar1) + " 1/2;");

    // A document sent as the reversal of another runs the after-reverse step, not the store's.
    const auto second = store.Save(StepRequest("05.02.2024"));
    // Storno and Reverses make a plain Save act as a reversal. Both documents are dated February,
    // hence "2/2" in the log.
    auto storno = StepRequest("06.02.2024");
    storno.Storno = true;
    storno.Reverses = second;
    const auto third = store.Save(storno);
    EXPECT_NE(Log().find("reverse " + std::to_string(third.Sar1) + "-" +
                         std::to_string(third.Sar2) + " " + std::to_string(second.Sar1) + " 2/2;"),
              std::string::npos)
        << Log();
    // Two stores and two reversals. A fifth row would mean that the reversing save had run the
    // after-store step as well.
    EXPECT_EQ(session_->Db().QueryValue("SELECT count(*) FROM DBSys.StepLog").AsLargeInt(), 4);
}

TEST_F(DocumentSteps, AFailingStepRollsTheWholeSaveOrReversalBack) {
    ledger::DocumentStore store(*session_);
    for (const Fail f : {Fail::Refusal, Fail::Other}) {
        SCOPED_TRACE(static_cast<int>(f));
        failStore = f;
        try {
            store.Save(StepRequest("31.01.2024"));
            ADD_FAILURE() << "stored";
        } catch (const ledger::StepRefused& e) {
            EXPECT_STREQ(e.what(), f == Fail::Refusal ? "Регистърът отказва" : "disk I/O error");
        }
        // The log is counted too, so this also shows that the step's own insert was undone.
        EXPECT_EQ(Written(), 0);
    }
    failStore = Fail::None;
    const auto arh = store.Save(StepRequest("31.01.2024"));
    // The counters move inside the same transaction: after two refused saves the first stored
    // document still gets 1 and 1.
    EXPECT_EQ(arh, (ledger::ArchiveNumbers{1, 1})) << "the refused saves took no number";
    const auto written = Written();

    failReverse = Fail::Refusal;
    EXPECT_THROW(store.Reverse(kStepNed, arh, std::nullopt, 1), ledger::StepRefused);
    EXPECT_EQ(Written(), written);
    EXPECT_EQ(store.Find(arh, kStepNed, 0, 0)->BelStorno, 0) << "the original is not reversed";
    // A reversal changes the turnover in place, which the row total can't show, so the amount
    // itself is read.
    EXPECT_EQ(Value("SELECT DtM1 FROM DbSysD.S_AMS_D WHERE Smetka = '304'"), 10);
    failReverse = Fail::None;
    // The refused reversal used up no number either, and the original can still be reversed.
    EXPECT_EQ(store.Reverse(kStepNed, arh, std::nullopt, 1), (ledger::ArchiveNumbers{2, 2}));
}

} // namespace document_store_test
