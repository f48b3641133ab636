// The save of the sales invoice ("Запис"): the header checked in a fixed order, the invoice and
// protocol numbers, the posting accounts, the totals, the rows built from a copy of the lines,
// the stock check, the send and the step after it.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace sales {

class TNewOtsFAFakt;

// Runs the save; true when the invoice was stored. A check that refuses leaves the form and
// its lines as they were, apart from the field it clears or fills; a refused build or send
// stores nothing and leaves the lines as they were.
bool SaveInvoice(TNewOtsFAFakt& form);

// The discounts of the special scheme as lines appended to lines: one service line for each
// discount above zero, its VAT at vatRate, the amounts rounded to amountMask; caption: the
// discount's caption, of which the text up to its first ":" names the line.
struct SchemeDiscount {
    std::string Code; // "91", "92", "93"
    double Amount = 0;
    std::string Caption;
};
void AppendSchemeDiscountLines(data::DataSet& lines, const SchemeDiscount (&discounts)[3],
                               double vatRate, const std::string& amountMask);

} // namespace sales
