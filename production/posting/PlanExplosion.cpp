// The preliminary plan's explosion level and stocks on the server: prepared, bound statements
// reused across the level's rows; each code's catalogue row and recipe test asked once per call.
#include "production/posting/PlanExplosion.h"

#include <cmath>
#include <exception>
#include <optional>

#include "ledger/posting/StockAvailability.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace production {

namespace {

constexpr std::size_t kMaxPlanCodeChars = 60;

double PlanHalfEven6(double v) {
    // nearbyint rounds half to even in the default rounding mode.
    return std::nearbyint(v * 1e6) / 1e6;
}

struct PlanCatalogRow {
    bool InMat = false, HasRecipe = false;
    std::string Name, Unit, UnitName, Account;
};

class PlanReads {
public:
    explicit PlanReads(data::Database& d)
        : batch_(d.Prepare("SELECT Rec_Kol FROM DBProd.Recepti WHERE IzdelieID = ?1 AND "
                           "ReceptaID = ?2")),
          lines_(d.Prepare("SELECT NeedID, Need_KolBrutto FROM DBProd.RecNeeds WHERE IzdelieID "
                           "= ?1 AND ReceptaID = ?2 ORDER BY NoRed")),
          // The catalogue row (when there is one) and the recipe test in one read.
          item_(d.Prepare("SELECT m.Id IS NOT NULL, m.Text_Text, m.FirstMr, m.Smetka, "
                          "u.TextS_Text, EXISTS (SELECT 1 FROM DBProd.Recepti r WHERE "
                          "r.IzdelieID = k.Id) FROM (SELECT ?1 AS Id) k LEFT JOIN DBKart.Mat m "
                          "ON m.Id = k.Id LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr")) {}

    // The recipe's batch: 1 when it cannot be read, nothing for 0.
    std::optional<double> Batch(const std::string& code, const std::string& recipe) {
        batch_.Reset();
        batch_.Bind({data::Value(code), data::Value(recipe)});
        double kol = 1;
        if (batch_.Step() && !batch_.ColumnIsNull(0)) {
            const double v =
                core::ParseAmountDef(core::Trim(batch_.ColumnText(0)), core::kNotANumber);
            if (v != core::kNotANumber)
                kol = v;
        }
        batch_.Reset();
        if (std::fabs(kol) < 1e-12)
            return std::nullopt;
        return kol;
    }

    template <class F> void Lines(const std::string& code, const std::string& recipe, F&& each) {
        lines_.Reset();
        lines_.Bind({data::Value(code), data::Value(recipe)});
        while (lines_.Step())
            each(core::Trim(lines_.ColumnText(0)),
                 lines_.ColumnIsNull(1) ? 0.0 : lines_.ColumnDouble(1));
        lines_.Reset();
    }

