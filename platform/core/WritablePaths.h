// Where the program may write a file whose name comes from a setting: inside a folder the
// workstation allows (the user's documents and the program's data folder by default), not through
// a link that leads out of it, and never a hidden file such as a shell's start-up file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The user's documents folder and the program's data folder.
std::vector<std::string> DefaultWriteFolders();

// Empty when the file may be written; otherwise the reason, in Bulgarian. Links in the path are
// resolved before it is compared with the folders (which are resolved too).
std::string WriteRefusal(const std::string& path, const std::vector<std::string>& folders);
// Throws core::Error "Файлът <path> не може да бъде записан: <reason>".
void CheckWritablePath(const std::string& path, const std::vector<std::string>& folders);

// A file checked as above and held by its folder: the allowed folder is opened once and every
// folder below it opened from there without following a link, so a link swapped in after the
// check is refused, never followed.
class WritableFile {
public:
    // Checks path and opens its folder; throws core::Error as CheckWritablePath does.
    static WritableFile Open(const std::string& path, const std::vector<std::string>& folders);
    WritableFile(WritableFile&& other) noexcept;
    WritableFile& operator=(WritableFile&& other) noexcept;
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile();

    // Puts bytes in place of the file: written beside it and renamed over it when whole (a link
    // or another name of the file is replaced, not written through). Throws core::Error when
    // the folders below the allowed one are no longer those checked, or the write fails.
    void Write(std::string_view bytes) const;
    const std::string& Path() const { return path_; }

private:
    WritableFile() = default;
    std::string path_;
    int root_ = -1;                  // the allowed folder
    std::vector<std::string> below_; // the folders from there to the file's, in order
    std::string name_;
    int folder_ = -1; // the file's folder as checked
};

} // namespace core
