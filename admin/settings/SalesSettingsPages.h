// The own handlers of the VAT and invoicing pages of the settings dialog: what their rows alone
// do not say (the account parameter buttons, the firm's VAT number, the print variant radio
// buttons, the logo widths, the user's default line kind, the dependent controls and the checks
// before saving). Each page's handlers are found by its caption.
#pragma once
#include <string>

namespace admin {

class SettingsPageView;

// "За ДДС и акцизи" and "Регистрация по чл. 151а ЗДДС" (VatSettingsPages.cpp).
void WireVatPages(SettingsPageView& page);
// "Фактуриране", "Постоянни текстове" and "Електронен формат" (InvoicingSettingsPages.cpp).
// ExitFl: the dialog's, true while the focus is in one of the memos.
void WireInvoicingPages(SettingsPageView& page, bool& ExitFl);
// "Доп. настройки за фактуриране " (InvoicingExtraSettingsPage.cpp).
void WireInvoicingExtraPage(SettingsPageView& page);
// "Специални" and "Специални 1" (InvoicingOptionsPages.cpp).
void WireSpecialPages(SettingsPageView& page);

// The firm's VAT number "BG" + its identification number, through the firm data operation when
// the number is blank; the server keeps a number already there. The message to show: "" when
// nothing was to be done.
std::string FillFirmVatNumber();

inline void WireSalesSettingsPages(SettingsPageView& page, bool& ExitFl) {
    WireVatPages(page);
    WireInvoicingPages(page, ExitFl);
    WireInvoicingExtraPage(page);
    WireSpecialPages(page);
}

} // namespace admin
