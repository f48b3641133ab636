// The grid of rich texts.
#include "platform/ui/RichGrid.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace ui {

// Adds rich text, individual line sizes, merged blocks and a range selection to a string grid,
// with conversions between "#RRGGBB" and Color. The base grid holds each cell's plain text while
// rich_ holds the formatted version for some cells, so writes go through methods that keep the two
// in step. Changes to the number of rows or columns all pass through Remap, which moves texts,
// formatting, blocks and sizes together by index maps. User edits and selections are put to event
// handlers that can refuse them.
std::optional<Color> ColorOfHex(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos)
        return std::nullopt;
    const unsigned long rgb = std::stoul(std::string(hex.substr(1)), nullptr, 16);
    // Color has red in the low byte, so red and blue change places: "#FF8000" becomes 0x0080FF.
    return static_cast<Color>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// The reverse of ColorOfHex, with upper-case digits: 0x0080FF gives "#FF8000".
std::string HexOfColor(Color color) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (int shift : {0, 8, 16}) { // red, green, blue
        const unsigned byte = (color >> shift) & 0xFF;
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

std::string RichText::Plain() const {
    std::string s;
    for (const auto& r : Runs)
        s += r.Text;
    return s;
}

RichGrid::RichGrid(Component* owner, const std::string& name) : StringGrid(owner, name) {
    // One width per column and one height per row; Remap renews both lists whenever the counts
    // change.
    colWidths_.assign(static_cast<size_t>(ColCount()), DefaultColWidth());
    rowHeights_.assign(static_cast<size_t>(RowCount()), defaultRowHeight_);
}

void RichGrid::CheckInside(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        throw core::Error("Клетка извън таблицата (" + std::to_string(col) + ", " +
                          std::to_string(row) + ")");
}

void RichGrid::SetCells(int col, int row, std::string text) {
    StringGrid::SetCells(col, row, std::move(text));
    // Plain text replaces the formatting, or Rich would go on returning the old content.
    if (rich_.erase({col, row}))
        Changed(Property::Cells);
}

void RichGrid::SetRich(int col, int row, RichText text) {
    // Calls the base method because the override would erase the rich entry. Plain() is read here
    // before text is moved from.
    StringGrid::SetCells(col, row, text.Plain());
    rich_[{col, row}] = std::move(text);
    Changed(Property::Cells);
}

// Null for a cell without formatting. The pointer leads into rich_, so it must not be kept across
// changes to the cell or the grid's shape.
const RichText* RichGrid::Rich(int col, int row) const {
    auto it = rich_.find({col, row});
    return it == rich_.end() ? nullptr : &it->second;
}

void RichGrid::ClearCells() {
    rich_.clear();
    StringGrid::ClearCells();
    // Clearing wiped the numbers in the fixed cells as well, so they are written again.
    Renumber();
}

void RichGrid::SetColCount(int n) {
    std::vector<int> map(static_cast<size_t>(ColCount()));
    // Columns beyond the new count map to -1 and are lost: going from 5 to 3 gives {0, 1, 2, -1,
    // -1}. At least one column remains, whatever n is.
    for (int c = 0; c < ColCount(); ++c)
        map[static_cast<size_t>(c)] = c < n ? c : -1;
    std::vector<int> rows(static_cast<size_t>(RowCount()));
    for (int r = 0; r < RowCount(); ++r)
        rows[static_cast<size_t>(r)] = r;
    Remap(map, std::max(1, n), rows, RowCount());
}

void RichGrid::SetRowCount(int n) {
    std::vector<int> cols(static_cast<size_t>(ColCount()));
    for (int c = 0; c < ColCount(); ++c)
        cols[static_cast<size_t>(c)] = c;
    std::vector<int> map(static_cast<size_t>(RowCount()));
    for (int r = 0; r < RowCount(); ++r)
        map[static_cast<size_t>(r)] = r < n ? r : -1;
    Remap(cols, ColCount(), map, std::max(1, n));
}

void RichGrid::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    // Heights set for single rows are overwritten as well.
    std::fill(rowHeights_.begin(), rowHeights_.end(), h);
    Changed(Property::Columns);
}

void RichGrid::SetDefaultColWidth(int w) {
    StringGrid::SetDefaultColWidth(w);
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    Changed(Property::Columns);
}

