// Typed numbers of the contract windows.
#include "contracts/TypedNumbers.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace contracts {

std::optional<double> TypedNumber(const std::string& text) {
    std::string t = core::Trim(text);
    std::replace(t.begin(), t.end(), ',', '.');
    core::FormatSettings fs;
    fs.DecimalSeparator = '.';
    return core::TryStrToFloat(t, fs);
}

} // namespace contracts
