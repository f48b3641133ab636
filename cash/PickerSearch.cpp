// The pickers' grid columns and the search over their rows.
#include "cash/PickerSearch.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

namespace cash {

std::string PickerAmountMask() {
    const auto* s = common::InstalledSession();
    return s && !s->AmountMask.empty() ? s->AmountMask : std::string("#,##0.00");
}

void ShowPickerColumns(ui::DBGrid& grid, const std::vector<PickerColumn>& columns,
                       const std::string& amountMask) {
    std::vector<ui::DBGridColumn> shown;
    for (const auto& c : columns) {
        ui::DBGridColumn col;
        col.FieldName = c.Field;
        col.Title = c.Title;
        col.Width = c.Width;
        col.ReadOnly = true;
        if (c.Align == 'R')
            col.DisplayFormat = amountMask;
        shown.push_back(std::move(col));
    }
    grid.SetColumns(std::move(shown));
}

PickerSearchLists SearchListsOf(const std::vector<PickerColumn>& columns) {
    PickerSearchLists lists{"Код", "L", ""};
    for (std::size_t i = 1; i < columns.size(); ++i) {
        lists.Captions += "@" + columns[i].Title;
        lists.Alignments += std::string("@") + columns[i].Align;
        lists.Fields += (i == 1 ? "" : ",") + columns[i].Field;
    }
    return lists;
}

bool IsSearchKey(char32_t key) {
    return key == U'T' || key == U't' || key == U'Т' || key == U'т';
}

bool RunPickerSearch(data::DataSet& rows, const PickerSearchLists& lists,
                     const std::string& extraField, int width, std::string& key,
                     std::string& extra) {
    extra.clear();
    std::string chosen;
    common::ShowHelpListEx("", "LocalCDS", "", "Id", lists.Fields, "", extraField, extra, 0, 0, 0,
                           "", width, 350, -2, -2, true, lists.Captions, lists.Alignments, "", "",
                           false, "", "", &rows, chosen);
    key = chosen;
    return !chosen.empty();
}

} // namespace cash
