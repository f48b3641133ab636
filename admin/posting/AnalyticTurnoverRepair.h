// The comparison of an account's journal with its analytic month turnovers (S_AMS_A values,
// S_AMK_A quantities) and their correction from the journal (RepairAnalyticTurnovers).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class Session;
}
namespace server {
class TServerMethods1Registry;
}

namespace admin {

// One analytic combination of the month whose turnovers do not agree with the journal.
struct TurnoverDifference {
    std::array<std::string, 5> An; // the account's levels, "0" beyond them
    std::int64_t BelK = 0;
    double SDt = 0, SKt = 0, KolDt = 0, KolKt = 0;     // the journal
    double AmsDt = 0, AmsKt = 0, AmkDt = 0, AmkKt = 0; // the turnovers
};

// The combinations of the account and month that disagree: mark 0 on the four sums, mark 2 on
// the quantities, any other mark always. A red line is held negated by both and agrees.
std::vector<TurnoverDifference> CompareAnalyticTurnovers(data::Session& db, int year, int month,
                                                         const std::string& account);
// Sets the month turnovers of every disagreeing combination that has a record to the journal's
// sums, in one transaction; no record is created. The number of combinations corrected.
int RepairAnalyticTurnovers(data::Session& db, int year, int month, const std::string& account);

void RegisterAnalyticTurnoverRepair(server::TServerMethods1Registry& registry);

} // namespace admin
