// What the line dialogs share: the session's masks with their defaults, the strict reading
// of a number typed into a quantity, price or amount field, the card rows of articles and
// services, unit names and the posting scheme questions.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace data {
class DataSet;
class MemTable;
} // namespace data
namespace ui {
class Control;
class Edit;
} // namespace ui

namespace documents::line_entry {

// The refusals of a field typed wrong and of a field left empty.
inline constexpr const char* kBadNumber = "Невалиден тип на данните!";
inline constexpr const char* kFillIn = "Попълнете полето!";
// A quantity over the stock.
inline constexpr const char* kTooMuch = "Въведеното количество е по-голямо от наличното!";

std::string AmountMask();
std::string QuantityMask();
std::string PriceMask();
std::string RateMask();

// Digits with separators and a sign only ("abc" or "12x" is not a number, though the tolerant
// reader would give 0 or 12); an empty field reads as 0; at most 1e12 in size.
bool Number(const std::string& text, double& value);
// The edit's number, or def when it does not read as one.
double NumberOr(const ui::Edit& e, double def);
// An amount rounded up by the amount mask.
double RoundAmount(double v);

// A field of the current row, trimmed; "" when the row has no such field or it is null.
std::string FieldText(data::DataSet& row, const std::string& name);
// "True" or "1", in any case.
bool FieldBool(data::DataSet& row, const std::string& name);
// The field's text read as an amount; 0 when it is none.
double FieldNumber(data::DataSet& row, const std::string& name);
// Runs `write` (append or edit a row of lines, set it, post it) with the lines' grid held still;
// a failure cancels the unposted row and passes on.
void WriteRow(data::DataSet& lines, const std::function<void()>& write);

// A warning with the program's caption and an OK button.
void Warn(const std::string& text);
// The control's text is empty or spaces only.
bool Blank(const ui::Control& c);
// Focuses c when it can take the focus; a control that cannot is passed over.
void TryFocus(ui::Control& c);
// The entry order of a goods dialog (entering a control tagged 220 or more needs the code, 230
// the quantity, 240 the unit price): the first blank one is named and focused.
void CheckGoodsEntryOrder(int tag, ui::Control& code, const std::string& codeCaption,
                          ui::Control& quantity, ui::Control& price);

// The card row of code in table ("Mat", "Usl") of FBDATA, from the server's card array (the
// in-process server in local mode); false when there is none or the code is empty or longer
// than maxLength characters.
bool FindCardRow(const std::string& table, const std::string& code, int maxLength,
                 std::unique_ptr<data::MemTable>& row);
// The name of a unit of measure; "" when the code is empty or unknown.
std::string UnitName(const std::string& code);
// The posting scheme of a direction code, and the posting method asked of the user, through
// the document services' hooks when installed, else common's. The question starts from what
// the line put into the posting context (its warehouse and article); side names the warehouse
// it is asked for when a line has two.
void ResolveScheme(const std::string& code, std::string& res);
void AskMethod(std::string& res, const std::string& side = {});

} // namespace documents::line_entry
