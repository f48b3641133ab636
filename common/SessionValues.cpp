// Storage of the session values.
#include "common/SessionValues.h"

namespace common {

int WorkYear = 0;
int WorkMonth = 0;
std::optional<std::vector<std::string>> SearchHistory;
int ArhCounter = 0;
std::string SysAliasName = "DBSys";

} // namespace common
