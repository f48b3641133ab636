// The cells the VAT return's editor and print show, by section, with the captions of the
// years 2007 to 2009 (later years replace some of them).
#pragma once
#include <vector>

namespace vat {

struct VatReturnCellInfo {
    const char* Cell;
    int Section; // 1 (А) to 5 (Д)
    const char* Caption;
};

// In the order they are shown.
const std::vector<VatReturnCellInfo>& VatReturnCellLayout();
// "Раздел А: ..." of section 1 to 5 as the editor heads them.
const char* VatReturnSectionTitle(int Section);

} // namespace vat
