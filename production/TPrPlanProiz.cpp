// The preliminary production plan window: the product list over an in-memory table, the
// calculation through the plan's explosion with the level editor between levels, and the two
// result lists with their totals.
#include "production/TPrPlanProiz.h"

#include <cmath>
#include <memory>

#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "features/FeatureForms.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/TProdPlanNivo_Frm.h"
#include "production/TRecepForm.h"

namespace production {
namespace {

// Plans what has to be available to make a list of products. The user fills MTb1 with products,
// recipes and quantities; IzdBtnClick cleans that list, reads the stocks once and explodes product
// after product into MemProdPlan, with ChooseLevel called back between levels. ShowLists then
// turns the plan into two in-memory result tables and the totals. Changing the date, price list,
// warehouses or products goes through ResetPlanResults, which recreates the tables empty and
// enables the calculation again; a finished calculation disables it until then.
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

// Recreates the table before filling it, so rows of an earlier calculation cannot remain.
void PlanListFill(data::MemTable& t, const std::vector<PlanListRow>& rows) {
    PlanListFields(t);
    // The values are matched to the fields by position, so their order must follow PlanListFields.
    // An unknown stock is stored as null, which keeps it apart from a stock of zero.
    for (const PlanListRow& r : rows)
        t.AppendRecord({data::Value(r.ID), data::Value(r.MatName), data::Value(r.MrName),
                        data::Value(r.Kol), data::Value(r.Stoinost()),
                        r.Nal ? data::Value(*r.Nal) : data::Value(), data::Value(r.Nedost()),
                        data::Value(r.StNed()), data::Value(r.Smetka), data::Value(r.Cena)});
    t.First();
}

// Rounds the number itself before formatting, halves away from zero: 12.3456 with 2 decimals
// becomes 1234.56, then 1235, then 12.35.
std::string PlanAmount(const char* mask, double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return core::FormatFloat(mask, std::round(v * f) / f);
}

} // namespace

// The tables get their fields before the grids are bound to them, and the closing ResetPlanResults
// brings the form to the same state as after a change of input.
TPrPlanProiz::TPrPlanProiz(ui::Component* owner) : ui::Form(owner, "PrPlanProiz") {
    SetCaption("Предварителен план за производство");
    SetKeyPreview(true);
    SkladC.SetCaption("Складове");
    IzdBtn.SetCaption("&ПРЕСМЯТАНЕ");
    DelBtn.SetCaption("Изтриване на ред");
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
    // Leaves a new row open for the first product; OpenPreliminaryPlanFor fills this same row.
    MTb1.Append();
    PlanListFields(ADQMat);
    PlanListFields(ADQPF);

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
    // The table has the same fields as the materials table, but the value, shortage value and
    // account are not shown for semi-products.
    DBGrid3.SetColumns({{"ID", "No", 100},
                        {"MatName", "Полуфабрикат", 240},
                        {"MrName", "Мярка", 50},
                        {"Kol", "Количество", 100, true, true, {}, false, "#,##0.000"},
                        {"Nal", "Наличност", 100, true, true, {}, false, "#,##0.000"},
                        {"Nedost", "Недостатък", 100, true, true, {}, false, "#,##0.000"}});
    DBGrid3.SetDataSet(&ADQPF);
    // Both result grids carry a Nedost field, so one rule serves them: a shortage above 0 turns
    // red, while a blank or unreadable one counts as 0 and keeps the normal colour.
    for (ui::DBGrid* g : {&DBGrid2, &DBGrid3})
        g->OnGetCellStyle = [](ui::DBGrid& grid, int row, const std::string&,
                               ui::DBGridCellStyle& style) {
            if (row >= 0 && core::ParseAmountDef(grid.FieldTextAt(row, "Nedost"), 0) > 0)
                style.FontColor = ui::clRed;
        };

    ui::RowLayout rows(*this);
    rows.Place(DataC, "Към дата:", {{&DataE, 12}}, 0);
    rows.Place(PrListC, "Ценова листа:", {{&PrList, 8}}, 0, 1);
    rows.PlaceFree({{&SkladC, 0}}, 1);
    rows.Place(NZvenoC1, "материали:", {{&NZvenoE1, 20}}, 2);
    rows.Place(NZvenoC3, "незавършено произ-во:", {{&NZvenoE3, 20}}, 2, 1);
    rows.Place(DefRecC, "Рецепта ", {{&ActivDefRec, 0}, {&DefRec, 8}}, 3);
    rows.PlaceButtons({&IzdBtn, &DelBtn}, 3);
    rows.PlaceFree({{&DBGrid1, 130}}, 4, 0, 5);
    rows.Place(MatC, "Необходими МАТЕРИАЛИ", {{&ClearBtn, 0}}, 9);
    rows.PlaceFree({{&DBGrid2, 130}}, 10, 0, 7);
    rows.Place(KolC, "ВСИЧКО:   Количество:", {{&KolL, 14}}, 17);
    rows.Place(StC, "Стойност:", {{&StL, 14}}, 17, 1);
    rows.Place(StNedC, "Ст. недостиг:", {{&StNedL, 14}}, 18, 1);
    rows.PlaceFree({{&PFC, 0}}, 18);
    rows.PlaceFree({{&DBGrid3, 130}}, 19, 0, 5);
    SetBounds(0, 0, rows.Width(), rows.Height());
    TotalC.SetVisible(false);
    PFC.SetCaption("в това число ПОЛУФАБРИКАТИ");

    // Set before OnChange is attached, so the starting date does not trigger a reset.
    DataE.SetText(core::DateToStr(core::Date()));
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    DataE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (common::PlusKeyToday(&DataE, key))
            key = 0;
    };
    DataE.OnChange = [this](ui::Component&) { ResetPlanResults(); };
    DataE.OnExit = [this](ui::Component&) { DataEExit(); };
    for (ui::Edit* e : {&PrList, &NZvenoE1, &NZvenoE3})
        e->OnChange = [this](ui::Component&) { ResetPlanResults(); };
    PrList.OnDblClick = [this](ui::Component&) { PrListPick(); };
    NZvenoE1.OnDblClick = [this](ui::Component&) { WarehousePick(NZvenoE1); };
    NZvenoE3.OnDblClick = [this](ui::Component&) { WarehousePick(NZvenoE3); };
    // The field is captured by value because the loop variable changes with each pass. F10 does
    // the same as a double click.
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
    DBGrid1.OnEditButtonClick = [this](ui::Component&) {
        // These indexes follow the order given to SetColumns, 0 for the product code and 2 for the
        // recipe number, and must change with it.
        if (DBGrid1.SelectedIndex() == 0)
            ProductPick();
        else if (DBGrid1.SelectedIndex() == 2)
            RecipePick();
    };
    // Runs for each posted row, typed or set by code, so the names are filled in one place.
    MTb1.BeforePost = [this](data::DataSet&) { ProductBeforePost(); };
    PFMenu.Items().Add(LoadRecipeItem);
    DBGrid3.SetPopupMenu(&PFMenu);
    LoadRecipeItem.OnClick = [this](ui::Component&) {
        if (!ADQPF.IsEmpty())
            LoadRecipeClick();
    };
    ResetPlanResults();
}

