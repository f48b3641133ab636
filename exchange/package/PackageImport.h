// The import of a daily-data package (features 1/805/848 with postings, 854 without; the
// e-mail download silently): every document of S_VD_DO saved through the server under its
// archive numbers, the documents the firm holds already left out by the user's choice.
#pragma once
#include <memory>
#include <string>

#include "exchange/package/PackageDocumentImport.h"
#include "platform/data/MemTable.h"

namespace exchange {

// ImportDailyDataPackage: the day-state gate (unless 1/805/848/504), the backup question
// (unless Silent), the folder (the dialog when Folder is blank), then ImportPackageDocuments
// and "Импортирането завърши!" (unless Silent).
bool ImportDailyDataPackage(const std::string& Folder, bool Silent, bool NoPostings, bool Batch);

// The documents of the folder's package in the order SAR1, SAR2, each logged in "import.log" of
// the user's data folder; a failed one asks whether to go on. True when the walk ends.
bool ImportPackageDocuments(const std::string& Folder, bool NoPostings, bool Batch);

// The heads of the folder's package with the columns the import reads, in the order SAR1, SAR2,
// after the manifest (when there is one) is checked; a refusal is shown and gives nullptr.
std::unique_ptr<data::MemTable> ReadPackageHeads(const std::string& folder);
// The document of the current head: its key and head values, Star1-Star2 only when STAR1 is at
// least 1 and STAR2 at least 2, the real date and time the head's DataW and TimeW with setting
// 1/805/848/501, else now.
PackageDocument PackageDocumentOf(data::DataSet& head);

// The receiver's local group: setting 4/802/880/816 as a whole number when 820 is on, else 0.
int OwnLocalGroup();

} // namespace exchange
