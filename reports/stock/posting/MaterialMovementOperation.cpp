// The movement of a stock account on the server: one statement over both arrays of quantity and
// value balances, summed by warehouse and article, each article's catalogue row read once, the
// turnover columns of the months per row, the balance filter, then the rows ordered and handed
// over.
#include "reports/stock/posting/MaterialMovementOperation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ledger/posting/TurnoverColumns.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/ReportCodes.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace stock {

namespace {

constexpr int kMaxMovementRows = 500000;
constexpr double kZero = 0.00005;

struct Levels {
    int Warehouse = 1, MovementArticle = 2;
};

// The analytic levels of the account's warehouse and article, from its stock description;
// 1 and 2 when it has none.
Levels AccountLevels(data::Session& db, const std::string& account) {
    auto q = db.Db().Prepare("SELECT Sklad, Mat FROM DBKont.ForGroup30 WHERE Smetka = ?1");
    q.Bind({data::Value(account)});
    Levels l;
    if (q.Step()) {
        const auto level = [&q](int i, int def) {
            const int v = q.ColumnIsNull(i) ? def : static_cast<int>(q.ColumnInt(i));
            return v >= 1 && v <= 5 ? v : def;
        };
        Levels read{level(0, 1), level(1, 2)};
        if (read.Warehouse != read.MovementArticle)
            l = read;
    }
    return l;
}

// The yearly balances of the account by warehouse (empty when summed) and article, quantity rows
// (Q = 1) apart from value rows, summed by the caller; parameters ?1 year, ?2 account, ?3
// warehouse or ''.
std::string BalanceStatement(const Levels& l, const MovementRequest& r) {
    const std::string w = "An" + std::to_string(l.Warehouse),
                      a = "An" + std::to_string(l.MovementArticle);
    std::string columns = "DtNach, KtNach";
    for (int m = 1; m <= 12; ++m)
        columns += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    std::string parts;
    const auto part = [&](const std::string& table, bool quantity) {
        if (!parts.empty())
            parts += " UNION ALL ";
        parts += "SELECT " + w + " AS W, " + a + " AS A, " + (quantity ? "1" : "0") + " AS Q, " +
                 columns + " FROM " + table +
                 " WHERE Godina = ?1 AND Smetka = ?2 AND (?3 = '' OR " + w + " = ?3) AND " +
                 (quantity ? "BelK = 0" : "BelS = 0");
    };
    part("DbSysA.S_AMK_A", true);
    part("DbSysD.S_AMK_D", true);
    part("DbSysA.S_AMS_A", false);
    part("DbSysD.S_AMS_D", false);
    const std::string lotCut = "rtrim(A, replace(A, '.', ''))";
    const std::string article = r.MergeLots ? "CASE WHEN instr(A, '.') > 0 THEN substr(" + lotCut +
                                                  ", 1, length(" + lotCut + ") - 1) ELSE A END"
                                            : std::string("A");
    return "SELECT " + std::string(r.ByWarehouse ? "COALESCE(W, '')" : "''") + " AS W, COALESCE(" +
           article + ", '') AS A, Q, " + columns + " FROM (" + parts + ")";
}

struct MovementArticle {
    bool Read = false, Passes = true;
    std::string Name, Measure, Measure2, Gr, GrName, GrCh, GrChName, GrChCh, GrChChName;
    bool SecondMeasure = false;
    double Koef = 0;
};

class MovementArticleReader {
public:
    MovementArticleReader(data::Session& db, const MovementRequest& r)
        : query_(db.Db().Prepare(
              "SELECT Mt.Text_Text, COALESCE(trim(Mt.Gr), ''), Gr.Text_Text, "
              "COALESCE(trim(Mt.GrCh), ''), Ch.Text_Text, COALESCE(trim(Mt.GrChCh), ''), "
              "ChCh.Text_Text, M1.TextS_Text, COALESCE(M2.TextS_Text, Mt.SecondMr), "
              "COALESCE(trim(Mt.SecondMr), '') <> '', "
              "CAST(replace(COALESCE(Mt.Koef, ''), ',', '.') AS REAL) "
              "FROM (SELECT ?1 AS Id) k LEFT JOIN DBKart.Mat Mt ON Mt.Id = k.Id "
              "LEFT JOIN DBKart.MatGr Gr ON Gr.Id = Mt.Gr "
              "LEFT JOIN DBKart.MatGrCh Ch ON Ch.Id = Mt.Gr AND Ch.Id1 = Mt.GrCh "
              "LEFT JOIN DBKart.MatGrChCh ChCh ON ChCh.Id = Mt.Gr AND ChCh.Id1 = Mt.GrCh AND "
              "ChCh.Id2 = Mt.GrChCh "
              "LEFT JOIN DBKart.Mrka M1 ON M1.Id = Mt.FirstMr "
              "LEFT JOIN DBKart.Mrka M2 ON M2.Id = Mt.SecondMr")),
          group_(r.Group), subgroup_(r.Subgroup) {}

