// Registers the bank document types and the tables the bank windows write.
#include "bank/posting/BankDocumentTypes.h"

#include "bank/posting/OneStepPosting.h"
#include "bank/posting/RowPosting.h"
#include "bank/posting/StatementPosting.h"
#include "ledger/posting/PostingBuilders.h"

namespace bank {

void RegisterBankDocumentTypes(server::TableWriteRights& writes) {
    ledger::RegisterDocumentType(StatementType(kStatementLevaNed));
    ledger::RegisterDocumentType(StatementType(kStatementCurrencyNed));
    ledger::RegisterDocumentType(RowPostingType(kRowPostingLevaNed));
    ledger::RegisterDocumentType(RowPostingType(kRowPostingCurrencyNed));
    ledger::RegisterDocumentType(OneStepStatementType(kOneStepLevaNed));
    ledger::RegisterDocumentType(OneStepStatementType(kOneStepCurrencyNed));
    // The statements' registers, erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive, {{"DBSys", "ABankIzvlLv"},
                                                                          {"DBSys", "ABankIzvl"},
                                                                          {"DBSys", "ABankRedsLv"},
                                                                          {"DBSys", "ABankReds"},
                                                                          {"DBSys", "MIzvl"},
                                                                          {"DBSys", "MIzvlVal"}});
    // The statement tables are written by the statements' save on the server, never by a window.
    writes.Allow({
        {"DBKart", "Bank1LvNprDt", 6, 67, 695},
        {"DBKart", "Bank1LvNprKt", 6, 67, 695},
        {"DBKart", "Bank1NprDt", 6, 67, 695},
        {"DBKart", "Bank1NprKt", 6, 67, 695},
        // The budget payment order's templates and the catalogues of its recipients.
        {"DBKart", "Plt_Budj", 1, 709, 7094},
        {"DBKart", "Plt_Budj", 4, 708, 7084},
        {"DBKart", "Budj_Org", 4, 708, 7081},
        {"DBKart", "Wid_Pl", 4, 708, 7082},
        {"DBKart", "Wid_Budj_Ska", 4, 708, 7083},
        {"DBKart", "BGBanks", 4, 702, 787}, // the national bank codes
    });
}

} // namespace bank
