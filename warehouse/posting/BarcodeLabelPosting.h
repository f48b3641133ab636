// The record of a barcode label print (3061) on the server: it posts nothing and, once stored,
// registers its number in F_PrnBarCode.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace warehouse {

inline constexpr int kBarcodeLabelPrintNed = 3061;

// Posted with the right of 1/705/3061; one row 3061 whose number is not registered yet.
ledger::DocumentType BarcodeLabelPrintType();

ledger::BuiltDocument BuildBarcodeLabelPrint(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows);

void RegisterBarcodeLabelPrintType();

} // namespace warehouse
