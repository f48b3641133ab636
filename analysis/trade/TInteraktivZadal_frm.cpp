// The receivables and payables analysis window: its groupings and filters, the request of the
// analysis table and the build of a level, the accounts and monthly tables among them.
#include "analysis/trade/TInteraktivZadal_frm.h"

#include <algorithm>
#include <vector>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/DebtGroupings.h"
#include "analysis/trade/DebtLevelPrint.h"
#include "analysis/trade/DebtLevelTables.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/posting/DebtsAnalysisFill.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

// Draws the levels of a debt drill-down from one table held in memory. SetVidSpr fixes the kind
// first, since CanRequest accepts kinds 1 and 2 alone. FillTable then fetches the period's rows
// and hands them to the window's local SQL. BuildLevel queries them into level_ for the grouping
// in TekSp, and two groupings pass through an intermediate levelTable_. ApplyRowSelection turns
// the chosen rows into History, whose path filters the next level. The controls mostly just enable
// BitBtnSpr, so a changed setting takes effect with the next build.
constexpr const char* kDebtLevelFailed = "Справката не може да бъде изпълнена!";

// Built on the first call and kept until the program ends, so the reference passed to the base
// constructor stays valid for each window opened.
const DrillDownKind& DebtKind() {
    static const DrillDownKind kind{.Name = "TInteraktivZadal_frm",
                                    .Title = "Анализ на Вземанията",
                                    .Menu = DocumentMenu({3, 4}, "N9"),
                                    .Catalogues = {{0, 777, "ID_Klient", "Картотека Контрагенти"},
                                                   {2, 711, "Vid_Valuta", "Картотека Валута"}},
                                    .Groupings = kDebtGroupingCount};
    return kind;
}

} // namespace

TInteraktivZadal_frm::TInteraktivZadal_frm(ui::Component* owner)
    : DrillDownWindow(owner, DebtKind()) {
    // A remainder here is money, not the orders' quantity of the same name.
    GridBehaviour.SetAmountFields({"Ostatyk", "OstatykVal"});
    // The panels come before the events, so the starting item indexes set while building find none
    // of this class's handlers attached.
    BuildPanels();
    BindEvents();
}

void TInteraktivZadal_frm::BuildPanels() {
    BuildCommonControls();
    RGVid.SetColumns(3);
    // Kind 2 supplies the item texts because Vid is still -1 while the constructor runs; SetVidSpr
    // comes later.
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
    BitBtnSpr.SetEnabled(false);
    TopRows top = PlaceTopRows(&SpeedButton4, {});
    top.Rows.PlaceFree({{&RGVid, 54}}, 0, 1, top.PeriodRows + top.FilterRows);
    top.Rows.PlaceFree({{&RG_Plateni, 18}}, 0, 2, top.PeriodRows);
    top.Rows.PlaceFree({{&Label3}, {&ComboBox1, 14}}, top.PeriodRows, 2);

    BitBtn1.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 40}, {&Label8, 40}, {&SpeedButton2}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 56}, {&BitBtn1, 10}, {&XlsBtn, 8}}, 1);

    Panel2.SetHeight(top.Height());
    Panel3.SetHeight(settings.Height());
    // Both panels share one width, so the wider set of rows decides it.
    StackPanels(std::max(top.Width(), settings.Width()), nullptr, 320, 320);
}

void TInteraktivZadal_frm::BindEvents() {
    BindCommonEvents();
    RGVid.OnClick = [this](ui::Component&) { RGVidClick(); };
    RG_Plateni.OnClick = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    // The days filter goes through RGVidClick as well, which enables the build button and rechecks
    // whether the paid filter applies.
    ComboBox1.OnChange = [this](ui::Component&) { RGVidClick(); };
    BindPeriodFields(Bdate, EDate, [this] { BitBtnSpr.SetEnabled(true); });
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
}

// Accepts the Cyrillic or the Latin word, trimmed and in either case: " pokupki " becomes
// "POKUPKI" and gives kind 1 with feature 3110. An unknown word leaves Vid at -1, which CanRequest
// refuses, while FeatureNo and the caption of Label7 keep their former values.
void TInteraktivZadal_frm::SetVidSpr(const std::string& value) {
    Titl = Caption();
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
    Titl = Label7.Caption();
}

