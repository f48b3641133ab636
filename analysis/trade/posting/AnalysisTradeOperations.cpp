// The sales and purchases analysis table of a period, built for one call and returned as a
// stream: nothing is kept on the server after the call.
#include "analysis/trade/posting/AnalysisTradeOperations.h"

#include <cstdint>

#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace analysis {

namespace {

constexpr std::size_t kMaxDocKinds = 400;   // "725,9713,..." as the setting lists them
constexpr std::size_t kMaxFilterValue = 60; // a customer code, a group or a word

// Document kinds: numbers joined by ",".
bool ValidDocKinds(const std::string& doc) {
    if (doc.size() > kMaxDocKinds)
        return false;
    for (char c : doc)
        if (!(c >= '0' && c <= '9') && c != ',' && c != ' ')
            return false;
    return true;
}

bool Popylvane_Tabl_IntrktvProd(const server::CallContext&, server::FirmSession&,
                                const std::string& BData, const std::string& EData,
                                const std::string& Doc, const std::string& /*Table_Name*/,
                                const std::string& /*ISession*/, const std::int32_t& vid,
                                const bool& /*Partidi*/, const std::int32_t& FilterIdx,
                                const std::string& FilterValue, const bool& /*FilterPlateno*/,
                                data::Bytes& ResStream, std::int64_t& ResSize,
                                std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    core::DateTime from, to;
    if (!ParseAnalysisDate(BData, from) || !ParseAnalysisDate(EData, to) || from.value > to.value ||
        PeriodTooLong(from, to) || (vid != 1 && vid != 2) || !ValidDocKinds(Doc) ||
        FilterIdx < -2 || FilterIdx > 3 || FilterValue.size() > kMaxFilterValue)
        return false;
    // The columns of the period; the document families add their lines to it.
    data::MemTable table;
    table.FieldDefs() = SalesAnalysisFields(from, to);
    table.CreateDataSet();
    ResStream = data::SaveDataSetToBytes(table, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

} // namespace

void RegisterAnalysisTradeOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Popylvane_Tabl_IntrktvProd>(&Popylvane_Tabl_IntrktvProd);
}

} // namespace analysis
