// The realisation analysis window: the period, the request of the realisation table, the level
// cycle over the window's local SQL, the totals and the row commands.
#include "analysis/trade/TInteraktivRealiz_frm.h"

#include <algorithm>
#include <vector>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/LevelPrint.h"
#include "analysis/trade/RealisationGroupings.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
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

constexpr const char* kRealisationFailed = "Справката не може да бъде изпълнена!";
constexpr const char* kRealisationProgress = "Попълва таблицата";
constexpr const char* kRealisationTitle = "Анализ на Реализациите";
// The client height that fits an 800-pixel screen under the title bar and the task bar.
constexpr int kRealisationClientHeight = 740;

std::string RealisationIso(const ui::MaskEdit& field) {
    const auto d = core::TryStrToDate(core::Trim(field.Text()));
    return d ? core::ToIsoDate(*d) : std::string();
}

// The history entry of a grouping: 1 and 2 carry ",0".
std::string RealisationEntry(int grouping) {
    return GroupingEntry(grouping, 0, 0);
}

} // namespace

TInteraktivRealiz_frm::TInteraktivRealiz_frm(ui::Component* owner)
    : ui::Form(owner, "TInteraktivRealiz_frm"), table_(std::make_unique<data::MemTable>()),
      level_(std::make_unique<data::Query>(sql_)), totals_(std::make_unique<data::Query>(sql_)) {
    SetCaption(kRealisationTitle);
    Titl = kRealisationTitle;
    SetKeyPreview(true);
    BuildPanels();
    ClearTotals();
    BindEvents();
    std::string id;
    common::NewSessionId("", id);
    ISession = id;
    Table_Name = "GlavaRealiz" + ISession;
}

TInteraktivRealiz_frm::~TInteraktivRealiz_frm() {
    DBGrid1.SetDataSet(nullptr);
}

