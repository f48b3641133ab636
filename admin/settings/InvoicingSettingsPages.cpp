// The invoicing pages' own handlers (filled in below).
#include "admin/settings/SalesSettingsPages.h"
#include "admin/settings/SettingsPageView.h"

namespace admin {

void WireInvoicingPages(SettingsPageView&, bool&) {}
void WireInvoicingExtraPage(SettingsPageView&) {}
void WireSpecialPages(SettingsPageView&) {}

} // namespace admin
