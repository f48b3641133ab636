// The national bank codes card.
#include "bank/TBankCodes_FRM.h"

namespace bank {

TBankCodes_FRM::TBankCodes_FRM(ui::Component* owner)
    : catalogs::NamedCard(owner, "BankCodes_FRM", "BGBanks", false) {
    SetCaption("Картотека - национални банкови кодове");
    Label1.SetCaption("Банков код");
}

} // namespace bank
