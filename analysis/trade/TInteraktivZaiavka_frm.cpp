// The orders analysis window: the period, the request of the order lines, the level cycle over
// the window's local SQL with the stock joined at the goods level, the totals and the commands.
#include "analysis/trade/TInteraktivZaiavka_frm.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/LevelPrint.h"
#include "analysis/trade/OrdersRecipe.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/TSetVuvProizv_Frm.h"
#include "analysis/trade/TZaqvka2Partidi.h"
#include "analysis/trade/posting/OrderBatches.h"
#include "analysis/trade/posting/OrdersAnalysisFill.h"
#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/TCalendar_Frm.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TPreviewFR_form.h"
#include "sales/TNewOtsFAFakt.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// Fetches the order lines of a period once and answers each drill-down step from them by local
// SQL. FillTable brings the lines, BuildLevel builds one query that feeds both the totals and the
// grid, and ApplyRowSelection turns the chosen rows into the History path of the next level. At
// the goods level FillStock may add a second source, which has to be loaded before the query
// options are read. AScrool and SilentFL keep the selection handlers quiet while data sets are
// reopened. The menu commands act on the current row and check the grouping in TekSp first.
constexpr const char* kOrdersLevelFailed = "Справката не може да бъде изпълнена!";
constexpr const char* kOrdersProgress = "Попълва таблицата";

std::string OrdersTrim(const std::string& s) {
    return core::Trim(s);
}

// The Own entries get their handlers in BindEvents. The numbers closing an entry are groupings and
// have to agree with the handler's own test: N9 lists 0, 3 and 17, the same three that N9Click
// accepts.
const DrillDownKind& OrdersKind() {
    static const DrillDownKind kind{
        .Name = "TInteraktivZaiavka_frm",
        .Title = "Анализ на Заявките",
        .Menu = {{"N1", "Отпечатване на документа", DrillCommand::PrintPosted, {0, 17}},
                 {"N2", "Счетоводни статии на  документа", DrillCommand::Entries, {0}},
                 {"N3", "Пускане в производство (Лимитиране)", DrillCommand::Own, {0}},
                 {"N7", "Фактуриране", DrillCommand::Own, {0}},
                 {"N4", "Активни колони", DrillCommand::Columns, {}},
                 {"N10", "Нулиране на подреждането на колоните", DrillCommand::ResetColumns, {}},
                 {"N12", "Сторниране", DrillCommand::Reverse, {}},
                 {"N9", "Изпълнение на заявката", DrillCommand::Own, {0, 3, 17}},
                 {"N6", "Картотека", DrillCommand::Catalogue, {}},
                 {"N13", "-", DrillCommand::Own, {}},
                 {"N11", "Добавяне на партиди", DrillCommand::Own, {0}}},
        .Catalogues = {{1, 777, "ID_Klient", "Картотека Контрагенти"},
                       {3, 755, "ID_Mat", "Картотека Стоки"},
                       {4, 756, "ID_Sklad", "Картотека Складове"}},
        .Groupings = kOrdersGroupingCount,
        .LimitPeriod = false,
        .EmptyPathArrow = true,
        .BackProgress = false,
        .SearchKeys = false};
    return kind;
}

} // namespace

TInteraktivZaiavka_frm::TInteraktivZaiavka_frm(ui::Component* owner)
    : DrillDownWindow(owner, OrdersKind()), stock_(std::make_unique<data::MemTable>()),
      second_(std::make_unique<data::Query>(sql_)) {
    GridBehaviour.SetFeatureNo(3104);
    BuildControls();
    ClearTotals();
    BindEvents();
    std::string id;
    common::NewSessionId("", id);
    // Gives the window a session id and table name from the start; FillTable replaces both at each
    // request.
    ISession = id;
    Table_Name = std::string(kOrdersAnalysisSource) + ISession;
    // The warehouse filter is prepared once, when the settings ask for it and the user has a
    // filter text. FillTable then sends it with each request; left empty, it names no warehouse.
    const common::ClientSession& session = common::CurrentSession();
    if (common::ReadBoolSetting(3, 310, 3104, 1) && !common::ReadBoolSetting(5, 50, 555, 105) &&
        !session.UserFilter.empty()) {
        const std::string list = common::LookupToken(session.UserFilter, 0);
        std::size_t from = 0;
        // Splits the list at commas, trims each code, drops blanks and quotes the rest: "01, 02,,"
        // becomes '01','02'.
        while (from < list.size()) {
            std::size_t end = list.find(',', from);
            if (end == std::string::npos)
                end = list.size();
            const std::string code = OrdersTrim(list.substr(from, end - from));
            if (!code.empty())
                Filtyr_Sklad += (Filtyr_Sklad.empty() ? "'" : ",'") + code + "'";
            // After the last code this steps past the end of the text and so ends the loop.
            from = end + 1;
        }
    }
}

