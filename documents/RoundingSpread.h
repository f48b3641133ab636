// Puts a rounding difference of a document's totals on one of its lines: the line with the
// largest absolute amount takes it, so the lines add up to the stated total again.
#pragma once
#include <string>
#include <string_view>

namespace data {
class DataSet;
}

namespace documents {

// X rounded half away from zero to the decimals of Mask (the characters after its last ".";
// none without a "."), judged on X's decimal value, so 1.005 with "0.00" gives 1.01.
double RoundByMask(std::string_view Mask, double X);

// Adds Diff to AmountField of the line with the largest absolute amount (the first of equal
// ones), rounded by Format (the session's amount mask when empty). When AmountField is Suma the
// line's DanOsnova takes the same amount and PriceField becomes amount / QtyField in the price
// mask (the amount itself when the quantity is 0); empty quantity and price names leave the
// price alone. False, and nothing changed, when there are no lines or a field is missing.
bool SpreadRoundingDifference(data::DataSet& CDS, const std::string& QtyField,
                              const std::string& PriceField, const std::string& AmountField,
                              double Diff, const std::string& Format = "");

} // namespace documents
