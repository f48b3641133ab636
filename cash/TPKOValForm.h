// The currency cash receipt order (7072): the cash order window in a currency whose rows come
// from the receipt row dialog, each with its direction, its currency and the currency paid in.
#pragma once
#include "cash/CashOrderWindow.h"

namespace cash {

class TPKOValInput_Frm;

class TPKOValForm : public CashOrderWindow {
public:
    explicit TPKOValForm(ui::Component* owner);

    void TextEExit();
    void BtnAddClick() override;
    // The row of a closed dialog appended; false after the message when the cash mode's
    // posting variant is no whole number.
    bool TakeDialogRow(TPKOValInput_Frm& d);
};

} // namespace cash
