// The data of the demo firm of a new installation: plainly fictitious, yet of valid form (the
// EIK's check digit, the VAT number, the IBAN's check digits), so that its invoices are complete.
#pragma once
#include <string>

namespace admin {

// The value of a firm data name (ST_Name of table Firma, without regard to case); "" for the
// names the demo firm leaves empty and for its name, which the seed gives.
std::string DemoFirmValue(const std::string& name);

} // namespace admin
