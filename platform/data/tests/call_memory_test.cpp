// The memory a call may spend on data: a small packed stream of many empty rows stops at the
// budget, a forged unpacked size costs only what really unpacks, and a result stops while it is
// built, both its rows and the stream written of it.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Error.h"
#include "platform/core/MemoryBudget.h"
#include "platform/data/CallMemory.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace data {
namespace call_memory_test {

constexpr std::uint64_t kMB = 1 << 20;

// A packed stream of `rows` rows of `fields` text fields, every value null: three bytes a row
// raw, a few hundred times less packed.
Bytes EmptyRowsStream(int rows, int fields) {
    MemTable t;
    for (int i = 0; i < fields; ++i)
        t.AddFieldDef("F" + std::to_string(i), FieldType::String, 10);
    t.CreateDataSet();
    for (int r = 0; r < rows; ++r)
        t.AppendRecord(DataSet::Row(static_cast<std::size_t>(fields)));
    return SaveDataSetToBytes(t, true);
}

TEST(CallMemoryTest, ManyEmptyRowsFromASmallStreamStopAtTheBudget) {
    // Eight bytes a cell in column storage: about 6.4 MB of rows.
    const Bytes stream = EmptyRowsStream(40000, 20);
    EXPECT_LT(stream.size(), 4096u);
    CallMemoryScope budget({4 * kMB, 0});
    MemTable t;
    try {
        LoadDataSetFromBytes(stream, t);
        FAIL() << "the rows were decoded";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Данните от потока заемат повече от разрешените 4 MB памет за една заявка");
    }
    // The rows are charged as one before any is made: refused with the budget still free.
    EXPECT_LE(DecodedCharged(), 4 * kMB);
    EXPECT_FALSE(t.Active());

    // A stream within the budget loads, and each row and value is charged.
    CallMemoryScope fresh({4 * kMB, 0});
    LoadDataSetFromBytes(EmptyRowsStream(1000, 20), t);
    EXPECT_EQ(t.RecordCount(), 1000);
    EXPECT_GE(DecodedCharged(), 1000 * 20 * sizeof(std::uint64_t)); // a cell at least
}

TEST(CallMemoryTest, APackedBodyCostsWhatUnpacksNotWhatItsHeaderSays) {
    // The header claims 40 MB, within the packing ratio of the body that follows...
    Bytes claimed = EmptyRowsStream(10, 3);
    const std::uint64_t forged = 40 * kMB;
    for (int i = 0; i < 8; ++i)
        claimed[6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(forged >> (8 * i));
    claimed.resize(claimed.size() + 40000, 0); // room for the ratio; not zlib data
    CallMemoryScope budget({64 * kMB, 0});
    MemTable t;
    EXPECT_THROW(LoadDataSetFromBytes(claimed, t), core::Error);
    // ...but only the first step of the body was ever made.
    EXPECT_LE(DecodedCharged(), 1 * kMB);

    // A budget smaller than the body stops the unpacking itself.
    CallMemoryScope small({32 * 1024, 0});
    EXPECT_THROW(LoadDataSetFromBytes(EmptyRowsStream(20000, 20), t), core::Error);
    EXPECT_EQ(DecodedCharged(), 0u);
}

TEST(CallMemoryTest, AResultStopsWhileItIsBuilt) {
    LocalSql sql;
    Query q(sql);
    // 200,000 rows of a 100-character text: about 40 MB once read.
    q.SetSQL("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 200000) "
             "SELECT i, printf('%0100d', i) AS t FROM r");
    {
        CallMemoryScope budget({0, 4 * kMB});
        try {
            q.Open();
            FAIL() << "the whole result was read";
        } catch (const core::Error& e) {
            EXPECT_STREQ(e.what(),
                         "Редовете на резултата заемат повече от разрешените 4 MB памет за една "
                         "заявка");
        }
        EXPECT_LE(ResultCharged(), 4 * kMB);
        EXPECT_GT(ResultCharged(), 3 * kMB);
    }

    // Rows that fit may still make a stream above the limit: it stops as it is written.
    q.SetSQL("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 30000) "
             "SELECT printf('%0100d', i) AS t FROM r");
    q.Open();
    CallMemoryScope budget({0, 2 * kMB});
    try {
        SaveDataSetToBytes(q);
        FAIL() << "the stream passed the limit";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Резултатът е по-голям от разрешените 2 MB за един отговор");
    }
    EXPECT_NO_THROW(SaveDataSetToBytes(q, true)); // packed, it fits
}

// Every charge is also taken from the server's budget: through the share the transport set for
// the call, or one of the scope's own, given back when the scope ends.
TEST(CallMemoryTest, ChargesAreTakenFromTheServersBudget) {
    core::MemoryBudget budget(64 * kMB, std::chrono::milliseconds(10));
    {
        CallMemoryScope call({0, 0, &budget});
        ASSERT_NE(core::CurrentMemoryShare(), nullptr);
        LocalSql sql;
        Query q(sql);
        q.SetSQL("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 20000) "
                 "SELECT printf('%0100d', i) AS t FROM r");
        q.Open();
        EXPECT_GE(budget.Used(), ResultCharged());
        EXPECT_GT(budget.Used(), 2 * kMB);
    }
    EXPECT_EQ(budget.Used(), 0u);
    EXPECT_EQ(core::CurrentMemoryShare(), nullptr);

    // A share of the same budget set by the transport gets the charges, and keeps them after
    // the scope: the call has not ended.
    core::MemoryShare transport(&budget);
    {
        core::MemoryShareScope inCall(&transport);
        CallMemoryScope call({0, 0, &budget});
        EXPECT_EQ(core::CurrentMemoryShare(), &transport);
        MemTable t;
        LoadDataSetFromBytes(EmptyRowsStream(1000, 20), t);
        EXPECT_GE(transport.Charged(), 1000 * 20 * sizeof(std::uint64_t)); // a cell at least
    }
    EXPECT_GT(budget.Used(), 0u);
    transport.Release();
    EXPECT_EQ(budget.Used(), 0u);
}

TEST(CallMemoryTest, AResultBeyondTheServersBudgetIsRefusedBeforeItGrows) {
    core::MemoryBudget budget(8 * kMB, std::chrono::milliseconds(10));
    CallMemoryScope call({0, 0, &budget});
    LocalSql sql;
    Query q(sql);
    q.SetSQL("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 200000) "
             "SELECT i, printf('%0100d', i) AS t FROM r");
    try {
        q.Open();
        FAIL() << "the whole result was read";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("паметта му за заявки е заета"), std::string::npos)
            << e.what();
    }
    EXPECT_LE(budget.Used(), 8 * kMB);
}

TEST(CallMemoryTest, AResultBufferIsChargedBeforeItGrowsAndTheOldBlockGoesBack) {
    core::MemoryBudget budget(64 * kMB, std::chrono::milliseconds(10));
    core::MemoryShare share(&budget);
    core::MemoryShareScope inCall(&share);
    Bytes buffer;
    ReserveResultBuffer(buffer, 4 * kMB);
    EXPECT_GE(buffer.capacity(), 4 * kMB);
    EXPECT_EQ(share.Charged(), 4 * kMB);
    ReserveResultBuffer(buffer, 10 * kMB);
    EXPECT_EQ(share.Charged(), 10 * kMB); // the old 4 MB went back once the bytes moved
    ReserveResultBuffer(buffer, 1 * kMB); // already room: nothing
    EXPECT_EQ(share.Charged(), 10 * kMB);
    EXPECT_THROW(ReserveResultBuffer(buffer, 100 * kMB), core::Error);
    EXPECT_LT(buffer.capacity(), 100 * kMB);
}

// A row is charged before it is copied: what SQLite holds of it while it is the stepped row and
// the copy, whether the rows are kept or written straight into a stream. One row of 5 MB fits
// a budget of 64 MB with both charged at once, is refused by one of 8 MB (where its value alone
// would fit) with nothing kept, and the budget is back at zero after each read.
struct OneLargeRow {
    const char* name;
    const char* sql; // a declared column, or an expression whose type comes from its value
    bool stream;     // into a stream (not charged as held) or kept in the dataset
};

class LargeRowTest : public ::testing::TestWithParam<OneLargeRow> {};

TEST_P(LargeRowTest, IsChargedWithWhatSqliteHoldsBeforeItIsCopied) {
    constexpr std::uint64_t kText = 5 * kMB;
    Database db(":memory:", DatabaseOptions{.Wal = false});
    db.Execute("CREATE TABLE T (X TEXT)");
    db.Execute("INSERT INTO T VALUES (printf('%.*c', 5242880, 'x'))");
    const auto read = [&](core::MemoryBudget& budget) {
        CallMemoryScope call({0, 0, &budget});
        Query q(db);
        q.SetSQL(GetParam().sql);
        if (GetParam().stream)
            return !q.SaveResultToBytes({}, false).empty();
        q.Open();
        return q.RecordCount() == 1;
    };
    core::MemoryBudget roomy(64 * kMB, std::chrono::milliseconds(10));
    EXPECT_TRUE(read(roomy));
    EXPECT_GE(roomy.Peak(), 2 * kText); // SQLite's and the copy at once
    EXPECT_EQ(roomy.Used(), 0u);

    core::MemoryBudget small(8 * kMB, std::chrono::milliseconds(10));
    try {
        read(small);
        FAIL() << "the row was copied";
    } catch (const core::Error& e) {
        // Busy, or more than the whole budget when SQLite's and the copy come in one charge.
        EXPECT_NE(std::string(e.what()).find("за заявки"), std::string::npos) << e.what();
    }
    EXPECT_LE(small.Peak(), 8 * kMB);
    EXPECT_EQ(small.Used(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CallMemoryTest, LargeRowTest,
    ::testing::Values(OneLargeRow{"Declared", "SELECT X FROM T", false},
                      OneLargeRow{"DeclaredIntoStream", "SELECT X FROM T", true},
                      OneLargeRow{"Expression", "SELECT X || '' AS Y FROM T", false},
                      OneLargeRow{"ExpressionIntoStream", "SELECT X || '' AS Y FROM T", true}),
    [](const ::testing::TestParamInfo<OneLargeRow>& i) { return std::string(i.param.name); });

} // namespace call_memory_test
} // namespace data
