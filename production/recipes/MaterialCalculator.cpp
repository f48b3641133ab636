// The calculator's formulas by kind.
#include "production/recipes/MaterialCalculator.h"

#include "documents/LineEntry.h"
#include "platform/core/Amount.h"

namespace production {

namespace {

// Works out a material quantity from typed texts: the dimensions are parsed strictly, a formula
// chosen by kind combines them, and a waste percentage may be added. The description joins the
// same texts without parsing them, so a blank L, W or N gives a quantity of 0 while the
// description is still built.
double StrictNumber(const std::string& text, double def = 0) {
    double v = 0;
    return documents::line_entry::Number(text, v) && !text.empty() ? v : def;
}

} // namespace

const char* CalcKindName(int kind) {
    static const char* const names[kCalcKinds] = {
        "ПДЧ/ПДВ/Шперплат (m3)", "МДФ (m2)", "Чам", "Вата", "Дунапрен", "Задънка и плат"};
    return kind >= 0 && kind < kCalcKinds ? names[kind] : "";
}

double CalcMaterialQuantity(int kind, const CalcInput& in) {
    const double L = StrictNumber(in.L), W = StrictNumber(in.W), H = StrictNumber(in.H),
                 N = StrictNumber(in.N), K = StrictNumber(in.K);
    const double area = L / 100 * W / 100;
    if (kind == 5) {
        // With L 200, W 100, N 2, P 10 and K 2 the area is 2, a is 4 and the result is (4 + 0.4) /
        // 2 = 2.2.
        const double a = N * area;
        if (a != 0 && K != 0) {
            const double p = StrictNumber(in.P, 0);
            return (a + p * a / 100) / K;
        }
        return a;
    }
    double result = 0;
    switch (kind) {
    case 0:
    case 2:
        result = N * (area * H / 100);
        break;
    case 1:
        result = N * area;
        break;
    case 3:
        result = N * (H * area);
        break;
    case 4:
        result = N * (H * area) * (K / 100);
        break;
    default:
        return 0;
    }
    // The tolerant parse only decides whether waste is added; the percentage comes from the strict
    // read.
    const double tolerant = core::ParseAmount(in.P);
    if (tolerant != 0 && tolerant != core::kNotANumber) {
        const double p = StrictNumber(in.P, 1);
        result += p * result / 100;
    }
    return result;
}

std::string CalcMaterialDescription(int kind, const CalcInput& in) {
    const bool withHeight = kind == 1 || kind == 2 || kind == 4;
    return in.L + "x" + in.W + (withHeight ? "x" + in.H : std::string()) + "  " + in.N + " бр.  " +
           in.Descr;
}

} // namespace production
