// Small reads the cash order windows share: one catalogue row through the server, and the date
// fields' emptiness and year.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/ServerAccess.h"

namespace data {
class MemTable;
}
namespace ui {
class Edit;
}

namespace cash {

// The one row of a read, positioned on it; nullptr when there is none or the read failed.
std::unique_ptr<data::MemTable> OneRow(const std::string& sql, const common::SqlValues& values);
// A date field holds a date only when it holds a digit (an empty one shows its mask's points).
bool BlankDate(const ui::Edit& e);
// The year of the date in the field; nullopt when it holds no date.
std::optional<int> YearOfDate(const ui::Edit& e);

} // namespace cash
