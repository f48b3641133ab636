// The keys of the customs declarations' cost grid.
#include "purchases/CustomsCostGrid.h"

#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Keys.h"

namespace purchases {

namespace {

int ColumnOf(const ui::DBGrid& grid, const char* field) {
    const auto cols = grid.ShownColumns();
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (core::SameText(cols[i].FieldName, field))
            return static_cast<int>(i);
    return -1;
}

// The current column looks its value up (a counterparty, a VAT-ledger column).
bool HasLookup(const ui::DBGrid& grid) {
    const auto cols = grid.ShownColumns();
    const int i = grid.SelectedIndex();
    return i >= 0 && i < static_cast<int>(cols.size()) && cols[static_cast<std::size_t>(i)].Button;
}

void PostPending(data::DataSet& ds) {
    if (ds.State() != data::DataSetState::Browse)
        ds.Post();
}

} // namespace

void GuardCostGrid(ui::DBGrid& grid) {
    grid.OnDblClick = [&grid](ui::Component&) {
        if (HasLookup(grid))
            grid.EditButtonClick();
    };
    grid.OnKeyDown = [&grid](ui::Component&, int& key, ui::ShiftState shift) {
        data::DataSet* ds = grid.GetDataSet();
        if (ds == nullptr || !ds->Active())
            return;
        const bool last = ds->RecNo() >= ds->RecordCount();
        if (key == ui::VK_INSERT || (key == ui::VK_DELETE && shift == ui::ssCtrl)) {
            key = 0;
        } else if (key == ui::VK_F10 && shift == ui::ssNone) {
            key = 0;
            if (HasLookup(grid))
                grid.EditButtonClick();
        } else if (key == ui::VK_DOWN && last && shift == ui::ssNone) {
            // No row after the template's last.
            PostPending(*ds);
            key = 0;
        } else if (key == ui::VK_RETURN && shift == ui::ssNone) {
            key = 0;
            const int amount = ColumnOf(grid, "Suma");
            if (grid.SelectedIndex() == ColumnOf(grid, "Kontrag") && amount >= 0) {
                grid.SetSelectedIndex(amount);
                return;
            }
            PostPending(*ds);
            if (!last)
                ds->Next();
        }
    };
}

} // namespace purchases
