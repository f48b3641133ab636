// The replacement of a material in the recipes: the codes checked against the card file, the
// recipes read with the material's code bound, the save as document 334.
#include "production/recipes/TreplaceRecMat_Frm.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/posting/RecipeMaterialReplacement.h"
#include "production/posting/RecipeMaterialReplacementRowViews.h"
#include "production/recipes/RecipeListPrint.h"

namespace production {

namespace {

constexpr int kReplaceMenuGroup = 300;
constexpr int kReplaceReopen = 2015;
// Limits the grid and the printed list only; the saved document carries the two material codes and
// not the recipes, so 5200 matches show as 5000.
constexpr int kMaxRecipesShown = 5000;
constexpr const char* kReplaceTitle = "Замяна на материал в рецепта!";

} // namespace

TreplaceRecMat_Frm::TreplaceRecMat_Frm(ui::Component* owner)
    : ui::Form(owner, "replaceRecMat_Frm") {
    SetTag(kReplaceMaterialNed);
    SetCaption(kReplaceTitle);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetKeyPreview(true);
    SpeedButton1.SetCaption("Печат на списък рецепти");
    SaveBtn.SetCaption("Запис");
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    RecGrid.SetColCount(6);
    // One heading row and one blank row, the same state LoadRecipes returns to when it finds
    // nothing.
    RecGrid.SetRowCount(2);
    RecGrid.SetFixedRows(1);
    RecGrid.SetFixedCols(0);
    const char* heads[] = {"Изделие №", "Наименование", "Рецепта №", "Рецепта - наименование",
                           "Кол-во",    "Мярка"};
    for (int c = 0; c < 6; ++c)
        RecGrid.SetCells(c, 0, heads[c]);
    ui::RowLayout rows(*this);
    rows.Place(MatIDC, "Материал:", {{&MatID, 16}, {&MatName, 40}}, 0);
    rows.Place(NewMatC, "Се заменя:", {{&NewMat, 16}, {&NewName, 40}}, 1);
    rows.Place(RecC, "Рецепти съдържащи материал:", {}, 2);
    rows.PlaceFree({{&RecGrid, 90}}, 3, 0, 10);
    rows.PlaceButtons({&SpeedButton1, &SaveBtn, &CancelBtn}, 13);
    SetBounds(0, 0, rows.Width(), rows.Height());

    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    MatID.OnDblClick = [this](ui::Component&) { PickMaterial(MatID, MatName); };
    NewMat.OnDblClick = [this](ui::Component&) { PickMaterial(NewMat, NewName); };
    // A blank code passes CheckMaterial, so it is tested separately here to avoid a query without
    // a material. Recipes are read for the old material only; leaving NewMat just checks the code.
    MatID.OnExit = [this](ui::Component&) {
        if (CheckMaterial(MatID, MatName) && !core::Trim(MatID.Text()).empty())
            LoadRecipes();
    };
    NewMat.OnExit = [this](ui::Component&) { CheckMaterial(NewMat, NewName); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    CancelBtn.OnClick = [this](ui::Component&) { Close(); };
    documents::AskBeforeDroppingWork(*this, nullptr);
}

// Serves both code fields. Text set from code does not pass through OnExit, so the check and the
// loading are done here directly.
void TreplaceRecMat_Frm::PickMaterial(ui::Edit& code, ui::Label& name) {
    std::string extra, result;
    common::ShowHelpListEx(
        code.Text(), "FBDATA", "Mat", "Id", "Text_Text", "", "", extra, 1, kReplaceMenuGroup,
        kReplaceMaterialNed, "755. Картотека - Материални ресурси", 750, 350, -1, -1, true,
        "Означение#100@Наименование#350", "", "", "", false, "", "", nullptr, result);
    // Leaving the list without a choice keeps the current code, name and recipes.
    if (core::Trim(result).empty())
        return;
    code.SetText(core::Trim(result));
    // The address tells which field was passed in: only the material being replaced determines the
    // recipe list.
    if (CheckMaterial(code, name) && &code == &MatID)
        LoadRecipes();
}

// Shows the card's name beside the code. Blank input counts as valid with a blank name, so the
// user can leave the field; SaveBtnClick is what refuses a blank code.
bool TreplaceRecMat_Frm::CheckMaterial(ui::Edit& code, ui::Label& name) {
    const std::string id = core::Trim(code.Text());
    name.SetCaption("");
    if (id.empty())
        return true;
    std::string text;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", id, text, true)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        // Asked first because a hidden or disabled control can't take the focus.
        if (code.CanFocus())
            code.SetFocus();
        return false;
    }
    name.SetCaption(core::Trim(text));
    return true;
}

bool TreplaceRecMat_Frm::LoadRecipes() {
    // Count and grid are reset before the query, so a failed read can't leave the previous
    // material's recipes to be printed or to allow a save.
    recipes_ = 0;
    RecGrid.SetRowCount(2);
    for (int c = 0; c < 6; ++c)
        RecGrid.SetCells(c, 1, "");
    std::unique_ptr<data::MemTable> found;
    // Grouping by product and recipe lists a recipe once even if it uses the material on two
    // lines. The left joins keep recipes whose product card or unit is missing, with those columns
    // empty. The code is bound as :M and never becomes part of the SQL text.
    const bool read = common::ServerSqlTable(
        "SELECT r.IzdelieID, m.Text_Text, r.ReceptaID, r.Rec_Text, r.Rec_Kol, u.TextS_text FROM"
        " DBProd.Recepti r JOIN DBProd.RECNEEDS n ON n.IzdelieID = r.IzdelieID AND n.ReceptaID ="
        " r.ReceptaID LEFT JOIN DBKart.Mat m ON m.Id = r.IzdelieID LEFT JOIN DBKart.Mrka u ON"
        " u.Id = r.Rec_MqrkaID WHERE n.NeedID = :M GROUP BY r.IzdelieID, r.ReceptaID ORDER BY"
        " r.IzdelieID, r.ReceptaID",
        {{"M", data::Value(core::Trim(MatID.Text()))}}, 1, found);
    // A failed read and an empty result end alike: the same message, with recipes_ still 0.
    if (!read || !found || found->RecordCount() == 0) {
        ui::ShowPlainMessage("Не са отркрити рецепти съдържащи този материал!");
        return false;
    }
    const int count = std::min(found->RecordCount(), kMaxRecipesShown);
    // One row more than the recipes for the heading, so data rows run from 1 to count.
    RecGrid.SetRowCount(count + 1);
    int r = 1;
    for (found->First(); !found->Eof() && r <= count; found->Next(), ++r)
        for (int c = 0; c < 6; ++c) {
            const data::Field& f = found->Fields(c);
            // Column 4 is the quantity, shown with up to three decimals and no trailing zeros, so
            // 1.250 appears as 1.25; the other columns are trimmed text.
            RecGrid.SetCells(
                c, r, c == 4 ? core::FormatFloat("0.###", f.AsFloat()) : core::Trim(f.AsString()));
        }
    // Set only once the grid is filled, since printing and saving take it as the number of valid
    // rows.
    recipes_ = count;
    return true;
}

void TreplaceRecMat_Frm::SpeedButton1Click() {
    std::vector<RecipeListRow> rows;
    // Reads the rows back from the grid, so the list prints what is on screen, including the
    // rounded quantity; a quantity that can't be parsed prints as 0. With no recipes loaded the
    // loop adds nothing and an empty list is passed on.
    for (int r = 1; r <= recipes_; ++r)
        rows.push_back({RecGrid.Cells(0, r), RecGrid.Cells(1, r), RecGrid.Cells(2, r),
                        RecGrid.Cells(3, r), core::ParseAmountDef(RecGrid.Cells(4, r), 0),
                        RecGrid.Cells(5, r)});
    PrintRecipeList(core::Trim(MatID.Text()), MatName.Caption(), rows);
}

bool TreplaceRecMat_Frm::SaveBtnClick() {
    const std::string from = core::Trim(MatID.Text()), to = core::Trim(NewMat.Text());
    // Saving needs both codes and at least one recipe found; otherwise it ends without a message.
    if (from.empty() || to.empty() || recipes_ == 0)
        return false;
    if (from == to) {
        ui::ShowPlainMessage("Материалът е същият!");
        return false;
    }
    // Read once, so the three date texts and the date of the save agree even around midnight. For
    // 5 March 2024 they are 05.03.2024, 20240305 and 05.03.2024.
    const core::DateTime today = core::Date();
    replacement_rows::ReplacementWriter w;
    w.SetData(core::FormatDateTime("dd.mm.yyyy", today))
        .SetDataKey(core::FormatDateTime("yyyymmdd", today))
        .SetDataSch(core::FormatDateTime("dd.mm.yyyy", today))
        .SetMatID(from)
        .SetNewMat(to)
        .SetNewName(NewName.Caption());
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // The document consists of this single record, numbered 1; its type and body are taken
        // from the writer after all its values are set.
        records->AppendRecord({1, w.TipRec(), w.Sud()});
        return documents::SaveDocumentAndReopen(*this, records, *stream, today, kReplaceReopen,
                                                kReplaceMenuGroup);
    } catch (const std::exception& e) {
        // The error is shown under the window's caption and reported as false instead of leaving
        // the click handler.
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void RegisterReplaceRecMatForm() {
    // Ties the form to a procedure name, so the feature registry can open it without knowing the
    // class.
    features::RegisterFeatureProcedure("CreateReplaceRecMatForm", [](features::FeatureCall&) {
        ui::Form* main = ui::App().MainForm();
        auto& f = features::CreateFeatureForm<TreplaceRecMat_Frm>(main);
        // With a main window the form becomes its MDI child and is destroyed on closing. Without
        // one it opens as an ordinary window with its own close behaviour.
        if (main != nullptr) {
            f.SetFormStyle(ui::FormStyle::MDIChild);
            f.OnClose = [](ui::Component&, ui::CloseAction& action) {
                action = ui::CloseAction::Free;
            };
        }
        f.Show();
    });
}

} // namespace production
