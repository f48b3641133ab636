// The sales and purchases analysis window: the period, the request of the analysis table, the
// level cycle over the window's local SQL and the totals panel.
#include "analysis/trade/TInteraktivProd_frm.h"

#include <algorithm>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/LevelPrint.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "common/Tokens.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// Runs one drill-down window for either sales or purchases; SetVidSpr chooses which and fills the
// list of groupings. A request makes FillTable fetch an analysis table from the server, and
// BuildLevel then queries that table locally for the grouping in TekSp, with Options turning the
// controls into the query's settings. Selected rows and the history path narrow the next level.
// Many settings count only while their control is visible, so the click handlers that show and
// hide controls also affect results. Part keeps the batch setting the table was loaded with, and a
// change of it forces a new fetch.
constexpr const char* kLevelFailed = "Справката не може да бъде изпълнена!";
constexpr const char* kProgressTitle = "Попълва таблицата";

std::string Trimmed(const std::string& s) {
    return core::Trim(s);
}

// Whether `token` is one of the comma-separated items of `list`.
bool ListHolds(const std::string& list, const std::string& token) {
    // Whole items are compared, so "1" is found in "10, 1" but not in "10,21". The loop also runs
    // when from equals the size, which covers the empty item of an empty list or after a trailing
    // comma.
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t end = list.find(',', from);
        if (end == std::string::npos)
            end = list.size();
        if (Trimmed(list.substr(from, end - from)) == token)
            return true;
        from = end + 1;
    }
    return false;
}

// The documents' popup and the file of the codes and quantities.
std::vector<DrillMenuItem> SalesMenu() {
    // The export item has the command kind Own, and its handler is N10Click, bound in BindEvents.
    std::vector<DrillMenuItem> menu = DocumentMenu({0}, "N11");
    menu.push_back({"N10", "Изход във файл", DrillCommand::Own, {}});
    return menu;
}

// Built once on the first call, so the reference stays valid for as long as the program runs. The
// catalogue entries tie groupings 3, 4 and 5 to the fields with the partner, warehouse and goods
// codes.
const DrillDownKind& SalesKind() {
    static const DrillDownKind kind{.Name = "TInteraktivProd_frm",
                                    .Title = "Анализ на Продажбите",
                                    .Menu = SalesMenu(),
                                    .Catalogues = {{3, 777, "ID_Klient", "Картотека Контрагенти"},
                                                   {4, 756, "ID_Sklad", "Картотека Складове"},
                                                   {5, 755, "ID_Mat", "Картотека Стоки"}},
                                    .EmptyPathArrow = true,
                                    .LevelNameInCaption = false};
    return kind;
}

} // namespace

// The three panels are built and measured before PlacePanels, which needs all three extents to
// choose a common width. The window is not yet set to sales or purchases at this point; SetVidSpr
// does that.
TInteraktivProd_frm::TInteraktivProd_frm(ui::Component* owner)
    : SalesDrillDownWindow(owner, SalesKind()) {
    // The function asks for table_ at the time of each call. A pointer taken here would not follow
    // the later fills, which replace the table.
    Commands = ProgramDocumentServices([this] { return table_.get(); });
    const PanelExtent top = BuildTopPanel();
    const PanelExtent settings = BuildSettingsPanel();
    const PanelExtent sums = BuildTotalsPanel();
    PlacePanels(top, settings, sums);
    ClearTotals();
    BindEvents();
    ReadUserRestrictions();
}

// Top panel: the period, the groupings, the history buttons, the filter and the pre-filter.
TInteraktivProd_frm::PanelExtent TInteraktivProd_frm::BuildTopPanel() {
    // The shared controls come first, because the rest of this method places some of them.
    BuildCommonControls();
    GroupBox6.SetCaption(" Предварителен филтър ");
    CB_PredFil.SetHint("Филтър клиенти");
    CB_PredFil.SetCaption("Филтър");
    CB_PredFil.SetVisible(false);
    for (const char* item :
         {"Контрагенти", "Гр.Контрагенти", "Контр. гр. по дума", "Клиентски номер"})
        RG_PredFil.Items().Add(item);
    RG_PredFil.SetItemIndex(0);
    RG_PredFil.SetColumns(2);
    RG_PredFil.SetVisible(false);
    Edit_PredFil.SetVisible(false);
    CB_Fil_Plateno.SetCaption("Без инф. за плащанията");
    // A checked box means the table is loaded without payment data; FillTable sends the opposite
    // of this mark to the server.
    CB_Fil_Plateno.SetChecked(true);
    // The customer pre-filter stays hidden: its row holds the one visible choice.
    ui::RowLayout pre(GroupBox6, 20);
    pre.PlaceFree({{&CB_Fil_Plateno}}, 0);
    pre.PlaceFree({{&CB_PredFil, 1}, {&RG_PredFil, 1}, {&Edit_PredFil, 1}, {&Label_PredFil, 1}}, 0,
                  1);
    pre.SizeToFit(GroupBox6);
    RGVid.SetColumns(3);
    // The buttons on the first row; under them the period over the filter, the pre-filter
    // beside them, then the groupings.
    TopRows top = PlaceTopRows(&SpeedButton4, {});
    const int preRows = top.Rows.RowsFor(GroupBox6.Height());
    top.Rows.PlaceFree({{&GroupBox6, ui::RowLayout::kOwnSize}}, 0, 1, preRows);
    // The groupings span the taller of the two neighbours: with 3 period rows and 2 filter rows
    // against 4 rows of pre-filter they take 5.
    top.Rows.PlaceFree({{&RGVid, 62}}, 0, 2, std::max(top.PeriodRows + top.FilterRows, preRows));
    return {top.Width(), top.Height()};
}

