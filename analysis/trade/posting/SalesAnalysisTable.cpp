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
    {"ID", FieldType::Integer, 0},
    {"Data", FieldType::Date, 0},
    {"NED", FieldType::Integer, 0},
    {"No_Dok", FieldType::String, 20},
    {"Sar1", FieldType::Integer, 0},
    {"Sar2", FieldType::Integer, 0},
    {"ID_Klient", FieldType::String, 20},
    {"Ime_Klient", FieldType::String, 120},
    {"BULSTAT", FieldType::String, 20},
    {"Dan_No", FieldType::String, 20},
    {"Val_Name", FieldType::String, 20},
    {"Kurs", FieldType::Float, 0},
    {"Vid_Valuta", FieldType::String, 10},
    {"REd_Cena", FieldType::Float, 0},
    {"RDDS", FieldType::Float, 0},
    {"RStoinost", FieldType::Float, 0},
    {"RKol", FieldType::Float, 0},
    {"Mqrka", FieldType::String, 20},
    {"Kol2", FieldType::Float, 0},
    {"Mqrka2", FieldType::String, 20},
    {"DataDok", FieldType::Date, 0},
    {"DataW", FieldType::Date, 0},
    {"TimeW", FieldType::String, 10},
    {"ImePot", FieldType::String, 60},
    {"SPOT", FieldType::Integer, 0},
    {"NPl", FieldType::String, 40},
    {"Vid_Dok", FieldType::Integer, 0},
    {"Name_Vid_Dok", FieldType::String, 60},
    {"BelStorno", FieldType::Integer, 0},
    {"VopNFakt", FieldType::String, 20},
    {"VopFaktData", FieldType::Date, 0},
    {"IDPod", FieldType::String, 20},
    {"Ime_Pod", FieldType::String, 120},
    {"Addr", FieldType::String, 120},
    {"Sity", FieldType::String, 60},
    {"ImeStrana", FieldType::String, 60},
    {"IDStrana", FieldType::String, 10},
    {"Name_Gr_Klient", FieldType::String, 60},
    {"GR_Klient", FieldType::String, 20},
    {"SubGR_Klient", FieldType::String, 20},
    {"Name_SubGr_Klient", FieldType::String, 60},
    {"GrKlDuma", FieldType::String, 60},
    {"KlNom", FieldType::String, 20},
    {"ID_Sklad", FieldType::String, 20},
    {"ImeSklad", FieldType::String, 60},
    {"ID_Mat", FieldType::String, 30},
    {"ImeMat", FieldType::String, 120},
    {"Gr", FieldType::String, 20},
    {"GrCh", FieldType::String, 20},
    {"GrChCh", FieldType::String, 20},
    {"N_Gr", FieldType::String, 60},
    {"N_GrCh", FieldType::String, 60},
    {"N_GrChCh", FieldType::String, 60},
    {"NameVidCena", FieldType::String, 60},
    {"Color", FieldType::String, 40},
    {"SizeP", FieldType::String, 40},
    {"ID_Dilar", FieldType::String, 20},
    {"Ime_Dilar", FieldType::String, 60},
    {"FDeloN", FieldType::String, 40},
    {"RSmetka", FieldType::String, 20},
    {"RIme_sm", FieldType::String, 120},
    {"RAn1", FieldType::String, 20},
    {"RAn2", FieldType::String, 20},
    {"RAn3", FieldType::String, 20},
    {"RAn4", FieldType::String, 20},
    {"RAn5", FieldType::String, 20},
    {"RIme_An1", FieldType::String, 120},
    {"RIme_An2", FieldType::String, 120},
    {"RIme_An3", FieldType::String, 120},
    {"RIme_An4", FieldType::String, 120},
    {"RIme_An5", FieldType::String, 120},
    {"Smetka", FieldType::String, 20},
    {"Ime_Smetka", FieldType::String, 120},
    {"An1", FieldType::String, 20},
    {"An2", FieldType::String, 20},
    {"An3", FieldType::String, 20},
    {"An4", FieldType::String, 20},
    {"An5", FieldType::String, 20},
    {"Ime_An1", FieldType::String, 120},
    {"Ime_An2", FieldType::String, 120},
    {"Ime_An3", FieldType::String, 120},
    {"Ime_An4", FieldType::String, 120},
    {"Ime_An5", FieldType::String, 120},
    {"Otstapka", FieldType::Float, 0},
    {"Pechalba", FieldType::Float, 0},
    {"SebStojnIzp", FieldType::Float, 0},
    {"RPlateno", FieldType::Float, 0},
    {"ROstatykPl", FieldType::Float, 0},
    {"DataPl", FieldType::Date, 0},
    {"OstatykPl", FieldType::Float, 0},
    {"Plateno", FieldType::Float, 0},
    {"Obshto", FieldType::Float, 0},
    {"Broia4", FieldType::Integer, 0},
    {"NetoT", FieldType::Float, 0},
    {"BrutoT", FieldType::Float, 0},
    {"BrPaleti", FieldType::Float, 0},
    {"NZaiavka", FieldType::String, 20},
    {"Z_Data", FieldType::Date, 0},
    {"Z_Klient", FieldType::String, 120},
    {"NZ_Klient", FieldType::String, 20},
    {"Z_DataDost", FieldType::Date, 0},
    {"NDog", FieldType::String, 30},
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