void TInteraktivZadal_frm::RGVidClick() {
    BitBtnSpr.SetEnabled(true);
    ShowPaidFilter();
}

// Goes by the grouping picked in RGVid, not by the one on screen in TekSp. No pick (-1) hides the
// filter. Visibility matters beyond looks: BuildLevel reads the paid choice while the radio group
// is visible and passes 0 otherwise.
void TInteraktivZadal_frm::ShowPaidFilter() {
    const int g = RGVid.ItemIndex();
    RG_Plateni.SetVisible(g >= 0 && g < kDebtGroupingCount && DebtGroupingOf(g, 2).PaidFilter);
}

// Sends the texts of the date fields rather than the period argument. A failed request returns
// before TakeTable, so the earlier table and its stored period stay together.
bool TInteraktivZadal_frm::FillTable(const common::TypedPeriod&) {
    ui::ShowProgress("Попълва таблицата", 3);
    CountFill();
    std::string id;
    // A new id per request goes into the table name sent to the server, so two requests do not
    // share a name.
    common::NewSessionId("", id);
    std::string why;
    auto rows = FetchTable(
        [&](std::unique_ptr<data::Stream>& stream, std::int64_t& size, std::int64_t& idx) {
            return common::ConnectedServer().Popylvane_Tabl_IntrktvZadyl(
                "IZadyl" + id, core::Trim(Bdate.Text()), core::Trim(EDate.Text()), Vid, stream,
                size, idx);
        },
        why);
    // Closed before the outcome is examined, so that the failure message does not appear together
    // with the progress window.
    ui::CloseProgress();
    if (!rows) {
        ui::ShowPlainMessage(why.empty() ? kDebtLevelFailed : why);
        return false;
    }
    TakeTable(std::move(rows), kDebtsAnalysisSource);
    // Stored after the table is taken, so BData and EData describe the rows held and not merely
    // what is typed. The monthly level reads its dates from here.
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    return true;
}

// The monthly table is computed from the whole analysis table and takes no filter path, so the
// path is emptied to agree with it.
void TInteraktivZadal_frm::AfterRequest() {
    if (TekSp == kDebtMonths)
        History.Filtar.clear();
}

// The base goes first because ShowPaidFilter looks at RGVid, which has to show the restored
// grouping by then.
void TInteraktivZadal_frm::BackToGrouping(int grouping, int mask) {
    DrillDownWindow::BackToGrouping(grouping, mask);
    ShowPaidFilter();
}

std::string TInteraktivZadal_frm::LevelName() const {
    return DebtGroupingOf(TekSp, Vid).LevelName;
}

// Works in two stages: first levelTable_ is computed, then it is registered as a source and
// selected into level_, so that the grid and the ordering work as at the other levels.
void TInteraktivZadal_frm::BuildOwnTable(const std::string& order,
                                         const std::vector<DrillStep>& days) {
    if (TekSp == kDebtMonths) {
        // Both dates are dereferenced without a check, so BData and EData must hold readable
        // dates; FillTable has to have succeeded before.
        levelTable_ =
            MonthlyDebtsTable(*table_, *core::TryStrToDate(BData), *core::TryStrToDate(EData), Vid);
    } else {
        // The paid choice is passed as 0 here. The query's rows are raw material for
        // NetAccountsLevel, and level_ is closed afterwards because the final SELECT below reuses
        // it.
        LevelQuery q = DebtLevelQuery(TekSp, Vid, days, 0, History.Filtar);
        RunRendered(*level_, Render(q));
        levelTable_ = NetAccountsLevel(*level_);
        level_->Close();
    }
    sql_.Register(kDebtLevelSource, *levelTable_);
    std::string sql = "SELECT * FROM \"" + std::string(kDebtLevelSource) + "\"";
    std::string orderBy;
    for (const OrderColumn& o : ParseOrderText(order)) {
        // Names are checked against the built table before they enter the SQL text; an unknown one
        // throws, and BuildLevel ends as for a failed query.
        if (levelTable_->FindField(o.Column) == nullptr)
            throw core::Error("Колоната " + o.Column + " не е в справката");
        // The first column opens the clause and later ones follow a comma: A descending and then B
        // give ORDER BY "A" DESC, "B".
        orderBy += (orderBy.empty() ? " ORDER BY \"" : ", \"") + o.Column + "\"" +
                   (o.Descending ? " DESC" : "");
    }
    RunRendered(*level_, {sql + orderBy, {}});
}

