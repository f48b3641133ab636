// The columns of the pickers' grids and their search: the pick list over the same rows with the
// grid's captions and alignments, opened by "Търсене" or the key T.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}
namespace ui {
class DBGrid;
}

namespace cash {

struct PickerColumn {
    std::string Field;
    std::string Title;
    int Width = 80;
    char Align = 'L'; // 'L', 'R' or 'C'
};

// The session's amount mask ("#,##0.00" before one is read).
std::string PickerAmountMask();

// The grid shows the columns; the amounts ('R') in the mask.
void ShowPickerColumns(ui::DBGrid& grid, const std::vector<PickerColumn>& columns,
                       const std::string& amountMask);

// What the search's pick list is given: from the second column on, the captions ("Код" first)
// and alignments ("L" first) joined by "@", the fields joined by ",".
struct PickerSearchLists {
    std::string Captions;
    std::string Alignments;
    std::string Fields;
};
PickerSearchLists SearchListsOf(const std::vector<PickerColumn>& columns);

// The letter T in either case, Latin or Cyrillic.
bool IsSearchKey(char32_t key);

// The pick list over rows (key Id, centred, 350 high): the chosen key and the extra field's value
// of that row; false when it was left without a choice.
bool RunPickerSearch(data::DataSet& rows, const PickerSearchLists& lists,
                     const std::string& extraField, int width, std::string& key,
                     std::string& extra);

} // namespace cash
