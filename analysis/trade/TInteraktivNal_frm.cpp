// The stock availability analysis window: the period, the request of the stock table, the level
// cycle over the window's local SQL, the price-list valuation, the cross table and the totals.
#include "analysis/trade/TInteraktivNal_frm.h"

#include <algorithm>
#include <map>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/StockPrint.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "common/Tokens.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/FixedCodeAsks.h"
#include "reports/stock/MaterialCardByTransactions.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// Runs a drill-down window over the stock of one period. A request makes FillStock fetch one table
// from the server, and BuildLevel then turns it into the level that TekSp names: by local SQL, as
// a cross table, or as a documents card built for one warehouse and one material. Selected rows
// write the history path and the IDSkl and IDMat codes which that card needs, so both must be
// chosen before the documents level is asked for. DataB and DataE name the period the table was
// loaded for, and a non-empty PriceList means the material level is valued by that list.
constexpr const char* kStockFailed = "Справката не може да бъде изпълнена!";
constexpr const char* kStockProgress = "Попълва таблицата";
constexpr int kStockClientHeight = 740;

// Half-even rounding to the decimals, shown as plain number text.
std::string StockTotal(const data::Value& v, int decimals, const std::string& empty) {
    return TotalText(v, decimals, empty);
}

// The descriptor is built once, on the first call, and lives until the program ends, so the
// returned reference stays valid for every window made from it. The catalogue entries pair a level
// with the field that holds its code, for example kStockMaterial with ID_Mat.
const DrillDownKind& StockKind() {
    static const DrillDownKind kind{
        .Name = "TInteraktivNal_frm",
        .Title = "Анализ на Наличностите",
        .Menu =
            {{"N1", "Отпечатване на документа", DrillCommand::PrintPosted, {kStockDocuments}},
             {"N2", "Счетоводни статии на  документа", DrillCommand::Entries, {kStockDocuments}},
             {"N6", "Активни колони", DrillCommand::Columns, {}},
             {"N11", "Нулиране на подреждането на колоните", DrillCommand::ResetColumns, {}},
             {"N8", "Картотеки", DrillCommand::Catalogue, {}}},
        .Catalogues = {{kStockWarehouse, 756, "ID_Sklad", "Картотека Складове"},
                       {kStockMaterial, 755, "ID_Mat", "Картотека Стоки"}},
        .Groupings = kStockLevelCount,
        .SettingsPanel = false,
        .LimitPeriod = false,
        .EmptyPathArrow = true,
        .BackProgress = false,
        .SearchKeys = false};
    return kind;
}

} // namespace

// The order of the steps matters. Both panels are built first because the window's size is
// computed from their measured width and height. The initial values are set before BindEvents, so
// the handlers bound there do not run during the setup.
TInteraktivNal_frm::TInteraktivNal_frm(ui::Component* owner) : DrillDownWindow(owner, StockKind()) {
    GridBehaviour.SetFeatureNo(3105);
    const int topHeight = BuildTopPanel();
    BuildTotalsPanel();
    const int width = std::max(Panel2.Width(), Panel1.Width());
    // The grid gets what 740 leaves after the two panels, held between 160 and 320. With panels of
    // 250 and 130 pixels 360 is left and 320 is used; with 400 and 220 only 120 is left and 160 is
    // used.
    const int gridHeight = std::clamp(kStockClientHeight - topHeight - Panel1.Height(), 160, 320);
    Panel2.SetAlign(ui::Align::Top);
    Panel1.SetAlign(ui::Align::Bottom);
    DBGrid1.SetAlign(ui::Align::Client);
    SetWidth(width);
    SetHeight(topHeight + gridHeight + Panel1.Height());
    ClearTotals();
    BindEvents();
    std::string id;
    common::NewSessionId("", id);
    ISession = id;
    ReadUserRestriction();
    // No click has happened yet, so the dependent controls are brought in line with the initial
    // choices by a direct call.
    FilterVisibility();
}

