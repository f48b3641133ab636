// The lines of the warehouse receipt.
#include "warehouse/receipts/ReceiptLines.h"

#include "documents/LineEntry.h"
#include "platform/data/DataSet.h"

namespace warehouse {

// Writes and recognises lines by marks in their own columns: a text line carries its batch mark in
// Part and, where the table has MatORstok, its kind there.
void AppendReceiptText(data::DataSet& lines, const std::string& text) {
    lines.Append();
    lines.FieldByName("MatDesc").SetAsString(text);
    lines.FieldByName("Part").SetAsString(kReceiptTextMark);
    if (data::Field* f = lines.FindField("MatORstok"))
        f->SetAsInteger(kReceiptTextKind);
    lines.Post();
}

bool IsReceiptTextLine(data::DataSet& lines) {
    return documents::line_entry::FieldText(lines, "Part") == kReceiptTextMark;
}

int ReceiptLineKind(data::DataSet& lines) {
    const data::Field* f = lines.FindField("MatORstok");
    if (f == nullptr || f->IsNull())
        return 0;
    const auto kind = f->AsInteger();
    // Only 0 to 3 pass; a text line's 4 comes back as 0.
    return kind >= 0 && kind <= 3 ? static_cast<int>(kind) : 0;
}

} // namespace warehouse
