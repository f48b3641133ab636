// The VAT adjustment of a sales document's lines before saving: the line with the largest VAT
// takes the rounding difference, so that the lines' VAT adds up to the VAT of their total.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace common {

// Lines: fields sign, DDSPrc, Suma, dds, SumaDDS, DanOsnova and VatField; only the lines of kind
// 22, 23 and 27 take part. False, with nothing changed, for fewer than two lines, no such line or
// different VAT percents. Otherwise the line with the largest |VatField| (the first on ties)
// gets VatField and SumaDDS moved by the difference between the VAT of the summed Suma
// (rounded up with AmountMask) and the summed dds, and DanOsnova recomputed; TotalBase is the
// summed Suma and TotalVat the summed dds plus that difference.
bool RecalcLinesVat(data::DataSet& Lines, const std::string& VatField, double& TotalBase,
                    double& TotalVat);

} // namespace common
