// The files a long commit record is written into while its transaction runs, beside the main
// file ("Commits.db-redo-<process>-<n>"), so that the record never has to be held in memory or
// in one value. Each is locked by its writer for as long as it writes it; a file nobody holds
// and no record names is left by a transaction that never committed, and is removed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace data {

class RecordFile {
public:
    // Created (readable by its owner only) and locked on the first Append.
    explicit RecordFile(std::string mainFile) : main_(std::move(mainFile)) {}
    ~RecordFile(); // closes: the file stays unless removed
    RecordFile(RecordFile&& o) noexcept;
    RecordFile& operator=(RecordFile&& o) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool Open() const { return fd_ >= 0; }
    // The file's name within the main file's folder ("" before the first Append).
    const std::string& Name() const { return name_; }
    std::uint64_t Size() const { return size_; }

    // Writes the bytes at the end; false (with Error() set) when they cannot be written.
    bool Append(std::string_view bytes);
    // Cuts the file back to `size` bytes.
    bool Truncate(std::uint64_t size);
    // The file and its name on the disk.
    bool Sync();
    // Removes the file; Close keeps it for the record that names it (and lets it go).
    void Remove();
    void Close();

    int Error() const { return error_; }

private:
    bool Create();
    std::string main_;
    std::string name_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    int error_ = 0;
};

// Whether a name is one of the record files of the main file (read back from a record).
bool IsRecordFileName(const std::string& mainFile, std::string_view name);
// The path of a record file of the main file.
std::string RecordFilePath(const std::string& mainFile, std::string_view name);
// Removes the record files of the main file that no writer holds and no name in `named` is.
void RemoveLeftRecordFiles(const std::string& mainFile, const std::set<std::string>& named);

} // namespace data
