// The screen-document record set: its fields, the stream round trip, the "@@" line forms and
// the extraction of a posted document.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Table.h"
#include "platform/data/tests/TestDir.h"

namespace data {
namespace record_set_test {

// A header (kind 388) and two lines (kind 389); one line has an empty value in the middle and
// one SUD is empty altogether.
std::unique_ptr<MemTable> SampleDocument(std::unique_ptr<MemoryStream>& stream) {
    // The caller passes an empty stream pointer and owns both objects afterwards, because the
    // tests save the record set into this same stream.
    std::unique_ptr<MemTable> rs;
    // EXPECT is used because ASSERT returns from the function without a value, which does not
    // compile in one that returns a pointer.
    EXPECT_TRUE(CreateDocumentRecordSet(rs, stream));
    rs->AppendRecord({1, 388, "0000000123\r\n15.03.2019\r\nФирма „Север“ ООД\r\n"});
    rs->AppendRecord({2, 389, "Стока №1\r\n\r\n12.50\r\n"});
    // The empty SUD is a text, not a null, so it satisfies the required field. The round trip
    // below checks that it is still not null.
    rs->AppendRecord({3, 389, ""});
    return rs;
}

TEST(RecordSetTest, CreatesThreeRequiredFields) {
    std::unique_ptr<MemTable> rs;
    std::unique_ptr<MemoryStream> stream;
    ASSERT_TRUE(CreateDocumentRecordSet(rs, stream));
    ASSERT_TRUE(rs && stream);
    EXPECT_TRUE(rs->Active());
    EXPECT_TRUE(rs->IsEmpty());
    // Creating the pair writes nothing: the stream gets its bytes only from
    // SaveClientDataSetToStream.
    EXPECT_EQ(stream->Size(), 0);
    const auto& f = rs->FieldDefs();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].Name, "No");
    EXPECT_EQ(f[0].Type, FieldType::LargeInt);
    EXPECT_EQ(f[1].Name, "TipRec");
    EXPECT_EQ(f[1].Type, FieldType::LargeInt);
    EXPECT_EQ(f[2].Name, "SUD");
    EXPECT_EQ(f[2].Type, FieldType::Memo);
    EXPECT_EQ(f[2].Size, 2000);
    for (const FieldDef& d : f)
        EXPECT_TRUE(d.Required) << d.Name;
    // Two values for three fields leave the required memo without one, and the append must throw
    // rather than accept the row.
    EXPECT_THROW(rs->AppendRecord({1, 388}), core::Error); // SUD missing
}

TEST(RecordSetTest, SurvivesTheStreamByteForByte) {
    std::unique_ptr<MemoryStream> stream;
    std::unique_ptr<MemTable> rs = SampleDocument(stream);
    // The cursor is put on the last row before saving. All three rows must still arrive, so the
    // save may not start from the current row.
    rs->Last();
    const std::int64_t size = SaveClientDataSetToStream(rs, *stream, true);
    EXPECT_EQ(rs, nullptr); // freed, and the caller's pointer reset
    EXPECT_EQ(size, stream->Size());
    // The stream is left rewound, so a reader can take it from the first byte.
    EXPECT_EQ(stream->Position(), 0);

    // The bytes are copied here to be compared with a second save further down.
    const Bytes sent = stream->Data();
    std::unique_ptr<Stream> received = std::make_unique<MemoryStream>(sent);
    std::unique_ptr<MemTable> back;
    ASSERT_TRUE(StreamToClientDataSet(received, back, size, 0, true, 65536, 3));
    ASSERT_EQ(back->RecordCount(), 3);
    back->First();
    EXPECT_EQ(back->FieldByName("No").AsLargeInt(), 1);
    EXPECT_EQ(back->FieldByName("TipRec").AsLargeInt(), 388);
    EXPECT_EQ(back->FieldByName("SUD").AsString(),
              "0000000123\r\n15.03.2019\r\nФирма „Север“ ООД\r\n");
    // The empty value in the middle keeps its place, while the closing line break adds no fourth
    // item.
    back->Next();
    EXPECT_EQ(core::SplitLines(back->FieldByName("SUD").AsString()),
              (std::vector<std::string>{"Стока №1", "", "12.50"}));
    back->Next();
    EXPECT_FALSE(back->FieldByName("SUD").IsNull());
    EXPECT_EQ(back->FieldByName("SUD").AsString(), "");

    // Saved again, the same bytes.
    MemoryStream again;
    // With false as the last argument the data set survives the save, unlike the first call, which
    // freed it and reset the pointer.
    EXPECT_EQ(SaveClientDataSetToStream(back, again, false), size);
    EXPECT_EQ(again.Data(), sent);
    EXPECT_NE(back, nullptr);
}