// Returns the panel's height for the constructor. The order of the items carries meaning: the
// index in RGVid is compared with the kStock constants, and the index in RGDoc goes into the query
// options and, plus one, into the documents card.
int TInteraktivNal_frm::BuildTopPanel() {
    BuildCommonControls();
    for (const std::string& item : StockLevelItems())
        RGVid.Items().Add(item);
    RGVid.SetColumns(3);
    RGVid.SetItemIndex(0);
    RGDoc.SetCaption("Тип мат.");
    for (const char* item : {"Материал", "Стоки", "Продукция", "Незавърш. произв.", "Всички"})
        RGDoc.Items().Add(item);
    RGDoc.SetColumns(2);
    // Index 4 is "Всички", all material types. CanRequest refuses it for the documents level.
    RGDoc.SetItemIndex(4);
    CB_Kol2.SetCaption("Втора мярка");
    Partidi.SetCaption("Без партиди");
    CB_Kol0.SetCaption("Без 0 количества");
    CB_Sum0.SetCaption("Без 0 суми");
    CB_Kol_Min.SetCaption("Отрицателна наличност");
    CB_VOborot.SetCaption("Без вътрешен оборот");
    CB_Filtar.SetCaption("Филър код.");
    CB_Filtar_text.SetCaption("Филър текст");
    CenListaBnt.SetCaption("Ценова листа");
    CenListaBnt.SetVisible(false);
    ui::RowLayout filter(GroupBox2, 20);
    filter.PlaceFree({{&LFil, 40}}, 0);
    filter.SizeToFit(GroupBox2);
    ui::Font bold = Label7.GetFont();
    bold.Bold = true;
    Label7.SetFont(bold);

    ui::RowLayout top(Panel2);
    top.PlaceFree({{&BitBtnSpr}, {&SBBack}, {&SpeedButton1}, {&SpeedButton3}, {&SpeedButton2}}, 0);
    // The period and the filter stand one under the other in the first column, so their heights
    // are turned into row counts and the two radio groups beside them span the sum. With 2 and 3
    // rows the period starts at row 1, the filter at row 3, and r, the first free row below, is 6.
    const int periodRows = top.RowsFor(GroupBox1.Height());
    const int filterRows = top.RowsFor(GroupBox2.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 1, 0, periodRows);
    top.PlaceFree({{&GroupBox2, ui::RowLayout::kOwnSize}}, 1 + periodRows, 0, filterRows);
    top.PlaceFree({{&RGVid, 56}}, 1, 1, periodRows + filterRows);
    top.PlaceFree({{&RGDoc, 30}}, 1, 2, periodRows + filterRows);
    const int r = 1 + periodRows + filterRows;
    top.PlaceFree({{&CB_Kol2}, {&Partidi}, {&CB_Kol0}, {&CB_Sum0}, {&CB_Kol_Min}, {&CB_VOborot}},
                  r);
    top.PlaceFree({{&CB_Filtar}, {&CB_Filtar_text}, {&Edit_Kod, 20}, {&CenListaBnt}}, r + 1);
    top.PlaceFree({{&Label7, 40}, {&Label8, 40}}, r + 2);
    top.PlaceFree({{&Label9, 40}, {&Label10, 60}}, r + 3);
    top.SizeToFit(Panel2);
    return Panel2.Height();
}