bool TInteraktivZadal_frm::BuildLevel(const std::string& order, bool reset) {
    try {
        const DebtGrouping g = DebtGroupingOf(TekSp, Vid);
        // A reset build drops the user's sorting and holds AScrool down, so ApplyRowSelection
        // ignores the cursor moves of reopening. AScrool is raised again after success.
        if (reset) {
            DBGrid1.SetSortIndicators({});
            AScrool = false;
        }
        // BeforeClose needs the grouping still on screen, so it runs while the old level is open.
        // The -1 then stands until a new level is shown, also when the build fails.
        GridBehaviour.BeforeClose(shownGrouping_);
        shownGrouping_ = -1;
        // Each reader goes before what it reads: the grid lets go of the query, the query closes,
        // the source is unregistered, and then levelTable_ is freed.
        DBGrid1.SetDataSet(nullptr);
        level_->Close();
        sql_.Unregister(kDebtLevelSource);
        levelTable_.reset();
        const auto days = DebtDayFilter(ComboBox1.Text());
        if (!days)
            throw core::Error("Невалиден филтър дни");
        if (TekSp == kDebtMonths || TekSp == kDebtAccounts) {
            BuildOwnTable(order, *days);
        } else {
            // A hidden paid filter may still hold an earlier choice, hence the visibility test.
            LevelQuery q =
                DebtLevelQuery(TekSp, Vid, *days, RG_Plateni.Visible() ? RG_Plateni.ItemIndex() : 0,
                               History.Filtar);
            // An empty order text leaves the ordering DebtLevelQuery chose.
            if (!order.empty())
                q.OrderBy = ParseOrderText(order);
            RunRendered(*level_, Render(q));
        }
        DBGrid1.SetDataSet(level_.get());
        shownGrouping_ = TekSp;
        Label9.SetCaption(g.Rows.Caption);
        EnableCommands();
        DBGrid1.SetMultiSelect(!g.Rows.OneRow);
    } catch (const std::exception&) {
        LevelFailed();
        return false;
    }
    SBBack.SetEnabled(!History.Empty());
    if (reset)
        AScrool = true;
    GridBehaviour.AfterOpen(*level_, TekSp, true);
    return true;
}

void TInteraktivZadal_frm::ApplyRowSelection() {
    if (!AScrool || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const DebtGrouping g = DebtGroupingOf(TekSp, Vid);
    // A grouping without row selection passes an empty selection. The result is dereferenced
    // unchecked, so TakeSelection must return words for this row kind.
    if (g.Rows.Row == RowKind::None) {
        LFil.SetCaption(*TakeSelection(History, g.Rows, {}));
        return;
    }
    std::vector<std::string> shown;
    for (const ui::DBGridColumn& c : DBGrid1.ShownColumns())
        shown.push_back(c.FieldName);
    // The warning depends on which columns are shown; it informs the user, and the selection still
    // goes on.
    const std::string hidden = DebtHiddenFieldWarning(TekSp, shown);
    if (!hidden.empty())
        ui::ShowPlainMessage(hidden);
    const RowSelection sel = SelectRows(g.Rows, *level_, RowsMeant(DBGrid1, *level_), 0, 0);
    // No words returned means the filter caption stays as it is.
    if (const auto words = TakeSelection(History, g.Rows, sel))
        LFil.SetCaption(*words);
}

void TInteraktivZadal_frm::BitBtn1Click() {
    if (TekSp < 0 || !level_->Active())
        return;
    const DebtPrintTitles t{Label7.Caption(), Label9.Caption(), Label8.Caption(), Label10.Caption(),
                            ComboBox1.Text()};
    RunAnalysisCommand([&] { PrintDebtLevel(*level_, DBGrid1, t, RazpolStr); });
}

// Groupings 3 and 4 name the same facts by different columns. A missing column or an empty date
// means there is no document, and so does document type 0, although doc is already filled by then.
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
    // A level without this column reports the document as not reversed.
    doc.BelStorno = storno ? storno->AsInteger() : 0;
    return doc.NED != 0;
}

// The source is unregistered before its table is freed, because the local SQL was given a
// reference to that table.
void TInteraktivZadal_frm::CloseSources() {
    sql_.Unregister(kDebtLevelSource);
    levelTable_.reset();
}

} // namespace analysis