void TInteraktivZaiavka_frm::BuildControls() {
    BuildCommonControls();
    RGVid.SetColumns(4);
    for (const std::string& item : OrdersGroupingItems())
        RGVid.Items().Add(item);
    RGDoc.SetCaption("Вид заявка");
    for (const char* item : {"Всички", "Непотвърдени", "Потвърдени"})
        RGDoc.Items().Add(item);
    RGDoc.SetItemIndex(0);
    SpeedButton4.SetCaption("Генериране на протокол(9713)");
    CB_Org.SetCaption("Орг. кол.");
    CBColor.SetCaption("Оцветяване");
    CB_Nal.SetCaption("Наличности");
    // The stock and code filter controls start hidden; CB_NalClick and CB_FiltarClick show them
    // once the goods grouping is picked.
    CB_Nal.SetVisible(false);
    Label13.SetCaption("Склад");
    Label13.SetVisible(false);
    Edit_Skl.SetVisible(false);
    Partidi.SetCaption("Без партиди");
    Partidi.SetHint("Без партиди");
    // Ticked although hidden. FillStock sends the tick while the box is visible, so the default
    // takes effect when stock is asked for.
    Partidi.SetChecked(true);
    Partidi.SetVisible(false);
    CB_Filtar.SetCaption("Филър код.");
    CB_Filtar_text.SetCaption("Филър текст");
    CB_Filtar.SetVisible(false);
    CB_Filtar_text.SetVisible(false);
    Edit_Kod.SetVisible(false);
    TopRows t = PlaceTopRows(&SpeedButton5, {{&SpeedButton4}});
    ui::RowLayout& top = t.Rows;
    top.PlaceFree({{&RGVid, 70}}, 0, 1, t.PeriodRows + t.FilterRows);
    top.PlaceFree({{&RGDoc, 18}}, 0, 2, 4);
    top.PlaceFree({{&CB_Org}, {&CBColor}}, 4, 2);
    top.PlaceFree({{&CB_Nal}, {&Partidi}}, 5, 2);
    top.Place(Label13, "Склад", Edit_Skl, 12, 6, 2);
    top.PlaceFree({{&CB_Filtar}, {&CB_Filtar_text}}, 7, 2);
    top.PlaceFree({{&Edit_Kod, 20}}, 8, 2);
    const int topWidth = t.Width();
    const int topHeight = t.Height();

    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 40}, {&Label8, 40}, {&SpeedButton2}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 56}}, 1);

    for (ui::Edit* e : {&ZSuma, &DSuma, &Ostatyk, &ZKol, &DKol, &DTochki})
        e->SetReadOnly(true);
    BitBtn1.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    ui::RowLayout sums(Panel1);
    sums.Place(Label3, "Сума заявки", ZSuma, 12, 0, 0);
    sums.Place(Label4, "Сума доставки", DSuma, 12, 0, 1);
    sums.Place(Label5, "Остатък", Ostatyk, 12, 0, 2);
    sums.Place(Label6, "Кол. заявено", ZKol, 12, 1, 0);
    sums.Place(Label11, "Кол. доставено", DKol, 12, 1, 1);
    sums.Place(Label14, "Сума точки", DTochki, 12, 1, 2);
    sums.PlaceFree({{&BitBtn1, 10}, {&XlsBtn, 8}}, 2, 0);
    // The points total belongs to the goods level; BuildLevel shows and hides it together with its
    // label.
    Label14.SetVisible(false);
    DTochki.SetVisible(false);

    RecDsc.SetCaption("Описание :");
    RecColor.SetCaption("Цвят:");
    DBAdvGrid1.SetReadOnly(true);
    ui::RowLayout recipe(Panel8);
    recipe.PlaceFree({{&RecNum, 10}, {&RecName, 30}, {&RecColor, 20}}, 0);
    recipe.PlaceFree({{&RecDsc, 60}}, 1);
    recipe.PlaceFree({{&DBAdvGrid1, 70}}, 2, 0, 5);
    DBGrid2.SetReadOnly(true);
    XlsBtn2.SetCaption("Excel");
    XlsBtn2.SetHint("Експорт в Excel");
    ui::RowLayout second(Panel11);
    second.PlaceFree({{&DBGrid2, 70}}, 0, 0, 5);
    second.PlaceFree({{&XlsBtn2, 8}}, 5);
    // Visibility is more than layout for Panel8: ShowRecipe and ShowSecondGrid return early while
    // it is hidden.
    Panel8.SetVisible(false);
    Panel11.SetVisible(false);

    const int width = std::max({topWidth, settings.Width(), sums.Width()});
    // The recipe panel and the second grid above the totals while a level shows them; the grid
    // takes what is left.
    const int extraHeight = std::max(recipe.Height(), second.Height());
    Panel2.SetHeight(topHeight);
    Panel3.SetHeight(settings.Height());
    Panel1.SetHeight(sums.Height());
    Panel8.SetHeight(extraHeight);
    Panel11.SetHeight(extraHeight);
    Panel2.SetAlign(ui::Align::Top);
    Panel3.SetAlign(ui::Align::Top);
    Panel1.SetAlign(ui::Align::Bottom);
    Panel11.SetAlign(ui::Align::Bottom);
    Panel8.SetAlign(ui::Align::Bottom);
    DBGrid1.SetAlign(ui::Align::Client);
    const int gridTop = topHeight + settings.Height();
    // The grid gets what is left of 740, kept between 160 and 280. With 300 above and 90 below,
    // 350 is cut to 280; with 500 and 100, 140 is raised to 160.
    const int gridHeight = std::clamp(740 - gridTop - sums.Height(), 160, 280);
    SetWidth(width);
    SetHeight(gridTop + gridHeight + sums.Height());
    BitBtnSpr.SetEnabled(true);
    EnableCommands();
}

void TInteraktivZaiavka_frm::BindEvents() {
    BindCommonEvents();
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    RGVid.OnClick = [this](ui::Component&) { RGVidClick(); };
    CB_Org.OnClick = [this](ui::Component&) { RGVidClick(); };
    RGDoc.OnClick = [this](ui::Component&) { RGDocClick(); };
    // The grid asks the row colours as it draws; a table filled without colours is filled
    // again by the next build.
    CBColor.OnClick = [this](ui::Component&) {
        // Rows already fetched with colours need no new request, so ticking the box again changes
        // nothing here.
        if (CBColor.Checked() && !colouredFill_) {
            // A start later than its end differs from any period typed in the right order, so the
            // stored period no longer matches the fields.
            BData = "01.01.2000";
            EData = "31.12.1999";
            BitBtnSpr.SetEnabled(true);
        }
    };
    CB_Nal.OnClick = [this](ui::Component&) { CB_NalClick(); };
    Partidi.OnClick = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    CB_Filtar.OnClick = [this](ui::Component&) { CB_FiltarClick(CB_Filtar); };
    CB_Filtar_text.OnClick = [this](ui::Component&) { CB_FiltarClick(CB_Filtar_text); };
    for (ui::Edit* e : {&Edit_Kod, &Edit_Skl})
        e->OnChange = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    BindPeriodFields(Bdate, EDate, [this] { BitBtnSpr.SetEnabled(true); });
    // Runs as the grid draws its cells. The default colour means the row has none of its own, and
    // the grid's style is left alone.
    DBGrid1.OnGetCellStyle = [this](ui::DBGrid&, int row, const std::string&,
                                    ui::DBGridCellStyle& style) {
        const ui::Color c = RowColour(row);
        if (c != ui::clDefault)
            style.BackColor = c;
    };
    N3.OnClick = [this](ui::Component&) { N3Click(); };
    N7.OnClick = [this](ui::Component&) { N7Click(); };
    N9.OnClick = [this](ui::Component&) { N9Click(); };
    N11.OnClick = [this](ui::Component&) { N11Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    // Click and key release both bring up the recipe of the current row. The key handler also
    // waits for AScrool, which is down while a level or the second grid is being filled.
    DBGrid2.OnClick = [this](ui::Component&) { ShowSecondGridRecipe(); };
    DBGrid2.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) {
        if (AScrool)
            ShowSecondGridRecipe();
    };
}

