// The realisation table of a period: one row per goods line of the firm's sales documents and per
// line of its transfers between warehouses, in the columns of the analysis table.
#pragma once
#include <string>

#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

// The request for the documents `doc` ("789,788", the transfers 301 always among them) of the
// period, held to the user's warehouses; core::Error "Невалидна настройка на документите за
// продажба" when the list holds an entry that is no number.
AnalysisFillRequest RealisationRequest(data::Session& db, int user, core::DateTime from,
                                       core::DateTime to, const std::string& doc, bool partidi);

// The table of a request made by RealisationRequest.
AnalysisFill FillRealisationTable(data::Session& db, const AnalysisFillRequest& request);

} // namespace analysis
