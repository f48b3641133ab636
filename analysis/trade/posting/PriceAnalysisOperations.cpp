// The price analysis table of a period, built for one call from the lists the workstation
// names ("@@" between the items) and returned as a stream with the lists as they were used.
#include "analysis/trade/posting/PriceAnalysisOperations.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/trade/posting/PriceAnalysisFill.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace analysis {

namespace {

constexpr std::size_t kMaxListText = 8000; // the three "@@" texts, each

std::vector<std::string> AtAtItems(const std::string& text) {
    std::vector<std::string> out;
    if (core::Trim(text).empty())
        return out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find("@@", from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
    return out;
}

std::string AtAtText(const std::vector<PriceAnalysisList>& lists,
                     std::string PriceAnalysisList::*part) {
    std::string out;
    for (std::size_t i = 0; i < lists.size(); ++i)
        out += (i ? "@@" : "") + lists[i].*part;
    return out;
}

// The unit costs of the period's production against the chosen price lists, for the holders of
// the window's right. The lists come back completed (every list when none was given).
bool Popylvane_Tabl_InteraktivCeni(const server::CallContext& ctx, server::FirmSession& firm,
                                   const bool& /*Zarejda_Mat*/, const bool& /*Zarejda_Ceni*/,
                                   const std::string& BDate, const std::string& EDate,
                                   std::string& SCeni, std::string& SCeniName,
                                   std::string& SProcent, bool& DopRazh, double& ProcDopR,
                                   data::Bytes& RSStream, std::int64_t& RsSize,
                                   std::int64_t& RsIdx) {
    RSStream.clear();
    RsSize = -4;
    RsIdx = -1;
    DopRazh = false;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    if (!firm.IsAdmin() && !firm.HasRight(3, 310, 3111))
        throw core::Error("Нямате право да преглеждате анализа на цените!");
    PriceAnalysisRequest request;
    if (!ParseAnalysisDate(BDate, request.From) || !ParseAnalysisDate(EDate, request.To) ||
        request.From.value > request.To.value)
        throw core::Error("Невалиден период!");
    if (PeriodTooLong(request.From, request.To))
        throw core::Error("Периодът е твърде дълъг");
    if (SCeni.size() > kMaxListText || SCeniName.size() > kMaxListText ||
        SProcent.size() > kMaxListText)
        return false;
    const std::vector<std::string> codes = AtAtItems(SCeni), names = AtAtItems(SCeniName),
                                   percents = AtAtItems(SProcent);
    if (codes.size() > kMaxPriceAnalysisLists)
        return false;
    for (std::size_t i = 0; i < codes.size(); ++i)
        request.Lists.push_back({core::Trim(codes[i]), i < names.size() ? names[i] : "",
                                 i < percents.size() ? percents[i] : "0.00"});
    request.ProcDopR = ProcDopR;
    PriceAnalysis fill = FillPriceAnalysis(firm.Data(), request);
    SCeni = AtAtText(fill.Lists, &PriceAnalysisList::Code);
    SCeniName = AtAtText(fill.Lists, &PriceAnalysisList::Name);
    SProcent = AtAtText(fill.Lists, &PriceAnalysisList::Percent);
    ProcDopR = fill.ProcDopR;
    RSStream = data::SaveDataSetToBytes(*fill.Table, true);
    RsSize = static_cast<std::int64_t>(RSStream.size());
    RsIdx = 0;
    return true;
}

} // namespace

void RegisterPriceAnalysisOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Popylvane_Tabl_InteraktivCeni>(
        &Popylvane_Tabl_InteraktivCeni, server::RightsOfFeatures({"TInterCeni_Frm"}));
}

} // namespace analysis
