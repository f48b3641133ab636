// The preliminary production plan window: the product list over an in-memory table, the
// calculation through the plan's explosion with the level editor between levels, and the two
// result lists with their totals.
#include "production/plans/TPrPlanProiz.h"

#include <cmath>
#include <memory>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "features/FeatureForms.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/plans/PreliminaryPlanPrint.h"
#include "production/plans/PreliminaryPlanSources.h"
#include "production/plans/TProdPlanNivo_Frm.h"
#include "production/recipes/TRecepForm.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferFilling.h"

namespace production {
namespace {

// Leaves the table open and empty whatever state it was in, so the same call serves the first
// setup and the later clearing of results. The order of the definitions is a contract:
// PlanListFill appends its values by position, so a field added or moved here must be added or
// moved there too.
void PlanListFields(data::MemTable& t) {
    t.Close();
    t.FieldDefs().clear();
    t.AddFieldDef("ID", data::FieldType::String, 20);
    t.AddFieldDef("MatName", data::FieldType::String, 80);
    t.AddFieldDef("MrName", data::FieldType::String, 10);
    t.AddFieldDef("Kol", data::FieldType::Float);
    t.AddFieldDef("Stoinost", data::FieldType::Float);
    t.AddFieldDef("Nal", data::FieldType::Float);
    t.AddFieldDef("Nedost", data::FieldType::Float);
    t.AddFieldDef("St_Ned", data::FieldType::Float);
    t.AddFieldDef("Smetka", data::FieldType::String, 10);
    t.AddFieldDef("cena", data::FieldType::Float);
    t.CreateDataSet();
}

// Replaces the whole content of the table, since PlanListFields recreates it first. A row without
// Nal gets a null there, which keeps an unknown stock apart from a stock of zero.
void PlanListFill(data::MemTable& t, const std::vector<PlanListRow>& rows) {
    PlanListFields(t);
    for (const PlanListRow& r : rows)
        t.AppendRecord({data::Value(r.ID), data::Value(r.MatName), data::Value(r.MrName),
                        data::Value(r.Kol), data::Value(r.Stoinost()),
                        r.Nal ? data::Value(*r.Nal) : data::Value(), data::Value(r.Nedost()),
                        data::Value(r.StNed()), data::Value(r.Smetka), data::Value(r.Cena)});
    t.First();
}

// Rounds the number itself before the mask is applied, halves going away from zero. With 3
// decimals 12.3456 becomes 12345.6, then 12346, and is formatted from 12.346. The decimals passed
// must agree with the mask.
std::string PlanAmount(const char* mask, double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return core::FormatFloat(mask, std::round(v * f) / f);
}

} // namespace

// Builds the window in dependent steps: the tables get their fields before the grids are bound to
// them, the start values are set before the change handlers exist, and the closing reset brings
// the results and the calculation button to their starting state.
TPrPlanProiz::TPrPlanProiz(ui::Component* owner) : ui::Form(owner, "PrPlanProiz") {
    SetCaption("Предварителен план за производство");
    SetKeyPreview(true);
    SkladC.SetCaption("Складове");
    IzdBtn.SetCaption("&ПРЕСМЯТАНЕ");
    DelBtn.SetCaption("Изтриване на ред");
    PrintBtn.SetCaption("П&ЕЧАТ");
    SalesBtn.SetCaption("П&родажби за период");
    OrdersBtn.SetCaption("&Количество по заявки");
    ExportBtn.SetCaption("Експорт");
    TransferBtn.SetCaption("Преместване ");
    ActivDefRec.SetCaption("По подразбиране");
    ClearBtn.SetCaption("Изчистване на съдържанието");
    TotalC.SetCaption("ВСИЧКО:");
    PlanRedFont(PFC);

    MTb1.AddFieldDef("ID", data::FieldType::String, 20);
    MTb1.AddFieldDef("MatName", data::FieldType::String, 50);
    MTb1.AddFieldDef("Cust", data::FieldType::String, 20);
    MTb1.AddFieldDef("RecName", data::FieldType::String, 50);
    MTb1.AddFieldDef("Kol", data::FieldType::Float);
    MTb1.AddFieldDef("NameMqrka", data::FieldType::String, 50);
    MTb1.AddFieldDef("IdMqrka", data::FieldType::String, 10);
    MTb1.CreateDataSet();
    // Opens a blank entry row at once, so there is a row to type the first product into.
    // OpenPreliminaryPlanFor fills this same row. BeforePost is not attached yet at this point.
    MTb1.Append();
    PlanListFields(ADQMat);
    PlanListFields(ADQPF);

    // The position of the columns matters: the edit button handler below recognises the product by
    // index 0 and the recipe by index 2, so inserting a column before them means changing those
    // numbers.
    DBGrid1.SetColumns({{"ID", "No Изделие", 100, true, false, {}, true},
                        {"MatName", "Изделие", 220, true, true},
                        {"Cust", "No рецепта", 80, true, false, {}, true},
                        {"RecName", "Рецепта", 200, true, true},
                        {"Kol", "Количество", 90, true, false, {}, false, "#,##0.000"},
                        {"NameMqrka", "Мярка", 60, true, true}});
    DBGrid1.SetDataSet(&MTb1);
    DBGrid2.SetReadOnly(true);
    DBGrid2.SetColumns({{"ID", "№ Материал", 100},
                        {"MatName", "Наименование на материала", 240},
                        {"MrName", "Мярка", 50},
                        {"Kol", "Необходимо кол-во", 100, true, true, {}, false, "#,##0.000"},
                        {"Stoinost", "Стойност", 90, true, true, {}, false, "#,##0.00"},
                        {"Nal", "Налично  кол-во", 100, true, true, {}, false, "#,##0.000"},
                        {"Nedost", "Недостиг", 90, true, true, {}, false, "#,##0.000"},
                        {"St_Ned", "Ст. недостиг", 90, true, true, {}, false, "#,##0.00"},
                        {"Smetka", "Сметка", 60}});
    DBGrid2.SetDataSet(&ADQMat);
    DBGrid3.SetReadOnly(true);
    DBGrid3.SetColumns({{"ID", "No", 100},
                        {"MatName", "Полуфабрикат", 240},
                        {"MrName", "Мярка", 50},
                        {"Kol", "Количество", 100, true, true, {}, false, "#,##0.000"},
                        {"Nal", "Наличност", 100, true, true, {}, false, "#,##0.000"},
                        {"Nedost", "Недостатък", 100, true, true, {}, false, "#,##0.000"}});
    DBGrid3.SetDataSet(&ADQPF);
    for (ui::DBGrid* g : {&DBGrid2, &DBGrid3})
        g->OnGetCellStyle = [](ui::DBGrid& grid, int row, const std::string&,
                               ui::DBGridCellStyle& style) {
            // The shortage is read back from the cell's text, and a text that gives no amount
            // counts as 0, so such a row keeps the normal colour. The row test guards against a
            // call that has no data row.
            if (row >= 0 && core::ParseAmountDef(grid.FieldTextAt(row, "Nedost"), 0) > 0)
                style.FontColor = ui::clRed;
        };

    // The numbers are layout rows, and a grid takes several of them: DBGrid1 starts at row 4 and
    // spans 5, so the next free row is 9; DBGrid2 starts at 10 and spans 7, which leads to 17.
    // Changing a span means shifting what follows.
    ui::RowLayout rows(*this);
    rows.Place(DataC, "Към дата:", {{&DataE, 12}}, 0);
    rows.Place(PrListC, "Ценова листа:", {{&PrList, 8}}, 0, 1);
    rows.PlaceFree({{&SkladC, 0}}, 1);
    rows.PlaceButtons({&SalesBtn, &OrdersBtn}, 1);
    rows.Place(NZvenoC1, "материали:", {{&NZvenoE1, 20}}, 2);
    rows.Place(NZvenoC3, "незавършено произ-во:", {{&NZvenoE3, 20}}, 2, 1);
    rows.Place(DefRecC, "Рецепта ", {{&ActivDefRec, 0}, {&DefRec, 8}}, 3);
    rows.PlaceButtons({&IzdBtn, &PrintBtn, &DelBtn}, 3);
    rows.PlaceFree({{&DBGrid1, 130}}, 4, 0, 5);
    rows.Place(MatC, "Необходими МАТЕРИАЛИ", {{&ClearBtn, 0}, {&ExportBtn, 0}}, 9);
    rows.PlaceButtons({&TransferBtn}, 9);
    rows.PlaceFree({{&DBGrid2, 130}}, 10, 0, 7);
    rows.Place(KolC, "ВСИЧКО:   Количество:", {{&KolL, 14}}, 17);
    rows.Place(StC, "Стойност:", {{&StL, 14}}, 17, 1);
    rows.Place(StNedC, "Ст. недостиг:", {{&StNedL, 14}}, 18, 1);
    rows.PlaceFree({{&PFC, 0}}, 18);
    rows.PlaceFree({{&DBGrid3, 130}}, 19, 0, 5);
    SetBounds(0, 0, rows.Width(), rows.Height());
    TotalC.SetVisible(false);
    PFC.SetCaption("в това число ПОЛУФАБРИКАТИ");

    DataE.SetText(core::DateToStr(core::Date()));
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // When PlusKeyToday reports that it handled the key, the key is zeroed so that it is not
    // processed a second time as input to the date.
    DataE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (common::PlusKeyToday(&DataE, key))
            key = 0;
    };
    // The date, the price list and both warehouse filters are inputs of ReadPlanStocks, so a
    // change to one of them makes the shown lists outdated and drops them.
    DataE.OnChange = [this](ui::Component&) { ResetPlanResults(); };
    DataE.OnExit = [this](ui::Component&) { DataEExit(); };
    for (ui::Edit* e : {&PrList, &NZvenoE1, &NZvenoE3})
        e->OnChange = [this](ui::Component&) { ResetPlanResults(); };
    PrList.OnDblClick = [this](ui::Component&) { PrListPick(); };
    NZvenoE1.OnDblClick = [this](ui::Component&) { WarehousePick(NZvenoE1); };
    NZvenoE3.OnDblClick = [this](ui::Component&) { WarehousePick(NZvenoE3); };
    // F10 does the same as a double click on these fields. Other keys are left untouched, and F10
    // is zeroed so it has no further effect after the list closes.
    for (ui::Edit* e : {&PrList, &NZvenoE1, &NZvenoE3})
        e->OnKeyDown = [this, e](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            if (e == &PrList)
                PrListPick();
            else
                WarehousePick(*e);
        };
    IzdBtn.OnClick = [this](ui::Component&) { IzdBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    ClearBtn.OnClick = [this](ui::Component&) { ClearBtnClick(); };
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
    SalesBtn.OnClick = [this](ui::Component&) { SalesBtnClick(); };
    OrdersBtn.OnClick = [this](ui::Component&) { OrdersBtnClick(); };
    TransferBtn.OnClick = [this](ui::Component&) { TransferBtnClick(); };
    ExportBtn.OnClick = [this](ui::Component&) { ExportBtnClick(); };
    DBGrid1.OnEditButtonClick = [this](ui::Component&) {
        if (DBGrid1.SelectedIndex() == 0)
            ProductPick();
        else if (DBGrid1.SelectedIndex() == 2)
            RecipePick();
    };
    // Attached once the fields and grids are ready; from here on a posted row passes through
    // ProductBeforePost, whether it was typed or added by code.
    MTb1.BeforePost = [this](data::DataSet&) { ProductBeforePost(); };
    PFMenu.Items().Add(LoadRecipeItem);
    DBGrid3.SetPopupMenu(&PFMenu);
    // The menu can be opened over an empty list, where there is no semi-product to look up, so the
    // click then does nothing.
    LoadRecipeItem.OnClick = [this](ui::Component&) {
        if (!ADQPF.IsEmpty())
            LoadRecipeClick();
    };
    ResetPlanResults();
}

// The members are destroyed after this body, so the links between them are cut first: the post
// handler captures this window, and the grids hold pointers to the tables.
TPrPlanProiz::~TPrPlanProiz() {
    MTb1.BeforePost = nullptr;
    for (ui::DBGrid* g : {&DBGrid1, &DBGrid2, &DBGrid3})
        g->SetDataSet(nullptr);
}

// Empties both result lists and the totals and enables IzdBtn. The enabled button doubles as the
// sign that the lists are not current, which PrintBtnClick relies on. MemProdPlan is not touched
// here; a caller that wants the calculated rows gone clears it itself.
void TPrPlanProiz::ResetPlanResults() {
    if (resetting_)
        return;
    PlanListFields(ADQMat);
    PlanListFields(ADQPF);
    for (ui::Label* l : {&KolL, &StL, &StNedL})
        l->SetCaption("");
    IzdBtn.SetEnabled(true);
}

// Refuses a text that is not a date by putting the focus back on the field. IzdBtnClick and
// TransferBtnClick parse the date again, because they can be reached without passing through this
// exit.
void TPrPlanProiz::DataEExit() {
    if (!core::TryStrToDate(core::Trim(DataE.Text()))) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&DataE);
    }
}

