// FULL_NALICHNOST over the month-end stock list's rows: typed levels and filters, bound lookups.
#include "reports/stock/posting/StockByLevelsOperation.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/StockListOperation.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace stock {

namespace {

constexpr std::size_t kMaxLevels = 8;
constexpr std::size_t kMaxCode = 30;
constexpr std::size_t kMaxPart = 60;

const char* LevelName(StockLevel l) {
    switch (l) {
    case StockLevel::Sklad:
        return "Sklad";
    case StockLevel::Grupa:
        return "Grupa";
    case StockLevel::PodGrupa:
        return "PodGrupa";
    case StockLevel::PodPodGrupa:
        return "PodPodGrupa";
    case StockLevel::Miasto:
        return "Miasto";
    case StockLevel::Godnost:
        return "Godnost";
    case StockLevel::Nomat:
        return "Nomat";
    }
    return "";
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

} // namespace

bool ParseStockLevels(const std::string& text, std::vector<StockLevel>& levels) {
    levels.clear();
    if (text.size() > 200)
        return false;
    for (const std::string& part : Split(text, ',')) {
        const std::string name = core::Trim(part);
        if (name.empty())
            continue;
        bool known = false;
        for (const StockLevel l :
             {StockLevel::Sklad, StockLevel::Grupa, StockLevel::PodGrupa, StockLevel::PodPodGrupa,
              StockLevel::Miasto, StockLevel::Godnost, StockLevel::Nomat})
            if (core::SameText(name, LevelName(l))) {
                levels.push_back(l);
                known = true;
            }
        if (!known || levels.size() > kMaxLevels)
            return false;
    }
    return true;
}

std::string JoinStockLevels(const std::vector<StockLevel>& levels) {
    std::string s;
    for (const StockLevel l : levels)
        s += std::string(s.empty() ? "" : ",") + LevelName(l);
    return s;
}

bool ParseStockLevelFilter(const std::string& text, StockLevelFilter& filter) {
    filter = {};
    if (text.size() > 3 * (kMaxCode + 16))
        return false;
    for (const std::string& line : Split(text, '\n')) {
        if (core::Trim(line).empty())
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            return false;
        const std::string name = core::Trim(line.substr(0, eq));
        const std::string code = core::Trim(line.substr(eq + 1));
        if (code.size() > kMaxCode)
            return false;
        if (core::SameText(name, "Grupa"))
            filter.Grupa = code;
        else if (core::SameText(name, "PodGrupa"))
            filter.PodGrupa = code;
        else if (core::SameText(name, "PodPodGrupa"))
            filter.PodPodGrupa = code;
        else
            return false;
    }
    return true;
}

std::string JoinStockLevelFilter(const StockLevelFilter& f) {
    std::string s;
    const auto add = [&](const char* name, const std::string& code) {
        if (!code.empty())
            s += std::string(s.empty() ? "" : "\n") + name + "=" + code;
    };
    add("Grupa", f.Grupa);
    add("PodGrupa", f.PodGrupa);
    add("PodPodGrupa", f.PodPodGrupa);
    return s;
}

namespace {

struct LevelRow {
    std::string Sklad, SkladName, NoMat, NameMat, MatName, Unit, Gr, GrName, GrCh, GrChName, GrChCh,
        GrChChName, Miasto, Godnost, GodnostOrder;
    double Amount = 0, Value = 0;
    bool ValueNull = false;
};

// A date typed "dd.MM.yyyy" in full; none for any other text.
std::optional<core::DateTime> FullDate(const std::string& text) {
    const auto parts = core::Split(core::Trim(text), '.');
    if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() != 4)
        return std::nullopt;
    for (const auto& p : parts)
        if (p.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
    return core::TryEncodeDate(std::stoi(parts[2]), std::stoi(parts[1]), std::stoi(parts[0]));
}

// With an expiry date the row takes its article's fixed expiry: false for an article without
// one, or whose fixed expiry (kind 2) falls after the date.
bool TakeExpiry(LevelRow& row, const std::string& kind, const std::string& fixed,
                core::DateTime until) {
    const auto date = FullDate(fixed);
    if (!date || (core::Trim(kind) == "2" && *date > until))
        return false;
    row.Godnost = core::Trim(fixed);
    row.GodnostOrder = core::ToIsoDate(*date);
    return true;
}

bool FULL_NALICHNOST(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::int32_t& PGod, const std::int32_t& PMes, const std::int32_t& VidNum,
                     const std::string& PSkl, const std::string& Vid, const std::string& Filter,
                     const std::string& MyIndex, const std::string& /*ISession*/,
                     const bool& PoPartidi, const std::string& GData, const std::string& PartNm,
                     const std::string& PartCode, data::Bytes& ResStream, std::int64_t& ResSize,
                     std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = 0;
    ResIdx = 0;
    std::vector<StockLevel> levels;
    StockLevelFilter filter;
    if (!ParseStockLevels(MyIndex, levels) || !ParseStockLevelFilter(Filter, filter))
        throw core::Error("Невалидни нива на справката");
    if (PGod < 1900 || PGod > 9999 || PMes < 1 || PMes > 12 || VidNum < 1 || VidNum > 5 ||
        PSkl.size() > kMaxCode || Vid.size() > kMaxCode || PartNm.size() > kMaxPart ||
        PartCode.size() > kMaxPart)
        throw core::Error("Невалидни параметри на справката");
    const auto expiry = FullDate(GData);
    if (!core::Trim(GData).empty() && !expiry)
        throw core::Error("Невалидна дата \"" + core::Trim(GData).substr(0, kMaxPart) +
                          "\" за \"Годност към\": въведете я във вида дд.мм.гггг");
    data::Session& db = firm.Data();
    StockListRequest r;
    r.Year = PGod;
    r.Month = PMes;
    r.Subject = VidNum;
    r.SubjectCode = core::Trim(Vid);
    r.Kind = 1;
    r.Warehouse = core::Trim(PSkl);
    r.MergeLots = PoPartidi;
    r.Group = filter.Grupa;
    r.Subgroup = filter.PodGrupa;
    ApplyCallerStockRules(ctx, db, r);
    auto rows = BuildStockListRows(db, r);
    if (!rows || rows->IsEmpty())
        return false;

    // The article's subgroup and kind names and its kind, and its expiry, by its own code.
    auto lookup =
        db.Db().Prepare("SELECT M.GrCh, M.GrChCh, GC.Text_Text, GCC.Text_Text, M.GodnostTP, "
                        "M.FixGodnost FROM DBKart.Mat M "
                        "LEFT JOIN DBKart.MatGrCh GC ON GC.Id = M.Gr AND GC.Id1 = M.GrCh "
                        "LEFT JOIN DBKart.MatGrChCh GCC ON GCC.Id = M.Gr AND GCC.Id1 = M.GrCh AND "
                        "GCC.Id2 = M.GrChCh WHERE M.Id = ?");
    const std::string namePart = core::LowerCase(core::Trim(PartNm));
    const std::string codePart = core::Trim(PartCode);
    std::vector<LevelRow> out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto text = [&](const char* f) { return rows->FieldByName(f).AsString(); };
        LevelRow row;
        row.Sklad = text("Sklad");
        row.SkladName = text("SKLD_NAME");
        row.NoMat = text("NoMat");
        row.NameMat = text("NameMat");
        row.MatName = text("MatName");
        row.Unit = text("Measure_name");
        row.Gr = core::Trim(text("Grupa"));
        row.GrName = text("grName");
        row.Miasto = text("Miasto");
        row.Amount = rows->FieldByName("Amount").AsFloat();
        row.ValueNull = rows->FieldByName("Value").IsNull();
        row.Value = rows->FieldByName("Value").AsFloat();
        lookup.Reset();
        lookup.ClearBindings();
        lookup.Bind({data::Value(row.NoMat)});
        const bool found = lookup.Step();
        if (found) {
            row.GrCh = core::Trim(lookup.ColumnText(0));
            row.GrChCh = core::Trim(lookup.ColumnText(1));
            row.GrChName = lookup.ColumnText(2);
            row.GrChChName = lookup.ColumnText(3);
        }
        if (expiry &&
            (!found || !TakeExpiry(row, lookup.ColumnText(4), lookup.ColumnText(5), *expiry)))
            continue;
        if (!filter.PodPodGrupa.empty() && row.GrChCh != filter.PodPodGrupa)
            continue;
        // A name part or a code part: an article that matches either stays.
        if (!namePart.empty() || !codePart.empty()) {
            const bool byName = !namePart.empty() &&
                                core::LowerCase(row.MatName).find(namePart) != std::string::npos;
            const bool byCode = !codePart.empty() && row.NoMat.rfind(codePart, 0) == 0;
            if (!byName && !byCode)
                continue;
        }
        out.push_back(std::move(row));
    }
    if (out.empty())
        return false;
    const auto key = [](const LevelRow& r, StockLevel l) -> const std::string& {
        switch (l) {
        case StockLevel::Sklad:
            return r.Sklad;
        case StockLevel::Grupa:
            return r.Gr;
        case StockLevel::PodGrupa:
            return r.GrCh;
        case StockLevel::PodPodGrupa:
            return r.GrChCh;
        case StockLevel::Miasto:
            return r.Miasto;
        case StockLevel::Godnost:
            return r.GodnostOrder;
        case StockLevel::Nomat:
            break;
        }
        return r.NoMat;
    };
    std::stable_sort(out.begin(), out.end(), [&](const LevelRow& a, const LevelRow& b) {
        for (const StockLevel l : levels)
            if (const int c = core::CompareText(key(a, l), key(b, l)))
                return c < 0;
        return false;
    });

