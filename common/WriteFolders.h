// The folders this workstation lets the program write files into when a setting names the file:
// the user's documents and the program's data folder, and those its administrator adds in the
// workstation's own settings (value "WriteFolders" of key "Pelva", folders apart by ";").
#pragma once
#include <string>
#include <vector>

#include "platform/core/WritablePaths.h"

namespace common {

inline constexpr const char* kWriteFoldersValue = "WriteFolders";

std::vector<std::string> WriteFolders();
// Throws core::Error naming the file and why it may not be written.
void CheckFileToWrite(const std::string& path);
// The file checked and held by its folder for the write (core::WritableFile); throws as above.
core::WritableFile OpenFileToWrite(const std::string& path);

} // namespace common
