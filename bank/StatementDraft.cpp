// Writing, finding and the bounded reading of the draft files of the one-step bank statements.
#include "bank/StatementDraft.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "bank/posting/OneStepPosting.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/DataStreamPosition.h"
#include "platform/data/MemTable.h"

namespace bank {

namespace {

// "_" is left out because DraftFileName uses it as a separator, and "%" because it opens an
// escape; both get escaped themselves.
bool KeptAsIs(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

// A Cyrillic letter of U+0400..U+047F: lead byte D0 or D1 and one continuation byte.
bool CyrillicLetterAt(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // A lead byte at the very end of the text has no partner and is refused before s[i + 1] is
    // read.
    if ((lead != 0xD0 && lead != 0xD1) || i + 1 >= s.size())
        return false;
    const auto next = static_cast<unsigned char>(s[i + 1]);
    return next >= 0x80 && next <= 0xBF;
}

// Why the lines cannot be taken; "" when they can.
std::string CheckLines(const std::vector<data::FieldDef>& fields,
                       const std::vector<data::DataSet::Row>& rows, std::uint64_t& line) {
    // A column that isn't found keeps -1, and its check below is skipped.
    int red = -1, vid = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (core::SameText(fields[i].Name, "Red"))
            red = static_cast<int>(i);
        if (core::SameText(fields[i].Name, "Vid"))
            vid = static_cast<int>(i);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Set before the checks so that on a refusal it holds the number of the offending row,
        // counted from 1.
        line = k + 1;
        const auto& row = rows[k];
        if (vid >= 0) {
            // NULL is read as 0, which is no valid kind, so a line without one is refused; the
            // entry number below works the same way.
            const auto v = row[vid].IsNull() ? 0 : row[vid].AsLargeInt();
            if (v != kReceiptVid && v != kPaymentVid)
                return "видът на реда не е приход (100) или разход (200)";
        }
        if (red >= 0) {
            const auto r = row[red].IsNull() ? 0 : row[red].AsLargeInt();
            if (r < 1 || r > 32767)
                return "номерът на записа е извън 1..32767";
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].Type == data::FieldType::String && !row[i].IsNull() &&
                core::Length(row[i].AsString()) > fields[i].Size)
                return "полето " + fields[i].Name + " е по-дълго от " +
                       std::to_string(fields[i].Size) + " знака";
    }
    return "";
}

// Fields are compared by position, so the same fields in another order are refused. Names may
// differ in case, and sizes matter for strings only.
std::string CheckFields(const std::vector<data::FieldDef>& want,
                        const std::vector<data::FieldDef>& got) {
    if (want.size() != got.size())
        return "полетата не са тези на извлечението";
    for (std::size_t i = 0; i < want.size(); ++i)
        if (!core::SameText(want[i].Name, got[i].Name) || want[i].Type != got[i].Type ||
            (want[i].Type == data::FieldType::String && want[i].Size != got[i].Size))
            return "полето " + got[i].Name + " не е от вида на полето " + want[i].Name;
    return "";
}

} // namespace

// Bytes that can't stay become "%" and two hex digits, so number "12/A" under 7098 gives a name
// starting "7098_12%2FA_". As "%" is escaped too, two different numbers can't give the same text.
std::string DraftFileName(int ned, std::string_view number, core::DateTime date) {
    static const char* hex = "0123456789ABCDEF";
    std::string name = std::to_string(ned) + "_";
    for (std::size_t i = 0; i < number.size(); ++i) {
        const auto c = static_cast<unsigned char>(number[i]);
        if (KeptAsIs(c)) {
            name += static_cast<char>(c);
        } else if (CyrillicLetterAt(number, i)) {
            name += number.substr(i, 2);
            // Steps over the second byte of the letter just copied; otherwise it would be escaped
            // as well.
            ++i;
        } else {
            name += '%';
            name += hex[c >> 4];
            name += hex[c & 15];
        }
    }
    return name + "_" + core::DateToStr(date) + ".bin";
}

