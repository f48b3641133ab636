// The order of a period's dates.
#include "common/PeriodOrder.h"

#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace common {

bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate) {
    if (bDate > eDate) {
        ui::ShowPlainMessage("Невалиден период!");
        return false;
    }
    return true;
}

std::optional<TypedPeriod> CheckTypedPeriod(const std::string& fromText,
                                            const std::string& toText) {
    const auto from = core::TryStrToDate(core::Trim(fromText));
    const auto to = core::TryStrToDate(core::Trim(toText));
    if (!from || !to) {
        ui::ShowPlainMessage("Невалидна дата!");
        return std::nullopt;
    }
    if (!CheckPeriodOrder(*from, *to))
        return std::nullopt;
    return TypedPeriod{*from, *to};
}

} // namespace common
