// The stock availability levels as bound statements over the loaded stock table.
#include "analysis/trade/StockLevels.h"

#include <map>
#include <regex>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace analysis {

namespace {

// These fragments are joined as they stand: the keys before this one end in a comma, the optional
// ones below start with one. StockTotalsSql sums the output names given here, so a renamed column
// has to change there too.
const char* const kStockQty =
    " Sum(NK) as NKol, sum(PrK) as PrK, sum(RzK) as RzK, sum(KrK) as KKol";
const char* const kStockValues =
    ", Sum(NS) as NSum, sum(PrS) as PrS, sum(RzS) as RzS, sum(KrS) as KSum";
const char* const kStockQty2 =
    ", Sum(NK2) as NKol2, sum(PrK2) as PrK2, sum(RzK2) as RzK2, sum(KrK2) as KKol2";

struct StockLevelDef {
    const char* Item;
    const char* Keys; // the key columns before the quantities
    const char* GroupBy;
    const char* Caption;
    const char* Name;
};

// Found by position: the row number is the level, so the order must follow the kStock constants.
// Names are wrapped in Min because the grouping covers the codes alone. The last two rows have no
// keys and no grouping, since StockLevelSql refuses those levels.
const StockLevelDef kStockLevels[kStockLevelCount] = {
    {"Склад", "ID_Sklad as ID_Sklad, Min(Name_Sklad) as ImeSklad,", "ID_Sklad",
     "Справка по Складове", "Складове"},
    {"Материал/стока", "ID_Mat as ID_Mat, Min(Name_Mat) as ImeMat,", "ID_Mat",
     "Справка по Материали", "Материали"},
    {"Гр. мат.", "Gr as Gr, Min(N_Gr) as Ime_Gr,", "Gr", "Справка по гр. мат.", "Гр. материали"},
    {"Подгр. мат.", "Gr as Gr, Min(N_Gr) as Ime_Gr, GrCh as GrCh, Min(N_GrCh) as Ime_GrCh,",
     "Gr, GrCh", "Справка по подгр. мат.", "Подгр. материали"},
    {"Вид мат.",
     "Gr as Gr, Min(N_Gr) as Ime_Gr, GrCh as GrCh, Min(N_GrCh) as Ime_GrCh, GrChCh as GrChCh, "
     "Min(N_GrChCh) as Ime_GrChCh,",
     "Gr, GrCh, GrChCh", "Справка по вид мат.", "Вид материали"},
    {"Цвят", "Color as Color,", "Color", "Справка по цвят", "Цвят"},
    {"Размер", "SizeP as SizeP,", "SizeP", "Справка по размер", "Размер"},
    {"Тип материал", "Min(Name_Tip) as NTip,", "Tip", "Справка по Тип", "Тип"},
    {"Мат.->склад", "", "", "Справка Материали->Складове", "Материали->Складове"},
    {"Документи", "", "", "Справка по документи", "Документи"},
};

const StockLevelDef& StockDef(int level) {
    if (level < 0 || level >= kStockLevelCount)
        throw core::Error("Няма такава справка по наличности: " + std::to_string(level));
    return kStockLevels[level];
}

// A column name cannot be bound as a parameter, so names from outside are checked here before they
// join the statement text: the whole string must match, at most 64 characters with no quote, space
// or dot.
bool StockIdentifier(const std::string& s) {
    static const std::regex pattern("[A-Za-z_][A-Za-z0-9_]{0,63}");
    return std::regex_match(s, pattern);
}

// Stores a value under the next name and returns its placeholder: the first call gives :s1, the
// second :s2. The count starts anew per object, so one statement needs a single StockParams; the
// RenderedSql it refers to must outlive it.
class StockParams {
public:
    explicit StockParams(RenderedSql& out) : out_(out) {}
    std::string Add(const data::Value& v) {
        const std::string name = "s" + std::to_string(++n_);
        out_.Params.emplace_back(name, v);
        return ":" + name;
    }

private:
    RenderedSql& out_;
    int n_ = 0;
};

// The conditions of a level: type, internal turnover, the material level's code filter, the
// path, the quantity conditions (unless crossTable) and the user's warehouses.
std::string StockWhere(int level, const StockLevelOptions& o, const std::vector<DrillStep>& path,
                       bool crossTable, StockParams& p) {
    std::vector<std::string> c;
    static const char* const kTips[] = {"M", "S", "GP", "NZP"};
    if (o.Tip >= 0 && o.Tip < 4)
        c.push_back("Tip = " + p.Add(data::Value(std::string(kTips[o.Tip]))));
    if (o.VOborot)
        c.push_back("Smetka <> KorSm");
    // The text is bound as the LIKE pattern unchanged, so wildcards have to be in it already.
    // CodeFilter 1 searches the code, other non-zero values the name; blank text sets no
    // condition.
    if (level == kStockMaterial && o.CodeFilter != 0 && !core::Trim(o.CodeText).empty())
        c.push_back((o.CodeFilter == 1 ? "ID_Mat LIKE " : "Name_Mat LIKE ") +
                    p.Add(data::Value(o.CodeText)));
    for (const DrillStep& s : path) {
        if (!StockIdentifier(s.Column))
            throw core::Error("Недопустимо условие на справката по колона " + s.Column);
        // An IN step with two values becomes Column IN (:s1, :s2) when they are the first bound.
        // An empty list, or an = step with several values, falls to the error instead of quietly
        // widening the selection.
        if (s.Op == "IN" && !s.Values.empty()) {
            std::string list;
            for (const data::Value& v : s.Values)
                list += (list.empty() ? "" : ", ") + p.Add(v);
            c.push_back(s.Column + " IN (" + list + ")");
        } else if (s.Op == "=" && s.Values.size() == 1) {
            c.push_back(s.Column + " = " + p.Add(s.Values[0]));
        } else {
            throw core::Error("Недопустимо условие на справката по колона " + s.Column);
        }
    }
    // These test the single source rows before grouping, not the sums. The cross table leaves them
    // out and drops materials without stock itself.
    if (!crossTable) {
        if (o.Kol0)
            c.push_back("not ((NK=0) and (PrK=0) and (RzK=0) and (KrK=0))");
        if (o.Sum0)
            c.push_back("not ((NS=0) and (PrS=0) and (RzS=0) and (KrS=0))");
        if (o.KolMin)
            c.push_back("KrK < 0");
    }
    if (!o.Warehouses.empty()) {
        std::string list;
        for (const std::string& w : o.Warehouses)
            list += (list.empty() ? "" : ", ") + p.Add(data::Value(w));
        c.push_back("ID_Sklad IN (" + list + ")");
    }
    std::string w;
    for (const std::string& one : c)
        w += (w.empty() ? " WHERE (" : " AND (") + one + ")";
    return w;
}

std::string StockSelectList(int level, const StockLevelOptions& o) {
    const StockLevelDef& d = StockDef(level);
    std::string s = d.Keys;
    // The lot column takes the alias ID_Mat, so readers of the result find the same name in both
    // modes. StockGroupBy has to switch on the same condition.
    if (level == kStockMaterial && o.Partidi)
        s = "ID_Mat_No_Part as ID_Mat, Min(Name_Mat) as ImeMat,";
    s += kStockQty;
    if (level == kStockMaterial)
        s += ", Min(Miarka) as Mqrka";
    if (o.Sums) {
        s += kStockValues;
        // The unit price is total value over total quantity: 10 for 20 and 30 for 100 give 120 /
        // 40 = 3, not the mean of the two prices. The case yields 0 where the quantities add up to
        // 0.
        if (level == kStockMaterial)
            s += ", case when Sum(NK)=0 then 0 else Sum(NS)/Sum(NK) end as NEdCena, case when "
                 "Sum(KrK)=0 then 0 else Sum(KrS)/Sum(KrK) end as KEdCena";
    }
    if (o.Kol2) {
        s += kStockQty2;
        if (level == kStockMaterial)
            s += ", Min(Miarka2) as Mqrka2";
    }
    if (level == kStockMaterial) {
        s += ", Min(Gr) as Gr, Min(N_Gr) as Ime_Gr, Min(GrCh) as GrCh, Min(N_GrCh) as Ime_GrCh, "
             "Min(GrChCh) as GrChCh, Min(N_GrChCh) as Ime_GrChCh, Min(Color) as Color, "
             "Min(SizeP) as SizeP";
        if (o.ZaivKol)
            s += ", Sum(Zaiaveno) as ZKol";
        if (o.PriceList)
            s += ", Min(EdCena) as EdCena, Sum(Suma) as Suma, Min(Promo) as NevPromo";
    }
    return s;
}

// The output names of a select list ("... as Name").
std::set<std::string> StockColumnNames(const std::string& select) {
    // Kept in upper case to compare without regard to case: Sum(NK) as NKol gives NKOL. An output
    // column therefore needs its explicit "as", or StockLevelSql refuses to order by it.
    std::set<std::string> out;
    static const std::regex as(R"(\bas\s+([A-Za-z_][A-Za-z0-9_]*))", std::regex::icase);
    for (auto it = std::sregex_iterator(select.begin(), select.end(), as);
         it != std::sregex_iterator(); ++it)
        out.insert(core::UpperCase((*it)[1].str()));
    return out;
}

std::string StockGroupBy(int level, const StockLevelOptions& o) {
    if (level == kStockMaterial && o.Partidi)
        return "ID_Mat_No_Part";
    return StockDef(level).GroupBy;
}

std::string StockCellText(data::DataSet& rows, const char* field) {
    data::Field* f = rows.FindField(field);
    return f ? core::Trim(f->AsString()) : std::string();
}

} // namespace

