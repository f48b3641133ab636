// The report engine's own page file: prepared pages written as they are and read back for a
// later preview, print or export.
#pragma once
#include <memory>
#include <string>

#include "platform/report/PreparedPages.h"

namespace report {

// Writes every page with all its items (pictures with their bytes). Throws core::Error when the
// file cannot be written.
void SavePageFile(const PreparedPages& pages, const std::string& path);
// Reads a file written by SavePageFile. Throws core::Error naming the file when it cannot be
// read, is not such a file, or is damaged.
std::shared_ptr<PreparedPages> LoadPageFile(const std::string& path);

} // namespace report
