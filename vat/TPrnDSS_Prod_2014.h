// TPrnDSS_Prod_2014: the current sales ledger from 2014, with the column "8a" (supplies under art.
// 163a) after the kind of goods or service, in the column headings and in their copy.
#pragma once
#include "vat/TFDDSS_Prod_2007.h"

namespace vat {

class TPrnDSS_Prod_2014 : public TFDDSS_Prod_2007 {
public:
    explicit TPrnDSS_Prod_2014(ui::Component* owner);
};

} // namespace vat
