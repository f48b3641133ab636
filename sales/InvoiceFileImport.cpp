// "Импортиране" of the sales invoice: a text file of article codes with optional quantities
// (as a barcode reader writes it) through the goods line dialog, one line per code, or a
// spreadsheet through the document-row import. A text file is renamed "<name>.imported" once
// read, so that nothing is lost and nothing is read twice.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/ProgramLaunch.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/Text.h"
#include "platform/ui/FileDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "sales/InvoiceLineSources.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/ProformaHooks.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace file_import {

using namespace source;
namespace fs = std::filesystem;

// Brings goods lines into the invoice from a file. ImportInvoiceLines checks the header, asks for
// the format and sends a spreadsheet to a hook once the customer's and the deal's exits have run.
// A text file goes to ImportTextFile, which asks for the warehouse and the kind of goods, reads
// the whole file, then resolves each row's code and calls the goods line dialog for it. The file
// is renamed only when the row loop runs out or breaks; the earlier returns leave it under its own
// name.
constexpr const char* kFileFilter = "Coma Separated (*.csv)|*.csv|Text files |*.txt";

// The result is false in every case, so HeaderReady can warn, move the focus and refuse in a
// single return.
bool Stop(ui::Control& field, const std::string& text) {
    Warning(text);
    if (field.CanFocus())
        field.SetFocus();
    return false;
}

bool HeaderReady(TNewOtsFAFakt& f) {
    if (core::Trim(f.edID.Text()).empty())
        return Stop(f.edID, "Посочете клиент!");
    // An untouched date mask reads as "__.__.____", which counts as empty here.
    if (core::Trim(f.SchDate.Text()).empty() || core::Trim(f.SchDate.Text()) == "__.__.____")
        return Stop(f.SchDate, "Попълнете полето \"Счетоводна дата\"!");
    if (core::Trim(f.edprice.Text()).empty())
        return Stop(f.edprice, "Попълнете полето \"Вид цена\"!");
    return true;
}

// The barcode reader's program: run only when it is an existing executable file, directly.
void RunBarcodeReader() {
    const std::string program = core::Trim(common::ReadRegSetting("BarcodeReader"));
    if (program.empty())
        return;
    // With an error code passed, a path that cannot be examined gives false instead of an
    // exception, and the reader is quietly skipped.
    std::error_code ec;
    if (!fs::is_regular_file(program, ec) || ::access(program.c_str(), X_OK) != 0)
        return;
    std::uint32_t exitCode = 0;
    common::RunAndWaitArgs(program, {}, exitCode);
}

// The file to import: the registry's, or one the user picks; "" when cancelled.
std::string ChooseFile() {
    // A path in the registry skips the dialog; the user is asked only when the setting is empty or
    // names no regular file.
    std::string file = core::Trim(common::ReadRegSetting("ImportBarcodeFile"));
    if (file.empty() && !ui::OpenFileDialog("", kFileFilter, false, file))
        return "";
    std::error_code ec;
    // Each wrong pick warns and asks again, a directory included. Cancelling is the way out
    // without a file.
    while (!fs::is_regular_file(file, ec)) {
        Warning("Файлът: " + file + " НЕ Е НАМЕРЕН!!!" + "\r\n" + "Посочете файл за импортиране!");
        if (!ui::OpenFileDialog("", kFileFilter, false, file))
            return "";
    }
    return file;
}

