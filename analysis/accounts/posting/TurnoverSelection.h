// What one level of the account turnover analysis is asked for: the level, the drill-down path
// and the selection taken from the rows on the way, as the window sends it to the server.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace analysis {

// Bits of the drill-down path (Flag).
constexpr int kFlagDates = 1;
constexpr int kFlagLedger = 2;
constexpr int kFlagAnalytic = 4;
constexpr int kFlagChrono = 8;
constexpr int kFlagMonths = 16;
constexpr int kFlagGroups = 32;

struct TurnoverSelection {
    int Level = 1;
    int Flag = 0;
    int AnNivo = 0; // analytic levels as bits 1..16; at level 13 a depth 0..5
    core::DateTime From, To;
    std::vector<std::string> Accounts;            // the selected account(s); empty: all
    std::string Pattern;                          // a LIKE pattern ("60%") instead of accounts
    std::vector<std::string> Marked;              // the accounts marked at level 1
    std::string KorSm;                            // the correspondent account or pattern
    std::vector<std::string> AnCodes, KorAnCodes; // five codes each, empty: any
    int God = 0, Mes = 0;                         // the month chosen at level 14
    int Ned = 0;                                  // the document type chosen at level 5 (0: any)
    std::int64_t Sar1 = 0, Sar2 = 0;              // the document chosen at level 3
    std::vector<int> NedList;                     // the document-type filter of levels 3 and 5
    bool NedOut = false;                          // exclude the listed types
    std::vector<int> Users;                       // the user filter (empty: none)
    bool TurnoversOnly = false;                   // levels 2 and 12 under the user filter box
    bool HideStorno = false;                      // reversed documents left out (levels 3, 5)
    bool Quantities = false;                      // the account is kept in quantities too
    std::vector<int> AccountKinds{0, 1};          // MS_Vid of the accounts of levels 1, 20, 21
    int VidSm = 0;                                // the account's side: 1 debit, 2 credit
    std::string MaterialGroup;                    // the group level 18 keeps to (empty: all)
    int AmountDecimals = 2, QuantityDecimals = 3; // the firm's decimals of sums shown
};

// The level's table stem, "" for levels without one (1, 20, 21 read the account list).
std::string LevelTableStem(int level);
bool KnownTurnoverLevel(int level);

// Account texts as the window sends them: "411", "601,602" or a pattern "60%"; anything else
// (quotes, ";", blanks inside, more than 200 accounts) throws core::Error
// "Невалидна сметка: " + text.
void ParseAccountSelection(const std::string& text, std::vector<std::string>& accounts,
                           std::string& pattern);
// Refuses a level of more rows than one level may return (core::Error with the reason).
void CheckLevelRowCount(int rows);
// A comma list of whole numbers ("725, 789"); throws core::Error naming `what` otherwise.
std::vector<int> ParseNumberList(const std::string& text, const std::string& what);

} // namespace analysis