// The totals form a small grid: sums in row 1, quantities in row 2, and one column per balance.
// The three arrays must keep the same order, since index c ties a heading to its sum and its
// quantity.
void TInteraktivNal_frm::BuildTotalsPanel() {
    for (ui::Edit* e : {&NS, &PrS, &RzS, &KS, &NK, &PrK, &RzK, &KK, &CS})
        e->SetReadOnly(true);
    BitBtn1.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    CsvBtn.SetCaption("CSV");
    CsvBtn.SetHint("Експорт в Excel");
    constexpr int kCell = 14;
    LAll.SetCaption("ВСИЧКО");
    LNS.SetCaption("Начално салдо");
    LPrS.SetCaption("Приход");
    LRzS.SetCaption("Разход");
    LKS.SetCaption("Крайно салдо");
    LSuma.SetCaption("Сума");
    LKol.SetCaption("Количество");
    L_CS.SetCaption("Сума по ценова листа");
    // A column per balance: its heading over its value and its quantity.
    ui::RowLayout sums(GBSums, 16);
    sums.PlaceFree({{&LAll}}, 0);
    sums.PlaceFree({{&LSuma}}, 1);
    sums.PlaceFree({{&LKol}}, 2);
    ui::Label* const heads[] = {&LNS, &LPrS, &LRzS, &LKS};
    ui::Edit* const values[] = {&NS, &PrS, &RzS, &KS};
    ui::Edit* const quantities[] = {&NK, &PrK, &RzK, &KK};
    for (int c = 0; c < 4; ++c) {
        sums.PlaceFree({{values[c], kCell}}, 1, c + 1);
        sums.PlaceFree({{quantities[c], kCell}}, 2, c + 1);
    }
    // The headings once the columns have their widths.
    for (int c = 0; c < 4; ++c)
        sums.PlaceFree({{heads[c]}}, 0, c + 1);
    sums.PlaceFree({{&L_CS}, {&CS, kCell}}, 3, 1);
    sums.SizeToFit(GBSums);
    ui::RowLayout panel(Panel1);
    panel.PlaceFree({{&GBSums, ui::RowLayout::kOwnSize}}, 0, 0, panel.RowsFor(GBSums.Height()));
    panel.PlaceFree({{&BitBtn1, 10}, {&XlsBtn, 8}, {&CsvBtn, 6}}, 0, 1);
    panel.SizeToFit(Panel1);
    // These two are hidden after the layout has been measured with them. BuildLevel shows them
    // again when the material level is valued by a price list.
    L_CS.SetVisible(false);
    CS.SetVisible(false);
}

// A changed condition rebuilds nothing by itself. It enables BitBtnSpr, and the controls are read
// by Options when a level is next built, so the grid keeps showing the old conditions until then.
void TInteraktivNal_frm::BindEvents() {
    BindCommonEvents();
    RGVid.OnClick = [this](ui::Component&) { RGVidClick(); };
    RGDoc.OnClick = [this](ui::Component&) { RGVidClick(); };
    CenListaBnt.OnClick = [this](ui::Component&) { CenListaBntClick(); };
    CB_Filtar.OnClick = [this](ui::Component&) { FilterBoxClick(CB_Filtar); };
    CB_Filtar_text.OnClick = [this](ui::Component&) { FilterBoxClick(CB_Filtar_text); };
    for (ui::CheckBox* c : {&Partidi, &CB_Kol0, &CB_Sum0, &CB_Kol_Min, &CB_VOborot, &CB_Kol2})
        c->OnClick = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    Edit_Kod.OnChange = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    BindPeriodFields(Bdate, EDate, [this] { BitBtnSpr.SetEnabled(true); });
    // A double click opens the material's card.
    DBGrid1.OnDblClick = [this](ui::Component&) {
        // The click goes through the menu item, so the double click and the menu run the same
        // command.
        if (TekSp == kStockMaterial)
            N8.Click();
    };
    // The price-list value of a material on promotion is red.
    DBGrid1.OnGetCellStyle = [this](ui::DBGrid& grid, int row, const std::string& field,
                                    ui::DBGridCellStyle& style) {
        // The cheap tests come first because this handler is asked about single cells. Outside a
        // priced material level nothing is read from the row.
        if (row < 0 || TekSp != kStockMaterial || PriceList.empty() || field != "Suma")
            return;
        // An exception while reading the flag leaves the cell in its normal colour instead of
        // escaping into the drawing of the grid.
        try {
            if (core::Trim(grid.FieldTextAt(row, "NevPromo")) == "1")
                style.FontColor = ui::clRed;
        } catch (const std::exception&) {
        }
    };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    CsvBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportCsv(); };
}