// The file's lines, bounded; false with the reason shown.
bool ReadLines(const std::string& file, std::vector<std::string>& lines) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        Error("Файлът " + file + " не може да бъде прочетен!");
        return false;
    }
    // The size is checked before reading, so an oversized file never reaches memory.
    if (size > static_cast<std::uintmax_t>(kImportFileMaxBytes)) {
        Error("Файлът " + file + " е твърде голям за импортиране (най-много " +
              std::to_string(kImportFileMaxBytes / (1024 * 1024)) + " MB)!");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open leaves the stream failed without end of file, which is the case caught here.
    // An empty file passes and gives no lines.
    if (!in && !in.eof()) {
        Error("Файлът " + file + " не може да бъде прочетен!");
        return false;
    }
    std::string s = text.str();
    // Bytes that are not valid UTF-8 are taken as Windows-1251. Plain ASCII codes are valid UTF-8
    // and stay as they are.
    if (!core::IsValidUtf8(s))
        s = core::Cp1251ToUtf8(s);
    lines.clear();
    std::string line;
    std::istringstream rows(s);
    while (std::getline(rows, line)) {
        // The file is read in binary, so a Windows line end leaves "\r" behind: "123\r" becomes
        // "123".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // Checked after the line is added, so exactly kImportFileMaxLines lines pass and one more
        // refuses the whole file. Blank lines count too.
        if (static_cast<int>(lines.size()) > kImportFileMaxLines) {
            Error("Файлът " + file + " има повече от " + std::to_string(kImportFileMaxLines) +
                  " реда и не се импортира!");
            return false;
        }
    }
    return true;
}

// The file renamed "<name>.imported" (a number after it when that name is taken).
void SetAside(const std::string& file) {
    std::error_code ec;
    std::string target = file + ".imported";
    // For "a.csv" the names tried are "a.csv.imported", then "a.csv.imported.1",
    // "a.csv.imported.2" and so on up to 999.
    for (int i = 1; fs::exists(target, ec) && i < 1000; ++i)
        target = file + ".imported." + std::to_string(i);
    fs::rename(file, target, ec);
    if (ec)
        Error("Файлът " + file + " не може да бъде преименуван: " + ec.message());
}

struct Article {
    std::string Code, Name;
    double Vat = 0;
};

// Fills the article only on success, from the fields in the order they are asked for. An empty
// code is refused without a lookup.
bool FindArticle(const std::string& code, Article& a) {
    std::string res;
    if (code.empty() ||
        !common::KartNoToName("FBDATA", "Mat", "Id,Text_Text,PrDDS", code, res, true) ||
        res.empty())
        return false;
    a.Code = FieldOf(res, 0);
    a.Name = FieldOf(res, 1);
    a.Vat = Number(FieldOf(res, 2));
    return true;
}

// Skip passes over one row; Stop ends the import before the file is set aside.
enum class CodeResult { Found, Skip, Stop };

// The article of a code, or of the code without its last character once the user agrees.
CodeResult ResolveCode(const std::string& code, Article& a) {
    if (FindArticle(code, a))
        return CodeResult::Found;
    // Code "12345" is tried again as "1234". A code of one character shortens to an empty one,
    // which FindArticle refuses.
    const std::string shortened = core::Copy(code, 1, core::Length(code) - 1);
    if (FindArticle(shortened, a) && Confirm("Кодът " + code + " не е намерен. Да се използва ли " +
                                             shortened + " - " + a.Name + "?"))
        return CodeResult::Found;
    // Reached also when the shortened code exists but the user declined it, so that user answers a
    // second question.
    return Confirm("Открит е невалиден код: " + shortened + " позиция:" + "\r\n" +
                   "Желаете ли да продължите?")
               ? CodeResult::Skip
               : CodeResult::Stop;
}

