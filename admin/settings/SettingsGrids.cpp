// The grids of the settings pages over their tables.
#include "admin/settings/SettingsGrids.h"

#include <exception>
#include <memory>

#include "admin/settings/SettingsPageView.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// The grid keeps its rows: they go after it has let them go.
class RowsGrid : public ui::DBGrid {
public:
    using ui::DBGrid::DBGrid;
    // Rows belongs to the derived class, so it is destroyed before the DBGrid part. Letting go of
    // it here keeps the base destructor from holding a pointer to rows that are gone.
    ~RowsGrid() override { SetDataSet(nullptr); }
    catalogs::KartRows Rows;
};

} // namespace

SettingsGrid AddSettingsGrid(SettingsPageView& page, const std::string& name,
                             const std::string& table,
                             const std::vector<std::pair<const char*, const char*>>& columns,
                             int chars) {
    auto grid = std::make_unique<RowsGrid>(&page.Owner(), name);
    grid->Rows.SetTable("FBDATA", table);
    for (const auto& [field, title] : columns)
        grid->AddColumn(field, title, 110);
    // The page takes the grid over. The two pointers handed back own nothing, and Rows points
    // inside the grid, so both end with it.
    RowsGrid& g = page.AddControl(std::move(grid), chars, "", 5);
    return {&g, &g.Rows};
}

bool OpenSettingsGrid(const SettingsGrid& grid) {
    // The grid is detached before the rows close, and a refusal below leaves it detached.
    grid.Grid->SetDataSet(nullptr);
    try {
        if (grid.Rows->Active())
            grid.Rows->Close();
        grid.Rows->Open();
    } catch (const std::exception&) {
        return false; // the server refused the table: the grid stays closed
    }
    grid.Grid->SetDataSet(grid.Rows);
    return true;
}

bool PostSettingsGrid(const SettingsGrid& grid) {
    catalogs::KartRows& rows = *grid.Rows;
    // With no edit pending there is nothing to refuse, so callers may ask without checking first.
    if (!rows.Active() || !rows.Editing())
        return true;
    try {
        rows.Post();
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog("Ред " + std::to_string(rows.RecNo()) + ": " + e.what(), ui::mtError,
                              kSettingsCaption, {ui::mbOK});
        return false;
    }
}

bool PostSettingsGridNewKey(const SettingsGrid& grid, const std::string& keyField) {
    catalogs::KartRows& rows = *grid.Rows;
    if (!rows.Active() || !rows.Editing())
        return true;
    // This has to be read before the post: a null key is what marks the row as new.
    const bool fresh = rows.FieldByName(keyField).IsNull();
    if (!PostSettingsGrid(grid))
        return false;
    if (fresh) {
        // With 7 as the largest key the insert gives 8, so in key order the new row is the last
        // one.
        rows.Close();
        rows.Open();
        rows.Last();
    }
    return true;
}

} // namespace admin