// An empty answer from the list keeps the price list already entered. The focus moves on to the
// materials warehouse in both cases.
void TPrPlanProiz::PrListPick() {
    std::string r;
    common::ShowHelpList(PrList.Text(), "FBDATA", "Prices", "Id", "Text_Text", "", "", "", 4, 701,
                         793, "793. Видове цени", "№ Ценова Листа#100@Наименование#300", 0, r);
    if (!r.empty())
        PrList.SetText(r);
    SetActiveControl(&NZvenoE1);
}

// Shared by the two warehouse fields, the materials one and the unfinished production one; the
// caller says which edit receives the code. An empty answer leaves the field as it was.
void TPrPlanProiz::WarehousePick(ui::Edit& edit) {
    std::string r;
    common::ShowHelpList(edit.Text(), "FBDATA", "SKld", "Id", "Text_Text", "", "", "", 4, 702, 756,
                         "756. Картотека - Сладове", "№ Склад#100@Наименование#500", 0, r);
    if (!r.empty())
        edit.SetText(r);
}

// Writes the picked code into the current row and goes straight on to the recipe, because the
// recipe list is filtered by the code just stored in the row.
void TPrPlanProiz::ProductPick() {
    std::string r;
    common::ShowHelpList(MTb1.FieldByName("ID").AsString(), "FBDATA", "Mat", "Id", "Text_Text", "",
                         "", "", 4, 702, 755, "Картотека - Материали и стоки",
                         "Означение#150@Наименование#500", 0, r);
    // A row being inserted or edited already accepts values, so a new edit is started just from
    // browse state.
    if (MTb1.State() == data::DataSetState::Browse)
        MTb1.Edit();
    MTb1.FieldByName("ID").SetAsString(r);
    if (!r.empty())
        RecipePick();
}