    const MovementArticle& Get(const std::string& code) {
        MovementArticle& a = articles_[code];
        if (a.Read)
            return a;
        a.Read = true;
        query_.Reset();
        query_.Bind({data::Value(code)});
        if (query_.Step()) {
            const auto text = [this](int i) {
                return query_.ColumnIsNull(i) ? std::string() : query_.ColumnText(i);
            };
            a.Name = text(0);
            a.Gr = text(1);
            a.GrName = text(2);
            a.GrCh = text(3);
            a.GrChName = text(4);
            a.GrChCh = text(5);
            a.GrChChName = text(6);
            a.Measure = text(7);
            a.Measure2 = text(8);
            a.Koef = query_.ColumnIsNull(10) ? 0 : query_.ColumnDouble(10);
            a.SecondMeasure = query_.ColumnInt(9) != 0 && a.Koef > 0;
        }
        query_.Reset();
        a.Passes = (group_.empty() || a.Gr == group_) && (subgroup_.empty() || a.GrCh == subgroup_);
        return a;
    }

private:
    data::Statement query_;
    std::string group_, subgroup_;
    std::unordered_map<std::string, MovementArticle> articles_;
};

std::map<std::string, std::string> WarehouseNames(data::Session& db) {
    std::map<std::string, std::string> names;
    auto q = db.Db().Prepare("SELECT Id, Text_Text FROM DBKart.Skld");
    while (q.Step())
        names[q.ColumnText(0)] = q.ColumnIsNull(1) ? std::string() : q.ColumnText(1);
    return names;
}

// Codes ordered as numbers are when they are digits: shorter first, then byte by byte.
bool CodeLess(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

bool Zero(double v) {
    return std::fabs(v) < kZero;
}

struct Balances {
    ledger::TurnoverYear Quantity, Value;
};

struct MovementRow {
    std::string Warehouse, Code;
    const MovementArticle* Info = nullptr;
    ledger::TurnoverColumns Quantity, Value;
};

bool Kept(const MovementRow& row, int filter) {
    const auto& k = row.Quantity;
    const auto& s = row.Value;
    if (filter == 2)
        return !(Zero(k.M1.Dt - k.M1.Kt) && Zero(s.M1.Dt - s.M1.Kt) && Zero(k.M3.Dt) &&
                 Zero(k.M3.Kt) && Zero(s.M3.Dt) && Zero(s.M3.Kt));
    if (filter == 3)
        return !(Zero(k.M4.Dt - k.M4.Kt) && Zero(s.M4.Dt - s.M4.Kt));
    return true;
}

std::unique_ptr<data::MemTable> MovementTable() {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("Godina", FieldType::Integer);
    t->AddFieldDef("Smetka", FieldType::String, 30);
    t->AddFieldDef("AnSklad", FieldType::String, 30);
    t->AddFieldDef("Sklad", FieldType::String, 80);
    t->AddFieldDef("AnMat", FieldType::String, 30);
    t->AddFieldDef("Mat", FieldType::String, 120);
    t->AddFieldDef("Miarka1", FieldType::String, 10);
    t->AddFieldDef("Mqrka2", FieldType::String, 10);
    t->AddFieldDef("KolMr2", FieldType::Boolean);
    t->AddFieldDef("Koef", FieldType::Float);
    for (const char* f : {"IdGr", "MatGr", "IdGrCh", "MatGrCh", "IdGrChCh", "MatGrChCh"})
        t->AddFieldDef(f, FieldType::String, 80);
    for (int i = 1; i <= 4; ++i)
        for (const char* f : {"DtK", "KtK", "DtS", "KtS"})
            t->AddFieldDef(f + std::to_string(i), FieldType::Float);
    t->CreateDataSet();
    return t;
}

} // namespace

std::unique_ptr<data::MemTable> BuildMaterialMovementRows(data::Session& db,
                                                          const MovementRequest& r) {
    if (r.MonthFrom < 1 || r.MonthTo > 12 || r.MonthFrom > r.MonthTo)
        throw core::Error("Невалиден период на справката!");
    const Levels levels = AccountLevels(db, r.Account);
    auto q = db.Db().Prepare(BalanceStatement(levels, r));
    q.Bind({data::Value(r.Year), data::Value(r.Account), data::Value(r.Warehouse)});
    // Summed here by warehouse and article, in the order first met: a hash beats the statement's
    // own sorter on these wide rows.
    struct Grouped {
        std::string Warehouse, Code;
        Balances B;
    };
    std::vector<Grouped> grouped;
    std::unordered_map<std::string, std::size_t> index;
    std::string key;
    while (q.Step()) {
        std::string w = q.ColumnText(0), a = q.ColumnText(1);
        key.assign(w).push_back('\0');
        key.append(a);
        auto [it, added] = index.try_emplace(key, grouped.size());
        if (added) {
            if (grouped.size() >= static_cast<std::size_t>(kMaxMovementRows))
                throw core::Error("Справката има повече от " + std::to_string(kMaxMovementRows) +
                                  " реда!");
            grouped.push_back({std::move(w), std::move(a), {}});
        }
        Balances& b = grouped[it->second].B;
        ledger::TurnoverYear& y = q.ColumnInt(2) != 0 ? b.Quantity : b.Value;
        y.Opening.Dt += q.ColumnDouble(3);
        y.Opening.Kt += q.ColumnDouble(4);
        for (int m = 0; m < 12; ++m) {
            y.Months[static_cast<std::size_t>(m)].Dt += q.ColumnDouble(5 + 2 * m);
            y.Months[static_cast<std::size_t>(m)].Kt += q.ColumnDouble(6 + 2 * m);
        }
    }
    q.Reset();
    index.clear();

    MovementArticleReader articles(db, r);
    std::vector<MovementRow> rows;
    rows.reserve(grouped.size());
    for (Grouped& g : grouped) {
        const MovementArticle& a = articles.Get(g.Code);
        if (!a.Passes)
            continue;
        MovementRow row{std::move(g.Warehouse), std::move(g.Code), &a,
                        ledger::ComputeTurnoverColumns(g.B.Quantity, r.MonthFrom, r.MonthTo),
                        ledger::ComputeTurnoverColumns(g.B.Value, r.MonthFrom, r.MonthTo)};
        if (!Kept(row, r.BalanceFilter))
            continue;
        rows.push_back(std::move(row));
    }
    const auto rank = [](const MovementRow& x) {
        return std::tie(x.Info->Gr, x.Info->GrCh, x.Info->GrChCh, x.Code);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const MovementRow& x, const MovementRow& y) {
        if (x.Warehouse != y.Warehouse)
            return CodeLess(x.Warehouse, y.Warehouse);
        return rank(x) < rank(y);
    });

