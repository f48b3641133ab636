// The batch code of a product made by the production report: dated by the report's date, and in
// the batch barcodes mode prefixed by the day, the workstation's operation and its machine.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "printing/MaterialLabels.h"

namespace production {

struct ProductBatchRequest {
    std::string Base;      // the product's code without its batch
    std::string Separator; // the session's batch separator
    core::DateTime Date{}; // the report's date
    bool Barcodes = false; // batch barcodes (setting 1/380/3712/28)
    bool LongDate = false; // "yyMMdd" instead of the year's last digit and "MMdd"
    int Operation = 0;     // the workstation's production operation
    std::string ProdOpr;   // the operation code of the scanned order or barcode
    int Machine = 0;       // the workstation's machine
    std::string FreeLot;   // the server's first free batch of the base
};

// The code to put into the product field, empty when none; a message to show when not empty.
struct ProductBatch {
    std::string Code;
    std::string Message;
};

// Batch barcodes: base + separator + the year's last digit, the month (10-12 as A-C), the day
// (10-31 as A-V), the operation's letter and the machine, then the first of "001"-"999" without
// a card. Otherwise the free batch when it is of the date's code, else base + separator + the
// date's code + "0". A base without a card of its own (or, dated, of any of its batches) gives
// no code.
ProductBatch NextProductBatch(const ProductBatchRequest& request,
                              const std::function<bool(const std::string&)>& cardExists,
                              const std::function<bool(const std::string&)>& anyBatchOf);

// The label of a product made by the report and how many of it: one per unit of the quantity
// in the card's second unit (ratio × entered quantity, rounded up by the quantity mask; 1 for
// a quantity up to 1). The batch's "yyMMdd" gives the date a year later; the barcode carries the
// code and the pieces per unit (1 / ratio).
struct ProductLabels {
    printing::MaterialLabelRow Row;
    long long Count = 0;
};
ProductLabels BuildProductLabels(const std::string& code, const std::string& separator,
                                 const std::string& name, const std::string& sizeName, double ratio,
                                 double quantity, const std::string& quantityMask);

// A production order typed or scanned into the product line's order field: 4 or 5 fields
// separated by "@" (operation, product, a count, order number, recipe), its operation "HF" or
// beginning with "LM"; nothing for any other text.
struct ProductionOrderCode {
    std::string Operation, Product, Order, Recipe;
};
std::optional<ProductionOrderCode> ParseProductionOrderCode(const std::string& text);

// The mark of a product line (value 15): "!" ("#" for course lines); with packaging by the
// workstation's operation: 0 and 2 "1", 1 and 3 "2".
std::string ProductLineMark(bool packaging, bool course, int operation);

} // namespace production
