// The stored budget rows of table BUJET read and written by field name, the codes that place a
// row in the tree (section, group, subgroup, element) and the running totals of an element.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace bank {

// The row kinds (field RTP).
enum BudgetRowKind {
    kBudgetSection = 0,
    kBudgetGroup = 1,
    kBudgetSubgroup = 2,
    kBudgetElement = 3
};

using BudgetMonths = std::array<double, 12>;

struct BudgetRow {
    int God = 0, Id = 0, Rtp = 0, Rzd = 0, Grp = 0, SubGr = 0, RNum = 0;
    std::string Ozn, BgName, EngName, AltName, Nastr;
    double BujSum = 0;
    BudgetMonths Bj{}, Ds{};
    double RBujSum = 0;
    BudgetMonths RBj{}, RDs{}, Cb{}, Cd{}, Res{};
    double Dif = 0, CumBj = 0, CumRes = 0, CumDif = 0;
};

// The rows of a year in the order "RZD, RTP DESC, GRP, SUBGR, ID": within each section its
// elements, subgroups, groups, then the section row.
std::vector<BudgetRow> ReadBudgetYear(data::Session& db, int god);
std::optional<BudgetRow> ReadBudgetRow(data::Session& db, int god, int id);

// The values a recalculation writes: the converted and result fields of every row, and for the
// rows other than elements also their own amounts (the sums of their elements).
void WriteBudgetResults(data::Session& db, const BudgetRow& row);

// The code of the next row of a kind, from the largest code of its level under the parent (0
// when there is none); nullopt when the level is full (10 sections, 99 of the other kinds).
// Parent is the row the new one is added on (unused for a section).
std::optional<int> NextBudgetCode(int kind, const BudgetRow& parent, int largest);
// The fields of a new row of the kind added on parent with code: RZD, GRP, SUBGR, RNUM, ID.
void PlaceBudgetRow(BudgetRow& row, int kind, const BudgetRow& parent, int code);

// CB_Mn and CD_Mn: the running totals of BJ_M1..n and DS_M1..n, each rounded up to decimals.
void BudgetRunningTotals(BudgetRow& row, int decimals);

} // namespace bank
