// Whether the logged-in user may open a feature: an exact search of the triple in the rights
// dataset of the session (the data module's CDSPrava).
#pragma once

namespace common {

bool UserHasRight(int Menu1, int Menu2, int Feature);

} // namespace common
