// "Импорт от файл" of the inventory: the rows counted by a data collector read from its file,
// valued at the book stock; a full inventory also adds what is in stock but was not counted.
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/ExtraCodes.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/StockAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "warehouse/inventory/InventoryImport.h"
#include "warehouse/inventory/TOpisFormRed.h"
#include "warehouse/inventory/TfmInventar.h"
#include "warehouse/transfers/CollectorFile.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace fs = std::filesystem;
namespace le = documents::line_entry;

const char* const kImportKinds[] = {"M", "S", "GP", "NZP"};

// The article's card; nothing when the catalogue does not know the code.
struct ImportCard {
    std::string Name, Unit, Account[3];
};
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

// The collector's program (when one is set), then its file: the one set, else the one the user
// chooses. Nothing when none is chosen or it is missing (with a message).
std::optional<std::string> ChooseCollectorFile() {
    RunCollectorProgram();
    std::string path = core::Trim(common::ReadRegSetting("ImportBarcodeFile"));
    std::error_code ec;
    if ((path.empty() || !fs::is_regular_file(path, ec)) &&
        !ui::OpenFileDialog("", "Coma Separated (*.csv)|*.csv|Text files |*.txt", false, path))
        return std::nullopt;
    if (!fs::is_regular_file(path, ec)) {
        ui::ShowMessageDialog("Файлът: " + path + " НЕ Е НАМЕРЕН!!!", ui::mtWarning, kCaption,
                              {ui::mbOK});
        return std::nullopt;
    }
    return path;
}

// The book stock of the warehouse at the day, for a full inventory.
std::vector<InventoryStockRow> WarehouseStock(int kind, const std::string& warehouse,
                                              core::DateTime day) {
    std::vector<InventoryStockRow> stockRows;
    data::MemTable rows;
    ledger::StockAtDateQuery q;
    q.Subject = kImportKinds[kind];
    q.Warehouse = warehouse;
    q.Date = day;
    if (!ledger::LoadStockAtDate(q, rows)) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return stockRows;
    }
    for (rows.First(); !rows.Eof(); rows.Next())
        stockRows.push_back({le::FieldText(rows, "An1"), le::FieldText(rows, "An2"),
                             rows.FieldByName("NalKol").AsFloat(),
                             rows.FieldByName("NalSum").AsFloat()});
    return stockRows;
}

// The reading of the counted articles into the inventory's rows.
class CountedRows {
public:
    CountedRows(data::MemTable& t, int kind, std::string warehouse, core::DateTime day, bool full,
                std::vector<InventoryStockRow> stock, std::string inventoryAccount)
        : t_(t), kind_(kind), warehouse_(std::move(warehouse)), day_(day), full_(full),
          stock_(std::move(stock)), inventoryAccount_(std::move(inventoryAccount)),
          wip_(kind == 3 ? InventoryWipAccount() : "") {}

    // The file's scans; stops when the user does not go on past a code the catalogue lacks.
    void ReadScans(const std::vector<CollectorScan>& scans, bool fixedColumns, bool extraCodes);
    // The second pass: what is in stock but was not counted.
    void AddUncounted();
    // "code;line" of each code left out.
    const std::vector<std::string>& Rejected() const { return rejected_; }

private:
    void Put(const char* name, const std::string& v) {
        if (data::Field* f = t_.FindField(name))
            f->SetAsString(v);
    }
    void Num(const char* name, double v) {
        if (data::Field* f = t_.FindField(name))
            f->SetAsFloat(v);
    }
    double Number(const char* name) const {
        const data::Field* f = t_.FindField(name);
        return f != nullptr && !f->IsNull() ? f->AsFloat() : 0.0;
    }
    // The catalogue check with its question; false when the reading is to stop.
    bool Reject(const std::string& code, int lineNo);
    // One article: counted Q, with the book stock given (second pass) or read here.
    void Take(const std::string& code, const ImportCard& card, double found,
              const std::optional<std::pair<double, double>>& given);
    // A repeated code: its difference valued at the row's book unit price.
    void AddToCounted(double found);
    template <class Body> void Guarded(const std::string& code, Body&& body);

    data::MemTable& t_;
    const int kind_;
    const std::string warehouse_;
    const core::DateTime day_;
    const bool full_;
    InventoryStock stock_;
    const std::string inventoryAccount_;
    const std::string wip_;
    int lastLine_ = 0;
    std::vector<std::string> rejected_;
};

