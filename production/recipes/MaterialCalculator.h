// The material calculator of a recipe line: the quantity of a board, foam or fabric part from its
// dimensions, count, coefficient and waste percentage, and the description it leaves.
#pragma once
#include <string>

namespace production {

inline constexpr int kCalcKinds = 6;
// "ПДЧ/ПДВ/Шперплат (m3)", "МДФ (m2)", "Чам", "Вата", "Дунапрен", "Задънка и плат".
const char* CalcKindName(int kind);

// The fields as typed.
struct CalcInput {
    std::string L, W, H, N, K, P, Descr;
};

// The quantity of the kind: L, W, H, N and K read strictly (0 when not a plain number), the waste
// added as the kind says.
double CalcMaterialQuantity(int kind, const CalcInput& in);
// "LxWxH  N бр.  " + description for kinds 1, 2 and 4, "LxW  N бр.  " + description for the
// others, the texts as typed.
std::string CalcMaterialDescription(int kind, const CalcInput& in);

} // namespace production
