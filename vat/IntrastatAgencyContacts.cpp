// The agency's contact lines of the Intrastat sheets as settings of the firm.
#include "vat/IntrastatAgencyContacts.h"

#include "common/Settings.h"

namespace vat {

namespace {

// Loads and stores the agency's lines one setting at a time, telling them apart by the item number
// alone.
std::string AgencyLine(int item) {
    return common::GetNastr(kIntrastatAgencyKey[0], kIntrastatAgencyKey[1], kIntrastatAgencyKey[2],
                            item);
}

void SetAgencyLine(int item, const std::string& text) {
    common::SetNastr(kIntrastatAgencyKey[0], kIntrastatAgencyKey[1], kIntrastatAgencyKey[2], item,
                     text);
}

} // namespace

IntrastatAgencyContacts ReadIntrastatAgencyContacts() {
    // The braces fill the struct by position, so Address, Phones, Fax and Email must stay declared
    // in the order of items 1 to 4, which the writer assigns by name.
    return {AgencyLine(1), AgencyLine(2), AgencyLine(3), AgencyLine(4)};
}

void WriteIntrastatAgencyContacts(const IntrastatAgencyContacts& lines) {
    SetAgencyLine(1, lines.Address);
    SetAgencyLine(2, lines.Phones);
    SetAgencyLine(3, lines.Fax);
    SetAgencyLine(4, lines.Email);
}

} // namespace vat
