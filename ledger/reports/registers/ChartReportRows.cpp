// Builds the print rows of the chart of accounts from the accounts, their kinds and the
// names of their analytic levels.
#include "ledger/reports/registers/ChartReportRows.h"

#include <map>
#include <memory>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace ledger {

namespace {

// The accounts are read in the order of Ms_id and turned into print rows of a caption, a code and
// a text. Variant 2 follows each account with its kind, levels, year code and quantity code; other
// variants print the account row alone. A failed read of either table throws, so the caller gets
// the whole list or an exception.
std::unique_ptr<data::MemTable> Read(const std::string& sql) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        throw core::Error("Грешка при четене на сметкоплана");
    return rows;
}

// A missing column and a null both come out as an empty text, so the rows can be built without
// further checks.
std::string Field(data::MemTable& t, const char* name) {
    const data::Field* f = t.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

} // namespace

// Codes without a text of their own, such as 5 or 7, give an empty one.
std::string YearCodePrintText(int code) {
    switch (code) {
    case 0:
        return "Не прехвърля информация";
    case 8:
        return "Прехвърля салдо без аналитичност";
    case 9:
        return "Прехвърля обороти и пълна аналитичност";
    case 1:
    case 2:
    case 3:
    case 4:
        return "Прехвърля обороти до ниво " + std::to_string(code);
    default:
        return {};
    }
}

std::vector<ChartReportRow> ChartReportRows(int variant) {
    const bool english = core::SameText(common::CurrentSession().LanguageSuffix, "_TextGB");
    auto ms = Read("SELECT * FROM MS ORDER BY Ms_id");
    std::map<std::string, std::string> kinds;
    // The kinds are read once into a map, and only for the variant that prints them.
    if (variant == 2) {
        auto mv = Read("SELECT MV_Id, MV_Text FROM MV");
        for (mv->First(); !mv->Eof(); mv->Next())
            kinds[Field(*mv, "MV_Id")] = Field(*mv, "MV_Text");
    }
    std::vector<ChartReportRow> out;
    for (ms->First(); !ms->Eof(); ms->Next()) {
        const std::string id = Field(*ms, "Ms_id");
        out.push_back({"Сметка", id, Field(*ms, english ? "Ms_TextGB" : "MS_Text")});
        if (variant != 2)
            continue;
        const std::string vid = Field(*ms, "MS_Vid");
        // The count test keeps an unknown kind from being inserted into the map; its row shows the
        // code with an empty text.
        out.push_back({"Вид", vid, kinds.count(vid) ? kinds[vid] : std::string()});
        const std::string levels = Field(*ms, "MS_Levels");
        out.push_back({"Брой ан. нива", levels, {}});
        // A text that is not a number gives 0 and so no level rows; more than 5 levels are cut to
        // 5.
        const int count = std::atoi(levels.c_str());
        for (int i = 1; i <= count && i <= 5; ++i) {
            std::string name;
            common::GetAnalyticLevelName(id, i, name);
            out.push_back({"   Ан. ниво " + std::to_string(i),
                           Field(*ms, ("MS_L" + std::to_string(i)).c_str()), name});
        }
        const std::string year = Field(*ms, "MS_Year");
        out.push_back({"Код година", year, YearCodePrintText(std::atoi(year.c_str()))});
        const std::string kolL = Field(*ms, "MS_KolL");
        out.push_back({"Код количество", kolL,
                       Field(*ms, "MS_KolYN") == "1" ? "Наблюдава се на ниво " + kolL
                                                     : std::string("Не се наблюдава")});
        // An empty row parts the accounts. An account with two levels thus takes 8 rows: itself,
        // kind, level count, two levels, year, quantity and this one.
        out.push_back({});
    }
    return out;
}

} // namespace ledger