int RichGrid::ColWidth(int col) const {
    if (col < 0 || col >= static_cast<int>(colWidths_.size()))
        return DefaultColWidth();
    return colWidths_[static_cast<size_t>(col)];
}

int RichGrid::RowHeight(int row) const {
    if (row < 0 || row >= static_cast<int>(rowHeights_.size()))
        return defaultRowHeight_;
    return rowHeights_[static_cast<size_t>(row)];
}

void RichGrid::SetColWidth(int col, int w) {
    CheckInside(col, 0);
    colWidths_[static_cast<size_t>(col)] = std::max(0, w);
    Changed(Property::Columns);
}

void RichGrid::SetRowHeight(int row, int h) {
    CheckInside(0, row);
    rowHeights_[static_cast<size_t>(row)] = std::max(0, h);
    Changed(Property::Columns);
}

void RichGrid::SetEditable(bool on) {
    if (on == editable_)
        return;
    editable_ = on;
    Changed(Property::Columns);
}

bool RichGrid::UserEditCell(int col, int row, std::string text) {
    // Fixed cells are closed to the user, as is the whole grid unless it is editable. The setters
    // used by the program do not pass this check.
    if (!editable_ || col < FixedCols() || row < FixedRows() || col >= ColCount() ||
        row >= RowCount())
        return false;
    bool accept = true;
    if (OnValidateCell)
        OnValidateCell(*this, col, row, text, accept);
    // A refusal leaves the cell as it was.
    if (!accept)
        return false;
    SetCellText(col, row, std::move(text));
    return true;
}

void RichGrid::SetCellText(int col, int row, std::string text) {
    const RichText* rich = Rich(col, row);
    if (rich == nullptr || rich->Runs.empty()) {
        SetCells(col, row, std::move(text));
        return;
    }
    // A copy is edited because rich points at the very entry that SetRich replaces. Keeping one
    // run gives the whole new text the look of the old first run.
    RichText shown = *rich;
    shown.Runs.resize(1);
    shown.Runs[0].Text = std::move(text);
    SetRich(col, row, std::move(shown));
}

void RichGrid::SetSizable(bool on) {
    if (on == sizable_)
        return;
    sizable_ = on;
    Changed(Property::Columns);
}

void RichGrid::SetNumberFixed(bool on) {
    numberFixed_ = on;
    // Switching off leaves the numbers already written, since Renumber then returns at once.
    Renumber();
}

void RichGrid::Renumber() {
    if (!numberFixed_)
        return;
    // Each heading is the line's own index, so with one fixed column the first data column shows
    // 1. Cells that are fixed both ways are left alone.
    for (int r = 0; r < FixedRows(); ++r)
        for (int c = FixedCols(); c < ColCount(); ++c)
            StringGrid::SetCells(c, r, std::to_string(c));
    for (int c = 0; c < FixedCols(); ++c)
        for (int r = FixedRows(); r < RowCount(); ++r)
            StringGrid::SetCells(c, r, std::to_string(r));
}

