// The conversion of a customer's invoice file (FileType 3) into the input lines of the sales
// import (kind 3): twenty fields built in front of the file's columns from the file's own
// columns and the settings, the line type by the article's group, the discount amount, the
// document kind and counter; and the preview of one line per invoice.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

using GridRows = std::vector<std::vector<std::string>>;

// The fields built in front of the file's columns, which follow from this column on.
inline constexpr int kBuiltFields = 20;

// The settings the conversion reads.
struct YoskSettings {
    bool DiscountColumn19 = false;   // (262, 0, 3, 2): the percent from column 19, else 21
    bool NoDiscounts = false;        // (262, 0, 3, 3)
    bool DateColumn3 = false;        // (262, 0, 3, 7): the date from column 3, else 2
    bool CounterColumn33 = false;    // (262, 0, 3, 10)
    bool PerDocument = false;        // (262, 0, 1, 16)
    bool Field22 = false;            // (262, 0, 1, 21)
    bool Field23 = false;            // (262, 0, 1, 23)
    int LineTypeMode = 0;            // (262, 0, 3, 8)
    std::vector<std::string> Groups; // (262, 0, 3, 11)
    std::string AmountMask = "0.00";
};
YoskSettings ReadYoskSettings();

// The columns after the built fields of a converted line as (262, 0, 1, 21) and (262, 0, 1, 23)
// keep them: field 22 file column 5, field 23 file column 13, the rest emptied.
void FinishConvertedLine(const YoskSettings& s, std::vector<std::string>& line);

// The converted lines of the file's rows (the title row already left out). groupOf gives an
// article's group, nothing when the article is not in the catalogue.
GridRows
ConvertYoskRows(const GridRows& rows, const YoskSettings& s,
                const std::function<std::optional<std::string>(const std::string&)>& groupOf);

// One preview line per run of lines with the same document number: its number, date, customer
// number and name (of its first line) and amount (the sum of price × quantity, each rounded up
// to the amount mask).
struct YoskPreviewLine {
    int No = 0;
    std::string Number, Date, Customer, CustomerName;
    double Amount = 0;
    std::string Payment; // field 18 of the first line
    int Lines = 0;       // lines with an amount
    // The scheme's discounts with their texts (empty for none), and the net, VAT and total after
    // them; filled by ApplyYoskScheme.
    std::string CashText, CountText, TurnoverText;
    double Net = 0, Vat = 0, Total = 0;
};
std::vector<YoskPreviewLine> YoskPreview(const GridRows& converted, const YoskSettings& s);

// The sales import's discount scheme on each preview line whose payment is "1" (unless
// (262, 0, 3, 3)), at the conversion's VAT of 20 %: the discounts' texts, the net after them,
// its VAT and the total; a line without discounts keeps its amount as its net.
void ApplyYoskScheme(std::vector<YoskPreviewLine>& preview, const YoskSettings& s);

} // namespace exchange