std::vector<std::string> StockLevelItems() {
    std::vector<std::string> out;
    for (int i = 0; i < kStockDocuments; ++i)
        out.push_back(kStockLevels[i].Item);
    return out;
}

std::string StockLevelCaption(int level) {
    return StockDef(level).Caption;
}

std::string StockLevelName(int level) {
    return StockDef(level).Name;
}

RenderedSql StockLevelSql(int level, const StockLevelOptions& o, const std::vector<DrillStep>& path,
                          const std::vector<OrderColumn>& order) {
    if (level < kStockWarehouse || level > kStockType)
        throw core::Error("Справката не е група по наличности: " + std::to_string(level));
    RenderedSql out;
    StockParams p(out);
    const std::string select = StockSelectList(level, o);
    out.Sql = "SELECT " + select + " FROM \"" + std::string(kStockSource) + "\"" +
              StockWhere(level, o, path, false, p) + " GROUP BY " + StockGroupBy(level, o);
    if (!order.empty()) {
        const std::set<std::string> names = StockColumnNames(select);
        std::string by;
        for (const OrderColumn& c : order) {
            // The column has to be an output of this very select list, so a sort by NSum is
            // refused when o.Sums is off. The BG_NOCASE collation must be known to the connection
            // that runs the statement.
            if (!StockIdentifier(c.Column) || !names.count(core::UpperCase(c.Column)))
                throw core::Error("Колоната " + c.Column + " не е в справката");
            by += (by.empty() ? "" : ", ") + ("\"" + c.Column + "\"") + " COLLATE BG_NOCASE" +
                  (c.Descending ? " DESC" : "");
        }
        out.Sql += " ORDER BY " + by;
    } else {
        // Column 1 is the code of the level, or for the type level its name, so the order is
        // defined without a request.
        out.Sql += " ORDER BY 1";
    }
    return out;
}

