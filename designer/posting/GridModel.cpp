// A grid of a report definition.
#include "designer/posting/GridModel.h"

#include "designer/posting/FormulaTerms.h"

namespace designer {

// Keeps one grid in memory and answers for its sizes, texts and merges. The cells, widths and
// heights are sparse maps, so lookups supply defaults for what is not stored. Loading renumbers
// the headers by itself, but resizing does not, so SetSize needs a Renumber after it.
void GridModel::Load(std::string_view text) {
    grid_ = report::ReadGrid(text);
    Renumber();
}

void GridModel::Renumber() {
    if (grid_.Cols <= 0 || grid_.Rows <= 0)
        return;
    grid_.ColWidth[0] = kHeaderColWidth;
    for (int c = 1; c < grid_.Cols; ++c) {
        report::GridFileCell& h = grid_.Cells[{c, 0}];
        h.Text = std::to_string(c);
        // Cell prefers the pieces of a rich text to Text, so pieces left here would hide the new
        // number.
        h.Runs.clear();
    }
    for (int r = 1; r < grid_.Rows; ++r) {
        report::GridFileCell& h = grid_.Cells[{0, r}];
        h.Text = std::to_string(r);
        h.Runs.clear();
    }
}

// Shrinking drops what lies outside the new size; going from 5 to 3 columns removes columns 3 and
// 4. Growing stores nothing for the new cells.
void GridModel::SetSize(int cols, int rows) {
    grid_.Cols = cols;
    grid_.Rows = rows;
    std::erase_if(grid_.Cells,
                  [&](const auto& c) { return c.first.first >= cols || c.first.second >= rows; });
    std::erase_if(grid_.ColWidth, [&](const auto& w) { return w.first >= cols; });
    std::erase_if(grid_.RowHeight, [&](const auto& h) { return h.first >= rows; });
}

int GridModel::ColWidth(int col) const {
    const auto it = grid_.ColWidth.find(col);
    // A column without a stored width counts as 64 wide.
    return it == grid_.ColWidth.end() ? 64 : it->second;
}

int GridModel::RowHeight(int row) const {
    const auto it = grid_.RowHeight.find(row);
    return it == grid_.RowHeight.end() ? 24 : it->second;
}

const report::GridFileCell* GridModel::FindCell(int col, int row) const {
    const auto it = grid_.Cells.find({col, row});
    return it == grid_.Cells.end() ? nullptr : &it->second;
}

std::string GridModel::Cell(int col, int row) const {
    const report::GridFileCell* c = FindCell(col, row);
    if (c == nullptr)
        return {};
    if (c->Runs.empty())
        return c->Text;
    std::string text;
    for (const auto& run : c->Runs)
        text += run.Text;
    return text;
}

std::string GridModel::Cell(std::string_view name) const {
    const auto at = CellOf(name);
    return at ? Cell(at->first, at->second) : std::string();
}

void GridModel::SetCell(int col, int row, report::GridFileCell cell) {
    grid_.Cells[{col, row}] = std::move(cell);
}

int GridModel::CellSpanX(int col, int row) const {
    const report::GridFileCell* c = FindCell(col, row);
    // A stored span counts the cell itself, so a span of 3 gives 2.
    return c == nullptr ? 0 : c->SpanX - 1;
}

int GridModel::CellSpanY(int col, int row) const {
    const report::GridFileCell* c = FindCell(col, row);
    return c == nullptr ? 0 : c->SpanY - 1;
}

} // namespace designer
