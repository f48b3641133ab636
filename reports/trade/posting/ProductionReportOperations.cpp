// The production reports' operations: the breakdowns of a period (Razpad_Period) and the items
// produced in a period (FindProizv), each as a dataset stream.
#include <string>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/BreakdownsForPeriod.h"
#include "reports/trade/posting/ProducedItems.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

// A date, or a date and time of which the date counts.
core::DateTime ReportDate(const std::string& text) {
    const std::string t = core::Trim(text);
    const auto date = ledger::ParseDocumentDate(t.substr(0, t.find(' ')));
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
    q.From = ReportDate(DataB);
    q.To = ReportDate(DataE);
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

// ISession: the group and subgroup (ProducedItemsSelection); Vid 1 semi-products, 2 items; OB 1
// summed, 2 per order; Seb the cost basis, the same stored value for each.
bool FindProizv(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                const std::string& ISession, const std::string& BData, const std::string& EData,
                const std::string& Zveno, const std::int32_t& Vid, const std::int32_t& OB,
                const std::int32_t& Seb, data::Bytes& RSStream, std::int64_t& RsSize,
                std::int64_t& RsIdx) {
    RsSize = RsIdx = 0;
    if ((Vid != 1 && Vid != 2) || (OB != 1 && OB != 2) || Seb < 0 || Seb > 3)
        throw core::Error("Невалиден вид на справката!");
    ProducedItemsQuery q;
    q.From = ReportDate(BData);
    q.To = ReportDate(EData);
    q.Workshop = core::Trim(Zveno);
    ParseProducedItemsSelection(ISession, q.Group, q.Subgroup);
    q.Vid = Vid;
    q.OB = OB;
    const auto rows = ProducedItems(firm.Data(), q);
    if (rows->RecordCount() == 0)
        return false;
    RSStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    return true;
}

} // namespace

void RegisterProductionReportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Razpad_Period>(&Razpad_Period,
                                         server::RightsOfFeatures({"ReportBreakdownsForPeriod"}));
    registry.Register<op::FindProizv>(&FindProizv,
                                      server::RightsOfFeatures({"ReportProducedItems"}));
}

} // namespace trade
