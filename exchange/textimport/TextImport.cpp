// The text import's shared run: the kind list, the open dialog, the separator, the counting
// pass on field 0, the question, the progress window over the lines and the closing message.
#include "exchange/textimport/TextImport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "common/ChoiceDialog.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "exchange/textimport/TextImportFile.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace exchange {

// Runs one import from the choice of kind and file to the closing message, and leaves the work on
// the lines to the handler registered for the kind. TextImport fills a TextImportRun, finds the
// handler and the separator, and passes them on to Import, which prepares, reads, counts, asks,
// runs the lines and finishes. Counting and running walk the same lines in two passes, so where
// field 0 numbers the documents, a bad number stops the import before Line sees anything. The run
// object carries the counters and the session id from step to step, while the handler table
// outlives the runs.
const TextImportKind kTextImportKinds[7] = {
    {3, "Импорт на фактури (Стандартни) "},  {4, "Импорт на фактури (PPC/PDA)"},
    {5, "Импорт на наличност от PPC/PDA"},   {7, "Импорт на фактури доставки (НЕД 725) "},
    {8, "Импорт продажби(789) Zimmelhorf "}, {10, "Импорт на дневник покупки от НАП"},
    {11, "Импорт счет. статии - НЕД 889"},
};

namespace text_import {

constexpr const char* kCaption = "Импортиране на данни";
constexpr const char* kFilter = "Coma Separated (*.csv)|*.csv|Text files |*.txt|Spreadsheet files "
                                "(*.xls;*.xlsx)|*.xls;*.xlsx";

// m guards byKind: registration and lookup both take it.
struct Handlers {
    std::mutex m;
    std::map<int, TextImportHandler> byKind;
};

// Built on first use, so a registration made during static start-up finds the table constructed
// whatever the order of the translation units.
Handlers& Table() {
    static Handlers h;
    return h;
}

// The batch log beside the executable.
void BatchLog(const std::string& line) {
    // Opened in append mode and closed again for each line, so a line does not wait in a buffer
    // for the run to end. The suffix follows the full name, as in app.exe.log, and a log that
    // cannot be opened drops the line without an error.
    std::ofstream(core::ExecutablePath() + ".log", std::ios::app) << line << "\n";
}

std::string ClockText(core::DateTime t) {
    const core::TimeParts p = core::DecodeTime(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return buf;
}

// Hours do not wrap at a day: 3725 seconds give 01:02:05 and 90000 give 25:00:00.
std::string ElapsedText(core::DateTime from, core::DateTime to) {
    const long long s = core::SecondsBetween(from, to);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// The kind and the file from the user; false when either was left.
bool AskKindAndFile(TextImportRun& run) {
    std::string items;
    for (const TextImportKind& k : kTextImportKinds)
        items += (items.empty() ? "" : ",") + std::string(k.Text);
    int index = 0;
    if (common::ChooseFromList(kCaption, "Вид на импорта", items, index, false, 0) != ui::mrOk)
        return false;
    if (index < 0 || index >= static_cast<int>(std::size(kTextImportKinds)))
        return false;
    // index is a position in the list, not a kind's number: position 3 is kind 7.
    run.Kind = kTextImportKinds[index].Kind;
    std::string file;
    if (!ui::OpenFileDialog(kCaption, kFilter, true, file))
        return false;
    run.FileName = file;
    return std::filesystem::is_regular_file(file);
}

// The field separator of the kind; empty (with the message shown) when none is set.
bool ChooseSeparator(TextImportRun& run) {
    if (run.Kind == 11) {
        run.Separator = ";";
        return true;
    }
    const std::string set = common::GetNastr(262, 0, 1, 8);
    if (!set.empty()) {
        // Only the first character of the setting is used: ";|" gives ";".
        run.Separator = core::Copy(set, 1, 1);
        return true;
    }
    // Reached only while the setting is empty, so a configured separator wins over this default
    // even for a .csv file.
    if (run.Kind == 10 &&
        core::SameText(std::filesystem::path(run.FileName).extension().string(), ".csv")) {
        run.Separator = ";";
        return true;
    }
    ui::ShowMessageDialog("Не е зададен разделител за импорт (262-0-1-8)!", ui::mtWarning,
                          ui::kProgramCaption, {ui::mbOK});
    return false;
}

// Field 0 as a number ("12", "12.0", "12,0"); nothing when it is none.
std::optional<double> DocumentNumber(const std::string& field) {
    static const core::FormatSettings point = [] {
        core::FormatSettings f;
        f.DecimalSeparator = '.';
        return f;
    }();
    const auto n = core::TryStrToFloat(core::StringReplace(field, ",", "."), point);
    // The bound keeps the later cast to a 64-bit integer defined, as that type ends near 9.22e18;
    // infinities and NaN are refused for the same reason.
    if (!n || !std::isfinite(*n) || std::fabs(*n) > 9e18)
        return std::nullopt;
    return n;
}

// Lines and documents of the file; false, with the message shown, when a document number of
// field 0 is not a number.
bool CountDocuments(TextImportRun& run, const TextImportHandler& h,
                    const std::vector<std::string>& lines) {
    run.Lines = 0;
    run.Documents = 0;
    // front() needs a non-empty separator, which ChooseSeparator has set before Import is called.
    const char32_t sep = core::ToU32(run.Separator).front();
    std::int64_t previous = 0;
    for (std::size_t i = static_cast<std::size_t>(h.SkipLines); i < lines.size(); ++i) {
        ++run.Lines;
        const std::string& line = lines[i];
        // A blank line counts in Lines but never as a document.
        if (core::Trim(line).empty())
            continue;
        if (h.CountLines) {
            ++run.Documents;
            continue;
        }
        const std::string field = core::Trim(common::Qstr(line, 0, sep));
        const std::optional<double> n = DocumentNumber(field);
        if (!n) {
            ui::ShowMessageDialog("Невалиден номер на документ на ред " + std::to_string(i + 1) +
                                      ": " + field,
                                  ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
            return false;
        }
        // The fraction is cut off, and a document is counted when the number differs from that of
        // the non-blank line before: 5, 5, 6, 5 makes three documents, so a document's lines count
        // once only when they stand together.
        const auto number = static_cast<std::int64_t>(*n);
        if (number != previous)
            ++run.Documents;
        previous = number;
    }
    return true;
}

// The loop over the lines under the progress window; false when a line ended the import.
bool RunLines(TextImportRun& run, const TextImportHandler& h,
              const std::vector<std::string>& lines) {
    ui::ShowProgress(kCaption, run.Lines);
    int done = 0;
    try {
        for (std::size_t i = static_cast<std::size_t>(h.SkipLines); i < lines.size(); ++i) {
            if (core::Trim(lines[i]).empty())
                continue;
            std::string sid;
            // The id is renewed before Line is called, because the handler names its work tables
            // by it; the old id goes in and the new one comes back in a separate string.
            common::NewSessionId(run.SessionId, sid);
            run.SessionId = sid;
            // The number passed on counts the skipped title lines too: with SkipLines 1 the first
            // line handed over is number 2.
            if (h.Line && !h.Line(run, lines[i], static_cast<int>(i + 1))) {
                ui::CloseProgress();
                return false;
            }
            ui::StepProgress(run.Lines, ++done);
        }
    } catch (...) {
        // An exception from a handler must not leave the progress window open; the error itself
        // goes on to the caller.
        ui::CloseProgress();
        throw;
    }
    ui::CloseProgress();
    return true;
}

void Import(TextImportRun& run, const TextImportHandler& h) {
    if (h.Prepare && !h.Prepare(run))
        return;
    // Kind 10 is read as Windows-1251 without detection; for the other kinds the code page is
    // found from the content.
    const std::vector<std::string> lines = ReadImportLines(
        run.FileName, run.Kind == 10 ? FileCodePage::Windows1251 : FileCodePage::Detect);
    if (!CountDocuments(run, h, lines))
        return;
    if (run.Interactive &&
        ui::ShowMessageDialog(
            "Във файл " + run.FileName + " са открити " + std::to_string(run.Documents) +
                " документа!\r\n" + "Желаете ли да бъдат импортирани?",
            ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // Taken after the question is answered, so the time the user spends on it is not part of the
    // duration shown.
    const core::DateTime start = core::Now();
    run.Imported = 0;
    const bool ran = RunLines(run, h, lines);
    // Finish runs only when no line ended the import. With ClosingAfterEnd the closing message
    // still follows a false from Line or Finish; without it either one ends the import here.
    if (!ran && !h.ClosingAfterEnd)
        return;
    if (ran && h.Finish && !h.Finish(run) && !h.ClosingAfterEnd)
        return;
    if (run.Interactive)
        ui::ShowMessageDialog(
            "Импортирането завърши успешно!\r\nОбщ брой: " + std::to_string(run.Documents) +
                " документа!\r\nИмпортирани: " + std::to_string(run.Imported) + " документа!" +
                "\r\r\n" + "Импортирането е започнало в " + ClockText(start) + " и е отнело " +
                ElapsedText(start, core::Now()),
            ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

} // namespace text_import

using namespace text_import;

void RegisterTextImportHandler(int kind, TextImportHandler handler) {
    Handlers& t = Table();
    std::lock_guard<std::mutex> lock(t.m);
    t.byKind[kind] = std::move(handler);
}

const TextImportHandler* FindTextImportHandler(int kind) {
    Handlers& t = Table();
    std::lock_guard<std::mutex> lock(t.m);
    const auto it = t.byKind.find(kind);
    // The pointer stays valid while other kinds are registered, as std::map does not move its
    // elements; registering the same kind again assigns to the handler it points to.
    return it == t.byKind.end() ? nullptr : &it->second;
}

void TextImport(const std::string& ImpFileName, int ImpType, bool HasTitle, const ImportLog& log) {
    TextImportRun run;
    run.HasTitle = HasTitle;
    run.Log = log ? log : ImportLog(&BatchLog);
    // Interactive stays true unless both the kind and an existing file are given, and a failed
    // test here leads to the dialogs rather than to an error.
    if (ImpType > 0 && !ImpFileName.empty() && std::filesystem::is_regular_file(ImpFileName)) {
        run.Kind = ImpType;
        run.FileName = ImpFileName;
        run.Interactive = false;
    } else if (!AskKindAndFile(run)) {
        return;
    }
    const TextImportHandler* found = FindTextImportHandler(run.Kind);
    if (found == nullptr) {
        ui::ShowMessageDialog("Видът импорт " + std::to_string(run.Kind) + " не се поддържа.",
                              ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    // The run works on its own copy, so a later registration for this kind does not change an
    // import under way.
    const TextImportHandler handler = *found;
    if (!ChooseSeparator(run))
        return;
    Import(run, handler);
}

} // namespace exchange