// The user's warehouses (the first value of the session's filter), unless the firm lifts them.
void TInteraktivNal_frm::ReadUserRestriction() {
    // An empty FilSkl means no restriction. That is why the list is cleared first and both early
    // exits, the lifting setting and the missing filter, simply leave it empty.
    const common::ClientSession& session = common::CurrentSession();
    FilSkl.clear();
    if (common::ReadBoolSetting(5, 50, 555, 105) || session.UserFilter.empty())
        return;
    // Codes are trimmed and blank items dropped, so "1, 2,," gives the two codes "1" and "2". A
    // blank item kept here would make the list non-empty and so look like a restriction.
    for (const std::string& code : core::Split(common::LookupToken(session.UserFilter, 0), ','))
        if (!core::Trim(code).empty())
            FilSkl.push_back(core::Trim(code));
}

// Each kind of level has its own dataset, and TekSp tells which one counts. The result is null
// while that dataset has not been built or is not open, so callers must test it before use.
data::DataSet* TInteraktivNal_frm::LevelRows() {
    if (TekSp == kStockCross)
        return cross_.get();
    if (TekSp == kStockDocuments)
        return docs_ && docs_->Active() ? docs_.get() : nullptr;
    return level_->Active() ? level_.get() : nullptr;
}

// Collects the controls and the window's state into one value, so that the totals query and the
// level query of a single build work under the same conditions.
StockLevelOptions TInteraktivNal_frm::Options() const {
    StockLevelOptions o;
    // A negative index, when no type is chosen, becomes 0, the first type.
    o.Tip = std::max(0, RGDoc.ItemIndex());
    o.Kol0 = CB_Kol0.Checked();
    o.Sum0 = CB_Sum0.Checked();
    o.KolMin = CB_Kol_Min.Checked();
    o.VOborot = CB_VOborot.Checked();
    o.Kol2 = CB_Kol2.Checked();
    o.Partidi = Partidi.Checked();
    o.Sums = PokaziSumi;
    o.ZaivKol = ZaivKol;
    o.PriceList = !PriceList.empty();
    // The code filter counts only while its edit box is visible; otherwise CodeFilter keeps its
    // default although CodeText is still copied. 1 stands for the code box and 2 for the text box,
    // and 1 wins if both are checked.
    if (Edit_Kod.Visible())
        o.CodeFilter = CB_Filtar.Checked() ? 1 : CB_Filtar_text.Checked() ? 2 : 0;
    o.CodeText = Edit_Kod.Text();
    o.Warehouses = FilSkl;
    return o;
}

// Visibility here affects results, not only looks. Options ignores the code filter when Edit_Kod
// is hidden, so choosing a grouping other than materials switches the filter off while its text
// and check marks remain for later.
void TInteraktivNal_frm::FilterVisibility() {
    const int g = RGVid.ItemIndex();
    CB_Filtar.SetVisible(g == kStockMaterial);
    CB_Filtar_text.SetVisible(g == kStockMaterial);
    Partidi.SetVisible(g == kStockMaterial || g == kStockCross);
    Edit_Kod.SetVisible(g == kStockMaterial && (CB_Filtar.Checked() || CB_Filtar_text.Checked()));
    // The price list button is offered for types 1 and 2, "Стоки" and "Продукция", and only at the
    // material grouping.
    const int t = RGDoc.ItemIndex();
    CenListaBnt.SetVisible((t == 1 || t == 2) && g == kStockMaterial);
}

void TInteraktivNal_frm::RGVidClick() {
    BitBtnSpr.SetEnabled(true);
    FilterVisibility();
}

