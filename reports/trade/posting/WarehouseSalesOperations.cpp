// The sales by warehouse with net profit (SpravkaPoSklad) as a dataset stream.
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/TradeOperations.h"
#include "reports/trade/posting/WarehouseSales.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace warehouse_sales_operations {

core::DateTime SalesReportDate(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// BData and EData the period as short dates; Sort 1 by quantity, 2 by net profit, 3 by code.
bool SpravkaPoSklad(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::string& Sklad, const std::string& Nmat, const std::string& BData,
                    const std::string& EData, data::Bytes& RSStream, std::int64_t& RsSize,
                    std::int64_t& RsIdx, const std::int32_t& Sort) {
    RsSize = RsIdx = 0;
    WarehouseSalesQuery q;
    q.From = SalesReportDate(BData);
    q.To = SalesReportDate(EData);
    q.Warehouse = Sklad;
    q.Article = Nmat;
    q.Sort = Sort;
    const auto rows = WarehouseSales(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

} // namespace warehouse_sales_operations

void RegisterWarehouseSalesOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SpravkaPoSklad>(&warehouse_sales_operations::SpravkaPoSklad,
                                          server::RightsOfFeatures({"ReportSalesByWarehouse"}));
}

} // namespace trade