// Offers the recipes whose IzdelieID equals the product code of the current row. The code goes
// through FilterLiteral because it becomes part of a filter expression. An empty answer keeps the
// recipe the row had.
void TPrPlanProiz::RecipePick() {
    const std::string code = core::Trim(MTb1.FieldByName("ID").AsString());
    std::string r;
    common::ShowHelpList(MTb1.FieldByName("Cust").AsString(), "FBDATA", "Recepti", "ReceptaID",
                         "Rec_Text", "", "", "IzdelieID=" + data::FilterLiteral(code), 1, 300, 333,
                         "Рецепти", "№ Рецепта#100@Наименование на рецептата", 350, r);
    if (r.empty())
        return;
    if (MTb1.State() == data::DataSetState::Browse)
        MTb1.Edit();
    MTb1.FieldByName("Cust").SetAsString(r);
}

// Completes the row while it is being posted, so the names and the unit are stored together with
// the typed codes. It does not stop the post: a recipe that is not found is blanked and the row is
// kept. Since the product list has changed, the results are dropped at the end.
void TPrPlanProiz::ProductBeforePost() {
    const std::string code = core::Trim(MTb1.FieldByName("ID").AsString());
    const std::string recipe = core::Trim(MTb1.FieldByName("Cust").AsString());
    std::unique_ptr<data::MemTable> mat;
    // The left join still returns the product when its unit has no record, so the name is filled
    // even then. When the query fails or finds nothing, the name and unit already in the row
    // remain.
    if (!code.empty() &&
        common::ServerSqlTable("SELECT m.Text_Text, m.FirstMr, u.TextS_Text FROM DBKart.Mat m "
                               "LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr WHERE m.Id = :id",
                               {{"id", data::Value(code)}}, 1, mat) &&
        mat && mat->RecordCount() > 0) {
        mat->First();
        MTb1.FieldByName("MatName").SetAsString(mat->FieldByName("Text_Text").AsString());
        MTb1.FieldByName("IdMqrka").SetAsString(mat->FieldByName("FirstMr").AsString());
        MTb1.FieldByName("NameMqrka").SetAsString(mat->FieldByName("TextS_Text").AsString());
    }
    // With the product or the recipe still blank there is nothing to check, so the recipe name is
    // cleared without a message and a half-filled row can be posted.
    if (code.empty() || recipe.empty()) {
        MTb1.FieldByName("RecName").SetAsString("");
    } else if (const auto name = PlanRecipeName(code, recipe)) {
        MTb1.FieldByName("RecName").SetAsString(*name);
    } else {
        ui::ShowPlainMessage("Несъществуващ номер рецепта");
        // The blank recipe left here is what PrepareProducts later stops on, so the row cannot
        // enter the calculation until a recipe is given.
        MTb1.FieldByName("Cust").SetAsString("");
        MTb1.FieldByName("RecName").SetAsString("");
    }
    ResetPlanResults();
}

