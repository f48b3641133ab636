// Turnover blocks of the general ledger: the opening pair, the twelve months and the closing
// pair of one key and year, read from the accumulated turnover tables of both arrays, and the
// 224-byte form in which the server returns a block inside a text.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace data {
class Session;
}

namespace ledger {

// 14 (debit, credit) pairs: 0 the opening, 1..12 the months, 13 the closing.
struct TurnoverBlock {
    std::array<double, 28> V{};
    double Debit(int entry) const { return V[static_cast<std::size_t>(entry) * 2]; }
    double Credit(int entry) const { return V[static_cast<std::size_t>(entry) * 2 + 1]; }
    void Add(const TurnoverBlock& o);
};

// The account and analytic levels 1..5.
using AccountParts = std::array<std::string, 6>;

// The six parts of "Acc/An1/.../An5": a "*" part is empty, missing parts are empty, parts after
// the sixth are dropped.
AccountParts SplitAccountPath(std::string_view path);

// The rows of S_AMS (S_AMK when qty) of both arrays for the year and the account, narrowed by
// every level that is neither empty nor "*". hierAn2: level 2 "10" matches the levels directly
// under it (10.1, not 10.1.5); a level with "." matches every level under it. Quantity rows of
// kind BelK 0, or 2 when belK2; amount rows of kind BelS 0 (leva). skipUnreadable: a table that
// cannot be read adds nothing (otherwise its error propagates).
TurnoverBlock AnalyticTurnovers(data::Session& db, const AccountParts& parts, bool qty, int year,
                                bool hierAn2, bool belK2, bool skipUnreadable = false);
// S_OV of both arrays for the year, the account and the kind of rows BelS.
TurnoverBlock AccountTurnovers(data::Session& db, const std::string& account, int year, int belS);
// S_GK of both arrays for the year, the account, the corresponding account and BelS.
TurnoverBlock CorrespondentTurnovers(data::Session& db, const std::string& account,
                                     const std::string& korSm, int year, int belS);

// The 28 amounts as 224 bytes, little-endian, in block order; and back (a shorter text fills
// what it has, the rest stays 0).
std::string PackTurnoverBlock(const TurnoverBlock& block);
TurnoverBlock UnpackTurnoverBlock(std::string_view bytes);

} // namespace ledger
