// What the four shop documents (delivery, sales report, transfer, return) share: the accounting
// date, number and document date with their checks, the catalogue fields and their pick lists,
// the keys, the row table of SMag kept in memory per window with its totals, the reversal and
// the save through the server.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
class MemoryStream;
} // namespace data
namespace ui {
class RowLayout;
}

namespace shop {

struct ShopAccounts;

// The catalogues of a shop document's fields.
enum class ShopCatalogue { Warehouse, Shop, Mol, SourceCode };

class ShopDocumentFrame : public ui::Form {
public:
    ShopDocumentFrame(ui::Component* owner, const std::string& name, int ned,
                      std::string registerTable);
    ~ShopDocumentFrame() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"}; // the accounting date
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the number
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"}; // the document date
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label20{this, "Label20"};
    ui::Edit DBEdit1{this, "DBEdit1"};             // the total quantity
    ui::Edit DBEdit2{this, "DBEdit2"};             // the total sale value
    ui::Button BitBtn3{this, "BitBtn3"};           // "Въвеждане"
    ui::Button BitBtn5{this, "BitBtn5"};           // "Корекция"
    ui::Button BitBtn4{this, "BitBtn4"};           // "Изтриване"
    ui::Button BitBtn1{this, "BitBtn1"};           // "Запис"
    ui::Button SpeedButton4{this, "SpeedButton4"}; // "Сторно"
    ui::Button SpeedButton3{this, "SpeedButton3"}; // "Изход"

    int Ned() const { return ned_; }
    data::MemTable& Rows() { return *rows_; }

    void FormShow();
    void FormKeyUp(int& key);
    void MaskEdit2Exit();
    void MaskEdit1Exit();
    void Edit2Exit();
    // Entering the totals needs the document's date and warehouse.
    void DBEdit1Enter();
    void SpeedButton4Click();
    void SpeedButton3Click();
    // The save: the shop's accounts, the window's own checks, then its records to the server.
    void BitBtn1Click();

    // The accounting date typed, if it is a date.
    std::optional<core::DateTime> AccountingDate() const;
    // The rows carry VAT at the accounting date (the firm's registration and VAT window).
    bool RowsCarryVat() const;

protected:
    // The header's dates and number on the first rows of `rows`; the next free row.
    int PlaceHeader(ui::RowLayout& rows);
    // The grid, the totals and the buttons from row `row`.
    void PlaceRowsAndButtons(ui::RowLayout& rows, int row);
    // A catalogue field left: its name into `name`, or the catalogue's refusal, the field
    // cleared and refocused. True when empty or known.
    bool CheckCatalogueField(ui::Edit& field, ui::Label& name, ShopCatalogue catalogue);
    // The catalogue's pick list; the choice into the field, then the field is checked.
    void PickCatalogueCode(ui::Edit& field, ui::Label& name, ShopCatalogue catalogue);
    // The field's pick list on F10 and on a double click, and its check on leaving it.
    void BindCatalogueField(ui::Edit& field, ui::Label& name, ShopCatalogue catalogue);
    void ShowTotals();
    // The row editor shown; on OK `write` fills the current row (correction) or a new one, the
    // row is posted and the totals shown. True when a row was written.
    bool PostEditedRow(ui::Form& editor, bool correction,
                       const std::function<void(data::MemTable&)>& write);
    // A refusal in the program's message box with the focus on the field. Always false.
    bool Refuse(const std::string& text, ui::Control& focus);
    // The record set to the server as the document type; on success the window closes, the
    // after-save step runs and the feature opens again (message 2015, menu 706).
    bool SendDocument(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream);
    // A typed number the register holds refuses the save.
    bool NumberIsFree();
    // The window's checks before a save, and its header and rows as the document's records.
    // CheckAccounts refuses what the window's postings need of the shop's accounts beyond the
    // shop account itself.
    virtual bool CheckAccounts(const ShopAccounts&) { return true; }
    virtual bool CheckSaveFields() = 0;
    virtual void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) = 0;

private:
    void BuildRows();
    void BindHeaderEvents();

    int ned_;

protected:
    // The register a typed number is checked against.
    std::string register_;
    // The delivery and the return close after "Сторно"; the sales report and the transfer stay.
    bool closesAfterReversal_ = true;
    // The refusal of a typed number the register holds.
    std::string numberTaken_ = "Съществува такъв номер искане !";
    // The giving warehouse's field, which entering the totals asks for.
    ui::Edit* givingWarehouse_ = nullptr;

private:
    std::unique_ptr<data::MemTable> rows_;
};

// A grid column shown with the number mask.
ui::DBGridColumn MaskedColumn(const char* field, const char* title, const std::string& mask);

// The catalogue's pick list caption and its refusal of an unknown code.
const char* UnknownCodeMessage(ShopCatalogue catalogue);

} // namespace shop