// The two boxes exclude each other, yet both may be off. Only a box that has just been checked
// clears the other, so if clearing raises a click of its own, that nested call finds an unchecked
// box and does not switch anything back.
void TInteraktivNal_frm::FilterBoxClick(ui::CheckBox& clicked) {
    if (clicked.Checked()) {
        ui::CheckBox& other = &clicked == &CB_Filtar ? CB_Filtar_text : CB_Filtar;
        other.SetChecked(false);
    }
    FilterVisibility();
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivNal_frm::ClearTotals() {
    for (ui::Edit* e : {&NS, &PrS, &RzS, &KS, &CS})
        e->SetText("0.00");
    for (ui::Edit* e : {&NK, &PrK, &RzK, &KK})
        e->SetText("0.000");
}

// Dates are compared as text in the form DateToStr gives, which is the form FillTable stores. The
// count of fills covers the first request: DataB and DataE start as "01.01.2000", so a request for
// exactly that day would otherwise look already loaded.
bool TInteraktivNal_frm::TableStale(const common::TypedPeriod& period) {
    return core::DateToStr(period.From) != DataB || core::DateToStr(period.To) != DataE ||
           Fills() == 0;
}

bool TInteraktivNal_frm::FillTable(const common::TypedPeriod& period) {
    if (!FillStock(period.From, period.To)) {
        ClearTotals();
        ui::ShowPlainMessage(kStockFailed);
        return false;
    }
    // The period is recorded only after a successful fill, so after a failure the two fields still
    // name the period of the last table that was loaded.
    DataB = core::DateToStr(period.From);
    DataE = core::DateToStr(period.To);
    return true;
}

// Loads into a local table and hands it over through TakeTable as the last stage, so a refused or
// failed call leaves the previous table in place. Each attempt uses a new session id, which
// BuildDocuments later passes on when it builds the card.
bool TInteraktivNal_frm::FillStock(core::DateTime from, core::DateTime to) {
    ui::ShowProgress(kStockProgress, 3);
    CountFill();
    std::string id;
    common::NewSessionId("", id);
    ISession = id;
    ui::StepProgress(3, 1);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ordered = false;
    std::unique_ptr<data::MemTable> rows;
    try {
        // A false result leaves rows null without an exception. The progress form is closed on
        // both ways out, before any message is shown.
        if (common::ConnectedServer().Popylva_Tabl_InterNal(ISession, core::DateToStr(from),
                                                            core::DateToStr(to), ordered, "", "",
                                                            stream, size, idx))
            rows = StreamTable(stream, size, idx);
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    if (!rows)
        return false;
    TakeTable(std::move(rows), kStockSource);
    // The new table has not been valued by any list. If PriceList kept its old name, the material
    // level would ask for list totals that this table was not filled with.
    ZaivKol = ordered;
    PriceList.clear();
    return true;
}

// The stock table's EdCena, Suma and Promo from the list's prices; false after the message when
// the list cannot be read.
bool TInteraktivNal_frm::FillPrices(const std::string& list) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> prices;
    try {
        // The list code and the end of the loaded period travel as one text joined by "#": list
        // "3" with the initial DataE is sent as "3#01.01.2000".
        if (common::ConnectedServer().Popylva_EdCena_InterNal(ISession, list + "#" + DataE, stream,
                                                              size, idx))
            prices = StreamTable(stream, size, idx);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    if (!prices) {
        ui::ShowPlainMessage(kStockFailed);
        return false;
    }
    // The price rows are read by position: code, price, promotion flag. Codes are trimmed here and
    // at the lookup, so padding cannot prevent a match, and if a code comes twice the later row
    // wins.
    std::map<std::string, std::pair<double, std::int64_t>> byCode;
    for (prices->First(); !prices->Eof(); prices->Next())
        byCode[core::Trim(prices->Fields(0).AsString())] = {prices->Fields(1).AsFloat(),
                                                            prices->Fields(2).AsInteger()};
    data::MemTable& t = *table_;
    data::Field& mat = t.FieldByName("ID_Mat");
    data::Field& krk = t.FieldByName("KrK");
    for (t.First(); !t.Eof(); t.Next()) {
        // A material missing from the list is written with zeros rather than skipped, so no price
        // of an earlier list survives in its row. With a price of 2.5 and a KrK of 4, Suma becomes
        // 10.
        const auto it = byCode.find(core::Trim(mat.AsString()));
        const double price = it == byCode.end() ? 0 : it->second.first;
        t.Edit();
        t.FieldByName("EdCena").SetAsFloat(price);
        t.FieldByName("Suma").SetAsFloat(price * krk.AsFloat());
        t.FieldByName("Promo").SetAsInteger(it == byCode.end() ? 0 : it->second.second);
        t.Post();
    }
    // The rows were changed directly in the table, so the local SQL is synchronised before
    // BuildLevel queries them.
    sql_.Sync();
    return true;
}

std::string TInteraktivNal_frm::GridOrderText() const {
    return GridSortList(DBGrid1, ",");
}

// shownGrouping_ remembers which level's columns are in the grid. BuildLevel gives it to
// BeforeClose when the next level replaces this one, by which time TekSp may already name another
// level.
void TInteraktivNal_frm::ShowLevel(data::DataSet& level) {
    DBGrid1.SetDataSet(&level);
    GridBehaviour.AfterOpen(level, TekSp, false);
    shownGrouping_ = TekSp;
}

// Builds the level TekSp names and returns false if it could not. The grid behaviour is told
// first, then the grid is detached, and only then are the queries closed, so the grid does not
// point at a closed dataset. With reset false, as after a change of the price list, the sort marks
// of the grid are kept.
bool TInteraktivNal_frm::BuildLevel(const std::string& order, bool reset) {
    const StockLevelOptions o = Options();
    // The level on screen stays when the documents cannot be shown.
    if (TekSp == kStockDocuments && !BuildDocuments())
        return false;
    try {
        if (reset) {
            DBGrid1.SetSortIndicators({});
            // While AScrool is false, ApplyRowSelection ignores the cursor, so moves made during
            // loading do not alter the path. It is raised again at the end of a successful build.
            AScrool = false;
        }
        ClearTotals();
        GridBehaviour.BeforeClose(shownGrouping_);
        // Until ShowLevel runs, no level's columns count as shown, so an exception in between
        // leaves -1 here and not the level that was closed.
        shownGrouping_ = -1;
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        totals_->Close();
        if (TekSp == kStockDocuments) {
            ShowLevel(*docs_);
        } else if (TekSp == kStockCross) {
            // The grid has already been detached above, so replacing cross_ frees a table the grid
            // no longer uses.
            cross_ = BuildStockCrossTable(sql_, o, History.Filtar,
                                          common::CurrentSession().QuantityMask);
            ShowLevel(*cross_);
        } else {
            std::vector<OrderColumn> by;
            // The order text is split back into names and directions: "Kol DESC, Ime" gives Kol
            // descending and Ime ascending. The suffix is tested with its leading space, so a name
            // that merely ends in DESC is left whole.
            for (const std::string& item : core::Split(order, ',')) {
                std::string name = core::Trim(item);
                const bool desc = name.size() > 5 && name.substr(name.size() - 5) == " DESC";
                if (desc)
                    name = core::Trim(name.substr(0, name.size() - 5));
                if (!name.empty())
                    by.push_back({name, desc});
            }
            // The totals have a query of their own, run with the same options and path as the
            // level's query below, so both describe the same rows.
            RunRendered(*totals_, StockTotalsSql(TekSp, o, History.Filtar));
            NK.SetText(StockTotal(totals_->FieldByName("NK").AsValue(), 3, "0.000"));
            PrK.SetText(StockTotal(totals_->FieldByName("PrK").AsValue(), 3, "0.000"));
            RzK.SetText(StockTotal(totals_->FieldByName("RzK").AsValue(), 3, "0.000"));
            KK.SetText(StockTotal(totals_->FieldByName("KK").AsValue(), 3, "0.000"));
            // When sums are off, the boxes keep the zeros written by ClearTotals, and the loop at
            // the end hides them.
            if (o.Sums) {
                NS.SetText(StockTotal(totals_->FieldByName("NS").AsValue(), 2, "0.00"));
                PrS.SetText(StockTotal(totals_->FieldByName("PrS").AsValue(), 2, "0.00"));
                RzS.SetText(StockTotal(totals_->FieldByName("RzS").AsValue(), 2, "0.00"));
                KS.SetText(StockTotal(totals_->FieldByName("KS").AsValue(), 2, "0.00"));
            }
            // CLista is read only when a price list is set and the level is the materials; at
            // other SQL levels its box and label are hidden.
            const bool priced = o.PriceList && TekSp == kStockMaterial;
            if (priced)
                CS.SetText(StockTotal(totals_->FieldByName("CLista").AsValue(), 2, "0.00"));
            L_CS.SetVisible(priced);
            CS.SetVisible(priced);
            RunRendered(*level_, StockLevelSql(TekSp, o, History.Filtar, by));
            ShowLevel(*level_);
        }
    } catch (const std::exception&) {
        // Some totals may already have been written before the failure, so they are cleared rather
        // than left beside a grid without rows.
        ClearTotals();
        LevelFailed();
        return false;
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&NS), static_cast<ui::Control*>(&PrS),
                           static_cast<ui::Control*>(&RzS), static_cast<ui::Control*>(&KS),
                           static_cast<ui::Control*>(&LSuma)})
        c->SetVisible(PokaziSumi);
    Label9.SetCaption(StockLevelCaption(TekSp));
    SBBack.SetEnabled(!History.Empty());
    EnableCommands();
    // Several rows can be marked only at the warehouse level.
    DBGrid1.SetMultiSelect(TekSp == kStockWarehouse);
    if (reset)
        AScrool = true;
    return true;
}

