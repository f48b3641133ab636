// The designer's shape changes on its four grids.
#include "designer/GridStructure.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "designer/posting/FormulaTerms.h"
#include "platform/core/Error.h"

namespace designer {

namespace {

// Keeps four grids and one border list in step when a row or column comes or goes. A deletion is
// first checked against the token formulas, then cell names and borders are renumbered, and only
// then is the line inserted or removed in each grid. The token grid decides which cells are
// formulas; the language grids follow it. All renumbering of names goes through one scanner of
// "col:row" texts.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Calls fn(col, row, begin, end) for each cell name of text.
template <class F> void ForEachCellName(std::string_view text, F fn) {
    size_t i = 0;
    while (i < text.size()) {
        // A name may not begin inside a longer number, right after a letter or after a colon. In
        // "1:2:3" only 1:2 is reported, since the 3 follows a colon.
        if (!IsDigit(text[i]) ||
            (i > 0 && (IsDigit(text[i - 1]) || text[i - 1] == ':' ||
                       std::isalpha(static_cast<unsigned char>(text[i - 1]))))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j >= text.size() || text[j] != ':' || j + 1 >= text.size() || !IsDigit(text[j + 1]) ||
            j - i > 6) {
            i = j;
            continue;
        }
        size_t k = j + 1;
        while (k < text.size() && IsDigit(text[k]))
            ++k;
        // Both numbers are held to six digits, so std::stoi cannot overflow; a longer one is
        // passed over as ordinary text.
        if (k - j - 1 <= 6)
            fn(std::stoi(std::string(text.substr(i, j - i))),
               std::stoi(std::string(text.substr(j + 1, k - j - 1))), i, k);
        i = k;
    }
}

// The struct is passed by value but holds references, so these pointers lead to the caller's grids
// and stay valid after the return.
std::vector<ui::RichGrid*> AllFour(DesignerGrids g) {
    return {&g.Opz, &g.Bg, &g.Gb, &g.Alt};
}

// Rewrites the cell names of every formula cell in the token and the three language grids.
void ShiftFormulas(DesignerGrids g, bool rows, int at, int delta) {
    for (int c = 1; c < g.Opz.ColCount(); ++c)
        for (int r = 1; r < g.Opz.RowCount(); ++r) {
            // An empty token means plain text, so a language cell reading "1:5" there is left as
            // typed.
            if (g.Opz.Cells(c, r).empty())
                continue;
            g.Opz.SetCells(c, r, ShiftCellNames(g.Opz.Cells(c, r), rows, at, delta));
            for (ui::RichGrid* lang : {&g.Bg, &g.Gb, &g.Alt})
                if (c < lang->ColCount() && r < lang->RowCount() && !lang->Cells(c, r).empty())
                    lang->SetCells(c, r, ShiftCellNames(lang->Cells(c, r), rows, at, delta));
        }
}

void ShiftBorders(std::vector<BorderRow>& borders, bool rows, int at, int delta) {
    std::vector<BorderRow> kept;
    // Works on a copy of each entry. Deleting row 3 drops its entries and turns row 4 into 3;
    // inserting at 3 turns row 3 into 4.
    for (BorderRow b : borders) {
        int& line = rows ? b.R : b.C;
        if (delta < 0 && line == at)
            continue;
        if (line >= at)
            line += delta;
        kept.push_back(b);
    }
    borders = std::move(kept);
}

// The first formula outside line `at` that refers to a cell of it.
void CheckUnused(DesignerGrids g, bool rows, int at) {
    for (int c = 1; c < g.Opz.ColCount(); ++c)
        for (int r = 1; r < g.Opz.RowCount(); ++r) {
            // Formulas on the line itself are skipped, as they disappear with it.
            if ((rows ? r : c) == at || g.Opz.Cells(c, r).empty())
                continue;
            ForEachCellName(g.Opz.Cells(c, r), [&](int rc, int rr, size_t, size_t) {
                if ((rows ? rr : rc) == at)
                    throw core::Error("Клетка " + CellName(rc, rr) +
                                      " се използва във формулата на клетка " + CellName(c, r) +
                                      "!");
            });
        }
}

void Change(DesignerGrids g, bool rows, int at, int delta) {
    // Must come before any change: it throws, and the grids and borders have to be untouched then.
    if (delta < 0)
        CheckUnused(g, rows, at);
    ShiftFormulas(g, rows, at, delta);
    ShiftBorders(g.Borders, rows, at, delta);
    for (ui::RichGrid* grid : AllFour(g)) {
        if (rows && delta > 0)
            grid->InsertRows(at, 1);
        else if (rows)
            grid->RemoveRows(at, 1);
        else if (delta > 0)
            grid->InsertCols(at, 1);
        else
            grid->RemoveCols(at, 1);
    }
}

} // namespace

std::string ShiftCellNames(std::string_view text, bool rows, int at, int delta) {
    std::string out;
    // Marks the end of the text already copied. Names before `at` are not copied at once but go
    // along with the next stretch: inserting row 3 turns "1:2+1:3" into "1:2+1:4".
    size_t done = 0;
    ForEachCellName(text, [&](int col, int row, size_t begin, size_t end) {
        int& line = rows ? row : col;
        if (line < at)
            return;
        line += delta;
        out.append(text.substr(done, begin - done));
        out += CellName(col, row);
        done = end;
    });
    out.append(text.substr(done));
    return out;
}

void InsertGridRow(DesignerGrids g, int at) {
    Change(g, true, at, 1);
}
void InsertGridCol(DesignerGrids g, int at) {
    Change(g, false, at, 1);
}
void DeleteGridRow(DesignerGrids g, int at) {
    Change(g, true, at, -1);
}
void DeleteGridCol(DesignerGrids g, int at) {
    Change(g, false, at, -1);
}

void MergeOrSplitCells(DesignerGrids g, const ui::RichGrid& active) {
    const auto cells = active.SelectedCells();
    if (cells.empty())
        return;
    const auto [x, y] = cells.front();
    if (cells.size() == 1) {
        if (active.IsMergedBase(x, y))
            for (ui::RichGrid* grid : AllFour(g))
                grid->SplitCells(x, y);
        return;
    }
    const std::set<std::pair<int, int>> selected(cells.begin(), cells.end());
    // Counted along the first row and down the first column from the first cell, which is itself
    // selected, so both end up at least 1. Columns 2 to 4 in rows 5 to 6 give 3 by 2.
    int w = 0, h = 0;
    while (selected.count({x + w, y}))
        ++w;
    while (selected.count({x, y + h}))
        ++h;
    for (ui::RichGrid* grid : AllFour(g)) {
        grid->MergeCells(x, y, w, h);
        if (grid != &g.Opz)
            grid->SetSelection({x, y, x, y});
    }
}

} // namespace designer
