// The draft file of a bank statement entered in one step: its lines table kept in the session's
// Temp folder after every entry, offered back when the window opens, read with bounds.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/data/RowView.h"

namespace bank {

inline constexpr std::uint64_t kDraftMaxBytes = 16u << 20;
inline constexpr std::uint64_t kDraftMaxLines = 10000;

// "<ned>_<number>_<dd.MM.yyyy>.bin". The number keeps letters, digits and "-"; any other
// character is "%" and two hex digits of each of its UTF-8 bytes, so the name stays in its folder.
std::string DraftFileName(int ned, std::string_view number, core::DateTime date);

// The drafts of the type in the folder ("<ned>_*.bin"), sorted by name.
std::vector<std::string> FindDrafts(const std::string& folder, int ned);

// Writes every line of the table to the file (replacing it). Throws core::Error.
void WriteDraft(const data::DataSet& lines, const std::string& path);

// Reads the draft into lines, whose fields are the statement's lines table. Refused whole when
// the file is larger than kDraftMaxBytes, holds more than kDraftMaxLines lines, its fields are
// not those of lines with their types and sizes, a Vid is not 100 or 200, a Red is outside
// 1..32767 or a text is longer than its field: then the file is renamed "<path>.bad", lines is
// left as it was and the message ("Файлът <name> не може да бъде прочетен (ред N): <reason>") is
// returned.
std::optional<std::string> LoadDraft(const std::string& path, data::MemTable& lines);

// What a loaded draft gives back from its first line: the statement's number and date, and the
// bank side of the line (debit for a receipt, credit for a payment).
struct DraftHead {
    std::string Number;
    std::optional<core::DateTime> Date;
    data::RowAccount BankSide;
};
// nullopt when the table has no lines.
std::optional<DraftHead> ReadDraftHead(data::DataSet& lines);

} // namespace bank
