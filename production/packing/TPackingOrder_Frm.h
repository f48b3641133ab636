// The packing order (1/300/346): the date and number, the lines (customer, order, product, reels,
// pallets, packaging article and recipe) entered through the line dialog, the packaging
// materials summed from the lines' packing recipes, and the save as document 346.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

namespace production {

class TPackingOrder_Frm : public ui::Form {
public:
    explicit TPackingOrder_Frm(ui::Component* owner);

    ui::Label SchDataC{this, "SchDataC"};
    ui::MaskEdit SchData{this, "SchData"};
    ui::Label NDocC{this, "NDocC"};
    ui::Edit NDoc{this, "NDoc"};
    ui::Button InputBtn{this, "InputBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button EraseBtn{this, "EraseBtn"};
    ui::Button BitBtn4{this, "BitBtn4"};
    ui::StringGrid OrdGrid{this, "OrdGrid"};
    ui::Button ZapisBtn{this, "ZapisBtn"};

    struct OrdRow {
        std::string CustID, CustName, ZNum, ZDate, MatID, MatName;
        double BBCount = 0, PaletMax = 0;
        int PaletCount = 0;
        std::string PackID, RecId;
    };
    struct MatRow {
        std::string MatID, MatName;
        double Kol = 0;
        std::string Mrka;
    };
    std::vector<OrdRow> OrdRows;
    // The planned packaging materials of the last calculation, by code.
    std::vector<MatRow> MatCDS;

    bool SchDataExit();
    bool NDocExit();
    // The line dialog again and again until it is left; a repeated line ends the entry.
    void InputBtnClick();
    // The materials of the lines; false, after naming the missing recipe, when one cannot be read.
    bool BitBtn4Click();
    // Sends document 346; true when stored (the window is then closed).
    bool ZapisBtnClick();

private:
    void ShowRows();
};

// Registers the window under its menu target.
void RegisterPackingOrderWindow();

} // namespace production
