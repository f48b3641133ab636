// The server's statement operations: the balance sheet (CalcBalans), the income statement
// (CalcOtchetPR), the cash-flow statement (CalcOtchetPP), the results of a unit
// (CalcUnitResults) and the annexes (CalcAnnex), each built whole as one result stream.
#include "ledger/posting/FinancialStatements.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

void CheckPeriod(int month, int year) {
    if (month < 1 || month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(month));
    if (year > 9999)
        throw core::Error("Невалидна година: " + std::to_string(year));
}

bool CalcBalans(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                const std::int32_t& mesec, const std::string& KLON, std::string& Nastr,
                data::Bytes& RsStream, std::int64_t& RsSize, std::int64_t& RsIdx,
                const std::int32_t& Godina, const std::int32_t& Lang, const std::int32_t& Nstr) {
    CheckPeriod(mesec, Godina);
    BalanceSheetRequest r;
    r.Month = mesec;
    r.Year = Godina;
    r.Branch = KLON;
    r.SettingIndex = Nstr;
    r.Language = Lang;
    const auto rows = BuildBalanceSheet(firm.Data(), r, Nastr);
    RsStream = data::SaveDataSetToBytes(*rows);
    RsSize = static_cast<std::int64_t>(RsStream.size());
    RsIdx = 0;
    return true;
}

bool CalcOtchetPR(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                  const std::int32_t& mesec, const std::string& KLON, data::Bytes& RSStream,
                  std::int64_t& RSSize, std::int64_t& RSIdx, const std::int32_t& /*Vid*/,
                  const std::int32_t& Godina, const std::int32_t& LNG, const std::string& Nastr) {
    CheckPeriod(mesec, Godina);
    IncomeStatementRequest r;
    r.Month = mesec;
    r.Year = Godina;
    r.Branch = KLON;
    r.TableName = Nastr;
    r.Language = LNG;
    const auto rows = BuildIncomeStatement(firm.Data(), r);
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    RSIdx = 0;
    return true;
}

bool CalcOtchetPP(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                  const std::int32_t& mesec, const std::string& KLON, data::Bytes& RSStream,
                  std::int64_t& RSSize, std::int64_t& RSIdx, const std::int32_t& Vid,
                  const std::int32_t& Godina) {
    CheckPeriod(mesec, Godina);
    CashFlowRequest r;
    r.Month = mesec;
    r.Year = Godina;
    r.Branch = KLON;
    r.Kind = Vid == 1 ? 1 : 0;
    const auto rows = BuildCashFlowStatement(firm.Data(), r);
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    RSIdx = 0;
    return true;
}

bool CalcUnitResults(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                     const std::int32_t& Kind, const std::int32_t& Mesec,
                     const std::int32_t& Godina, const std::string& Unit,
                     const std::string& TableName, data::Bytes& RSStream, std::int64_t& RSSize,
                     std::int64_t& RSIdx) {
    if (Kind != 831 && Kind != 832)
        throw core::Error("Невалиден вид на справката: " + std::to_string(Kind));
    CheckPeriod(Mesec, Godina);
    UnitResultsRequest r;
    r.Month = Mesec;
    r.Year = Godina;
    r.Unit = Unit;
    r.TableName = TableName;
    const auto rows = BuildUnitResults(firm.Data(), r);
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    RSIdx = 0;
    return true;
}

bool CalcAnnex(const server::CallContext& /*ctx*/, server::FirmSession& firm,
               const std::int32_t& Kind, const std::string& TableName, const std::int32_t& Mesec,
               const std::int32_t& Godina, const std::string& Branch, const std::int32_t& Language,
               const std::int32_t& Units, data::Bytes& RSStream, std::int64_t& RSSize,
               std::int64_t& RSIdx) {
    CheckPeriod(Mesec, Godina);
    AnnexRequest r;
    r.Kind = Kind;
    r.TableName = TableName;
    r.Month = Mesec;
    r.Year = Godina;
    r.Branch = Branch;
    r.Language = Language;
    r.Units = Units;
    const auto rows = BuildAnnex(firm.Data(), r);
    RSStream = data::SaveDataSetToBytes(*rows);
    RSSize = static_cast<std::int64_t>(RSStream.size());
    RSIdx = 0;
    return true;
}

} // namespace

void RegisterFinancialStatementOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::CalcBalans>(&CalcBalans, server::RightsOfFeatures({"PrintBalanceSheet"}));
    registry.Register<op::CalcOtchetPR>(&CalcOtchetPR,
                                        server::RightsOfFeatures({"PrintIncomeStatement"}));
    registry.Register<op::CalcOtchetPP>(&CalcOtchetPP,
                                        server::RightsOfFeatures({"PrintCashFlowStatement"}));
    registry.Register<op::CalcUnitResults>(&CalcUnitResults,
                                           server::RightsOfFeatures({"ReportUnitEconomicResults"}));
    registry.Register<op::CalcAnnex>(&CalcAnnex,
                                     server::RightsOfFeatures({"PrintAnnualStatementSchedule"}));
}

} // namespace ledger
