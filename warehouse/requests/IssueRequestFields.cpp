// The keys and field checks the issue requests' windows share.
#include "warehouse/requests/IssueRequestFields.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace warehouse {

// The result is the item's index in the window's list of kinds. On -1 FormKeyDown leaves the key
// to the focused control; F and B give it when semi-products are not offered, so no missing item
// is selected.
int IssueKindOfKey(int key, bool semiProducts) {
    switch (key) {
    case 'M':
    case 186:
        return 0;
    case 'S':
    case 'I':
        return 1;
    case 'G':
    case 'H':
        return 2;
    case 'T':
    case 'J':
        return 3;
    case 'F':
    case 'B':
        return semiProducts ? kIssueSemiProductKind : -1;
    default:
        return -1;
    }
}

bool IssueFieldFilled(const ui::Edit& e) {
    return !core::Trim(e.Text()).empty();
}

bool IssueDateValid(const ui::Edit& e) {
    return core::TryStrToDate(core::Trim(e.Text())).has_value();
}

} // namespace warehouse
