// Files for the revenue agency written into a chosen directory as a set: each is written under a
// temporary name while its records arrive, and all are put in place together, so a refusal or a
// write error leaves the directory as it was.
#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "vat/VatFileFields.h"

namespace vat {

// A file that could not be written, renamed or put in place; the message begins with
// "Грешка при запис на файловете: ".
class VatFileWriteError : public VatFileError {
public:
    using VatFileError::VatFileError;
};

class VatFileSet {
public:
    // Throws VatFileWriteError unless a file can be made in the directory.
    explicit VatFileSet(std::string Directory);
    // Removes the temporary files of a set not committed.
    ~VatFileSet();
    VatFileSet(const VatFileSet&) = delete;
    VatFileSet& operator=(const VatFileSet&) = delete;

    // Appends bytes to the named file of the set, made on first use.
    void Append(const std::string& Name, const std::string& Bytes);
    // Puts every file of the set in place under its name, replacing older files; on an error
    // the older files are put back. Throws VatFileWriteError.
    void Commit();

private:
    struct File {
        std::string Name;
        std::string Temp;
        std::ofstream Out;
    };
    File& Open(const std::string& Name);
    [[noreturn]] void Fail(const std::string& Name, const std::string& Reason);

    std::string dir_;
    std::vector<std::unique_ptr<File>> files_;
    bool committed_ = false;
};

} // namespace vat
