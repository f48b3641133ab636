// Result-stream loaders: the size check, re-reads with waits of 2, 4 and 6 s on a test clock,
// and each target.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/tests/TestDir.h"

namespace data {
namespace loaders_test {

// Records the waits instead of sleeping.
class WaitLog : public core::Clock {
public:
    core::DateTime Now() const override { return core::DateTime(43621.0); }
    std::int64_t TickMs() const override { return tick; }
    // Nothing really sleeps: the wait is logged and tick moves on by the same amount, so code that
    // times itself with TickMs sees it as passed.
    void SleepMs(std::int64_t ms) override {
        waits.push_back(ms);
        tick += ms;
    }
    std::vector<std::int64_t> waits;
    std::int64_t tick = 0;
};

// A received stream as the network may deliver it: it may report another size (or -1), cut
// its reads short, or lose bytes at the end for its first few passes.
class NetStream : public Stream {
public:
    NetStream(Bytes data, std::int64_t reported) : data_(std::move(data)), reported_(reported) {}
    std::int64_t Size() const override { return reported_; }
    std::int64_t Position() const override { return pos_; }
    // A pass is counted at each seek to 0, so the first pass has number 1 only because the loader
    // seeks to the start before it reads. Seeks elsewhere leave the count alone.
    void Seek(std::int64_t p) override {
        pos_ = p;
        if (p == 0)
            ++passes;
    }
    std::int64_t Read(void* buffer, std::int64_t count) override {
        ++reads;
        if (readsOut)
            *readsOut = reads;
        std::int64_t end = static_cast<std::int64_t>(data_.size());
        // Passes 1 to shortPasses end early. With the defaults 0 <= 0 holds before any seek, but
        // shortBy is 0 then and nothing is cut.
        if (passes <= shortPasses)
            end -= shortBy;
        // The smallest of the request, maxRead and what is left, and 0 at the end. With 100 bytes
        // and shortBy 10, reads of 64 return 64, 26 and then 0.
        const std::int64_t n = std::max<std::int64_t>(0, std::min({count, maxRead, end - pos_}));
        std::memcpy(buffer, data_.data() + pos_, static_cast<std::size_t>(n));
        pos_ += n;
        return n;
    }

    int reads = 0;
    // A counter outside the stream, for tests where a successful load frees the stream and its own
    // reads can no longer be looked at.
    int* readsOut = nullptr;
    int passes = 0;
    int shortPasses = 0; // passes that lose the last shortBy bytes
    std::int64_t shortBy = 0;
    std::int64_t maxRead = INT64_MAX;

private:
    Bytes data_;
    // Only what Size() claims; Read goes by data_, so the two can disagree.
    std::int64_t reported_;
    std::int64_t pos_ = 0;
};

class LoadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is process-wide while this one is a member of the fixture, so TearDown has to
        // unset it before the member is destroyed.
        core::SetClock(&clock);
        MemTable t;
        t.AddFieldDef("Kod", FieldType::Integer);
        t.AddFieldDef("Ime", FieldType::String, 20);
        t.CreateDataSet();
        for (int i = 0; i < 5000; ++i) // a few chunks of 64 KB
            t.AppendRecord({i, "Ред номер " + std::to_string(i)});
        bytes = SaveDataSetToBytes(t);
        // The tests of chunked passes need data longer than one chunk of 65536 bytes; a smaller
        // table would let them pass without a second read.
        ASSERT_GT(bytes.size(), 65536u);
        size = static_cast<std::int64_t>(bytes.size());
    }
    void TearDown() override { core::SetClock(nullptr); }

    // The caller owns the stream, and raw is a second look at it for setting its faults and
    // reading its counters. It is valid until a load succeeds and frees the stream; after a failed
    // load it can still be used.
    std::unique_ptr<Stream> Net(std::int64_t reported, NetStream** raw) {
        auto s = std::make_unique<NetStream>(bytes, reported);
        *raw = s.get();
        return s;
    }

    WaitLog clock;
    Bytes bytes;
    std::int64_t size = 0;
};

TEST_F(LoadersTest, ExactSizeLoadsAtOnce) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(size, &raw);
    int reads = 0;
    raw->readsOut = &reads; // the stream is gone after the load
    std::unique_ptr<MemTable> t;
    ASSERT_TRUE(StreamToMemTable(s, t, size, true, 65536, 3));
    EXPECT_EQ(s, nullptr); // freed
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 5000);
    EXPECT_TRUE(clock.waits.empty());
    EXPECT_EQ(reads, 1); // whole, not in chunks of 64 KB
}

TEST_F(LoadersTest, ExactSizeMemoryStreamIsNotCopiedInChunks) {
    std::unique_ptr<Stream> s = std::make_unique<MemoryStream>(bytes);
    std::unique_ptr<MemTable> t;
    ASSERT_TRUE(StreamToClientDataSet(s, t, size, 77, true, 65536, 3));
    EXPECT_EQ(t->RecordCount(), 5000);
    EXPECT_TRUE(clock.waits.empty());
}