// Rebuilds the grid from maps of old index to new, where -1 means removed. Everything is gathered
// under the old shape before the base grid is cleared and resized, and then put back.
void RichGrid::Remap(const std::vector<int>& colMap, int cols, const std::vector<int>& rowMap,
                     int rows) {
    const int oldCols = ColCount(), oldRows = RowCount();
    auto at = [](const std::vector<int>& m, int i) {
        return i < static_cast<int>(m.size()) ? m[static_cast<size_t>(i)] : -1;
    };
    // Row by row: cell (c, r) is at r * oldCols + c. oldCols is kept because ColCount() changes
    // below.
    std::vector<std::string> texts(static_cast<size_t>(oldCols) * static_cast<size_t>(oldRows));
    for (int r = 0; r < oldRows; ++r)
        for (int c = 0; c < oldCols; ++c)
            texts[static_cast<size_t>(r) * static_cast<size_t>(oldCols) + static_cast<size_t>(c)] =
                StringGrid::Cells(c, r);

    std::map<Key, RichText> rich;
    for (auto& [k, v] : rich_) {
        int c = at(colMap, k.first), r = at(rowMap, k.second);
        if (c >= 0 && r >= 0)
            rich[{c, r}] = std::move(v);
    }
    // A block keeps the rows and columns of it that stay, plus those inserted inside it.
    std::map<Key, Key> spans;
    for (const auto& [k, s] : spans_) {
        int c = at(colMap, k.first), r = at(rowMap, k.second);
        // A block whose base row or column goes is dropped whole.
        if (c < 0 || r < 0)
            continue;
        int lastC = c, lastR = r;
        for (int i = k.first; i <= k.first + s.first; ++i)
            lastC = std::max(lastC, at(colMap, i));
        // The furthest surviving line sets the new extent. For a block on rows 2 to 4, inserting a
        // row at 3 moves its end to 5, and removing row 3 moves it to 3.
        for (int i = k.second; i <= k.second + s.second; ++i)
            lastR = std::max(lastR, at(rowMap, i));
        // A block shrunk to a single cell is no longer a block.
        if (lastC > c || lastR > r)
            spans[{c, r}] = {lastC - c, lastR - r};
    }
    // Inserted lines keep these defaults; the loops below copy the sizes of the lines that stay.
    std::vector<int> widths(static_cast<size_t>(cols), DefaultColWidth());
    std::vector<int> heights(static_cast<size_t>(rows), defaultRowHeight_);
    for (int c = 0; c < oldCols; ++c)
        if (int n = at(colMap, c); n >= 0 && n < cols)
            widths[static_cast<size_t>(n)] = ColWidth(c);
    for (int r = 0; r < oldRows; ++r)
        if (int n = at(rowMap, r); n >= 0 && n < rows)
            heights[static_cast<size_t>(n)] = RowHeight(r);

    // Cleared before resizing, so that inserted lines do not show text left from the old layout.
    StringGrid::ClearCells();
    StringGrid::SetColCount(cols);
    StringGrid::SetRowCount(rows);
    for (int r = 0; r < oldRows; ++r)
        for (int c = 0; c < oldCols; ++c) {
            int nc = at(colMap, c), nr = at(rowMap, r);
            if (nc >= 0 && nr >= 0 && nc < cols && nr < rows)
                StringGrid::SetCells(
                    nc, nr,
                    std::move(texts[static_cast<size_t>(r) * static_cast<size_t>(oldCols) +
                                    static_cast<size_t>(c)]));
        }
    rich_ = std::move(rich);
    spans_ = std::move(spans);
    colWidths_ = std::move(widths);
    rowHeights_ = std::move(heights);
    // The old range may no longer exist, so the selection shrinks to the current cell.
    sel_ = GridRect{Col(), Row(), Col(), Row()};
    // Headings moved along with their lines and have to match the new indices.
    Renumber();
    Changed(Property::Grid);
}

namespace {
// Old index -> new index for count lines inserted at `at` (count < 0: removed).
std::vector<int> ShiftMap(int size, int at, int count) {
    std::vector<int> map(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        if (i < at)
            map[static_cast<size_t>(i)] = i;
        else if (count >= 0)
            map[static_cast<size_t>(i)] = i + count;
        else
            map[static_cast<size_t>(i)] = i < at - count ? -1 : i + count;
    }
    return map;
}
std::vector<int> SameMap(int size) {
    // With the change placed past the end, each index maps to itself.
    return ShiftMap(size, size, 0);
}
} // namespace

void RichGrid::InsertRows(int at, int count) {
    if (count <= 0)
        return;
    // An index equal to RowCount() appends; rows cannot go in among the fixed ones.
    if (at < FixedRows() || at > RowCount())
        throw core::Error("Индексът на таблицата е извън границите");
    Remap(SameMap(ColCount()), ColCount(), ShiftMap(RowCount(), at, count), RowCount() + count);
}

void RichGrid::RemoveRows(int at, int count) {
    // Cut to the rows that exist: in a grid of 5, removing 10 from row 3 removes 2.
    count = std::min(count, RowCount() - at);
    if (count <= 0)
        return;
    // At least one row that is not fixed must stay: with 5 rows and 1 fixed, removing 4 from row 1
    // throws.
    if (at < FixedRows() || RowCount() - count <= FixedRows())
        throw core::Error("Индексът на таблицата е извън границите");
    Remap(SameMap(ColCount()), ColCount(), ShiftMap(RowCount(), at, -count), RowCount() - count);
}

