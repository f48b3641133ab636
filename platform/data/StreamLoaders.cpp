// Result-stream loaders: the length check, the re-read in chunks with waits, and the targets.
#include "platform/data/StreamLoaders.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"

namespace data {

namespace {

// Loads a result stream into a table, a memory stream, a list of lines or a file. CheckSize
// compares the expected size with the one the stream reports and chooses a single direct pass,
// repeated chunked passes, or failure. Receive does this for targets that need the bytes in
// memory, while StreamToFile makes the same choice but writes chunk by chunk through a FileSink.
// The caller's stream is released only after a successful load, so after a false result the caller
// still owns it.
constexpr int kAttempts = 3;
constexpr std::int64_t kDefaultChunk = 65536;
constexpr std::int64_t kMaxChunk = 64 << 20;
constexpr std::int64_t kDirectBlock = 16 << 20;
const char* const kDownloadCaption = "Изтегляне на нова версия";

// One hook for the whole process, created on first use; Reread takes a reference to it.
LoadProgressHook& Hook() {
    static LoadProgressHook hook;
    return hook;
}

enum class Check { Direct, Reread, Fail };

// The common length rule with S = what the stream reports.
Check CheckSize(const Stream& stream, std::int64_t size) {
    if (size <= 0)
        return Check::Fail; // nothing to load: an empty result
    const std::int64_t s = stream.Size();
    if (s > 0 && s == size)
        return Check::Direct;
    // A size of -1 means unknown and may still load by rereading; 0 or any other negative size
    // fails.
    if (s != -1 && s <= 0)
        return Check::Fail;
    // Reached when the size is unknown or differs: with 1000 expected, a reported 800 or -1 both
    // lead here.
    return Check::Reread;
}

std::int64_t ChunkOf(std::int64_t chunkSize) {
    if (chunkSize <= 0)
        return kDefaultChunk;
    // The cap bounds the buffer allocated from this value: a request for 100 MiB gives 64 MiB.
    return std::min(chunkSize, kMaxChunk);
}

// The whole stream from its start, read in large blocks.
Bytes ReadDirect(Stream& stream, std::int64_t size) {
    stream.Rewind();
    Bytes out;
    // Reserves one block at most, so a large expected size takes no room before bytes arrive.
    out.reserve(static_cast<std::size_t>(std::min(size, kDirectBlock)));
    while (static_cast<std::int64_t>(out.size()) < size) {
        const std::int64_t want =
            std::min(size - static_cast<std::int64_t>(out.size()), kDirectBlock);
        const std::size_t at = out.size();
        // Grows by the full request and is trimmed below to what came. For 20 MiB the requests are
        // 16 MiB and then 4 MiB if each read is filled.
        out.resize(at + static_cast<std::size_t>(want));
        // The clamp keeps a negative or too large count from upsetting the resize that follows.
        const std::int64_t got =
            std::clamp<std::int64_t>(stream.Read(out.data() + at, want), 0, want);
        out.resize(at + static_cast<std::size_t>(got));
        // An early end leaves the result short; Receive notices by comparing lengths.
        if (got == 0)
            break;
    }
    return out;
}

// A re-read target: memory, or a file written as the chunks arrive.
class Sink {
public:
    virtual ~Sink() = default;
    // Called at the start of each attempt, so it must drop whatever an earlier attempt left.
    virtual void Begin() = 0;
    virtual void Append(const std::uint8_t* p, std::int64_t n) = 0;
    virtual std::int64_t Written() const = 0;
    virtual void End() {}
};

class MemorySink : public Sink {
public:
    void Begin() override { data.clear(); }
    void Append(const std::uint8_t* p, std::int64_t n) override {
        data.insert(data.end(), p, p + n);
    }
    std::int64_t Written() const override { return static_cast<std::int64_t>(data.size()); }
    Bytes data;
};

class FileSink : public Sink {
public:
    explicit FileSink(std::string name) : name_(std::move(name)) {}
    void Begin() override {
        file_.close();
        // Closing a file that is not open sets the fail bit, and so may an earlier attempt;
        // without the clear the check after open could report an old failure.
        file_.clear();
        file_.open(name_, std::ios::binary | std::ios::trunc);
        if (!file_)
            throw core::Error("Файлът '" + name_ + "' не може да бъде създаден");
        written_ = 0;
    }
    void Append(const std::uint8_t* p, std::int64_t n) override {
        file_.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(n));
        if (!file_)
            throw core::Error("Грешка при запис във файла '" + name_ + "'");
        written_ += n;
    }
    std::int64_t Written() const override { return written_; }
    void End() override {
        // Closing flushes the buffered bytes, so a write error may show only here.
        file_.close();
        if (file_.fail())
            throw core::Error("Грешка при запис във файла '" + name_ + "'");
    }

private:
    std::string name_;
    std::ofstream file_;
    std::int64_t written_ = 0;
};

// Reads the stream in chunks until a short one, up to three times, waiting attempt x 2 s
// after each attempt that did not give exactly size bytes. True when one did.
bool Reread(Stream& stream, Sink& sink, std::int64_t size, std::int64_t chunkSize, bool progress) {
    const std::int64_t chunk = ChunkOf(chunkSize);
    Bytes buffer(static_cast<std::size_t>(chunk));
    const LoadProgressHook& hook = Hook();
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        stream.Rewind();
        sink.Begin();
        if (progress && hook.Open)
            hook.Open(kDownloadCaption, size);
        for (;;) {
            // With size 150000 and chunk 65536 the reads give 65536, 65536 and 18928, and the
            // short third one ends the pass. With size 131072 two full chunks arrive and a third
            // read of 0 bytes is needed to see the end.
            const std::int64_t got =
                std::clamp<std::int64_t>(stream.Read(buffer.data(), chunk), 0, chunk);
            sink.Append(buffer.data(), got);
            if (progress && hook.Move)
                hook.Move(sink.Written());
            // A chunk shorter than asked ends the pass; more than expected cannot become right.
            if (got < chunk || sink.Written() > size)
                break;
        }
        if (progress && hook.Close)
            hook.Close();
        // Finished before the sizes are compared, so a file that cannot be flushed throws instead
        // of counting as loaded.
        sink.End();
        if (sink.Written() == size)
            return true;
        core::GetClock().SleepMs(attempt * 2000LL);
    }
    return false;
}

