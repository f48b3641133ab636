// Stored dates as the production windows show them.
#pragma once
#include <string>

namespace production {

// An ISO date as "dd.mm.yyyy"; any other text trimmed as it stands.
std::string ShownStoredDate(const std::string& stored);

} // namespace production
