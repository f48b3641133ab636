// The price analysis table of a period: per article of the chosen price lists the unit cost of
// what the basic-production accounts produced in the period beside the lists' prices, each
// less its list's discount.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/data/FieldDefs.h"

namespace analysis {

// A chosen price list: its code, its name and its discount in percent ("0.00").
struct PriceAnalysisList {
    std::string Code, Name, Percent;
};

struct PriceAnalysisRequest {
    core::DateTime From, To;
    // Empty: every price list of the catalogue, in its order, each with "0.00".
    std::vector<PriceAnalysisList> Lists;
    // The percentage of additional costs of EdCena_Pr.
    double ProcDopR = 0;
};

struct PriceAnalysis {
    std::unique_ptr<data::MemTable> Table;
    std::vector<PriceAnalysisList> Lists; // the lists of the table's columns
    // The period's additional costs over its basic costs in percent; 0 without basic costs.
    double ProcDopR = 0;
};

inline constexpr std::size_t kMaxPriceAnalysisLists = 40;
inline constexpr std::size_t kMaxPriceAnalysisRows = 1000000;

// IdMat, ImeMat, ImeMqrka, Kol, EdCenaOsn, EdCena_Pr, CList_<code> per list, Pr_<code> per
// list, EdCena.
std::vector<data::FieldDef> PriceAnalysisFields(const std::vector<PriceAnalysisList>& lists);

// core::Error "Не е настоено производството 6.30.311" without basic-production accounts; other
// refusals (too many lists or rows, an unknown list) as core::Error in Bulgarian.
PriceAnalysis FillPriceAnalysis(data::Session& db, const PriceAnalysisRequest& request);

// The calculated columns of every article row: EdCena_Pr = EdCenaOsn × (1 + percent / 100) and
// per list CList_ = Pr_ less its discount; a null operand gives null. Rows without IdMat (the
// window's discount row) are left alone.
void ApplyPriceDiscounts(data::MemTable& table, const std::vector<PriceAnalysisList>& lists,
                         double procDop);

// A list price after its discount that lies below the unit cost (both present).
bool BelowUnitCost(const data::Value& listPrice, const data::Value& unitCost);

// "12.5" or "12,5" as a number; nullopt for anything else.
std::optional<double> PercentOf(const std::string& text);

} // namespace analysis