void ImportTextFile(TNewOtsFAFakt& f, const std::string& basis) {
    RunBarcodeReader();
    std::string warehouse;
    // A blank warehouse is asked for again; only cancelling leaves the loop.
    for (;;) {
        if (!reporting::AskWarehouse(warehouse, "Склад"))
            return;
        warehouse = core::Trim(warehouse);
        if (!warehouse.empty())
            break;
    }
    int choice = 1;
    if (!reporting::AskRadioChoice("Импортиране на ...", "Материали", "Стоки", "Готова продукция",
                                   choice, ""))
        return;
    // The answers 1, 2 and 3 become the kinds 200, 205 and 210, used for every row of the file.
    const int kind = choice == 2 ? 205 : choice == 3 ? 210 : 200;
    const std::string file = ChooseFile();
    if (file.empty())
        return;
    std::vector<std::string> rows;
    if (!ReadLines(file, rows))
        return;
    const bool withHash = common::ReadBoolSetting(1, 703, 789, 3044);
    const bool vat = f.Fl_DDS && common::IsFirmVatRegistered();
    // Cleared before the loop because it is tested after each dialog; a cancel left from an
    // earlier run would end this one at its first line.
    f.SACancel = false;
    for (const std::string& row : rows) {
        std::string code;
        double quantity = 1;
        if (core::Trim(row).empty())
            continue;
        if (!SplitImportLine(row, code, quantity)) {
            if (Confirm("Невалиден ред във файла: " + row + "\r\n" + "Желаете ли да продължите?"))
                continue;
            return;
        }
        Article a;
        const CodeResult r = ResolveCode(code, a);
        if (r == CodeResult::Stop)
            return;
        if (r == CodeResult::Skip)
            continue;
        documents::GoodsLineRequest req;
        req.PriceList = core::Trim(f.edprice.Text());
        req.Currency = core::Trim(f.edValuta.Text());
        req.Vat = vat;
        req.DefaultVatColumn = basis;
        req.DefaultVatPercent = a.Vat;
        req.HideAveragePrice = false;
        req.Warehouse = warehouse;
        req.Kind = kind;
        req.Customer = core::Trim(f.edID.Text());
        req.DocType = 789;
        req.Lines = f.TempCDS.get();
        req.Sign = 22;
        req.EntryMode = 1;
        req.Date = AccountingDate(f);
        req.Import = true;
        // Uses the Id found in the lookup, not the text of the row, so a shortened code goes on as
        // the real article: Id "1234" is passed as "1234" or "#1234".
        req.ImportCode = withHash ? "#" + a.Code : a.Code;
        req.ImportQuantity = quantity;
        req.Owner = &f;
        // Unlike the returns above, this break still reaches SetAside, so a cancelled dialog
        // renames the file too, with the lines added so far kept.
        if (!documents::CallEditInvoiceGoodsLine(req) || f.SACancel)
            break;
    }
    SetAside(file);
}

} // namespace file_import

void ImportInvoiceLines(TNewOtsFAFakt& f) {
    using namespace file_import;
    if (!HeaderReady(f))
        return;
    int choice = 0; // the first option preselected; the answer counts from 1
    if (!reporting::AskTwoOptions("Импортиране на данни от ...", "Текстов файл", "Ексел файл",
                                  choice))
        return;
    // Both roads below use TempCDS without testing it again.
    if (!f.TempCDS)
        return;
    if (choice == 1) {
        ImportTextFile(f, InvoiceVatBasisCode("", core::Trim(f.Sdel.Text()),
                                              common::IsFirmVatRegistered(), f.intrastatfl));
        return;
    }
    // The exit may change the header, so the customer and the date are read and checked again
    // after it, before anything is imported.
    f.edIDExit(&f.edID);
    const std::string date = core::Trim(f.SchDate.Text());
    if (core::Trim(f.edID.Text()).empty() || date.empty() || date == "__.__.____") {
        Warning("Попълнете необходимите атрибути на документа!");
        return;
    }
    f.SdelExit();
    // Fetched after both exits; the arguments below are read from the form at the call and so
    // carry what the exits left there.
    const auto& import = common::RequireHook(GetProformaHooks().ImportDocumentRowsFromFile,
                                             "ImportDocumentRowsFromFile");
    import(core::Trim(f.edID.Text()), core::Trim(f.edprice.Text()), core::Trim(f.edValuta.Text()),
           date, f.Fl_DDS, *f.TempCDS, f.Tag(), &f);
}

void TNewOtsFAFakt::ImportBtnClick() {
    ImportInvoiceLines(*this);
}

} // namespace sales
