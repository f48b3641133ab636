// The semi-product level editor: its rows copied from the plan's pending rows of the level and
// written back when it closes with OK.
#include "production/plans/TProdPlanNivo_Frm.h"

#include "common/HelpList.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace production {

// Edits the plan rows of one level that still wait for a decision: each gets a recipe or is
// dropped. Fill copies the pending rows of the plan into the grid's table, and Apply writes
// recipes and dropped states back. The bulk steps, a default recipe and the exclusion of stocked
// rows, work on the plan itself, so they run between an Apply and a Fill. The plan is shared with
// the caller by reference, so what an earlier Apply wrote stays there even when the window is
// cancelled.
void PlanRedFont(ui::Control& c) {
    ui::Font f = c.GetFont();
    f.FontColor = ui::clRed;
    c.SetFont(f);
}

// The caller's vector must outlive the form and keep its size and order while the form is open,
// because the table refers to plan rows by position.
TProdPlanNivo_Frm::TProdPlanNivo_Frm(ui::Component* owner, std::vector<WorkPlanRow>& plan,
                                     int level)
    : ui::Form(owner, "ProdPlanNivo_Frm"), DefNivo(level), plan_(plan) {
    SetCaption("ProdPlanNivo_Frm");
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::MainFormCenter);
    Pan.SetCaption("Полуфабрикати на " + std::to_string(level) + "-во ниво");
    PlanRedFont(RCap);
    OtkazBtn.SetCaption("Отказ ");
    OtkazBtn.SetCancel(true);
    NextBtn.SetCaption("Следващо ниво");
    IzklBtn.SetCaption("Изключване на наличните");
    PlanRedFont(IzklBtn);
    // Position of the row in plan_, which Apply uses to find it again. It has no grid column, so
    // the user can't change it.
    PPMTb.AddFieldDef("Idx", data::FieldType::Integer);
    PPMTb.AddFieldDef("ID", data::FieldType::String, 20);
    PPMTb.AddFieldDef("MatName", data::FieldType::String, 50);
    PPMTb.AddFieldDef("Chk", data::FieldType::Boolean);
    PPMTb.AddFieldDef("RKOL", data::FieldType::Float);
    PPMTb.AddFieldDef("Koef", data::FieldType::Float);
    PPMTb.AddFieldDef("NKOL", data::FieldType::Float);
    PPMTb.AddFieldDef("RP", data::FieldType::String, 20);
    PPMTb.AddFieldDef("RPName", data::FieldType::String, 50);
    PPMTb.AddFieldDef("OB_NAL", data::FieldType::Float);
    PPMTb.CreateDataSet();
    Fill();
    // The column order matters: RP has index 6, and the double-click and F9 handlers below test
    // for that number. A column added before it must move them too.
    Grd.SetColumns({{"ID", "Означение", 90, true, true},
                    {"MatName", "Наименование", 200, true, true},
                    {"Chk", "Полуфабрикат", 80},
                    {"RKOL", "По рецепта", 70, true, true, {}, false, "#,##0.000"},
                    {"Koef", "Коеф.", 70, true, true, {}, false, "#,##0.000"},
                    {"NKOL", "Необходимо", 80, true, true, {}, false, "#,##0.000"},
                    {"RP", "Рецепта", 70, true, false, {}, true},
                    {"RPName", "Наименование", 160, true, true},
                    {"OB_NAL", "Налично", 80, true, true, {}, false, "#,##0.000"}});
    Grd.SetDataSet(&PPMTb);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Pan, 40}}, 0);
    rows.Place(DefRecC, "Рецепта по подразбиране", {{&DefRec, 10}, {&RCap, 50}}, 1);
    rows.PlaceFree({{&Grd, 110}}, 2, 0, 10);
    rows.PlaceButtons({&IzklBtn, &OtkazBtn, &NextBtn}, 12);
    SetBounds(0, 0, rows.Width(), rows.Height());

    DefRec.OnExit = [this](ui::Component&) { DefRecExit(); };
    // Enter applies the default recipe without leaving the field. The key is cleared so that it
    // isn't handled a second time.
    DefRec.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'\r') {
            key = 0;
            DefRecExit();
        }
    };
    IzklBtn.OnClick = [this](ui::Component&) { IzklBtnClick(); };
    NextBtn.OnClick = [this](ui::Component&) { NextBtnClick(); };
    OtkazBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    Grd.OnEditButtonClick = [this](ui::Component&) { RecipeDblClick(); };
    Grd.OnDblClick = [this](ui::Component&) {
        if (Grd.SelectedIndex() == 6)
            RecipeDblClick();
    };
    Grd.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F9 && Grd.SelectedIndex() == 6)
            RecipeComponents();
    };
}

TProdPlanNivo_Frm::~TProdPlanNivo_Frm() {
    // PPMTb is declared after Grd and so is destroyed first; detaching keeps the grid from holding
    // a dead dataset.
    Grd.SetDataSet(nullptr);
}

