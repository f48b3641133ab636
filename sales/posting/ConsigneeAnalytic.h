// The analytic under which goods held for a consignee are posted and looked up: the customer's
// number doubled ("123-123") up to the length the firm sets, the number alone beyond it. One
// reading of the length for the protocols' posting, the invoices and the trade services.
#pragma once
#include <string>

namespace sales {

// The length when setting (1, 971, 9723, 100) is empty or unusable.
inline constexpr int kDefaultConsigneeLength = 9;
// The longest length the setting may give; a longer one counts as unusable.
inline constexpr int kMaxConsigneeLength = 20;

// The length the setting's text gives: the number taken to the nearest integer ("9.6" is 10);
// the default when the text is empty, no number, or outside 1 to kMaxConsigneeLength.
int ConsigneeLengthFromSetting(const std::string& setting);

// The customer's number when it is longer than length, else the number, "-" and the number.
std::string MakeConsigneeAnalytic(const std::string& custNo, int length);

} // namespace sales
