// The binary dataset stream: round trips of every type, compression, and refusal of truncated,
// forged and random input.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/DataStreamPosition.h"
#include "platform/data/MemTable.h"

namespace data {
namespace stream_test {

// The shared source table: eleven fields of different types, two indexes and three rows. Other
// tests rely on these counts and on the S values of the first and third rows, so a change here
// must be carried to them. S is the unique primary key, so a new row needs an S of its own.
void FillAllTypes(MemTable& t) {
    t.AddFieldDef("S", FieldType::String, 30, true);
    t.AddFieldDef("M", FieldType::Memo, 2000);
    t.AddFieldDef("B", FieldType::Blob);
    t.AddFieldDef("I", FieldType::Integer);
    t.AddFieldDef("L", FieldType::LargeInt);
    t.AddFieldDef("Flag", FieldType::Boolean);
    t.AddFieldDef("F", FieldType::Float);
    t.AddFieldDef("C", FieldType::Currency);
    t.AddFieldDef("D", FieldType::Date);
    t.AddFieldDef("DT", FieldType::DateTime);
    t.AddFieldDef("U", FieldType::Unknown);
    // The four flags are Primary, Unique, CaseInsensitive and Descending, in that order. Between
    // them the two indexes set each flag once to true and once to false, so a flag that is dropped
    // or swapped shows up.
    t.AddIndex({"Primary", "S", true, true, false, false});
    t.AddIndex({"ByDate", "D;I", false, false, true, true});
    t.CreateDataSet();
    // Negative numbers, a line break inside a text, Cyrillic letters and a blob holding both 0 and
    // 255 check that nothing is cut at a zero byte or loses its sign.
    t.AppendRecord({"Първи", "ред 1\r\nред 2", Bytes{0, 1, 2, 255}, -5,
                    std::int64_t{-9000000000000}, true, -1.25, core::Currency::FromRaw(-123456),
                    core::EncodeDate(2019, 3, 15), core::EncodeDateTime(2019, 3, 15, 14, 3, 7),
                    Value("свободен")});
    t.AppendRecord({"", "", Bytes{}, 0, 0, false, 0.0, core::Currency(), core::DateTime(0),
                    core::DateTime(0), Value(7)});
    // Only the key has a value here. The other ten stay unset, which must remain distinct from the
    // zeros of the row before.
    t.AppendRecord({"празни", Value(), Value(), Value(), Value(), Value(), Value(), Value(),
                    Value(), Value(), Value()});
}

// Compares the field definitions and then the rows as stored, without moving either cursor.
// Indexes are not compared, so a test that cares about them checks them itself. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectSame(DataSet& a, DataSet& b) {
    ASSERT_EQ(a.FieldCount(), b.FieldCount());
    for (int i = 0; i < a.FieldCount(); ++i) {
        EXPECT_EQ(a.FieldDefs()[i].Name, b.FieldDefs()[i].Name);
        EXPECT_EQ(a.FieldDefs()[i].Type, b.FieldDefs()[i].Type);
        EXPECT_EQ(a.FieldDefs()[i].Size, b.FieldDefs()[i].Size);
        EXPECT_EQ(a.FieldDefs()[i].Required, b.FieldDefs()[i].Required);
    }
    // Must hold before the loops below, which use positions taken from ra to index into rb.
    ASSERT_EQ(a.StoredRowCount(), b.StoredRowCount());
    std::vector<DataSet::Row> ra, rb;
    a.ForEachStoredRow([&](const DataSet::Row& r) { ra.push_back(r); });
    b.ForEachStoredRow([&](const DataSet::Row& r) { rb.push_back(r); });
    for (std::size_t k = 0; k < ra.size(); ++k)
        for (std::size_t i = 0; i < ra[k].size(); ++i) {
            // The kind is compared apart from the value, so the check does not depend on whether
            // equality tells an integer 3 from a float 3.
            EXPECT_EQ(ra[k][i].kind(), rb[k][i].kind()) << k << "/" << i;
            EXPECT_EQ(ra[k][i], rb[k][i]) << k << "/" << i;
        }
}

TEST(DataStreamTest, EveryTypeSurvivesTheRoundTrip) {
    MemTable src;
    FillAllTypes(src);
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress);
        const Bytes bytes = SaveDataSetToBytes(src, compress);
        MemTable back;
        LoadDataSetFromBytes(bytes, back);
        ExpectSame(src, back);
        // Stops the test before IndexDefs()[1] is read from a list that is too short.
        ASSERT_EQ(back.IndexDefs().size(), 2u);
        const IndexDef& x = back.IndexDefs()[1];
        EXPECT_EQ(x.Name, "ByDate");
        EXPECT_EQ(x.Fields, "D;I");
        EXPECT_TRUE(!x.Primary && !x.Unique && x.CaseInsensitive && x.Descending);
        EXPECT_TRUE(back.IndexDefs()[0].Primary);
        // Written again, the same bytes.
        EXPECT_EQ(SaveDataSetToBytes(back, compress), bytes);
    }
}

