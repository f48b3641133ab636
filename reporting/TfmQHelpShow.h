// The results window of the quick goods search: one row per contractor, document, warehouse and
// goods with the names, quantity, value, unit price and VAT (fixed at 20 %), sorted by a
// column's kind, with the column widths kept for the user, and the export of the rows to XLSX.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace reporting {

class TfmQHelpShow : public ui::Form {
public:
    explicit TfmQHelpShow(ui::Component* owner);
    ~TfmQHelpShow() override;

    data::MemTable TBDanni;
    ui::DBGrid DBAdvStringGrid1{this, "DBAdvStringGrid1"};
    ui::Panel Butoni{this, "Butoni"};
    ui::Button BitBtn2{this, "BitBtn2", &Butoni};
    ui::Button BitBtn1{this, "BitBtn1", &Butoni};
    ui::Button OkBtn{this, "OkBtn", &Butoni};

    // The result table of the work session ("QProdStok", or "QDostStok").
    std::string TableName = "QProdStok";
    // The key and text fields of a row, and the key chosen with OK.
    std::string idField, TextField;
    std::string id;

    // Reads the result table with the names of its contractors, goods and units.
    void Open();
    void FormShow();
    void FormClose();
    void FormResize();
    // Sorts the rows by a shown column: the date by date, texts without regard to case,
    // numbers as numbers.
    void SortByColumn(int col, bool ascending);
    // A title click sorts by its column, the other way round on a second click.
    void TitleClick(int col);
    void OkBtnClick();
    void BitBtn1Click();
    // Writes the twelve columns with the sums of quantity, value and VAT.
    void ExportTo(const std::string& path);

private:
    int sortColumn_ = -1;
    bool sortAscending_ = true;
};

} // namespace reporting
