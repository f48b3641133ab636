// The vehicle register's analysis window.
#include "assets/vehicles/TInteraktivMPS_Kart_frm.h"

#include <vector>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/LevelPrint.h"
#include "assets/posting/VehicleAnalysis.h"
#include "assets/vehicles/VehicleLookups.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

// The edit's trimmed text is used only while its box is both ticked and enabled; otherwise the
// result is an empty string. The Enabled test matters because UpdateControls disables a dependent
// box without clearing its tick.
std::string Code(const ui::CheckBox& box, const ui::Edit& edit) {
    return box.Checked() && box.Enabled() ? core::Trim(edit.Text()) : std::string();
}

} // namespace

TInteraktivMPS_Kart_frm::TInteraktivMPS_Kart_frm(ui::Component* owner)
    : ui::Form(owner, "InteraktivMPS_Kart_frm") {
    SetCaption("Интерактивна справка за МПС");
    CB_Marka.SetCaption("Марка");
    CB_Model.SetCaption("Модел");
    CB_PrevSvo.SetCaption("Прев. с-во");
    CB_Tip.SetCaption("Тип");
    CB_Aktiven.SetCaption("Активен");
    CB_Tovaren.SetCaption("Товарен");
    CB_Rem.SetCaption("С ремарке");
    CB_Gr.SetCaption("Гр. подръжка");
    CB_Zveno.SetCaption("Звено");
    CB_Sobstv.SetCaption("Собственост");
    CB_Kl.SetCaption("на");
    for (const char* s : {"Собствен", "На лизинг", "Под Наем"})
        CoB_Sobstv.Items().Add(s);
    // One entry is selected from the start, so ticking CB_Sobstv gives Filters an ownership text
    // at once.
    CoB_Sobstv.SetItemIndex(0);
    BitBtnSpr.SetCaption("СПРАВКА");
    PrintBtn.SetCaption("Печат");
    SearchBtn.SetCaption("Търсене");
    for (ui::Button* b : {&ExcelBtn1, &ExcelBtn2}) {
        b->SetCaption("Excel");
        b->SetHint("Експорт в Excel");
        // FTb is tested when the button is clicked, since it is null until a query succeeds and
        // null again after one fails.
        b->OnClick = [this](ui::Component&) {
            if (FTb)
                GridBehaviour.ExportXlsx();
        };
    }
    SearchBtn.OnClick = [this](ui::Component&) {
        if (FTb)
            GridBehaviour.Search({});
    };
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&CB_Marka, 14}, {&E_Marka, 10}, {&LB_Marka, 24}, {&CB_Aktiven, 12}}, 0);
    rows.PlaceFree({{&CB_Model, 14}, {&E_Model, 10}, {&LB_Model, 24}, {&CB_Tovaren, 12}}, 1);
    rows.PlaceFree({{&CB_PrevSvo, 14}, {&E_PrevSvo, 10}, {&LB_PrevSvo, 24}, {&CB_Rem, 12}}, 2);
    rows.PlaceFree({{&CB_Tip, 14}, {&E_Tip, 10}, {&LB_Tip, 24}}, 3);
    rows.PlaceFree({{&CB_Gr, 14}, {&E_Gr, 10}, {&LB_Gr, 24}}, 4);
    rows.PlaceFree({{&CB_Zveno, 14}, {&E_Zveno, 10}, {&LB_Zveno, 24}}, 5);
    rows.PlaceFree({{&CB_Sobstv, 14}, {&CoB_Sobstv, 12}, {&CB_Kl, 5}, {&E_Kl, 10}, {&LB_Kl, 20}},
                   6);
    rows.PlaceFree(
        {{&BitBtnSpr, 16}, {&PrintBtn, 12}, {&SearchBtn, 12}, {&ExcelBtn1, 10}, {&ExcelBtn2, 10}},
        7);
    rows.PlaceFree({{&DBGrid1, 86}}, 8, 0, 14);
    SetBounds(0, 0, rows.Width(), rows.Height());
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetShowRowNumbers(true);
    // A click on a heading sorts by it (Ctrl adds it to the columns sorted before).
    DBGrid1.OnTitleClick = [this](ui::Component&, int col) {
        // Sorting runs the query again instead of reordering the loaded rows: Run reads the grid's
        // sort indicators and sends them to the server.
        if (FTb)
            analysis::SortByTitle(DBGrid1, col, [this] { return Run(); });
    };
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };

    // CB_Aktiven and CB_Rem are left out because UpdateControls does not read them; no other
    // control depends on their state.
    for (ui::CheckBox* b : {&CB_Marka, &CB_Model, &CB_PrevSvo, &CB_Tip, &CB_Tovaren, &CB_Gr,
                            &CB_Zveno, &CB_Sobstv, &CB_Kl})
        b->OnClick = [this](ui::Component&) { UpdateControls(); };
    for (ui::Edit* e : {&E_Marka, &E_Model, &E_PrevSvo, &E_Tip, &E_Gr, &E_Zveno, &E_Kl}) {
        e->OnChange = [this](ui::Component&) { UpdateControls(); };
        e->OnExit = [this](ui::Component&) { UpdateControls(); };
    }
    BindVehiclePick(
        *this, E_Marka,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_MARKA", .Feature = 9104, .Caption = "9104 - Марка МПС"},
                E_Marka.Text());
        },
        [this] { UpdateControls(); }, nullptr);
    // Models are picked within a make, so the make code goes along. The lambda reads both edits
    // when the pick opens, not when it is bound, so it uses the make entered by then.
    BindVehiclePick(
        *this, E_Model, [this] { return PickModel(E_Marka.Text(), E_Model.Text()); },
        [this] { UpdateControls(); }, nullptr);
    BindVehiclePick(
        *this, E_PrevSvo,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_PREVSVO", .Feature = 9106, .Caption = "9106 - Вид МПС"},
                E_PrevSvo.Text());
        },
        [this] { UpdateControls(); }, nullptr);
    // The type depends on the kind in E_PrevSvo in the same way as the model depends on the make.
    BindVehiclePick(
        *this, E_Tip, [this] { return PickVehicleType(E_PrevSvo.Text(), E_Tip.Text()); },
        [this] { UpdateControls(); }, nullptr);
    BindVehiclePick(
        *this, E_Gr,
        [this] {
            return PickFromCatalogue({.Table = "TR_KART_GRPODRAJKA",
                                      .Shown = "Name",
                                      .Feature = 9103,
                                      .Caption = "9103 - Картотека групи МПС"},
                                     E_Gr.Text());
        },
        [this] { UpdateControls(); }, nullptr);
    BindVehiclePick(
        *this, E_Zveno,
        [this] {
            return PickFromCatalogue({.Table = "Zvena",
                                      .Menu2 = 330,
                                      .Feature = 343,
                                      .Caption = "343. Звена",
                                      .Columns = "Звено №#80@Наименование#300"},
                                     E_Zveno.Text());
        },
        [this] { UpdateControls(); }, nullptr);
    BindVehiclePick(
        *this, E_Kl,
        [this] {
            return PickFromCatalogue({.Table = "Klienty",
                                      .Key = "ID",
                                      .Menu2 = 702,
                                      .Feature = 777,
                                      .Caption = "777 - Картотека Контрагенти"},
                                     E_Kl.Text());
        },
        [this] { UpdateControls(); }, nullptr);
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
    // Sets the starting state of the dependent controls; without it they would stay enabled and
    // visible until the first click or edit.
    UpdateControls();
}

