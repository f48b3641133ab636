// What the offsetting document's window computes: the open items of a side from the monthly
// balances, the pairing of the two sides' oldest items up to an amount, and the posting rows each
// pair gives on its page. Amounts are whole ten-thousandths.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataSet.h"

namespace ledger {

using OffsetCodes = std::array<std::string, 5>;

// One open item of a side: the analytic path, the open amount (always positive), the remainder
// during a distribution, and the date of the latest posting on the path.
struct OffsetItem {
    OffsetCodes An;
    core::Currency ObDt, ObKt;
    core::DateTime Data;
};

// One row of the monthly balances of an account: the path, the debit/credit pairs of the opening
// balance and of months 1 to 12, and the date of the latest posting (none when not a date).
struct MonthlyBalanceRow {
    std::string Smetka;
    OffsetCodes An;
    std::vector<std::pair<double, double>> Pairs;
    std::optional<core::DateTime> LDate;
};

// The rows of the monthly balances as the server sends them (Smetka, AN1 … AN5, DtNach/KtNach,
// DtM1/KtM1 … DtM12/KtM12, LDate when the result has it).
std::vector<MonthlyBalanceRow> MonthlyBalanceRows(data::DataSet& rows);

enum class OffsetBalance { Debit, Credit };

// The side's open items as of `accountingDate`: the balance over the opening pair and months 1 to
// its month, debit balances or credit balances, each rounded up to `decimals`; rows of one path
// merged (amounts summed, the later date kept); on a credit side a path first seen with a posting
// after the accounting date left out; zero items dropped; oldest first, ties by the codes.
std::vector<OffsetItem> OpenItemsFromBalances(const std::vector<MonthlyBalanceRow>& rows,
                                              OffsetBalance side, core::DateTime accountingDate,
                                              int decimals);

// One pair of items and the amount offset between them.
struct OffsetLine {
    OffsetCodes First, Second;
    core::Currency Sum;
};

struct OffsetDistribution {
    enum class Outcome { Nothing, TooLarge, Done };
    Outcome Result = Outcome::Nothing;
    std::vector<OffsetLine> Lines;
    core::Currency Asked, Distributed;
    // The lists ran out before the amount was used up.
    bool Short = false;
};

// Pairs the oldest items of the two lists until `amount` is used: nothing for an amount not above
// zero, TooLarge when the amount rounded up to `decimals` is above the smaller of the two totals
// rounded up. The lists' remainders (ObKt) are reset from ObDt first and worked down.
OffsetDistribution DistributeOffset(std::vector<OffsetItem>& first, core::Currency firstTotal,
                                    std::vector<OffsetItem>& second, core::Currency secondTotal,
                                    core::Currency amount, int decimals);

// The pages of the window, by their Tag.
enum class OffsetPage { Customers = 0, Suppliers = 5, InternalDebit = 20, InternalCredit = 30 };

// The posting rows of the lines on `page`, numbered from `firstNo` in order: one row a line on
// the customers' and suppliers' pages (the account shown under "Dt" first), two on the internal
// pages (the first with the negated amount). Empty codes are written "0", quantities "0".
std::vector<std::pair<std::int64_t, manual_posting_rows::PostingWriter>>
OffsettingPostingRows(OffsetPage page, const std::string& firstAccount,
                      const std::string& secondAccount, const std::vector<OffsetLine>& lines,
                      std::int64_t firstNo = 2);

// The head row: accounting date, two empty values, "9", the number, the document date.
manual_posting_rows::HeadWriter OffsettingHeadRow(const std::string& accountingDate,
                                                  const std::string& number,
                                                  const std::string& documentDate);

} // namespace ledger
