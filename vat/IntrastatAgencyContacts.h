// The revenue agency's contact lines printed at the top of the Intrastat declaration sheets
// (address, telephones, fax, e-mail): four settings of the firm, empty until filled.
#pragma once
#include <string>

namespace vat {

struct IntrastatAgencyContacts {
    std::string Address, Phones, Fax, Email;
};

// The key of the lines: items 1 to 4 under (3, 306, 3061).
constexpr int kIntrastatAgencyKey[3] = {3, 306, 3061};

IntrastatAgencyContacts ReadIntrastatAgencyContacts();
void WriteIntrastatAgencyContacts(const IntrastatAgencyContacts& lines);

} // namespace vat
