// The name of an analytic code in its level's catalogue, as the server reads it for the ledger's
// lists and the workstations' analytic texts.
#pragma once
#include <optional>
#include <string>

namespace data {
class Session;
}

namespace catalogs {

// The code's name: Man for a kind-1 level, the catalogue named by MA_Mas for a kind-2 level, an
// empty name for a kind-0 level (free codes: any code is valid); nothing for an unknown level or
// a code that is not there.
std::optional<std::string> AnalyticCodeName(data::Session& db, const std::string& LevelId,
                                            const std::string& Code);

} // namespace catalogs
