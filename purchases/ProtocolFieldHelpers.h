// Small readers the purchase protocol windows share: blank masked dates, today's date, catalogue
// names in the interface language and the text of a dataset field.
#pragma once
#include <string>

#include <optional>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}
namespace ui {
class Control;
}

namespace purchases {

// A masked date field holding no digit.
bool BlankDateText(const std::string& text);
// Today as "dd.mm.yyyy" (the injectable clock).
std::string TodayText();
// The mask of the protocols' date fields.
inline constexpr const char* kProtocolDateMask = "!99/99/9999;1;_";
// The not-a-number value of core::ParseAmount.
inline constexpr double kAmountNotANumber = 999999999;

// The date of a masked date field; none when it is blank or does not read.
std::optional<core::DateTime> FieldDate(const ui::Control& c);
// An amount as text; 0 when it is empty or not a number.
double AmountOf(const std::string& text);
// The name field of the catalogues that follow the interface language ("Text_Text").
std::string CatalogueTextField();
// The field of the catalogue row keyed key; "" when there is none (or the look-up failed).
std::string CatalogueName(const std::string& alias, const std::string& table,
                          const std::string& field, const std::string& key);
// The text of a field of the current row; "" when the field is missing or null.
std::string FieldText(data::DataSet& ds, const char* name);
// The number of a field of the current row; 0 when the field is missing or null.
double FieldNumber(data::DataSet& ds, const char* name);
// A stored date ("2012-03-10") as "dd.MM.yyyy"; another text trimmed as it is.
std::string StoredDateText(const std::string& stored);

// Whether the protocol register table (PrtDost, ConsiPrt of DBSys) holds the number for the
// supplier: a read with both values bound. Its errors propagate.
bool ProtocolNumberTaken(const std::string& table, const std::string& supplier,
                         const std::string& number);

} // namespace purchases