TInteraktivMPS_Kart_frm::~TInteraktivMPS_Kart_frm() {
    // Members are destroyed in reverse order of declaration, so FTb goes before DBGrid1. Detaching
    // first keeps the grid from holding a pointer to a freed table.
    DBGrid1.SetDataSet(nullptr);
}

void TInteraktivMPS_Kart_frm::UpdateControls() {
    // Each name label shows its catalogue's name; the model and type boxes count only with a
    // known make and kind.
    LB_Marka.SetCaption(CatalogueName("TR_KART_MARKA", "Text_Text", E_Marka.Text()));
    // This reads the caption set just above, so the label must be filled first. An unknown code
    // gives an empty name and so counts as no make.
    const bool make = CB_Marka.Checked() && !LB_Marka.Caption().empty();
    CB_Model.SetEnabled(make);
    // Hiding the edit keeps its text, so the model code is back when the make becomes valid again.
    E_Model.SetVisible(make && CB_Model.Checked());
    LB_Model.SetCaption(make ? PairName("TR_KART_MODEL", E_Marka.Text(), E_Model.Text()) : "");
    LB_PrevSvo.SetCaption(CatalogueName("TR_KART_PREVSVO", "Text_Text", E_PrevSvo.Text()));
    const bool kind = CB_PrevSvo.Checked() && !LB_PrevSvo.Caption().empty();
    CB_Tip.SetEnabled(kind);
    E_Tip.SetVisible(kind && CB_Tip.Checked());
    LB_Tip.SetCaption(kind ? PairName("TR_KART_TIP", E_PrevSvo.Text(), E_Tip.Text()) : "");
    // Hiding the box does not untick it, which is why Filters tests CB_Tovaren again before using
    // CB_Rem.
    CB_Rem.SetVisible(CB_Tovaren.Checked());
    LB_Gr.SetCaption(CatalogueName("TR_KART_GRPODRAJKA", "Name", E_Gr.Text()));
    LB_Zveno.SetCaption(CatalogueName("Zvena", "Text_Text", E_Zveno.Text()));
    CoB_Sobstv.SetVisible(CB_Sobstv.Checked());
    CB_Kl.SetVisible(CB_Sobstv.Checked());
    E_Kl.SetVisible(CB_Sobstv.Checked() && CB_Kl.Checked());
    LB_Kl.SetCaption(CatalogueName("Klienty", "Text_Text", E_Kl.Text()));
}

