// The partial chronological register II of an account path for a period (3/308/859): its eight
// steps, the server's lines, the period's balances in one summary row and the print.
#pragma once
#include <string>

#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace ledger {

struct PartialRegisterParams {
    core::DateTime Start{}, End{};
    std::string Account;
    ChronoAnalytics An;
    bool ByEntryDate = false;
    std::string CorrAccount; // empty: every correspondent
    ChronoAnalytics CorrAn;
    bool WithoutReversals = false;
    std::string User;         // empty: every user
    double Low = 0, High = 0; // the amount range; it filters when both differ from zero
};

// Period, account, date kind, correspondent account, reversals, user, amount range and the
// confirmation under the summary window titled Caption; Back returns to the step before.
void AskPartialChronologicalRegister(const std::string& Caption);

// The lines from the server, the summary and the preview under its own window. False when
// nothing was previewed (no lines, none within the bounds, or a refusal).
bool BuildPartialChronologicalRegister(const PartialRegisterParams& P);

// The one summary row: the opening balance at Date of the account path (zero with ZeroOpening;
// the year's opening entry when the base is closed to the year before and Date is in January;
// else the balance at the end of the month before) plus the month's turnovers before Date, the
// turnovers of the lines and the closing balance, each balance on its debit or credit side.
void FillRegisterSummary(data::DataSet& Summary, data::DataSet& Lines, const std::string& AccPath,
                         bool ZeroOpening, core::DateTime Date);

} // namespace ledger
