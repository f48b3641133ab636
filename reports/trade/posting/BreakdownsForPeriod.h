// The breakdowns of a period: for every broken-down article the components it gave, their
// quantity and value, each one's share of the article's quantity and its unit price.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct BreakdownPeriodQuery {
    core::DateTime From{}, To{};
    std::string Item;     // article code or its beginning; empty: every article
    std::string Supplier; // the head's contractor; empty: any
    bool NoLots = false;  // codes without their lot suffix
};

// The longest item or supplier code the report takes.
inline constexpr int kMaxBreakdownCode = 30;

// Rows ordered by article and component: ID_Glava, ID_Mat, Mat_Name, ID_Miarka (0 when the
// unit is not a number), Kol, Stoinost, Kol_Gl and Stoinost_Gl (the article's quantity and
// value over the period's documents), Share (Kol / Kol_Gl * 100) and EdCena (Stoinost / Kol),
// both 0 where the divisor is 0. Reads the non-reversed breakdowns (314, 315) of both arrays
// dated in the period; a code longer than kMaxBreakdownCode is refused (core::Error).
std::unique_ptr<data::MemTable> BreakdownsForPeriod(data::Session& db,
                                                    const BreakdownPeriodQuery& q);

// Share of a component in its article's quantity and its unit price, 0 where the divisor is 0.
double BreakdownSharePercent(double kol, double kolGl);
double BreakdownPrice(double value, double kol);

// The code without the lot suffix after its last ".".
std::string WithoutLot(const std::string& code);

} // namespace trade
