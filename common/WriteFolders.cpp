// The workstation's folders for files named by settings.
#include "common/WriteFolders.h"

#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/core/WritablePaths.h"

namespace common {

// Joins the default folders with those named in the setting and hands the list to the core path
// checks. The list is put together anew for each check or opening.
std::vector<std::string> WriteFolders() {
    std::vector<std::string> folders = core::DefaultWriteFolders();
    for (const std::string& f : core::Split(ReadRegSetting(kWriteFoldersValue), ';'))
        if (!core::Trim(f).empty())
            folders.push_back(core::Trim(f));
    return folders;
}

void CheckFileToWrite(const std::string& path) {
    core::CheckWritablePath(path, WriteFolders());
}

core::WritableFile OpenFileToWrite(const std::string& path) {
    return core::WritableFile::Open(path, WriteFolders());
}

} // namespace common
