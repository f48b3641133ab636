// The import file's lines: its size checked before it is read, its code page converted once.
#include "exchange/textimport/TextImportFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/core/TextDecoding.h"

namespace exchange {

// Reads the whole file as bytes, brings it to UTF-8 by the code page asked for and only then
// splits it, so the callers handle one encoding.
std::vector<std::string> ReadImportLines(const std::string& path, FileCodePage codePage) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        throw core::Error("Файлът " + path + " не може да бъде прочетен!");
    // A file of exactly 268435456 bytes still passes.
    if (size > kMaxImportFileBytes)
        throw core::Error("Файлът " + path + " е по-голям от " +
                          std::to_string(kMaxImportFileBytes / (1024 * 1024)) + " MB!");
    // Binary mode keeps the bytes as they are, which UTF-16 content and the line splitting depend
    // on.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw core::Error("Файлът " + path + " не може да бъде прочетен!");
    std::stringstream all;
    // An empty file sets the stream's fail bit here, but str() still returns an empty text.
    all << in.rdbuf();
    std::string text = all.str();
    if (codePage == FileCodePage::Windows1251)
        text = core::Cp1251ToUtf8(text);
    else
        text = core::DecodeFileText(std::move(text)).Text;
    return core::SplitLines(text);
}

} // namespace exchange
