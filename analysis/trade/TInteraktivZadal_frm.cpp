// The receivables and payables analysis window: the period, the request of the analysis table,
// the level cycle over the window's local SQL, the accounts and monthly tables and the row
// commands.
#include "analysis/trade/TInteraktivZadal_frm.h"

#include <algorithm>
#include <functional>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/DebtGroupings.h"
#include "analysis/trade/DebtLevelPrint.h"
#include "analysis/trade/DebtLevelTables.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/posting/DebtsAnalysisFill.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

constexpr const char* kDebtLevelFailed = "Справката не може да бъде изпълнена!";
constexpr const char* kDebtProgress = "Попълва таблицата";

} // namespace

TInteraktivZadal_frm::TInteraktivZadal_frm(ui::Component* owner)
    : ui::Form(owner, "TInteraktivZadal_frm"), table_(std::make_unique<data::MemTable>()),
      level_(std::make_unique<data::Query>(sql_)) {
    SetCaption("Анализ на Вземанията");
    SetKeyPreview(true);
    // A remainder here is money, not the orders' quantity of the same name.
    GridBehaviour.SetAmountFields({"Ostatyk", "OstatykVal"});
    BuildPanels();
    BindEvents();
}

TInteraktivZadal_frm::~TInteraktivZadal_frm() {
    DBGrid1.SetDataSet(nullptr);
}

void TInteraktivZadal_frm::BuildPanels() {
    BuildPeriodBox(GroupBox1, Label1, Bdate, Label2, EDate);
    RGVid.SetCaption("Справка по");
    RGVid.SetColumns(3);
    for (int g = 0; g < kDebtGroupingCount; ++g)
        RGVid.Items().Add(DebtGroupingOf(g, 2).Rows.Item);
    RG_Plateni.SetCaption("");
    for (const char* item : {"Всички", "Само платени", "Само неплатени"})
        RG_Plateni.Items().Add(item);
    RG_Plateni.SetItemIndex(0);
    Label3.SetCaption("Филтър дни");
    ComboBox1.SetStyle(ui::ComboStyle::DropDownList);
    for (const std::string& item : DebtDayItems())
        ComboBox1.Items().Add(item);
    ComboBox1.SetItemIndex(0);
    BitBtnSpr.SetCaption("СПРАВКА");
    BitBtnSpr.SetEnabled(false);
    SBBack.SetCaption("Предишна справка");
    SBBack.SetEnabled(false);
    SpeedButton4.SetCaption("Рефреш");
    SpeedButton1.SetCaption("Изчистване на филтрите");
    SpeedButton3.SetCaption("Изчистване само на текущия филтър");
    BuildFilterBox(GroupBox2, LFil);
    ui::RowLayout buttons(Panel2);
    buttons.PlaceFree({{&BitBtnSpr}, {&SBBack}, {&SpeedButton4}, {&SpeedButton1}, {&SpeedButton3}},
                      0);
    ui::RowLayout top(Panel2, buttons.Height());
    const int periodRows = top.RowsFor(GroupBox1.Height());
    const int filterRows = top.RowsFor(GroupBox2.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, periodRows);
    top.PlaceFree({{&GroupBox2, ui::RowLayout::kOwnSize}}, periodRows, 0, filterRows);
    top.PlaceFree({{&RGVid, 54}}, 0, 1, periodRows + filterRows);
    top.PlaceFree({{&RG_Plateni, 18}}, 0, 2, periodRows);
    top.PlaceFree({{&Label3}, {&ComboBox1, 14}}, periodRows, 2);

    Label7.SetCaption("Анализ на Вземанията");
    Label9.SetCaption("Справка по ...");
    SpeedButton2.SetCaption("Търсене");
    BitBtn1.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 40}, {&Label8, 40}, {&SpeedButton2}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 56}, {&BitBtn1, 10}, {&XlsBtn, 8}}, 1);

    DBGrid1.SetReadOnly(true);
    DBGrid1.SetShowRowNumbers(true);
    for (ui::MenuItem* item : {&N1, &N2, &N4, &N5, &N6, &N9, &N8})
        Popup.Items().Add(*item);
    DBGrid1.SetPopupMenu(&Popup);

    const int width = std::max({buttons.Width(), top.Width(), settings.Width()});
    Panel2.SetHeight(buttons.Height() + top.Height());
    Panel3.SetHeight(settings.Height());
    Panel2.SetAlign(ui::Align::Top);
    Panel3.SetAlign(ui::Align::Top);
    DBGrid1.SetAlign(ui::Align::Client);
    SetBounds(0, 0, width, Panel2.Height() + Panel3.Height() + 320);
}

