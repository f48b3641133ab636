// Taking the collector's files apart.
#include "warehouse/transfers/CollectorFile.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/ProgramLaunch.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/core/TextDecoding.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// Reads a collector's text in three layouts: fixed columns, codes with an optional ";" and
// quantity, and the site list with its heading. The file is first checked for size, decoded and
// checked for its number of lines; the readers then split the text with the same helper. Readers
// do not stop at a bad quantity but keep the scan and mark it, so the caller decides what to
// reject. The rest starts the collector's own program and offers to save the rejected codes.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The cap bounds the work on any text. A final line break adds no empty line: "a\nb\n" gives
    // two lines.
    while (start < text.size() && lines.size() < kMaxCollectorLines) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Files with "\r\n" endings leave the "\r" at the end of the line, where it would spoil
        // the fixed columns.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// A quantity made of digits and "." only.
bool ReadQty(const std::string& text, double& qty) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return false;
    // A comma passes as well as a point. A sign or a blank inside the text does not, so "-5" is
    // refused.
    for (const char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != ',')
            return false;
    // The character test lets a text such as "1.2.3" through; whether it is a number is left to
    // ParseAmount.
    const double v = core::ParseAmount(t);
    if (v == core::kNotANumber)
        return false;
    qty = v;
    return true;
}

// The lines are compared whole after trimming. A rule of 79 dashes would not match and would be
// read as a scan.
bool IsSkippedSiteLine(const std::string& line) {
    const std::string t = core::Trim(line);
    return t.empty() || t == std::string(80, '-') ||
           t ==
               "Предал:__________________________               Приел:__________________________" ||
           t == "(име, фамилия, подпис)                         (име, фамилия, подпис)";
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::string w;
    for (const char c : s) {
        if (c == ' ' || c == '\t') {
            if (!w.empty())
                words.push_back(std::move(w));
            // The word was moved away, so it is cleared to a known state before the next one is
            // collected.
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty())
        words.push_back(std::move(w));
    return words;
}

} // namespace

std::vector<CollectorScan> ReadFixedColumnScans(const std::string& text) {
    std::vector<CollectorScan> scans;
    int no = 0;
    for (const auto& line : Lines(text)) {
        // Blank lines are counted too, so LineNo matches the line in the file.
        ++no;
        if (core::Trim(line).empty())
            continue;
        // One leading zero is skipped. "0123456789012.5" starts at 2 and gives code "1234.567890"
        // and quantity 12.5; the same line without its first 0 starts at 1 and gives the same
        // result.
        const int start = line[0] == '0' ? 2 : 1;
        CollectorScan s;
        s.LineNo = no;
        s.Code = core::Copy(line, start, 4) + "." + core::Copy(line, start + 4, 6);
        s.BadQty = !ReadQty(core::Copy(line, start + 10, 10), s.Qty);
        scans.push_back(std::move(s));
    }
    return scans;
}

std::optional<std::string> ReadCollectorFileText(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The size is asked before anything is read, so a huge file never gets into memory. With the
    // error code, a missing file leads to the message and not to an exception.
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxCollectorFileBytes) {
        ui::ShowPlainMessage("Файлът: " + path + " е твърде голям или не може да бъде прочетен!");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    try {
        text = core::DecodeFileText(std::move(bytes)).Text;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return std::nullopt;
    }
    // A text with fewer than kMaxCollectorLines breaks has at most that many lines, so Lines()
    // cuts nothing off a text accepted here.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >=
        kMaxCollectorLines) {
        ui::ShowPlainMessage("Файлът: " + path + " има повече от " +
                             std::to_string(kMaxCollectorLines) + " реда!");
        return std::nullopt;
    }
    return text;
}

bool IsExecutableFile(const std::string& path) {
    std::error_code ec;
    // A directory can pass the execute test too, so the path must also be a regular file.
    return !path.empty() && std::filesystem::is_regular_file(path, ec) &&
           ::access(path.c_str(), X_OK) == 0;
}

void RunCollectorProgram() {
    const std::string reader = core::Trim(common::ReadRegSetting("BarcodeReader"));
    // When the setting is empty or names nothing executable, no program is started and no message
    // appears. Otherwise the call waits for the program to end, and its exit code is not looked
    // at.
    if (IsExecutableFile(reader)) {
        std::uint32_t code = 0;
        common::RunAndWaitArgs(reader, {}, code);
    }
}

