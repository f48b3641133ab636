// The daily, archive and total turnover blocks of an account for a year, through the ledger's
// server operation, and the same blocks as they stood before today's documents (the copies the
// daily processing keeps). Sums over a block: SumTurnoverDebits, SumTurnoverCredits and
// TurnoverSaldoToMonth of ledger/AccountPaths.h. The whole account's block and the
// block of an account against a correspondent account, read on the server on both roads.
#pragma once
#include <string>

#include "ledger/posting/Turnovers.h"

namespace ledger {

// OborotiR; a value that is not a block is refused with a message naming the account, and any
// failure leaves the three blocks zero. The answer is the server's.
bool GetAccountTurnovers(int Year, const std::string& Account, TurnoverBlock& Daily,
                         TurnoverBlock& Archive, TurnoverBlock& Total);
// The copies S_OV_DK and S_OV_K; the answer is whether the archive copy holds the account.
bool GetAccountTurnoversYesterday(int Year, const std::string& Account, TurnoverBlock& Daily,
                                  TurnoverBlock& Archive, TurnoverBlock& Total);

// S_OV of both arrays, rows BelS 0; a missing row adds nothing.
TurnoverBlock GetWholeAccountTurnovers(int Year, const std::string& Account);
// S_GK of both arrays for the account and the correspondent account, rows BelS 0.
TurnoverBlock GetCorrespondentTurnovers(int Year, const std::string& Account,
                                        const std::string& CorrAccount);

} // namespace ledger
