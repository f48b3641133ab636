// The levels of the expenses-by-element analysis and their buttons.
#include "analysis/accounts/ExpenseNavigation.h"

#include "analysis/accounts/TurnoverNavigation.h"

namespace analysis {

namespace {

// The cells of a level's row: yes, no, or a bit of the path that turns it off, or the
// analytic grid; in the order of ExpenseDrill without "Код на разх.-Мат.".
enum Cell : char { No, Yes, NotF1, A, ANotF4 };

struct LevelRow {
    int Level;
    Cell Cells[kExpenseDrillCount - 1];
};

// Date, An, Skl, MatGr, Zv, Doc, Schet, Mat, MatGrCh, ZvGr.
constexpr LevelRow kRows[] = {
    {2, {NotF1, ANotF4, Yes, Yes, ANotF4, Yes, No, Yes, Yes, No}},
    {3, {No, No, Yes, Yes, No, No, Yes, Yes, Yes, No}},
    {4, {No, No, No, Yes, No, No, No, No, Yes, No}},
    {12, {NotF1, A, Yes, Yes, A, Yes, No, Yes, Yes, A}},
    {15, {No, No, No, No, No, No, No, No, No, No}},
    {16, {No, No, No, Yes, No, No, No, Yes, Yes, No}},
    {17, {No, No, No, No, No, No, No, Yes, Yes, No}},
    {18, {No, No, No, Yes, No, No, No, Yes, No, No}},
    {25, {No, Yes, No, No, Yes, No, No, No, No, No}},
    {50, {No, No, No, No, No, No, No, No, No, No}},
};

} // namespace

ExpenseButtons ExpenseButtonsFor(int level, int flag, bool analyticGrid,
                                 const ExpenseButtons& before) {
    ExpenseButtons out = before;
    for (const LevelRow& row : kRows) {
        if (row.Level != level)
            continue;
        for (int i = 0; i < kExpenseDrillCount - 1; ++i) {
            switch (row.Cells[i]) {
            case No:
                out.On[i] = false;
                break;
            case Yes:
                out.On[i] = true;
                break;
            case NotF1:
                out.On[i] = (flag & 1) == 0;
                break;
            case A:
                out.On[i] = analyticGrid;
                break;
            case ANotF4:
                out.On[i] = analyticGrid && (flag & 4) == 0;
                break;
            }
        }
    }
    if (level == 12)
        out.On[static_cast<int>(ExpenseDrill::HO)] = true;
    return out;
}

std::string ExpenseLevelCaption(int level) {
    switch (level) {
    case 15:
        return "РАЗХОДИ ПО МАТЕРИАЛИ";
    case 16:
        return "РАЗХОДИ ОТ СКЛАД";
    case 17:
        return "РАЗХОДИ ОТ ГРУПА МАТЕРИАЛИ";
    case 18:
        return "РАЗХОДИ ОТ ПОДГРУПА МАТЕРИАЛИ";
    case 25:
        return "РАЗХОДИ ПО ГРУПА ЗВЕНА";
    case 50:
        return "КОД НА РАЗХОД -> МАТЕРИАЛИ";
    default:
        return LevelCaption(level);
    }
}

} // namespace analysis
