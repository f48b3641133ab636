// The monthly data file and the cost norms file: each read within the import files' bound,
// checked and sent to one server operation, which writes it in one transaction.
#include "exchange/conversion/MonthlyDataFiles.h"

#include <filesystem>
#include <vector>

#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
#include "exchange/posting/CostNormsImport.h"
#include "exchange/textimport/TextImportFile.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace monthly_data_files {

namespace fs = std::filesystem;

constexpr const char* kMesdanMissing = "Невалиден път или липсващ файл(Mesdan.txt)!";
constexpr const char* kMonthlyDataInf = "901";
// The server takes a monthly data stream up to this size.
constexpr std::uintmax_t kMaxMonthlyDataBytes = 64u << 20;

// The year and the month of the file's first line; false when they are no numbers.
bool FileMonth(const std::vector<std::string>& lines, int& year, int& month) {
    // Both parts are parsed before either is stored, so year and month keep the caller's values
    // whenever the result is false. A first line "2026@7@..." gives 2026 and 7; later fields are
    // not looked at.
    if (lines.empty())
        return false;
    const std::vector<std::string> f = core::Split(lines[0], '@');
    if (f.size() < 2)
        return false;
    const auto y = core::TryStrToInt(core::Trim(f[0]));
    const auto m = core::TryStrToInt(core::Trim(f[1]));
    if (!y || !m)
        return false;
    year = *y;
    month = *m;
    return true;
}

} // namespace monthly_data_files

using namespace monthly_data_files;

// Finds a regular file whatever the case of its name on disk. Only the disk name is converted, so
// upperName must already be in capitals. A blank or missing folder and no match all give an empty
// string; of two names differing only in case, the first in directory order wins, and that order
// is not fixed.
std::string FindFileAnyCase(const std::string& folder, const std::string& upperName) {
    std::error_code ec;
    if (core::Trim(folder).empty() || !fs::is_directory(folder, ec))
        return {};
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && core::UpperCase(e.path().filename().string()) == upperName)
            return e.path().string();
    return {};
}

// Returns true only when the server operation does. Errors thrown on the way are shown here as a
// warning and become false; a missing file gives false without a message, so callers look for it
// beforehand if they want to tell the user.
bool SendMonthlyDataFile(const std::string& Folder) {
    const std::string file = FindFileAnyCase(Folder, "MESDAN.TXT");
    if (file.empty())
        return false;
    try {
        std::error_code ec;
        // Checked before the file is read into memory. If the size can't be obtained, file_size
        // returns the largest value of its type, so that case is refused here too.
        if (fs::file_size(file, ec) > kMaxMonthlyDataBytes)
            throw core::Error("Файлът " + file + " е по-голям от 64 MB!");
        const std::vector<std::string> lines = ReadImportLines(file, FileCodePage::Detect);
        int year = 0, month = 0;
        if (!FileMonth(lines, year, month))
            throw core::Error("Първият ред на " + file + " няма година и месец!");
        // Called only after the file has been read and its month found, because this step may
        // clear the month's posting; an unreadable file therefore leaves the posting as it was.
        if (!documents::CheckAndClearMonthPosting(year, month, kMonthlyDataInf, true))
            return false;
        // The lines are joined again with CR LF after each one, the last included, so the server
        // gets the same line ends whatever the file had. The size sent is that of this rebuilt
        // text, not of the file on disk.
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        const auto size = static_cast<std::int64_t>(text.size());
        std::unique_ptr<data::Stream> stream =
            std::make_unique<data::MemoryStream>(data::Bytes(text.begin(), text.end()));
        return common::ConnectedServer().ImpDOSMDanni(stream, size);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtWarning, "", {ui::mbOK});
        return false;
    }
}

void ImportMesdanFile() {
    const std::string folder = core::Trim(ui::SelectDirectoryDialog("C:\\Pelva\\Import"));
    // An empty folder choice ends with the same message as a folder without the file.
    if (folder.empty() || FindFileAnyCase(folder, "MESDAN.TXT").empty()) {
        ui::ShowPlainMessage(kMesdanMissing);
        return;
    }
    ui::ShowPlainMessage(SendMonthlyDataFile(folder) ? "Импортирането завърши!"
                                                     : "Грешка при импортирането!");
}

