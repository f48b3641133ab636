// The preliminary plan's print over the template preview: two memory tables and two values.
#include "production/plans/PreliminaryPlanPrint.h"

#include <algorithm>

#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "reporting/TPreviewFR_form.h"

namespace production {

// Builds the printout of a preliminary plan from rows the caller has already worked out.
// PrintPreliminaryPlan loads a preview form with two memory tables: the products copied as they
// come, and both row lists merged by PlanPrintRows into one table where SFL tells them apart. The
// two text functions are not called from the print; their results are meant to arrive as its
// stockFilter and priceListText arguments. Both return an empty text when nothing was chosen, so
// the print needs no separate flag for that case.
std::string PlanStockFilterText(const std::string& materialWarehouses,
                                const std::string& wipWarehouses) {
    const std::string mat = core::Trim(materialWarehouses), wip = core::Trim(wipWarehouses);
    if (mat.empty() && wip.empty())
        return {};
    std::string s = "Филтри за наличностите - ";
    if (!mat.empty())
        s += " материални складове(" + mat + ")";
    if (!wip.empty())
        s += " - складове незав.произв.(" + wip + ")";
    return s;
}

std::string PlanPriceListText(const std::string& priceList) {
    const std::string code = core::Trim(priceList);
    if (code.empty())
        return {};
    std::string name;
    // The lookup's result is not tested: the line is built from the code even when no name was
    // found.
    common::KartNoToName("FBDATA", "Prices", "Text_text", code, name, true);
    return "По ценова листа №" + code + " - " + core::Trim(name);
}

// Rebuilds the table from nothing, so it may be called again on a table that already has fields
// and rows. The values given to AppendRecord follow the order of the field definitions, so a new
// field has to go into the same place in both.
void PlanPrintRows(data::MemTable& into, const std::vector<PlanListRow>& materials,
                   const std::vector<PlanListRow>& semiProducts) {
    into.Close();
    into.FieldDefs().clear();
    into.AddFieldDef("SFL", data::FieldType::Integer);
    into.AddFieldDef("ID", data::FieldType::String, 20);
    into.AddFieldDef("MatName", data::FieldType::String, 80);
    into.AddFieldDef("MrName", data::FieldType::String, 10);
    into.AddFieldDef("Kol", data::FieldType::Float);
    into.AddFieldDef("Nal", data::FieldType::Float);
    into.AddFieldDef("Nedost", data::FieldType::Float);
    into.AddFieldDef("Stoinost", data::FieldType::Float);
    into.AddFieldDef("St_Ned", data::FieldType::Float);
    into.AddFieldDef("cena", data::FieldType::Float);
    into.AddFieldDef("Smetka", data::FieldType::String, 10);
    into.CreateDataSet();
    for (const auto& [sfl, list] :
         {std::pair{kPlanMaterial, &materials}, std::pair{kPlanExploded, &semiProducts}}) {
        // Sorting pointers leaves the caller's lists in their own order and copies no rows.
        std::vector<const PlanListRow*> rows;
        for (const PlanListRow& r : *list)
            rows.push_back(&r);
        // Codes compare as text, so "10" comes before "9"; the stable sort keeps rows with equal
        // codes in the order they came in.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PlanListRow* a, const PlanListRow* b) { return a->ID < b->ID; });
        // An unknown stock goes in as an empty value, which stays distinct from a stock of 0.
        for (const PlanListRow* r : rows)
            into.AppendRecord({data::Value(sfl), data::Value(r->ID), data::Value(r->MatName),
                               data::Value(r->MrName), data::Value(r->Kol),
                               r->Nal ? data::Value(*r->Nal) : data::Value(),
                               data::Value(r->Nedost()), data::Value(r->Stoinost()),
                               data::Value(r->StNed()), data::Value(r->Cena),
                               data::Value(r->Smetka)});
    }
    into.First();
}

bool PrintPreliminaryPlan(const data::DataSet& products, const std::vector<PlanListRow>& materials,
                          const std::vector<PlanListRow>& semiProducts,
                          const std::string& stockFilter, const std::string& priceListText) {
    // Materials decide alone whether there is a print: semi-products without materials give false
    // before any form is made.
    if (materials.empty())
        return false;
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    w->MemTable1.CopyDataSet(products, true);
    w->MemTable1.First();
    w->DataSource1 = &w->MemTable1;
    PlanPrintRows(w->MemTable2, materials, semiProducts);
    w->DataSource2 = &w->MemTable2;
    // Both tables are filled and bound before the template is prepared, and the variables are set
    // only once that has succeeded.
    if (!w->Inicial(3, 333, 3329, "Предварителен план за производство", "1", 3, 0, "0", "0"))
        return false;
    // Values, not expressions: a warehouse or price-list name prints as typed.
    w->SetVariable("Sklad", stockFilter);
    w->SetVariable("PriceList", priceListText);
    if (!w->ShowReport())
        return false;
    w->ShowModal();
    return true;
}

} // namespace production
