// Number masks of printed report forms: the session's display masks put on the numeric
// expressions and data texts chosen by their Tag, and the widening of the code column.
#pragma once
#include "platform/core/Amount.h"
#include "platform/ui/Component.h"

namespace report {

// Visits the components owned by `owner` in their order. Expressions with Tag 7, 77, 777, 7777,
// 77777 and data texts with Tag 9, 99, 999, 9999, 99999 get the price, quantity, amount,
// currency amount and rate mask. With longCodesInReports a Tag 33 text takes half the room
// from its left edge to the right edge of the first Tag 44 component, which keeps its right
// edge; without a Tag 44 component the visit ends at the first Tag 33 text.
void ApplyReportNumberMasks(ui::Component& owner, const core::DisplayMasks& masks,
                            bool longCodesInReports);

} // namespace report
