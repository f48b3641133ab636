// The levels of the expenses-by-element analysis: each level's caption and the drill-down
// buttons a level enables.
#pragma once
#include <string>

namespace analysis {

// The drill-down buttons of the expenses window, first row then second.
enum class ExpenseDrill {
    Date,    // "По дати"
    An,      // "Ан. справка"
    Skl,     // "от склад"
    MatGr,   // "Гр. мат."
    Zv,      // "Звена"
    Doc,     // "по документи"
    Schet,   // "счет. записи"
    Mat,     // "по Материали"
    MatGrCh, // "ПодГр. Мат."
    ZvGr,    // "Гр. звена"
    HO       // "Код на разх.-Мат."
};
inline constexpr int kExpenseDrillCount = 11;

struct ExpenseButtons {
    bool On[kExpenseDrillCount] = {};
    bool operator[](ExpenseDrill d) const { return On[static_cast<int>(d)]; }
};

// The buttons of a level; "Код на разх.-Мат." is enabled at level 12 and otherwise keeps its
// state, as do the buttons of a level not in the table.
ExpenseButtons ExpenseButtonsFor(int level, int flag, bool analyticGrid,
                                 const ExpenseButtons& before);

// "АНАЛИТИЧНА СПРАВКА", "РАЗХОДИ ПО МАТЕРИАЛИ" ...; empty for a level the window lacks.
std::string ExpenseLevelCaption(int level);

} // namespace analysis
