// Row lists.
#include "common/ListHelpers.h"

namespace common {

void RenumberListColumn(std::vector<std::vector<std::string>>& List, int Col) {
    for (std::size_t i = 0; i < List.size(); ++i)
        List[i].at(static_cast<std::size_t>(Col)) = std::to_string(i + 1);
}

} // namespace common
