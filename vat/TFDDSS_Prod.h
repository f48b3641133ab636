// TFDDSS_Prod: the older sales ledger (DnProd) on one line per row in the column set of the
// revenue agency's form; the rows listed in STORNA print red.
#pragma once
#include "platform/ui/StringList.h"
#include "vat/OlderLedgerLayout.h"

namespace vat {

class TFDDSS_Prod : public OlderLedgerLayout {
public:
    explicit TFDDSS_Prod(ui::Component* owner);

    // Row numbers (No as text) of the storno rows and of the rows they reverse.
    ui::StringList STORNA;
};

} // namespace vat