// A folder that can't be read gives an empty list, not an error.
std::vector<std::string> FindDrafts(const std::string& folder, int ned) {
    std::vector<std::string> names;
    const std::string prefix = std::to_string(ned) + "_";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The ending also keeps out the ".bin.bad" files that LoadDraft sets aside.
        if (it->is_regular_file(ec) && name.starts_with(prefix) && name.ends_with(".bin"))
            names.push_back(name);
    }
    // The order of a directory listing is unspecified, so sorting gives callers a stable one.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteDraft(const data::DataSet& lines, const std::string& path) {
    const data::Bytes bytes = data::SaveDataSetToBytes(lines);
    core::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Everything is decoded and checked in packet first; lines is replaced only when no reason was
// found, so a refused file leaves the table as it was. Returns nullopt on success, else the
// message to show.
std::optional<std::string> LoadDraft(const std::string& path, data::MemTable& lines) {
    std::uint64_t line = 0;
    std::string reason;
    data::DataSetPacket packet;
    std::error_code ec;
    // The size is checked before the read so that an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        reason = "файлът не може да бъде отворен";
    } else if (size > kDraftMaxBytes) {
        reason = "файлът е по-голям от " + std::to_string(kDraftMaxBytes >> 20) + " MB";
    } else {
        try {
            const auto text = core::ReadWholeFile(path);
            if (!text)
                throw core::Error("файлът не може да бъде отворен");
            // The limits hold for the life of this object, so it must stay in scope until
            // DecodeDataSet returns.
            const data::StreamLimitScope limits({kDraftMaxBytes, kDraftMaxLines, 0});
            packet = data::DecodeDataSet(reinterpret_cast<const std::uint8_t*>(text->data()),
                                         text->size());
            // Must come before CheckLines and the replacement: the rows are later put under the
            // table's own fields by position, which is right only if both lists agree.
            reason = CheckFields(lines.FieldDefs(), packet.Fields);
            if (reason.empty())
                reason = CheckLines(packet.Fields, packet.Rows, line);
        } catch (const std::exception& e) {
            // After an exception the number in the message is the stream's last read position, not
            // a row found by CheckLines.
            line = data::LastStreamReadPosition();
            reason = e.what();
        }
    }
    if (reason.empty()) {
        lines.ReplaceContents(lines.FieldDefs(), lines.IndexDefs(), std::move(packet.Rows));
        return std::nullopt;
    }
    // Once renamed, the file no longer ends in ".bin" and FindDrafts won't offer it again. The
    // error code keeps a failed rename from throwing, and the message is returned either way.
    std::filesystem::rename(path, path + ".bad", ec);
    return "Файлът " + core::ExtractFileName(path) + " не може да бъде прочетен (ред " +
           std::to_string(line) + "): " + reason;
}

// Only the first line is looked at, and the table is left standing on it. A NULL OtData leaves the
// head's date at its default.
std::optional<DraftHead> ReadDraftHead(data::DataSet& lines) {
    lines.First();
    if (lines.Eof())
        return std::nullopt;
    DraftHead head;
    head.Number = lines.FieldByName("NIzvl").AsString();
    if (!lines.FieldByName("OtData").IsNull())
        head.Date = lines.FieldByName("OtData").AsDateTime();
    // A receipt has the bank on the debit, in Smetka and A1 to A5; a payment has it on the credit,
    // in SmetkaKT and A1Kt to A5Kt.
    const bool receipt = lines.FieldByName("Vid").AsInteger() == kReceiptVid;
    head.BankSide.Sm = lines.FieldByName(receipt ? "Smetka" : "SmetkaKT").AsString();
    for (int i = 0; i < 5; ++i)
        head.BankSide.An[i] =
            lines.FieldByName("A" + std::to_string(i + 1) + (receipt ? "" : "Kt")).AsString();
    return head;
}

} // namespace bank
