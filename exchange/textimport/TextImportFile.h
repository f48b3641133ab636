// The lines of an import file, read whole within a bound and brought to UTF-8 at the boundary.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace exchange {

enum class FileCodePage {
    Windows1251, // the revenue agency's files
    Detect       // UTF-8 (with or without its mark), UTF-16 by its mark, else Windows-1251
};

// The largest import file read.
inline constexpr std::uintmax_t kMaxImportFileBytes = 256u * 1024u * 1024u;

// The file's lines (CR LF, LF or CR; a final line break starts no further line). Throws
// core::Error naming the file when it cannot be read, is larger than the bound or is not text.
std::vector<std::string> ReadImportLines(const std::string& path, FileCodePage codePage);

} // namespace exchange
