// The VAT return's editor (years from 2007): the cells of the working record by section, the
// coefficient of cell 33 and the annual correction of cell 43 from the stored returns, and the
// store of the row on OK.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace vat {

class TNewSprDDS_Frm : public ui::Form {
public:
    explicit TNewSprDDS_Frm(ui::Component* owner);
    ~TNewSprDDS_Frm() override;

    // The working record (given by the build), the year and the period (below 1: annual).
    data::DataSet* TB = nullptr;
    int PGod = 0;
    int Pper = 0;

    ui::GroupBox Section1{this, "Section1"};
    ui::GroupBox Section2{this, "Section2"};
    ui::GroupBox Section3{this, "Section3"};
    ui::GroupBox Section4{this, "Section4"};
    ui::GroupBox Section5{this, "Section5"};
    ui::Button SetNewKoef{this, "SetNewKoef"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // The field of a cell ("K_33" is DBEdit16) and its caption.
    ui::Edit& CellEdit(const std::string& cell);
    ui::Label& CellCaption(const std::string& cell);

    // Stores the row; empty when stored, else the reason. A test may put a double here.
    std::function<std::string(int Year, int Period, data::DataSet& TB)> Store;

    void FormShow();
    void DBEdit16Exit();
    void SetNewKoefClick();
    void BitBtn1Click();

private:
    struct CellField {
        std::unique_ptr<ui::Label> Caption;
        std::unique_ptr<ui::Edit> Field;
    };
    void BuildControls();
    void ApplyYearCaptions();
    // The cell's text as the field shows it.
    std::string CellText(const std::string& cell) const;
    void ShowCells();
    // Takes the field's text into the record; a text that is no number puts the old value back.
    void CellExit(const std::string& cell);
    void Recalculate();
    double Cell(const char* cell) const;
    void SetCell(const char* cell, double v);

    std::map<std::string, CellField> cells_;
};

} // namespace vat
