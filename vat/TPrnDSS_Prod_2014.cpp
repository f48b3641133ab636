// The sales ledger from 2014.
#include "vat/TPrnDSS_Prod_2014.h"

namespace vat {

TPrnDSS_Prod_2014::TPrnDSS_Prod_2014(ui::Component* owner)
    : TFDDSS_Prod_2007(owner, "PrnDSS_Prod_2014", true) {}

} // namespace vat