TEST(RecordSetTest, HeaderOnlySerialisesToAValidStream) {
    std::unique_ptr<MemTable> rs;
    std::unique_ptr<MemoryStream> stream;
    ASSERT_TRUE(CreateDocumentRecordSet(rs, stream));
    rs->AppendRecord({1, 388, "a\r\n"});
    const std::int64_t size = SaveClientDataSetToStream(rs, *stream, true);
    EXPECT_GT(size, 0);
    EXPECT_EQ(rs, nullptr);
    // No fields are defined on this table before the load.
    MemTable back;
    LoadDataSetFromBytes(stream->Data(), back);
    EXPECT_EQ(back.RecordCount(), 1);
}

// Pairs are replaced from the left. A blank is added when the input ends in "@@", whatever the
// result ends in: "@@@" gives a line break from the first two signs, the leftover "@", then the
// blank. A single "@" inside a text stays.
TEST(RecordSetTest, ReplaceAtAtWithCRLF) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a@@b@@c", "a\r\nb\r\nc"},
        {"a@@", "a\r\n "},
        {"@@@@", "\r\n\r\n "},
        {"@@@", "\r\n@ "},
        {"", ""},
        {"a@b", "a@b"},
        {"Иван@@Петров", "Иван\r\nПетров"},
    };
    for (const auto& [in, out] : cases) {
        // The function changes its argument in place, so each case works on a copy.
        std::string t = in;
        ReplaceAtAtWithCRLF(t);
        EXPECT_EQ(t, out) << in;
    }
    // Read as a string list: "a@@" gives the value and a blank.
    std::string t = "a@@";
    ReplaceAtAtWithCRLF(t);
    // The blank keeps the last value alive: SplitLines drops what follows a closing line break, so
    // without it "a@@" would read back as one item instead of two.
    EXPECT_EQ(core::SplitLines(t), (std::vector<std::string>{"a", " "}));
}

// CRLF, LF and CR each count as one break, and an empty line between two values gives "@@@@". A
// closing break is dropped, so "a\r\nb\r\n" becomes "a@@b" with no separator at the end.
TEST(RecordSetTest, JoinLinesWithAtAt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\r\nb\r\n", "a@@b"}, {"a\r\n\r\nb", "a@@@@b"}, {"a\nb\rc", "a@@b@@c"}, {"", ""},
        {"един", "един"},
    };
    for (const auto& [in, out] : cases) {
        std::string t = in;
        JoinLinesWithAtAt(t);
        EXPECT_EQ(t, out) << in;
    }
}

// Answers ExtractDocument from a prepared record set.
class FakeServer : public DocumentExtractor {
public:
    bool ExtractDocument(std::int32_t godina, std::int32_t mesec, std::int32_t ned,
                         std::int64_t star1, std::int64_t star2, bool useNED, std::int32_t& usrId,
                         std::unique_ptr<Stream>& docStream, std::int64_t& rdsSize,
                         std::int64_t& rdsIdx, bool getAllFields, const std::string& dataSch,
                         const std::string& filtBelR) override {
        // Each call is noted as one string before the answer is decided, so refused calls are
        // noted too. "U" stands for useNED and "A" for getAllFields, with "-" when the flag is
        // false.
        calls.push_back(std::to_string(godina) + "/" + std::to_string(mesec) + "/" +
                        std::to_string(ned) + "/" + std::to_string(star1) + "-" +
                        std::to_string(star2) + "/" + (useNED ? "U" : "-") +
                        (getAllFields ? "A" : "-") + "/" + dataSch + "/" + filtBelR);
        // The user is filled in before the refusal below, which lets a test prove that a refused
        // call's user is ignored.
        usrId = answerUser;
        if (!answer)
            return false;
        // The caller takes ownership, so each call makes a new stream and the same payload can be
        // served again.
        docStream = std::make_unique<MemoryStream>(payload);
        rdsSize = static_cast<std::int64_t>(payload.size()) + sizeDelta;
        rdsIdx = 42;
        return true;
    }
    bool answer = true;
    std::int32_t answerUser = 7;
    // Added to the announced size only; any value but 0 makes it disagree with the bytes really in
    // the stream.
    std::int64_t sizeDelta = 0;
    Bytes payload;
    std::vector<std::string> calls;
};

class ExtractTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Waits in the extraction run on this clock, so the retry test can measure them without
        // real delay.
        core::SetClock(&clock);
        std::unique_ptr<MemoryStream> stream;
        std::unique_ptr<MemTable> rs = SampleDocument(stream);
        // This frees the record set but not the stream, from which the payload is then taken.
        SaveClientDataSetToStream(rs, *stream, true);
        server.payload = stream->Data();
    }
    // The clock is a member of the fixture, so the global pointer must be cleared before the
    // fixture is destroyed.
    void TearDown() override { core::SetClock(nullptr); }
    core::ManualClock clock;
    FakeServer server;
};

