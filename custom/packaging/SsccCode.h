// The SSCC of a pallet (GS1 application identifier 00): the extension digit and the company
// prefix with the fixed part of the serial reference, the packing-list number, and the GS1
// check digit computed over the 17 data digits.
#pragma once
#include <string>

namespace custom {

struct SsccCode {
    std::string Code;  // "&FNC1;00" + the 17 data digits + the check digit; "" on error
    std::string Error; // why no code was made
};

// lineValue: what the pallet line holds; a value longer than "&FNC1;001" is taken as the start
// of the code, else the start is "&FNC1;001" + companyPrefix (setting 1/703/615/105). The
// packing-list number follows, left-padded with "0" to 6 digits. Data that are not exactly 17
// digits give "Невалиден SSCC код (<n> цифри вместо 17)!".
SsccCode MakeSscc(const std::string& lineValue, const std::string& companyPrefix,
                  const std::string& packListNumber);

} // namespace custom