RenderedSql StockTotalsSql(int level, const StockLevelOptions& o,
                           const std::vector<DrillStep>& path) {
    // The level's statement becomes a subquery, so the totals cover the same groups that it lists
    // under these options and path.
    RenderedSql inner = StockLevelSql(level, o, path);
    RenderedSql out;
    out.Sql = "SELECT sum(NKol) AS NK, sum(PrK) AS PrK, sum(RzK) AS RzK, sum(KKol) AS KK";
    if (o.Sums)
        out.Sql += ", sum(NSum) AS NS, sum(PrS) AS PrS, sum(RzS) AS RzS, sum(KSum) AS KS";
    // Suma is in the inner list under just these two conditions; asking for it otherwise would
    // name a missing column.
    if (o.PriceList && level == kStockMaterial)
        out.Sql += ", sum(Suma) AS CLista";
    out.Sql += " FROM (" + inner.Sql + ")";
    out.Params = std::move(inner.Params);
    return out;
}

StockSelection SelectStockRows(int level, bool partidi, data::DataSet& rows,
                               const std::vector<data::DataSet::Bookmark>& selected) {
    StockSelection s;
    // An inactive or empty result, or a level outside the grouped ones, gives an empty selection.
    // Otherwise the cursor moves across the marks and is put back at the end.
    if (level < kStockWarehouse || level > kStockType || !rows.Active() || rows.RecordCount() == 0)
        return s;
    const auto keep = rows.GetBookmark();
    std::vector<data::DataSet::Bookmark> marks = selected;
    if (marks.empty())
        marks.push_back(keep);
    // Several marks count for warehouses alone; the other levels go by the last one, since steps
    // are joined by AND and two = steps on one column would match nothing.
    if (level != kStockWarehouse)
        marks = {marks.back()};
    static const char* const kWords[] = {"Склад: ",    "Материал: ", "Гр. мат.: ", "Подгр. мат.: ",
                                         "Вид мат.: ", "Цвят: ",     "Размер: ",   "Тип: "};
    static const char* const kNames[] = {"Склад",    "Материал", "Гр. мат.", "Подгр. мат.",
                                         "Вид мат.", "Цвят",     "Размер",   "Тип"};
    s.Words = kWords[level];
    s.Name = kNames[level];
    // Collects the warehouses of all marks for one IN step, added after the loop. Marks 01 and 02
    // give both values here and both names in Words, while Warehouse ends as 02.
    DrillStep in{"ID_Sklad", "IN", {}};
    for (const auto mark : marks) {
        rows.GotoBookmark(mark);
        switch (level) {
        case kStockWarehouse:
            in.Values.emplace_back(StockCellText(rows, "ID_Sklad"));
            s.Words += StockCellText(rows, "ImeSklad") + ",";
            s.Warehouse = StockCellText(rows, "ID_Sklad");
            break;
        case kStockMaterial:
            s.Material = StockCellText(rows, "ID_Mat");
            // With lots the ID_Mat cell holds the ID_Mat_No_Part value, as StockSelectList aliases
            // it, so the condition must go to that column.
            s.Path.push_back(
                {partidi ? "ID_Mat_No_Part" : "ID_Mat", "=", {data::Value(s.Material)}});
            s.Words += StockCellText(rows, "ImeMat");
            break;
        // The kind falls through to subgroup and group, which are put at the front, so Path ends
        // as Gr, GrCh, GrChCh. Words takes the name of the chosen level alone.
        case kStockKind:
            s.Path.push_back({"GrChCh", "=", {data::Value(StockCellText(rows, "GrChCh"))}});
            [[fallthrough]];
        case kStockSubgroup:
            s.Path.insert(s.Path.begin(),
                          {"GrCh", "=", {data::Value(StockCellText(rows, "GrCh"))}});
            [[fallthrough]];
        case kStockGroup:
            s.Path.insert(s.Path.begin(), {"Gr", "=", {data::Value(StockCellText(rows, "Gr"))}});
            s.Words += StockCellText(rows, level == kStockGroup      ? "Ime_Gr"
                                           : level == kStockSubgroup ? "Ime_GrCh"
                                                                     : "Ime_GrChCh");
            break;
        case kStockColor:
            s.Path.push_back({"Color", "=", {data::Value(StockCellText(rows, "Color"))}});
            s.Words += StockCellText(rows, "Color");
            break;
        case kStockSize:
            s.Path.push_back({"SizeP", "=", {data::Value(StockCellText(rows, "SizeP"))}});
            s.Words += StockCellText(rows, "SizeP");
            break;
        case kStockType:
            // The type row carries the name NTip and not the Tip code, so the step filters by
            // Name_Tip.
            s.Path.push_back({"Name_Tip", "=", {data::Value(StockCellText(rows, "NTip"))}});
            s.Words += StockCellText(rows, "NTip");
            break;
        default:
            break;
        }
    }
    if (level == kStockWarehouse)
        s.Path.push_back(in);
    rows.GotoBookmark(keep);
    return s;
}

