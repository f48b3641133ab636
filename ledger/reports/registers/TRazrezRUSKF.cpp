// The analytic cut layout of both kinds.
#include "ledger/reports/registers/TRazrezRUSKF.h"

namespace ledger {

TRazrezRUSKF::TRazrezRUSKF(ui::Component* owner) : TRazrezRUF(owner, true, "RazrezRUSKF") {}

} // namespace ledger