TEST(DataStreamTest, WritesEveryStoredRowWhateverTheView) {
    MemTable src;
    FillAllTypes(src);
    // The filter lets through one row of the three, yet the loaded copy must hold all three:
    // saving goes by the stored rows, not by the view.
    src.SetFilter("S = 'празни'");
    src.SetFiltered(true);
    MemTable back;
    LoadDataSetFromBytes(SaveDataSetToBytes(src), back);
    EXPECT_EQ(back.RecordCount(), 3);
}

TEST(DataStreamTest, ValuesAreWrittenAsTheirFieldsTypes) {
    // A row appended as loaded may carry another kind (an integer in a float field).
    class Raw : public MemTable {
    public:
        using DataSet::AppendLoadedRow;
    } src;
    src.AddFieldDef("F", FieldType::Float);
    src.AddFieldDef("S", FieldType::String);
    src.CreateDataSet();
    // Both values are integers, while the fields are Float and String. The writer has to convert
    // them, so 3 comes back as a Float and 12 as the text "12".
    src.AppendLoadedRow({Value(3), Value(12)});
    MemTable back;
    LoadDataSetFromBytes(SaveDataSetToBytes(src), back);
    EXPECT_EQ(back.RowAt(0)[0].kind(), Value::Kind::Float);
    EXPECT_EQ(back.RowAt(0)[1], Value("12"));
}

TEST(DataStreamTest, StreamWriterMatchesTheBytes) {
    MemTable src;
    FillAllTypes(src);
    std::ostringstream out;
    SaveDataSetToStream(src, out, true);
    const std::string s = out.str();
    // Compares the two writers byte for byte with compression on, so both must compress the same
    // body in the same way.
    EXPECT_EQ(Bytes(s.begin(), s.end()), SaveDataSetToBytes(src, true));
}

TEST(DataStreamTest, LoadingReplacesTheStructureOfAnOpenTable) {
    MemTable src;
    FillAllTypes(src);
    MemTable target;
    target.AddFieldDef("Other", FieldType::Integer);
    target.AddIndex({"X", "Other", false, false, false, false});
    target.CreateDataSet();
    // The current index is on the field Other, which the load removes. An index name kept from
    // before would refer to nothing in the new structure.
    target.SetIndexName("X");
    target.AppendRecord({1});
    LoadDataSetFromBytes(SaveDataSetToBytes(src), target);
    EXPECT_TRUE(target.Active());
    EXPECT_EQ(target.FieldCount(), 11);
    EXPECT_EQ(target.FindField("Other"), nullptr);
    EXPECT_EQ(target.RecordCount(), 3);
    // Read without calling First, so the load itself must leave the cursor on this row.
    EXPECT_EQ(target.FieldByName("S").AsString(), "Първи");
}

TEST(DataStreamTest, AnyDataSetCanBeTheTarget) {
    MemTable src;
    FillAllTypes(src);
    // The base class is enough as a target: loading needs nothing that only MemTable has.
    DataSet plain;
    LoadDataSetFromBytes(SaveDataSetToBytes(src), plain);
    ExpectSame(src, plain);
}

