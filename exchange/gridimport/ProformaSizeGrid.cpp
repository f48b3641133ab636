// The size-grid import of the proforma's lines: the sheet read by the bounded reader, each code
// looked up in the catalogue, the lines added through the goods line dialog.
#include "exchange/gridimport/ProformaSizeGrid.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "common/KartLookup.h"
#include "common/SpreadsheetReader.h"
#include "documents/TAFOtsStoki.h"
#include "exchange/gridimport/ImportedGoodsLines.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"

namespace exchange {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstDataRow = 3;
constexpr int kModelColumn = 1, kColourColumn = 3, kFirstSizeColumn = 6, kSizes = 14;

std::string Cell(const std::vector<std::string>& row, int c) {
    return c < static_cast<int>(row.size()) ? core::Trim(row[static_cast<std::size_t>(c)]) : "";
}

bool KnownArticle(const std::string& code) {
    std::string id;
    return common::KartNoToName("FBDATA", "Mat", "Id", code, id, true);
}

} // namespace

std::string SizeSuffix(int size) {
    if (size >= 1 && size <= 5)
        return "0" + std::to_string(size);
    return std::to_string(40 + 2 * (size - 6));
}

std::vector<SizeGridLine> SizeGridLines(const std::vector<std::vector<std::string>>& rows) {
    std::vector<SizeGridLine> out;
    for (std::size_t r = kFirstDataRow; r < rows.size(); ++r) {
        const std::string model = Cell(rows[r], kModelColumn);
        if (model.empty())
            continue;
        const std::string colour = Cell(rows[r], kColourColumn);
        for (int i = 1; i <= kSizes; ++i) {
            const double q = core::ParseAmountDef(Cell(rows[r], kFirstSizeColumn + i - 1), 0);
            if (std::isfinite(q) && q > 0)
                out.push_back({model + colour + SizeSuffix(i), q});
        }
    }
    return out;
}

void ImportProformaRowsFromXls(const std::string& priceList, const std::string& currency, bool vat,
                               const std::string& date, data::DataSet& lines) {
    std::string file;
    std::error_code ec;
    if (!ui::OpenFileDialog("", "Excel (*.xls;*.xlsx)|*.xls;*.xlsx", true, file) ||
        !fs::exists(file, ec))
        return;
    // Asked until given; leaving a question ends the import.
    std::string warehouse;
    while (core::Trim(warehouse).empty())
        if (reporting::AskWarehouseStep(warehouse, false, "") != reporting::kStepOk)
            return;
    std::string list = core::Trim(priceList);
    do {
        if (!reporting::AskPriceKind("Посочете ценова листа", list))
            return;
    } while (core::Trim(list).empty());
    std::vector<SizeGridLine> grid;
    try {
        grid = SizeGridLines(common::ReadSpreadsheet(file));
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return;
    }
    int problems = 0, imported = 0;
    for (const SizeGridLine& l : grid) {
        if (!KnownArticle(l.Code)) {
            ui::ShowMessageDialog("Артукул: " + l.Code + " не е намерен в картотеката!",
                                  ui::mtWarning, "", {ui::mbOK});
            ++problems;
            continue;
        }
        documents::GoodsLineRequest req = ImportedGoodsLine(
            l.Code, l.Quantity, &lines,
            core::TryStrToDate(core::Trim(date)).value_or(core::DateOf(core::Now())));
        req.PriceList = core::Trim(list);
        req.Currency = currency;
        req.Vat = vat;
        req.DefaultVatColumn = vat ? "0" : "";
        req.Warehouse = core::Trim(warehouse);
        req.Kind = 210;
        req.DocType = 789;
        if (documents::CallEditInvoiceGoodsLine(req))
            ++imported;
    }
    ui::ShowMessageDialog(
        "Импорирането завърши\r\n\r\nПроблеми с типовете данни: " + std::to_string(problems) +
            "\r\n" + "Импортирани записи: " + std::to_string(imported),
        ui::mtInformation, "", {ui::mbOK});
}

} // namespace exchange
