// The business pages' handlers wired together.
#include "admin/settings/BusinessSettingsPages.h"

namespace admin {

void WireBusinessSettingsPages(SettingsPageView& page) {
    WireShopSettingsPage(page);
}

} // namespace admin
