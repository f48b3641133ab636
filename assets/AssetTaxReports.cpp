// The tax depreciation plan and the depreciation differences: their steps, the operation each
// takes its rows from, their layouts, and the ledger's hooks over the differences.
#include "assets/AssetTaxReports.h"

#include <map>
#include <memory>

#include "assets/AssetReportLayout.h"
#include "assets/AssetReportRun.h"
#include "assets/TCorectAmort_Frm.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/closing/MonthPostingRuns.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

constexpr const char* kTaxPlanTitle = "ДАНЪЧЕН АМОРТИЗАЦИОНЕН ПЛАН";
constexpr const char* kDifferencesCaption = "Счетоводни и данъчни амортизации";
constexpr int kByGroups = 3;

const char* const kRoman[] = {"I",   "II",   "III", "IV", "V",  "VI",
                              "VII", "VIII", "IX",  "X",  "XI", "XII"};

// TfmDanAmortPlan: the year's columns, the increase text from 2008 on, by account or by group.
AssetLayoutDesc DanAmortPlanDesc(int year, int kind) {
    AssetLayoutDesc s;
    s.FormName = "fmDanAmortPlan";
    s.DataSetName = "TempCDS";
    s.Landscape = true;
    s.Path = "3-370(383) Данъчен амортизационен план";
    s.Title = kTaxPlanTitle;
    s.TitleLabels = {{"YearL", ""}};
    // The first line: the asset; the second: its values.
    s.Columns = {{"Инвентарен №", "INV_N", "", 8},
                 {"Наименование на дълготрайният актив", "Ime", "", 24},
                 {"Дата ПВ", "DataPV", "", 8}};
    if (year > 2007)
        s.Columns.push_back({"Месец и обстоятелства за корекция в ДАПл", "DAP_DSC", "", 40});
    else
        s.Columns.push_back({"", "", "''", 40});
    const auto second = [&s](std::string band, std::string title, std::string field,
                             std::string expression, int weight, bool amount) {
        s.Columns.push_back(
            {std::move(title), std::move(field), std::move(expression), weight, amount});
        s.Columns.back().SecondLine = true;
        s.Columns.back().Band = std::move(band);
    };
    const std::string start = "В началото на годината";
    second(start, "Отчетна стойност", "PStoin", "", 9, true);
    second(start, "Преоценъчен резерв", "PRezerv", "", 9, true);
    second(start, "Амортизируема  стойност", "Otc_st", "", 9, true);
    second(start, "Набрана амортизация", "NG_am_st", "", 9, true);
    second("", "Ам. норма", "", "STR(TempCDS.NormaInt)+'%'", 7, false);
    const std::string quota = "Годишна амортизационна квота";
    for (int m = 0; m < 12; ++m)
        second(quota, kRoman[m], "m" + std::to_string(m + 1), "", 7, false);
    second(quota, "Общо", "Gobst_st", "", 9, true);
    const std::string end = "В края на годината";
    second(end, "Отчетна стойност", "OtchST_KG", "", 9, true);
    second(end, "Набрана амортиз.", "KG_am_st", "", 9, true);
    second(end, "Балансова стойност ", "KG_bal_st", "", 9, true);
    s.FontSize = 7;
    if (kind == kByGroups)
        s.Groups = {{"TempCDS.Grupa", "'Група: '+TempCDS.Grupa+' - '+TempCDS.GrupaName",
                     "'Общо за група: '+TempCDS.Grupa+' - '+TempCDS.GrupaName"}};
    else
        s.Groups = {{"TempCDS.Smetka", "'Сметка: ' + TempCDS.Smetka+' - '+TempCDS.SmName",
                     "'Общо за сметка:' + TempCDS.Smetka"}};
    return s;
}

// TfmAmortSchDan: the two depreciations and their difference by account.
AssetLayoutDesc AmortSchDanDesc() {
    AssetLayoutDesc s;
    s.FormName = "fmAmortSchDan";
    s.DataSetName = "tempT2";
    s.Landscape = true;
    s.Path = "3-370(385) Разлики в амортизациите";
    s.Title = core::UpperCase(kDifferencesCaption);
    s.TitleLabels = {{"YearL", ""}};
    s.Columns = {{"Инв. №", "Inv_N", "", 7},
                 {"Наименование", "Ime", "", 14},
                 {"Отчетна стойност", "Otc_st", "", 9, true},
                 {"Амортизируема стойност", "Amortiz_st", "", 10, true},
                 {"Данъчна", "DanNorma", "", 10},
                 {"Счетоводна", "SchNorma", "", 10},
                 {"Данъчни", "DanAmortiz", "", 9, true},
                 {"Счетоводни", "SchAmortiz", "", 9, true},
                 {"Разлика", "Razlika", "", 9, true}};
    for (std::size_t i = 4; i < 8; ++i)
        s.Columns[i].Band = i < 6 ? "Годишна амортизационна норма" : "Амортизации";
    s.Groups = {
        {"tempT2.Smetka", "'Сметка: ' + tempT2.Smetka", "'Общо за сметка: ' + tempT2.Smetka"}};
    return s;
}