TEST_F(ExtractTest, LoadsIntoTheGivenDataSet) {
    auto ds = std::make_unique<MemTable>();
    // Counts calls of the table writer, which must stay at 0 when a data set is given.
    int stored = 0;
    // Archive numbers travel whole, also past 32 bits.
    const int user =
        ExtractDocumentRecords(&server, 2019, 3, 388, std::int64_t{1} << 33, 11, true, &ds, "",
                               "15.03.2019", 5, [&](auto&, auto&) { ++stored; });
    EXPECT_EQ(user, 7);
    // 1 << 33 is 8589934592, which a 32-bit number could not hold. The 5 and the suffix are not
    // sent to the server.
    EXPECT_EQ(server.calls, std::vector<std::string>{"2019/3/388/8589934592-11/U-/15.03.2019/"});
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName("TipRec").AsInteger(), 388);
    EXPECT_EQ(stored, 0);
}

TEST_F(ExtractTest, WithoutADataSetTheRowsGoToTheWorkingTable) {
    std::string table;
    int rows = 0;
    const int user = ExtractDocumentRecords(&server, 2019, 3, 388, 10, 11, false, nullptr, "_A", "",
                                            5, [&](const std::string& name, MemTable& records) {
                                                table = name;
                                                rows = records.RecordCount();
                                                EXPECT_EQ(records.RecNo(), 1);
                                            });
    EXPECT_EQ(user, 7);
    // The name joins 388, the 5 passed in and the suffix; the user 7 returned by the server plays
    // no part in it.
    EXPECT_EQ(table, "SM_388_5_A");
    EXPECT_EQ(rows, 3);
    // A suffix that is not a plain name fragment never reaches a table name.
    EXPECT_EQ(ExtractDocumentRecords(&server, 2019, 3, 388, 10, 11, false, nullptr, "x; drop", "",
                                     5, [&](auto&, auto&) { FAIL(); }),
              -1);
}

TEST_F(ExtractTest, WorkingTableInTempOfTheSession) {
    testutil::TestDir dir;
    // Declared after the directory, so the session is destroyed first.
    Session session(dir.Path());
    ASSERT_EQ(ExtractDocumentRecords(&server, 2019, 3, 388, 10, 11, false, nullptr, "", "", 5,
                                     TempTableWriter(session)),
              7);
    Table t(session, "Temp", "SM_388_5");
    t.Open();
    ASSERT_EQ(t.RecordCount(), 3);
    t.SetRecNo(2);
    EXPECT_EQ(t.FieldByName("TipRec").AsInteger(), 389);
    EXPECT_EQ(t.FieldByName("SUD").AsString(), "Стока №1\r\n\r\n12.50\r\n");
    t.Close();
    // Fetched again: the table is replaced, not appended to.
    ExtractDocumentRecords(&server, 2019, 3, 388, 10, 11, false, nullptr, "", "", 5,
                           TempTableWriter(session));
    // Reopened to count the rows of the new table: appending would have given 6.
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(ExtractTest, ServerSaysNoLeavesTheDataSetAlone) {
    server.answer = false;
    server.answerUser = 3; // even if the server fills it, False is never a user
    auto ds = std::make_unique<MemTable>();
    // One field and one row, unlike the document's three of each, so a replaced structure or
    // replaced rows would show in the counts.
    ds->AddFieldDef("Keep", FieldType::Integer);
    ds->CreateDataSet();
    ds->AppendRecord({1});
    EXPECT_LT(ExtractDocumentRecords(&server, 2019, 3, 388, 10, 11, false, &ds, "", "", 5, {}), 1);
    EXPECT_EQ(ds->FieldCount(), 1);
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST_F(ExtractTest, FailuresGiveMinusOne) {
    auto ds = std::make_unique<MemTable>();
    EXPECT_EQ(ExtractDocumentRecords(nullptr, 2019, 3, 388, 10, 11, false, &ds, "", "", 5, {}),
              -1);        // local mode
    server.sizeDelta = 1; // a stream that stays one byte short
    EXPECT_EQ(ExtractDocumentRecords(&server, 2019, 3, 388, 10, 11, false, &ds, "", "", 5, {}), -1);
    // The call without a server added no wait: the whole 12000 ms comes from the short stream.
    EXPECT_EQ(clock.TickMs(), 12000); // waited 2 + 4 + 6 s on the test clock
}

} // namespace record_set_test
} // namespace data
