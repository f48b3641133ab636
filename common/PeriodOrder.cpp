// The order of a period's dates.
#include "common/PeriodOrder.h"

#include "platform/ui/MessageDialog.h"

namespace common {

bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate) {
    if (bDate > eDate) {
        ui::ShowPlainMessage("Невалиден период!");
        return false;
    }
    return true;
}

} // namespace common
