// The line dialogs of the windows built on the second sales invoice, with the values each takes
// from the window: goods lines in the excise and retail-chain modes, services, fixed assets and
// free text.
#pragma once
#include <functional>

#include "documents/TAFOtsStoki.h"
#include "platform/core/DateTime.h"

namespace sales {

class TFAFakt;

namespace second_invoice_lines {

// The accounting date of the window; today when it is empty or not a date.
core::DateTime AccountingDate(const TFAFakt& f);

// A goods line request of the window: its price list, currency, VAT flag, customer, lines and
// accounting date, with the kind, document type, line sign and price flag given.
documents::GoodsLineRequest GoodsRequest(TFAFakt& f, int kind, int docType, int sign,
                                         bool priceFlag, bool append);

// Repeats the dialog in append mode while it writes a line; each request starts from the
// warehouse of the line written last (empty at first).
void AddGoodsLines(TFAFakt& f, documents::GoodsLineRequest request,
                   const std::function<bool(documents::GoodsLineRequest)>& dialog);

// Services (sign 23): appended while the dialog writes one, or the current line corrected.
void AddServiceLines(TFAFakt& f);
bool EditServiceLine(TFAFakt& f);
// A fixed asset (sign 27, kind 215) of the second invoice's type, appended or corrected.
bool FixedAssetLine(TFAFakt& f, bool append);
// Free text (sign 24), appended or corrected.
bool FreeTextLine(TFAFakt& f, bool append);

// The line-kind menu with caption, opened again after each kind's dialogs until "Изход" or a kind
// it does not offer: goods through addGoods, fixed assets when offered, services and free text.
void ChooseAndEnterLines(TFAFakt& f, const char* caption, bool fixedAssets,
                         const std::function<void(int kind)>& addGoods);
// The current line corrected in the dialog of its kind (goods through correctGoods, fixed assets
// when offered); true when it changed.
bool CorrectLine(TFAFakt& f, bool fixedAssets, const std::function<bool(int kind)>& correctGoods);

} // namespace second_invoice_lines
} // namespace sales