// Blanks the panel before anything else, so an early return or a failed load shows no details of
// the previous article.
void TInteraktivZaiavka_frm::ShowRecipe(const std::string& article, const std::string& recipe) {
    RecNum.SetCaption("");
    RecName.SetCaption("");
    RecDsc.SetCaption("");
    RecColor.SetCaption("");
    // The grid is detached before needs_ is freed, since it displays that table.
    DBAdvGrid1.SetDataSet(nullptr);
    needs_.reset();
    if (SilentFL || !Panel8.Visible())
        return;
    try {
        OrdersRecipe r = LoadOrdersRecipe(article, recipe, TekSp == kOrdersGoods);
        RecNum.SetCaption(r.Number);
        RecName.SetCaption(r.Name);
        RecDsc.SetCaption(r.Description);
        // The colour is filled in at the goods level alone; at the other groupings its caption
        // stays blank.
        if (TekSp == kOrdersGoods)
            RecColor.SetCaption(r.Colour);
        needs_ = std::move(r.Needs);
    } catch (const std::exception&) {
        // A recipe that cannot be loaded is not reported: the needs grid stays without data and
        // the user can go on browsing.
        needs_.reset();
    }
    if (needs_) {
        CaptionRecipeNeeds(*needs_);
        DBAdvGrid1.SetDataSet(needs_.get());
    }
}

// Lists the articles of one order by reworking the query of the level on screen, so the lines obey
// the same period, state and path as the order row above them.
void TInteraktivZaiavka_frm::ShowSecondGrid(const std::string& order) {
    DBGrid2.SetDataSet(nullptr);
    second_->Close();
    if (SilentFL || !Panel8.Visible())
        return;
    LevelQuery q = shownQuery_;
    q.Select.clear();
    // EdCena divides the averages instead of averaging prices: ZSt of 10 and 20 with ZKol of 2 and
    // 3 give 15 / 2.5 = 6. An average quantity of 0 gives 0 instead of a division by zero.
    for (const auto& [expr, name] : std::vector<std::pair<std::string, std::string>>{
             {"min(ImeMat)", "Stoka"},
             {"sum(ZKol)", "ZKol"},
             {"min(ImeMqrka)", "Mqrka"},
             {"avg(EdCena_Org)", "EdCena_Org"},
             {"avg(PrOtstypka)", "PrOtstypka"},
             {"case when Avg(ZKol)=0 then 0 else avg(ZSt)/avg(ZKol) end", "EdCena"},
             {"sum(ZSt*ValKurs)", "ZStoin"},
             {"Sum(ZaProizvodstvo)", "ZaProizvodstvo"},
             {"Sum(VProiz)", "VProizvodstvo"},
             {"Max(Kurs)", "VKurs"},
             {"sum(DKol)", "DKol"},
             {"sum(ZKol-DKol)", "Ostatyk"},
             {"St", "ID_Mat"},
             {"Min(ID_Color)", "IDColor"},
             {"Min(Ime_Color)", "Color"}})
        q.Select.push_back({expr, name});
    if (common::ReadBoolSetting(1, 390, 3912, 114))
        q.Select.push_back({"Min(PERFO)", "PERFO"});
    // The same expression under the name ShowSecondGridRecipe looks for. Without this setting the
    // column is absent and the recipe is asked for with an empty text.
    if (common::ReadBoolSetting(1, 390, 3912, 122))
        q.Select.push_back({"Min(PERFO)", "Damas"});
    // Narrows the copied path to the one order; shownQuery_ itself stays unchanged for the next
    // row.
    q.Path.push_back({"Ndoc", "=", {data::Value(order)}});
    q.GroupBy = {"St"};
    // The copied ordering may name columns that the new select list lacks, so both orderings are
    // dropped.
    q.OrderBy.clear();
    q.DefaultOrder.clear();
    // Held down while the second grid fills, so its cursor moves load no recipes, then put back to
    // what it was.
    const bool scroll = AScrool;
    AScrool = false;
    try {
        RunRendered(*second_, Render(q));
        DBGrid2.SetDataSet(second_.get());
        second_->First();
    } catch (const std::exception&) {
        second_->Close();
    }
    AScrool = scroll;
}

// Grouping 20 is the one that shows the second grid, so elsewhere, or without rows, there is
// nothing to look up.
void TInteraktivZaiavka_frm::ShowSecondGridRecipe() {
    if (TekSp != 20 || !second_->Active() || second_->RecordCount() == 0)
        return;
    const data::Field* damas = second_->FindField("Damas");
    ShowRecipe(second_->FieldByName("ID_Mat").AsString(), damas ? damas->AsString() : "");
}