// Cuts the links between the members before they are destroyed: otherwise a late post could call
// into a form half gone, or a grid could reach a table that no longer exists.
TPrPlanProiz::~TPrPlanProiz() {
    MTb1.BeforePost = nullptr;
    for (ui::DBGrid* g : {&DBGrid1, &DBGrid2, &DBGrid3})
        g->SetDataSet(nullptr);
}

// Clears what is shown but leaves MemProdPlan alone; IzdBtnClick and ClearBtnClick empty that
// themselves. The button is enabled because the shown results no longer answer the inputs.
void TPrPlanProiz::ResetPlanResults() {
    if (resetting_)
        return;
    PlanListFields(ADQMat);
    PlanListFields(ADQPF);
    for (ui::Label* l : {&KolL, &StL, &StNedL})
        l->SetCaption("");
    IzdBtn.SetEnabled(true);
}

// Brings the user back to the date until it can be read. IzdBtnClick parses the text again, since
// the calculation needs the date value itself.
void TPrPlanProiz::DataEExit() {
    if (!core::TryStrToDate(core::Trim(DataE.Text()))) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&DataE);
    }
}

void TPrPlanProiz::PrListPick() {
    std::string r;
    common::ShowHelpList(PrList.Text(), "FBDATA", "Prices", "Id", "Text_Text", "", "", "", 4, 701,
                         793, "793. Видове цени", "№ Ценова Листа#100@Наименование#300", 0, r);
    // An empty result leaves the price list as it was; the focus moves on to the materials
    // warehouse either way.
    if (!r.empty())
        PrList.SetText(r);
    SetActiveControl(&NZvenoE1);
}