TEST(DataStreamTest, TruncatedStreamsAreRefused) {
    MemTable src;
    FillAllTypes(src);
    for (bool compress : {false, true}) {
        const Bytes bytes = SaveDataSetToBytes(src, compress);
        // Tries each proper prefix, from no bytes at all to all but the last one, so there is no
        // point at which a cut stream passes for a shorter valid one.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            MemTable t;
            EXPECT_THROW(LoadDataSetFromBytes(cut, t), core::Error) << n;
        }
        // The opposite case: one byte after a complete stream is refused too, so the decoder has
        // to use up its input exactly.
        Bytes longer = bytes;
        longer.push_back(0);
        MemTable t;
        EXPECT_THROW(LoadDataSetFromBytes(longer, t), core::Error);
    }
}

// Decoding by column gives the same values, of the same kinds, and refuses what the row decoder
// refuses.
TEST(DataStreamTest, ColumnDecodingMatchesRowDecoding) {
    MemTable src;
    FillAllTypes(src);
    for (bool compress : {false, true}) {
        const Bytes bytes = SaveDataSetToBytes(src, compress);
        const DataSetPacket rows = DecodeDataSet(bytes);
        const DataSetColumns columns = DecodeDataSetColumns(bytes);
        ASSERT_EQ(columns.Fields.size(), rows.Fields.size());
        ASSERT_EQ(columns.Indexes.size(), rows.Indexes.size());
        ASSERT_EQ(columns.Rows.Size(), rows.Rows.size());
        DataSet::Row row;
        for (std::size_t k = 0; k < rows.Rows.size(); ++k) {
            // The same row object is filled again on each pass, so GetRow must overwrite every
            // value. Otherwise the unset fields of the third row would still show the values of
            // the second.
            columns.Rows.GetRow(k, row);
            ASSERT_EQ(row.size(), rows.Rows[k].size());
            for (std::size_t i = 0; i < row.size(); ++i) {
                EXPECT_EQ(row[i].kind(), rows.Rows[k][i].kind()) << k << "/" << i;
                EXPECT_EQ(row[i], rows.Rows[k][i]) << k << "/" << i;
            }
        }
        // Passes the whole buffer with a shorter length. The bytes after n are still in memory, so
        // a decoder that ignored its length would succeed here instead of throwing.
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_THROW(DecodeDataSetColumns(bytes.data(), n), core::Error) << n;
        Bytes longer = bytes;
        longer.push_back(0);
        EXPECT_THROW(DecodeDataSetColumns(longer), core::Error);
    }
}

TEST(DataStreamTest, ColumnDecodingKeepsTheStreamLimits) {
    MemTable src;
    src.AddFieldDef("A", FieldType::Integer);
    src.CreateDataSet();
    for (int i = 0; i < 5; ++i)
        src.AppendRecord({i});
    const Bytes bytes = SaveDataSetToBytes(src);
    // The stream is made before the scope begins, so the limits can act only on decoding. Five
    // rows against a limit of 4 must be refused.
    StreamLimitScope scope({0, 4, 0});
    EXPECT_THROW(DecodeDataSetColumns(bytes), core::Error);
}