// Takes the Cyrillic or Latin word in either case and sets the kind together with the two table
// names that go with it. An unknown word leaves Vid at -1 and keeps the former names and caption.
void TInteraktivZaiavka_frm::SetVidSpr(const std::string& value) {
    Titl = Caption();
    Vid = -1;
    const std::string v = core::UpperCase(OrdersTrim(value));
    if (v == "ПРОДАЖБИ" || v == "PRODAJBI") {
        Vid = 1;
        Tb_Zaiavka = "F_ZAIAVKI";
        Tb_Kol = "ZAIAVENIKOL";
        Label7.SetCaption("Анализ на Заявките Продажби");
        SpeedButton4.SetVisible(true);
    } else if (v == "ПОКУПКИ" || v == "POKUPKI") {
        Vid = 2;
        Tb_Zaiavka = "F_DOSTZAIAVKI";
        Tb_Kol = "DOSTAVENIKOL";
        Label7.SetCaption("Анализ на поръчките към доставчик");
        SpeedButton4.SetVisible(false);
    }
}

// The words returned are ones SetVidSpr accepts after upper-casing, so a value read here can be
// set again. An unset kind gives an empty text.
std::string TInteraktivZaiavka_frm::GetVidSpr() const {
    return Vid == 1 ? "Продажби" : Vid == 2 ? "Покупки" : "";
}

// Gathers the query choices from the controls at the moment of the call, so two calls differ if a
// control or stock_ changed between them.
OrdersLevelOptions TInteraktivZaiavka_frm::Options() const {
    OrdersLevelOptions o;
    // An unset kind is treated as 1.
    o.Vid = Vid == 2 ? 2 : 1;
    o.Org = CB_Org.Checked();
    o.Perfo = common::ReadBoolSetting(1, 390, 3912, 114);
    o.Damas = common::ReadBoolSetting(1, 390, 3912, 122);
    // Depends on stock_ being open, so FillStock must run before this is read; with no open stock
    // table the goods level is built without availability.
    o.Availability = TekSp == kOrdersGoods && CB_Nal.Checked() && stock_->Active();
    // No choice gives -1, which is raised to 0, the item "Всички".
    o.State = std::max(0, RGDoc.ItemIndex());
    // The typed filter counts at the goods level alone, and an empty text filters nothing. Should
    // both boxes be ticked, the code filter wins.
    if (TekSp == kOrdersGoods) {
        const std::string kod = OrdersTrim(Edit_Kod.Text());
        if (!kod.empty() && CB_Filtar.Checked())
            o.CodeLike = kod;
        else if (!kod.empty() && CB_Filtar_text.Checked())
            o.TextLike = kod;
    }
    return o;
}

void TInteraktivZaiavka_frm::ClearTotals() {
    for (ui::Edit* e : {&ZSuma, &DSuma, &Ostatyk})
        e->SetText("0.00");
    for (ui::Edit* e : {&ZKol, &DKol, &DTochki})
        e->SetText("0.000");
}

bool TInteraktivZaiavka_frm::FillTable(const common::TypedPeriod&) {
    CountFill();
    std::string id;
    common::NewSessionId("", id);
    // FillStock sends this same id later, so the stock request refers to the session of the latest
    // order request.
    ISession = id;
    Table_Name = std::string(kOrdersAnalysisSource) + ISession;
    // The inactivity timer is stopped for the length of the request, because a long fetch passes
    // without user input, and started again before the result is examined. The hook may be unset.
    auto& timer = documents::Services().SetInactivityTimer;
    if (timer)
        timer(false);
    std::string why;
    auto rows = FetchTable(
        [&](std::unique_ptr<data::Stream>& stream, std::int64_t& size, std::int64_t& idx) {
            return common::ConnectedServer().Popylvane_Tabl_IntrktvZaqvka(
                OrdersTrim(Bdate.Text()), OrdersTrim(EDate.Text()), Table_Name,
                common::CurrentSession().CurrentUserNo, Vid, Filtyr_Sklad, CBColor.Checked(),
                stream, size, idx);
        },
        why);
    if (timer)
        timer(true);
    // Unlike a failed level query, a failed request also empties the grid and the totals here, so
    // no figures remain on screen beside the message.
    if (!rows) {
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        ClearTotals();
        ui::ShowPlainMessage(kOrdersLevelFailed);
        return false;
    }
    TakeTable(std::move(rows), kOrdersAnalysisSource);
    // Recorded after the table is taken: BuildLevel takes its query dates from these, not from the
    // fields, which the user may have changed since.
    BData = OrdersTrim(Bdate.Text());
    EData = OrdersTrim(EDate.Text());
    // Tells the CBColor handler whether the rows held carry colours or have to be fetched again.
    colouredFill_ = CBColor.Checked();
    return true;
}

// Loads the stock up to the end date. A missing or unreadable stream counts as no stock, just as
// an exception does, and the goods level can still be built without it.
bool TInteraktivZaiavka_frm::FillStock() {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        // The batch choice is sent as false while its box is hidden, whatever its tick.
        common::ConnectedServer().IntrktvZaqvka_Nali4nost(
            OrdersTrim(Edit_Skl.Text()), OrdersTrim(EDate.Text()), ISession,
            Partidi.Visible() && Partidi.Checked(), stream, size, idx);
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
            rows.reset();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        rows.reset();
    }
    // The grid, the level and the totals let go first, as they may still be reading the stock
    // source that is now unregistered and replaced.
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    totals_->Close();
    sql_.Unregister(kOrdersStockSource);
    if (!rows) {
        // An empty table replaces the old one, so stock_ is not null when Options or the join
        // dereferences it.
        stock_ = std::make_unique<data::MemTable>();
        return false;
    }
    stock_ = std::move(rows);
    sql_.Register(kOrdersStockSource, *stock_);
    return true;
}

std::string TInteraktivZaiavka_frm::GridOrderText() const {
    return GridSortList(DBGrid1);
}

