// The set of files written under temporary names and put in place together.
#include "vat/VatFileSet.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace vat {

namespace {

namespace fs = std::filesystem;

// Gathers bytes into hidden temporary files in the target directory and swaps them in by rename
// once the whole set is ready. Appending opens a file on its first use and keeps its stream open
// until the commit. The commit closes the streams, moves existing files of the same names to
// backups, renames the temporaries into place and then deletes the backups. A failure throws, and
// unless the commit finished, the destructor deletes the temporaries still recorded in the shared
// list.
constexpr const char* kPrefix = "Грешка при запис на файловете: ";

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

} // namespace

VatFileSet::VatFileSet(std::string Directory) : dir_(std::move(Directory)) {
    std::error_code ec;
    if (dir_.empty() || !fs::is_directory(fs::path(dir_), ec))
        throw VatFileWriteError(std::string(kPrefix) + "директорията '" + dir_ + "' не съществува");
    // Creating and deleting a probe file shows up a directory that cannot be written before any
    // record is produced. mkstemp replaces the trailing X characters in the buffer, so it needs a
    // writable string.
    std::string probe = (fs::path(dir_) / ".pelva-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        throw VatFileWriteError(kPrefix + dir_ + ": " + ErrnoText());
    ::close(fd);
    fs::remove(probe, ec);
}

VatFileSet::~VatFileSet() {
    // After a commit the temporary names no longer exist, so there is nothing to delete.
    if (committed_)
        return;
    std::error_code ignored;
    for (auto& f : files_) {
        f->Out.close();
        fs::remove(f->Temp, ignored);
    }
}

void VatFileSet::Fail(const std::string& Name, const std::string& Reason) {
    throw VatFileWriteError(kPrefix + (fs::path(dir_) / Name).string() + ": " + Reason);
}

VatFileSet::File& VatFileSet::Open(const std::string& Name) {
    for (auto& f : files_)
        if (f->Name == Name)
            return *f;
    auto f = std::make_unique<File>();
    f->Name = Name;
    // The temporary lies in the target directory itself, so the later rename stays within one file
    // system. The leading dot keeps it out of ordinary listings.
    std::string temp = (fs::path(dir_) / ("." + Name + ".pelva-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        Fail(Name, ErrnoText());
    ::close(fd);
    f->Temp = temp;
    f->Out.open(temp, std::ios::binary | std::ios::trunc);
    // The entry joins the list before the stream is checked, so that the destructor also removes
    // the temporary of a file that failed to open.
    files_.push_back(std::move(f));
    if (!files_.back()->Out)
        Fail(Name, ErrnoText());
    return *files_.back();
}

void VatFileSet::Append(const std::string& Name, const std::string& Bytes) {
    File& f = Open(Name);
    f.Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (!f.Out)
        Fail(Name, ErrnoText());
}

void VatFileSet::Commit() {
    for (auto& f : files_) {
        // Closing flushes the buffered bytes, so a write error such as a full disk surfaces here,
        // while the older files are still untouched.
        f->Out.close();
        if (!f->Out)
            Fail(f->Name, ErrnoText());
    }
    const fs::path dir(dir_);
    const std::string tag = ".pelva-" + std::to_string(::getpid());
    std::error_code ec;
    // The older files step aside first, so that a failed rename can put them back.
    std::vector<std::pair<fs::path, fs::path>> moved; // backup, final
    std::vector<fs::path> placed;
    // New files are removed before the backups are renamed to the same names. Errors are ignored
    // so that one failed step does not stop the remaining ones.
    auto undo = [&] {
        std::error_code ignored;
        for (const fs::path& p : placed)
            fs::remove(p, ignored);
        for (const auto& [backup, final] : moved)
            fs::rename(backup, final, ignored);
    };
    for (auto& f : files_) {
        const fs::path final = dir / f->Name;
        if (!fs::exists(final, ec))
            continue;
        // A directory or other special entry under the name is refused, after the files already
        // set aside are put back.
        if (!fs::is_regular_file(final, ec)) {
            undo();
            Fail(f->Name, "не е файл");
        }
        const fs::path backup = dir / (f->Name + tag + ".old");
        fs::rename(final, backup, ec);
        if (ec) {
            undo();
            Fail(f->Name, ec.message());
        }
        moved.emplace_back(backup, final);
    }
    for (auto& f : files_) {
        const fs::path final = dir / f->Name;
        fs::rename(f->Temp, final, ec);
        if (ec) {
            undo();
            Fail(f->Name, ec.message());
        }
        placed.push_back(final);
    }
    // Set only after every rename has succeeded; from here on a backup that cannot be deleted does
    // not fail the commit.
    committed_ = true;
    std::error_code ignored;
    for (const auto& [backup, final] : moved)
        fs::remove(backup, ignored);
}

} // namespace vat
