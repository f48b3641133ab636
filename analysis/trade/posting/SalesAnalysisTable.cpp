// The analysis table's columns and the period helpers.
#include "analysis/trade/posting/SalesAnalysisTable.h"

#include <cstdio>

#include "platform/core/Text.h"

namespace analysis {

namespace {

using data::FieldType;

struct Column {
    const char* Name;
    FieldType Type;
    int Size;
};

// The columns the levels read; texts are wide enough for the catalogues' names.
constexpr Column kColumns[] = {
#define PELVA_ANALYSIS_COLUMN_DEF(name, type, size) {#name, FieldType::type, size},
    PELVA_ANALYSIS_COLUMNS(PELVA_ANALYSIS_COLUMN_DEF)
#undef PELVA_ANALYSIS_COLUMN_DEF
};

} // namespace

std::vector<std::pair<int, int>> AnalysisMonths(core::DateTime from, core::DateTime to) {
    std::vector<std::pair<int, int>> out;
    if (from.value > to.value)
        return out;
    const core::DateParts b = core::DecodeDate(from);
    const core::DateParts e = core::DecodeDate(to);
    for (int y = b.year, m = b.month; y < e.year || (y == e.year && m <= e.month);) {
        out.emplace_back(m, y);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return out;
}

std::vector<data::FieldDef> SalesAnalysisFields(core::DateTime from, core::DateTime to) {
    std::vector<data::FieldDef> fields;
    for (const Column& c : kColumns)
        fields.push_back({c.Name, c.Type, c.Size});
    for (const auto& [m, y] : AnalysisMonths(from, to)) {
        const std::string tail = std::to_string(m) + "_" + std::to_string(y);
        for (const char* prefix : {"M", "DM", "KM"})
            fields.push_back({prefix + tail, FieldType::Float, 0});
    }
    return fields;
}

bool PeriodTooLong(core::DateTime from, core::DateTime to) {
    return core::DecodeDate(to).year - core::DecodeDate(from).year >= 6;
}

bool ParseAnalysisDate(const std::string& text, core::DateTime& out) {
    const std::string t = core::Trim(text);
    int d = 0, m = 0, y = 0;
    char tail = 0;
    if (std::sscanf(t.c_str(), "%2d.%2d.%4d%c", &d, &m, &y, &tail) != 3 &&
        std::sscanf(t.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return false;
    const auto date = core::TryEncodeDate(y, m, d);
    if (!date)
        return false;
    out = *date;
    return true;
}

} // namespace analysis