// With the kind still unset N3 is refused but N11 is offered, because N3 requires kind 1 while N11
// merely excludes kind 2.
bool TInteraktivZaiavka_frm::ItemServes(const DrillMenuItem& item) const {
    const std::string name = item.Name;
    return (name != "N3" || Vid == 1) && (name != "N11" || Vid != 2);
}

// The steps depend on each other: stock before the options, panel visibility before the recipe,
// totals before the rows, and the join before the grid is attached. A failure in the query part
// clears the totals and returns false.
bool TInteraktivZaiavka_frm::BuildLevel(const std::string& order, bool reset) {
    // Disabled until a changed setting enables it again.
    BitBtnSpr.SetEnabled(false);
    if (reset)
        DBGrid1.SetSortIndicators({});
    EnableCommands();
    // The result is not tested: when the stock cannot be loaded, Options leaves availability out
    // and the level is built without it.
    if (TekSp == kOrdersGoods && CB_Nal.Checked())
        FillStock();
    try {
        LevelQuery q = BuildOrdersLevelQuery(TekSp, Options());
        // An unreadable stored date becomes an empty text in the query.
        const auto b = core::TryStrToDate(BData), e = core::TryStrToDate(EData);
        q.From = b ? core::ToIsoDate(*b) : std::string();
        q.To = e ? core::ToIsoDate(*e) : std::string();
        q.Path = History.Filtar;
        std::vector<OrderColumn> columns;
        std::string rest = order;
        // Takes the order text apart at commas: "Suma DESC, Data" gives Suma descending and Data
        // ascending. The suffix has to be " DESC" in capitals, and blank items are skipped.
        while (!rest.empty()) {
            std::size_t comma = rest.find(',');
            std::string item = OrdersTrim(rest.substr(0, comma));
            rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
            const bool desc = item.size() > 5 && item.substr(item.size() - 5) == " DESC";
            if (desc)
                item = OrdersTrim(item.substr(0, item.size() - 5));
            if (!item.empty())
                columns.push_back({item, desc});
        }
        // No columns given means the query keeps its own ordering.
        if (!columns.empty())
            q.OrderBy = columns;
        // Down until the level is complete, so the cursor moves of reopening select no rows.
        AScrool = false;
        const bool recipes = common::ReadBoolSetting(1, 390, 3912, 122);
        // Set before ShowRecipe, which looks at the visibility of Panel8. Grouping 20 needs the
        // panel regardless of the setting; groupings 19 and goods show it when the setting is on.
        Panel8.SetVisible(TekSp == 20 || ((TekSp == kOrdersGoods || TekSp == 19) && recipes));
        Panel11.SetVisible(TekSp == 20);
        DBGrid2.SetDataSet(nullptr);
        second_->Close();
        ShowRecipe("", "");
        ClearTotals();
        // Made from the same query object as the rows, so both share period, options and path.
        // ClearTotals ran just before, so zeros stand if this fails.
        RunRendered(*totals_, RenderOrdersTotals(q, TekSp));
        ZSuma.SetText(TotalText(totals_->FieldByName("ZStoin").AsValue(), 2, "0.00"));
        DSuma.SetText(TotalText(totals_->FieldByName("DStoin").AsValue(), 2, "0.00"));
        Ostatyk.SetText(TotalText(totals_->FieldByName("Ostatyk").AsValue(), 2, "0.00"));
        ZKol.SetText(TotalText(totals_->FieldByName("ZKol").AsValue(), 4, "0.000"));
        DKol.SetText(TotalText(totals_->FieldByName("DKol").AsValue(), 4, "0.000"));
        // The Tochki column is read at the goods level alone, where its field is shown as well.
        if (TekSp == kOrdersGoods)
            DTochki.SetText(TotalText(totals_->FieldByName("Tochki").AsValue(), 2, "0.000"));
        // The old level is still open here, which BeforeClose relies on. The -1 then marks that no
        // grouping is shown until the new one is attached.
        GridBehaviour.BeforeClose(shownGrouping_);
        shownGrouping_ = -1;
        DBGrid1.SetDataSet(nullptr);
        // Silences the selection and recipe handlers while the rows are opened and joined; both
        // the normal path and the catch lower it again.
        SilentFL = true;
        RunRendered(*level_, Render(q));
        // Kept for ShowSecondGrid, which derives the lines of an order from it.
        shownQuery_ = q;
        // Joined before the grid is attached, so the grid finds the stock columns already in
        // place.
        if (Options().Availability)
            JoinOrdersStock(*level_, *stock_);
        DBGrid1.SetDataSet(level_.get());
        shownGrouping_ = TekSp;
        SilentFL = false;
    } catch (const std::exception&) {
        SilentFL = false;
        ClearTotals();
        LevelFailed();
        return false;
    }
    AScrool = true;
    const Grouping& g = OrdersGrouping(TekSp);
    Label9.SetCaption(g.Caption);
    SBBack.SetEnabled(!History.Empty());
    GridBehaviour.AfterOpen(*level_, TekSp, false);
    // The grouping decides whether several rows may be marked, so this is set anew for each level.
    DBGrid1.SetMultiSelect(OrdersMultiSelect(TekSp));
    LevelCaptions();
    LFil.SetCaption(History.Filtar2.empty() ? "Всичко" : History.Filtar2);
    PeriodCaption();
    Label14.SetVisible(TekSp == kOrdersGoods);
    DTochki.SetVisible(TekSp == kOrdersGoods);
    return true;
}

// The order of the orders level is remembered for the closing at the goods level.
void TInteraktivZaiavka_frm::BeforeNewLevel() {
    // A path step naming several orders leaves Filtar_Za as it was, because closing at the goods
    // level needs exactly one order.
    if (TekSp == 0)
        for (const DrillStep& s : History.Filtar)
            if (core::SameText(s.Column, "Ndoc") && s.Values.size() == 1)
                Filtar_Za = s.Values.front().AsString();
}

// The base restores the grouping first; CB_NalClick then shows or hides the stock controls to suit
// it and enables the build button.
void TInteraktivZaiavka_frm::BackToGrouping(int grouping, int mask) {
    DrillDownWindow::BackToGrouping(grouping, mask);
    CB_NalClick();
}

