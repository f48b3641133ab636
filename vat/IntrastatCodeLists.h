// The catalogues of the Intrastat codes (countries, regions, natures of transaction, statistical
// procedures, delivery terms, modes of transport, customs codes): their pick lists and the names
// of their codes, as the Intrastat dialog and editor offer them.
#pragma once
#include <string>

namespace vat {

enum class IntrastatCodes {
    Countries,
    Regions,
    Deals,
    Procedures,
    Terms,
    Transports,
    CustomsCodes
};

// The catalogue's pick list (width 320) starting at `initial`: the chosen code, "" when cancelled.
std::string PickIntrastatCode(IntrastatCodes list, const std::string& initial);
// The name (Text_text) of a code; "" for an empty code or one the catalogue lacks.
std::string IntrastatCodeName(IntrastatCodes list, const std::string& code);

} // namespace vat
