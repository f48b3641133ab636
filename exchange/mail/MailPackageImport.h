// The e-mail import of daily-data packages (feature 1/805/897 and the batch switch
// "/mailimport"): the package mails of the allowed senders fetched into the work folder
// "EmailImport" of the user's data folder, each zip archive unpacked into a subfolder of its
// own, tested, imported and removed; a damaged archive moved to "EmailImport/Damaged" once.
#pragma once
#include <string>

namespace exchange {

// The work folder.
std::string MailImportFolder();

// The whole run. LogPath: the batch log ("" none), where a run without archives writes
// "No Data For Import (Empty)" in batch mode. Not in batch mode the waiting mails are picked
// first (nothing picked: no run). False when nothing was imported.
bool ImportEmailDataPackages(const std::string& LogPath, bool Batch);

} // namespace exchange
