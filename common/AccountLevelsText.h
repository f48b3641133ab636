// The analytic levels of an account as one text, as the settings windows show them beside an
// account field: the level names (or codes) from the chart, separated by "/".
#pragma once
#include <string>

namespace common {

// Names: the names of the levels, a "/" inside a name written ","; otherwise their codes. "NF"
// when the account is empty or not in the chart (MS); a level code missing from MA is reported
// ("Лисващ шифър за аналитично ниво N") and left out.
void GetAccountLevelsText(const std::string& Account, bool Names, std::string& Res);

} // namespace common
