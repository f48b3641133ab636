// The semi-product level editor of the preliminary plan: the pending semi-products of one level
// with their need and stock, the recipe of each (picked, typed or one default for all), the row
// check box that drops a row, the exclusion of the rows whose stock covers the need.
#pragma once
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "production/plans/PreliminaryPlan.h"

namespace production {

// Makes the control's text red.
void PlanRedFont(ui::Control& c);

class TProdPlanNivo_Frm : public ui::Form {
public:
    // The editor of the pending rows of the plan at the level; the rows are written back by
    // Apply.
    TProdPlanNivo_Frm(ui::Component* owner, std::vector<WorkPlanRow>& plan, int level);
    ~TProdPlanNivo_Frm() override;

    ui::Label Pan{this, "Pan"};
    ui::Label DefRecC{this, "DefRecC"};
    ui::Edit DefRec{this, "DefRec"};
    ui::Label RCap{this, "RCap"};
    ui::DBGrid Grd{this, "Grd"};
    ui::Button OtkazBtn{this, "OtkazBtn"};
    ui::Button NextBtn{this, "NextBtn"};
    ui::Button IzklBtn{this, "IzklBtn"};

    int DefNivo = 1;
    data::MemTable PPMTb; // the pending rows: Idx, ID, MatName, Chk, RKOL, Koef, NKOL, RP,
                          // RPName, OB_NAL

    void DefRecExit();
    void IzklBtnClick();
    void NextBtnClick();
    void RecipeDblClick();
    void RecipeComponents();
    // The rows' states and recipes back into the plan.
    void Apply();

private:
    std::vector<WorkPlanRow>& plan_;
    bool FocusFl = false;
    void Fill();
};

} // namespace production
