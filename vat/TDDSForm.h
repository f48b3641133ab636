// The VAT row dialog of the manual posting by deal (document 888), used while the row by basis
// is not switched on: the economic operation's code, the deal kind and the excise in place of
// the ledger, regime and basis entries.
#pragma once
#include "vat/VatRowDialog.h"

namespace vat {

class TDDSForm : public VatRowDialog {
public:
    explicit TDDSForm(ui::Component* owner) : VatRowDialog(owner, RowForm::ByDeal) {}
};

} // namespace vat