// Second panel: the level's settings and the options.
TInteraktivProd_frm::PanelExtent TInteraktivProd_frm::BuildSettingsPanel() {
    // Settings that depend on the grouping or on another box start hidden. RGVidClick,
    // PartidiClick and CBDataClick show them when their condition is met.
    Panel3.SetHint("Показва настройките за текущата справка");
    for (const char* item : {"Всички", "1-ви брояч", "2-ри брояч"})
        RG_Broia4.Items().Add(item);
    RG_Broia4.SetItemIndex(0);
    RG_Broia4.SetColumns(3);
    RG_Broia4.SetVisible(false);
    CheckBox1.SetCaption("Печалба");
    Partidi.SetCaption("Без партиди");
    CB_Plateno.SetCaption("Платени");
    CB_Plateno.SetVisible(false);
    // The order matters, because Options passes the index on as PaidKind: 0 all, 1 only paid, 2
    // only unpaid.
    for (const char* item : {"Всички", "само платените", "само неплатените"})
        ComboBox_Plateni.Items().Add(item);
    ComboBox_Plateni.SetStyle(ui::ComboStyle::DropDownList);
    ComboBox_Plateni.SetItemIndex(0);
    ComboBox_Plateni.SetVisible(false);
    CB_Mesec.SetCaption("По месеци");
    CB_MDDS.SetCaption("Без ДДС");
    CB_MDDS.SetVisible(false);
    CB_StKolMes.SetCaption("Ст. и кол.");
    CB_StKolMes.SetVisible(false);
    CB_Kol.SetCaption("Количества");
    CB_PrKol.SetCaption("% Кол.");
    CB_PrKol.SetVisible(false);
    CB_PrSuma.SetCaption("% Сума");
    CB_PrOtstypka.SetCaption("% Отстъпка");
    CBData.SetCaption("По дати");
    CBData.SetVisible(false);
    // The index decides the date kind in Options and ApplyRowSelection: item 0, the accounting
    // date, becomes 1, and item 1, the entry date, becomes 2.
    for (const char* item : {"Счетоводна", "на въвеждане"})
        ComboBox_Data.Items().Add(item);
    ComboBox_Data.SetStyle(ui::ComboStyle::DropDownList);
    ComboBox_Data.SetItemIndex(0);
    ComboBox_Data.SetVisible(false);
    CB_Kol2.SetCaption("Количество 2");
    CB_Kol2.SetVisible(false);
    CB_Arhiv.SetVisible(false);
    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 40}, {&Label8, 40}, {&SpeedButton2}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 56}}, 1);
    settings.PlaceFree({{&RG_Broia4, 36}}, 1, 1);
    settings.PlaceFree({{&CheckBox1},
                        {&Partidi},
                        {&CB_Plateno},
                        {&ComboBox_Plateni, 18},
                        {&CB_Mesec},
                        {&CB_MDDS},
                        {&CB_StKolMes}},
                       2);
    settings.PlaceFree({{&CB_Kol},
                        {&CB_PrKol},
                        {&CB_PrSuma},
                        {&CB_PrOtstypka},
                        {&CBData},
                        {&ComboBox_Data, 16},
                        {&CB_Kol2}},
                       3);
    return {settings.Width(), settings.Height()};
}

// The level's grid and the totals panel under it.
TInteraktivProd_frm::PanelExtent TInteraktivProd_frm::BuildTotalsPanel() {
    for (ui::Edit* e : {&EOtstypka, &EPe4alba})
        e->SetReadOnly(true);
    CsvBtn.SetCaption("CSV");
    CsvBtn.SetHint("Експорт в CSV");
    ui::RowLayout sums(Panel1);
    PlaceSalesSums(sums);
    sums.Place(Label12, "Отстъпка", EOtstypka, 11, 1, 1);
    sums.Place(Label11, "Кол.", EKol, 11, 1, 2);
    sums.Place(Label13, "Кол.2", EKol2, 11, 1, 3);
    sums.Place(Label14, "Печалба", EPe4alba, 11, 2, 1);
    sums.PlaceFree({{&BitBtn1, 10}, {&XlsBtn, 8}, {&CsvBtn, 6}}, 2, 2);
    // The quantities, the discount and the profit are placed first and hidden afterwards.
    // BuildLevel shows the quantities for levels that have them, while AfterLevel decides about
    // the other two.
    ShowQuantities(false);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&EOtstypka), static_cast<ui::Control*>(&Label12),
          static_cast<ui::Control*>(&EPe4alba), static_cast<ui::Control*>(&Label14)})
        c->SetVisible(false);
    return {sums.Width(), sums.Height()};
}