    const auto warehouses = WarehouseNames(db);
    auto out = MovementTable();
    for (const MovementRow& row : rows) {
        const MovementArticle& a = *row.Info;
        const std::string warehouse = r.ByWarehouse ? row.Warehouse : r.Warehouse;
        const auto name = warehouses.find(warehouse);
        std::vector<data::Value> values = {r.Year,
                                           r.Account,
                                           warehouse,
                                           name == warehouses.end() ? std::string() : name->second,
                                           row.Code,
                                           a.Name,
                                           a.Measure,
                                           a.Measure2,
                                           a.SecondMeasure,
                                           a.Koef,
                                           a.Gr,
                                           a.GrName,
                                           a.GrCh,
                                           a.GrChName,
                                           a.GrChCh,
                                           a.GrChChName};
        const ledger::TurnoverPair k[4] = {row.Quantity.M1, row.Quantity.M2, row.Quantity.M3,
                                           row.Quantity.M4};
        const ledger::TurnoverPair s[4] = {row.Value.M1, row.Value.M2, row.Value.M3, row.Value.M4};
        for (int i = 0; i < 4; ++i) {
            values.emplace_back(k[i].Dt);
            values.emplace_back(k[i].Kt);
            values.emplace_back(s[i].Dt);
            values.emplace_back(s[i].Kt);
        }
        out->AppendRecord(values);
    }
    out->First();
    return out;
}

