// TFDDSS_Pok: the older purchase ledger (DnPok) on one line per row in the column set of the
// revenue agency's form; the rows listed in Storna print red.
#pragma once
#include "platform/ui/StringList.h"
#include "vat/OlderLedgerLayout.h"

namespace vat {

class TFDDSS_Pok : public OlderLedgerLayout {
public:
    explicit TFDDSS_Pok(ui::Component* owner);

    // Row numbers (No as text) of the storno rows and of the rows they reverse.
    ui::StringList Storna;
};

} // namespace vat