// Opens the recipes window on the product of the current semi-product row and returns it to the
// caller. With an empty list it opens with no product set.
TRecepForm& TPrPlanProiz::LoadRecipeClick() {
    const std::string code =
        ADQPF.IsEmpty() ? std::string() : core::Trim(ADQPF.FieldByName("ID").AsString());
    TRecepForm& f = OpenRecipesForm(0);
    if (!code.empty()) {
        f.NMatE.SetText(code);
        // Setting the text from code is not the same as the user leaving the field, so the exit
        // step is run by hand before the focus goes to the recipe number.
        f.NMatEExit();
        f.SetActiveControl(&f.NRecE);
    }
    return f;
}

void TPrPlanProiz::DelBtnClick() {
    if (MTb1.IsEmpty())
        return;
    MTb1.Delete();
    ResetPlanResults();
}

// Drops the calculated rows along with the lists, so a transfer started afterwards finds no
// materials. The products entered in the upper grid stay.
void TPrPlanProiz::ClearBtnClick() {
    MemProdPlan.clear();
    ResetPlanResults();
}

// Collects the rows to calculate and tidies the grid on the way: rows without a code or with no
// quantity are deleted. The recipe is checked before the quantity, so a row with a code, no recipe
// and quantity 0 stops the run instead of being removed. On false the vector may already hold
// earlier rows and must not be used.
bool TPrPlanProiz::PrepareProducts(std::vector<PlanProduct>& products) {
    MTb1.CheckBrowseMode();
    MTb1.First();
    while (!MTb1.Eof()) {
        const std::string code = core::Trim(MTb1.FieldByName("ID").AsString());
        const std::string recipe = core::Trim(MTb1.FieldByName("Cust").AsString());
        if (code.empty()) {
            MTb1.Delete();
            // Deleting brings the following row under the cursor, so the loop continues without
            // Next; a Next here would skip that row.
            continue;
        }
        if (recipe.empty()) {
            ui::ShowPlainMessage("Моля попълнете всички рецепти преди да продължите!");
            return false;
        }
        if (!PlanRecipeName(code, recipe)) {
            ui::ShowPlainMessage("Несъществуващ номер рецепта " + recipe + " за изделие:" + code);
            return false;
        }
        const double kol = MTb1.FieldByName("Kol").AsFloat();
        // Compared with a tiny tolerance because the quantity is a floating number. The absolute
        // value is taken, so a negative quantity is not treated as zero and goes into the
        // calculation.
        if (std::fabs(kol) < 1e-12) {
            MTb1.Delete();
            continue;
        }
        products.push_back({code, recipe, kol});
        MTb1.Next();
    }
    return true;
}

