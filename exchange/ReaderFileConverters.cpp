// The reader-file converters: the file read once and bounded, each line translated through the
// server (the extended codes, the prices, the scanned-article decoder), the two files written.
#include "exchange/ReaderFileConverters.h"

#include <filesystem>
#include <fstream>

#include "common/ExtraCodes.h"
#include "common/ScannedArticles.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace fs = std::filesystem;

namespace {

// Turns a barcode reader's text file into files of ";" separated lines with the server's help.
// ReadReaderFile loads the lines within fixed limits, one of the two line converters sorts each
// into Converted or NotConverted, and WriteConvertedFiles saves both lists beside the input. The
// converters share WithProgress, which owns the progress window and passes each line with the
// growing result to a callback. The two procedures at the end ask the user, time the run and show
// a core::Error as a message.
constexpr const char* kProgressTitle = "Конвертиране на данни!";

// The article's price for the reader file: list 8 in currency 1, else list 1 less 40 %.
core::Currency ReaderPrice(const std::string& article) {
    auto& server = common::ConnectedServer();
    const std::string today = core::DateToStr(core::DateOf(core::Now()));
    bool promo = false;
    double discount = 0;
    core::Currency price = core::Currency::FromDouble(
        server.GetPrice_Stoka(today, article, "8", promo, discount, "1", "", "", ""));
    if (price.ToDouble() > 0)
        return price;
    price = core::Currency::FromDouble(
        server.GetPrice_Stoka(today, article, "1", promo, discount, "1", "", "", ""));
    // No price in either list (the server answers -1): 0, never a negative price.
    if (price.ToDouble() <= 0)
        return core::Currency();
    // The reduction applies to the fallback list only: 10.00 in list 1 gives 10.00 - 4.00 = 6.00,
    // while a price found in list 8 was returned unchanged above.
    return price - core::Currency::FromDouble(price.ToDouble() * 40 / 100);
}

// Date values count days, hence 86400 seconds per unit. The result is rounded to whole seconds,
// and a clock set back gives 00:00. Minutes are not carried into hours: 125.6 seconds read 02:06
// and 3725 seconds read 62:05.
std::string ElapsedText(core::DateTime start) {
    const double seconds = (core::Now().value - start.value) * 86400.0;
    const long total = seconds > 0 ? static_cast<long>(seconds + 0.5) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", total / 60, total % 60);
    return buf;
}

// The reader file chosen by the user; empty when the dialog is left.
std::string ChooseReaderFile() {
    std::string file;
    if (!ui::OpenFileDialog("Файл от баркод четец", "Всички файлове|*.*", true, file))
        return {};
    return file;
}

// Steps the progress window once per line of the conversion.
template <class Convert>
ConvertedLines WithProgress(const std::vector<std::string>& lines, Convert convert) {
    ui::ShowProgress(kProgressTitle, static_cast<int>(lines.size()));
    ConvertedLines out;
    try {
        for (const std::string& line : lines) {
            convert(line, out);
            ui::StepProgress(static_cast<int>(lines.size()), 1);
        }
    } catch (...) {
        // Closed here as well, since a failed server call in the callback would otherwise leave
        // the window on screen.
        ui::CloseProgress();
        throw;
    }
    ui::CloseProgress();
    return out;
}

} // namespace

std::vector<std::string> ReadReaderFile(const std::string& path) {
    std::error_code ec;
    // The error_code form does not throw on a missing file, so the failure reaches the callers as
    // a core::Error, the type they catch.
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw core::Error("Файлът " + path + " не може да бъде прочетен!");
    // Checked before a line is read, so an oversized file never gets into memory; exactly 64 MB
    // still passes.
    if (size > static_cast<std::uintmax_t>(kMaxReaderFileBytes))
        throw core::Error("Файлът " + path + " е по-голям от 64 MB: това не е файл от четец!");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw core::Error("Файлът " + path + " не може да бъде прочетен!");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so the carriage return of a CR LF ending is still on
        // the line and would become part of the code.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (core::Trim(line).empty())
            continue;
        // Tested before the line is added: 1000000 lines are accepted and the next one throws.
        // Blank lines were dropped above and do not count.
        if (static_cast<int>(lines.size()) >= kMaxReaderLines)
            throw core::Error("Файлът " + path + " има повече от " +
                              std::to_string(kMaxReaderLines) + " реда!");
        lines.push_back(line);
    }
    return lines;
}

