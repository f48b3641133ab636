// The import of a daily-data package (features 1/805/848 with postings, 854 without; the
// e-mail download silently): every document of S_VD_DO saved through the server under its
// archive numbers, the documents the firm holds already left out by the user's choice.
#pragma once
#include <string>

namespace exchange {

// ImportDailyDataPackage: the day-state gate (unless 1/805/848/504), the backup question
// (unless Silent), the folder (the dialog when Folder is blank), then ImportPackageDocuments
// and "Импортирането завърши!" (unless Silent).
bool ImportDailyDataPackage(const std::string& Folder, bool Silent, bool NoPostings, bool Batch);

// The documents of the folder's package in the order SAR1, SAR2, each logged in "import.log" of
// the user's data folder; a failed one asks whether to go on. True when the walk ends.
bool ImportPackageDocuments(const std::string& Folder, bool NoPostings, bool Batch);

// The receiver's local group: setting 4/802/880/816 as a whole number when 820 is on, else 0.
int OwnLocalGroup();

} // namespace exchange