// Serves both warehouse fields. A new text fires OnChange, which drops the results calculated for
// the old warehouse.
void TPrPlanProiz::WarehousePick(ui::Edit& edit) {
    std::string r;
    common::ShowHelpList(edit.Text(), "FBDATA", "SKld", "Id", "Text_Text", "", "", "", 4, 702, 756,
                         "756. Картотека - Сладове", "№ Склад#100@Наименование#500", 0, r);
    if (!r.empty())
        edit.SetText(r);
}

void TPrPlanProiz::ProductPick() {
    std::string r;
    common::ShowHelpList(MTb1.FieldByName("ID").AsString(), "FBDATA", "Mat", "Id", "Text_Text", "",
                         "", "", 4, 702, 755, "Картотека - Материали и стоки",
                         "Означение#150@Наименование#500", 0, r);
    // Fields can be written only while the row is being edited; a row already in insert or edit
    // state is left in it.
    if (MTb1.State() == data::DataSetState::Browse)
        MTb1.Edit();
    MTb1.FieldByName("ID").SetAsString(r);
    // The recipe list is filtered by the product, so it is offered only once there is a code.
    if (!r.empty())
        RecipePick();
}

// Offers just the recipes of the row's product, with the code passed through FilterLiteral to
// stand as a value in the filter. An empty pick returns before Edit, so the row is not opened for
// nothing. The recipe's name follows later, when the row is posted.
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

// Fills the derived columns just before the row is stored, from the code and the recipe number the
// user gave.
void TPrPlanProiz::ProductBeforePost() {
    const std::string code = core::Trim(MTb1.FieldByName("ID").AsString());
    const std::string recipe = core::Trim(MTb1.FieldByName("Cust").AsString());
    std::unique_ptr<data::MemTable> mat;
    // The left join keeps a material whose unit has no record, so its name is still found and just
    // the unit name stays blank.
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
    // A half-filled row may be stored without a message; PrepareProducts asks for the recipe when
    // the plan is calculated.
    if (code.empty() || recipe.empty()) {
        MTb1.FieldByName("RecName").SetAsString("");
    } else if (const auto name = PlanRecipeName(code, recipe)) {
        MTb1.FieldByName("RecName").SetAsString(*name);
    } else {
        // The post is not refused: the row is stored with its recipe blanked, and PrepareProducts
        // then stops the calculation on it.
        ui::ShowPlainMessage("Несъществуващ номер рецепта");
        MTb1.FieldByName("Cust").SetAsString("");
        MTb1.FieldByName("RecName").SetAsString("");
    }
    ResetPlanResults();
}

// Opens the recipes window on the semi-product selected in the lower list and returns it; with an
// empty list the window opens without a product.
TRecepForm& TPrPlanProiz::LoadRecipeClick() {
    const std::string code =
        ADQPF.IsEmpty() ? std::string() : core::Trim(ADQPF.FieldByName("ID").AsString());
    TRecepForm& f = OpenRecipesForm(0);
    if (!code.empty()) {
        f.NMatE.SetText(code);
        // Setting the text from code does not leave the field, so its exit step is run by hand
        // before the focus goes to the recipe.
        f.NMatEExit();
        f.SetActiveControl(&f.NRecE);
    }
    return f;
}

void TPrPlanProiz::DelBtnClick() {
    if (MTb1.IsEmpty())
        return;
    MTb1.Delete();
    // Deleting a row posts nothing, so ProductBeforePost does not run and the results must be
    // reset here.
    ResetPlanResults();
}

// Drops the plan and its results; the product list stays for another calculation.
void TPrPlanProiz::ClearBtnClick() {
    MemProdPlan.clear();
    ResetPlanResults();
}

