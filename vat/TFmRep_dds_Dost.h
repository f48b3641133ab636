// TFmRep_dds_Dost: the listing of the older purchase ledger (DnPok), two print lines per row with
// every column of the ledger, its sums and the officers' lines.
#pragma once
#include "vat/OlderLedgerLayout.h"

namespace vat {

class TFmRep_dds_Dost : public OlderLedgerLayout {
public:
    explicit TFmRep_dds_Dost(ui::Component* owner);
};

} // namespace vat