void OfferRejectedCodesFile(const std::vector<std::string>& rejected) {
    // An empty list returns before the question is asked.
    if (rejected.empty() ||
        ui::ShowMessageDialog("Открити са " + std::to_string(rejected.size()) +
                                  " невалидни позици!" + "\r\n" +
                                  "Желаете ли да запиште отхвърлените номера във файл?",
                              ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    ui::SaveFileRequest request;
    request.Filter = "Text files (*.txt)|*.txt";
    request.DefaultExt = "txt";
    const std::string folder = core::Trim(common::ReadRegSetting("ImportPath"));
    namespace fs = std::filesystem;
    request.FileName =
        (folder.empty() ? fs::path("InvalidCodes.txt") : fs::path(folder) / "InvalidCodes.txt")
            .string();
    if (!ui::SaveFileDialog(request))
        return;
    // A file of the same name is replaced. Binary mode writes the "\r\n" below exactly as it
    // stands.
    std::ofstream out(request.FileName, std::ios::binary | std::ios::trunc);
    for (const auto& r : rejected)
        out << r << "\r\n";
    // One test covers a failed open as well, because writes to a stream that is not open only
    // leave it in error.
    if (!out)
        ui::ShowPlainMessage("Файлът: " + request.FileName + " не може да бъде записан!");
}

std::vector<CollectorScan> ReadCollectorScans(const std::string& text) {
    std::vector<CollectorScan> scans;
    int no = 0;
    for (const auto& raw : Lines(text)) {
        ++no;
        const std::string line = core::Trim(raw);
        if (line.empty())
            continue;
        CollectorScan s;
        s.LineNo = no;
        const int sep = core::Pos(";", line);
        // The ";" needs at least one character before it, so ";5" is taken whole as a code. For
        // "123;5;x" the position is 4, the code is "123" and the quantity "5"; the rest after the
        // second ";" is ignored.
        if (sep >= 2) {
            s.Separated = true;
            s.Code = core::Trim(core::Copy(line, 1, sep - 1));
            std::string qty = core::CopyFrom(line, sep + 1);
            const int next = core::Pos(";", qty);
            if (next > 0)
                qty = core::Copy(qty, 1, next - 1);
            s.BadQty = !ReadQty(qty, s.Qty);
        } else {
            s.Code = line;
        }
        scans.push_back(std::move(s));
    }
    return scans;
}

// One line equal to the heading after trimming is enough, wherever it stands in the text.
bool IsSiteFormat(const std::string& text) {
    for (const auto& line : Lines(text))
        if (core::Trim(line) == kSiteHeading)
            return true;
    return false;
}

std::vector<SiteScan> ReadSiteScans(const std::string& text) {
    const auto lines = Lines(text);
    std::size_t i = 0;
    while (i < lines.size() && core::Trim(lines[i]) != kSiteHeading)
        ++i;
    // Without a heading the index is already past the end, so the loop below does not run and the
    // result is empty.
    i += 3; // the heading and the two lines after it
    std::vector<SiteScan> scans;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsSkippedSiteLine(line))
            continue;
        SiteScan s;
        s.Index = static_cast<int>(scans.size());
        // The "/" is looked for only in the first 36 characters, so one further along the line
        // does not count. A line without it still gives a scan, which carries nothing but its
        // index.
        const std::string head = core::Copy(line, 1, 36);
        const int slash = core::Pos("/", head);
        if (slash > 0) {
            const auto before = Words(core::Copy(head, 1, slash - 1));
            if (!before.empty())
                s.ShortText = before.back();
            // The code runs from the "/" to the next blank; the batch and quantity follow.
            const std::string after = core::CopyFrom(line, slash + 1);
            const auto words = Words(after);
            if (!words.empty())
                s.Code = words[0];
            if (words.size() > 1)
                s.Batch = words[1];
            // The last column (its last 13 characters) holds no quantity.
            const int length = core::Length(after);
            // The last column is cut off first, so that it cannot be taken for the quantity. Text
            // of 13 characters or fewer is left whole.
            const std::string body = core::Copy(after, 1, length > 13 ? length - 13 : length);
            const int tick = core::Pos("`", body);
            std::string qty;
            if (tick > 0) {
                // The digits and points right after the "`" are taken up to the first other
                // character: "`25.5 x" gives 25.5. A blank directly after the mark gives an empty
                // quantity, and the scan is marked bad.
                for (const char c : core::CopyFrom(body, tick + 1)) {
                    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.')
                        break;
                    qty += c;
                }
            } else {
                const auto bodyWords = Words(body);
                // Without the mark the quantity is the third word, after the code and the batch:
                // "12 B7 25" gives 25. With fewer words it stays empty and is marked bad.
                if (bodyWords.size() > 2)
                    qty = bodyWords[2];
            }
            s.BadQty = !ReadQty(qty, s.Qty);
        }
        scans.push_back(std::move(s));
    }
    return scans;
}

} // namespace warehouse
