// The VAT row dialog of the manual posting by basis (document 888): the counterparty, the
// document data, the ledger, the regime and the amounts split by VAT basis into the ledger's
// columns.
#pragma once
#include "vat/VatRowDialog.h"

namespace vat {

class TNewDDSForm : public VatRowDialog {
public:
    explicit TNewDDSForm(ui::Component* owner) : VatRowDialog(owner, RowForm::ByBasis) {}
};

} // namespace vat
