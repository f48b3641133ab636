// The pallet SSCC with its check digit.
#include "custom/packaging/SsccCode.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "warehouse/packaging/PackingRules.h"

namespace custom {

namespace {

// Lays out the code as mark, identifier, company prefix and padded list number, then cuts off the
// mark and identifier and has the check digit computed over the remaining 17 digits. Any other
// length, or a character that is no digit, leaves Code empty and fills Error.
constexpr const char* kPrefix = "&FNC1;001";
// One less than the length of kPrefix: its last "1" is already data. With a 6-digit list number
// the company prefix must have 10 digits, 1 + 10 + 6 = 17.
constexpr std::size_t kMarkAndAi = 8; // "&FNC1;00"
constexpr std::size_t kDataDigits = 17;

std::string PadNumber(const std::string& number) {
    const std::string n = core::Trim(number);
    // A number longer than 6 is not cut; it lengthens the data, and the length check decides.
    return n.size() >= 6 ? n : std::string(6 - n.size(), '0') + n;
}

} // namespace

SsccCode MakeSscc(const std::string& lineValue, const std::string& companyPrefix,
                  const std::string& packListNumber) {
    const std::string line = core::Trim(lineValue);
    const std::string prefix = kPrefix;
    const std::string base = (line.rfind(prefix, 0) == 0 && line.size() > prefix.size()
                                  ? line
                                  : prefix + core::Trim(companyPrefix)) +
                             PadNumber(packListNumber);
    const std::string data = base.substr(kMarkAndAi);
    const bool digits =
        std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; });
    SsccCode out;
    if (data.size() != kDataDigits || !digits) {
        out.Error = "Невалиден SSCC код (" + std::to_string(core::Length(data)) +
                    (digits ? " цифри" : " знака") + " вместо 17)!";
        return out;
    }
    out.Code = base + std::to_string(warehouse::Gs1CheckDigit(data));
    return out;
}

} // namespace custom
