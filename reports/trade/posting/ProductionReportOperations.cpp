// The production reports' operations: the breakdowns of a period (Razpad_Period) as a dataset
// stream.
#include <string>

#include "ledger/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/BreakdownsForPeriod.h"
#include "reports/trade/posting/TradeOperations.h"

namespace trade {

namespace {

core::DateTime DateArgument(const std::string& text) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw core::Error("Невалидна дата!");
    return *date;
}

// NMat: the article or its beginning; Kl: the contractor; Partidi: codes without their lots.
bool Razpad_Period(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                   const std::string& DataB, const std::string& DataE, const std::string& NMat,
                   const std::string& Kl, const bool& Partidi, data::Bytes& RSStream,
                   std::int64_t& RsSize, std::int64_t& RsIdx) {
    RsSize = RsIdx = 0;
    BreakdownPeriodQuery q;
    q.From = DateArgument(DataB);
    q.To = DateArgument(DataE);
    q.Item = NMat;
    q.Supplier = Kl;
    q.NoLots = Partidi;
    const auto rows = BreakdownsForPeriod(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

} // namespace

void RegisterProductionReportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Razpad_Period>(&Razpad_Period);
}

} // namespace trade