ConvertedLines ConvertLinesWithPrices(const std::vector<std::string>& lines, char separator,
                                      const std::string& warehouse) {
    return WithProgress(lines, [&](const std::string& raw, ConvertedLines& out) {
        const std::string line = core::UpperCase(raw);
        const std::size_t at = line.find(separator);
        // A separator in the first position does not split, as there would be no code before it;
        // such a line is looked up whole.
        const bool split = at != std::string::npos && at > 0;
        const std::string code = split ? line.substr(0, at) : core::Trim(line);
        std::string quantity = "1";
        if (split) {
            // Only the second field is the quantity and later ones are ignored: with ";" the line
            // "ABC;3;X" gives code ABC and quantity 3. "ABC;" gives an empty quantity and is
            // refused below, whereas "ABC" alone keeps quantity 1.
            const std::size_t next = line.find(separator, at + 1);
            quantity = core::Trim(
                line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        }
        std::string article;
        // The empty checks come first, so the code is not looked up for a line that is refused
        // anyway. A refused line is kept whole, in upper case.
        if (code.empty() || quantity.empty() || !common::TranslateExtendMatCode(code, article)) {
            out.NotConverted.push_back(line);
            return;
        }
        // With warehouse 5, article 1001, quantity 3 and price 6.5 the line is "5;1001;3;6.5;ABC";
        // without a warehouse the first field is left out altogether. The price is asked anew for
        // each converted line, so repeated codes cost repeated server calls.
        out.Converted.push_back((warehouse.empty() ? "" : warehouse + ";") + article + ";" +
                                quantity + ";" + core::DotFloatToStr(ReaderPrice(article)) + ";" +
                                code);
    });
}

ConvertedLines ConvertBarcodeLines(const std::vector<std::string>& lines) {
    return WithProgress(lines, [](const std::string& raw, ConvertedLines& out) {
        std::string line = core::UpperCase(raw);
        // "123@4" becomes "123", and this shortened text is what both output lists receive. A line
        // that starts with "@" is left whole.
        if (const std::size_t at = line.find('@'); at != std::string::npos && at > 0)
            line = line.substr(0, at);
        std::string name, article;
        common::DecodeScannedArticle(line, name, false, "", false, article);
        // An empty article or one starting with "#" counts as not decoded. The empty test must
        // come first, as it guards the access to the first character.
        if (article.empty() || article[0] == '#')
            out.NotConverted.push_back(line);
        else
            out.Converted.push_back(article + ";" + line);
    });
}

void WriteConvertedFiles(const std::string& folder, const ConvertedLines& result,
                         bool notConvertedAlsoEmpty) {
    // An existing file of the same name is overwritten. Binary mode keeps the written CR LF
    // exactly as given, without a second carriage return on Windows.
    const auto write = [&folder](const char* name, const std::vector<std::string>& lines) {
        const fs::path path = fs::path(folder) / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lines)
            out << l << "\r\n";
        if (!out)
            throw core::Error("Файлът " + path.string() + " не може да бъде записан!");
    };
    if (!result.Converted.empty())
        write("Converted.csv", result.Converted);
    if (!result.NotConverted.empty() || notConvertedAlsoEmpty)
        write("NotConverted.csv", result.NotConverted);
}

void ConvertReaderFileWithPrices() {
    const std::string file = ChooseReaderFile();
    if (file.empty())
        return;
    // Preset on the first choice; the answer counts from 1. Left: the comma, no warehouse.
    int choice = 0;
    if (!reporting::AskTwoOptions("Посочете разделител", "Използва се \",\"", "Използва се \";\"",
                                  choice))
        choice = 1;
    const char separator = choice == 2 ? ';' : ',';
    int add = 0;
    if (!reporting::AskTwoOptions("Добавяне на склад", "Не се добавя склад", "Избор на склад", add))
        add = 1;
    std::string warehouse;
    // Leaving the warehouse choice ends the run before the file is read, unlike the two questions
    // above, which fall back to their first option.
    if (add == 2 && !reporting::AskWarehouse(warehouse, "Посочете склад №"))
        return;
    // Taken after the questions, so the time shown covers the reading, converting and writing but
    // not the user's answers.
    const core::DateTime start = core::Now();
    try {
        const ConvertedLines result =
            ConvertLinesWithPrices(ReadReaderFile(file), separator, core::Trim(warehouse));
        const std::string folder = fs::path(file).parent_path().string();
        WriteConvertedFiles(folder, result, false);
        ui::ShowPlainMessage("File is Converted!\r\n" +
                             (fs::path(folder) / "Converted.csv").string() +
                             "\r\nTime elapsed: " + ElapsedText(start));
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
}

void ConvertBarcodeFileToCodes() {
    const std::string file = ChooseReaderFile();
    if (file.empty())
        return;
    const core::DateTime start = core::Now();
    try {
        const ConvertedLines result = ConvertBarcodeLines(ReadReaderFile(file));
        // The last argument has NotConverted.csv written even when no line was refused, so a list
        // from an earlier run is replaced by an empty file.
        if (!result.Converted.empty())
            WriteConvertedFiles(fs::path(file).parent_path().string(), result, true);
        ui::ShowPlainMessage("File is Converted!\r\nTime elapsed: " + ElapsedText(start));
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
}

} // namespace exchange
