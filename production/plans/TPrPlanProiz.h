// The preliminary production plan (3/333/3329): the planned products with recipe and quantity,
// the date, price list and warehouses, and the calculation that explodes the products level by
// level into the needed materials and semi-products with their stocks and shortages. Nothing is
// written to the firm's tables.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "production/plans/PreliminaryPlan.h"

namespace production {

class TRecepForm;

class TPrPlanProiz : public ui::Form {
public:
    explicit TPrPlanProiz(ui::Component* owner);
    ~TPrPlanProiz() override;

    ui::Label DataC{this, "DataC"};
    ui::Edit DataE{this, "DataE"};
    ui::Label PrListC{this, "PrListC"};
    ui::Edit PrList{this, "PrList"};
    ui::Label SkladC{this, "SkladC"};
    ui::Label NZvenoC1{this, "NZvenoC1"};
    ui::Edit NZvenoE1{this, "NZvenoE1"};
    ui::Label NZvenoC3{this, "NZvenoC3"};
    ui::Edit NZvenoE3{this, "NZvenoE3"};
    ui::Button IzdBtn{this, "IzdBtn"};
    ui::Button DelBtn{this, "DelBtn"};
    ui::Button PrintBtn{this, "PrintBtn"};
    ui::Button SalesBtn{this, "SalesBtn"};
    ui::Button OrdersBtn{this, "OrdersBtn"};
    ui::Label DefRecC{this, "DefRecC"};
    ui::CheckBox ActivDefRec{this, "ActivDefRec"};
    ui::Edit DefRec{this, "DefRec"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label MatC{this, "MatC"};
    ui::Button ClearBtn{this, "ClearBtn"};
    ui::Button ExportBtn{this, "ExportBtn"};
    ui::Button TransferBtn{this, "TransferBtn"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Label TotalC{this, "TotalC"};
    ui::Label KolC{this, "KolC"};
    ui::Label KolL{this, "KolL"};
    ui::Label StC{this, "StC"};
    ui::Label StL{this, "StL"};
    ui::Label StNedC{this, "StNedC"};
    ui::Label StNedL{this, "StNedL"};
    ui::Label PFC{this, "PFC"};
    ui::DBGrid DBGrid3{this, "DBGrid3"};
    ui::PopupMenu PFMenu{this, "PFMenu"};
    ui::MenuItem LoadRecipeItem{this, "LoadRecipeItem", "Зареждане на рецепта"};

    data::MemTable MTb1;   // the products: ID, MatName, Cust, RecName, Kol, NameMqrka, IdMqrka
    data::MemTable ADQMat; // the materials list
    data::MemTable ADQPF;  // the semi-products list
    std::vector<WorkPlanRow> MemProdPlan;

    // Closes both lists and enables "&ПРЕСМЯТАНЕ".
    void ResetPlanResults();
    void IzdBtnClick();
    void DelBtnClick();
    void ClearBtnClick();
    // Calculates first when the plan has not been calculated; prints nothing without materials.
    void PrintBtnClick();
    // The product list from the sales of a period, or from the open orders of a period.
    void SalesBtnClick();
    void OrdersBtnClick();
    // A transfer 301 of the materials out of the materials warehouse, left open for the user.
    void TransferBtnClick();
    // The materials list to a spreadsheet file.
    void ExportBtnClick();
    void DataEExit();
    void PrListPick();
    void WarehousePick(ui::Edit& edit);
    void ProductPick();
    void RecipePick();
    // The recipes window on the current semi-product, the focus in its recipe number (the
    // window's owner frees it, the caller when there is no main window).
    TRecepForm& LoadRecipeClick();

private:
    bool PrepareProducts(std::vector<PlanProduct>& products);
    bool ChooseLevel(int level, const PlanProduct& product, std::vector<WorkPlanRow>& plan);
    void ShowLists();
    void ProductBeforePost();
    // Posts the current new product row; a product without a recipe is kept only when the user
    // says so (question). False when it was dropped.
    bool KeepProductRow(const std::string& question);
    bool resetting_ = false;
};

// The window opened (an MDI child of the main window when there is one) with today's date and
// one product row (the code cut before its last "."), and calculated.
TPrPlanProiz& OpenPreliminaryPlanFor(const std::string& code, const std::string& recipe,
                                     double kol);

void RegisterPreliminaryPlanWindow();

} // namespace production
