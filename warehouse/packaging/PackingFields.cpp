// What the packing windows share.
#include "warehouse/packaging/PackingFields.h"

#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace warehouse {

std::unique_ptr<data::MemTable> PackingRow(const std::string& sql,
                                           const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    // A failed call, a missing table and an empty result all come back as null, so a caller can't
    // tell a server failure from a row that isn't there.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

std::vector<std::string> PackingRecordLines(std::string sud) {
    // The replacement changes the text in place, which is why sud is taken by value.
    data::ReplaceAtAtWithCRLF(sud);
    return core::SplitLines(sud);
}

std::string PackingLine(const std::vector<std::string>& lines, std::size_t i) {
    // Short records are normal here, so reading past the end gives "" and not an error.
    return i < lines.size() ? lines[i] : std::string();
}

std::string PackingTyped(const ui::Edit& e) {
    return core::Trim(e.Text());
}

void ThreeBeeps() {
    for (int i = 0; i < 3; ++i)
        ui::App().Beep();
}

bool CountedByPieces(const std::string& code) {
    // The empty test must stay first, as it guards code[0].
    return !code.empty() && (code[0] == 'T' || code[0] == 'V');
}

} // namespace warehouse