// A size of -1 gives the loader nothing to compare beforehand, so it has to read a pass and
// compare the number of bytes delivered with the expected size.
TEST_F(LoadersTest, UnknownSizeDeliveringExactlySizeLoadsAfterOnePass) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(-1, &raw);
    std::unique_ptr<MemTable> t;
    ASSERT_TRUE(StreamToMemTable(s, t, size, true, 65536, 3));
    EXPECT_EQ(t->RecordCount(), 5000);
    EXPECT_TRUE(clock.waits.empty());
}

TEST_F(LoadersTest, OneByteShortFailsAfterThreeAttempts) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(-1, &raw);
    raw->shortPasses = 99;
    raw->shortBy = 1;
    std::unique_ptr<MemTable> t;
    EXPECT_FALSE(StreamToMemTable(s, t, size, true, 65536, 3));
    // The wait grows by 2 s with each failed attempt and follows the last one too: three passes,
    // three waits, 12 s on the test clock.
    EXPECT_EQ(clock.waits, (std::vector<std::int64_t>{2000, 4000, 6000}));
    EXPECT_EQ(raw->passes, 3);
    EXPECT_NE(s, nullptr); // still the caller's
    EXPECT_EQ(t, nullptr);
}

TEST_F(LoadersTest, AtMostThreeAttemptsWhateverIsPassed) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(size + 10, &raw); // a known size that differs
    raw->shortPasses = 99;
    raw->shortBy = 1;
    std::unique_ptr<MemTable> t;
    // Ten attempts are asked for and three waits are recorded, so the loader caps the number
    // itself. A reported size that differs from the expected one is not refused at once but goes
    // through the same re-reads as an unknown one.
    EXPECT_FALSE(StreamToMemTable(s, t, size, true, 65536, 10));
    EXPECT_EQ(clock.waits.size(), 3u);
}

TEST_F(LoadersTest, ShortPassThenWholeLoadsAfterOneWait) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(-1, &raw);
    raw->shortPasses = 1;
    raw->shortBy = 100;
    std::unique_ptr<MemTable> t;
    ASSERT_TRUE(StreamToMemTable(s, t, size, true, 65536, 3));
    // Pass 1 brings size - 100 bytes and costs the 2 s wait; pass 2 is past shortPasses and brings
    // them all. The table then parses whole, so nothing of the short pass may remain in front of
    // the second.
    EXPECT_EQ(clock.waits, std::vector<std::int64_t>{2000});
    EXPECT_EQ(t->RecordCount(), 5000);
}

TEST_F(LoadersTest, AShortReadEndsAPass) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(-1, &raw);
    raw->maxRead = 1000; // every read shorter than the chunk
    std::unique_ptr<MemTable> t;
    EXPECT_FALSE(StreamToMemTable(s, t, size, true, 65536, 3));
    // A read that returns less than the 65536 asked for is taken as the end of the data. Each pass
    // therefore stops after 1000 bytes, and three passes make three reads.
    EXPECT_EQ(raw->reads, 3);
}

TEST_F(LoadersTest, SizeZeroFailsAtOnce) {
    std::unique_ptr<Stream> s = std::make_unique<NetStream>(Bytes{}, 0);
    auto* raw = static_cast<NetStream*>(s.get());
    std::unique_ptr<MemTable> t;
    // An expected size of 0, a stream that reports 0 and a null stream all give false without a
    // read or a wait, since waiting could not help.
    EXPECT_FALSE(StreamToMemTable(s, t, 0, true, 65536, 3));
    EXPECT_FALSE(StreamToMemTable(s, t, size, true, 65536, 3)); // the stream says it is empty
    EXPECT_EQ(raw->reads, 0);
    EXPECT_TRUE(clock.waits.empty());
    std::unique_ptr<Stream> none;
    EXPECT_FALSE(StreamToMemTable(none, t, size, true, 65536, 3));
}

TEST_F(LoadersTest, LoadingIntoAnOpenTableReplacesItsStructure) {
    auto t = std::make_unique<MemTable>();
    MemTable* before = t.get();
    t->AddFieldDef("Old", FieldType::Float);
    t->CreateDataSet();
    // One old row and one old field make leftovers visible: the load must end with 2 fields, not
    // 3, and 5000 rows, not 5001.
    t->AppendRecord({1.5});
    std::unique_ptr<Stream> s = std::make_unique<MemoryStream>(bytes);
    ASSERT_TRUE(StreamToMemTable(s, t, size, false, 65536, 3));
    EXPECT_EQ(t.get(), before); // the given table, not a new one
    EXPECT_EQ(t->FieldCount(), 2);
    EXPECT_EQ(t->FindField("Old"), nullptr);
    EXPECT_EQ(t->RecordCount(), 5000);
}