// The documents that moved the chosen material in the chosen warehouse over the table's period;
// false after the message when the card cannot be built or lacks its index record.
bool TInteraktivNal_frm::BuildDocuments() {
    // The period is taken from the loaded table, not from the date fields, which the user may have
    // changed since.
    const auto from = core::TryStrToDate(DataB);
    const auto to = core::TryStrToDate(DataE);
    auto rows = std::make_unique<data::MemTable>();
    // The tests run from left to right, so the card is not built without two valid dates and both
    // codes. The type is the item's index plus one: "Стоки", index 1, is passed as 2.
    if (!from || !to || IDSkl.empty() || IDMat.empty() ||
        !stock::BuildMaterialCardByTransactions(IDMat, IDSkl, RGDoc.ItemIndex() + 1, *from, *to,
                                                false, 0, ISession, *rows, Partidi.Checked())) {
        ui::ShowPlainMessage(kStockFailed);
        return false;
    }
    rows->Last();
    const data::Field* ned = rows->FindField("NED");
    // The last row of the card must be the index record, marked by NED equal to -1. An empty card
    // or a missing NED field is treated in the same way as a missing record.
    if (rows->RecordCount() == 0 || ned == nullptr || ned->AsLargeInt() != -1) {
        ui::ShowPlainMessage("Не е намерен индексиращ НЕД!");
        return false;
    }
    // The index record is not a document, so it is removed before the rows are shown. This has to
    // come before the ordering below, which could move the record away from the end.
    rows->Delete();
    rows->SetIndexFieldNames("DataSch;Sar1");
    rows->First();
    // docs_ is replaced only when everything has succeeded, so an earlier card survives a failed
    // attempt.
    docs_ = std::move(rows);
    return true;
}

