// The search by alternative code of the production windows' article fields.
#pragma once
#include <optional>
#include <string>

namespace production {

// The code of the material chosen in "Търсене по алтернативен код"; nullopt when the search is
// left without one.
std::optional<std::string> SearchByAltCode();

} // namespace production
