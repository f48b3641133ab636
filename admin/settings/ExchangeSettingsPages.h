// The pages of the data exchange ("Импорт / Експорт", "Импорт от текстови файлове") and of the
// users' restrictions ("Филтри (Потребител - складове)", "Ограничения"): what their rows do not
// keep (the catalogue list, the firm's export flag, the users' filters), read and written through
// the server's operations, and the boxes that exclude or enable others.
#pragma once

namespace admin {

class SettingsPageView;

// ExchangeSettingsPages.cpp.
void WireExchangeSettingsPages(SettingsPageView& page);
// UserFilterPages.cpp.
void WireUserFilterPages(SettingsPageView& page);

// Checking one box of the page unchecks the other (neither named: nothing).
void ExcludeEachOther(SettingsPageView& page, const char* first, const char* second);

} // namespace admin