    const PlanCatalogRow& Item(const std::string& code) {
        auto it = items_.find(code);
        if (it != items_.end())
            return it->second;
        PlanCatalogRow row;
        item_.Reset();
        item_.Bind({data::Value(code)});
        if (item_.Step()) {
            row.InMat = item_.ColumnInt(0) != 0;
            row.Name = core::Trim(item_.ColumnText(1));
            row.Unit = core::Trim(item_.ColumnText(2));
            row.Account = core::Trim(item_.ColumnText(3));
            row.UnitName = core::Trim(item_.ColumnText(4));
            row.HasRecipe = item_.ColumnInt(5) != 0;
        }
        item_.Reset();
        return items_.emplace(code, std::move(row)).first->second;
    }

private:
    data::Statement batch_, lines_, item_;
    std::map<std::string, PlanCatalogRow> items_;
};

void PlanStock(data::Session& db, const char* kind, core::DateTime date,
               const std::string& warehouses, std::map<std::string, double>& into) {
    ledger::StockAtDateRequest r;
    r.Subject = kind;
    r.Warehouse = core::Trim(warehouses);
    r.Date = date;
    r.ByBatches = true;
    try {
        for (const auto& row : ledger::StockAtDate(db, r))
            into[core::Trim(row.Article)] += row.Qty;
    } catch (const std::exception& e) {
        if (data::StoreErrorMessage(e))
            throw; // told by its cause
        throw core::Error("Наличностите не могат да бъдат прочетени: " + std::string(e.what()));
    }
}

bool Prod_ExplodeLevel(const server::CallContext&, server::FirmSession& firm,
                       const data::Bytes& Rows, const std::int64_t&, data::Bytes& Result,
                       std::int64_t& ResultSize, std::string& Msg) {
    Result.clear();
    ResultSize = 0;
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    std::vector<ExplodeInput> rows;
    try {
        data::MemTable in;
        data::LoadDataSetFromBytes(Rows, in);
        if (static_cast<std::size_t>(in.RecordCount()) > kMaxExplodeRows)
            throw core::Error("Твърде много редове за разгъване");
        for (in.First(); !in.Eof(); in.Next()) {
            ExplodeInput r;
            r.Src = in.FieldByName("Src").AsLargeInt();
            r.Code = core::Trim(in.FieldByName("Code").AsString());
            r.Recipe = core::Trim(in.FieldByName("Recipe").AsString());
            r.Kol = in.FieldByName("Kol").AsFloat();
            if (r.Code.size() > kMaxPlanCodeChars || r.Recipe.size() > kMaxPlanCodeChars ||
                !std::isfinite(r.Kol))
                throw core::Error("Невалиден ред за разгъване");
            rows.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        firm.Log("Prod_ExplodeLevel", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    const auto lines = ExplodeLevel(firm.Data(), rows, Msg);
    data::MemTable t;
    t.AddFieldDef("Src", data::FieldType::LargeInt);
    for (const char* f : {"ID", "ZID", "RD"})
        t.AddFieldDef(f, data::FieldType::String, 60);
    for (const char* f : {"RKOL", "Koef", "NKol"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("MatName", data::FieldType::String, 250);
    for (const char* f : {"Mrk", "MrName", "Smetka"})
        t.AddFieldDef(f, data::FieldType::String, 40);
    t.AddFieldDef("SFL", data::FieldType::Integer);
    t.AddFieldDef("InMat", data::FieldType::Integer);
    t.CreateDataSet();
    for (const auto& l : lines)
        t.AppendRecord({l.Src, l.ID, l.ZID, l.RD, l.RKOL, l.Koef, l.NKol, l.MatName, l.Mrk,
                        l.MrName, l.Smetka, l.HasRecipe ? 1 : 0, l.InMat ? 1 : 0});
    Result = data::SaveDataSetToBytes(t);
    ResultSize = static_cast<std::int64_t>(Result.size());
    return true;
}

bool Prod_PlanStocks(const server::CallContext&, server::FirmSession& firm,
                     const core::DateTime& Data, const std::string& MatSklad,
                     const std::string& NzpSklad, const std::string& PriceList, data::Bytes& Result,
                     std::int64_t& ResultSize, std::string& Msg) {
    Result.clear();
    ResultSize = 0;
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    PlanStockTables s;
    try {
        s = ReadPlanStockTables(firm.Data(), Data, MatSklad, NzpSklad, PriceList);
    } catch (const std::exception& e) {
        firm.Log("Prod_PlanStocks", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    data::MemTable t;
    t.AddFieldDef("Kind", data::FieldType::String, 4);
    t.AddFieldDef("Code", data::FieldType::String, 60);
    t.AddFieldDef("Value", data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& [kind, m] :
         {std::pair<const char*, const std::map<std::string, double>*>{"M", &s.Materials},
          {"NZP", &s.Wip},
          {"P", &s.Prices}})
        for (const auto& [code, v] : *m)
            t.AppendRecord({std::string(kind), code, v});
    Result = data::SaveDataSetToBytes(t);
    ResultSize = static_cast<std::int64_t>(Result.size());
    return true;
}

bool Prod_OpenOrderQuantities(const server::CallContext&, server::FirmSession& firm,
                              const core::DateTime& From, const core::DateTime& To,
                              const std::string& Customer, const std::string& Material,
                              data::Bytes& Result, std::int64_t& ResultSize) {
    Result.clear();
    ResultSize = 0;
    if (!firm.LoggedIn())
        return false;
    const std::string cust = core::Trim(Customer), mat = core::Trim(Material);
    if (cust.size() > kMaxPlanCodeChars || mat.size() > kMaxPlanCodeChars)
        return false;
    data::MemTable t;
    t.AddFieldDef("St", data::FieldType::String, 40);
    for (const char* f : {"ZKol", "ZSt", "DKol", "DSt"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    auto q = firm.Data().Db().Prepare(
        "SELECT B.St, SUM(B.ZKol), SUM(B.ZSt), SUM(B.DKol), SUM(B.DSt) FROM DBSys.F_Zaiavki A "
        "JOIN DBSys.ZaiaveniKol B ON B.NDoc = A.NDoc WHERE A.Data BETWEEN ?1 AND ?2 AND (?3 = '' "
        "OR A.NCust = ?3) AND (?4 = '' OR B.St = ?4) GROUP BY B.St ORDER BY B.St");
    q.Bind({data::Value(core::ToIsoDate(From)), data::Value(core::ToIsoDate(To)), data::Value(cust),
            data::Value(mat)});
    const auto num = [&q](int i) { return q.ColumnIsNull(i) ? 0.0 : q.ColumnDouble(i); };
    while (q.Step())
        t.AppendRecord({q.ColumnText(0), num(1), num(2), num(3), num(4)});
    Result = data::SaveDataSetToBytes(t);
    ResultSize = static_cast<std::int64_t>(Result.size());
    return true;
}

} // namespace

std::vector<ExplodedLine> ExplodeLevel(data::Session& db, const std::vector<ExplodeInput>& rows,
                                       std::string& refused) {
    PlanReads reads(db.Db());
    std::vector<ExplodedLine> out;
    for (const ExplodeInput& in : rows) {
        const auto batch = reads.Batch(in.Code, in.Recipe);
        if (!batch) {
            if (refused.empty())
                refused = "Рецепта " + in.Code + "/" + in.Recipe + " има количество 0!";
            continue;
        }
        const double koef = PlanHalfEven6(in.Kol / *batch);
        reads.Lines(in.Code, in.Recipe, [&](const std::string& id, double kol) {
            ExplodedLine l;
            l.Src = in.Src;
            l.ID = id;
            l.ZID = in.Code;
            l.RD = in.Recipe;
            l.RKOL = kol;
            l.Koef = koef;
            l.NKol = kol * koef;
            out.push_back(std::move(l));
        });
    }
    for (ExplodedLine& l : out) {
        const PlanCatalogRow& item = reads.Item(l.ID);
        l.InMat = item.InMat;
        l.HasRecipe = item.HasRecipe;
        l.MatName = item.Name;
        l.Mrk = item.Unit;
        l.MrName = item.UnitName;
        l.Smetka = item.Account;
    }
    return out;
}

PlanStockTables ReadPlanStockTables(data::Session& db, core::DateTime date,
                                    const std::string& materialWarehouses,
                                    const std::string& wipWarehouses,
                                    const std::string& priceList) {
    PlanStockTables s;
    data::Database& d = db.Db();
    const std::string list = core::Trim(priceList);
    if (!list.empty() && d.QueryValue("SELECT 1 FROM DBKart.Prices WHERE Id = ?1", {list}).IsNull())
        throw core::Error("Липсва такъв вид цена!");
    PlanStock(db, "M", date, materialWarehouses, s.Materials);
    PlanStock(db, "NZP", date, wipWarehouses, s.Wip);
    if (!list.empty()) {
        auto prices = d.Prepare("SELECT IdMat, Price FROM DBKart.PricesMat WHERE Id = ?1");
        prices.Bind({data::Value(list)});
        while (prices.Step())
            s.Prices[core::Trim(prices.ColumnText(0))] =
                prices.ColumnIsNull(1) ? 0.0 : prices.ColumnDouble(1);
    }
    return s;
}

void RegisterPlanOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Prod_ExplodeLevel>(&Prod_ExplodeLevel);
    registry.Register<op::Prod_PlanStocks>(
        &Prod_PlanStocks, server::RightsOfFeatures({"TPrPlanProiz", "RunMaterialNeedsPlan"}));
    registry.Register<op::Prod_OpenOrderQuantities>(&Prod_OpenOrderQuantities,
                                                    server::RightsOfFeatures({"TPrPlanProiz"}));
}

} // namespace production
