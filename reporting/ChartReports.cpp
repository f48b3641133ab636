// The chart reports: dialogs, the result tables in Temp and the chart window.
#include "reporting/ChartReports.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "documents/DocumentProcedures.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChartSeriesBuild.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/TfmChart_Preview.h"

namespace reporting {

namespace {

// Builds three chart reports: the daily cash balance, the daily stock of an item and a financial
// ratio by month. Each one asks its questions in turn, stops at the first cancelled one, asks for
// confirmation, fills a table in the work session and passes that table to ShowChart. The two
// balance reports share LoadAccountMovements and FillDailyTable; the ratio report evaluates
// account expressions while it moves the session's working period. Local guard objects close the
// info and progress windows and restore the period on every way out, so early returns need no
// clean-up of their own.
const char* const kCaption = "PELVA '98";

// The day is cut to the length of the same month a year earlier, since EncodeDate needs a day that
// exists: 29.02.2024 becomes 28.02.2023. Other dates keep their day.
core::DateTime YearBefore(core::DateTime d) {
    const core::DateParts p = core::DecodeDate(d);
    const int day = std::min(p.day, core::DaysInMonth(p.year - 1, p.month));
    return core::EncodeDate(p.year - 1, p.month, day);
}

// Ties the info window to a scope: the reports return from many places, and the destructor closes
// the window at each of them.
struct InfoWindow {
    explicit InfoWindow(const std::string& title) { ReportInfoOpen(title); }
    ~InfoWindow() { ReportInfoClose(); }
};

// Closes the progress window at the end of its block. The reports end that block before they show
// a message or the chart. The step total is kept because StepProgress takes it again on each call.
struct ProgressWindow {
    ProgressWindow(const std::string& title, int steps) : steps_(steps) {
        ui::ShowProgress(title, steps);
    }
    ~ProgressWindow() { ui::CloseProgress(); }
    void Step() { ui::StepProgress(steps_, 1); }

private:
    int steps_;
};

void NoData() {
    ui::ShowMessageDialog("Няма  данни за справката!", ui::mtInformation, kCaption, {ui::mbOK});
}

// A period longer than a chart takes is refused with a message.
bool PeriodFits(core::DateTime start, core::DateTime end) {
    // The difference leaves out one end of the period: 01.01 to 31.01 gives 30 although the chart
    // has 31 days. The strict comparison therefore admits at most kMaxChartDays days counted with
    // both ends.
    if (end.value - start.value < kMaxChartDays)
        return true;
    ui::ShowMessageDialog("Периодът е по-дълъг от " + std::to_string(kMaxChartDays) + " дни!",
                          ui::mtError, kCaption, {ui::mbOK});
    return false;
}

std::string PeriodText(core::DateTime start, core::DateTime end) {
    return core::DateToStr(start) + " - " + core::DateToStr(end);
}

void ShowChart(report::Chart chart, data::DataSet& result, const std::string& caption,
               const std::string& printCaption = {}) {
    // The local form is the owner only when the application has no main form, and it lives until
    // ShowChartWindow returns.
    ui::Form fallback(nullptr, "ChartOwner");
    ui::Form* main = ui::App().MainForm();
    ShowChartWindow(main ? *main : fallback, std::move(chart), result, caption, printCaption);
}

// Marks start visible; a chart that does not want them switches them off afterwards, as the stock
// chart does.
report::ChartSeries Series(const std::string& title, report::SeriesKind kind,
                           const std::string& valueField, const std::string& labelField) {
    report::ChartSeries s;
    s.Title = title;
    s.Kind = kind;
    s.ValueField = valueField;
    s.LabelField = labelField;
    s.MarksVisible = true;
    return s;
}

// The daily rows of one period: the running balances go through the keyed table `tranz` (emptied
// first), the days into `daily`.
void FillDailyTable(const DayAmount& opening, const std::vector<DayAmount>& movements,
                    core::DateTime start, core::DateTime end, data::Table& tranz,
                    data::Table& daily, const std::string& sumField, const std::string& kolField,
                    const std::string& tranzSum, const std::string& tranzKol) {
    // The cash report passes the same `tranz` for this year and for last year, so rows left from
    // the first call would mix into the balances of the second.
    tranz.EmptyTable();
    StoreRunningBalances(tranz, RunningBalances(opening, movements, start, end), tranzSum,
                         tranzKol);
    // The days are made from the rows read back from `tranz`, not from the list in memory, so the
    // store above has to come first and use the same field names.
    AppendDailyRows(
        daily,
        DailyFromRunning(opening, ReadRunningBalances(tranz, tranzSum, tranzKol), start, end),
        sumField, kolField);
}

// Copies the days out so that the table can be emptied and refilled afterwards. The cursor is left
// at the end.
std::vector<DayAmount> ReadDays(data::Table& t, const std::string& sumField) {
    std::vector<DayAmount> out;
    for (t.First(); !t.Eof(); t.Next())
        out.push_back({t.FieldByName("Data").AsDateTime(), t.FieldByName(sumField).AsFloat()});
    return out;
}

} // namespace

void ShowCashBalanceChart(const std::string& title) {
    // Checked before the info window opens, so a missing account gives the message and nothing
    // else.
    const std::string account = common::GetNastrLocal(1, 707, 7073, 0);
    if (account.empty()) {
        ui::ShowMessageDialog("Не е зададена сметка в настройката на касата", ui::mtError, kCaption,
                              {ui::mbOK});
        return;
    }
    InfoWindow info(title);
    ReportInfoAdd("Сметка каса:", account);
    core::DateTime start{}, end{};
    if (!AskPeriod(start, end, false, ""))
        return;
    ReportInfoAdd("За периода:", PeriodText(start, end));
    int choice = 2;
    if (!AskTwoOptions("Справката ще съдържа данни", "само за посочения период",
                       "за същия период преди една година", choice))
        return;
    // The confirmation comes first: a user who declines it does not see the message about a period
    // that is too long.
    if (!ConfirmReportCreation() || !PeriodFits(start, end))
        return;
    const bool lastYear = choice == 2;

    // Declared outside the block below because the chart still reads Kasa_nal1 after that block
    // has closed the progress window.
    std::unique_ptr<data::Table> Kasa_nal1, Kasa_nal2, Kasa_nal_tranz;
    {
        ProgressWindow progress("Изготвя се справка - НАЛИЧНОСТ В КАСАТА ЗА ПЕРИОД ",
                                lastYear ? 14 : 7);
        data::Session& work = common::WorkSession();
        Kasa_nal1 = CreateChartTable(work, "Kasa_nal1", {"Suma1", "Suma2"}, true);
        Kasa_nal2 = CreateChartTable(work, "Kasa_nal2", {"Suma1", "Suma2"}, true);
        Kasa_nal_tranz = CreateChartTable(work, "Kasa_nal_tranz", {"Suma1", "Suma2"}, true);
        progress.Step();
        BalanceSubject subject;
        subject.Account = account;
        struct Period {
            core::DateTime start, end;
            data::Table* table;
        };
        // This year always comes first and goes to Kasa_nal1, which becomes the result. The two
        // periods can differ by a day: 01.03.2023 to 29.02.2024 has 366 days, the year before it
        // 365.
        std::vector<Period> periods{{start, end, Kasa_nal1.get()}};
        if (lastYear)
            periods.push_back({YearBefore(start), YearBefore(end), Kasa_nal2.get()});
        for (const Period& p : periods) {
            DayAmount opening;
            std::vector<DayAmount> movements;
            // A failed load ends the report without a chart; the guards close both windows.
            if (!LoadAccountMovements(subject, p.start, p.end, opening, movements))
                return;
            progress.Step();
            FillDailyTable(opening, movements, p.start, p.end, *Kasa_nal_tranz, *p.table, "Suma1",
                           "", "Suma1", "");
            progress.Step();
        }
        if (lastYear) {
            // Both tables are read into memory before Kasa_nal1 is emptied, because the merged
            // rows go back into that same table.
            const auto merged =
                MergeLastYearColumn(ReadDays(*Kasa_nal1, "Suma1"), ReadDays(*Kasa_nal2, "Suma1"));
            Kasa_nal1->EmptyTable();
            // The merged rows are written in one transaction. Their values follow the column order
            // given at creation: Data, Suma1 for this year, Suma2 for last year.
            data::Transaction tx(work.Db());
            for (const DayComparison& r : merged)
                Kasa_nal1->AppendRecord({r.Data, r.ThisYear, r.LastYear});
            tx.Commit();
        }
    }
    if (Kasa_nal1->RecordCount() == 0) {
        NoData();
        return;
    }
    // Reading and refilling moved the cursor, so it goes back to the first row before the chart
    // gets the table.
    Kasa_nal1->First();
    report::Chart chart;
    chart.Title = "Наличност в касата от " + core::DateToStr(start) + " до " + core::DateToStr(end);
    chart.Legend = true;
    if (lastYear)
        chart.Series.push_back(Series("Mинала година", report::SeriesKind::Line, "Suma2", "Data"));
    chart.Series.push_back(Series("Текуща година", report::SeriesKind::Line, "Suma1", "Data"));
    ShowChart(std::move(chart), *Kasa_nal1, "НАЛИЧНОСТ В КАСАТА ЗА ПЕРИОД");
}

namespace {

struct ItemKind {
    std::string label;        // the item label of the messages and the summary
    std::string accountField; // the account field of the item catalogue
};

// Any number other than 2 and 3 falls to the material with its field "Smetka", so a new kind needs
// its own case here.
ItemKind KindOf(int kind) {
    switch (kind) {
    case 2:
        return {"Стокa", "Smetka304"}; // the last letter is the Latin a
    case 3:
        return {"Готова продукция", "Smetka303"};
    default:
        return {"Материал", "Smetka"};
    }
}

void WarnItem(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// `what` is 1 for the value, 2 for the quantity and 3 for both. The subject must arrive with its
// account and both levels already checked, which ShowItemStockChart does.
void BuildItemStockChart(int what, const ItemKind& kind, const BalanceSubject& subject,
                         core::DateTime start, core::DateTime end) {
    std::unique_ptr<data::Table> Nal_Mat, Nal_Mat_tranz;
    {
        ProgressWindow progress("Изготвя се справка - НАЛИЧНОСТ НА МАТЕРИАЛ ЗА ПЕРИОД ", 6);
        data::Session& work = common::WorkSession();
        Nal_Mat = CreateChartTable(work, "Nal_Mat", {"Suma", "Kol"}, true);
        Nal_Mat_tranz = CreateChartTable(work, "Nal_Mat_tranz", {"Suma", "Kol"}, true);
        progress.Step();
        DayAmount opening;
        std::vector<DayAmount> movements;
        if (!LoadAccountMovements(subject, start, end, opening, movements))
            return;
        progress.Step();
        // Both sum and quantity are stored whatever was asked for; `what` only decides below which
        // series are drawn.
        FillDailyTable(opening, movements, start, end, *Nal_Mat_tranz, *Nal_Mat, "Suma", "Kol",
                       "Suma", "Kol");
        progress.Step();
    }
    if (Nal_Mat->RecordCount() == 0) {
        NoData();
        return;
    }
    Nal_Mat->First();
    report::Chart chart;
    chart.Title = "Наличност от " + core::DateToStr(start) + " до " + core::DateToStr(end);
    chart.Legend = true;
    if (what == 2 || what == 3)
        chart.Series.push_back(Series("Количество", report::SeriesKind::Line, "Kol", "Data"));
    if (what == 1 || what == 3)
        chart.Series.push_back(Series("Стойност", report::SeriesKind::Line, "Suma", "Data"));
    // Turned off for both lines, overriding the default of Series.
    for (report::ChartSeries& s : chart.Series)
        s.MarksVisible = false;
    ShowChart(std::move(chart), *Nal_Mat,
              "НАЛИЧНОСТ НА " + core::UpperCase(kind.label) + " ЗА ПЕРИОД");
}

} // namespace

void ShowItemStockChart(const std::string& title) {
    InfoWindow info(title);
    int what = 3;
    if (!AskRadioChoice("Справката ще съдържа", "Стойност", "Количество", "Стойност и количество",
                        what, ""))
        return;
    core::DateTime start{}, end{};
    if (!AskPeriod(start, end, false, ""))
        return;
    ReportInfoAdd("За периода:", PeriodText(start, end));
    int kindNo = 1;
    std::string kindText;
    if (!AskMatOrGoods(kindNo, kindText))
        return;
    ReportInfoAdd("Справката е за", kindText);
    const ItemKind kind = KindOf(kindNo);

    std::string warehouse;
    // Blanks count as no answer: the text is trimmed before the test and the question comes again.
    // Cancelling is the other way out.
    do {
        if (!AskWarehouse(warehouse, ""))
            return;
        warehouse = core::Trim(warehouse);
    } while (warehouse.empty());
    ReportInfoAdd("Склад", warehouse);

    std::string code;
    // A refused item returns to the item question with the other answers kept. The loop ends on
    // cancel or after one accepted item, whether or not its chart was then built.
    for (;;) {
        if (!AskMaterialEx(code, kind.label, false))
            return;
        code = core::Trim(code);
        if (code.empty())
            continue;
        std::string account;
        if (common::KartNoToName("FBDATA", "Mat", kind.accountField, code, account, true))
            account = core::Trim(account.substr(0, account.find('\0')));
        if (account.empty()) {
            WarnItem("Липсва зададена сметка за " + kind.label + " №" + code + "!");
            continue;
        }
        BalanceSubject subject;
        subject.Account = account;
        subject.Warehouse = warehouse;
        subject.Item = code;
        // The lookup fills both levels, so they are tested only after it succeeds. Each must be
        // one of the five analytic levels and they must differ, because warehouse and item are
        // separate analytics of the account: 1 and 2 pass, 2 and 2 are refused.
        if (!documents::LookupMaterialAccount(account, subject.WarehouseLevel, subject.ItemLevel) ||
            subject.WarehouseLevel < 1 || subject.WarehouseLevel > 5 || subject.ItemLevel < 1 ||
            subject.ItemLevel > 5 || subject.WarehouseLevel == subject.ItemLevel) {
            WarnItem("Сметката на " + kind.label + " №" + code + " - " + account +
                     " липсва в описанието на материалните сметки!");
            continue;
        }
        // Added only after the checks, so a refused item does not appear in the summary.
        ReportInfoAdd(kind.label, code);
        if (ConfirmReportCreation() && PeriodFits(start, end))
            BuildItemStockChart(what, kind, subject, start, end);
        return;
    }
}

// The order is part of the contract: the position of a name picks its two formula lines and is the
// number given to RatioValue. A name inserted in the middle would shift the formulas of those
// after it. The text itself is no key, since names 6 and 19 are the same.
const std::vector<std::string>& RatioNames() {
    static const std::vector<std::string> names{
        "Рентабилност на приходите от продажби",
        "Рентабилност на пасивите",
        "Рентабилност на собствения капитал",
        "Капитализация на активите",
        "Ефективност на разходите",
        "Ефективност на приходите",
        "Oбща ликвидност", // the first letter is the Latin O
        "Бърза ликвидност",
        "Незабавна ликвидност",
        "Абсолютна ликвидност",
        "Финансова автономност",
        "Задлъжнялост",
        "Времетраене на един оборот в дни",
        "Брой на оборотите",
        "Заетост на материални краткотрайни активи",
        "Период на събиране на вземанията от клиенти",
        "Погасяване на задълженията към доставчици",
        "Коефициент на динамика",
        "Ефективност на приходите",
    };
    return names;
}

namespace {

// Line `no` (from 1) of a text; empty past its end.
std::string LineOf(const std::string& text, int no) {
    std::size_t from = 0;
    for (int i = 1; from <= text.size(); ++i) {
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos)
            to = text.size();
        if (i == no) {
            std::string line = text.substr(from, to - from);
            // The search stops at the line feed, so a Windows line end leaves its carriage return
            // on the line.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return core::Trim(line);
        }
        // After the last line this becomes size + 1, which ends the loop and gives the empty
        // result.
        from = to + 1;
    }
    return {};
}

// Puts the session's working year and month back when the computation ends.
struct WorkPeriodGuard {
    // Create it before the first Set, since the values found here are the ones put back. The
    // session is not owned and may be null; then every operation does nothing.
    explicit WorkPeriodGuard(common::ClientSession* s) : session(s) {
        if (session) {
            year = session->WorkYear;
            month = session->WorkMonth;
        }
    }
    // Runs also when an exception leaves the computation, so the session does not stay on the last
    // month computed.
    ~WorkPeriodGuard() {
        if (session) {
            session->WorkYear = year;
            session->WorkMonth = month;
        }
    }
    void Set(int y, int m) {
        if (session) {
            session->WorkYear = y;
            session->WorkMonth = m;
        }
    }
    common::ClientSession* session;
    int year = 0, month = 0;
};

// Months count from 1 and the names from 0, so month 3 reads element 2. A number outside 1 to 12
// is shown as digits.
std::string MonthName(int month) {
    return month >= 1 && month <= 12
               ? core::ProcessFormatSettings().LongMonthNames[static_cast<std::size_t>(month - 1)]
               : std::to_string(month);
}

} // namespace

void ShowRatioChart(const std::string& title) {
    InfoWindow info(title);
    const std::vector<std::string>& names = RatioNames();
    int ratio = 1;
    if (!AskListChoice("Вид на справката", names, ratio, 500, 400))
        return;
    // Protects the index below: a choice outside the list ends the report quietly.
    if (ratio < 1 || ratio > static_cast<int>(names.size()))
        return;
    const std::string& name = names[static_cast<std::size_t>(ratio - 1)];
    ReportInfoAdd("Вид", name);
    common::ClientSession* session = common::InstalledSession();
    // The working year is the suggestion; without a session the question starts from 0.
    int year = session ? session->WorkYear : 0;
    if (!AskYear(year))
        return;
    ReportInfoAdd("Година", std::to_string(year));
    int monthFrom = 1, monthTo = 12;
    if (!AskMonthFrom(monthFrom))
        return;
    ReportInfoAdd("От месец:", std::to_string(monthFrom));
    if (!AskMonthTo(monthTo))
        return;
    ReportInfoAdd("До месец:", std::to_string(monthTo));
    int choice = 0; // the dialog presets by item index: the first item
    if (!AskTwoOptions("Справката ще съдържа данни", "само за посочения период",
                       "за същия период преди една година", choice))
        return;
    if (!ConfirmReportCreation())
        return;
    const bool lastYear = choice == 2;

    const std::string formulas = common::GetNastrLocal(4, 802, 865, 1);
    const std::string numerator = LineOf(formulas, 2 * ratio - 1);
    const std::string denominator = LineOf(formulas, 2 * ratio);
    // Both expressions are checked before a table is created, each with its line number as text.
    ledger::CheckAccountExprList(numerator, std::to_string(2 * ratio - 1));
    ledger::CheckAccountExprList(denominator, std::to_string(2 * ratio));

    // From month 10 to month 3 gives -6, which becomes 0: the loop below does not run and the
    // no-data message follows. The progress total is still kept at 1 or more; a full year with the
    // year before takes 24.
    const int months = std::max(monthTo - monthFrom + 1, 0);
    std::unique_ptr<data::Table> S13Danni;
    {
        ProgressWindow progress("Създаване на справка - " + name,
                                std::max(months * (lastYear ? 2 : 1), 1));
        try {
            data::Session& work = common::WorkSession();
            S13Danni = std::make_unique<data::Table>(work, "Temp", "S13Danni");
            S13Danni->AddFieldDef("Mesec", data::FieldType::SmallInt);
            S13Danni->AddFieldDef("ThisYear", data::FieldType::Float);
            S13Danni->AddFieldDef("LastYear", data::FieldType::Float);
            S13Danni->CreateTable();
            S13Danni->Open();
        } catch (const std::exception&) {
            // A failure to create or open the table ends the report here without a message.
            // Exceptions from the calculation below are outside this try and go on to the caller.
            return;
        }
        // Declared inside the block, so the user's year and month are back before the chart or a
        // message is shown.
        WorkPeriodGuard period(session);
        std::vector<int> years{year};
        if (lastYear)
            years.push_back(year - 1);
        // The first pass appends one row per month, the second walks the same rows from the top
        // and fills LastYear. For March to May 2024 the rows are 3, 4 and 5, and the values of
        // 2023 land beside them. This holds because both passes run the same months in the same
        // order.
        for (std::size_t y = 0; y < years.size(); ++y) {
            if (y > 0)
                S13Danni->First();
            for (int m = monthFrom; m <= monthTo; ++m) {
                // The session is moved to the month being computed before the sums run; the same
                // month and year also go to them as arguments.
                period.Set(years[y], m);
                const double value =
                    RatioValue(ratio, ledger::SumAccountExprList(numerator, m, years[y], false),
                               ledger::SumAccountExprList(denominator, m, years[y], false));
                if (y == 0) {
                    // LastYear starts as an empty value and stays so when only one year was asked
                    // for.
                    S13Danni->AppendRecord({data::Value(m), data::Value(value), data::Value()});
                } else if (!S13Danni->Eof()) {
                    // The row has to be posted before Next, which moves on to the month that the
                    // next round computes.
                    S13Danni->Edit();
                    S13Danni->FieldByName("LastYear").SetAsFloat(value);
                    S13Danni->Post();
                    S13Danni->Next();
                }
                progress.Step();
            }
        }
    }
    if (S13Danni->RecordCount() == 0) {
        NoData();
        return;
    }
    // The second pass leaves the cursor past the last row, so it is rewound for the chart.
    S13Danni->First();
    report::Chart chart;
    chart.Title = name + " от " + MonthName(monthFrom) + " до " + MonthName(monthTo);
    chart.Legend = true;
    chart.Labels = report::ChartLabels::Month;
    chart.Series.push_back(
        Series(std::to_string(year) + " г.", report::SeriesKind::Area, "ThisYear", "Mesec"));
    // Added only when the second pass ran, since otherwise the LastYear column holds no values.
    if (lastYear)
        chart.Series.push_back(Series(std::to_string(year - 1) + " г.", report::SeriesKind::Area,
                                      "LastYear", "Mesec"));
    ShowChart(std::move(chart), *S13Danni, core::UpperCase(name), name);
}

} // namespace reporting