void TInteraktivZadal_frm::BindEvents() {
    OnKeyDown = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        FormKeyDown(s, key, shift);
    };
    OnClose = [this](ui::Component& s, ui::CloseAction& a) { FormClose(s, a); };
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    RGVid.OnClick = [this](ui::Component&) { RGVidClick(); };
    RG_Plateni.OnClick = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    ComboBox1.OnChange = [this](ui::Component&) { RGVidClick(); };
    SBBack.OnClick = [this](ui::Component&) { SBBackClick(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    BindPeriodFields(Bdate, EDate, [this] { BitBtnSpr.SetEnabled(true); });
    DBGrid1.OnClick = [this](ui::Component&) { DBGrid1ClickCell(); };
    DBGrid1.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) { DBGrid1ClickCell(); };
    DBGrid1.OnTitleClick = [this](ui::Component& s, int col) { DBGrid1TitleClick(s, col); };
    DBGrid1.OnDblClick = [this](ui::Component&) { DBGrid1DblClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    N1.OnClick = [this](ui::Component&) { N1Click(); };
    N2.OnClick = [this](ui::Component&) { N2Click(); };
    N4.OnClick = [this](ui::Component&) { N4Click(); };
    N5.OnClick = [this](ui::Component&) { N5Click(); };
    N6.OnClick = [this](ui::Component&) { N6Click(); };
    N8.OnClick = [this](ui::Component&) { N8Click(); };
    N9.OnClick = [this](ui::Component&) { N9Click(); };
}

void TInteraktivZadal_frm::SetVidSpr(const std::string& value) {
    titl = Caption();
    Vid = -1;
    const std::string v = core::UpperCase(core::Trim(value));
    if (v == "ВЗЕМАНИЯ" || v == "PRODAJBI") {
        Vid = 2;
        FeatureNo = 3109;
        Label7.SetCaption("Анализ на Вземанията");
    } else if (v == "ЗАДЪЛЖЕНИЯ" || v == "POKUPKI") {
        Vid = 1;
        FeatureNo = 3110;
        Label7.SetCaption("Анализ на Задълженията");
    }
    GridBehaviour.SetFeatureNo(FeatureNo);
    SetCaption(Label7.Caption());
    titl = Label7.Caption();
}

void TInteraktivZadal_frm::RGVidClick() {
    BitBtnSpr.SetEnabled(true);
    ShowPaidFilter();
}

void TInteraktivZadal_frm::ShowPaidFilter() {
    const int g = RGVid.ItemIndex();
    RG_Plateni.SetVisible(g >= 0 && g < kDebtGroupingCount && DebtGroupingOf(g, 2).PaidFilter);
}

bool TInteraktivZadal_frm::FillTable() {
    ui::ShowProgress(kDebtProgress, 3);
    ++fills_;
    std::string id;
    common::NewSessionId("", id);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    std::string why;
    try {
        if (!common::ConnectedServer().Popylvane_Tabl_IntrktvZadyl(
                "IZadyl" + id, core::Trim(Bdate.Text()), core::Trim(EDate.Text()), Vid, stream,
                size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            rows.reset();
    } catch (const std::exception& e) {
        rows.reset();
        why = e.what();
    }
    ui::CloseProgress();
    if (!rows) {
        ui::ShowPlainMessage(why.empty() ? kDebtLevelFailed : why);
        return false;
    }
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    sql_.Unregister(kDebtsAnalysisSource);
    table_ = std::move(rows);
    sql_.Register(kDebtsAnalysisSource, *table_);
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    return true;
}

std::string TInteraktivZadal_frm::GridOrderText() const {
    const std::string order = GridSortList(DBGrid1);
    return order.empty() ? std::string() : "Order By " + order;
}

bool TInteraktivZadal_frm::BuildLevel(const std::string& order, bool reset) {
    try {
        const DebtGrouping g = DebtGroupingOf(TekSp, Vid);
        if (reset) {
            DBGrid1.SetSortIndicators({});
            AScrool = false;
        }
        GridBehaviour.BeforeClose(shownGrouping_);
        shownGrouping_ = -1;
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        sql_.Unregister(kDebtLevelSource);
        levelTable_.reset();
        const auto days = DebtDayFilter(ComboBox1.Text());
        if (!days)
            throw core::Error("Невалиден филтър дни");
        if (TekSp == kDebtMonths) {
            levelTable_ = MonthlyDebtsTable(*table_, *core::TryStrToDate(BData),
                                            *core::TryStrToDate(EData), Vid);
        } else if (TekSp == kDebtAccounts) {
            LevelQuery q = DebtLevelQuery(TekSp, Vid, *days, 0, History.Filtar);
            RunRendered(*level_, Render(q));
            levelTable_ = NetAccountsLevel(*level_);
            level_->Close();
        }
        if (levelTable_) {
            sql_.Register(kDebtLevelSource, *levelTable_);
            std::string sql = "SELECT * FROM \"" + std::string(kDebtLevelSource) + "\"";
            std::string orderBy;
            for (const OrderColumn& o : ParseOrderText(order)) {
                if (levelTable_->FindField(o.Column) == nullptr)
                    throw core::Error("Колоната " + o.Column + " не е в справката");
                orderBy += (orderBy.empty() ? " ORDER BY \"" : ", \"") + o.Column + "\"" +
                           (o.Descending ? " DESC" : "");
            }
            RunRendered(*level_, {sql + orderBy, {}});
        } else {
            LevelQuery q =
                DebtLevelQuery(TekSp, Vid, *days, RG_Plateni.Visible() ? RG_Plateni.ItemIndex() : 0,
                               History.Filtar);
            if (!order.empty())
                q.OrderBy = ParseOrderText(order);
            RunRendered(*level_, Render(q));
        }
        DBGrid1.SetDataSet(level_.get());
        shownGrouping_ = TekSp;
        Label9.SetCaption(g.Rows.Caption);
        const bool documents = TekSp == 3 || TekSp == 4;
        for (ui::MenuItem* m : {&N1, &N2, &N4, &N5})
            m->SetEnabled(documents);
        N8.SetEnabled(TekSp == 0 || TekSp == 2);
        N8.SetCaption(TekSp == 0   ? "Картотека Контрагенти"
                      : TekSp == 2 ? "Картотека Валута"
                                   : "Картотека");
        DBGrid1.SetMultiSelect(!g.Rows.OneRow);
    } catch (const std::exception&) {
        shownGrouping_ = -1;
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        AScrool = true;
        ui::CloseProgress();
        ui::ShowPlainMessage(kDebtLevelFailed);
        return false;
    }
    SBBack.SetEnabled(!History.Empty());
    if (reset)
        AScrool = true;
    GridBehaviour.AfterOpen(*level_, TekSp, true);
    return true;
}

void TInteraktivZadal_frm::AfterLevelCaptions() {
    const DebtGrouping g = DebtGroupingOf(TekSp, Vid);
    Label10.SetCaption(History.LevelWords());
    Label10.SetHint(Label10.Caption());
    const HistoryEntry* top = History.Top();
    SetCaption(titl + " - " + (top && !top->Names.empty() ? top->Names + "->" : std::string()) +
               g.LevelName);
    LFil.SetCaption(History.Filtar2.empty() ? "Всичко" : History.Filtar2);
    History.AfterLevel();
    Label8.SetCaption("от: " + Bdate.Text() + " до: " + EDate.Text());
    DBGrid1.ClearSelection();
    ui::CloseProgress();
}

void TInteraktivZadal_frm::BitBtnSprClick() {
    const auto period = common::CheckTypedPeriod(Bdate.Text(), EDate.Text());
    if (!period)
        return;
    const core::DateTime b = period->From, e = period->To;
    if (PeriodTooLong(b, e)) {
        ui::ShowPlainMessage("Прекалено дълъг период");
        return;
    }
    if (Vid != 1 && Vid != 2)
        return;
    if (RGVid.ItemIndex() < 0)
        RGVid.SetItemIndex(0);
    BitBtnSpr.SetEnabled(false);
    LeftLevel left{DBGrid1.SortIndicatorsText(), GridOrderText(),
                   DBGrid1.GetDataSet() ? DBGrid1.Row() : 0};
    if (core::Trim(Bdate.Text()) != BData || core::Trim(EDate.Text()) != EData) {
        if (!FillTable()) {
            BitBtnSpr.SetEnabled(true);
            return;
        }
    }
    ui::ShowProgress(kDebtProgress, 5);
    const DrillHistory before = History;
    const int oldTek = TekSp;
    TekSp = RGVid.ItemIndex();
    History.Request(std::to_string(TekSp), left);
    if (TekSp == kDebtMonths)
        History.Filtar.clear();
    if (!BuildLevel("", true)) {
        History = before;
        TekSp = oldTek;
        BitBtnSpr.SetEnabled(true);
        return;
    }
    AfterLevelCaptions();
}

void TInteraktivZadal_frm::SBBackClick() {
    const DrillHistory before = History;
    const auto restore = History.Back();
    if (!restore)
        return;
    ui::ShowProgress(kDebtProgress, 5);
    int mask = 0;
    const int g = EntryGrouping(restore->Grouping, mask);
    RGVid.SetItemIndex(g);
    ShowPaidFilter();
    const int oldTek = TekSp;
    TekSp = g;
    if (!BuildLevel(restore->Left.Order, true)) {
        History = before;
        TekSp = oldTek;
        return;
    }
    const DebtGrouping grouping = DebtGroupingOf(TekSp, Vid);
    Label10.SetCaption(History.LevelWords());
    Label10.SetHint(Label10.Caption());
    const HistoryEntry* top = History.Top();
    SetCaption(titl + " - " + (top && !top->Names.empty() ? top->Names + "->" : std::string()) +
               grouping.LevelName);
    DBGrid1.SetSortIndicatorsText(restore->Left.Sort);
    if (level_->Active() && level_->RecordCount() > 0)
        level_->SetRecNo(std::min(restore->Left.Row + 1, level_->RecordCount()));
    History.AfterBack();
    LFil.SetCaption("Всичко");
    Label8.SetCaption("от: " + Bdate.Text() + " до: " + EDate.Text());
    BitBtnSpr.SetEnabled(false);
    ui::CloseProgress();
}

void TInteraktivZadal_frm::SpeedButton4Click() {
    RefreshKeepingSort(DBGrid1, BData, EData, [this] { BitBtnSprClick(); });
}

void TInteraktivZadal_frm::SpeedButton1Click() {
    ClearAllFilters(History, LFil);
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivZadal_frm::SpeedButton3Click() {
    ClearCurrentFilter(History, LFil, Label10);
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivZadal_frm::SpeedButton2Click() {
    GridBehaviour.Search([this] { SpeedButton3Click(); });
    SS = GridBehaviour.SearchText();
}

void TInteraktivZadal_frm::ApplyRowSelection() {
    if (!AScrool || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const DebtGrouping g = DebtGroupingOf(TekSp, Vid);
    if (g.Rows.Row == RowKind::None) {
        LFil.SetCaption(*TakeSelection(History, g.Rows, {}));
        return;
    }
    std::vector<std::string> shown;
    for (const ui::DBGridColumn& c : DBGrid1.ShownColumns())
        shown.push_back(c.FieldName);
    const std::string hidden = DebtHiddenFieldWarning(TekSp, shown);
    if (!hidden.empty())
        ui::ShowPlainMessage(hidden);
    const RowSelection sel = SelectRows(g.Rows, *level_, RowsMeant(DBGrid1, *level_), 0, 0);
    if (const auto words = TakeSelection(History, g.Rows, sel))
        LFil.SetCaption(*words);
}

void TInteraktivZadal_frm::DBGrid1ClickCell() {
    ApplyRowSelection();
}

void TInteraktivZadal_frm::DBGrid1TitleClick(ui::Component&, int col) {
    if (TekSp < 0)
        return;
    SortByTitle(DBGrid1, col, [this] { return BuildLevel(GridOrderText(), false); });
}

void TInteraktivZadal_frm::DBGrid1DblClick() {
    if (DBGrid1.Row() > 0)
        N1Click();
}

void TInteraktivZadal_frm::BitBtn1Click() {
    if (TekSp < 0 || !level_->Active())
        return;
    const DebtPrintTitles t{Label7.Caption(), Label9.Caption(), Label8.Caption(), Label10.Caption(),
                            ComboBox1.Text()};
    RunAnalysisCommand([&] { PrintDebtLevel(*level_, DBGrid1, t, RazpolStr); });
}

bool TInteraktivZadal_frm::CurrentRowDocument(AnalysisDocument& doc) {
    if ((TekSp != 3 && TekSp != 4) || !level_->Active() || level_->RecordCount() == 0)
        return false;
    // The invoice's own document at grouping 3, the payment at grouping 4.
    const bool invoice = TekSp == 3;
    data::Field* ned = level_->FindField(invoice ? "Ned_D" : "NED");
    data::Field* no = level_->FindField(invoice ? "N_Fra" : "NDoc");
    data::Field* sar1 = level_->FindField(invoice ? "Sar1F" : "Sar1");
    data::Field* sar2 = level_->FindField(invoice ? "Sar2F" : "Sar2");
    data::Field* date = level_->FindField(invoice ? "DataF" : "DataDok");
    if (!ned || !no || !sar1 || !sar2 || !date || date->IsNull())
        return false;
    doc.NED = ned->AsInteger();
    doc.No_Dok = no->AsString();
    doc.Sar1 = sar1->AsLargeInt();
    doc.Sar2 = sar2->AsLargeInt();
    doc.Data = date->AsDateTime();
    // Reversed already or not, as the level's own rows tell.
    data::Field* storno = level_->FindField("BelStorno");
    doc.BelStorno = storno ? storno->AsInteger() : 0;
    return doc.NED != 0;
}

void TInteraktivZadal_frm::N1Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Print, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivZadal_frm::N2Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Entries, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivZadal_frm::N4Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Reverse, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivZadal_frm::N5Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Extract, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivZadal_frm::N6Click() {
    if (TekSp >= 0)
        GridBehaviour.ChooseColumns(TekSp);
}

void TInteraktivZadal_frm::N8Click() {
    RunAnalysisCommand([&] {
        ShowRowCatalogue(*level_, TekSp, {{0, 777, "ID_Klient"}, {2, 711, "Vid_Valuta"}}, Commands);
    });
}

void TInteraktivZadal_frm::N9Click() {
    GridBehaviour.ResetColumnSettings(kDebtGroupingCount);
}

void TInteraktivZadal_frm::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    if (AnalysisWindowKey(*this, key, Bdate, EDate, BitBtnSpr.Enabled(),
                          [this] { BitBtnSprClick(); }))
        return;
    if (key == 'F' && (shift & ui::ssCtrl) != 0)
        SpeedButton2Click();
    else if (key == ui::VK_F3)
        GridBehaviour.FindNext([this] { SpeedButton3Click(); });
}

void TInteraktivZadal_frm::FormClose(ui::Component&, ui::CloseAction& action) {
    GridBehaviour.BeforeClose(shownGrouping_);
    shownGrouping_ = -1;
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    sql_.Unregister(kDebtLevelSource);
    sql_.Unregister(kDebtsAnalysisSource);
    levelTable_.reset();
    table_ = std::make_unique<data::MemTable>();
    action = ui::CloseAction::Free;
}

} // namespace analysis
