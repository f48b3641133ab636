// The launchers of the purchase invoice's and the recipes' line dialogs: each creates its
// dialog, hands it the line (Lines: empty for a new line, one item for only the currency of a
// new line, more for an existing line) and the document's context, shows it and, on OK, gives
// the edited line back in Lines. The result is true on OK; Lines is unchanged otherwise.
#pragma once
#include <string>

#include "common/LineDialogs.h"

namespace common {

// From 1 January 2007 on, lines carry the column of the purchase VAT ledger: the dialogs show it
// for a document date after 31.12.2006.
bool ShowsVatLedgerColumn(const std::string& DocDate);

bool ShowPurchaseLineDialog(const std::string& VariOp, int No, ui::StringList& Lines,
                            const std::string& Supplier, int ByContract, bool ShowIntrastat,
                            const std::string& DocDate, int KorFl, int Unused,
                            const std::string& VatColumn, PurchaseInvoiceWindow& Owner);
bool ShowPurchaseAssetLineDialog(const std::string& VariOp, int No, ui::StringList& Lines,
                                 const std::string& DocDate, int Unused,
                                 const std::string& VatColumn);
bool ShowPurchaseServiceLineDialog(int No, ui::StringList& Lines, const std::string& DocKind,
                                   const std::string& DealKind, const std::string& CurrencyMask,
                                   const std::string& DocDate, const std::string& VatColumn,
                                   const std::string& Customer, int Unused);
// On OK Lines holds two items: No and the text.
bool ShowFreeTextLineDialog(int No, ui::StringList& Lines);
// On OK also LastIdx and the recipe window's resource text.
bool ShowRecipeResourceDialog(int No, int& LastIdx, ui::StringList& Lines, const std::string& DFRes,
                              const std::string& IzdelieID, const std::string& RecNom,
                              bool NeedOne);
// Recomputes a resource line through the dialog without showing it; always true.
bool RecalcRecipeResourceLine(int No, ui::StringList& Lines);

// The purchase invoice window (Tag 725), and the same as a purchase protocol.
PurchaseInvoiceWindow& OpenPurchaseInvoiceForm();
PurchaseInvoiceWindow& OpenPurchaseProtocolForm();

// The choice of goods from the supplier's open purchase protocols into Lines.
bool ShowProtocolGoodsChoice(const ProtocolGoodsRequest& Request, ui::StringList& Lines);

// The delivered-goods protocol line dialog over Lines.
bool EditDeliveryProtocolLine(const DeliveredGoodsLineRequest& Request, ui::StringList& Lines);

} // namespace common
