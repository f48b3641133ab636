// What the packing windows share: one row of a firm table by bound values, the stored record's
// values as lines, an edit's trimmed text, the three beeps of a refusal and the products counted
// by pieces.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"

namespace data {
class MemTable;
}
namespace ui {
class Edit;
}

namespace warehouse {

inline constexpr const char* kPackFillField = "Моля, попълнете полето за да продължите!";

// The first row of the statement, or null when the server gives none.
std::unique_ptr<data::MemTable> PackingRow(const std::string& sql, const common::SqlValues& values);
// A stored record's SUD as its lines ("@@" or line breaks between values).
std::vector<std::string> PackingRecordLines(std::string sud);
// The line at i; "" past the end.
std::string PackingLine(const std::vector<std::string>& lines, std::size_t i);
// The edit's text trimmed.
std::string PackingTyped(const ui::Edit& e);
void ThreeBeeps();
// Products whose code begins with "T" or "V" are counted by pieces (reels), not by quantity.
bool CountedByPieces(const std::string& code);

} // namespace warehouse