// The callback that ExplodePlanProduct receives for deciding on a level. With the default recipe
// ticked and filled it is applied to the level's rows without asking; otherwise the level editor
// is shown over the same rows, and false is returned when it is left without OK.
bool TPrPlanProiz::ChooseLevel(int level, const PlanProduct& product,
                               std::vector<WorkPlanRow>& plan) {
    const std::string def = core::Trim(DefRec.Text());
    if (ActivDefRec.Checked() && !def.empty()) {
        ApplyDefaultRecipe(plan, def);
        return true;
    }
    TProdPlanNivo_Frm f(this, plan, level);
    std::string unit, name;
    // Looks up the unit and name just for the dialog's caption, and moves the cursor of the
    // product table in doing so. If the code is not found, both stay blank and the dialog still
    // opens.
    if (MTb1.Locate("ID", {data::Value(product.Code)})) {
        unit = core::Trim(MTb1.FieldByName("IdMqrka").AsString());
        name = core::Trim(MTb1.FieldByName("MatName").AsString());
    }
    f.RCap.SetCaption("(За " + core::FormatFloat("0.###", product.Kol) + " " + unit + "  " +
                      product.Code + " - " + name + ")");
    return f.ShowModal() == ui::mrOk;
}

// Validates the input, reads the stocks once, explodes each product into MemProdPlan and shows the
// lists. IzdBtn is disabled at the very end, so each early return leaves it enabled, and
// PrintBtnClick can tell a finished calculation from an abandoned one.
void TPrPlanProiz::IzdBtnClick() {
    MTb1.CheckBrowseMode();
    if (MTb1.IsEmpty()) {
        ui::ShowPlainMessage("Липсват изделия за планиране?");
        return;
    }
    // The products below are gathered into this one vector, so rows of an earlier run have to go
    // first or their quantities would be counted again.
    MemProdPlan.clear();
    ResetPlanResults();
    std::vector<PlanProduct> products;
    if (!PrepareProducts(products))
        return;
    // A second check is needed because PrepareProducts may have deleted the rows that made the
    // table look filled, such as a single blank entry row.
    if (products.empty()) {
        ui::ShowPlainMessage("Липсват изделия за планиране?");
        return;
    }
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&DataE);
        return;
    }
    std::string why;
    // Read once before the loop, so the products of one run are calculated against the same stocks
    // and prices.
    const auto stocks = ReadPlanStocks(*date, NZvenoE1.Text(), NZvenoE3.Text(), PrList.Text(), why);
    if (!stocks) {
        ui::ShowPlainMessage(why);
        return;
    }
    int cancelled = 0;
    for (const PlanProduct& p : products) {
        const PlanOutcome out = ExplodePlanProduct(
            p, *stocks,
            [this](int n, const PlanProduct& pr, std::vector<WorkPlanRow>& plan) {
                return ChooseLevel(n, pr, plan);
            },
            MemProdPlan);
        // A failure discards the products already exploded as well, so no list is shown that
        // covers just a part of the plan.
        if (!out.Ok) {
            MemProdPlan.clear();
            ui::ShowPlainMessage(out.Failure);
            return;
        }
        // A text together with Ok is a notice: it is shown and the calculation goes on.
        if (!out.Failure.empty())
            ui::ShowPlainMessage(out.Failure);
        // Leaving a level does not end the run: the remaining products are still calculated and
        // the lists are shown. The first such level is kept for the message; if one product stops
        // at level 3 and a later one at level 2, level 3 is reported.
        if (out.CancelledLevel > 0 && cancelled == 0)
            cancelled = out.CancelledLevel;
    }
    ShowLists();
    if (cancelled > 0)
        ui::ShowPlainMessage("Разгъването е прекъснато на ниво " + std::to_string(cancelled) + ".");
    IzdBtn.SetEnabled(false);
}