std::string TInteraktivZaiavka_frm::LevelName() const {
    return OrdersTitleWord(TekSp);
}

void TInteraktivZaiavka_frm::SpeedButton1Click() {
    DrillDownWindow::SpeedButton1Click();
    // The remembered order goes too, so N9Click at grouping 3 refuses until an order is chosen
    // again.
    Filtar_Za.clear();
}

void TInteraktivZaiavka_frm::SpeedButton3Click() {
    // The next build redoes the level with the filter of the level above; the history stays.
    History.ClearCurrent(Label10.Caption());
    LFil.SetCaption(History.Filtar2.empty() ? "Всичко" : History.Filtar2);
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivZaiavka_frm::RGVidClick() {
    // The supplier orders have no "Доставчик" and no "Поделение".
    const int g = RGVid.ItemIndex();
    if (Vid == 2 && (g == 5 || g == 11)) {
        // A refused pick falls back to the grouping on screen, or to the first one before a level
        // has been built.
        RGVid.SetItemIndex(TekSp >= 0 ? TekSp : 0);
        return;
    }
    BitBtnSpr.SetEnabled(true);
    CB_NalClick();
    // Called for its visibility work. Passing CB_Filtar changes no tick, because at most one of
    // the two boxes is ticked.
    CB_FiltarClick(CB_Filtar);
}

void TInteraktivZaiavka_frm::RGDocClick() {
    SpeedButton1Click();
    Label10.SetCaption("");
    Label10.SetHint("");
}

// Follows the grouping picked in RGVid rather than TekSp, so the stock controls appear before the
// goods level is built.
void TInteraktivZaiavka_frm::CB_NalClick() {
    const bool goods = RGVid.ItemIndex() == kOrdersGoods;
    CB_Nal.SetVisible(goods);
    Label13.SetVisible(goods && CB_Nal.Checked());
    Edit_Skl.SetVisible(goods && CB_Nal.Checked());
    Partidi.SetVisible(goods && CB_Nal.Checked());
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivZaiavka_frm::CB_FiltarClick(ui::CheckBox& clicked) {
    const bool goods = RGVid.ItemIndex() == kOrdersGoods;
    // Ticking one box unticks the other. Should that start the other box's handler, it finds its
    // own box unticked and goes no further.
    if (clicked.Checked())
        (&clicked == &CB_Filtar ? CB_Filtar_text : CB_Filtar).SetChecked(false);
    CB_Filtar.SetVisible(goods);
    CB_Filtar_text.SetVisible(goods);
    Edit_Kod.SetVisible(goods && (CB_Filtar.Checked() || CB_Filtar_text.Checked()));
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivZaiavka_frm::ApplyRowSelection() {
    History.VidF = 2;
    // Cursor moves during a build, a closed level and an empty one leave the path as it is.
    if (!AScrool || SilentFL || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const Grouping& g = OrdersGrouping(TekSp);
    const std::vector<data::DataSet::Bookmark> rows = RowsMeant(DBGrid1, *level_);
    // At these groupings the row itself is an article. At grouping 20 it is an order, so its
    // articles are listed first and the recipe then comes from the current one of those.
    if (Panel8.Visible() && (TekSp == kOrdersGoods || TekSp == 19)) {
        const data::Field* damas = level_->FindField("Damas");
        ShowRecipe(level_->FieldByName("ID_Mat").AsString(), damas ? damas->AsString() : "");
    } else if (TekSp == 20) {
        ShowSecondGrid(level_->FieldByName("NDoc").AsString());
        ShowSecondGridRecipe();
    }
    const RowSelection sel = SelectRows(g, *level_, rows, 0, 0);
    // An unchanged selection leaves History and the caption untouched, which spares work when the
    // cursor moves without changing the filter.
    if (sel.Unchanged)
        return;
    if (const auto words = TakeSelection(History, g, sel))
        LFil.SetCaption(*words);
}

// Offers colours at groupings 0 and 4 while the box is ticked. It reads the row by moving the
// level's cursor, so it has to put the cursor back before returning.
ui::Color TInteraktivZaiavka_frm::RowColour(int row) {
    if ((TekSp != 0 && TekSp != 4) || !CBColor.Checked() || !level_->Active() || row < 0 ||
        row >= level_->RecordCount())
        return ui::clDefault;
    try {
        const data::DataSet::Bookmark keep = level_->GetBookmark();
        // The grid counts rows from 0 and the data set from 1: grid row 0 is record 1.
        level_->SetRecNo(row + 1);
        const data::Field* f = level_->FindField("NevColor");
        const std::int64_t c = f && !f->IsNull() ? f->AsInteger() : 0;
        level_->GotoBookmark(keep);
        // An absent column, a null, zero or a negative number all mean no colour.
        return c > 0 ? ui::Color(static_cast<std::uint32_t>(c)) : ui::clDefault;
    } catch (const std::exception&) {
        return ui::clDefault;
    }
}

// Returns the trimmed text of the current row. False means no row or no such column; an empty text
// still counts as found, so callers that need a value must test for it.
bool TInteraktivZaiavka_frm::RowValue(const char* field, std::string& out) {
    if (!level_->Active() || level_->RecordCount() == 0)
        return false;
    const data::Field* f = level_->FindField(field);
    if (!f)
        return false;
    out = OrdersTrim(f->AsString());
    return true;
}

namespace {

// Fills doc from the current row with the type the caller gives. The two Sar columns and the date
// must exist, otherwise doc stays untouched; the number is optional.
bool OrdersDocument(data::DataSet& level, int type, AnalysisDocument& doc) {
    const data::Field* sar1 = level.FindField("Sar1");
    const data::Field* sar2 = level.FindField("Sar2");
    const data::Field* date = level.FindField("Data");
    if (!level.Active() || level.RecordCount() == 0 || !sar1 || !sar2 || !date)
        return false;
    doc.NED = type;
    doc.Sar1 = sar1->AsLargeInt();
    doc.Sar2 = sar2->AsLargeInt();
    doc.Data = date->AsDateTime();
    if (const data::Field* no = level.FindField("NDoc"))
        doc.No_Dok = no->AsString();
    return true;
}

} // namespace

bool TInteraktivZaiavka_frm::CurrentRowDocument(AnalysisDocument& doc) {
    return OrdersDocument(*level_, DocumentType(), doc);
}

std::vector<std::string> TInteraktivZaiavka_frm::LockedColumns() const {
    return OrdersKeyColumns(TekSp);
}

void TInteraktivZaiavka_frm::N3Click() {
    std::string order, customer, date;
    // For sales orders at the orders level. The comparisons come first, so RowValue is not asked
    // at the wrong grouping.
    if (TekSp != 0 || Vid != 1 || !RowValue("NDoc", order) || !RowValue("ID_Klient", customer))
        return;
    const data::Field* dated = level_->FindField("Data");
    if (!dated || dated->IsNull())
        return;
    // Year and month come from the order's own date, not from the period, and go as plain numbers:
    // March is "3", not "03".
    const core::DateParts d = core::DecodeDate(dated->AsDateTime());
    RunAnalysisCommand([&] {
        ShowOrderProductionQuantities(std::to_string(d.year), std::to_string(d.month), customer,
                                      order);
    });
    // Puts the cursor back on the order in case the command moved it.
    level_->Locate("NDoc", {data::Value(order)});
}

void TInteraktivZaiavka_frm::N7Click() {
    std::string order;
    if (TekSp != 0 || !RowValue("NDoc", order))
        return;
    // Finds the first open invoice window among the child windows, or null. It is used twice: to
    // close an old one and to reach the new one.
    auto invoice = []() -> sales::TNewOtsFAFakt* {
        for (ui::Form* child : ui::App().MDIChildren())
            if (auto* f = dynamic_cast<sales::TNewOtsFAFakt*>(child))
                return f;
        return nullptr;
    };
    try {
        if (sales::TNewOtsFAFakt* open = invoice())
            open->Close();
        // Lets the closing finish before the feature is opened, so the second search does not meet
        // the old window.
        ui::App().ProcessMessages();
    } catch (const std::exception&) {
    }
    // The feature's caption as the user's menu names it.
    std::string caption;
    // The rights table may be missing or closed; the caption then stays empty and the feature is
    // opened all the same.
    if (::DataModule() && ::DataModule()->CDSPrava && ::DataModule()->CDSPrava->Active())
        caption = ::DataModule()
                      ->CDSPrava
                      ->Lookup("SVIRAL1_id;SVIRAL2_id;SVIRAL3_id",
                               {data::Value(1), data::Value(703), data::Value(789)}, "SVIRAL3_Text")
                      .AsString();
    RunAnalysisCommand([&] { common::OpenFeature(1, 703, 789, caption); });
    try {
        // Enters the order number and presses the window's own button, as a user would. If no
        // invoice window opened, nothing more happens.
        if (sales::TNewOtsFAFakt* f = invoice()) {
            f->Nom = order;
            f->SpeedButton3.Click();
        }
    } catch (const std::exception&) {
    }
}

// What is closed depends on the grouping: at 0 the whole order of the row, with an empty article;
// at 3 the row's article in the order remembered in Filtar_Za; at 17 the order and article both
// from the row.
void TInteraktivZaiavka_frm::N9Click() {
    if (TekSp != 0 && TekSp != 3 && TekSp != 17)
        return;
    std::string order, article;
    if (TekSp == 0 && !RowValue("NDoc", order))
        return;
    if (TekSp == 3) {
        if (Filtar_Za.empty()) {
            ui::ShowPlainMessage("Не е избрана заявка!");
            return;
        }
        order = Filtar_Za;
        if (!RowValue("ID_Mat", article))
            return;
    }
    if (TekSp == 17 && (!RowValue("NDoc", order) || !RowValue("ID_Mat", article))) {
        ui::ShowPlainMessage("Не е избрана заявка!");
        return;
    }
    // The server is called after an explicit yes; any other answer leaves the order as it was.
    if (ui::ShowMessageDialog("Желаете ли да приключите заявката?", ui::mtConfirmation,
                              ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    ui::ShowProgress("Изпълнение на заявката", 2);
    try {
        common::ConnectedServer().CloseOrderByHand(Vid == 2 ? 2 : 1, TekSp, order, article);
        ui::CloseProgress();
    } catch (const std::exception& e) {
        // The progress window is closed on the failing path too, before the message is shown.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
    }
}

void TInteraktivZaiavka_frm::N11Click() {
    AnalysisDocument doc;
    if (TekSp != 0 || Vid == 2 || !OrdersDocument(*level_, DocumentType(), doc))
        return;
    // The right is checked for the document type of these orders, after the row is known to be a
    // document and before anything is opened.
    if (!common::UserHasRight(1, 703, DocumentType())) {
        ui::ShowPlainMessage(kOrderNoRight);
        return;
    }
    const core::DateParts d = core::DecodeDate(doc.Data);
    RunAnalysisCommand([&] {
        AddBatchesToOrder(doc.Sar1, doc.Sar2, d.year, d.month, doc.No_Dok,
                          core::FormatDateTime("dd.mm.yyyy", doc.Data));
    });
}

void TInteraktivZaiavka_frm::SpeedButton4Click() {
    // The stock column read below comes with the availability join, so the box must be ticked and
    // the goods level open.
    if (!CB_Nal.Checked() || TekSp != kOrdersGoods || !level_->Active())
        return;
    if (level_->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни!");
        return;
    }
    std::string warehouse = OrdersTrim(Edit_Skl.Text());
    // The protocol needs one warehouse. An empty text or a list such as "01,02" is discarded and
    // the user is asked.
    if (warehouse.empty() || warehouse.find(',') != std::string::npos) {
        warehouse.clear();
        // Repeats while the answer is blank; leaving the dialog without OK ends the command with
        // nothing created.
        for (;;) {
            if (reporting::AskWarehouseStep(warehouse, false, "Посочете склад за доставка") !=
                ui::mrOk)
                return;
            if (!OrdersTrim(warehouse).empty())
                break;
        }
    }
    std::vector<documents::ProtocolOrderLine> lines;
    // The loop walks the level's own cursor, so the row the user stood on is remembered and
    // restored after it.
    const data::DataSet::Bookmark keep = level_->GetBookmark();
    for (level_->First(); !level_->Eof(); level_->Next()) {
        const double nal = level_->FieldByName("Nalicnost").AsFloat();
        const double rest = level_->FieldByName("Ostatyk").AsFloat();
        // Lines are made for the shortfall: a remainder of 10 with 3 in stock orders 7, while 10
        // in stock covers it and the row is skipped.
        if (nal >= rest)
            continue;
        documents::ProtocolOrderLine l;
        l.Warehouse = warehouse;
        l.Material = OrdersTrim(level_->FieldByName("ID_Mat").AsString());
        l.Name = level_->FieldByName("Stoka").AsString();
        l.Quantity = rest - nal;
        lines.push_back(std::move(l));
    }
    level_->GotoBookmark(keep);
    RunAnalysisCommand([&] {
        // The hook may be unset, and then the lines are dropped without opening anything.
        if (documents::Services().OpenPurchaseProtocolFromOrders)
            documents::Services().OpenPurchaseProtocolFromOrders("", lines);
    });
}

// Gives a code for two particular drill-down paths that end at the goods, recognised by the exact
// window caption. Any other path, or an unreadable end date, gives an empty text, so a changed
// caption wording also turns the barcode off.
std::string TInteraktivZaiavka_frm::PrintBarcode() const {
    if (TekSp != kOrdersGoods)
        return {};
    const auto to = core::TryStrToDate(OrdersTrim(EDate.Text()));
    if (!to)
        return {};
    const core::DateParts d = core::DecodeDate(*to);
    // Six digits of day, month and two-digit year, plus the closing zero, fit the eight bytes.
    char date[8];
    std::snprintf(date, sizeof date, "%02d%02d%02d", d.day, d.month, d.year % 100);
    // Fills with zeros on the left: "7" to three places is "007". A longer text is not cut, which
    // is why the total length is checked later.
    auto pad = [](std::string s, std::size_t n) {
        return s.size() < n ? std::string(n - s.size(), '0') + s : s;
    };
    // Searches the history from its first entry and takes the first value chosen for the column; a
    // column not found gives an empty text.
    auto step = [this](const char* column) {
        for (const HistoryEntry& e : History.Entries())
            for (const DrillStep& s : e.Path)
                if (core::SameText(s.Column, column) && !s.Values.empty())
                    return OrdersTrim(s.Values.front().AsString());
        return std::string();
    };
    const std::string caption = Caption();
    if (CBColor.Checked() && caption == Titl + " - Гр. клиенти->Подгр. клиенти:->Склад->Стоки") {
        // Six digits of date, three of group, one of subgroup and four of warehouse make 14. Date
        // 050324, group 12, subgroup 4 and warehouse 7 give 05032401240007; a subgroup of another
        // length yields no code.
        const std::string code =
            date + pad(step("KlGr"), 3) + step("KlSubGr") + pad(step("Skl"), 4);
        return code.size() == 14 ? code : std::string();
    }
    // This code carries one date, so the period must be a single day. Six, four and two digits
    // make 12: date 050324, warehouse 7 and division 3 give 050324000703.
    if (OrdersTrim(Bdate.Text()) == OrdersTrim(EDate.Text()) &&
        caption == Titl + " - Склад->Клиенти поделение:->Стоки") {
        const std::string code = date + pad(step("Skl"), 4) + pad(step("IDPod"), 2);
        return code.size() == 12 ? code : std::string();
    }
    return {};
}

void TInteraktivZaiavka_frm::PrintPlanning() {
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    // The report reads a copy in the preview window's own table, so its paging does not move the
    // level on screen.
    w->MemTable1.CopyDataSet(*level_, true);
    w->MemTable1.First();
    w->DataSource1 = &w->MemTable1;
    // The variables are set after the report is initialised; a false result ends the command with
    // no preview.
    if (!w->Inicial(3, 310, 3104, "Планиране", "1", 3, 15, "0", "0"))
        return;
    // The variables are typed texts: the dates go without the quotes of an expression.
    w->SetVariable("OtData", OrdersTrim(Bdate.Text()));
    w->SetVariable("DoData", OrdersTrim(EDate.Text()));
    if (w->ShowReport())
        w->ShowModal();
}

void TInteraktivZaiavka_frm::BitBtn1Click() {
    if (TekSp < 0 || !level_->Active())
        return;
    // The planning level has its own report; the other groupings share the general layout below.
    if (TekSp == kOrdersPlanning) {
        RunAnalysisCommand([this] { PrintPlanning(); });
        return;
    }
    LevelPrintTitles t{Label7.Caption(), Label8.Caption(), Label9.Caption(), Label10.Caption(), {}};
    t.MoneyBlock = false;
    t.FixedColumns = {"Кол. заявено", "Кол. доставено", "Остатък", "Сума заявки", "Сума доставки"};
    // Empty for most paths, see PrintBarcode; the level is printed either way.
    t.Barcode = PrintBarcode();
    RunAnalysisCommand([&] { PrintLevel(*level_, DBGrid1, t); });
}

// Unregistered before the old table is freed. The empty replacement keeps stock_ dereferenceable
// for a later Options call.
void TInteraktivZaiavka_frm::CloseSources() {
    sql_.Unregister(kOrdersStockSource);
    stock_ = std::make_unique<data::MemTable>();
}

} // namespace analysis