std::unique_ptr<data::MemTable> BuildStockCrossTable(data::LocalSql& sql,
                                                     const StockLevelOptions& o,
                                                     const std::vector<DrillStep>& path,
                                                     const std::string& quantityMask) {
    // A warehouse code becomes part of a field name below, so other characters stop the build with
    // an error.
    static const std::regex code("[0-9A-Za-z]+");
    RenderedSql where;
    StockParams p(where);
    const std::string cond = StockWhere(kStockCross, o, path, true, p);
    auto run = [&](data::Query& q, const std::string& text) {
        q.SetSQL(text);
        for (const auto& [name, value] : where.Params)
            if (text.find(":" + name) != std::string::npos)
                q.ParamByName(name) = value;
        q.Open();
    };
    std::vector<data::FieldDef> fields{
        {"ID_Mat", data::FieldType::String, 30, false, "No мат."},
        {"Name_mat", data::FieldType::String, 120, false, "Име материал"},
        {"Mqrka", data::FieldType::String, 40, false, "Мярка"}};
    // One grouped pass: the warehouses present give the columns, the materials the rows.
    const std::string mat = o.Partidi ? "ID_Mat_No_Part" : "ID_Mat";
    data::Query q(sql);
    // Ordered by material, then warehouse: the loop below starts a new material when the id
    // changes, so a material's rows must be adjacent.
    run(q, "SELECT ID_Sklad, " + mat +
               " AS ID_Mat, Sum(KrK) AS Kol, min(Name_Mat) AS Name_mat, min(Miarka) AS Mqrka "
               "FROM \"" +
               kStockSource + "\"" + cond + " GROUP BY ID_Sklad, " + mat + " ORDER BY 2, 1");
    struct Cell {
        std::string Warehouse;
        double Kol = 0;
    };
    struct Material {
        std::string Id, Name, Unit;
        std::vector<Cell> Cells;
        bool Held = false;
    };
    std::vector<Material> materials;
    // Columns are numbered after the read, when all warehouses are known; until then 0 marks a
    // code as seen. The map is sorted, so 02 and 01 become Skl_01 at index 3 and Skl_02 at 4,
    // after the three fixed fields.
    std::map<std::string, std::size_t> column;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string skl = core::Trim(q.Fields(0).AsString());
        if (!column.count(skl)) {
            if (!std::regex_match(skl, code))
                throw core::Error("Недопустим код на склад за колона: " + skl);
            column[skl] = 0;
        }
        const std::string id = q.Fields(1).AsString();
        if (materials.empty() || materials.back().Id != id)
            materials.push_back({id, q.Fields(3).AsString(), q.Fields(4).AsString(), {}, false});
        const double kol = q.Fields(2).AsFloat();
        materials.back().Cells.push_back({skl, kol});
        // One non-zero warehouse is enough: 5 in one and -5 in another keep the material although
        // they add up to 0.
        materials.back().Held = materials.back().Held || kol != 0;
    }
    for (auto& [skl, index] : column) {
        index = fields.size();
        fields.push_back({"Skl_" + skl, data::FieldType::String, 20, false, skl});
    }
    std::vector<data::MemTable::Row> rows;
    for (const Material& m : materials) {
        if (!m.Held)
            continue;
        // Starts with empty text in all columns, so a warehouse without a row for the material
        // stays blank, while a sum of 0 is written through the mask.
        data::MemTable::Row r(fields.size(), data::Value(std::string()));
        r[0] = data::Value(m.Id);
        r[1] = data::Value(m.Name);
        r[2] = data::Value(m.Unit);
        for (const Cell& c : m.Cells)
            r[column[c.Warehouse]] = data::Value(core::FormatFloat(quantityMask, c.Kol));
        rows.push_back(std::move(r));
    }
    auto table = std::make_unique<data::MemTable>();
    table->ReplaceContents(std::move(fields), {}, std::move(rows));
    return table;
}

} // namespace analysis