// Fills both lists from MemProdPlan, while the totals cover the materials alone. They are summed
// from unrounded rows and rounded once: three quantities of 0.0004 each appear as 0.000 in the
// grid, yet add up to 0.0012 and give a total of 0.001.
void TPrPlanProiz::ShowLists() {
    const auto materials = PlanMaterials(MemProdPlan);
    PlanListFill(ADQMat, materials);
    PlanListFill(ADQPF, PlanSemiProducts(MemProdPlan));
    double kol = 0, st = 0, ned = 0;
    for (const PlanListRow& r : materials) {
        kol += r.Kol;
        st += r.Stoinost();
        ned += r.StNed();
    }
    KolL.SetCaption(PlanAmount("0.000", kol, 3));
    StL.SetCaption(PlanAmount("0.00", st, 2));
    StNedL.SetCaption(PlanAmount("0.00", ned, 2));
}

void TPrPlanProiz::PrintBtnClick() {
    // Must come before the button is tested: posting a pending row goes through ProductBeforePost,
    // which enables IzdBtn, so the print is calculated anew from the changed row.
    MTb1.CheckBrowseMode();
    if (IzdBtn.Enabled())
        IzdBtnClick();
    // Still enabled means that the calculation was abandoned, and IzdBtnClick has already given
    // the reason. A run with a level left early does disable the button and is printed.
    if (IzdBtn.Enabled())
        return;
    PrintPreliminaryPlan(MTb1, PlanMaterials(MemProdPlan), PlanSemiProducts(MemProdPlan),
                         PlanStockFilterText(NZvenoE1.Text(), NZvenoE3.Text()),
                         PlanPriceListText(PrList.Text()));
}