void RichGrid::InsertCols(int at, int count) {
    if (count <= 0)
        return;
    if (at < FixedCols() || at > ColCount())
        throw core::Error("Индексът на таблицата е извън границите");
    Remap(ShiftMap(ColCount(), at, count), ColCount() + count, SameMap(RowCount()), RowCount());
}

void RichGrid::RemoveCols(int at, int count) {
    count = std::min(count, ColCount() - at);
    if (count <= 0)
        return;
    if (at < FixedCols() || ColCount() - count <= FixedCols())
        throw core::Error("Индексът на таблицата е извън границите");
    Remap(ShiftMap(ColCount(), at, -count), ColCount() - count, SameMap(RowCount()), RowCount());
}

void RichGrid::MergeCells(int col, int row, int w, int h) {
    if (w < 1 || h < 1 || col < FixedCols() || row < FixedRows() || col + w > ColCount() ||
        row + h > RowCount())
        throw core::Error("Блокът от клетки излиза извън таблицата");
    for (auto it = spans_.begin(); it != spans_.end();) {
        const auto& [k, s] = *it;
        // first + span is the block's last column or row, hence the strict comparison on that
        // side. Blocks that touch the new one anywhere are dissolved, so no cell belongs to two.
        bool apart = k.first + s.first < col || k.first >= col + w || k.second + s.second < row ||
                     k.second >= row + h;
        it = apart ? std::next(it) : spans_.erase(it);
    }
    if (w > 1 || h > 1)
        spans_[{col, row}] = {w - 1, h - 1};
    Changed(Property::Grid);
}

void RichGrid::SplitCells(int col, int row) {
    // Any cell of a block will do, not just its base.
    auto base = BaseCell(col, row);
    if (spans_.erase(base))
        Changed(Property::Grid);
}

// The number of extra columns to the right; 0 for a single cell and also for a covered cell that
// is not the base.
int RichGrid::CellSpanX(int col, int row) const {
    auto it = spans_.find({col, row});
    return it == spans_.end() ? 0 : it->second.first;
}

int RichGrid::CellSpanY(int col, int row) const {
    auto it = spans_.find({col, row});
    return it == spans_.end() ? 0 : it->second.second;
}

std::pair<int, int> RichGrid::BaseCell(int col, int row) const {
    for (const auto& [k, s] : spans_)
        if (col >= k.first && col <= k.first + s.first && row >= k.second &&
            row <= k.second + s.second)
            return k;
    // A cell outside all blocks is its own base.
    return {col, row};
}

void RichGrid::SetSelection(GridRect r) {
    if (r.Left > r.Right)
        std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom)
        std::swap(r.Top, r.Bottom);
    // With the corners in order, checking these two covers the whole range.
    CheckInside(r.Left, r.Top);
    CheckInside(r.Right, r.Bottom);
    if (r == sel_)
        return;
    sel_ = r;
    Changed(Property::Selection);
}

std::vector<std::pair<int, int>> RichGrid::SelectedCells() const {
    std::vector<std::pair<int, int>> cells;
    // Column by column: the range (1, 1) to (2, 2) gives (1,1), (1,2), (2,1), (2,2).
    for (int c = sel_.Left; c <= sel_.Right; ++c)
        for (int r = sel_.Top; r <= sel_.Bottom; ++r)
            cells.emplace_back(c, r);
    return cells;
}

void RichGrid::UserSelect(int col, int row, int col2, int row2) {
    CheckInside(col, row);
    CheckInside(col2, row2);
    bool can = true;
    // Only the starting cell is put to the handler. A refusal leaves the cursor and selection
    // unchanged and fires no click.
    if (OnSelectCell)
        OnSelectCell(*this, col, row, can);
    if (!can)
        return;
    SetCol(col);
    SetRow(row);
    SetSelection({col, row, col2, row2});
    FireClick();
}

int RichGrid::PrintBorder(int col, int row) const {
    return OnPrintBorder ? OnPrintBorder(col, row) : 0;
}

int RichGrid::PrintColWidth(int col) const {
    // The handler starts from the screen width and adjusts a copy, so printing does not alter the
    // stored width.
    int w = ColWidth(col);
    if (OnPrintColumnWidth)
        OnPrintColumnWidth(col, w);
    return w;
}

int RichGrid::PrintRowHeight(int row) const {
    int h = RowHeight(row);
    if (OnPrintRowHeight)
        OnPrintRowHeight(row, h);
    return h;
}

} // namespace ui
