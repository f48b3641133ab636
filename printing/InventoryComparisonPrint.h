// The comparison sheet of a posted inventory (NED 313) on TfmSravnVedom: one row per inventory
// row, or rows merged by the material code without its batch, or by material group and
// subgroup.
#pragma once
#include <cstdint>

namespace printing {

// PrintKind 2 merges the rows of one material code without batch; with it SortKind 2 merges
// them by group and subgroup instead ("12/3", named after the subgroup). Other values print
// one row per inventory row.
void PrintInventoryComparisonSheet(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2,
                                   int PrintKind, int SortKind);

// Registers the kind of the inventory (313).
void InstallInventoryComparisonPrint();

} // namespace printing
