// One document of a daily-data package saved through the server: its rows and postings read
// from the package's table files by bound key, the rows turned into a screen-document record set.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class Database;
}

namespace exchange {

// The document's key and head values as S_VD_DO gives them.
struct PackageDocument {
    int Year = 0, Month = 0, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    int Storno = 0;
    int User = 0; // who entered it at the sending site
    core::DateTime SchDate{};
    core::DateTime RealDateTime{};
    std::int64_t Star1 = 0, Star2 = 0; // the document it refers to, 0 when none
};

// The rows and postings files of a package folder, opened once for all its documents.
class PackageDocumentReader {
public:
    // Reads S_VR_DO.DB and S_VS_DO.DB of the folder once into a private work database that
    // keys them by document; a file that is no database or lacks a column raises core::Error
    // with the package's refusal.
    explicit PackageDocumentReader(const std::string& folder);
    ~PackageDocumentReader();

    // ImportPackageDocument: saves the document through SOBRA with import kind 50 (noPostings)
    // or 44, under its archive numbers. False when it is not saved: a month outside 1..12, no
    // rows ("Не съществува документ, въведен с екранен документ номер …"), no postings for a
    // type that has them, or the server's refusal (shown by the save).
    bool ImportPackageDocument(const PackageDocument& doc, bool noPostings);

private:
    std::unique_ptr<data::Database> work_;
};

// Whether documents of the type are posted without postings.
bool TypeWithoutPostings(int ned);

} // namespace exchange
