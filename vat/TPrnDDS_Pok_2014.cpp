// The purchase ledger from 2014.
#include "vat/TPrnDDS_Pok_2014.h"

namespace vat {

TPrnDDS_Pok_2014::TPrnDDS_Pok_2014(ui::Component* owner)
    : TFDDSS_Pok_2007(owner, "PrnDDS_Pok_2014", true) {}

} // namespace vat
