// The totals panel's sums from the level's field values.
#include "analysis/accounts/TurnoverTotals.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace analysis {

namespace {

std::string Shortest(double v) {
    if (v == 0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The sum of a column over all rows; nothing when the column is missing or every value null.
std::optional<double> SumOf(data::DataSet& rows, const char* field) {
    data::Field* f = rows.FindField(field);
    if (!f)
        return std::nullopt;
    std::optional<double> sum;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!f->IsNull())
            sum = sum.value_or(0) + f->AsFloat();
    return sum;
}

} // namespace

std::string TotalText(std::optional<double> sum) {
    if (!sum)
        return "0.00";
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double cents = std::nearbyintl(static_cast<long double>(*sum) * 100.0L);
    std::fesetround(mode);
    return Shortest(static_cast<double>(cents * 0.01L));
}

LevelTotals SumLevel(data::DataSet& rows, int level, int flag, bool kolFL, int vidSm,
                     bool userFilter) {
    LevelTotals t;
    t.Text.fill("0.00");
    // Field of each cell at this level ("" none).
    std::array<const char*, 12> fields{};
    fields.fill("");
    const auto show = [&t](std::initializer_list<int> cells) {
        for (int c : cells)
            t.Shown[static_cast<std::size_t>(c)] = true;
    };
    if (level == 1 || level == 20 || level == 21) {
        fields = {"NP_DT_St", "NP_KT_St", "DV_DT_St", "DV_KT_St", "KP_DT_St", "KP_KT_St",
                  "",         "",         "",         "",         "",         ""};
        show({2, 3, 8, 9});
        t.SecondRow = true;
        if (!userFilter) {
            show({0, 1, 4, 5, 6, 7, 10, 11});
            t.OpeningLabels = t.ClosingLabels = true;
        }
    } else if (level == 12) {
        show({0, 1, 2, 3, 4, 5});
        t.OpeningLabels = t.ClosingLabels = true;
        fields[2] = "SumDt";
        fields[3] = "SumKt";
        if (vidSm != 2) {
            fields[0] = "DtNach";
            fields[4] = "DtEnd";
        }
        if (vidSm != 1) {
            fields[1] = "KtNach";
            fields[5] = "KtEnd";
        }
        if (kolFL) {
            show({6, 7, 8, 9, 10, 11});
            t.SecondRow = true;
            fields[8] = "SumDtK";
            fields[9] = "SumKtK";
            if (vidSm != 2) {
                fields[6] = "DtNachK";
                fields[10] = "DtEndK";
            }
            if (vidSm != 1) {
                fields[7] = "KtNachK";
                fields[11] = "KtEndK";
            }
        }
    } else if ((level >= 15 && level <= 18) || level == 50) {
        // The expenses of the issued materials: their amount and, in quantities, their quantity;
        // a level of one row shows its sum as well.
        show({2});
        fields[2] = "Suma";
        if (kolFL) {
            show({8});
            t.SecondRow = true;
            fields[8] = "RKol";
        }
    } else {
        show({2, 3});
        fields[2] = "SumDt";
        fields[3] = "SumKt";
        if (level != 10 && kolFL && level == 2 && flag > 1) {
            show({8, 9});
            t.SecondRow = true;
            fields[8] = "KolDt";
            fields[9] = "KolKt";
        }
    }
    if (!rows.Active())
        return t;
    const auto bookmark = rows.RecordCount() > 0 ? rows.GetBookmark() : data::DataSet::Bookmark{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (*fields[i])
            t.Text[i] = TotalText(SumOf(rows, fields[i]));
    if (rows.RecordCount() > 0)
        rows.GotoBookmark(bookmark);
    return t;
}

std::array<std::string, 6> MarkedSums(data::DataSet& rows,
                                      const std::vector<data::DataSet::Bookmark>& marked) {
    static const char* const kFields[] = {"NP_DT_St", "NP_KT_St", "DV_DT_St",
                                          "DV_KT_St", "KP_DT_St", "KP_KT_St"};
    std::array<double, 6> sums{};
    if (rows.Active() && !marked.empty()) {
        const auto back = rows.GetBookmark();
        for (const auto& b : marked) {
            rows.GotoBookmark(b);
            for (std::size_t i = 0; i < 6; ++i)
                if (data::Field* f = rows.FindField(kFields[i]); f && !f->IsNull())
                    sums[i] += f->AsFloat();
        }
        rows.GotoBookmark(back);
    }
    std::array<std::string, 6> out;
    for (std::size_t i = 0; i < 6; ++i)
        out[i] = Shortest(sums[i]);
    return out;
}

} // namespace analysis