    data::MemTable t;
    for (const char* f : {"Sklad", "NoMat", "nameMat", "Grupa", "PodGrupa", "PodPodGrupa", "Miasto",
                          "Godnost", "SKLD_Name", "Mat_Name", "MeasureName", "MatGrupaName",
                          "MatPodGrupaName", "MatPodPodGrupaName"})
        t.AddFieldDef(f, data::FieldType::String, 120);
    t.AddFieldDef("Amount", data::FieldType::Float);
    t.AddFieldDef("Value", data::FieldType::Float);
    t.CreateDataSet();
    for (const LevelRow& r : out)
        t.AppendRecord({data::Value(r.Sklad), data::Value(r.NoMat), data::Value(r.NameMat),
                        data::Value(r.Gr), data::Value(r.GrCh), data::Value(r.GrChCh),
                        data::Value(r.Miasto), data::Value(r.Godnost), data::Value(r.SkladName),
                        data::Value(r.MatName), data::Value(r.Unit), data::Value(r.GrName),
                        data::Value(r.GrChName), data::Value(r.GrChChName), data::Value(r.Amount),
                        r.ValueNull ? data::Value() : data::Value(r.Value)});
    ResStream = data::SaveDataSetToBytes(t);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

void RegisterStockByLevelsOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::FULL_NALICHNOST>(&FULL_NALICHNOST,
                                           server::RightsOfFeatures({"ReportStockByLocation"}));
}

} // namespace stock
