// The data folder is readable by its owner only: directories 0700, files 0600, made so when
// they are created and tightened when an older folder is opened.
#pragma once
#include <string>

namespace appserver {

// Creates the directory (and its parents) when missing; sets it to 0700. Throws core::Error.
void MakePrivateDir(const std::string& dir);
// Creates an empty file when missing; sets it to 0600. Throws core::Error.
void MakePrivateFile(const std::string& path);
// Sets every directory under dir (itself included) to 0700 and every file to 0600.
void MakePrivateTree(const std::string& dir);

} // namespace appserver
