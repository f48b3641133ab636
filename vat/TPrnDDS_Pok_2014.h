// TPrnDDS_Pok_2014: the current purchase ledger from 2014, with the column "8a" (supplies under
// art. 163a) after the kind of goods or service, in the column headings and in their copy.
#pragma once
#include "vat/TFDDSS_Pok_2007.h"

namespace vat {

class TPrnDDS_Pok_2014 : public TFDDSS_Pok_2007 {
public:
    explicit TPrnDDS_Pok_2014(ui::Component* owner);
};

} // namespace vat
