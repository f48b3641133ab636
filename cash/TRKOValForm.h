// The currency cash payment order (7076): the cash order window in a currency with the direction
// of expense chosen in the header, its debit side kept, and the rows added through the
// currency row dialog shown again for each row.
#pragma once
#include <string>

#include "cash/CashOrderWindow.h"

namespace cash {

class TRKOValForm : public CashOrderWindow {
public:
    explicit TRKOValForm(ui::Component* owner);

    // The cash parts for the row dialog: the cashier, "vidval" for the currency, the branch.
    std::string GAn1_Dt, GAn2_Dt, GAn3_Dt, GAn4_Dt, GAn5_Dt;
    // The debit side kept after the direction was chosen.
    ExpenseSide Kept;

    void ShowCashAccountLabel() override;
    void NaprEDblClick() override;
    void NaprEExit() override;
    // The debit side of the direction: the account and levels asked or resolved, kept.
    void SetExpenseAccount();
    // Copies the posting context's account, variant and levels into the kept debit side.
    void KeepPostingContext();
    void BtnAddClick() override;

protected:
    void FillPaymentEntry(CurrencyOrderEntry& o) const override;
};

} // namespace cash
