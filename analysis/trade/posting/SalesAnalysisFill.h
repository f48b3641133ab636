// The build of the sales and purchases analysis table on the server: the stored documents of a
// period, one row per line with its document's values and the names of its codes, and the
// line's value and quantity in the columns of its month.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

// A list of codes a user is held to; when not On, every code passes.
struct AnalysisLimit {
    bool On = false;
    std::set<std::string> Codes;
    bool Allows(const std::string& code) const;
};

struct AnalysisFillRequest {
    core::DateTime From, To;
    std::vector<int> DocTypes; // empty: every type
    int Vid = 1;               // 1 sales, 2 purchases
    bool Partidi = false;      // article codes without their batch
    int FilterIdx = -2;        // 0 partner, 1 partner group, 2 group word, 3 partner number
    std::string FilterValue;
    bool Payments = true; // payments of each document looked up
    // The realisation: goods lines of the sales documents and transfers between warehouses.
    bool Realisation = false;
    AnalysisLimit Warehouses, Users;
};

struct AnalysisFill {
    std::unique_ptr<data::MemTable> Table;
    std::vector<std::string> Messages; // documents left out, with the reason: the user is told
    std::vector<std::string> Notes;    // documents taken with an assumption: for the log
};

// The document types of a "725,9713" list; core::Error naming the entry that is no number.
std::vector<int> ParseAnalysisDocTypes(const std::string& text);

// The user's warehouses (FiltUsrSkl.SKL) and second list (FiltUsrSkl.Prot), unless the firm
// lifts them (setting 5/50/555/105) or names the user among those with full access (3/310/3104/1
// with the list 3/310/3102/102).
void ReadAnalysisLimits(data::Session& db, int user, AnalysisFillRequest& request);

// Builds the table in one read transaction; core::Error when the catalogues or the documents
// cannot be read at all.
AnalysisFill FillSalesAnalysisTable(data::Session& db, const AnalysisFillRequest& request);

} // namespace analysis