namespace {

// A session identifier as the workstations make it: letters, digits and "_", bounded. The
// movement is built in memory, so it names no work table here.
bool MovementSessionId(const std::string& sid) {
    return sid.size() <= 60 && std::all_of(sid.begin(), sid.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      c == '_';
           });
}

// The months of the call: MesecTo 0 or less asks for the one month Mesec. Detail only switches
// the layout's article rows, so the rows carry the articles either way; VidNum is the subject the
// account Vid was taken from.
bool DvijMat(const server::CallContext& /*ctx*/, server::FirmSession& firm,
             const std::int32_t& Godina, const std::int32_t& Mesec, const std::int32_t& ChSalda,
             const std::string& Sklad, const std::string& Vid, const std::string& SID,
             const std::int32_t& Filtyr, const std::int32_t& /*VidNum*/, data::Bytes& RSStream,
             std::int64_t& RsSize, std::int64_t& RsIdx, const bool& ObPartFLag, const bool& Grupa,
             const bool& /*Detail*/, const std::string& Mgr, const std::string& MSgr,
             const std::int32_t& MesecTo) {
    RSStream.clear();
    RsSize = -4;
    RsIdx = -1;
    const int to = MesecTo <= 0 ? Mesec : MesecTo;
    if (Godina < 1900 || Godina > 9999 || Mesec < 1 || Mesec > 12 || to < Mesec || to > 12 ||
        ChSalda < 1 || ChSalda > 3 ||
        Filtyr != static_cast<std::int32_t>(MovementOrder::WarehouseGroupArticle) ||
        !MovementSessionId(SID))
        return false;
    MovementRequest r;
    r.Year = Godina;
    r.MonthFrom = Mesec;
    r.MonthTo = to;
    r.BalanceFilter = ChSalda;
    r.Warehouse = BoundedReportCode(Sklad);
    r.Account = BoundedReportCode(Vid);
    r.ByWarehouse = Grupa;
    r.MergeLots = ObPartFLag;
    r.Group = BoundedReportCode(Mgr);
    r.Subgroup = BoundedReportCode(MSgr);
    if (r.Account.empty())
        return false;
    auto rows = BuildMaterialMovementRows(firm.Data(), r);
    if (!rows || rows->IsEmpty())
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    RsIdx = 0;
    return true;
}

} // namespace

void RegisterMaterialMovementOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::DvijMat>(
        &DvijMat, server::RightsOfFeatures(
                      {"ReportMaterialMovementMonth", "ReportMaterialMovementPeriod",
                       "ReportMaterialMovementByAccount", "ReportGoodsBySupplierAccounts",
                       "ReportGoodsByCustomerAccounts"}));
}

} // namespace stock
