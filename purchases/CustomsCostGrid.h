// The cost rows' grid of the customs declarations: the rows come from the template, so the user
// neither adds nor deletes any; Enter moves from the counterparty to the amount, and from a
// row to the next one; F10 or a double-click on a looked-up column opens its list.
#pragma once

namespace ui {
class DBGrid;
}

namespace purchases {

// Installs the grid's keys; the grid must show a dataset when a key comes.
void GuardCostGrid(ui::DBGrid& grid);

} // namespace purchases