// Rebuilds the table from the plan. Deleting moves on to the next row, so the first loop ends when
// the table is empty.
void TProdPlanNivo_Frm::Fill() {
    PPMTb.DisableControls();
    PPMTb.First();
    while (!PPMTb.Eof())
        PPMTb.Delete();
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        const WorkPlanRow& r = plan_[i];
        if (r.SFL != kPlanPending)
            continue;
        // The values follow the order of the AddFieldDef calls. If only plan rows 1 and 3 are
        // pending, the table gets two rows with Idx 1 and 3, both checked.
        PPMTb.AppendRecord({data::Value(static_cast<std::int64_t>(i)), data::Value(r.ID),
                            data::Value(r.MatName), data::Value(true), data::Value(r.RKOL),
                            data::Value(r.Koef), data::Value(r.NKol), data::Value(r.RP),
                            data::Value(r.RPName), data::Value(r.ObNal)});
    }
    PPMTb.First();
    PPMTb.EnableControls();
}

void TProdPlanNivo_Frm::Apply() {
    // Finishes an edit still open in the grid, so that the last typed cell is included.
    PPMTb.CheckBrowseMode();
    for (PPMTb.First(); !PPMTb.Eof(); PPMTb.Next()) {
        WorkPlanRow& r = plan_[static_cast<std::size_t>(PPMTb.FieldByName("Idx").AsInteger())];
        r.RP = core::Trim(PPMTb.FieldByName("RP").AsString());
        r.RPName = core::Trim(PPMTb.FieldByName("RPName").AsString());
        // A dropped row is no longer pending, so the next Fill leaves it out and it can't be
        // checked again here.
        if (!PPMTb.FieldByName("Chk").AsBoolean())
            r.SFL = kPlanDropped;
    }
}

void TProdPlanNivo_Frm::DefRecExit() {
    if (FocusFl || core::Trim(DefRec.Text()).empty())
        return;
    // The message and the focus change below can raise OnExit again; the flag makes that nested
    // call return at once.
    FocusFl = true;
    // Grid edits must reach the plan first, or the Fill below would overwrite them with the old
    // plan values.
    Apply();
    ApplyDefaultRecipe(plan_, DefRec.Text());
    Fill();
    ui::ShowPlainMessage("Попълването на рецептите приключи!");
    SetActiveControl(&NextBtn);
    FocusFl = false;
}

void TProdPlanNivo_Frm::IzklBtnClick() {
    IzklBtn.SetEnabled(false);
    // As with the default recipe, unsaved grid edits go into the plan before its rows are changed
    // and reloaded.
    Apply();
    ExcludeStocked(plan_, DefNivo);
    Fill();
    ui::ShowPlainMessage("Отстраняването прключи!!!");
    IzklBtn.SetEnabled(true);
    SetActiveControl(&NextBtn);
}

void TProdPlanNivo_Frm::NextBtnClick() {
    PPMTb.CheckBrowseMode();
    for (PPMTb.First(); !PPMTb.Eof(); PPMTb.Next())
        if (PPMTb.FieldByName("Chk").AsBoolean() &&
            core::Trim(PPMTb.FieldByName("RP").AsString()).empty()) {
            ui::ShowPlainMessage(
                "За да продължите е необходимо да попълните полето \"рецепта\"!!!");
            return;
        }
    Apply();
    SetModalResult(ui::mrOk);
}

void TProdPlanNivo_Frm::RecipeDblClick() {
    if (PPMTb.IsEmpty())
        return;
    const std::string code = core::Trim(PPMTb.FieldByName("ID").AsString());
    std::string extra, result;
    common::ShowHelpListEx("", "DBProd", "Recepti", "ReceptaId", "Rec_Text",
                           "IzdelieId=" + data::FilterLiteral(code), "ReceptaId,Rec_Text", extra, 0,
                           0, 0, "", 320, 350, -2, -2, true, "Рецепта №@Рецепта наименование", "",
                           "", "", false, "", "", nullptr, result);
    if (core::Trim(result).empty())
        return;
    // The chosen fields come back joined by a comma: "3,Base" gives recipe 3 with the name Base.
    // Without them the plain result serves as the number and the name is cleared.
    const auto parts = core::Split(extra, ',');
    PPMTb.Edit();
    PPMTb.FieldByName("RP").SetAsString(parts.empty() ? core::Trim(result) : parts[0]);
    PPMTb.FieldByName("RPName").SetAsString(parts.size() > 1 ? parts[1] : "");
    PPMTb.Post();
}

// Only displays the components of the current row's recipe; the user's choice in the list is not
// used.
void TProdPlanNivo_Frm::RecipeComponents() {
    const std::string code = core::Trim(PPMTb.FieldByName("ID").AsString());
    const std::string recipe = core::Trim(PPMTb.FieldByName("RP").AsString());
    if (recipe.empty())
        return;
    std::string extra, result;
    common::ShowHelpListEx(
        "", "DBProd", "RecNeeds", "NeedID", "Need_Text,Need_KolBrutto",
        "IzdelieId=" + data::FilterLiteral(code) + " and ReceptaId=" + data::FilterLiteral(recipe),
        "", extra, 0, 0, 0, "", 320, 350, -2, -2, true, "Код №@Наименование@Количество", "", "", "",
        false, "", "", nullptr, result);
}

} // namespace production