void TInteraktivRealiz_frm::BuildPanels() {
    BuildPeriodBox(GroupBox1, Label1, Bdate, Label2, EDate);
    RGVid.SetCaption("Справка по");
    RGVid.SetColumns(3);
    for (int g = 0; g < kRealisationGroupingCount; ++g)
        RGVid.Items().Add(RealisationGrouping(g).Item);
    BitBtnSpr.SetCaption("СПРАВКА");
    BitBtnSpr.SetEnabled(false);
    SBBack.SetCaption("Предишна справка");
    SBBack.SetEnabled(false);
    SpeedButton4.SetCaption("Рефреш");
    SpeedButton1.SetCaption("Изчистване на филтрите");
    SpeedButton3.SetCaption("Изчистване само на текущия филтър");
    BuildFilterBox(GroupBox2, LFil);
    Panel2.SetHint("Настройка за справката");
    ui::RowLayout buttons(Panel2);
    buttons.PlaceFree({{&BitBtnSpr}, {&SBBack}, {&SpeedButton4}, {&SpeedButton1}, {&SpeedButton3}},
                      0);
    ui::RowLayout top(Panel2, buttons.Height());
    const int periodRows = top.RowsFor(GroupBox1.Height());
    const int filterRows = top.RowsFor(GroupBox2.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, periodRows);
    top.PlaceFree({{&GroupBox2, ui::RowLayout::kOwnSize}}, periodRows, 0, filterRows);
    top.PlaceFree({{&RGVid, 54}}, 0, 1, periodRows + filterRows);

    Panel3.SetHint("Показва настройките за текущата справка");
    Label7.SetCaption(kRealisationTitle);
    ui::Font bold = Label7.GetFont();
    bold.Bold = true;
    Label7.SetFont(bold);
    Label9.SetCaption("Справка по ...");
    SpeedButton2.SetCaption("Търсене");
    Partidi.SetCaption("Без партиди");
    for (const char* item : {"Всички", "1-ви брояч", "2-ри брояч"})
        RG_Broia4.Items().Add(item);
    RG_Broia4.SetItemIndex(0);
    RG_Broia4.SetColumns(3);
    RG_Broia4.SetVisible(false);
    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 40}, {&Label8, 40}, {&SpeedButton2}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 56}}, 1);
    settings.PlaceFree({{&Partidi}, {&RG_Broia4, 36}}, 2);

    DBGrid1.SetReadOnly(true);
    DBGrid1.SetShowRowNumbers(true);
    for (ui::MenuItem* item : {&N1, &N2, &N4, &N5, &N6, &N9, &N8})
        Popup.Items().Add(*item);
    DBGrid1.SetPopupMenu(&Popup);

    Label6.SetCaption("ВСИЧКО");
    Label6.SetFont(bold);
    for (ui::Edit* e : {&ESuma, &EDDS, &EObshto, &EKol, &EKol2})
        e->SetReadOnly(true);
    BitBtn1.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    ui::RowLayout sums(Panel1);
    sums.PlaceFree({{&Label6}}, 0, 0);
    sums.Place(Label3, "Сума", ESuma, 11, 0, 1);
    sums.Place(Label4, "ДДС", EDDS, 11, 0, 2);
    sums.Place(Label5, "Общо", EObshto, 11, 0, 3);
    sums.Place(Label11, "Кол.", EKol, 11, 1, 1);
    sums.Place(Label13, "Кол.2", EKol2, 11, 1, 2);
    sums.PlaceFree({{&XlsBtn, 8}, {&BitBtn1, 10}}, 1, 3);
    for (ui::Control* c : {static_cast<ui::Control*>(&EKol), static_cast<ui::Control*>(&Label11),
                           static_cast<ui::Control*>(&EKol2), static_cast<ui::Control*>(&Label13)})
        c->SetVisible(false);

    const int width = std::max({buttons.Width(), top.Width(), settings.Width(), sums.Width()});
    Panel2.SetHeight(buttons.Height() + top.Height());
    Panel3.SetHeight(settings.Height());
    Panel1.SetHeight(sums.Height());
    Panel2.SetAlign(ui::Align::Top);
    Panel3.SetAlign(ui::Align::Top);
    Panel1.SetAlign(ui::Align::Bottom);
    DBGrid1.SetAlign(ui::Align::Client);
    const int panels = Panel2.Height() + Panel3.Height() + Panel1.Height();
    SetBounds(0, 0, width, panels + std::clamp(kRealisationClientHeight - panels, 160, 320));
}

void TInteraktivRealiz_frm::BindEvents() {
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        FormKeyDown(s, key, shift);
    };
    OnClose = [this](ui::Component& s, ui::CloseAction& a) { FormClose(s, a); };
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    SBBack.OnClick = [this](ui::Component&) { SBBackClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    const auto pending = [this] { BitBtnSpr.SetEnabled(true); };
    BindPeriodFields(Bdate, EDate, pending);
    RGVid.OnClick = [pending](ui::Component&) { pending(); };
    Partidi.OnClick = [pending](ui::Component&) { pending(); };
    RG_Broia4.OnClick = [pending](ui::Component&) { pending(); };
    DBGrid1.OnClick = [this](ui::Component&) { DBGrid1ClickCell(); };
    DBGrid1.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) { DBGrid1ClickCell(); };
    DBGrid1.OnTitleClick = [this](ui::Component&, int col) { DBGrid1TitleClick(col); };
    DBGrid1.OnDblClick = [this](ui::Component&) {
        if (TekSp == 0 && DBGrid1.Row() > 0)
            N1Click();
    };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    N1.OnClick = [this](ui::Component&) { N1Click(); };
    N2.OnClick = [this](ui::Component&) { N2Click(); };
    N4.OnClick = [this](ui::Component&) { N4Click(); };
    N5.OnClick = [this](ui::Component&) { N5Click(); };
    N6.OnClick = [this](ui::Component&) { N6Click(); };
    N8.OnClick = [this](ui::Component&) { N8Click(); };
    N9.OnClick = [this](ui::Component&) { N9Click(); };
}

