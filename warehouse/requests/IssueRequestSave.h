// The save of the issue requests: the low-value posting of the firm's settings, the
// screen-document rows of the window (302, 3021) and the window's "Запис"
// (IssueRequestForm::BitBtn1Click).
#pragma once
#include <array>
#include <optional>
#include <string>

#include "warehouse/requests/IssueRequestFields.h"

namespace data {
class DataSet;
}

namespace warehouse {

class IssueRequestForm;

// The low-value posting written after each line while "Малоценка" is ticked: the account and
// levels of the low-value items (level 2 takes each line's article), the corresponding account
// and whether the row carries the line's text.
struct LowValuePosting {
    std::string Account;
    std::array<std::string, 5> Levels;
    std::string Corresponding;
    bool WithText = false;
};

// The levels of a scheme of settings 4/704/705 3: 0 (and a text that is no number) MOL and
// article; 1 MOL, article and unit; 2 unit and article; another all empty.
std::array<std::string, 5> LowValueLevels(const std::string& scheme, const std::string& mol,
                                          const std::string& unit);
// The firm's low-value posting for the receiving MOL and unit; nullopt when settings 4/704/705 1
// names no account.
std::optional<LowValuePosting> FirmLowValuePosting(const std::string& mol, const std::string& unit);

// Appends the header row (No 1, kind 3021) and each line of MatTable in grid order: a material
// line as 3022, a free-text line as 3023, each material line followed by its 3024 when low
// is given.
void AppendIssueRequestRecords(const IssueRequestForm& f, data::DataSet& records,
                               const std::optional<LowValuePosting>& low);

// Appends the header row (No 1, kind 3021, 13 values) and the lines of a two-measure request: a
// material line as 3022 with its second quantity, then as 30225 in the second unit unless its
// second quantity follows by the coefficient, a free-text line as 3023, and after each material
// line its low-value posting (9 values) when "Малоценка" is ticked and the firm names an account.
void AppendTwoMeasureIssueRecords(const IssueRequestForm& f, data::DataSet& records);

} // namespace warehouse
