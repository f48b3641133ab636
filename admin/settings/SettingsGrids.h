// A grid of a settings page over a stored table, read and written through the server's generic
// row writes (each posted row at once) in both modes.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "catalogs/KartRows.h"

namespace ui {
class DBGrid;
}

namespace admin {

class SettingsPageView;

struct SettingsGrid {
    ui::DBGrid* Grid = nullptr;
    catalogs::KartRows* Rows = nullptr;
};

// A grid named `name` under the page's rows over table (alias FBDATA), with the columns
// (field, title) given; opened by OpenSettingsGrid.
SettingsGrid AddSettingsGrid(SettingsPageView& page, const std::string& name,
                             const std::string& table,
                             const std::vector<std::pair<const char*, const char*>>& columns,
                             int chars = 80);
// The table's rows read again; a refused table leaves the grid closed without a message (false).
bool OpenSettingsGrid(const SettingsGrid& grid);
// The row being edited posted; a refused row is told with its number ("Ред 2: ..."). False when
// one was refused.
bool PostSettingsGrid(const SettingsGrid& grid);
// The same over a table whose store gives a new row its key (the largest plus one, in the
// insert): a row posted without it is read back, the rows read again and that row made current.
bool PostSettingsGridNewKey(const SettingsGrid& grid, const std::string& keyField);

} // namespace admin