TEST(DataStreamTest, ARefusedStreamTellsTheRowWhereReadingStopped) {
    MemTable empty;
    FillAllTypes(empty);
    // Drops the rows but keeps fields and indexes, so this stream begins with the same structure
    // as the full one below.
    empty.EmptyDataSet();
    // An empty table's stream is its structure and a row count of one byte.
    const std::size_t structure = SaveDataSetToBytes(empty).size() - 1;
    MemTable src;
    FillAllTypes(src);
    const Bytes bytes = SaveDataSetToBytes(src);
    // Gives the position recorded by a refused decode, read before any other decode can change it.
    // If the stream is accepted the result is 999, which matches none of the expected values.
    const auto stopsAt = [](const Bytes& b) {
        try {
            (void)DecodeDataSet(b);
        } catch (const core::Error&) {
            return LastStreamReadPosition();
        }
        return std::uint64_t{999};
    };
    const auto cut = [&](std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); };
    // Position 0 means that reading stopped inside the structure. From there on positions count
    // rows from 1, and a missing row count already reports 1.
    EXPECT_EQ(stopsAt(cut(structure - 3)), 0u);
    EXPECT_EQ(stopsAt(cut(structure)), 1u);
    // Three bytes past the structure are the row count and two bytes of the first row, so the stop
    // is in row 1.
    EXPECT_EQ(stopsAt(cut(structure + 3)), 1u);
    // Without its last byte the third row is incomplete, hence 3. With one byte too many all three
    // rows are read and the stop comes after them, hence 4.
    EXPECT_EQ(stopsAt(cut(bytes.size() - 1)), 3u);
    Bytes longer = bytes;
    longer.push_back(0);
    EXPECT_EQ(stopsAt(longer), 4u);
}

