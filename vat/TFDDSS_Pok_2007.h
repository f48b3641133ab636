// TFDDSS_Pok_2007: the current purchase ledger (years 2007 to 2013, and the ledger imported from
// the revenue agency) over the rows DDSCDS, in the agency's 15 columns, with the firm's BULSTAT
// and tax number in the title.
#pragma once
#include "vat/CurrentLedgerLayout.h"

namespace vat {

class TFDDSS_Pok_2007 : public CurrentLedgerLayout {
public:
    explicit TFDDSS_Pok_2007(ui::Component* owner);

    // "Импортирани данни от НАП" on the imported ledger.
    report::QRLabel QRLabel11{this, "QRLabel11", &QRBand1};
    // The counterparty's identifier column (hidden when the rows cannot be read).
    report::QRPrintable* DostId = nullptr;

    void FormCreate();

protected:
    TFDDSS_Pok_2007(ui::Component* owner, std::string name, bool With163a);
};

} // namespace vat
