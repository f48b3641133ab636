// A transfer line's fields read as its rows and the invoice made from it take them: empty or
// missing fields read as empty text or 0.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

// The field of the current line as text; "" when empty or missing.
std::string LineText(data::DataSet& ds, const char* name);
// A number field in the plain dot form of stored rows; "" when empty or missing.
std::string LineNumberText(data::DataSet& ds, const char* name);
// A number field; 0 when empty or missing.
double LineNumber(data::DataSet& ds, const char* name);
// A flag field as "1" or "0".
std::string LineFlagText(data::DataSet& ds, const char* name);
// The line's kind (MatORstok): 0 materials ... 4 free text, 5 low-value items.
int LineKind(data::DataSet& ds);
// A free-text line: batch "999999" or kind 4.
bool IsFreeTextLine(data::DataSet& ds);
// A low-value item line: batch "M".
bool IsLowValueLine(data::DataSet& ds);

} // namespace warehouse
