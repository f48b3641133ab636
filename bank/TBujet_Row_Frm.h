// The budget row editor: names in three languages, designation, setting, and for an element
// the annual budget with its months and the additional sums by month; F8, F9 and F10 in the
// setting show its value.
#pragma once
#include <functional>
#include <string>

#include "bank/posting/BudgetRows.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace bank {

class TBujet_Row_Frm : public ui::Form {
public:
    explicit TBujet_Row_Frm(ui::Component* owner);

    ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"},
        Label4{this, "Label4"}, Label5{this, "Label5"};
    ui::Edit BG{this, "BG"}, ENG{this, "ENG"}, ALT{this, "ALT"}, NUM{this, "NUM"};
    ui::Memo Nastr{this, "Nastr"};
    data::MemTable BMRData, RDSData;
    ui::DBGrid BMR{this, "BMR"}, RDS{this, "RDS"};
    ui::BitBtn BitBtn1{this, "BitBtn1"}, BitBtn2{this, "BitBtn2"};

    bool Found = false;
    bool ExFlg = false;
    int DefGod = 0, DefMes = 0;
    // The budget window's rounding decimals (0 for whole numbers): F8 and F9 round with them.
    int ResultDecimals = 2;
    // The actuals of a setting for a year and month (the budget window gives the server's).
    std::function<void(int god, int mes, const std::string& nastr, double& month, double& cum)>
        Actuals;

    // An empty editor for a new row of the kind; the grids only for an element.
    void SetKind(int kind);
    // The editor on a stored row.
    void LoadRow(const BudgetRow& row);
    // The edited values into row (names, designation, setting, amounts rounded up to the amount
    // decimals with the running totals); false with the message when a cell is not a number.
    bool ReadValues(BudgetRow& row, std::string& error) const;

    void GridChanged(ui::DBGrid& grid, data::MemTable& data);
    void NastrKeyDown(int& key);
    void BitBtn1Click();

private:
    int kind_ = kBudgetElement;
};

} // namespace bank
