// The designer's cell borders, one table for the three language grids: per cell the sides the
// user gave it (drawn on screen) and the sides printed, which add what neighbours and merged
// blocks imply. The tools read the active grid's selection and merged blocks.
#pragma once
#include <vector>

#include "designer/posting/ReportDefinition.h"
#include "platform/ui/RichGrid.h"

namespace designer {

enum BorderSide { kSideBottom = 1, kSideRight = 2, kSideLeft = 4, kSideTop = 8, kSideAll = 15 };

class BorderTable {
public:
    explicit BorderTable(std::vector<BorderRow>& rows) : rows_(rows) {}

    // The row of (c, r), or nullptr.
    const BorderRow* Find(int c, int r) const;
    int Border(int c, int r) const;
    int BorderPrn(int c, int r) const;

    // The side in both sets; the side printed only; all four sides on screen.
    void SetBoth(int c, int r, int side);
    void SetPrint(int c, int r, int side);
    void SetScreenBox(int c, int r);

    // One side along the selection's edge, a merged block's side along the block's edge through
    // its base cell (cells the block covers are not given a side of their own); the bottom and
    // right sides also imply the top of the row below and the left of the column to the right,
    // beyond the grid's last line too.
    void Bottom(const ui::RichGrid& grid);
    void Right(const ui::RichGrid& grid);
    void Top(const ui::RichGrid& grid);
    void Left(const ui::RichGrid& grid);
    // Clears the selected cells, keeping what the upper and left neighbours imply and taking
    // back what the cleared sides implied below and to the right.
    void None(const ui::RichGrid& grid);
    // A box around every selected base cell; a frame around the selection. Neither clears a bit.
    void AllBorders(const ui::RichGrid& grid);
    void Outline(const ui::RichGrid& grid);

private:
    BorderRow& Row(int c, int r);

    std::vector<BorderRow>& rows_;
};

} // namespace designer
