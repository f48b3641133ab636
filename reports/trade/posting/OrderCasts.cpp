// The casts of an order read from the stored kit assemblies through their row views, and the
// operation that sends them.
#include "reports/trade/posting/OrderCasts.h"

#include <cmath>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"
#include "warehouse/posting/KitAssemblyRowViews.h"

namespace trade {

namespace {

constexpr int kKitAssemblyNed = 316;
constexpr const char* kScanningMode = "4";
constexpr std::size_t kMaxOrderLength = 20;

namespace kit_head = warehouse::kit_rows;

} // namespace

std::unique_ptr<data::MemTable> OrderCasts(data::Session& db, const std::string& order, int kind) {
    const std::string number = core::Trim(order);
    if (number.empty() || number.size() > kMaxOrderLength)
        throw core::Error("Няма заявка с този номер!");
    if (kind < 1 || kind > 3)
        throw core::Error("Невалиден вид на справката!");
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Partida", data::FieldType::String, 40);
    t->AddFieldDef("Kol", data::FieldType::Float);
    t->AddFieldDef("Zapoved", data::FieldType::String, 40);
    t->CreateDataSet();
    if (kind != kOrderCasts)
        return t;
    ledger::DocumentStore store(db);
    std::size_t documents = 0;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st = db.Db().Prepare("SELECT SAR1, SAR2, Godina, Mesec FROM " +
                                  ledger::ArrayTable(array, "SYS_VD") +
                                  " WHERE NED = ? AND COALESCE(BelStorno, 0) = 0 "
                                  "ORDER BY Godina, Mesec, SAR1, SAR2");
        st.Bind({data::Value(kKitAssemblyNed)});
        while (st.Step()) {
            if (++documents > kMaxOrderCastDocuments)
                throw core::Error("Твърде много документи; справката е прекратена");
            const auto doc =
                store.Find({st.ColumnInt(0), st.ColumnInt(1)}, kKitAssemblyNed,
                           static_cast<int>(st.ColumnInt(2)), static_cast<int>(st.ColumnInt(3)));
            if (!doc || doc->Array != array)
                continue;
            data::MemTable rows;
            data::LoadDataSetFromBytes(store.RecordSet(*doc, {kit_head::kHeader}, false), rows);
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const auto h = kit_head::HeaderRow::FromSud(kit_head::kHeader,
                                                            rows.FieldByName("No").AsLargeInt(),
                                                            rows.FieldByName("SUD").AsString());
                if (core::Trim(h.ProdOperation()) != kScanningMode ||
                    core::Trim(h.ZNum()) != number)
                    continue;
                // The casts are the lines less the kit's own.
                const auto lines = core::TryStrToFloat(core::Trim(h.LineCount()));
                const double kol = std::trunc(lines.value_or(0)) - 1;
                if (kol > 0)
                    t->AppendRecord({data::Value(core::Trim(h.KitMat())), data::Value(kol),
                                     data::Value(core::Trim(h.CardOrder()))});
            }
        }
    }
    t->First();
    return t;
}

namespace {

bool OrderSamplesScrapCasts(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                            const std::string& NZaqvka, const std::int32_t& Vid,
                            data::Bytes& ResCDS, std::int64_t& ResSize) {
    ResCDS.clear();
    ResSize = 0;
    const auto rows = OrderCasts(firm.Data(), NZaqvka, Vid);
    ResCDS = data::SaveDataSetToBytes(*rows);
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

} // namespace

void RegisterOrderCastsOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::OrderSamplesScrapCasts>(
        &OrderSamplesScrapCasts, server::RightsOfFeatures({"ReportOrderSamplesScrapCasts"}));
}

} // namespace trade