// The panels one under the other, as wide as the widest; the level takes what an 800-pixel
// screen leaves under them.
void TInteraktivProd_frm::PlacePanels(const PanelExtent& top, const PanelExtent& settings,
                                      const PanelExtent& sums) {
    const int width = std::max({top.width, settings.width, sums.width});
    Panel2.SetHeight(top.height);
    Panel3.SetHeight(settings.height);
    Panel1.SetHeight(sums.height);
    StackPanels(width, &Panel1, 160, 260);
}

// The option boxes fall into two groups. Those on PartidiClick control the visibility of other
// controls or share the handler that refreshes it, while those on CheckBox1Click only enable a new
// request.
void TInteraktivProd_frm::BindEvents() {
    BindCommonEvents();
    OnShow = [this](ui::Component&) { FormShow(); };
    RGVid.OnClick = [this](ui::Component&) { RGVidClick(); };
    for (ui::Edit* e : {&ESuma, &EDDS, &EObshto, &EOtstypka, &EPe4alba}) {
        e->OnClick = [this](ui::Component&) { ESumaClick(); };
        e->OnDblClick = [this](ui::Component&) { ESumaDblClick(); };
    }
    // Both date fields share the handlers, which is why these receive the sender and work on the
    // field it names.
    for (ui::MaskEdit* d : {&Bdate, &EDate}) {
        d->OnKeyPress = [this](ui::Component& s, char32_t& k) { BdateKeyPress(s, k); };
        d->OnExit = [this](ui::Component& s) { BdateExit(s); };
        d->OnDblClick = [this](ui::Component& s) { BdateDblClick(s); };
        d->OnChange = [this](ui::Component&) { BdateChange(); };
    }
    for (ui::CheckBox* c :
         {&Partidi, &CB_Plateno, &CB_Mesec, &CB_MDDS, &CB_StKolMes, &CB_Kol, &CB_PrKol})
        c->OnClick = [this](ui::Component&) { PartidiClick(); };
    for (ui::CheckBox* c : {&CheckBox1, &CB_PrSuma, &CB_PrOtstypka, &CB_Kol2})
        c->OnClick = [this](ui::Component&) { CheckBox1Click(); };
    RG_Broia4.OnClick = [this](ui::Component&) { CheckBox1Click(); };
    ComboBox_Plateni.OnChange = [this](ui::Component&) { CheckBox1Click(); };
    ComboBox_Data.OnChange = [this](ui::Component&) { CheckBox1Click(); };
    CBData.OnClick = [this](ui::Component&) { CBDataClick(); };
    CB_Fil_Plateno.OnClick = [this](ui::Component&) { CB_Fil_PlatenoClick(); };
    CB_PredFil.OnClick = [this](ui::Component&) { CB_PredFilClick(); };
    RG_PredFil.OnClick = [this](ui::Component&) { RG_PredFilClick(); };
    Edit_PredFil.OnDblClick = [this](ui::Component&) { Edit_PredFilDblClick(); };
    Edit_PredFil.OnExit = [this](ui::Component&) { Edit_PredFilExit(); };
    Edit_PredFil.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10)
            Edit_PredFilDblClick();
    };
    Edit_PredFil.OnKeyPress = [](ui::Component& s, char32_t& k) { common::EnterAsTab(s, k); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    N10.OnClick = [this](ui::Component&) { N10Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    CsvBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportCsv(); };
}

// FormCreate: the session's name and the user's restrictions.
void TInteraktivProd_frm::ReadUserRestrictions() {
    const common::ClientSession& session = common::CurrentSession();
    const std::string user = std::to_string(session.CurrentUserNo);
    std::string id;
    common::NewSessionId("", id);
    // This first name carries the user's number. FillTable later replaces both the session name
    // and the table name, so each fill works under names of its own.
    ISession = user + "_" + id;
    Table_Name = "Glava" + ISession;
    // The restrictions are read only if the setting does not lift them. Position 0 of the filter
    // holds the warehouses and position 6 goes into Fil_Port; a list that is present gets a
    // closing comma, so "12,15" becomes "12,15,", and its flag is raised.
    if (!common::ReadBoolSetting(5, 50, 555, 105) && !session.UserFilter.empty()) {
        Fil_Skl = common::LookupToken(session.UserFilter, 0);
        Fil_Port = common::LookupToken(session.UserFilter, 6);
        if (!Fil_Skl.empty()) {
            Fil_Skl += ",";
            FlSklad = true;
        }
        if (!Fil_Port.empty()) {
            Fil_Port += ",";
            FlPotr = true;
        }
    }
    // This step must follow the reading above, because it can undo it. With the setting on, a user
    // on the list is freed from both restrictions. Any other user keeps them but loses FLS4et,
    // which hides the profit box in SetVidSpr and withholds the accounting entries in ItemServes.
    if (common::ReadBoolSetting(3, 310, 3104, 1)) {
        if (ListHolds(common::GetNastr(3, 310, 3102, 102), user)) {
            FlPotr = FlSklad = false;
            Fil_Port.clear();
            Fil_Skl.clear();
        } else {
            FLS4et = false;
        }
    }
}

