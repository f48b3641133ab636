// The rows of the chronological registers of an account path: the posting lines of both arrays
// for a month (847, 846) or a period with the correspondent, user and amount filters (849), and
// the opening balance, turnovers and closing balance of the path.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace ledger {

using ChronoAnalytics = std::array<std::string, 5>;

// One posting line as the registers list it.
struct ChronoLine {
    core::DateTime RepData{};
    int NPotr = 0;
    std::string Arh; // SAR1-SAR2
    long long Sar1 = 0, Sar2 = 0;
    std::string TextStOp;
    std::string NDoc;
    int NEkrDoc = 0;
    long long NDRed = 0;
    std::string KSm;
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
};

// The twelve totals: value and quantity at the start, turnovers and at the end, each balance
// split into its debit (>= 0) and credit side.
struct ChronoTotals {
    double SNperDt = 0, SNperKt = 0, ObperDt = 0, ObperKt = 0, SEperDt = 0, SEperKt = 0;
    double SNperDtK = 0, SNperKtK = 0, ObperDtK = 0, ObperKtK = 0, SEperDtK = 0, SEperKtK = 0;
};

// The correspondent path of a line: the account, then "/" and each code that is not "0".
std::string CorrespondentPath(const std::string& account, const ChronoAnalytics& codes);

// The lines of the month, ordered by the archive number as numbers (9-1 before 10-5), then by
// line number. Throws core::Error when the server refuses the read.
std::vector<ChronoLine> ChronoRegisterLines(int year, int month, const std::string& account,
                                            const ChronoAnalytics& an, bool byEntryDate);

// The partial register's filters; an empty correspondent account or a user 0 does not filter.
struct ChronoPartialFilter {
    std::string CorrAccount;
    ChronoAnalytics CorrAn;
    int User = 0;
};
// The lines between the two accounting dates (both inclusive), ordered by RepData.
std::vector<ChronoLine> ChronoRegisterPartialLines(const std::string& account,
                                                   const ChronoAnalytics& an, core::DateTime from,
                                                   core::DateTime to, bool byEntryDate,
                                                   const ChronoPartialFilter& filter);

// The amount filter of the partial register: on when either bound is not 0; a line passes when
// one of its non-zero amounts, rounded up to the amount mask, lies within the bounds (both
// inclusive), or one of its non-zero quantities, rounded up to the quantity mask, does.
struct ChronoAmountFilter {
    double From = 0, To = 0;
    bool On() const { return From != 0 || To != 0; }
    bool Passes(const ChronoLine& line, const std::string& amountMask,
                const std::string& quantityMask) const;
};

// Value and quantity balances of an account path.
struct ChronoBalance {
    double Value = 0, Qty = 0;
};
// The balances at the end of the month before the date's month.
ChronoBalance BalanceAtMonthBefore(const std::string& path, core::DateTime date);
// Adds the date's month's turnovers before the date (the date itself not counted).
void AddTurnoversBeforeDate(const std::string& path, core::DateTime date, ChronoBalance& balance);

// The path's totals between the two dates; levels with code "" or "0" are not filtered.
ChronoTotals ChronoRegisterTotals(const std::string& account, const ChronoAnalytics& an,
                                  core::DateTime start, core::DateTime end);

} // namespace ledger
