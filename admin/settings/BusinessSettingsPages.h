// The handlers of the settings pages of the business subsystems, one file per page family: the
// shop, the materials, the cash and bank pages and the special settlements. Each wires the pages
// of its family found by their captions and leaves any other page alone.
#pragma once

namespace admin {

class SettingsPageView;

// Every handler below, each on the pages of its own.
void WireBusinessSettingsPages(SettingsPageView& page);

// "Магазин": the shop's accounts read from and written to its one row of Mag_params.
void WireShopSettingsPage(SettingsPageView& page);

} // namespace admin
