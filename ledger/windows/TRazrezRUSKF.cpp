// The analytic cut layout of both kinds.
#include "ledger/windows/TRazrezRUSKF.h"

namespace ledger {

TRazrezRUSKF::TRazrezRUSKF(ui::Component* owner) : TRazrezRUF(owner, true, "RazrezRUSKF") {}

} // namespace ledger