// Posts the row being added and, when a question is given, asks whether it should stay; the answer
// No deletes it and returns false. The post comes first because it fills in MatName, which the
// question quotes.
bool TPrPlanProiz::KeepProductRow(const std::string& question) {
    MTb1.Post();
    if (question.empty())
        return true;
    const std::string text = "За " + core::Trim(MTb1.FieldByName("ID").AsString()) + " " +
                             core::Trim(MTb1.FieldByName("MatName").AsString()) + question;
    if (ui::ShowMessageDialog(text, ui::mtConfirmation, ui::kProgramCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        return true;
    MTb1.Delete();
    return false;
}

// Replaces the product list with the products sold in the period. The sales are read before the
// list is touched, so a failed read leaves the entered rows in place.
void TPrPlanProiz::SalesBtnClick() {
    core::DateTime from = core::Date(), to = core::Date();
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    std::vector<PlanSoldProduct> sold;
    try {
        sold = PlanSoldProducts(from, to);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    // The entry row may be in the middle of an insert; it is abandoned rather than posted, so its
    // checks do not run for a row about to be thrown away.
    MTb1.Cancel();
    MTb1.EmptyDataSet();
    for (const PlanSoldProduct& p : sold) {
        const auto recipes = PlanProductRecipes(p.Code, "");
        MTb1.Append();
        MTb1.FieldByName("ID").SetAsString(p.Code);
        MTb1.FieldByName("Kol").SetAsFloat(p.Kol);
        // One recipe is taken; with several the user chooses.
        if (recipes && recipes->size() == 1)
            MTb1.FieldByName("Cust").SetAsString(recipes->front().Recipe);
        // The question is asked when the recipes were read and there are none. If they could not
        // be read, or there are several, the row stays with a blank recipe for the user to fill.
        KeepProductRow(recipes && recipes->empty()
                           ? " няма рецепта. Желаете ли да остане в списъка?"
                           : std::string());
    }
    MTb1.First();
    ResetPlanResults();
}

// Adds the open quantities of the orders to the product list, keeping what was typed there, unlike
// the sales button, which replaces the list.
void TPrPlanProiz::OrdersBtnClick() {
    core::DateTime from = core::Date(), to = core::Date();
    std::string customer, material;
    // Step 0 asks the period, 1 the customer, 2 the material. Back goes one step down, so from the
    // customer it returns to the period. The answers live outside the loop and are handed in again
    // on return. Any other result leaves without changing the list.
    for (int step = 0; step < 3;) {
        if (step == 0) {
            if (!reporting::AskPeriod(from, to, false, ""))
                return;
            step = 1;
            continue;
        }
        const int r = step == 1 ? reporting::AskContragentStep("Клиент", customer, true, "", false)
                                : reporting::AskMaterialStep(material, true, "Материал");
        if (r == reporting::kStepOk)
            ++step;
        else if (r == reporting::kStepBack)
            --step;
        else
            return;
    }
    // When the setting cannot be read, split stays false and rows are matched by product code
    // alone; with split true the recipe has to match as well.
    bool split = false;
    try {
        split = common::ReadBoolSetting(1, 390, 3912, 0);
    } catch (const std::exception&) {
    }
    const auto orders = PlanOpenOrders(from, to, customer, material);
    if (!orders)
        return;
    MTb1.CheckBrowseMode();
    // The empty entry rows go; the products typed stay.
    for (MTb1.First(); !MTb1.Eof();)
        if (core::Trim(MTb1.FieldByName("ID").AsString()).empty())
            MTb1.Delete();
        else
            MTb1.Next();
    for (const PlanOrderQuantity& o : *orders) {
        // Just a positive remainder is planned: ZKol 10 with DKol 4 brings in 6, while 10 with 10
        // or 12 brings in nothing.
        if (o.ZKol <= o.DKol)
            continue;
        std::string code, recipe;
        PlanOrderProduct(o.St, split, code, recipe);
        bool found = false;
        for (MTb1.First(); !MTb1.Eof(); MTb1.Next())
            if (core::Trim(MTb1.FieldByName("ID").AsString()) == code &&
                (!split || core::Trim(MTb1.FieldByName("Cust").AsString()) == recipe)) {
                found = true;
                // Leaves the cursor on the matching row, which the edit below then changes, so
                // nothing may move the cursor in between. Remainders add up there: 6 from one
                // order and 3 from another make one row of 9.
                break;
            }
        if (found) {
            MTb1.Edit();
            MTb1.FieldByName("Kol").SetAsFloat(MTb1.FieldByName("Kol").AsFloat() + o.ZKol - o.DKol);
            MTb1.Post();
            continue;
        }
        const auto recipes = PlanProductRecipes(code, recipe);
        MTb1.Append();
        MTb1.FieldByName("ID").SetAsString(code);
        MTb1.FieldByName("Kol").SetAsFloat(o.ZKol - o.DKol);
        // The first recipe is taken even when there are several, whereas SalesBtnClick leaves that
        // choice to the user.
        if (recipes && !recipes->empty())
            MTb1.FieldByName("Cust").SetAsString(recipes->front().Recipe);
        // Recipes that could not be obtained and a product that has none lead to different
        // questions; a row with a recipe is kept without asking.
        KeepProductRow(!recipes ? "\r\n Не е намерена рецепта.\r\n Желаете ли да запазите реда?"
                       : recipes->empty() ? " няма рецепта. Желаете ли да запазите реда?"
                                          : std::string());
    }
    MTb1.First();
    ResetPlanResults();
}

// Opens a transfer and adds a line for each material needed, checking the sender's stock material
// by material. It works from MemProdPlan and not from the grid, so it needs calculated rows to
// start from.
void TPrPlanProiz::TransferBtnClick() {
    MTb1.CheckBrowseMode();
    const auto materials = PlanMaterials(MemProdPlan);
    if (materials.empty()) {
        ui::ShowMessageDialog("Липсват материали за преместване!", ui::mtWarning,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        return;
    }
    ui::Component& owner = ui::App().MainForm() ? static_cast<ui::Component&>(*ui::App().MainForm())
                                                : static_cast<ui::Component&>(*this);
    warehouse::TPrem_form* f = warehouse::OpenTransferForProductionPlan(
        owner, core::DateToStr(*date), core::Trim(NZvenoE1.Text()));
    if (f == nullptr)
        return;
    // Read from the opened transfer and not from NZvenoE1, so the stock check and the lines both
    // use the warehouse that window actually shows.
    const std::string sender = core::Trim(f->FromSKL.Text());
    const common::ClientSession& s = common::CurrentSession();
    for (const PlanListRow& m : materials) {
        if (m.Kol <= 0)
            continue;
        double qty = 0, value = 0, price = 0;
        try {
            // The stock is looked up by account, warehouse and material joined with slashes;
            // account 302, warehouse 5 and material 1001 give 302/5/1001.
            ledger::GetAccountQtyValuePrice(m.Smetka + "/" + sender + "/" + m.ID, qty, value, *date,
                                            price, false, false);
        } catch (const std::exception&) {
            qty = price = 0; // a stock that cannot be read counts as none
        }
        double amount = m.Kol;
        // With 12 needed and 8 in stock, Yes transfers 8 and No leaves the material out. With
        // nothing in stock, Yes runs the transfer window's BitBtn3Click instead, and no line is
        // added here for that material. Enough stock passes without a question.
        if (qty <= 0 || m.Kol > qty) {
            const bool none = qty <= 0;
            const std::string text =
                "Недостиг на материали!\r\nМатериал:" + m.ID + " - " + m.MatName +
                "\r\nНаличното кол-во:" + core::FormatFloat(s.QuantityMask, qty) +
                "\r\nНеобходимо кол-во:" + core::FormatFloat(s.QuantityMask, m.Kol) + "\r\n" +
                (none ? "Желаете ли да замените този материал ?"
                      : "Желаете ли да намалите количеството до наличното?");
            if (ui::ShowMessageDialog(text, ui::mtConfirmation, ui::kProgramCaption,
                                      {ui::mbYes, ui::mbNo}) != ui::mrYes)
                continue;
            if (none) {
                f->BitBtn3Click();
                continue;
            }
            amount = qty;
        }
        warehouse::FilledLine line;
        // The material goes in twice, as the line's item and as the second analytic part; with the
        // sender as the first part, the line points to the same account that was checked above.
        line.MatNo = line.AN2 = m.ID;
        line.MatDesc = m.MatName;
        line.Mesure = m.MrName;
        line.Smetka = m.Smetka;
        line.AN1 = sender;
        line.Amount = amount;
        line.Price = price;
        // The value is worked out again from the amount actually transferred, since the one
        // returned by the lookup belongs to the whole stock: 8 at a price of 2.5 gives 20.
        line.Value = common::RoundUpByMask(s.AmountMask, amount * price);
        warehouse::AppendFilledLine(*f, line);
    }
}

// Saves the materials list to a workbook laid out after DBGrid2, so a column added to that grid is
// exported too. The semi-products are not included.
void TPrPlanProiz::ExportBtnClick() {
    ui::SaveFileRequest request;
    request.Filter = "Excel (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    const std::string& amount = common::CurrentSession().AmountMask;
    report::DataSetSheet sheet;
    sheet.SheetName = "Пелва - Предварителен план";
    // The titles are supplied below as a heading row with their own bold, bordered style, so the
    // built-in captions are switched off to avoid a second title row.
    sheet.ColumnCaptions = false;
    report::CellStyle thin, head;
    thin.Top = thin.Left = thin.Right = thin.Bottom = report::CellBorder::Thin;
    head.Top = head.Left = head.Right = head.Bottom = report::CellBorder::Medium;
    head.FontSize = 10;
    head.Bold = head.WordWrap = head.VerticalCenter = true;
    std::vector<report::SheetCell> titles;
    for (const ui::DBGridColumn& c : DBGrid2.Columns()) {
        // A column with a display format is taken as numeric: it is right-aligned and gets the
        // session's amount mask in place of its own format. The others follow the grid's
        // alignment.
        const bool number = !c.DisplayFormat.empty();
        const report::CellAlign align =
            number || c.Alignment == ui::TextAlignment::Right ? report::CellAlign::Right
            : c.Alignment == ui::TextAlignment::Center        ? report::CellAlign::Center
                                                              : report::CellAlign::Left;
        sheet.Columns.push_back({c.FieldName, static_cast<double>(c.Width), true, align,
                                 number ? amount : std::string()});
        titles.push_back({c.Title, head});
    }
    sheet.Heading = {titles};
    sheet.DataStyle = thin;
    try {
        report::SaveDataSetXlsx(ADQMat, sheet, request.FileName);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return;
    }
    if (ui::ShowMessageDialog("Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в "
                              "Excel ?",
                              ui::mtConfirmation, ui::kProgramCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        common::ShellOpenFile(request.FileName, "", "", 1);
}

// Opens the window with one product already filled in and calculates it at once. The row is posted
// first so that its name, unit and recipe are checked, and the window is shown before the
// calculation because that may open the level editor or a message.
TPrPlanProiz& OpenPreliminaryPlanFor(const std::string& code, const std::string& recipe,
                                     double kol) {
    ui::Form* main = ui::App().MainForm();
    TPrPlanProiz& f = features::CreateFeatureForm<TPrPlanProiz>(main);
    // The window becomes an MDI child just when there is a main form to hold it.
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.DataE.SetText(core::DateToStr(core::Date()));
    f.MTb1.Edit();
    f.MTb1.FieldByName("ID").SetAsString(common::StripAfterLastDot(core::Trim(code)));
    f.MTb1.FieldByName("Cust").SetAsString(core::Trim(recipe));
    f.MTb1.FieldByName("Kol").SetAsFloat(kol);
    f.MTb1.Post();
    f.Show();
    f.IzdBtnClick();
    return f;
}

void RegisterPreliminaryPlanWindow() {
    features::RegisterFeatureMdiWindow<TPrPlanProiz>("TPrPlanProiz");
}

} // namespace production
