// Where the program may write a file whose name comes from a setting: inside a folder the
// workstation allows (the user's documents and the program's data folder by default), not through
// a link that leads out of it, and never a hidden file such as a shell's start-up file.
#pragma once
#include <string>
#include <vector>

namespace core {

// The user's documents folder and the program's data folder.
std::vector<std::string> DefaultWriteFolders();

// Empty when the file may be written; otherwise the reason, in Bulgarian. Links in the path are
// resolved before it is compared with the folders (which are resolved too).
std::string WriteRefusal(const std::string& path, const std::vector<std::string>& folders);
// Throws core::Error "Файлът <path> не може да бъде записан: <reason>".
void CheckWritablePath(const std::string& path, const std::vector<std::string>& folders);

} // namespace core
