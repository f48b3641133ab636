// The price-change document window (feature 1/703/605): the date and number, the grid of the new
// prices entered, corrected and deleted through the line dialog, the save that writes them into
// the price lists, the reversal, the extraction of a stored document and the import of lines
// from a spreadsheet.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/SpreadsheetReader.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/posting/PriceChangePosting.h"

namespace warehouse {

class TChangePrice_Frm : public ui::Form {
public:
    explicit TChangePrice_Frm(ui::Component* owner);
    ~TChangePrice_Frm() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1", &Panel1};
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Edit Edit1{this, "Edit1", &Panel1};
    ui::BitBtn BitBtn3{this, "BitBtn3", &Panel1};
    ui::BitBtn BitBtn7{this, "BitBtn7", &Panel1};
    ui::BitBtn BitBtn8{this, "BitBtn8", &Panel1};
    // The lines: one new price each (PriceChangeLine's fields).
    data::MemTable Table1;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Panel Panel2{this, "Panel2"};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel2};
    ui::BitBtn BitBtn2{this, "BitBtn2", &Panel2};
    ui::BitBtn BitBtn4{this, "BitBtn4", &Panel2};
    ui::BitBtn BitBtn5{this, "BitBtn5", &Panel2};
    ui::BitBtn BitBtn6{this, "BitBtn6", &Panel2};

    // "Въвеждане", "Корекция", "Изтриване" of a line.
    void BitBtn3Click();
    void BitBtn7Click();
    void BitBtn8Click();
    // "Запис": the checks, the number and the save; true when stored (the window then closes).
    bool BitBtn1Click();
    // "Изход": asks first when lines were entered.
    void BitBtn2Click();
    // "Сторно": the reversal of a stored document (the extracted one preset).
    void BitBtn4Click();
    // "Извличане": the stored document of the typed number, or the extraction window.
    void BitBtn5Click();
    // "Импорт от Excel": lines from the first sheet of a spreadsheet file.
    void BitBtn6Click();

    std::vector<PriceChangeLine> Lines();
    void AddLine(const PriceChangeLine& line);
    // The header and lines of a stored document's rows, with its archive numbers for the
    // reversal; false when the rows hold no line.
    bool LoadStoredRows(data::DataSet& records, int year, int month, std::int64_t sar1,
                        std::int64_t sar2);
    // Lines from the rows of a sheet: price list, article, new price, currency, valid from; a
    // row whose price does not read (a heading) is passed over. A refused line stops the import
    // with its message and row; nothing is added then.
    bool ImportSheet(const common::SheetRows& rows);

private:
    std::optional<core::DateTime> DocDate() const;
    void SetLine(const PriceChangeLine& line);
    bool EditLine(PriceChangeLine& line);

    struct Stored {
        int Year = 0, Month = 0;
        std::int64_t Sar1 = 0, Sar2 = 0;
        core::DateTime Date{};
    };
    std::optional<Stored> loaded_;
    // Lines were entered, corrected, deleted or imported since the window opened or loaded.
    bool linesChanged_ = false;
};

// Registers the window under its feature target and its extraction loader.
void RegisterPriceChangeWindow();

} // namespace warehouse