void TInteraktivRealiz_frm::SetTitl(const std::string& caption) {
    Titl = caption.empty() ? std::string(kRealisationTitle) : caption;
    SetCaption(Titl);
}

void TInteraktivRealiz_frm::FormShow() {
    RG_Broia4.SetVisible(common::ReadBoolSetting(1, 703, 789, 723));
}

void TInteraktivRealiz_frm::ClearTotals() {
    for (ui::Edit* e : {&ESuma, &EDDS, &EObshto})
        e->SetText("0.00");
    EKol.SetText("0.000");
    EKol2.SetText("0.000");
}

bool TInteraktivRealiz_frm::FillTable() {
    ui::ShowProgress(kRealisationProgress, 3);
    ++fills_;
    const std::string kinds = core::Trim(common::GetNastr(1, 313, 3139, 1));
    Doc = kinds.empty() ? std::string("301") : kinds + ",301";
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    std::string why, leftOut;
    try {
        if (!common::ConnectedServer().Popylvane_Tabl_InterktvRealiz(
                core::Trim(Bdate.Text()), core::Trim(EDate.Text()), Doc, Table_Name, ISession, 0,
                Partidi.Checked(), stream, size, idx, leftOut) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            rows.reset();
    } catch (const std::exception& e) {
        rows.reset();
        why = e.what();
    }
    ui::CloseProgress();
    if (!rows) {
        ui::ShowPlainMessage(why.empty() ? kRealisationFailed : why);
        return false;
    }
    // The documents the table leaves out, each with its reason.
    if (!leftOut.empty())
        ui::ShowPlainMessage(leftOut);
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    totals_->Close();
    sql_.Unregister(kSalesAnalysisSource);
    table_ = std::move(rows);
    sql_.Register(kSalesAnalysisSource, *table_);
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    Part = Partidi.Checked();
    return true;
}

std::string TInteraktivRealiz_frm::GridOrderText() const {
    const std::string order = GridSortList(DBGrid1);
    return order.empty() ? std::string() : "Order By " + order;
}

bool TInteraktivRealiz_frm::BuildLevel(const std::string& order, bool reset) {
    const Grouping* g = nullptr;
    try {
        g = &RealisationGrouping(TekSp);
        LevelQuery q =
            BuildRealisationLevelQuery(TekSp, RG_Broia4.Visible() ? RG_Broia4.ItemIndex() : 0);
        q.From = RealisationIso(Bdate);
        q.To = RealisationIso(EDate);
        q.Path = History.Filtar;
        if (!order.empty())
            q.OrderBy = ParseOrderText(order);
        if (reset) {
            DBGrid1.SetSortIndicators({});
            AScrool = false;
        }
        ClearTotals();
        RunRendered(*totals_, RenderTotals(q));
        ESuma.SetText(TotalText(totals_->FieldByName("Suma").AsValue(), 2, "0.00"));
        EDDS.SetText(TotalText(totals_->FieldByName("DDS").AsValue(), 2, "0.00"));
        EObshto.SetText(TotalText(totals_->FieldByName("Obshto").AsValue(), 2, "0.00"));
        EKol.SetText(TotalText(totals_->FieldByName("Kol").AsValue(), 4, "0.000"));
        EKol2.SetText(TotalText(totals_->FieldByName("Kol2").AsValue(), 4, "0.000"));
        GridBehaviour.BeforeClose(shownGrouping_);
        shownGrouping_ = -1;
        DBGrid1.SetDataSet(nullptr);
        RunRendered(*level_, Render(q));
        DBGrid1.SetDataSet(level_.get());
        shownGrouping_ = TekSp;
    } catch (const std::exception&) {
        shownGrouping_ = -1;
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        ClearTotals();
        AScrool = true;
        ui::CloseProgress();
        ui::ShowPlainMessage(kRealisationFailed);
        return false;
    }
    Label9.SetCaption(g->Caption);
    SBBack.SetEnabled(!History.Empty());
    for (ui::MenuItem* m : {&N1, &N2, &N4, &N5})
        m->SetEnabled(TekSp == 0);
    N8.SetEnabled(TekSp == 1 || TekSp == 2);
    N8.SetCaption(TekSp == 1 ? "Картотека Складове" : TekSp == 2 ? "Картотека Стоки" : "Картотека");
    const bool qty = g->Totals == QtyTotals::Shown;
    for (ui::Control* c : {static_cast<ui::Control*>(&EKol), static_cast<ui::Control*>(&Label11),
                           static_cast<ui::Control*>(&EKol2), static_cast<ui::Control*>(&Label13)})
        c->SetVisible(qty);
    if (reset)
        AScrool = true;
    GridBehaviour.AfterOpen(*level_, TekSp, false);
    DBGrid1.SetMultiSelect(!g->OneRow);
    return true;
}

// The captions after a level: the filter's words, the window's caption with the path and the
// grouping's name, the period.
void TInteraktivRealiz_frm::AfterLevel() {
    const Grouping& g = RealisationGrouping(TekSp);
    Label10.SetCaption(History.LevelWords());
    Label10.SetHint(Label10.Caption());
    const HistoryEntry* top = History.Top();
    SetCaption(Titl + " - " + (top && !top->Names.empty() ? top->Names + "->" : std::string()) +
               g.Name);
    LFil.SetCaption(History.Filtar2.empty() ? "Всичко" : History.Filtar2);
    Label8.SetCaption("от: " + Bdate.Text() + " до: " + EDate.Text());
    DBGrid1.ClearSelection();
    ui::CloseProgress();
}

void TInteraktivRealiz_frm::BitBtnSprClick() {
    const auto period = common::CheckTypedPeriod(Bdate.Text(), EDate.Text());
    if (!period)
        return;
    const core::DateTime b = period->From, e = period->To;
    if (PeriodTooLong(b, e)) {
        ui::ShowPlainMessage("Прекалено дълъг период");
        return;
    }
    if (RGVid.ItemIndex() < 0)
        RGVid.SetItemIndex(0);
    BitBtnSpr.SetEnabled(false);
    const LeftLevel left{DBGrid1.SortIndicatorsText(), GridOrderText(),
                         DBGrid1.GetDataSet() ? DBGrid1.Row() : 0};
    if (core::Trim(Bdate.Text()) != BData || core::Trim(EDate.Text()) != EData ||
        Partidi.Checked() != Part) {
        if (!FillTable()) {
            BitBtnSpr.SetEnabled(true);
            return;
        }
    }
    ui::ShowProgress(kRealisationProgress, 5);
    const DrillHistory before = History;
    const int oldTek = TekSp;
    TekSp = RGVid.ItemIndex();
    History.Request(RealisationEntry(TekSp), left);
    if (!BuildLevel("", true)) {
        History = before;
        TekSp = oldTek;
        BitBtnSpr.SetEnabled(true);
        return;
    }
    AfterLevel();
    History.AfterLevel();
}

void TInteraktivRealiz_frm::SBBackClick() {
    const DrillHistory before = History;
    const auto restore = History.Back();
    if (!restore)
        return;
    ui::ShowProgress(kRealisationProgress, 5);
    int mask = 0;
    const int g = EntryGrouping(restore->Grouping, mask);
    RGVid.SetItemIndex(g);
    const int oldTek = TekSp;
    TekSp = g;
    // Only the row is restored, not the sort.
    if (!BuildLevel("", true)) {
        History = before;
        TekSp = oldTek;
        return;
    }
    AfterLevel();
    if (level_->Active() && level_->RecordCount() > 0)
        level_->SetRecNo(std::min(restore->Left.Row + 1, level_->RecordCount()));
    // The restored condition stays in force: the next request keeps it as a step of its own.
    History.AfterLevel();
    BitBtnSpr.SetEnabled(false);
}

void TInteraktivRealiz_frm::SpeedButton1Click() {
    ClearAllFilters(History, LFil);
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivRealiz_frm::SpeedButton3Click() {
    ClearCurrentFilter(History, LFil, Label10);
    BitBtnSpr.SetEnabled(true);
}

void TInteraktivRealiz_frm::SpeedButton4Click() {
    RefreshKeepingSort(DBGrid1, BData, EData, [this] { BitBtnSprClick(); });
}

void TInteraktivRealiz_frm::SpeedButton2Click() {
    GridBehaviour.Search([this] { SpeedButton3Click(); });
}

void TInteraktivRealiz_frm::Sledvasht1Click() {
    GridBehaviour.FindNext([this] { SpeedButton3Click(); });
}

void TInteraktivRealiz_frm::ApplyRowSelection() {
    if (!AScrool || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const Grouping& g = RealisationGrouping(TekSp);
    // A plain click leaves no row marked: the clicked row is the one meant.
    const RowSelection sel = SelectRows(g, *level_, RowsMeant(DBGrid1, *level_), 0, 0);
    if (const auto words = TakeSelection(History, g, sel))
        LFil.SetCaption(*words);
}

void TInteraktivRealiz_frm::DBGrid1ClickCell() {
    ApplyRowSelection();
}

void TInteraktivRealiz_frm::DBGrid1TitleClick(int col) {
    if (TekSp < 0)
        return;
    SortByTitle(DBGrid1, col, [this] { return BuildLevel(GridOrderText(), false); });
}

void TInteraktivRealiz_frm::BitBtn1Click() {
    if (TekSp < 0 || !level_->Active())
        return;
    LevelPrintTitles t{Label7.Caption(), Label8.Caption(), Label9.Caption(), Label10.Caption(), {}};
    t.ReportCode = 5;
    RunAnalysisCommand([&] { PrintLevel(*level_, DBGrid1, t); });
}

bool TInteraktivRealiz_frm::CurrentRowDocument(AnalysisDocument& doc) {
    return TekSp == 0 && CurrentDocument(*level_, doc);
}

void TInteraktivRealiz_frm::N1Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Print, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivRealiz_frm::N2Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Entries, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivRealiz_frm::N4Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Reverse, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivRealiz_frm::N5Click() {
    AnalysisDocument doc;
    RunDocumentAction(DocumentAction::Extract, CurrentRowDocument(doc), doc, Commands);
}

void TInteraktivRealiz_frm::N6Click() {
    if (TekSp >= 0)
        GridBehaviour.ChooseColumns(TekSp);
}

void TInteraktivRealiz_frm::N8Click() {
    RunAnalysisCommand([&] {
        ShowRowCatalogue(*level_, TekSp, {{1, 756, "ID_Sklad"}, {2, 755, "ID_Mat"}}, Commands);
    });
}

void TInteraktivRealiz_frm::N9Click() {
    GridBehaviour.ResetColumnSettings(kRealisationGroupingCount);
}

void TInteraktivRealiz_frm::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    if (AnalysisWindowKey(*this, key, Bdate, EDate, BitBtnSpr.Enabled(),
                          [this] { BitBtnSprClick(); }))
        return;
    if (key == 'F' && (shift & ui::ssCtrl) != 0)
        SpeedButton2Click();
    else if (key == ui::VK_F3)
        Sledvasht1Click();
}

void TInteraktivRealiz_frm::FormClose(ui::Component&, ui::CloseAction& action) {
    GridBehaviour.BeforeClose(shownGrouping_);
    shownGrouping_ = -1;
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    totals_->Close();
    sql_.Unregister(kSalesAnalysisSource);
    table_ = std::make_unique<data::MemTable>();
    action = ui::CloseAction::Free;
}

} // namespace analysis