void SetCellMask(AssetReportLayout& layout, const std::string& field, const std::string& mask) {
    const auto& cols = layout.Desc().Columns;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].Field == field)
            if (auto* cell = layout.QuickRep1.FindAs<report::QRDBText>("Cell" + std::to_string(i)))
                cell->SetMask(mask);
}

// The operation's refusal, when it refused, shown with the error icon by the caller.
struct Refusal {
    std::string Text;
    template <class F> auto Guard(F f) {
        return [this, f](auto& stream, auto& size, auto& idx) {
            try {
                return f(stream, size, idx);
            } catch (const std::exception& e) {
                Text = e.what();
                return false;
            }
        };
    }
};

void ShowRefusal(const std::string& text) {
    reporting::ReportInfoClose();
    ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
}

// The rows that failed named and left out, the engine's failures named.
void ReportFailedRows(data::MemTable& rows) {
    for (rows.First(); !rows.Eof();) {
        const int greshka = rows.FieldByName("Greshka").AsInteger();
        if (greshka == 2) {
            ui::ShowPlainMessage("Error in inv: " + rows.FieldByName("INV_N").AsString());
            rows.Delete();
            continue;
        }
        if (greshka == 1)
            ui::ShowPlainMessage("err");
        rows.Next();
    }
    rows.First();
}

// The progress window of a build, closed on every way out.
class BuildProgress {
public:
    BuildProgress(const std::string& title, int steps) { ui::ShowProgress(title, steps); }
    ~BuildProgress() { ui::CloseProgress(); }
    BuildProgress(const BuildProgress&) = delete;
    BuildProgress& operator=(const BuildProgress&) = delete;
    void Step(int steps) { ui::StepProgress(steps, 1); }
};

// Setting 4.901.779.3: the correction month 0..12; another value is 0, said once.
int CorrectionMonthSetting() {
    const std::string text = core::Trim(common::GetNastr(4, 901, 779, 3));
    if (text.empty())
        return 0;
    const auto month = core::TryStrToInt(text);
    if (!month || *month < 0 || *month > 12) {
        ui::ShowMessageDialog(kBadCorrectionMonthSetting, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return 0;
    }
    return *month;
}

} // namespace

void RunTaxDepreciationPlanReport(const std::string& Caption, int Mode, int UpToYear) {
    if (UpToYear != 0) {
        ui::ShowPlainMessage(kProcessingNotAvailable);
        return;
    }
    if (Mode != 0) {
        ui::ShowPlainMessage(kReportNotAvailable);
        return;
    }
    AssetReportRun run(Caption);
    int year = common::CurrentSession().WorkYear, month = 1, zero = 0, writtenOff = 0, kind = 1;
    std::string account;
    if (!run.Year(year) || !run.Month(month) || !run.Account(account, "За сметка", nullptr))
        return;
    if (!reporting::AskTwoOptions("Филтър", "Без нулева аморт. стойуност", "Всички", zero))
        return;
    run.Add("Филтър", zero == 2 ? "Всички" : "Без нулева аморт. стойуност");
    if (!reporting::AskTwoOptions("Филтър", "Без отписаните", "Всички", writtenOff))
        return;
    run.Add("Филтър", writtenOff == 2 ? "Всички" : "Без отписаните");
    const char* kinds[] = {"Подробен - по активи", "Обобщен - само по сметки",
                           "Обобщен - по групи "};
    if (!reporting::AskRadioChoice("Вид печат ", kinds[0], kinds[1], kinds[2], kind, ""))
        return;
    kind = kind >= 1 && kind <= 3 ? kind : 1;
    run.Add("Вид печат", kinds[kind - 1]);
    if (!run.Confirm())
        return;
    auto layout = ui::MakeForm<AssetReportLayout>(DanAmortPlanDesc(year, kind));
    Refusal refusal;
    {
        BuildProgress progress(
            "Създаване на справка - ДАНЪЧЕН АМОРТИЗАЦИОНЕН ПЛАН " + std::to_string(year), 6);
        LoadAssetRows(*layout, refusal.Guard([&](auto& stream, auto& size, auto& idx) {
            return common::ConnectedServer().TaxDepreciationPlan(
                year, month, account, zero != 2, writtenOff != 2, stream, size, idx);
        }));
        progress.Step(6);
    }
    if (!refusal.Text.empty()) {
        ShowRefusal(refusal.Text);
        return;
    }
    ReportFailedRows(layout->Data);
    const std::string& mask = common::CurrentSession().AmountMask;
    for (int m = 1; m <= 12; ++m)
        SetCellMask(*layout, "m" + std::to_string(m), mask);
    layout->Label("YearL").SetCaption("за " + std::to_string(year) + " г.");
    if (kind != 1)
        layout->Detail().SetEnabled(false);
    if (kind == kByGroups) {
        layout->Data.AddIndex({"ByGroup", "Grupa;Inv_n", false, false, true});
        layout->Data.SetIndexName("ByGroup");
    }
    PreviewAssetReport(*layout, "Данъчен амортизационен план", kAssetNoData);
}

