// The vehicle register's analysis (3/910/9101): filters by codes of the register's catalogues
// and by flags, the vehicles with their names in the grid, and the print of chosen columns.
#pragma once
#include <memory>

#include "analysis/trade/AnalysisGridBehaviour.h"
#include "assets/posting/VehicleAnalysis.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TInteraktivMPS_Kart_frm : public ui::Form {
public:
    explicit TInteraktivMPS_Kart_frm(ui::Component* owner);
    ~TInteraktivMPS_Kart_frm() override;

    ui::CheckBox CB_Marka{this, "CB_Marka"};
    ui::Edit E_Marka{this, "E_Marka"};
    ui::Label LB_Marka{this, "LB_Marka"};
    ui::CheckBox CB_Model{this, "CB_Model"};
    ui::Edit E_Model{this, "E_Model"};
    ui::Label LB_Model{this, "LB_Model"};
    ui::CheckBox CB_PrevSvo{this, "CB_PrevSvo"};
    ui::Edit E_PrevSvo{this, "E_PrevSvo"};
    ui::Label LB_PrevSvo{this, "LB_PrevSvo"};
    ui::CheckBox CB_Tip{this, "CB_Tip"};
    ui::Edit E_Tip{this, "E_Tip"};
    ui::Label LB_Tip{this, "LB_Tip"};
    ui::CheckBox CB_Aktiven{this, "CB_Aktiven"};
    ui::CheckBox CB_Tovaren{this, "CB_Tovaren"};
    ui::CheckBox CB_Rem{this, "CB_Rem"};
    ui::CheckBox CB_Gr{this, "CB_Gr"};
    ui::Edit E_Gr{this, "E_Gr"};
    ui::Label LB_Gr{this, "LB_Gr"};
    ui::CheckBox CB_Zveno{this, "CB_Zveno"};
    ui::Edit E_Zveno{this, "E_Zveno"};
    ui::Label LB_Zveno{this, "LB_Zveno"};
    ui::CheckBox CB_Sobstv{this, "CB_Sobstv"};
    ui::ComboBox CoB_Sobstv{this, "CoB_Sobstv"};
    ui::CheckBox CB_Kl{this, "CB_Kl"};
    ui::Edit E_Kl{this, "E_Kl"};
    ui::Label LB_Kl{this, "LB_Kl"};
    ui::Button BitBtnSpr{this, "BitBtnSpr"};
    ui::Button PrintBtn{this, "PrintBtn"};
    ui::Button SearchBtn{this, "SearchBtn"};
    // Both "Експорт в Excel": the shown columns into a workbook handed to the desktop.
    ui::Button ExcelBtn1{this, "ExcelBtn1"}, ExcelBtn2{this, "ExcelBtn2"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    // Search, F3 and the export of the grid, as in the other analyses.
    analysis::AnalysisGridBehaviour GridBehaviour{DBGrid1, 9101};

    // The filters as the boxes and edits hold them.
    VehicleFilters Filters() const;
    void BitBtnSprClick();
    void PrintBtnClick();
    // F5 maximises or restores the window, Ctrl+F searches, F3 finds the next match.
    void FormKeyDown(int& key, ui::ShiftState shift);
    // The rows shown; nullptr before the first run.
    data::MemTable* Result() { return FTb.get(); }

private:
    void UpdateControls();
    // The query in the order of the grid's sort indicators; false when it failed.
    bool Run();
    std::unique_ptr<data::MemTable> FTb;
};

} // namespace assets
