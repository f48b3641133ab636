// TFDDSS_Prod_2007: the current sales ledger (years 2007 to 2013) over the rows DDSCDS, in the
// agency's 25 columns; the customer's identifier is the VAT number when it has one, else the
// BULSTAT, and reversed and storno rows print red.
#pragma once
#include "vat/CurrentLedgerLayout.h"

namespace vat {

class TFDDSS_Prod_2007 : public CurrentLedgerLayout {
public:
    explicit TFDDSS_Prod_2007(ui::Component* owner);

    report::QRLabel* IDCust = nullptr;

    void FormCreate();
    void QRBand3BeforePrint();

protected:
    // With163a: the column "8a" after the kind of goods or service.
    TFDDSS_Prod_2007(ui::Component* owner, std::string name, bool With163a);
};

} // namespace vat