int BuildDepreciationDifferences(const std::string& Caption, bool Show,
                                 std::unique_ptr<data::MemTable>& rows) {
    rows.reset();
    AssetReportRun run(Caption, Show);
    int year = common::CurrentSession().WorkYear;
    if (!run.Year(year))
        return 0;
    const std::string& mask = common::CurrentSession().AmountMask;
    std::string text = core::FormatFloat(mask, 0.1);
    double tolerance = 0;
    for (;;) {
        if (!ui::InputQuery(Caption, "Разлики от:", text))
            return 0;
        const std::string typed = core::Trim(text);
        tolerance = core::ParseAmount(typed);
        const bool digits = typed.find_first_of("0123456789") != std::string::npos;
        if (digits && tolerance != core::kNotANumber && tolerance >= 0)
            break;
        AssetReportWarning("Невалидна стойност!");
    }
    run.Add("Разлики от", core::FormatFloat(mask, tolerance));
    if (!run.Confirm())
        return 0;
    const int correctionMonth = CorrectionMonthSetting();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        BuildProgress progress("Създаване на справка - " + core::UpperCase(kDifferencesCaption), 4);
        if (common::ConnectedServer().DepreciationDifferences(year, tolerance, correctionMonth,
                                                              stream, size, idx))
            data::StreamToMemTable(stream, rows, size, true);
        progress.Step(4);
    } catch (const std::exception& e) {
        ShowRefusal(e.what());
        return 0;
    }
    if (!rows) {
        rows = std::make_unique<data::MemTable>();
        rows->AddFieldDef("Inv_N", data::FieldType::String, 20);
        rows->CreateDataSet();
    }
    if (!Show)
        return year;
    auto layout = ui::MakeForm<AssetReportLayout>(AmortSchDanDesc());
    if (rows->RecordCount() > 0)
        layout->Data.CopyDataSet(*rows, true);
    SetCellMask(*layout, "DanNorma", "#,##0.00%");
    SetCellMask(*layout, "SchNorma", "#,##0.00%");
    layout->Label("YearL").SetCaption("за " + std::to_string(year) + " г.");
    PreviewAssetReport(*layout, kDifferencesCaption, kAssetNoReportData);
    return year;
}

int BuildDepreciationDifferences(const std::string& Caption, bool Show) {
    std::unique_ptr<data::MemTable> rows;
    return BuildDepreciationDifferences(Caption, Show, rows);
}

void RegisterAssetDepreciationDifferenceHooks() {
    // The cards' accounts of the last build, by inventory number.
    auto cards = std::make_shared<std::map<std::string, ledger::AssetCardAccounts>>();
    ledger::DepreciationHooks hooks;
    hooks.Build = [cards](const std::string& title,
                          std::vector<ledger::AssetDepreciation>& out) -> std::optional<int> {
        out.clear();
        cards->clear();
        std::unique_ptr<data::MemTable> rows;
        const int year = BuildDepreciationDifferences(title, false, rows);
        if (year == 0)
            return std::nullopt;
        const auto text = [&rows](const char* f) { return rows->FieldByName(f).AsString(); };
        const auto number = [&rows](const char* f) { return rows->FieldByName(f).AsFloat(); };
        if (rows->FindField("Smetka") == nullptr)
            return year;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            ledger::AssetDepreciation a;
            a.Inv_N = text("Inv_N");
            a.Ime = text("Ime");
            a.Smetka = text("Smetka");
            a.Otc_st = number("Otc_st");
            a.Amortiz_st = number("Amortiz_st");
            a.DanNorma = number("DanNorma");
            a.SchNorma = number("SchNorma");
            a.DanAmortiz = number("DanAmortiz");
            a.SchAmortiz = number("SchAmortiz");
            (*cards)[core::Trim(a.Inv_N)] = {text("AmSmetka"), text("AmMSmetka"), text("RazAmorSm"),
                                             text("Zveno_ID")};
            out.push_back(std::move(a));
        }
        return year;
    };
    hooks.CardAccounts =
        [cards](const std::string& invN) -> std::optional<ledger::AssetCardAccounts> {
        const auto it = cards->find(core::Trim(invN));
        if (it == cards->end())
            return std::nullopt;
        return it->second;
    };
    hooks.Choose = &ChooseDepreciationDifferences;
    ledger::InstallDepreciationHooks(std::move(hooks));
}

void RegisterAssetTaxReportFeatures() {
    features::RegisterFeatureProcedure(
        "RunTaxDepreciationPlanReport", [](features::FeatureCall& call) {
            RunTaxDepreciationPlanReport(features::TextArg(call, 0),
                                         core::TryStrToInt(features::TextArg(call, 1)).value_or(0),
                                         core::TryStrToInt(features::TextArg(call, 2)).value_or(0));
        });
    features::RegisterFeatureProcedure(
        "BuildDepreciationDifferences", [](features::FeatureCall& call) {
            BuildDepreciationDifferences(features::TextArg(call, 0),
                                         features::TextArg(call, 1) == "1");
        });
}

} // namespace assets