// Collects the rows to plan and deletes from MTb1 those without a code or quantity. False means a
// message has already been shown. True may still come with an empty list, which the caller tests.
bool TPrPlanProiz::PrepareProducts(std::vector<PlanProduct>& products) {
    // Finishes a row still being edited, so that its values take part in the walk.
    MTb1.CheckBrowseMode();
    MTb1.First();
    while (!MTb1.Eof()) {
        const std::string code = core::Trim(MTb1.FieldByName("ID").AsString());
        const std::string recipe = core::Trim(MTb1.FieldByName("Cust").AsString());
        if (code.empty()) {
            // After a delete the cursor already stands on the following row, so there is no Next:
            // with rows A, blank, C, the delete makes C current, and another step would skip it.
            MTb1.Delete();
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
        // The tolerance takes tiny remainders of floating-point arithmetic for zero; negative
        // quantities pass.
        if (std::fabs(kol) < 1e-12) {
            MTb1.Delete();
            continue;
        }
        products.push_back({code, recipe, kol});
        MTb1.Next();
    }
    return true;
}

// Called back from the explosion with the rows of one level. True accepts the level, either by the
// default recipe without a window or by OK in the level editor; closing the editor in another way
// returns false.
bool TPrPlanProiz::ChooseLevel(int level, const PlanProduct& product,
                               std::vector<WorkPlanRow>& plan) {
    const std::string def = core::Trim(DefRec.Text());
    // Both are needed: a ticked box with an empty recipe number still opens the editor.
    if (ActivDefRec.Checked() && !def.empty()) {
        ApplyDefaultRecipe(plan, def);
        return true;
    }
    TProdPlanNivo_Frm f(this, plan, level);
    std::string unit, name;
    // This moves the cursor of MTb1, which does no harm because IzdBtnClick walks the collected
    // list and not the table. If the code is not found, the caption goes without unit and name.
    if (MTb1.Locate("ID", {data::Value(product.Code)})) {
        unit = core::Trim(MTb1.FieldByName("IdMqrka").AsString());
        name = core::Trim(MTb1.FieldByName("MatName").AsString());
    }
    f.RCap.SetCaption("(За " + core::FormatFloat("0.###", product.Kol) + " " + unit + "  " +
                      product.Code + " - " + name + ")");
    return f.ShowModal() == ui::mrOk;
}

// Calculates the whole plan anew. The old plan and lists are cleared before the checks, so a run
// that stops early leaves empty lists rather than old ones, with the button still enabled for
// another try.
void TPrPlanProiz::IzdBtnClick() {
    MTb1.CheckBrowseMode();
    if (MTb1.IsEmpty()) {
        ui::ShowPlainMessage("Липсват изделия за планиране?");
        return;
    }
    MemProdPlan.clear();
    ResetPlanResults();
    std::vector<PlanProduct> products;
    if (!PrepareProducts(products))
        return;
    // PrepareProducts can succeed after deleting all the rows, for instance when the one product
    // has quantity 0.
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
    // Read once, so the products are planned on the same date, warehouses and prices.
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
        if (!out.Ok) {
            // One failed product discards the rows of those before it too, so no partial plan is
            // left.
            MemProdPlan.clear();
            ui::ShowPlainMessage(out.Failure);
            return;
        }
        // A successful outcome can carry a message as well; it is shown and the run goes on.
        if (!out.Failure.empty())
            ui::ShowPlainMessage(out.Failure);
        // Keeps the first cancelled level while the remaining products are still exploded:
        // outcomes 0, 3 and 2 report level 3.
        if (out.CancelledLevel > 0 && cancelled == 0)
            cancelled = out.CancelledLevel;
    }
    // Shown after a cancelled level too, with what has been gathered in the plan.
    ShowLists();
    if (cancelled > 0)
        ui::ShowPlainMessage("Разгъването е прекъснато на ниво " + std::to_string(cancelled) + ".");
    // The same inputs need no second run; ResetPlanResults enables the button after a change.
    IzdBtn.SetEnabled(false);
}

void TPrPlanProiz::ShowLists() {
    const auto materials = PlanMaterials(MemProdPlan);
    PlanListFill(ADQMat, materials);
    PlanListFill(ADQPF, PlanSemiProducts(MemProdPlan));
    // The totals cover the materials list alone; the semi-products are shown but not added. The
    // sums run on unrounded values and are rounded once, for display.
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

// Opens a plan window for one product and calculates it at once, as if the user had typed the row
// and pressed the button.
TPrPlanProiz& OpenPreliminaryPlanFor(const std::string& code, const std::string& recipe,
                                     double kol) {
    ui::Form* main = ui::App().MainForm();
    TPrPlanProiz& f = features::CreateFeatureForm<TPrPlanProiz>(main);
    // Without a main form there is no parent for an MDI child, so the window keeps its own style.
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.DataE.SetText(core::DateToStr(core::Date()));
    f.MTb1.Edit();
    f.MTb1.FieldByName("ID").SetAsString(common::StripAfterLastDot(core::Trim(code)));
    f.MTb1.FieldByName("Cust").SetAsString(core::Trim(recipe));
    f.MTb1.FieldByName("Kol").SetAsFloat(kol);
    // Posting runs ProductBeforePost, which fills in the names and blanks an unknown recipe.
    f.MTb1.Post();
    // Shown before the calculation, which may put messages and the level editor in front of it.
    f.Show();
    f.IzdBtnClick();
    return f;
}

void RegisterPreliminaryPlanWindow() {
    features::RegisterFeatureMdiWindow<TPrPlanProiz>("TPrPlanProiz");
}

} // namespace production