bool CountedRows::Reject(const std::string& code, int lineNo) {
    rejected_.push_back(code + ";" + std::to_string(lineNo));
    return ui::ShowMessageDialog("На " + std::to_string(lineNo) + " позиция е открит код: " + code +
                                     " - липсващ в картотеката?" + "\r\n" +
                                     "Желаете ли да продължите инмпорта?",
                                 ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

void CountedRows::AddToCounted(double found) {
    const auto& s = common::CurrentSession();
    double unit = Number("OtsSum");
    if (unit == 0 && Number("Amount") != 0)
        unit = Number("Price2") / Number("Amount");
    t_.Edit();
    const double price = Number("Price") + found;
    Num("Price", price);
    const double diff = common::RoundUpByMask(s.QuantityMask, price - Number("Amount"));
    Num("Razlika", diff);
    Num("Value", common::RoundUpByMask(s.AmountMask, std::fabs(diff) * unit));
    t_.Post();
}

void CountedRows::Take(const std::string& code, const ImportCard& card, double found,
                       const std::optional<std::pair<double, double>>& given) {
    if (t_.Locate("MatNo", {data::Value(code)})) {
        AddToCounted(found);
        return;
    }
    const auto& s = common::CurrentSession();
    const std::string account = kind_ == 3 ? wip_ : card.Account[kind_];
    double book = 0, value = 0, unit = 0;
    if (given) {
        book = given->first;
        value = given->second;
    } else if (full_) {
        stock_.Take(warehouse_, code, book, value);
    } else {
        ledger::GetAccountQtyValuePrice(account + "/" + warehouse_ + "/" + code + "/*/*/*", book,
                                        value, day_, unit, false, false);
    }
    if (full_ || given)
        unit = book != 0 ? common::RoundUpByMask(s.PriceMask, value / book) : 0;
    t_.Append();
    Put("MatNo", code);
    Put("MatDesc", card.Name);
    Put("Mesure", card.Unit);
    Put("Smetka", account);
    Put("AN1", warehouse_);
    Put("AN2", code);
    Num("Price", found);
    if (data::Field* f = t_.FindField("IsPrice2"))
        f->SetAsBoolean(false);
    if (data::Field* f = t_.FindField("MatORStok"))
        f->SetAsInteger(kind_);
    Num("Amount", book);
    Num("OtsSum", unit);
    Put("Smetka60", inventoryAccount_);
    Put("AN1_60", warehouse_);
    Put("AN2_60", code);
    Num("Price2", value);
    Num("ProdSum", book - found);
    Num("Value", common::RoundUpByMask(s.AmountMask, std::fabs(book - found) * unit));
    Num("Razlika", common::RoundUpByMask(s.QuantityMask, found - book));
    Put("ZSkl", "false");
    Put("IntrSndCntr", "False");
    t_.Post();
}

template <class Body> void CountedRows::Guarded(const std::string& code, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        if (t_.State() != data::DataSetState::Browse)
            t_.Cancel();
        ui::ShowMessageDialog("Грешка при обработка на код: " + code + "\r\n" + e.what(),
                              ui::mtWarning, kCaption, {ui::mbOK});
    }
}

void CountedRows::ReadScans(const std::vector<CollectorScan>& scans, bool fixedColumns,
                            bool extraCodes) {
    bool stopped = false;
    for (const auto& scan : scans) {
        lastLine_ = scan.LineNo;
        if (scan.BadQty) {
            rejected_.push_back(scan.Code + ";" + std::to_string(scan.LineNo));
            continue;
        }
        std::string code = scan.Code;
        Guarded(code, [&] {
            if (!fixedColumns && extraCodes && scan.Separated && !FindImportCard(code)) {
                std::string translated;
                if (common::TranslateExtendMatCode(code, translated) && !translated.empty())
                    code = translated;
            }
            auto card = FindImportCard(code);
            // A code read with a check digit is found without it.
            if (!card && !fixedColumns && core::Length(code) > 1) {
                code = core::Copy(code, 1, core::Length(code) - 1);
                card = FindImportCard(code);
            }
            if (!card) {
                stopped = !Reject(code, scan.LineNo);
                return;
            }
            Take(code, *card, scan.Qty, std::nullopt);
        });
        if (stopped)
            break;
    }
}

void CountedRows::AddUncounted() {
    std::string where, code;
    while (stock_.NextLeft(where, code)) {
        double book = 0, value = 0;
        stock_.Take(where, code, book, value);
        Guarded(code, [&] {
            const auto card = FindImportCard(code);
            if (!card) {
                Reject(code, lastLine_);
                return;
            }
            Take(code, *card, 0, std::make_pair(book, value));
        });
    }
}

} // namespace

void TfmInventar::ImportBtnClick() {
    if (!MatTable)
        return;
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
    const auto path = ChooseCollectorFile();
    if (!path)
        return;
    const auto text = ReadCollectorFileText(*path);
    if (!text)
        return;
    // 5. The formats and the kind.
    const bool fixedColumns = Flag(1, 705, 316, 15);
    const bool extraCodes = Flag(1, 705, 316, 16);
    const int kind =
        matOrStok.ItemIndex() >= 0 && matOrStok.ItemIndex() <= 3 ? matOrStok.ItemIndex() : 0;
    // 6. The stock of the warehouse for a full inventory.
    CountedRows rows(
        *MatTable, kind, warehouse, *day, full,
        full ? WarehouseStock(kind, warehouse, *day) : std::vector<InventoryStockRow>{}, SmInvent);

    // 7. Reading the file.
    MatTable->DisableControls();
    Grd.SetEnabled(false);
    NoSumFl = true;
    rows.ReadScans(fixedColumns ? ReadFixedColumnScans(*text) : ReadCollectorScans(*text),
                   fixedColumns, extraCodes);
    if (full)
        rows.AddUncounted();
    MatTable->EnableControls();
    Grd.SetEnabled(true);
    NoSumFl = false;
    MatTableAfterPost();

    // The file is put aside under a new name, so that it is not read twice.
    std::error_code ec;
    fs::rename(*path, *path + ".imported", ec);
    if (ec)
        ui::ShowPlainMessage("Файлът: " + *path + " не може да бъде преименуван!");
    OfferRejectedCodesFile(rows.Rejected());
}

} // namespace warehouse
