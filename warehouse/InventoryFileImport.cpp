// "Импорт от файл" of the inventory: the rows counted by a data collector read from its file,
// valued at the book stock; a full inventory also adds what is in stock but was not counted.
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/ClientSession.h"
#include "common/ExtraCodes.h"
#include "common/NumberHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "ledger/workstation/BalancesAtDate.h"
#include "ledger/workstation/StockAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "warehouse/CollectorFile.h"
#include "warehouse/InventoryImport.h"
#include "warehouse/TOpisFormRed.h"
#include "warehouse/TfmInventar.h"
#include "warehouse/TransferRules.h"

namespace warehouse {

namespace {

namespace fs = std::filesystem;
namespace le = documents::line_entry;

// A click checks the date and the warehouse, reads the collector's text into scans and turns each
// scan into a row of MatTable. A full inventory loads the warehouse's stock first: counted codes
// draw on it, and what is left is added afterwards with a counted quantity of zero. Codes without
// a card gather in a list that can be written to a file at the end. The kind's index ties this
// array to the card's accounts and to the MatORStok field, so their orders must agree.
const char* const kImportKinds[] = {"M", "S", "GP", "NZP"};

// The article's card; nothing when the catalogue does not know the code.
struct ImportCard {
    // Account is indexed by kinds 0 to 2. Kind 3 has no entry here and takes the
    // InventoryWipAccount value, so it must not be used as an index.
    std::string Name, Unit, Account[3];
};
// The texts are copied out of the card's table, which is gone when the function returns; the
// unit's code in FirstMr is turned into its name on the way.
std::optional<ImportCard> FindImportCard(const std::string& code) {
    std::unique_ptr<data::MemTable> card;
    if (!le::FindCardRow("Mat", code, 20, card))
        return std::nullopt;
    ImportCard c;
    c.Name = le::FieldText(*card, "Text_Text");
    c.Unit = le::UnitName(le::FieldText(*card, "FirstMr"));
    c.Account[0] = le::FieldText(*card, "Smetka");
    c.Account[1] = le::FieldText(*card, "Smetka304");
    c.Account[2] = le::FieldText(*card, "Smetka303");
    return c;
}

} // namespace

// Each return up to the reading of the file leaves MatTable as it was. From there on the work runs
// to the end, so that the controls, the grid and NoSumFl are set back.
void TfmInventar::ImportBtnClick() {
    if (!MatTable)
        return;
    const auto& s = common::CurrentSession();
    // 1. The accounting date and the warehouse.
    const auto day = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    if (!day) {
        ui::ShowMessageDialog("Посочете сч.дата", ui::mtWarning, kCaption, {ui::mbOK});
        SetActiveControl(&MaskEdit2);
        return;
    }
    const std::string warehouse = core::Trim(SkladED.Text());
    if (warehouse.empty()) {
        ui::ShowMessageDialog("Посочете склад", ui::mtWarning, kCaption, {ui::mbOK});
        SetActiveControl(&SkladED);
        return;
    }
    // 2. Full or partial.
    // The second item preselected (its index from 0).
    int choice = 1;
    if (!reporting::AskTwoOptions("Вид инвентаризация", "Пълна инвентаризация",
                                  "Частична инвентаризация", choice))
        return;
    const bool full = choice == 1;
    // 3, 4. The collector's program, then the file.
    const std::string reader = core::Trim(common::ReadRegSetting("BarcodeReader"));
    // The program is run to its end before the path is looked at, so a file it has just written is
    // found. Its exit code is not used.
    if (IsExecutableFile(reader)) {
        std::uint32_t code = 0;
        common::RunAndWaitArgs(reader, {}, code);
    }
    std::string path = core::Trim(common::ReadRegSetting("ImportBarcodeFile"));
    std::error_code ec;
    // A configured path that is a regular file is taken without asking; the dialog opens only when
    // the setting is empty or leads to no file.
    if ((path.empty() || !fs::is_regular_file(path, ec)) &&
        !ui::OpenFileDialog("", "Coma Separated (*.csv)|*.csv|Text files |*.txt", false, path))
        return;
    if (!fs::is_regular_file(path, ec)) {
        ui::ShowMessageDialog("Файлът: " + path + " НЕ Е НАМЕРЕН!!!", ui::mtWarning, kCaption,
                              {ui::mbOK});
        return;
    }
    const auto text = ReadCollectorFileText(path);
    if (!text)
        return;
    // 5. The formats and the kind.
    const bool fixedColumns = Flag(1, 705, 316, 15);
    const bool extraCodes = Flag(1, 705, 316, 16);
    // No selection (-1) or an index above 3 counts as kind 0, which keeps the index within
    // kImportKinds and the card's accounts.
    const int kind =
        matOrStok.ItemIndex() >= 0 && matOrStok.ItemIndex() <= 3 ? matOrStok.ItemIndex() : 0;
    const std::string wip = kind == 3 ? InventoryWipAccount() : "";
    // 6. The stock of the warehouse for a full inventory.
    std::vector<InventoryStockRow> stockRows;
    if (full) {
        data::MemTable rows;
        ledger::StockAtDateQuery q;
        q.Subject = kImportKinds[kind];
        q.Warehouse = warehouse;
        q.Date = *day;
        // A load that gives nothing only shows the message, and the import goes on with no stock
        // rows.
        if (ledger::LoadStockAtDate(q, rows)) {
            for (rows.First(); !rows.Eof(); rows.Next())
                stockRows.push_back({le::FieldText(rows, "An1"), le::FieldText(rows, "An2"),
                                     rows.FieldByName("NalKol").AsFloat(),
                                     rows.FieldByName("NalSum").AsFloat()});
        } else {
            ui::ShowPlainMessage(
                "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        }
    }
    InventoryStock stock(std::move(stockRows));

    data::MemTable& t = *MatTable;
    std::vector<std::string> rejected;
    // A field the table lacks is passed over silently by put and num, so a column can be absent
    // without stopping the import.
    const auto put = [&t](const char* name, const std::string& v) {
        if (data::Field* f = t.FindField(name))
            f->SetAsString(v);
    };
    const auto num = [&t](const char* name, double v) {
        if (data::Field* f = t.FindField(name))
            f->SetAsFloat(v);
    };
    // A missing or null field reads as 0, which the arithmetic below relies on.
    const auto number = [&t](const char* name) {
        const data::Field* f = t.FindField(name);
        return f != nullptr && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    // The catalogue check with its question; false when the reading is to stop.
    const auto reject = [&rejected](const std::string& code, int lineNo) {
        // The code is noted before the question, so it is in the list whatever the answer. The
        // entry is the code and the line, as "1234;17".
        rejected.push_back(code + ";" + std::to_string(lineNo));
        return ui::ShowMessageDialog(
                   "На " + std::to_string(lineNo) + " позиция е открит код: " + code +
                       " - липсващ в картотеката?" + "\r\n" + "Желаете ли да продължите инмпорта?",
                   ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes;
    };
    // One article: counted Q, with the book stock given (second pass) or read here.
    const auto take = [&](const std::string& code, const ImportCard& card, double found,
                          const std::optional<std::pair<double, double>>& given) {
        // The table is not emptied before the import, so a code already in it from earlier is
        // added to here, just like one scanned twice.
        if (t.Locate("MatNo", {data::Value(code)})) {
            // A repeated code: its difference valued at the row's book unit price.
            double unit = number("OtsSum");
            // Without a stored unit price it is worked out from the book value and quantity: 25
            // for 10 gives 2.5. The test on Amount keeps the division from zero.
            if (unit == 0 && number("Amount") != 0)
                unit = number("Price2") / number("Amount");
            t.Edit();
            // The counted quantities add up. With 10 in the books at 2.5, a count of 7 and then 5
            // gives 12, a difference of 2 and a value of 5.
            const double price = number("Price") + found;
            num("Price", price);
            const double diff = common::RoundUpByMask(s.QuantityMask, price - number("Amount"));
            num("Razlika", diff);
            num("Value", common::RoundUpByMask(s.AmountMask, std::fabs(diff) * unit));
            t.Post();
            return;
        }
        const std::string account = kind == 3 ? wip : card.Account[kind];
        double book = 0, value = 0, unit = 0;
        // The book stock has three sources: the pair handed over by the second pass, which has
        // already taken it from the stock; the loaded stock for a full inventory; and otherwise a
        // ledger query for this one article, which also fills the unit price.
        if (given) {
            book = given->first;
            value = given->second;
        } else if (full) {
            stock.Take(warehouse, code, book, value);
        } else {
            ledger::GetAccountQtyValuePrice(account + "/" + warehouse + "/" + code + "/*/*/*", book,
                                            value, *day, unit, false, false);
        }
        // The loaded stock has no unit price, so it is the value over the quantity. A zero book
        // quantity gives 0, and a surplus of such an article is then valued at 0.
        if (full || given)
            unit = book != 0 ? common::RoundUpByMask(s.PriceMask, value / book) : 0;
        t.Append();
        put("MatNo", code);
        put("MatDesc", card.Name);
        put("Mesure", card.Unit);
        put("Smetka", account);
        put("AN1", warehouse);
        put("AN2", code);
        // The field names do not tell their use here: Price holds the counted quantity, Amount the
        // book quantity, OtsSum the book unit price and Price2 the book value.
        num("Price", found);
        if (data::Field* f = t.FindField("IsPrice2"))
            f->SetAsBoolean(false);
        if (data::Field* f = t.FindField("MatORStok"))
            f->SetAsInteger(kind);
        num("Amount", book);
        num("OtsSum", unit);
        put("Smetka60", SmInvent);
        put("AN1_60", warehouse);
        put("AN2_60", code);
        num("Price2", value);
        num("ProdSum", book - found);
        // The value has no sign; Razlika carries it. A book stock of 10 worth 25 and a count of 7
        // give ProdSum 3, Value 7.5 and Razlika -3.
        num("Value", common::RoundUpByMask(s.AmountMask, std::fabs(book - found) * unit));
        num("Razlika", common::RoundUpByMask(s.QuantityMask, found - book));
        put("ZSkl", "false");
        put("IntrSndCntr", "False");
        t.Post();
    };
    // An error in one code is shown and the import goes on with the next. The row left in Insert
    // or Edit must be cancelled first, or the next code would start on a half-filled one.
    const auto guarded = [&](const std::string& code, auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            if (t.State() != data::DataSetState::Browse)
                t.Cancel();
            ui::ShowMessageDialog("Грешка при обработка на код: " + code + "\r\n" + e.what(),
                                  ui::mtWarning, kCaption, {ui::mbOK});
        }
    };

    // 7. Reading the file.
    t.DisableControls();
    Grd.SetEnabled(false);
    NoSumFl = true;
    bool stopped = false;
    int lastLine = 0;
    const auto scans = fixedColumns ? ReadFixedColumnScans(*text) : ReadCollectorScans(*text);
    for (const auto& scan : scans) {
        lastLine = scan.LineNo;
        // A scan with an unreadable quantity goes into the list without a question and without a
        // card lookup.
        if (scan.BadQty) {
            rejected.push_back(scan.Code + ";" + std::to_string(scan.LineNo));
            continue;
        }
        // A copy, because the code may be translated or shortened below. It reaches guarded by
        // reference, so an error message shows the code in its latest form.
        std::string code = scan.Code;
        guarded(code, [&] {
            // Only a code the catalogue does not know is translated, so a card with the scanned
            // code itself wins. An empty translation leaves the code unchanged.
            if (!fixedColumns && extraCodes && scan.Separated && !FindImportCard(code)) {
                std::string translated;
                if (common::TranslateExtendMatCode(code, translated) && !translated.empty())
                    code = translated;
            }
            auto card = FindImportCard(code);
            // A code read with a check digit is found without it.
            if (!card && !fixedColumns && core::Length(code) > 1) {
                // For example "12345" is looked up again as "1234". Fixed-column files never get
                // this second try.
                code = core::Copy(code, 1, core::Length(code) - 1);
                card = FindImportCard(code);
            }
            if (!card) {
                // The return leaves only the lambda, so the answer is carried out in stopped and
                // the loop is ended after it.
                stopped = !reject(code, scan.LineNo);
                return;
            }
            take(code, *card, scan.Qty, std::nullopt);
        });
        if (stopped)
            break;
    }
    // The second pass: what is in stock but was not counted.
    if (full) {
        std::string where, code;
        while (stock.NextLeft(where, code)) {
            double book = 0, value = 0;
            // The stock is taken outside guarded, so an error while the row is built cannot
            // prevent it.
            stock.Take(where, code, book, value);
            guarded(code, [&] {
                const auto card = FindImportCard(code);
                if (!card) {
                    // A stock row has no line in the file, so the last line read stands in for it.
                    reject(code, lastLine);
                    return;
                }
                // Counted as 0, the whole book stock is a shortage: 4 pieces worth 10 give Razlika
                // -4 and Value 10.
                take(code, *card, 0, std::make_pair(book, value));
            });
        }
    }
    t.EnableControls();
    Grd.SetEnabled(true);
    NoSumFl = false;
    // Run once for the whole import, after NoSumFl is down and the controls are back.
    MatTableAfterPost();

    // The file is put aside under a new name, so that it is not read twice.
    fs::rename(path, path + ".imported", ec);
    // The rename reports through ec and does not throw; a failure is only shown, and the imported
    // rows stay.
    if (ec)
        ui::ShowPlainMessage("Файлът: " + path + " не може да бъде преименуван!");
    if (!rejected.empty() &&
        ui::ShowMessageDialog("Открити са " + std::to_string(rejected.size()) +
                                  " невалидни позици!" + "\r\n" +
                                  "Желаете ли да запиште отхвърлените номера във файл?",
                              ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes) {
        ui::SaveFileRequest request;
        request.Filter = "Text files (*.txt)|*.txt";
        request.DefaultExt = "txt";
        const std::string folder = core::Trim(common::ReadRegSetting("ImportPath"));
        request.FileName =
            (folder.empty() ? fs::path("InvalidCodes.txt") : fs::path(folder) / "InvalidCodes.txt")
                .string();
        if (ui::SaveFileDialog(request)) {
            // Binary mode keeps the line ends exactly as written below; in text mode Windows would
            // add a second carriage return.
            std::ofstream out(request.FileName, std::ios::binary | std::ios::trunc);
            for (const auto& r : rejected)
                out << r << "\r\n";
            // A file that could not be opened is caught here too, since a failed open leaves the
            // stream in its failed state.
            if (!out)
                ui::ShowPlainMessage("Файлът: " + request.FileName + " не може да бъде записан!");
        }
    }
}

} // namespace warehouse
