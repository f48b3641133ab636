// The handlers of the settings pages of the business subsystems, one file per page family: the
// shop, the materials, the cash and bank pages and the special settlements. Each wires the pages
// of its family found by their captions and leaves any other page alone.
#pragma once
#include <string>

namespace ui {
class CheckBox;
class ComboBox;
class Component;
} // namespace ui

namespace admin {

class SettingsPageView;

// A check box and a combo box of a page by their names (the page has them).
ui::CheckBox& PageBox(SettingsPageView& page, const char* name);
ui::ComboBox& PageCombo(SettingsPageView& page, const char* name);
// The text stored under the key of a control of the page; "" when the page has none.
std::string StoredTextOf(SettingsPageView& page, const char* control);
// The account's name from the chart; "" when the chart has none.
std::string ChartAccountName(const std::string& account);
// The name labels of the page's account fields filled from the chart, without a message.
void ShowAccountNames(SettingsPageView& page);
// A layout combo read leniently after loading: no item while nothing is stored, the first for a
// text that is no number.
void LoadLayoutLeniently(SettingsPageView& page, const char* control);

// Every handler below, each on the pages of its own; form owns the buttons a page adds.
void WireBusinessSettingsPages(SettingsPageView& page, ui::Component& form);

// "Магазин": the shop's accounts read from and written to its one row of Mag_params.
void WireShopSettingsPage(SettingsPageView& page);
// "Материални ресурси", its two children and the small extra pages (MaterialsSettingsPages.cpp).
void WireMaterialsSettingsPages(SettingsPageView& page);
// "Каса II", "Валутна каса", "Каса /стара/", "Авансов отчет", "Касови бележки".
void WireCashSettingsPages(SettingsPageView& page);
// "Банка", "Валутна банка".
void WireBankSettingsPages(SettingsPageView& page);
// "Митнически декларации" and the three pages of the special settlements.
void WireSettlementSettingsPages(SettingsPageView& page, ui::Component& form);

} // namespace admin
