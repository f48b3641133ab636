// The low-value items' stock at a date and the NalKumData_MMP operation that sends it.
#include "reports/trade/posting/LowValueItemsStock.h"

#include <map>
#include <utility>

#include "ledger/posting/StockAvailability.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

constexpr const char* kLowValueKind = "MMP";

// The names of one catalogue of DBKart, each code read once.
class CatalogNames {
public:
    CatalogNames(data::Session& db, const char* table)
        : lookup_(db.Db().Prepare(std::string("SELECT Text_Text FROM DBKart.") + table +
                                  " WHERE Id = ?")) {}

    const std::string& Of(const std::string& code) {
        auto it = names_.find(code);
        if (it != names_.end())
            return it->second;
        lookup_.Reset();
        lookup_.ClearBindings();
        lookup_.Bind({data::Value(code)});
        return names_.emplace(code, lookup_.Step() ? lookup_.ColumnText(0) : std::string())
            .first->second;
    }

private:
    data::Statement lookup_;
    std::map<std::string, std::string> names_;
};

} // namespace

std::unique_ptr<data::MemTable> LowValueItemsStock(data::Session& db, const LowValueItemsQuery& q) {
    ledger::StockAtDateRequest r;
    r.Subject = kLowValueKind;
    r.Warehouse = core::Trim(q.Holders);
    r.Article = core::Trim(q.Item);
    r.ThirdLevel = core::Trim(q.Unit);
    r.Date = q.Date;
    r.WithNames = true;
    r.ByThirdLevel = true;
    const auto rows = ledger::StockAtDate(db, r);

    auto t = std::make_unique<data::MemTable>();
    using T = data::FieldType;
    t->AddFieldDef("Smetka", T::String, 30);
    for (const char* f : {"Mol", "Sklad", "Zveno", "NoMat"})
        t->AddFieldDef(f, T::String, 30);
    t->AddFieldDef("MatName", T::String, 120);
    t->AddFieldDef("Measure_name", T::String, 20);
    t->AddFieldDef("NalKol", T::Float);
    t->AddFieldDef("NalSum", T::Float);
    for (const char* f : {"Mol_NAME", "SKLD_NAME", "Zv_Name"})
        t->AddFieldDef(f, T::String, 120);
    t->CreateDataSet();
    CatalogNames mols(db, "Mol"), units(db, "Zvena");
    for (const auto& row : rows)
        t->AppendRecord(
            {data::Value(row.Account), data::Value(row.Warehouse), data::Value(row.Warehouse),
             data::Value(row.ThirdLevel), data::Value(row.Article), data::Value(row.Name),
             data::Value(row.Unit), data::Value(row.Qty), data::Value(row.Value),
             data::Value(mols.Of(row.Warehouse)), data::Value(row.WarehouseName),
             data::Value(row.ThirdLevel.empty() ? std::string() : units.Of(row.ThirdLevel))});
    return t;
}

namespace {

// Skl: the person or warehouse codes; Zveno: the unit; batches are always merged under their item.
bool NalKumData_MMP(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::string& Skl, const std::string& Mat, const std::string& Zveno,
                    const std::string& KumData, data::Bytes& ResCDS, std::int64_t& ResSize,
                    std::int64_t& ResIdx, const bool& /*ObPartidi*/, const std::string& /*SID*/,
                    const bool& /*PopylvanePoleta*/) {
    ResCDS.clear();
    ResSize = ResIdx = 0;
    const auto date = core::TryStrToDate(core::Trim(KumData));
    if (!date)
        throw core::Error("Невалидна дата: " + KumData);
    LowValueItemsQuery q;
    q.Holders = Skl;
    q.Item = Mat;
    q.Unit = Zveno;
    q.Date = *date;
    const auto rows = LowValueItemsStock(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    ResCDS = data::SaveDataSetToBytes(*rows);
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

} // namespace

void RegisterLowValueItemsOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::NalKumData_MMP>(&NalKumData_MMP,
                                          server::RightsOfFeatures({"ReportLowValueItemsStock"}));
}

} // namespace trade