// The documents card is built for one material type, so "Всички" cannot be combined with the
// documents grouping. Stopping here keeps that choice away from BuildDocuments.
bool TInteraktivNal_frm::CanRequest() {
    if (RGVid.ItemIndex() == kStockDocuments && RGDoc.ItemIndex() == 4) {
        ui::ShowPlainMessage("Не е избран тип материал.");
        return false;
    }
    return true;
}

// DocumentsItem reads the path text in LFil, so it runs after the base class has finished with the
// level. The two speed button handlers below follow the same order.
void TInteraktivNal_frm::AfterLevel() {
    DrillDownWindow::AfterLevel();
    DocumentsItem();
}

void TInteraktivNal_frm::BackToGrouping(int grouping, int mask) {
    DrillDownWindow::BackToGrouping(grouping, mask);
    // The prices stay in the table, but after going back the levels are no longer valued by them
    // until a list is chosen again.
    PriceList.clear();
}

std::string TInteraktivNal_frm::LevelName() const {
    return StockLevelName(TekSp);
}

void TInteraktivNal_frm::SpeedButton1Click() {
    DrillDownWindow::SpeedButton1Click();
    DocumentsItem();
}

void TInteraktivNal_frm::SpeedButton3Click() {
    DrillDownWindow::SpeedButton3Click();
    DocumentsItem();
}

