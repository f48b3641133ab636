// The delivered goods and services of the purchase invoices of a period, by supplier (3/330/3370)
// or by article (3/330/3380): their steps and the layout TDostSt_DRF.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

struct DeliveredGoodsParams {
    core::DateTime From{}, To{};
    std::string Supplier, InvoiceNumber, Article; // empty: all
    bool ByGoods = false;                         // 3380: by article, then supplier
};

// Builds the document report tables of the purchase invoices and previews their lines; an
// empty report when no line passes. False when the build failed (its message shown).
bool PrintDeliveredGoods(const DeliveredGoodsParams& P);

void ReportDeliveredGoods(bool ByGoods);

} // namespace trade