// Chooses sales or purchases by name, in Cyrillic or Latin letters, trimmed and compared in upper
// case. With any other text Vid stays -1 and the list is filled with the sales groupings. FLS4et
// must already be settled, since the profit box follows it.
void TInteraktivProd_frm::SetVidSpr(const std::string& value) {
    Titl = Caption();
    Vid = -1;
    const std::string v = core::UpperCase(Trimmed(value));
    if (v == "ПРОДАЖБИ" || v == "PRODAJBI") {
        Vid = 1;
        FeatureNo = 3102;
        GridBehaviour.SetFeatureNo(FeatureNo);
        // Doc is sent to the server with each request. For sales it comes from the settings; for
        // purchases it is a fixed list.
        Doc = common::GetNastr(1, 313, 3139, 1);
        Label7.SetCaption("Анализ на Продажбите");
        CheckBox1.SetVisible(FLS4et);
        withContract_ = common::ReadBoolSetting(1, 703, 789, 4049);
        RG_Broia4.SetVisible(common::ReadBoolSetting(1, 703, 789, 723));
    } else if (v == "ПОКУПКИ" || v == "POKUPKI") {
        Vid = 2;
        FeatureNo = 3103;
        GridBehaviour.SetFeatureNo(FeatureNo);
        Doc = "725,9713";
        Label7.SetCaption("Анализ на Покупките");
        CheckBox1.SetVisible(false);
        RG_Broia4.SetVisible(false);
    }
    // Contr is lowered while the list is refilled and then put back to its former value, not
    // simply raised, so a caller that had already lowered it finds it unchanged.
    const bool keep = Contr;
    Contr = false;
    RGVid.Items().Clear();
    for (const std::string& item : GroupingItems(Vid == 2 ? 2 : 1, withContract_))
        RGVid.Items().Add(item);
    Contr = keep;
}

std::string TInteraktivProd_frm::GetVidSpr() const {
    return Vid == 1 ? "Продажби" : Vid == 2 ? "Покупки" : "";
}

void TInteraktivProd_frm::FormShow() {
    CB_PredFil.SetChecked(true);
    // The handler is called directly, so the filter's controls appear whether or not SetChecked
    // raises a click by itself.
    CB_PredFilClick();
}

void TInteraktivProd_frm::CB_PredFilClick() {
    RG_PredFil.SetVisible(CB_PredFil.Checked());
    Edit_PredFil.SetVisible(CB_PredFil.Checked());
}

// The code belongs to the kind chosen before. The name must go with it, because FillTable takes a
// non-empty name as a sign that the code exists.
void TInteraktivProd_frm::RG_PredFilClick() {
    Edit_PredFil.SetText("");
    Label_PredFil.SetCaption("");
}

// Kinds 0 and 1 have a list to choose from; for the other two the method clears the name and
// returns. Cancelling the list leaves the typed code as it was. The name is not filled in here but
// in Edit_PredFilExit.
void TInteraktivProd_frm::Edit_PredFilDblClick() {
    Label_PredFil.SetCaption("");
    std::string result;
    if (RG_PredFil.ItemIndex() == 0)
        common::ShowHelpList(Edit_PredFil.Text(), "FBDATA", "Klienty", "Id", "Text_Text", "", "",
                             "", 4, 702, 777, "777. Картотека - Контрагенти",
                             "№ Контрагент#100@Наименование", 320, result);
    else if (RG_PredFil.ItemIndex() == 1)
        common::ShowHelpList(Edit_PredFil.Text(), "FBDATA", "Cust_Grup", "Id", "Text_Text", "", "",
                             "", 4, 701, 794, "", "Означение#80@Наименование#300", 320, result);
    else
        return;
    if (!result.empty())
        Edit_PredFil.SetText(result);
}

// Looks up the name for the typed code. The label is emptied first, so an unknown code or a failed
// lookup leaves it blank, and FillTable then sends no filter for kinds 0 and 1.
void TInteraktivProd_frm::Edit_PredFilExit() {
    Label_PredFil.SetCaption("");
    const std::string code = Trimmed(Edit_PredFil.Text());
    const int kind = RG_PredFil.ItemIndex();
    if (code.empty() || (kind != 0 && kind != 1))
        return;
    std::string name;
    try {
        if (common::KartNoToName("FBDATA", kind == 0 ? "Klienty" : "Cust_Grup", "Text_Text", code,
                                 name, true))
            Label_PredFil.SetCaption(name);
    } catch (const std::exception&) {
    }
}

