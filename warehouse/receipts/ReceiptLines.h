// The lines of the warehouse receipt: the free-text line and the kind a line was entered as.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

inline constexpr int kReceiptTextKind = 4;
// The batch text that marks a free-text line.
inline constexpr const char* kReceiptTextMark = "999999";

void AppendReceiptText(data::DataSet& lines, const std::string& text);
bool IsReceiptTextLine(data::DataSet& lines);
// The kind the current line was entered as (kept in MatORstok, not saved); 0 when none.
int ReceiptLineKind(data::DataSet& lines);

} // namespace warehouse
