// The realisation table: the sales analysis's build over the realisation's kinds of rows.
#include "analysis/trade/posting/RealisationFill.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "warehouse/posting/TransferPosting.h"

namespace analysis {

AnalysisFillRequest RealisationRequest(data::Session& db, int user, core::DateTime from,
                                       core::DateTime to, const std::string& doc, bool partidi) {
    AnalysisFillRequest r;
    try {
        r.DocTypes = ParseAnalysisDocTypes(doc);
    } catch (const core::Error&) {
        throw core::Error("Невалидна настройка на документите за продажба");
    }
    // Without the transfers the list would be empty, and an empty list is every type.
    if (std::find(r.DocTypes.begin(), r.DocTypes.end(), warehouse::kTransferNed) ==
        r.DocTypes.end())
        r.DocTypes.push_back(warehouse::kTransferNed);
    r.From = from;
    r.To = to;
    r.Vid = 1;
    r.Partidi = partidi;
    r.Payments = true;
    r.Realisation = true;
    ReadAnalysisLimits(db, user, r);
    r.Users = {}; // the realisation is held to the warehouses only
    return r;
}

AnalysisFill FillRealisationTable(data::Session& db, const AnalysisFillRequest& request) {
    return FillSalesAnalysisTable(db, request);
}

} // namespace analysis
