// The plan of material needs of one product by recipe levels (3/333/3330): the product, recipe,
// quantity, date, warehouses, price list and stock choice asked step by step; the recipe tree
// exploded level by level with the level window; the recapitulation of needs against stock, its
// valued form and the plan of the semi-products to make.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "production/plans/PreliminaryPlan.h"

namespace production {

// A warehouse list "1,2": refused when an item between its commas is empty ("1,,2", "1,").
bool NeedsWarehouseListValid(const std::string& list);

// The needs by kind (SFL 0 materials, 2 semi-products made) and code: Kol summed, the code's
// stocks once, the shortage Kol - (NalMat + NalNez) when above 0.
void NeedsRecapRows(const std::vector<WorkPlanRow>& plan, data::MemTable& into);
// The semi-products made, by level (deepest first), code and recipe, with NKol summed.
void NeedsSemiProductRows(const std::vector<WorkPlanRow>& plan, data::MemTable& into);

struct NeedsPlanTitles {
    std::string Quantity; // "За произвеждането на 8 бр.   T-1 - Маса"
    std::string Recipe;   // "по рецепта №1 - Маса"
    std::string Filter;   // the stock filter or the price-list line
};

// "Рекапитулация", or with Valued its form valued by the price list.
class TRekapitulacia_Frm : public ui::Form {
public:
    TRekapitulacia_Frm(ui::Component* owner, bool valued);
    data::MemTable Rk;
    report::Report QRep{this, "QRep"};
    report::QRLabel *TitleL = nullptr, *KolL = nullptr, *RecL = nullptr, *FiltL = nullptr;
};

// The plan of the semi-products to make.
class TPrnProdPlan_Frm : public ui::Form {
public:
    explicit TPrnProdPlan_Frm(ui::Component* owner);
    data::MemTable Pp;
    report::Report QRep{this, "QRep"};
    report::QRLabel* KolL = nullptr;
};

void RunMaterialNeedsPlan(const std::string& Caption);

void RegisterMaterialNeedsPlan();

} // namespace production
