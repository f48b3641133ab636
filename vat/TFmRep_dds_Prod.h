// TFmRep_dds_Prod: the listing of the older sales ledger (DnProd), two print lines per row with
// every column of the ledger, its sums and the officers' lines.
#pragma once
#include "vat/OlderLedgerLayout.h"

namespace vat {

class TFmRep_dds_Prod : public OlderLedgerLayout {
public:
    explicit TFmRep_dds_Prod(ui::Component* owner);
};

} // namespace vat
