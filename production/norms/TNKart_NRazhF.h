// The norms per production account and calculation item (feature 4/337/3398, NormiRN: a norm
// per product of Mat) and the distribution coefficients (3399, KoefRN: a coefficient per
// workshop of Zvena): a grid of the rows of the account and item chosen above it, each posted row
// written at once through the server's checked card write.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace production {

// A norm or coefficient cell takes a number only.
class NormValuesGrid : public ui::DBGrid {
public:
    using ui::DBGrid::DBGrid;
    void UserSetText(std::string v) override;
};

class TNKart_NRazhF : public ui::Form {
public:
    explicit TNKart_NRazhF(ui::Component* owner);
    ~TNKart_NRazhF() override;

    std::string FCAlias = "FBDATA";
    std::string FCTable = "Mat";
    std::string idx;
    std::string KartName = "NormiRN";

    catalogs::KartRows RCDS;
    catalogs::KartRows ItemsCDS; // the calculation items of every account
    ui::Label lbSmetka{this, "lbSmetka"};
    ui::Edit SmetkaE{this, "SmetkaE"};
    ui::Label SmetkaL{this, "SmetkaL"};
    ui::Label lbStatCalc{this, "lbStatCalc"};
    ui::Edit StatCalcE{this, "StatCalcE"};
    ui::Label StatCalcL{this, "StatCalcL"};
    NormValuesGrid NRDBG{this, "NRDBG"};
    ui::Button OKBtn{this, "OKBtn"};

    // Opens the table, takes the account and item of its first row and shows their rows.
    void FormInit();
    void SetFilter();
    void SmetkaEDblClick();
    void SmetkaEExit();
    void StatCalcEDblClick();
    void StatCalcEExit();
    void NRDBGDblClick();
    void OKBtnClick();
    // The third column's title ("N Изделие" or "N Звено") and the value's ("Норма", "Коефицент").
    void SetTitles(const std::string& code, const std::string& value);

private:
    bool FindItem(const std::string& account, const std::string& item, std::string& text);
    std::string filterAccount_, filterItem_;
};

// 4/337/3398 and 3399: the window with the menu caption.
void OpenConsumptionNormsCard(const std::string& caption);
void OpenUnitCoefficientsCard(const std::string& caption);

} // namespace production