void TInteraktivProd_frm::BdateKeyPress(ui::Component& sender, char32_t& key) {
    PeriodFieldKeyPress(sender, key);
}

void TInteraktivProd_frm::BdateExit(ui::Component& sender) {
    auto* field = dynamic_cast<ui::MaskEdit*>(&sender);
    if (!field)
        return;
    // An unreadable date is reported and the focus goes back to the same field, so that the user
    // can correct it before moving on.
    if (!core::TryStrToDate(Trimmed(field->Text()))) {
        ui::ShowPlainMessage("Невалидна дата!");
        field->SetFocus();
    }
}

void TInteraktivProd_frm::BdateDblClick(ui::Component& sender) {
    PeriodFieldDblClick(sender);
}

void TInteraktivProd_frm::BdateChange() {
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivProd_frm::RGVidClick() {
    const int g = RGVid.ItemIndex();
    BitBtnSpr.SetEnabled(true);
    // The numbers are positions in the list of groupings. Grouping 4 shows the paid box and the
    // date box, 6 only the paid box, and 24 shows both and the second quantity too. A hidden box
    // keeps its mark, but Options does not count it.
    CB_Plateno.SetVisible(g == 0 || (g >= 3 && g <= 24) || g == 26 || g == 27);
    // This must follow the line above, because it reads the visibility just set there.
    ComboBox_Plateni.SetVisible(CB_Plateno.Visible() && CB_Plateno.Checked());
    CBData.SetVisible((g >= 3 && g <= 5) || (g >= 8 && g <= 15) || (g >= 18 && g <= 24) || g == 26);
    ComboBox_Data.SetVisible(CBData.Visible() && CBData.Checked());
    CB_Kol2.SetVisible(g == 24);
}

// Serves several boxes at once and recomputes all the dependent controls from the current marks,
// so it does not matter which box was clicked and the method can be called directly.
void TInteraktivProd_frm::PartidiClick() {
    BitBtnSpr.SetEnabled(true);
    ComboBox_Plateni.SetVisible(CB_Plateno.Visible() && CB_Plateno.Checked());
    CB_MDDS.SetVisible(CB_Mesec.Checked());
    CB_StKolMes.SetVisible(CB_Mesec.Checked());
    CB_PrKol.SetVisible(CB_Kol.Checked());
}

void TInteraktivProd_frm::CheckBox1Click() {
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivProd_frm::CBDataClick() {
    BitBtnSpr.SetEnabled(true);
    ComboBox_Data.SetVisible(CBData.Visible() && CBData.Checked());
}

// Payment conditions need payment data in the table, so the paid box goes away when the table is
// to be loaded without them. PartidiClick runs afterwards because it derives the visibility of
// ComboBox_Plateni from this box.
void TInteraktivProd_frm::CB_Fil_PlatenoClick() {
    BitBtnSpr.SetEnabled(true);
    CB_Plateno.SetVisible(!CB_Fil_Plateno.Checked());
    PartidiClick();
}

// Quantities stay on once the path has touched grouping 5, the goods, even if the box is off.
// Drilling from goods to partners, for example, leaves an entry "5" in the history, and the
// partners level still gets its quantities.
bool TInteraktivProd_frm::QuantityFlag() const {
    if (History.Na4alo == "5")
        return true;
    for (const HistoryEntry& e : History.Entries())
        if (e.Grouping == "5")
            return true;
    return CB_Kol.Visible() && CB_Kol.Checked();
}

// Turns the controls into the settings of one query. Where the code also tests Visible, a mark
// left in a hidden box is ignored, so settings made for one grouping do not leak into another that
// does not offer them.
LevelOptions TInteraktivProd_frm::Options() const {
    LevelOptions o;
    o.Vid = Vid == 2 ? 2 : 1;
    o.Qty = QuantityFlag();
    o.Months = CB_Mesec.Checked();
    o.StKol = CB_StKolMes.Visible() && CB_StKolMes.Checked();
    o.NoVat = CB_MDDS.Visible() && CB_MDDS.Checked();
    o.Paid = CB_Plateno.Visible() && CB_Plateno.Checked();
    o.PaidKind = std::max(0, ComboBox_Plateni.ItemIndex());
    o.Profit = CheckBox1.Visible() && CheckBox1.Checked();
    o.SumPct = CB_PrSuma.Checked();
    o.QtyPct = CB_PrKol.Visible() && CB_PrKol.Checked();
    o.DiscPct = CB_PrOtstypka.Checked();
    // The same coding, 1 for the accounting date and 2 for the entry date, is used in
    // ApplyRowSelection. The two places must agree, or rows would be selected by another date than
    // the one they were grouped by.
    if (CBData.Visible() && CBData.Checked())
        o.ByDate = ComboBox_Data.ItemIndex() == 1 ? 2 : 1;
    o.Kol2 = CB_Kol2.Visible() && CB_Kol2.Checked();
    o.Division = FLPodelenie;
    o.AnNivo = AnNivo;
    o.AnNivoDt = AnNivoDt;
    o.Broia4 = RG_Broia4.Visible() ? std::max(0, RG_Broia4.ItemIndex()) : 0;
    const auto b = core::TryStrToDate(Trimmed(Bdate.Text()));
    const auto e = core::TryStrToDate(Trimmed(EDate.Text()));
    // The months are listed only when both dates can be read; otherwise MonthList keeps its
    // initial value.
    if (b && e)
        o.MonthList = AnalysisMonths(*b, *e);
    return o;
}

// The batch setting is sent with the fetch and shapes the table itself, so changing it calls for a
// new table even for the same period.
bool TInteraktivProd_frm::TableStale(const common::TypedPeriod& period) {
    return DrillDownWindow::TableStale(period) || Partidi.Checked() != Part;
}

// The analysis table of the period; false after the message when none came.
bool TInteraktivProd_frm::FillTable(const common::TypedPeriod&) {
    ui::ShowProgress(kProgressTitle, 3);
    CountFill();
    // The index tells the server which filter applies: -2 when the pre-filter is off, -1 when it
    // is on without a usable code, otherwise the kind from 0 to 3. Kind 0 with code "15" and a
    // name in the label sends 0 and "15"; without the name it sends -1 and an empty value. Kinds 2
    // and 3 need no name.
    std::int32_t filterIdx = -2;
    std::string filterValue;
    if (CB_PredFil.Checked()) {
        filterIdx = -1;
        const int kind = RG_PredFil.ItemIndex();
        const std::string code = Trimmed(Edit_PredFil.Text());
        // A code that names no card filters nothing.
        if (!code.empty() && ((kind != 0 && kind != 1) || !Label_PredFil.Caption().empty())) {
            filterIdx = kind;
            filterValue = code;
        }
    }
    // Each fill gets a fresh session id, and the table name is derived from it, so the two must
    // change together.
    std::string id;
    common::NewSessionId("", id);
    ISession = id;
    Table_Name = "Glava" + ISession;
    ui::StepProgress(3, 1);
    std::string why, leftOut;
    auto rows = FetchTable(
        [&](std::unique_ptr<data::Stream>& stream, std::int64_t& size, std::int64_t& idx) {
            return common::ConnectedServer().Popylvane_Tabl_IntrktvProd(
                Trimmed(Bdate.Text()), Trimmed(EDate.Text()), Doc, Table_Name, ISession, Vid,
                Partidi.Checked(), filterIdx, filterValue, !CB_Fil_Plateno.Checked(), stream, size,
                idx, leftOut);
        },
        why);
    ui::CloseProgress();
    if (!rows) {
        // The grid lets go of the level before it is closed, and the totals are cleared so that no
        // figures of the earlier request stay under an empty grid.
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        ClearTotals();
        ui::ShowPlainMessage(kLevelFailed);
        return false;
    }
    // The documents the table leaves out, each with its reason.
    if (!leftOut.empty())
        ui::ShowPlainMessage(leftOut);
    TakeTable(std::move(rows), kSalesAnalysisSource);
    // The period and the batch setting are recorded only once the table has been taken over, so a
    // failed fetch does not pass for a loaded one.
    BData = Trimmed(Bdate.Text());
    EData = Trimmed(EDate.Text());
    Part = Partidi.Checked();
    return true;
}

std::string TInteraktivProd_frm::GridOrderText() const {
    // The name columns of the analytic codes sort by their codes.
    const std::string order = GridSortList(DBGrid1, ", ", [](const std::string& field) {
        // Only six-character names ending in one digit are changed: "ImeAn3" becomes "RAn3", while
        // "ImeAn12" stays as it is.
        if (field.size() == 6 && core::SameText(field.substr(0, 5), "ImeAn") && field[5] >= '0' &&
            field[5] <= '9')
            return "RAn" + field.substr(5);
        return field;
    });
    // Without sorted columns the result is an empty text, not a bare "Order By ", which would not
    // be valid SQL.
    return order.empty() ? std::string() : "Order By " + order;
}

void TInteraktivProd_frm::ClearTotals() {
    SalesDrillDownWindow::ClearTotals();
    EOtstypka.SetText("0.00");
    EPe4alba.SetText("0.00");
}

// The discount and profit totals; the level's shares are of the sum and quantity totals.
void TInteraktivProd_frm::TakeTotals(LevelQuery& q) {
    EOtstypka.SetText(TotalText(totals_->FieldByName("Otstapka").AsValue(), 2, "0.00"));
    EPe4alba.SetText(TotalText(totals_->FieldByName("Pecalba").AsValue(), 2, "0.00"));
    q.SumTotal = totals_->FieldByName("Obshto").AsFloat();
    q.QtyTotal = totals_->FieldByName("Kol").AsFloat();
}

// Builds the level and then adjusts the window to it. The function given to ShowSalesLevel also
// sets g, so g may be read only after that call has succeeded; on failure the captions and buttons
// are left alone.
bool TInteraktivProd_frm::BuildLevel(const std::string& order, bool reset) {
    const Grouping* g = nullptr;
    if (!ShowSalesLevel(
            [&] {
                g = &SalesGrouping(TekSp, Vid == 2 ? 2 : 1);
                return BuildLevelQuery(TekSp, Options());
            },
            order, reset))
        return false;
    // Groupings 1 and 2 remember the analytic levels they were built with. ApplyRowSelection reads
    // these copies, because AnNivo and AnNivoDt can change while the old rows are still on screen.
    if (TekSp == 1)
        TekAnNivo = AnNivo;
    if (TekSp == 2)
        TekAnNivoDt = AnNivoDt;
    // The flag goes into the options as Division, so it affects the levels built after this one
    // until SpeedButton1Click lowers it.
    if (TekSp == 12)
        FLPodelenie = true;
    Label9.SetCaption(g->Caption);
    SBBack.SetEnabled(!History.Empty());
    EnableCommands();
    // A grouping either has quantity totals in any case or has them only under the rule in
    // QuantityFlag; for all others the boxes are hidden.
    ShowQuantities(g->Totals == QtyTotals::Shown ||
                   (g->Totals == QtyTotals::Flag && QuantityFlag()));
    // From here on a move of the cursor counts as a selection again. When only the order was
    // changed, the flag is left as it was.
    if (reset)
        AScrool = true;
    // The columns of this level's fields, not those a previous level was sized with.
    GridBehaviour.AfterOpen(*level_, TekSp, CB_Mesec.Checked());
    DBGrid1.SetMultiSelect(!g->OneRow);
    return true;
}

void TInteraktivProd_frm::AfterLevel() {
    DrillDownWindow::AfterLevel();
    ShowDiscount();
    Label14.SetVisible(CheckBox1.Visible() && CheckBox1.Checked());
    EPe4alba.SetVisible(CheckBox1.Visible() && CheckBox1.Checked());
    // The export is offered for sales at the goods level, and only when the path text names a
    // partner. The test is on the label's words, so a change of that wording would disable the
    // item.
    N10.SetEnabled(Vid == 1 && TekSp == 5 &&
                   Label10.Caption().find("Име контрагент:") != std::string::npos);
}

// The discount total at the sales' documents, partners, warehouses and goods.
void TInteraktivProd_frm::ShowDiscount() {
    const bool discount = Vid == 1 && (TekSp == 0 || (TekSp >= 3 && TekSp <= 5));
    Label12.SetVisible(discount);
    EOtstypka.SetVisible(discount);
}

// The pre-filter is applied while the table is fetched and is not among the options of the level
// queries, so its controls are locked as soon as a request starts. The group is coloured when a
// pre-filter was switched on.
void TInteraktivProd_frm::RequestStarts() {
    GroupBox6.SetEnabled(false);
    if (CB_PredFil.Checked())
        GroupBox6.SetColor(ui::Color(182 | (202 << 8) | (234 << 16)));
}

void TInteraktivProd_frm::BeforeNewLevel() {
    // The sort order and the remembered analytic levels belong to the level being left, so they
    // are dropped before the new one is built.
    Order_List.clear();
    TekAnNivo = TekAnNivoDt = 0;
    ui::StepProgress(5, 1);
}

std::string TInteraktivProd_frm::GroupingEntryOf(int grouping) const {
    return GroupingEntry(grouping, AnNivo, AnNivoDt);
}

void TInteraktivProd_frm::AfterRequest() {
    ui::StepProgress(5, 2);
}

// The mask has a meaning only for groupings 1 and 2 and is stored before the two copies are taken,
// so that those match the restored level. Contr is lowered around the change of the list, which
// here comes from the program and not from the user.
void TInteraktivProd_frm::BackToGrouping(int grouping, int mask) {
    Contr = false;
    if (grouping == 1)
        AnNivo = mask;
    if (grouping == 2)
        AnNivoDt = mask;
    RGVid.SetItemIndex(grouping);
    Contr = true;
    TekAnNivo = AnNivo;
    TekAnNivoDt = AnNivoDt;
}

void TInteraktivProd_frm::AfterBackLevel() {
    ShowDiscount();
}

void TInteraktivProd_frm::ESumaDblClick() {
    SpeedButton1Click();
}

void TInteraktivProd_frm::SpeedButton1Click() {
    DrillDownWindow::SpeedButton1Click();
    // The base command runs first, still under the old flag. Lowering it afterwards means that
    // later queries are built without the division.
    FLPodelenie = false;
}

void TInteraktivProd_frm::ESumaClick() {
    // The words are taken from the history before ClickTotal is called on it; with an empty path
    // the caption is the plain total.
    LFil.SetCaption(History.Empty() ? "Всичко: " : History.Top()->Words);
    History.ClickTotal();
}

// Turns the rows meant in the grid into the next step of the path. The first test skips loading, a
// window without a level, and closed or empty levels, where there is no row to read.
void TInteraktivProd_frm::ApplyRowSelection() {
    if (!AScrool || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const Grouping& g = SalesGrouping(TekSp, Vid == 2 ? 2 : 1);
    const std::vector<data::DataSet::Bookmark> rows = RowsMeant(DBGrid1, *level_);
    // 0 means the rows are not split by date; 1 and 2 are the same codes Options gives to the
    // query.
    const int byDate =
        CBData.Visible() && CBData.Checked() ? (ComboBox_Data.ItemIndex() == 1 ? 2 : 1) : 0;
    const RowSelection sel =
        SelectRows(g, *level_, rows, TekSp == 1 ? TekAnNivo : TekAnNivoDt, byDate);
    // The selection brings nothing new for the path, so only VidF is set and the text in LFil
    // stays as it is.
    if (sel.Unchanged) {
        History.VidF = 2;
        return;
    }
    // Words come back only when the path has a new text to show; otherwise the caption is kept.
    if (const auto words = TakeSelection(History, g, sel))
        LFil.SetCaption(*words);
}

// DaSeSortira blocks a second click while the first sort is still running and is raised again when
// it ends. The level is rebuilt with reset false, so the sort marks just set in the grid are not
// wiped out.
void TInteraktivProd_frm::DBGrid1TitleClick(int col) {
    if (!DaSeSortira || TekSp < 0)
        return;
    DaSeSortira = false;
    ui::ShowProgress("Сортиране. Моля изчакайте!", 3);
    SortByTitle(DBGrid1, col, [this] {
        ui::StepProgress(3, 1);
        return BuildLevel(GridOrderText(), false);
    });
    ui::CloseProgress();
    DaSeSortira = true;
}

void TInteraktivProd_frm::BitBtn1Click() {
    if (TekSp < 0 || !level_->Active())
        return;
    // For purchases, grouping 29 has a printed form of its own and does not go through the general
    // level print.
    if (Vid == 2 && TekSp == 29) {
        PrintIncomingControlJournal(*level_);
        return;
    }
    LevelPrintTitles t{Label7.Caption(), Label8.Caption(), Label9.Caption(), Label10.Caption(), {}};
    // The pre-filter is printed only when a code was entered. Kind 0 with code "15" gives
    // "Постоянен филтър - Контрагент: 15 / " followed by the name; an index outside 0 to 3 leaves
    // the kind out instead of reading past the array.
    if (CB_PredFil.Checked() && !Trimmed(Edit_PredFil.Text()).empty()) {
        static const char* const kinds[] = {
            "Контрагент: ", "Гр. контрагент: ", "Контрагент гр. по дума: ", "Клиентски номер: "};
        const int k = RG_PredFil.ItemIndex();
        t.PreFilter = std::string("Постоянен филтър - ") + (k >= 0 && k < 4 ? kinds[k] : "") +
                      Edit_PredFil.Text() + " / " + Label_PredFil.Caption();
    }
    PrintLevel(*level_, DBGrid1, t);
}

void TInteraktivProd_frm::N10Click() {
    // The item's state carries the conditions set in AfterLevel, so it is checked here too and not
    // left to the menu alone.
    if (!N10.Enabled() || !level_->Active())
        return;
    ui::SaveFileRequest request;
    request.Filter = "Text files (*.csv)|*.csv";
    request.DefaultExt = "csv";
    if (!ui::SaveFileDialog(request) || request.FileName.empty())
        return;
    // The file is written from the level on screen, after the user has confirmed a name;
    // cancelling the dialog ends the method before this point.
    RunAnalysisCommand([&] { WriteCodesAndQuantities(*level_, request.FileName); });
}

void TInteraktivProd_frm::FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift) {
    // F1 only while a request is pending.
    if (key == ui::VK_F1) {
        // With no request pending the key is swallowed and the base class does not see it.
        // Otherwise the button is disabled before the key is passed on, so a repeated F1 does
        // nothing until some condition changes.
        if (!BitBtnSpr.Enabled())
            return;
        BitBtnSpr.SetEnabled(false);
    }
    DrillDownWindow::FormKeyDown(sender, key, shift);
}

bool TInteraktivProd_frm::ItemServes(const DrillMenuItem& item) const {
    // The accounting entries are offered only to users who kept FLS4et in ReadUserRestrictions;
    // the other commands are not limited here.
    return item.Command != DrillCommand::Entries || FLS4et;
}

} // namespace analysis