// The stock and cross levels only sort by a title.
void TInteraktivNal_frm::DBGrid1TitleClick(int col) {
    if (TekSp <= kStockType)
        DrillDownWindow::DBGrid1TitleClick(col);
}

// "Документи" is offered once the path holds a warehouse and a material.
void TInteraktivNal_frm::DocumentsItem() {
    // The path's text is the only thing examined, so the two words must stay the same as those the
    // row selection writes into it.
    const std::string path = LFil.Caption();
    const bool both =
        path.find("Склад:") != std::string::npos && path.find("Материал:") != std::string::npos;
    // kStockDocuments is both a level number and the position of the optional last item. A count
    // equal to it therefore means the item is absent, and a larger count means it is there. The
    // item is not removed while the documents themselves are on screen.
    const int n = RGVid.Items().Count();
    if (both && n == kStockDocuments)
        RGVid.Items().Add(StockLevelName(kStockDocuments));
    else if (!both && n > kStockDocuments && TekSp != kStockDocuments)
        RGVid.Items().Delete(kStockDocuments);
}

// Turns the marked rows into the pending step of the path. Nothing happens while a level is
// loading, before the first level, or on a level without rows.
void TInteraktivNal_frm::ApplyRowSelection() {
    data::DataSet* ds = Level();
    if (!AScrool || TekSp < 0 || ds == nullptr || ds->RecordCount() == 0)
        return;
    // Levels numbered above kStockType do not narrow by rows, so a selection there counts as
    // choosing the total.
    if (TekSp > kStockType) {
        History.ClickTotal();
        LFil.SetCaption("Всичко");
        return;
    }
    const StockSelection sel =
        SelectStockRows(TekSp, Partidi.Checked(), *ds, DBGrid1.SelectedRows());
    // A code is replaced only when the selection supplies one. A warehouse chosen at one level is
    // thus still known when a material is chosen at the next, and the documents card needs the
    // pair.
    if (!sel.Warehouse.empty())
        IDSkl = sel.Warehouse;
    if (!sel.Material.empty())
        IDMat = sel.Material;
    History.Select(sel.Path, sel.Words, sel.Name);
    if (!History.Filtar.empty())
        LFil.SetCaption(History.PendingWords());
    DocumentsItem();
}

// Values the material level by a list the user picks. The table must have been requested before,
// and cancelling or choosing a blank list changes nothing.
void TInteraktivNal_frm::CenListaBntClick() {
    if (TekSp != kStockMaterial || Fills() == 0)
        return;
    std::string list;
    if (!reporting::AskPriceKind("По ценова листа ...", list) || core::Trim(list).empty())
        return;
    if (!FillPrices(core::Trim(list)))
        return;
    // The name is stored only after the prices are in the table, because Options takes a non-empty
    // PriceList as a sign that the level can be valued.
    PriceList = core::Trim(list);
    BuildLevel(GridOrderText(), false);
}

// Before the documents level has been built for the first time docs_ is null, and the answer is
// that there is no current document.
bool TInteraktivNal_frm::CurrentRowDocument(AnalysisDocument& doc) {
    return docs_ && CurrentDocument(*docs_, doc, "DataSch");
}

void TInteraktivNal_frm::BitBtn1Click() {
    data::DataSet* ds = Level();
    if (ds == nullptr)
        return;
    PrintStockLevel(*ds, DBGrid1,
                    {Label7.Caption(), Label8.Caption(), Label9.Caption(), Label10.Caption(), {}});
}

} // namespace analysis
