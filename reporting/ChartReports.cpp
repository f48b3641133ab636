// The cash balance chart: dialogs, the daily series and the chart window.
#include "reporting/ChartReports.h"

#include <algorithm>

#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChartSeriesBuild.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/TfmChart_Preview.h"

namespace reporting {

namespace {

core::DateTime YearBefore(core::DateTime d) {
    const core::DateParts p = core::DecodeDate(d);
    const int day = std::min(p.day, core::DaysInMonth(p.year - 1, p.month));
    return core::EncodeDate(p.year - 1, p.month, day);
}

struct InfoWindow {
    explicit InfoWindow(const std::string& title) { ReportInfoOpen(title); }
    ~InfoWindow() { ReportInfoClose(); }
};

} // namespace

void ShowCashBalanceChart(const std::string& title) {
    const std::string account = common::GetNastrLocal(1, 707, 7073, 0);
    if (account.empty()) {
        ui::ShowMessageDialog("Не е зададена сметка в настройката на касата", ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return;
    }
    InfoWindow info(title);
    ReportInfoAdd("Сметка каса:", account);
    core::DateTime start{}, end{};
    if (!AskPeriod(start, end, false, ""))
        return;
    ReportInfoAdd("За периода:", core::DateToStr(start) + " - " + core::DateToStr(end));
    int choice = 2;
    if (!AskTwoOptions("Справката ще съдържа данни", "само за посочения период",
                       "за същия период преди една година", choice))
        return;
    if (!ConfirmReportCreation())
        return;
    const bool lastYear = choice == 2;

    std::vector<DayAmount> current, before;
    ui::ShowProgress("Изготвя се справка - НАЛИЧНОСТ В КАСАТА ЗА ПЕРИОД ", lastYear ? 14 : 7);
    bool loaded = LoadDailyAccountBalances(account, start, end, current);
    if (loaded && lastYear)
        loaded = LoadDailyAccountBalances(account, YearBefore(start), YearBefore(end), before);
    ui::CloseProgress();
    if (!loaded)
        return;

    data::MemTable Kasa_nal1;
    Kasa_nal1.Name = "Kasa_nal1";
    Kasa_nal1.AddFieldDef("Data", data::FieldType::Date);
    Kasa_nal1.AddFieldDef("Suma1", data::FieldType::Float);
    Kasa_nal1.AddFieldDef("Suma2", data::FieldType::Float);
    Kasa_nal1.CreateDataSet();
    if (lastYear) {
        for (const DayComparison& r : MergeLastYearColumn(current, before))
            Kasa_nal1.AppendRecord({r.Data, r.ThisYear, r.LastYear});
    } else {
        for (const DayAmount& r : current)
            Kasa_nal1.AppendRecord({r.Data, r.Suma, data::Value()});
    }
    if (Kasa_nal1.RecordCount() == 0) {
        ui::ShowMessageDialog("Няма  данни за справката!", ui::mtInformation, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    report::Chart chart;
    chart.Title = "Наличност в касата от " + core::DateToStr(start) + " до " + core::DateToStr(end);
    auto add = [&](const char* name, const char* field) {
        report::ChartSeries s;
        s.Title = name;
        s.Kind = report::SeriesKind::Line;
        s.ValueField = field;
        s.LabelField = "Data";
        s.MarksVisible = true;
        chart.Series.push_back(s);
    };
    if (lastYear)
        add("Mинала година", "Suma2");
    add("Текуща година", "Suma1");
    ui::Form fallback(nullptr, "ChartOwner");
    ui::Form* main = ui::App().MainForm();
    ShowChartWindow(main ? *main : fallback, std::move(chart), Kasa_nal1,
                    "НАЛИЧНОСТ В КАСАТА ЗА ПЕРИОД");
}

} // namespace reporting
