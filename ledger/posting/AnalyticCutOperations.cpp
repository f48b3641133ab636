// The server's analytic cut of an account (RazrezAN): the heads and the lines as two streams.
#include "ledger/posting/AnalyticCuts.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

bool RazrezAN(const server::CallContext& /*ctx*/, server::FirmSession& firm,
              const std::int32_t& godina, const std::int32_t& mesec, const std::string& Smetka,
              const std::string& An1, const std::string& An2, const std::string& An3,
              const std::string& An4, const std::string& An5, const std::string& SAn1,
              const std::string& SAn2, const std::string& SAn3, const std::string& SAn4,
              const std::string& SAn5, const std::int32_t& KolOp, const std::int32_t& Op,
              const std::int32_t& /*AR*/, data::Bytes& HeadStream, data::Bytes& BodyStream,
              std::string& HeadIdx, std::string& BodyIdx, std::int64_t& HSize, std::int64_t& BSize,
              std::int64_t& HSIdx, std::int64_t& BSIdx, const bool& Period,
              const std::int32_t& MesecDO) {
    AnalyticCutRequest r;
    r.Year = godina;
    r.Month = mesec;
    r.MonthTo = MesecDO;
    r.Period = Period;
    r.Account = Smetka;
    r.Cut = {An1, An2, An3, An4, An5};
    r.Codes = {SAn1, SAn2, SAn3, SAn4, SAn5};
    r.Kind = KolOp;
    r.Filter = Op;
    const AnalyticCut cut = ComputeAnalyticCut(firm.Data(), r);
    if (cut.Bodies->RecordCount() == 0)
        return false;
    HeadStream = data::SaveDataSetToBytes(*cut.Heads);
    BodyStream = data::SaveDataSetToBytes(*cut.Bodies);
    HeadIdx = cut.HeadIdx;
    BodyIdx = cut.BodyIdx;
    HSize = static_cast<std::int64_t>(HeadStream.size());
    BSize = static_cast<std::int64_t>(BodyStream.size());
    HSIdx = 0;
    BSIdx = 0;
    return true;
}

} // namespace

void RegisterAnalyticCutOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::RazrezAN>(
        &RazrezAN, server::RightsOfFeatures({"AskAnalyticReport", "AskAnalyticCutByMonth",
                                             "AskAnalyticCutByPeriod", "ReportUpiTurnover"}));
}

} // namespace ledger
