// The balance confirmation letters (3/315/3155): per partner and currency, at the end of a month,
// the balances on the receivable, payable and advance accounts, printed by the server's template.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace trade {

// Year, month, customer ("За всички" when none) and the confirmation under the summary window
// titled MenuCaption; Back returns to the step before.
void ReportCustomerSupplierBalances(const std::string& MenuCaption);

// One row per partner and currency: Kod, Val, SDt, SKt, KKt, KDt, ASd, ASKt, AKKt, AKDt,
// ImeKlient, ImeVal; partners whose balances and advances in the account's currency are all 0
// are left out. Customer empty: every partner. Null when the server refused the read.
std::unique_ptr<data::MemTable> ReadBalanceLetterRows(int Year, int Month,
                                                      const std::string& Customer);

// The issuer under the letter: the user's name and, with the sales invoice's setting 3005, the
// text of 3006 and the user's number padded as 3007 and 3008 say.
std::string LetterIssuer();

// The letters of the rows under the server's template; false when nothing was shown.
bool PreviewBalanceLetters(int Year, int Month, const std::string& Customer);

} // namespace trade
