// Lists of rows: renumbering one column of every row, and freeing a list with the objects it
// holds.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace common {

// Item Col of each row becomes the row's 1-based position. A row without item Col throws
// std::out_of_range.
void RenumberListColumn(std::vector<std::vector<std::string>>& List, int Col);

// Nothing when empty; otherwise frees every object held and the list, and empties the variable.
template <class T> void FreeObjectList(std::unique_ptr<std::vector<std::unique_ptr<T>>>& List) {
    if (!List)
        return;
    List->clear();
    List.reset();
}

} // namespace common
