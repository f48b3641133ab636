// The lines of the warehouse receipt: the free-text line, the kind a line was entered as, and the
// line dialog run for a new line or a correction.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

class TZaprihForm;

inline constexpr int kReceiptTextKind = 4;
// The batch text that marks a free-text line.
inline constexpr const char* kReceiptTextMark = "999999";

void AppendReceiptText(data::DataSet& lines, const std::string& text);
bool IsReceiptTextLine(data::DataSet& lines);
// The kind the current line was entered as (kept in MatORstok, not saved); 0 when none.
int ReceiptLineKind(data::DataSet& lines);

// The line dialog for a new line (a row appended, dropped when the dialog is left) or for the
// current line; a correction hands it the line's own kind and the document's warehouse, date,
// price kind, batches and scheme as a new line gets them. Returns the modal result.
int RunReceiptLineDialog(TZaprihForm& f, int kind, bool correction);

} // namespace warehouse