VehicleFilters TInteraktivMPS_Kart_frm::Filters() const {
    VehicleFilters f;
    f.Marka = Code(CB_Marka, E_Marka);
    // A model code is sent only together with a make code. With make 12 and model 3 both ticked
    // and valid, both are sent; unticking the make empties both, although the edits still show 12
    // and 3.
    f.Model = f.Marka.empty() ? std::string() : Code(CB_Model, E_Model);
    f.PrevSvo = Code(CB_PrevSvo, E_PrevSvo);
    f.Tip = f.PrevSvo.empty() ? std::string() : Code(CB_Tip, E_Tip);
    f.Aktiven = CB_Aktiven.Checked();
    f.Tovaren = CB_Tovaren.Checked();
    f.Rem = CB_Tovaren.Checked() && CB_Rem.Checked();
    f.Grupa = Code(CB_Gr, E_Gr);
    f.Zveno = Code(CB_Zveno, E_Zveno);
    // A negative index means no entry is selected, and Items() must not be indexed with it.
    if (CB_Sobstv.Checked() && CoB_Sobstv.ItemIndex() >= 0) {
        // The filter carries the entry's text, such as "На лизинг", not its index, so rewording
        // the entries in the constructor changes what the query receives.
        f.Sobstv = CoB_Sobstv.Items()[CoB_Sobstv.ItemIndex()];
        // The client narrows an ownership choice and is not sent without one.
        f.Klient = Code(CB_Kl, E_Kl);
    }
    return f;
}

void TInteraktivMPS_Kart_frm::BitBtnSprClick() {
    // The button starts with no sort order, while a heading click calls Run directly and keeps the
    // indicators.
    DBGrid1.SetSortIndicators({});
    Run();
}

bool TInteraktivMPS_Kart_frm::Run() {
    // The grid must let go of the old table before the reset below frees it. From here until the
    // new rows are attached, every early return leaves an empty grid and a null FTb, which the
    // button and key handlers test for.
    DBGrid1.SetDataSet(nullptr);
    FTb.reset();
    const VehicleFilters f = Filters();
    std::vector<VehicleSort> order;
    // The order of the indicators is kept: TOVAREN descending followed by Act ascending becomes
    // {TOVAREN, true}, {Act, false}.
    for (const ui::DBGridSort& s : DBGrid1.SortIndicators())
        order.push_back({s.FieldName, s.Descending});
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().VehicleAnalysis(
                f.Marka, f.Model, f.PrevSvo, f.Tip, f.Aktiven, f.Tovaren, f.Rem, f.Grupa, f.Zveno,
                f.Sobstv, f.Klient, VehicleSortText(order), stream, size))
            return false;
        std::unique_ptr<data::MemTable> rows;
        // Rows are loaded into a local table and moved to FTb only on success, so FTb never holds
        // a partly loaded result.
        if (!stream || !data::StreamToMemTable(stream, rows, size, true) || !rows)
            return false;
        FTb = std::move(rows);
    } catch (const std::exception&) {
        // A failed query leaves the grid empty.
        return false;
    }
    analysis::ApplyVehicleFieldCaptions(*FTb);
    FTb->First();
    // The grid gets a plain pointer; FTb remains the owner.
    DBGrid1.SetDataSet(FTb.get());
    DBGrid1.AutoSizeColumns();
    // The vehicle's flags show as check boxes.
    std::vector<ui::DBGridColumn> columns = DBGrid1.Columns();
    // The flags are set on a copy of the columns and reach the grid only through SetColumns below.
    // This is repeated on each run, after the new table is attached.
    for (ui::DBGridColumn& c : columns)
        c.CheckBox = c.FieldName == "Act" || c.FieldName == "TOVAREN" || c.FieldName == "REM";
    DBGrid1.SetColumns(std::move(columns));
    return true;
}

void TInteraktivMPS_Kart_frm::FormKeyDown(int& key, ui::ShiftState shift) {
    if (key == ui::VK_F5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
        // Zeroing the key marks it as handled. The search keys are zeroed even when there are no
        // rows to search.
        key = 0;
    } else if (key == 'F' && (shift & ui::ssCtrl) != 0) {
        if (FTb)
            GridBehaviour.Search({});
        key = 0;
    } else if (key == ui::VK_F3) {
        if (FTb)
            GridBehaviour.FindNext({});
        key = 0;
    }
}

void TInteraktivMPS_Kart_frm::PrintBtnClick() {
    // Without a successful query there is no table to dereference, so the click does nothing.
    if (!FTb)
        return;
    analysis::LevelPrintTitles titles;
    titles.Title = "СПРАВКА";
    titles.Level = "данни за МПС-та";
    titles.MoneyBlock = false;
    titles.ReportCode = 10;
    analysis::PrintLevel(*FTb, DBGrid1, titles);
}

} // namespace assets
