// The analytic cut of an account's turnovers: the analytic turnovers of both arrays summed by
// the account and the codes of the chosen order of analytic levels, the sheet's five column
// pairs per line, the zero-balance filter, and the heads over the upper levels of the cut.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace ledger {

struct AnalyticCutRequest {
    int Year = 0;
    int Month = 0;    // the month, or the first month of a period
    int MonthTo = 12; // the last month of a period
    bool Period = false;
    std::string Account;            // empty: every account with enough levels
    std::array<std::string, 5> Cut; // "An1".."An5" in the cut's order, empty from the first unused
    std::array<std::string, 5> Codes; // the code each level An1..An5 must have; empty: any
    int Kind = 1;                     // 1 value, 2 quantity, 3 value and quantity
    int Filter = 1;                   // 1 all, 2 without old zero balances, 3 without zero balances
};

// Bodies: Smetka, the cut levels, the last level's KodText and Text (left empty for the
// workstation to name), DtNach, KtNach, DtM1 .. KtM4 (with Kind 3 the quantities, then the
// values as DtNachSt .. KtM4St). Heads: Smetka, MS_Text, each upper level with its KodText and
// Text, the sums of DtNach, KtNach, DtM2 .. KtM4 over all its lines (before the zero-balance
// filter); a head left without lines by the filter is left out. The index texts name the key
// fields after "@".
struct AnalyticCut {
    std::unique_ptr<data::MemTable> Heads, Bodies;
    std::string HeadIdx, BodyIdx;
};

// Throws core::Error: "Не е зададено нито едно аналитично ниво." without a first level, and for
// a level that is not An1..An5 or repeats, a month outside 1..12 or a kind or filter unknown.
AnalyticCut ComputeAnalyticCut(data::Session& db, const AnalyticCutRequest& request);

// "AnNKodText"/"AnNText": the fields of a level's names.
std::string LevelKodTextField(const std::string& level);
std::string LevelTextField(const std::string& level);

} // namespace ledger