// The bytes of a dataset stream, or nothing when the load fails.
std::optional<Bytes> Receive(Stream& stream, std::int64_t size, std::int64_t chunkSize) {
    switch (CheckSize(stream, size)) {
    case Check::Fail:
        return std::nullopt;
    case Check::Direct:
        if (auto* mem = dynamic_cast<MemoryStream*>(&stream))
            return mem->Data(); // already whole in memory
        if (Bytes b = ReadDirect(stream, size); static_cast<std::int64_t>(b.size()) == size)
            return b;
        return std::nullopt; // the stream broke off before the size it reported
    case Check::Reread:
        break;
    }
    MemorySink sink;
    if (!Reread(stream, sink, size, chunkSize, false))
        return std::nullopt;
    return std::move(sink.data);
}

bool LoadTable(std::unique_ptr<Stream>& stream, std::unique_ptr<MemTable>& table, std::int64_t size,
               bool createNew, std::int64_t chunkSize) {
    if (!stream)
        return false;
    // A stream already whole in memory is decoded where it is, without a copy.
    const Bytes* whole = nullptr;
    // Declared outside the branch because whole may point into it until the decoding below is
    // done.
    std::optional<Bytes> bytes;
    if (auto* mem = dynamic_cast<MemoryStream*>(stream.get());
        mem && CheckSize(*mem, size) == Check::Direct) {
        whole = &mem->Data();
    } else {
        bytes = Receive(*stream, size, chunkSize);
        if (!bytes)
            return false;
        whole = &*bytes;
    }
    if (createNew || !table) {
        // Decoded into a new table first, so an exception while decoding leaves the caller's table
        // as it was.
        auto fresh = std::make_unique<MemTable>();
        LoadDataSetFromBytes(*whole, *fresh);
        table = std::move(fresh);
    } else {
        LoadDataSetFromBytes(*whole, *table);
    }
    // Only after decoding: whole may point at the bytes inside this stream.
    stream.reset();
    return true;
}

} // namespace

