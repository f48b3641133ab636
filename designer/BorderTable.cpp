// The designer's border table and its tools.
#include "designer/BorderTable.h"

#include <algorithm>

namespace designer {

namespace {

// The last column and row a cell covers: its block's edge for a base cell, else itself.
int LastCol(const ui::RichGrid& g, int c, int r) {
    // The span counts the cells beyond the first, so a base in column 2 with span 2 ends in column
    // 4 and a plain cell ends where it starts.
    return c + g.CellSpanX(c, r);
}
int LastRow(const ui::RichGrid& g, int c, int r) {
    return r + g.CellSpanY(c, r);
}

// A plain cell is its own base, so the tools handle it as a block of one.
bool IsBase(const ui::RichGrid& g, int c, int r) {
    return g.BaseCell(c, r) == std::pair<int, int>{c, r};
}

} // namespace

// The pointer leads into the shared vector and is good only until a row is added or erased.
const BorderRow* BorderTable::Find(int c, int r) const {
    for (const BorderRow& b : rows_)
        if (b.C == c && b.R == r)
            return &b;
    return nullptr;
}

int BorderTable::Border(int c, int r) const {
    const BorderRow* b = Find(c, r);
    // A cell without a row has no borders.
    return b ? b->Border : 0;
}

int BorderTable::BorderPrn(int c, int r) const {
    const BorderRow* b = Find(c, r);
    return b ? b->Border_Prn : 0;
}

// Finds or adds the cell's row, which keeps the table at one row per cell. The reference must not
// be held across another call, as adding a row can move the vector.
BorderRow& BorderTable::Row(int c, int r) {
    for (BorderRow& b : rows_)
        if (b.C == c && b.R == r)
            return b;
    rows_.push_back({c, r, 0, 0});
    return rows_.back();
}

void BorderTable::SetBoth(int c, int r, int side) {
    BorderRow& b = Row(c, r);
    b.Border |= side;
    b.Border_Prn |= side;
}

void BorderTable::SetPrint(int c, int r, int side) {
    Row(c, r).Border_Prn |= side;
}

void BorderTable::SetScreenBox(int c, int r) {
    Row(c, r).Border |= kSideAll;
}

void BorderTable::Bottom(const ui::RichGrid& grid) {
    const auto cells = grid.SelectedCells();
    int bottom = 0;
    for (const auto& [c, r] : cells)
        bottom = std::max(bottom, r);
    for (const auto& [c, r] : cells) {
        const int b = LastRow(grid, c, r);
        // A block counts by its last row, not by the row of its base, so a tall block ending on
        // the selection's edge gets the side too.
        if (b != bottom || !IsBase(grid, c, r))
            continue;
        // The screen side stays with the base cell, while the printed one goes along the whole
        // edge. For a block from (1,2) to (2,3) the base (1,2) gets both, (1,3) and (2,3) print a
        // bottom, and (1,4) and (2,4) print a top.
        SetBoth(c, r, kSideBottom);
        for (int k = 0; k <= grid.CellSpanX(c, r); ++k) {
            SetPrint(c + k, b, kSideBottom);
            SetPrint(c + k, b + 1, kSideTop);
        }
    }
}

void BorderTable::Right(const ui::RichGrid& grid) {
    const auto cells = grid.SelectedCells();
    int right = 0;
    for (const auto& [c, r] : cells)
        right = std::max(right, c);
    for (const auto& [c, r] : cells) {
        const int e = LastCol(grid, c, r);
        if (e != right || !IsBase(grid, c, r))
            continue;
        // For the same block (1,2) gets both, (2,2) and (2,3) print a right side, and (3,2) and
        // (3,3) print a left one.
        SetBoth(c, r, kSideRight);
        for (int k = 0; k <= grid.CellSpanY(c, r); ++k) {
            SetPrint(e, r + k, kSideRight);
            SetPrint(e + 1, r + k, kSideLeft);
        }
    }
}

void BorderTable::Top(const ui::RichGrid& grid) {
    const auto cells = grid.SelectedCells();
    // Starts from a selected cell, because a minimum started from 0 would stay 0.
    int top = cells.empty() ? 0 : cells.front().second;
    for (const auto& [c, r] : cells)
        top = std::min(top, r);
    for (const auto& [c, r] : cells) {
        // A base is its block's first row, so no span is needed here; nor does the row above get
        // an implied side.
        if (r != top || !IsBase(grid, c, r))
            continue;
        SetBoth(c, r, kSideTop);
        for (int k = 0; k <= grid.CellSpanX(c, r); ++k)
            SetPrint(c + k, r, kSideTop);
    }
}

void BorderTable::Left(const ui::RichGrid& grid) {
    const auto cells = grid.SelectedCells();
    int left = cells.empty() ? 0 : cells.front().first;
    for (const auto& [c, r] : cells)
        left = std::min(left, c);
    for (const auto& [c, r] : cells) {
        if (c != left || !IsBase(grid, c, r))
            continue;
        SetBoth(c, r, kSideLeft);
        for (int k = 0; k <= grid.CellSpanY(c, r); ++k)
            SetPrint(c, r + k, kSideLeft);
    }
}

void BorderTable::None(const ui::RichGrid& grid) {
    for (const auto& [c, r] : grid.SelectedCells()) {
        // Only the neighbours' screen sides count. If the upper cell is selected too, the order
        // does not matter: cleared first, it implies nothing any more; cleared later, it takes
        // back the top kept here.
        int keep = 0;
        if (Border(c, r - 1) & kSideBottom)
            keep |= kSideTop;
        if (Border(c - 1, r) & kSideRight)
            keep |= kSideLeft;
        const BorderRow* row = Find(c, r);
        if (row == nullptr)
            continue;
        // Copied now, because the row is overwritten or erased next and the pointer may no longer
        // be used.
        const int old = row->Border;
        if (keep != 0) {
            // What is kept is printed only; the cell's own screen sides are gone.
            Row(c, r) = {c, r, 0, keep};
        } else {
            std::erase_if(rows_, [c, r](const BorderRow& b) { return b.C == c && b.R == r; });
        }
        const auto unimply = [this](int nc, int nr, int side) {
            // A neighbour that has the side on its own screen border keeps it in print.
            for (BorderRow& b : rows_)
                if (b.C == nc && b.R == nr && !(b.Border & side))
                    b.Border_Prn &= ~side;
        };
        if (old & kSideRight)
            unimply(c + 1, r, kSideLeft);
        if (old & kSideBottom)
            unimply(c, r + 1, kSideTop);
    }
}

void BorderTable::AllBorders(const ui::RichGrid& grid) {
    for (const auto& [c, r] : grid.SelectedCells()) {
        if (!IsBase(grid, c, r))
            continue;
        const int cR = LastCol(grid, c, r), rB = LastRow(grid, c, r);
        // The screen needs one box on the base; print needs the sides cell by cell, with none
        // inside the block. A block from (1,1) to (2,2) prints tops on row 1, bottoms on row 2 and
        // implied tops on row 3.
        SetScreenBox(c, r);
        for (int x = c; x <= cR; ++x) {
            SetPrint(x, r, kSideTop);
            SetPrint(x, rB, kSideBottom);
            SetPrint(x, rB + 1, kSideTop);
        }
        for (int y = r; y <= rB; ++y) {
            SetPrint(c, y, kSideLeft);
            SetPrint(cR, y, kSideRight);
            SetPrint(cR + 1, y, kSideLeft);
        }
    }
}

void BorderTable::Outline(const ui::RichGrid& grid) {
    const auto cells = grid.SelectedCells();
    // Must come before front(), which may not be called on an empty list.
    if (cells.empty())
        return;
    int minC = cells.front().first, maxC = minC, minR = cells.front().second, maxR = minR;
    for (const auto& [c, r] : cells) {
        minC = std::min(minC, c);
        maxC = std::max(maxC, c);
        minR = std::min(minR, r);
        maxR = std::max(maxR, r);
    }
    for (const auto& [c, r] : cells) {
        if (!IsBase(grid, c, r))
            continue;
        const int cR = LastCol(grid, c, r), rB = LastRow(grid, c, r);
        const bool merged = grid.IsMergedBase(c, r);
        // Each edge is tested on its own, so a corner cell gets two sides and a single selected
        // cell all four.
        if (c == minC)
            for (int y = r; y <= rB; ++y)
                SetBoth(c, y, kSideLeft);
        if (cR == maxC) {
            // A block's right side is kept by the cells of its first column.
            for (int y = r; y <= (merged ? rB : r); ++y)
                SetBoth(merged ? c : cR, y, kSideRight);
            // The implied left side still belongs to the column after the block's last one: for a
            // block from (1,1) to (2,2) the right side is on (1,1) and (1,2), the implied left on
            // (3,1) and (3,2).
            for (int y = r; y <= rB; ++y)
                SetPrint(cR + 1, y, kSideLeft);
        }
        if (r == minR)
            for (int x = c; x <= cR; ++x)
                SetBoth(x, r, kSideTop);
        if (rB == maxR) {
            // A block's bottom side is kept by the cells of its first row.
            for (int x = c; x <= (merged ? cR : c); ++x)
                SetBoth(x, merged ? r : rB, kSideBottom);
            // Likewise the implied tops go below the block's last row, on (1,3) and (2,3) for that
            // block.
            for (int x = c; x <= cR; ++x)
                SetPrint(x, rB + 1, kSideTop);
        }
    }
}

} // namespace designer