TEST(DataStreamTest, RefusalLeavesTheTargetAlone) {
    MemTable t;
    t.AddFieldDef("A", FieldType::Integer);
    t.CreateDataSet();
    t.AppendRecord({1});
    try {
        // A correct header that announces five fields and then ends, so the refusal comes after
        // reading has begun.
        LoadDataSetFromBytes(Bytes{'P', 'L', 'D', 'S', 1, 0, 5}, t);
        FAIL();
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Невалиден поток с данни"), std::string::npos);
    }
    // The stream must be decoded in full before the target is touched, or the table would by now
    // be closed or empty.
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(DataStreamTest, ForgedCountsAndSizesAreRefusedWithoutHugeAllocations) {
    // Counts are varints with seven bits to a byte, lowest first: eight bytes 0x80 followed by
    // 0x40 give 64 shifted by 56 bits, which is 2^62. The size in a compressed stream is instead
    // eight plain bytes after the six header bytes, lowest first, so a 1 in the sixth of them
    // means 2^40.
    const std::vector<Bytes> forged = {
        // Wrong magic, unknown version, unknown flags.
        {'X', 'L', 'D', 'S', 1, 0, 0, 0, 0},
        {'P', 'L', 'D', 'S', 9, 0, 0, 0, 0},
        {'P', 'L', 'D', 'S', 1, 4, 0, 0, 0},
        // 2^62 fields.
        {'P', 'L', 'D', 'S', 1, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x40},
        // One field "A" (Integer), no indexes, 2^56 rows.
        {'P', 'L', 'D',  'S',  1,    0,    1,    1,    'A',  6,    0,
         0,   0,   0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
        // No fields but rows.
        {'P', 'L', 'D', 'S', 1, 0, 0, 0, 5},
        // A name longer than the stream.
        {'P', 'L', 'D', 'S', 1, 0, 1, 0x7F, 'A', 6, 0, 0},
        // An unknown field type.
        {'P', 'L', 'D', 'S', 1, 0, 1, 1, 'A', 99, 0, 0, 0, 0},
        // An index on a field that does not exist.
        {'P', 'L', 'D', 'S', 1, 0, 1, 1, 'A', 6, 0, 0, 1, 1, 'X', 1, 'B', 0, 0},
        // A null bitmap with bits beyond the fields.
        {'P', 'L', 'D', 'S', 1, 0, 1, 1, 'A', 6, 0, 0, 0, 1, 0xFE},
        // A varint running past 64 bits.
        {'P', 'L', 'D', 'S', 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0x7F},
        // Compressed, claiming a body of 2^40 bytes from a few bytes.
        {'P', 'L', 'D', 'S', 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0x78, 0x9C, 0x03, 0x00},
        // Compressed with garbage after the size.
        {'P', 'L', 'D', 'S', 1, 1, 4, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5},
    };
    // Both decoders get each stream, since they must agree on what to refuse. The printed number
    // is the position in the list above.
    for (std::size_t i = 0; i < forged.size(); ++i) {
        MemTable t;
        EXPECT_THROW(LoadDataSetFromBytes(forged[i], t), core::Error) << i;
        EXPECT_THROW(DecodeDataSetColumns(forged[i]), core::Error) << i;
    }
}

// What a load accepts is a well-formed table: it saves and loads again to the same bytes.
void ExpectWellFormed(const MemTable& t, int round) {
    // Compares the second save with the first, not with the bytes that were loaded, since a
    // mutated input need not be written back in the same form.
    const Bytes again = SaveDataSetToBytes(t);
    MemTable copy;
    ASSERT_NO_THROW(LoadDataSetFromBytes(again, copy)) << round;
    EXPECT_EQ(SaveDataSetToBytes(copy), again) << round;
}

TEST(DataStreamTest, RandomBytesAndMutationsAreRefusedOrLoadWellFormed) {
    MemTable src;
    FillAllTypes(src);
    const Bytes good = SaveDataSetToBytes(src);
    // The fixed seed gives the same sequence on each run, so a round number in a failure message
    // can be reproduced.
    std::mt19937 rng(12345);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes b;
        const bool random = round % 3 == 0;
        bool header = false;
        if (random) {
            b.resize(rng() % 200);
            for (auto& x : b)
                x = static_cast<std::uint8_t>(rng());
            // Random rounds are the multiples of 3, and the odd ones among them (3, 9, 15) get a
            // valid header, which lets their random bytes reach the structure decoder.
            if (b.size() >= 6 && round % 2) { // past the header now and then
                b[0] = 'P', b[1] = 'L', b[2] = 'D', b[3] = 'S', b[4] = 1, b[5] = 0;
                header = true;
            }
        } else {
            b = good;
            // One to four bytes are replaced, all after the six header bytes, so the damage falls
            // on the content and is not stopped by the header check.
            const int flips = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < flips; ++k)
                b[6 + rng() % (b.size() - 6)] = static_cast<std::uint8_t>(rng());
        }
        MemTable t;
        try {
            LoadDataSetFromBytes(b, t); // a mutation may still be a valid stream
            ++loaded;
            EXPECT_TRUE(!random || header) << "random bytes without the header loaded: " << round;
            ExpectWellFormed(t, round);
        } catch (const core::Error&) {
            ++refused;
        }
    }
    // Both outcomes must occur, otherwise the loop has tested only one of the two paths.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    const Bytes zipped = SaveDataSetToBytes(src, true);
    for (int round = 0; round < 500; ++round) {
        Bytes b = zipped;
        // Offset 14 skips the six header bytes and the eight-byte size, so the change lands in the
        // compressed data. The XOR value runs from 1 to 255 and is never 0, so the byte really
        // changes.
        b[14 + rng() % (b.size() - 14)] ^= static_cast<std::uint8_t>(1 + rng() % 255);
        MemTable t;
        try {
            LoadDataSetFromBytes(b, t);
            ExpectWellFormed(t, round);
        } catch (const core::Error&) {
        }
    }
}

// The writer sizes its buffer from the first rows; rows that grow well past them still come
// back whole.
TEST(DataStreamTest, RowsLargerThanTheFirstOnesSurviveTheRoundTrip) {
    MemTable t;
    t.AddFieldDef("No", FieldType::LargeInt);
    t.AddFieldDef("Text", FieldType::Memo, 0);
    t.CreateDataSet();
    // The first hundred rows hold one character each and row i after them holds i characters, up
    // to 2999. That makes about 4.5 million characters in all, far beyond any estimate taken from
    // the early rows.
    for (int i = 0; i < 3000; ++i)
        t.AppendRecord(
            {std::int64_t{i}, std::string(i < 100 ? 1 : static_cast<std::size_t>(i), 'z')});
    for (const bool compress : {false, true}) {
        SCOPED_TRACE(compress);
        MemTable back;
        LoadDataSetFromBytes(SaveDataSetToBytes(t, compress), back);
        ExpectSame(t, back);
    }
}

} // namespace stream_test
} // namespace data
