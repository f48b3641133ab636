// The firm's settings (DBSys.ASYS) as the production runs read them on the server, the month a
// run is for, and the tolerance below which their amounts count as 0.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace production {

inline constexpr double kAmountTolerance = 0.000001;

// The setting's text trimmed; empty when it has no row.
std::string FirmSetting(data::Session& db, int vidRab, int subRab, int nomer, int kind);
// Whether the setting reads "1" or "True".
bool FirmSettingFlag(data::Session& db, int vidRab, int subRab, int nomer, int kind);

// The month a cost run is for: "Невалиден период!" (core::Error) for a month outside 1..12 or a
// year outside 1..9999.
void CheckRunMonth(int year, int month);

// The sales-account mask of the cost runs (2/360/366 kind 1), "70%" when empty.
std::string SalesAccountMask(data::Session& db);

} // namespace production
