// The save of the warehouse receipt: the screen-document rows of the window and its "Запис"
// (TZaprihForm::BitBtn1Click).
#pragma once
#include <array>
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

class TZaprihForm;

// The low-value posting of the lines: the account, the corresponding account, the levels (level
// 2 becomes each line's item) and the without-balance rule. No account: no low-value rows.
struct ReceiptLowValue {
    std::string Account, Counter;
    std::array<std::string, 5> Levels;
    bool WithoutBalance = false;
};

// The low-value posting as the window's box and the settings 4/704/705 give it.
ReceiptLowValue ReceiptLowValueOf(const TZaprihForm& f);

// Appends the header row (No 1, 3031) and the lines in table order: a material line as 3032
// followed by its low-value row 3034, or, with the without-balance rule, 3035 in its place (its
// 3032 number left unused); a free-text line as 3033.
void AppendReceiptRecords(const TZaprihForm& f, const ReceiptLowValue& lowValue,
                          data::DataSet& records);

} // namespace warehouse