int LoadCostNormsFile(int Year, int Month, int Item, const std::string& Folder, int& Skipped) {
    Skipped = 0;
    const std::string file = FindFileAnyCase(Folder, "MZAROS.TXT");
    if (file.empty())
        throw core::Error("Липсва файл MZAROS.TXT в " + Folder + "!");
    std::vector<CostNormRow> rows;
    const std::vector<std::string> lines = ReadImportLines(file, FileCodePage::Detect);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (core::Trim(lines[i]).empty())
            continue;
        const std::vector<std::string> f = core::Split(lines[i], '@');
        // The count check comes first because fields up to f[4] are read below; a shorter line
        // gets no year and is counted as skipped.
        const auto y = f.size() >= 5 ? core::TryStrToInt(core::Trim(f[0])) : std::nullopt;
        const auto m = f.size() >= 5 ? core::TryStrToInt(core::Trim(f[1])) : std::nullopt;
        if (!y || !m) {
            ++Skipped;
            continue;
        }
        // Lines of other months are valid, so they are passed over without being counted. Their
        // norms are not parsed either, and a bad one there does not stop the import.
        if (*y != Year || *m != Month)
            continue;
        const double value = core::ParseAmount(core::Trim(f[4]));
        if (value == core::kNotANumber)
            throw core::Error("Невалидна норма на ред " + std::to_string(i + 1) + " на " + file +
                              ": \"" + f[4] + "\"");
        // The row keeps its line number in the file, counted from 1 with blank and skipped lines
        // included.
        rows.push_back({static_cast<int>(i + 1), core::Trim(f[3]), value});
    }
    // With no line for the month the server is not called at all.
    if (rows.empty())
        return 0;
    const data::Bytes sent = data::SaveDataSetToBytes(*CostNormTable(rows), true);
    std::int64_t written = 0;
    common::ConnectedServer().StoreCostNorms(Item, sent, static_cast<std::int64_t>(sent.size()),
                                             written);
    // The count is the one the server reports, not the number of rows sent.
    return static_cast<int>(written);
}

namespace monthly_data_files {

// Year, month and item asked onto the summary window; false when one is cancelled.
bool AskCostNormsRun(int& year, int& month, int& item) {
    if (reporting::AskYearStep(year, false) != reporting::kStepOk)
        return false;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    if (reporting::AskMonthStep(month, false) != reporting::kStepOk)
        return false;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    std::string code;
    // A code that is no whole number brings the question back; only a valid number or a cancel
    // leaves the loop.
    for (;;) {
        if (!reporting::AskCatalogCode(code, "N статия", "DBKart", "StatCalc", "ID", "Text",
                                       "Статия#80@Наименование#300", 999, 999, 999, 0, "", 0))
            return false;
        if (const auto n = core::TryStrToInt(core::Trim(code))) {
            item = *n;
            break;
        }
    }
    reporting::ReportInfoAdd("N статия", std::to_string(item));
    return true;
}

void RunCostNormsImport() {
    int year = 0, month = 0, item = 0;
    if (!AskCostNormsRun(year, month, item))
        return;
    const std::string folder = core::Trim(ui::SelectDirectoryDialog("C:\\Pelva\\import"));
    if (folder.empty())
        return;
    reporting::ReportInfoAdd("Път", folder);
    // Errors are caught here so that control returns normally to the caller, which still has the
    // summary window to close.
    try {
        int skipped = 0;
        const int count = LoadCostNormsFile(year, month, item, folder, skipped);
        std::string text =
            "Импортирането завърши. Брой импортирани записи " + std::to_string(count);
        if (skipped > 0)
            text += "\r\nПропуснати редове: " + std::to_string(skipped);
        ui::ShowPlainMessage(text);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtWarning, "", {ui::mbOK});
    }
}

} // namespace monthly_data_files

// The steps live in a function of their own so that each of its early returns, on a cancelled
// question or an empty folder, still reaches the closing call.
void ImportCostNormsFile() {
    reporting::ReportInfoOpen("Изчисляване на себестойността на изделията");
    RunCostNormsImport();
    reporting::ReportInfoClose();
}

} // namespace exchange