void SetLoadProgressHook(LoadProgressHook hook) {
    Hook() = std::move(hook);
}

bool StreamToMemTable(std::unique_ptr<Stream>& stream, std::unique_ptr<MemTable>& memTable,
                      std::int64_t size, bool createNew, std::int64_t chunkSize, int tries) {
    (void)tries;
    return LoadTable(stream, memTable, size, createNew, chunkSize);
}

bool StreamToClientDataSet(std::unique_ptr<Stream>& stream, std::unique_ptr<MemTable>& cds,
                           std::int64_t size, std::int64_t idx, bool createNew,
                           std::int64_t chunkSize, int tries) {
    (void)idx;
    (void)tries;
    return LoadTable(stream, cds, size, createNew, chunkSize);
}

bool StreamToMemory(std::unique_ptr<Stream>& stream, std::unique_ptr<MemoryStream>& dest, int tries,
                    std::int64_t size, std::int64_t idx, std::int64_t chunkSize) {
    (void)tries;
    (void)idx;
    auto empty = [&] {
        if (dest)
            dest->Clear();
    };
    if (!stream)
        return false;
    std::optional<Bytes> bytes = Receive(*stream, size, chunkSize);
    if (!bytes) {
        // After a failed receive an existing dest holds no bytes from an earlier load.
        empty();
        return false;
    }
    dest = std::make_unique<MemoryStream>(std::move(*bytes));
    stream.reset();
    return true;
}

bool StreamToStrings(std::unique_ptr<Stream>& stream, std::vector<std::string>& list,
                     bool createNew, std::int64_t size, std::int64_t chunkSize, int tries) {
    (void)createNew;
    (void)tries;
    // Cleared before any check, so every false return leaves an empty list.
    list.clear();
    if (!stream)
        return false;
    std::optional<Bytes> bytes = Receive(*stream, size, chunkSize);
    if (!bytes)
        return false;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first line. A text
    // shorter than three bytes simply does not match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    list = core::SplitLines(text);
    stream.reset();
    return true;
}

bool StreamToFile(std::unique_ptr<Stream>& stream, const std::string& fileName, bool showProgress,
                  std::int64_t size, std::int64_t chunkSize, int tries) {
    (void)tries;
    if (!stream)
        return false;
    // Only the name is stored here; the file is created or truncated in Begin, so a failed size
    // check leaves an existing file untouched.
    FileSink file(fileName);
    switch (CheckSize(*stream, size)) {
    case Check::Fail:
        return false;
    case Check::Direct: {
        // Copied in chunks so a large download is never held in memory twice.
        const std::int64_t chunk = ChunkOf(chunkSize);
        Bytes buffer(static_cast<std::size_t>(chunk));
        stream->Rewind();
        file.Begin();
        while (file.Written() < size) {
            // Never asks for more than remains, so the file cannot grow past size: with 150000
            // bytes and chunk 65536 the last request is 18928.
            const std::int64_t want = std::min(chunk, size - file.Written());
            const std::int64_t got =
                std::clamp<std::int64_t>(stream->Read(buffer.data(), want), 0, want);
            if (got == 0)
                break;
            file.Append(buffer.data(), got);
        }
        file.End();
        if (file.Written() != size)
            return false; // the stream broke off before the size it reported
        break;
    }
    case Check::Reread:
        if (!Reread(*stream, file, size, chunkSize, showProgress))
            return false;
        break;
    }
    stream.reset();
    return true;
}

} // namespace data
