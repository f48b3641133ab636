// The alias grid of the store's windows.
#include "admin/maintenance/AliasGrid.h"

#include <algorithm>

#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Keeps a list of databases with tick boxes in a plain two-column grid, where the tick is not a
// separate flag but the text prefix of the first cell. Fill writes the prefix, Click and SetTicked
// swap it, and Ticked and TickedAliases read it back, so all of them depend on these two strings.
// Row 0 is the heading and data starts at row 1. The two functions at the end serve the windows
// around the grid: their buttons and the reading of the list.
const std::string kAliasUnticked = "☐ ";
const std::string kAliasTicked = "☑ ";
constexpr int kAliasWidth = 120;
constexpr int kPathWidth = 580;

ui::RichText CenteredCaption(const std::string& text) {
    ui::TextRun run;
    run.Text = text;
    ui::RichText rich;
    rich.Runs.push_back(std::move(run));
    rich.Align = ui::TextAlignment::Center;
    return rich;
}

} // namespace

AliasGrid::AliasGrid(ui::RichGrid& grid) : grid_(grid) {
    grid_.SetColCount(2);
    grid_.SetRowCount(2);
    grid_.SetFixedCols(0);
    grid_.SetFixedRows(1);
    grid_.SetColWidth(0, kAliasWidth);
    grid_.SetColWidth(1, kPathWidth);
    grid_.SetRich(0, 0, CenteredCaption("Алиас"));
    grid_.SetRich(1, 0, CenteredCaption("Път до данните"));
}

// The columns and 40 pixels more: 120 + 580 + 40 = 740.
int AliasGrid::Width() {
    return kAliasWidth + kPathWidth + 40;
}

// The grid never goes below two rows, so row 1 is blanked first; otherwise an empty list would
// leave the old first database on show.
void AliasGrid::Fill(const std::string& databases) {
    grid_.SetRowCount(2);
    grid_.SetCells(0, 1, "");
    grid_.SetCells(1, 1, "");
    int row = 1;
    for (const std::string& line : core::Split(databases, '\n')) {
        const std::size_t tab = line.find('\t');
        // A line without a tab is skipped and row does not advance, so no gap appears in the grid.
        if (tab == std::string::npos)
            continue;
        // The row count includes the heading: the first database (row 1) needs 2 rows, the second
        // needs 3.
        grid_.SetRowCount(std::max(row + 1, 2));
        grid_.SetCells(0, row, kAliasUnticked + line.substr(0, tab));
        grid_.SetCells(1, row, line.substr(tab + 1));
        ++row;
    }
}

void AliasGrid::Click() {
    if (grid_.Col() == 0 && grid_.Row() >= 1)
        SetTicked(grid_.Row(), !Ticked(grid_.Row()));
}

bool AliasGrid::Ticked(int row) const {
    return row >= 1 && grid_.Cells(0, row).rfind(kAliasTicked, 0) == 0;
}

void AliasGrid::SetTicked(int row, bool on) {
    // The empty cell test keeps the blank row of an empty list from getting a box and then
    // counting as a ticked alias.
    if (row < 1 || row >= grid_.RowCount() || grid_.Cells(0, row).empty())
        return;
    const std::string& cell = grid_.Cells(0, row);
    const std::string& box = Ticked(row) ? kAliasTicked : kAliasUnticked;
    // The box is cut by its size in bytes, as the sign takes more than one. A cell with neither
    // prefix is taken whole as the alias.
    const std::string alias = cell.rfind(box, 0) == 0 ? cell.substr(box.size()) : cell;
    grid_.SetCells(0, row, (on ? kAliasTicked : kAliasUnticked) + alias);
}

std::vector<std::string> AliasGrid::TickedAliases() const {
    std::vector<std::string> out;
    for (int row = 1; row < grid_.RowCount(); ++row)
        if (Ticked(row))
            out.push_back(grid_.Cells(0, row).substr(kAliasTicked.size()));
    return out;
}

void PlaceStoreButtons(ui::Panel& panel, ui::Button& run, const std::string& caption, int runChars,
                       ui::Button& exit) {
    run.SetCaption(caption);
    run.SetDefault(true);
    exit.SetCaption("Изход");
    exit.SetCancel(true);
    ui::RowLayout buttons(panel);
    buttons.PlaceFree({{&run, runChars}, {&exit, 16}}, 0);
    buttons.SizeToFit(panel);
    panel.SetAlign(ui::Align::Bottom);
}

bool ReadStoreDatabases(std::string& databases, std::string& tables) {
    std::string msg;
    if (common::ConnectedServer().StoreDatabases(databases, tables, msg))
        return true;
    ui::ShowMessageDialog(msg.empty() ? "Грешка!!!" : msg, ui::mtWarning, "PELVA '98", {ui::mbOK});
    return false;
}

} // namespace admin
