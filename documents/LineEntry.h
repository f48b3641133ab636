// What the line dialogs share: the session's masks with their defaults, the strict reading
// of a number typed into a quantity, price or amount field, the card rows of articles and
// services, unit names and the posting scheme questions.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace documents::line_entry {

std::string AmountMask();
std::string QuantityMask();
std::string PriceMask();
std::string RateMask();

// Digits with separators and a sign only ("abc" or "12x" is not a number, though the tolerant
// reader would give 0 or 12); an empty field reads as 0; at most 1e12 in size.
bool Number(const std::string& text, double& value);

// The card row of code in table ("Mat", "Usl") of FBDATA, from the server's card array (the
// in-process server in local mode); false when there is none or the code is empty or longer
// than maxLength characters.
bool FindCardRow(const std::string& table, const std::string& code, int maxLength,
                 std::unique_ptr<data::MemTable>& row);
// The name of a unit of measure; "" when the code is empty or unknown.
std::string UnitName(const std::string& code);
// The posting scheme of a direction code, and the posting method asked of the user, through
// the document services' hooks when installed, else common's.
void ResolveScheme(const std::string& code, std::string& res);
void AskMethod(std::string& res);

} // namespace documents::line_entry
