// The fuel write-off (2/891/875): the fuel left in the cars at the end of a month, listed per
// car, written as the monthly records that take it out of the month's costs and bring it back in
// the next month.
#pragma once
#include <string>
#include <vector>

#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

// A row's entry dialog: the cost line of a car with its remaining quantity and value.
// The fuel cost codes with the balance of each on the dialog's line: "Код", "Наименование",
// "Количество", "Сума"; OK takes the current row's code.
class TFuellHlp : public ui::Form {
public:
    explicit TFuellHlp(ui::Component* owner);
    ~TFuellHlp() override;

    data::MemTable Codes;
    ui::DBGrid Grid{this, "Grid"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The code of the current row; empty when there is none.
    std::string Chosen();
};

class TFBackFill : public ui::Form {
public:
    explicit TFBackFill(ui::Component* owner);

    ui::Label lbSm{this, "lbSm"};
    ui::Edit Sm{this, "Sm"};
    ui::Label lbKod{this, "lbKod"};
    ui::Edit Kod{this, "Kod"};
    ui::Label KodName{this, "KodName"};
    ui::Label lbZveno{this, "lbZveno"};
    ui::Edit Zveno{this, "Zveno"};
    ui::Label ZvenoName{this, "ZvenoName"};
    ui::Label lbCar{this, "lbCar"};
    ui::Edit Car{this, "Car"};
    ui::Label CarName{this, "CarName"};
    ui::Label lbKol{this, "lbKol"};
    ui::Edit Kol{this, "Kol"};
    ui::Label lbSuma{this, "lbSuma"};
    ui::Edit Suma{this, "Suma"};
    ui::GroupBox Saldo{this, "Saldo"};
    ui::Label SalKol{this, "SalKol", &Saldo};
    ui::Label SalSum{this, "SalSum", &Saldo};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    core::DateTime DT{};               // the date of the balances
    std::vector<std::string> RazhKods; // the fuel cost codes of the settings
    data::MemTable* List = nullptr;    // the window's rows, for the duplicate check
    int EditedRow = 0;                 // the row corrected (1-based), 0 for a new row

    void CarExit();
    void ZvenoExit();
    void KodExit();
    // F10 in the cost code: the codes of RazhKods with their balances on the line.
    void KodList();
    void AmountExit(ui::Edit& field);
    void OKBtnClick();
};

class TFuellBack : public ui::Form {
public:
    explicit TFuellBack(ui::Component* owner);
    ~TFuellBack() override;

    ui::Label lbData{this, "lbData"};
    ui::Label lbOtch{this, "lbOtch"};
    ui::MaskEdit OtchData{this, "OtchData"};
    ui::Label lbZav{this, "lbZav"};
    ui::MaskEdit ZavData{this, "ZavData"};
    ui::Label lbFuell{this, "lbFuell"};
    ui::Edit Fuell{this, "Fuell"};
    ui::Label FuellName{this, "FuellName"};
    ui::Label lbSM302{this, "lbSM302"};
    ui::Edit SM302{this, "SM302"};
    ui::Label lbSkld{this, "lbSkld"};
    ui::Edit Skld{this, "Skld"};
    ui::Label SkldName{this, "SkldName"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button FillBtn{this, "FillBtn"};
    ui::Button EdBtn{this, "EdBtn"};
    ui::Button delBtn{this, "delBtn"};
    ui::Button StatBtn{this, "StatBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    // The working list (fields Smetka, An1, An2, Mat_Usl, Text, Kol1, Suma).
    data::MemTable RW875;

    void FillBtnClick();
    void EdBtnClick();
    void delBtnClick();
    void StatBtnClick();

private:
    bool DateExit(ui::MaskEdit& field);
    void CodeExit(ui::Edit& field, ui::Label& name, const char* table, const char* word,
                  bool& mark);
    bool EditRow(bool correction);
    bool fuelOk_ = false, skldOk_ = false;
};

} // namespace assets
