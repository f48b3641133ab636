// The header fields of the sales invoice: the accounting date (the fields it shows, the credit
// limit, the debt and the overdue invoices), the document and due dates, the currency and its
// rate, the payment way, the price list, the VAT regime and the leva equivalent of a total.
// The handlers work on the base document form and the invoice's context; a failed check gives
// its message, clears or keeps its field as it says, focuses it and sets the form's StopFL.
#pragma once
#include <optional>
#include <string>

#include "common/Settings.h"
#include "sales/InvoiceFieldContext.h"

namespace documents {
class TFmCust_M;
}
namespace ui {
class Memo;
}

namespace sales {

void InvoiceSchDateExit(documents::TFmCust_M& form, InvoiceFieldContext& ctx);
void InvoiceMaskEditdExit(documents::TFmCust_M& form, InvoiceFieldContext& ctx);
void InvoiceTaxDateButtonClick(InvoiceFieldContext& ctx);
void InvoiceValutaExit(documents::TFmCust_M& form);
// An empty currency of a new invoice takes the firm's own currency, its name and the rate 1, as
// the purchase invoice starts.
void PresetInvoiceCurrency(documents::TFmCust_M& form);
// The read of the firm currency's name, to go with the opening's settings; none when the session
// keeps it.
std::optional<common::AheadRead> FirmCurrencyNameAhead();
void InvoiceLValExit(documents::TFmCust_M& form);
void InvoiceValutaButtonClick(documents::TFmCust_M& form);
void InvoiceNachPlExit(documents::TFmCust_M& form, InvoiceFieldContext& ctx);
void InvoicePriceExit(documents::TFmCust_M& form);
void InvoiceVatRegimeDblClick(InvoiceFieldContext& ctx);
void InvoiceVatRegimeKeyUp(InvoiceFieldContext& ctx, int& key);
void InvoiceVatRegimeExit(InvoiceFieldContext& ctx);
void InvoiceLevaEquivalentKeyDown(documents::TFmCust_M& form, const ui::Memo& total, int& key);

// The VAT regime applies on a date: after 31.12.2013, switched on and within its period.
bool VatRegimeApplies(double date);

} // namespace sales
