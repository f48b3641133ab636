// The price-change document (605) on the server: no postings; its store writes each line's new
// price into the price list (PricesMat keeps one current price per article and list), keeping the
// price before in PricesMat_History, and its reversal puts the prices before back.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "platform/core/DateTime.h"

namespace warehouse {

inline constexpr int kPriceChangeNed = 605;
// The register of the document numbers (DBSys) and the counter they are drawn from.
inline constexpr const char* kPriceChangeRegister = "Prom_Cen";
inline constexpr const char* kPriceChangeCounter = "PromCenCount";
// The most lines one document takes.
inline constexpr std::size_t kMaxPriceChangeLines = 5000;

// One new price as the window and the rows carry it.
struct PriceChangeLine {
    std::string PriceList, PriceListName, IdMat, MatName;
    double NewPrice = 0;
    std::string Valuta;
    std::string FromDate; // "dd.MM.yyyy"
};

// What a line's refusal is about, and its message.
enum class PriceLineField { PriceList, Article, Price, Currency, FromDate };
struct PriceLineProblem {
    PriceLineField Field;
    std::string Text;
};

// The refusal of a line whose fields are missing or do not read, without looking anything up:
// no price list, no article, a price not above 0, no currency, a "Валида от" that is no date or
// lies after the document's date. nullopt when the line is complete.
std::optional<PriceLineProblem> PriceLineRefusal(const PriceChangeLine& line,
                                                 std::optional<core::DateTime> docDate);

// Posting it needs the right of feature 1/703/605; no postings.
ledger::DocumentType PriceChangeType();

// Registers the type with the document store.
void RegisterPriceChangeType();

} // namespace warehouse