TEST_F(LoadersTest, UnparsableStreamThrowsAndStaysWithTheCaller) {
    Bytes junk(100, 'x');
    std::unique_ptr<Stream> s = std::make_unique<MemoryStream>(junk);
    std::unique_ptr<MemTable> t;
    // The 100 bytes match the expected size, so the size check passes and only the parsing fails.
    // That is an exception, while bytes that do not arrive give false; callers have to handle
    // both.
    EXPECT_THROW(StreamToMemTable(s, t, 100, true, 65536, 3), core::Error);
    EXPECT_NE(s, nullptr);
}

TEST_F(LoadersTest, StreamThatBreaksOffBeforeItsSizeFails) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(size, &raw);
    raw->shortPasses = 99;
    raw->shortBy = 10;
    std::unique_ptr<MemoryStream> m;
    // The reported size equals the expected one, so only the count of bytes really read shows that
    // the last 10 are missing.
    EXPECT_FALSE(StreamToMemory(s, m, 3, size, 0, 65536));
    EXPECT_NE(s, nullptr);
}

TEST_F(LoadersTest, MemoryTarget) {
    NetStream* raw;
    std::unique_ptr<Stream> s = Net(-1, &raw);
    auto m = std::make_unique<MemoryStream>(Bytes{1, 2, 3});
    // The target already holds three bytes: they must be replaced, not added to, and the position
    // must be back at 0 so that the caller can read from the start.
    ASSERT_TRUE(StreamToMemory(s, m, 3, size, 5, 65536));
    EXPECT_EQ(m->Data(), bytes);
    EXPECT_EQ(m->Position(), 0);

    std::unique_ptr<Stream> empty = std::make_unique<MemoryStream>();
    // A failed load still clears the target, so the caller cannot count on its former contents
    // after false.
    EXPECT_FALSE(StreamToMemory(empty, m, 3, 10, 5, 65536));
    EXPECT_EQ(m->Size(), 0); // emptied
}

TEST_F(LoadersTest, StringsTarget) {
    const std::string text = "\xEF\xBB\xBFпърви\r\nвтори\nтрети\r\n";
    std::unique_ptr<Stream> s = std::make_unique<MemoryStream>(Bytes(text.begin(), text.end()));
    std::vector<std::string> list{"old"};
    // The size is in bytes, not letters, and includes the byte order mark. The mark must not reach
    // the first string, both kinds of line end split, and the last line end adds no empty fourth
    // string.
    ASSERT_TRUE(StreamToStrings(s, list, false, static_cast<std::int64_t>(text.size()), 65536, 3));
    EXPECT_EQ(list, (std::vector<std::string>{"първи", "втори", "трети"}));
}

TEST_F(LoadersTest, FileTargetWithProgress) {
    testutil::TestDir dir;
    const std::string name = dir.Path() + "/NewVer.zip";
    std::vector<std::string> shown;
    std::int64_t last = 0;
    LoadProgressHook hook;
    hook.Open = [&](const std::string& caption, std::int64_t max) {
        shown.push_back(caption + " " + std::to_string(max));
    };
    hook.Move = [&](std::int64_t p) { last = p; };
    hook.Close = [&] { shown.push_back("close"); };
    // The hook is shared by all loads and its lambdas refer to locals of this test, so it is reset
    // below before they go out of scope.
    SetLoadProgressHook(hook);

    NetStream* raw;
    std::unique_ptr<Stream> s = Net(-1, &raw);
    raw->shortPasses = 1;
    raw->shortBy = 5;
    ASSERT_TRUE(StreamToFile(s, name, true, size, 65536, 3));
    SetLoadProgressHook({});
    const std::string sz = std::to_string(size);
    // Each pass opens and closes the progress anew, so one short pass and one whole pass give two
    // pairs. The maximum is the expected size, as the stream itself reports -1.
    EXPECT_EQ(shown, (std::vector<std::string>{"Изтегляне на нова версия " + sz, "close",
                                               "Изтегляне на нова версия " + sz, "close"}));
    EXPECT_EQ(last, size);
    std::ifstream in(name, std::ios::binary);
    const Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The second pass must start the file over; appended to the short first pass, it would leave
    // size - 5 bytes too many.
    EXPECT_EQ(written, bytes);

    std::unique_ptr<Stream> direct = std::make_unique<MemoryStream>(bytes);
    // A file that cannot be created is an error thrown to the caller, not a false that would look
    // like a failed transfer.
    EXPECT_THROW(StreamToFile(direct, "/nonexistent-dir/x/y.bin", false, size, 65536, 3),
                 core::Error);
}

} // namespace loaders_test
} // namespace data
