// A text compressed as a zlib stream of its Windows-1251 bytes.
#pragma once
#include <string>
#include <string_view>

namespace common {

enum TZCompressionLevel { zcNone = 0, zcFastest = 1, zcDefault = 2, zcMax = 3 };
// Res := the zlib stream of S converted to Windows-1251, as bytes. Throws core::ConversionError
// for a character Windows-1251 lacks.
void CompressString(std::string_view S, TZCompressionLevel Level, std::string& Res);

} // namespace common
