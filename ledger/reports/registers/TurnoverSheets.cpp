// The turnover sheets: entries, builders and reports.
#include "ledger/reports/registers/TurnoverSheets.h"

#include <cmath>
#include <map>
#include <set>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "ledger/posting/TurnoverSheetRows.h"
#include "ledger/reports/registers/TFormR831.h"
#include "ledger/reports/registers/TFormR832.h"
#include "ledger/reports/registers/TFormR833.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

using reporting::kStepBack;
using reporting::kStepOk;

namespace {

// Asks for the parameters of the turnover sheets, builds their rows and shows them. An Ask
// function collects year, month and options while echoing the answers in an info window, then
// calls RunTurnoverReport or RunTurnoverSheetForPeriod. Those make the layout, fill a table either
// from the server's Rep833 or from two stored copies, adjust it and pass it to Show, which
// previews it or reports that there is no data. A builder leaves a table behind even when it
// fails, and the run functions depend on that.
const char* const kStreamError = "Възникна грешка при изтегляне на данните от TStream!";

void ShowError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
}

int DefaultYear() {
    // A work year that is not set, zero or below, gives way to the current calendar year.
    const int y = common::CurrentSession().WorkYear;
    return y > 0 ? y : core::DecodeDate(core::Now()).year;
}

int DefaultMonth() {
    return core::DecodeDate(core::Now()).month;
}

// The decimals of the session's amount mask (as RoundUpByMask counts them).
int AmountDecimals() {
    const std::string& mask = common::CurrentSession().AmountMask;
    const auto dot = mask.rfind('.');
    // Counts what follows the last dot: "0.00" gives 2.
    if (dot != std::string::npos)
        return core::Length(mask.substr(dot + 1));
    // Without a dot the length less one is taken, so "0" gives no decimals; an empty mask means
    // two.
    return mask.empty() ? 2 : core::Length(mask) - 1;
}

// Sums the rows BelS 0 and 99999 of a copy by account; a copy not made yet gives nothing.
std::map<std::string, TurnoverBlock> CopyBlocks(const char* table, int year) {
    std::map<std::string, TurnoverBlock> out;
    std::unique_ptr<data::MemTable> rows;
    try {
        // The table name is joined into the text because SQL parameters stand for values only; the
        // year is bound. The 28 sums have to stay in the order of TurnoverBlock::V, which is
        // filled by position: opening pair, twelve monthly pairs, closing pair, 2 + 24 + 2.
        if (!common::ServerSqlTable(
                std::string("SELECT Smetka, SUM(DtNach), SUM(KtNach), SUM(DtM1), SUM(KtM1), "
                            "SUM(DtM2), SUM(KtM2), SUM(DtM3), SUM(KtM3), SUM(DtM4), SUM(KtM4), "
                            "SUM(DtM5), SUM(KtM5), SUM(DtM6), SUM(KtM6), SUM(DtM7), SUM(KtM7), "
                            "SUM(DtM8), SUM(KtM8), SUM(DtM9), SUM(KtM9), SUM(DtM10), "
                            "SUM(KtM10), SUM(DtM11), SUM(KtM11), SUM(DtM12), SUM(KtM12), "
                            "SUM(DtKraj), SUM(KtKraj) FROM ") +
                    table + " WHERE Godina = :y AND BelS IN (0, 99999) GROUP BY Smetka",
                {{"y", year}}, 1, rows))
            return out;
    } catch (const core::Error&) {
        // A failed query counts as an empty copy, so the other copy can still fill the sheet.
        return out;
    }
    rows->Open();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TurnoverBlock& b = out[rows->Fields(0).AsString()];
        for (int i = 0; i < 28; ++i)
            b.V[static_cast<std::size_t>(i)] += rows->Fields(i + 1).AsFloat();
    }
    return out;
}

// The progress window of a report's five steps, closed before the preview or the message.
class Progress {
public:
    explicit Progress(const std::string& title) { ui::ShowProgress(title, 5); }
    // Show closes the window early and this closes it again when the report's scope ends, so
    // CloseProgress has to bear a second call. The destructor also covers a run left by an
    // exception before Show.
    ~Progress() { ui::CloseProgress(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Step() { ui::StepProgress(5, 1); }
};

// Shows the layout's rows, or the no-data message when there are none.
void Show(TurnoverSheetLayout& f, const data::DataSet& rows, int month, int year) {
    // The progress window goes first so that it does not stay open beside the message or the
    // preview.
    ui::CloseProgress();
    if (rows.RecordCount() == 0) {
        ui::ShowPlainMessage(NoSheetDataMessage(month, year));
        return;
    }
    f.SetRows(rows);
    f.Year.SetCaption(std::to_string(year));
    f.F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    f.R833.Preview();
}

// Takes the table over and gives the same one back, so callers assign the result to their own
// pointer. Nulls are skipped and stay null rather than becoming zero.
std::unique_ptr<data::MemTable> Rounded(std::unique_ptr<data::MemTable> rows) {
    const std::string mask = common::CurrentSession().AmountMask;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        rows->Edit();
        for (int i = 0; i < rows->FieldCount(); ++i) {
            data::Field& f = rows->Fields(i);
            if (f.DataType() == data::FieldType::Float && !f.IsNull())
                f.SetAsFloat(common::RoundUpByMask(mask, f.AsFloat()));
        }
        rows->Post();
    }
    rows->First();
    return rows;
}

} // namespace

// Looks at the current record only, from the second field on. The threshold takes rounding residue
// for zero, and fabs makes negative amounts count: -0.01 is an amount, 0.0000004 is not.
bool RowHasAmounts(data::DataSet& Row) {
    for (int i = 1; i < Row.FieldCount(); ++i) {
        data::Field& f = Row.Fields(i);
        if (f.DataType() == data::FieldType::Float && !f.IsNull() &&
            std::fabs(f.AsFloat()) >= 0.000001)
            return true;
    }
    return false;
}

bool BuildTurnoverSheet(std::unique_ptr<data::MemTable>& Rows, int Year, int MonthFrom, int MonthTo,
                        int Grouping, const std::string& Filter, int Language) {
    // Set before the server is asked: the run functions ignore the result and use Rows at once, so
    // after an error they go on with this table and end in the no-data message.
    Rows = NewSheetTable();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    try {
        ok = common::ConnectedServer().Rep833(Year, MonthFrom, MonthTo, Grouping, Filter, stream,
                                              size, idx, true, Language);
    } catch (const core::Error& e) {
        ShowError(e.what());
        return false;
    }
    if (!ok) {
        ShowError("Error");
        return false;
    }
    std::unique_ptr<data::MemTable> loaded;
    bool loadedOk = false;
    try {
        // The order of the tests matters: a missing stream is caught before the loader is called,
        // and a loader that reports success without a table still counts as failed.
        loadedOk = stream && data::StreamToClientDataSet(stream, loaded, size, idx, true) && loaded;
    } catch (const core::Error&) {
        loadedOk = false;
    }
    if (!loadedOk) {
        ShowError(kStreamError);
        return false;
    }
    loaded->Open();
    loaded->First();
    Rows = std::move(loaded);
    return true;
}

bool BuildYesterdayTurnoverSheet(std::unique_ptr<data::MemTable>& Rows, int Year, int Month) {
    Rows = NewSheetTable();
    if (Month < 1 || Month > 12)
        return false;
    const auto archive = CopyBlocks("DbSysA.S_OV_K", Year);
    const auto daily = CopyBlocks("DbSysD.S_OV_DK", Year);
    // An account may be in one copy only, so the union decides the rows; the set also removes
    // duplicates and orders the accounts by code.
    std::set<std::string> accounts;
    for (const auto& [a, b] : archive)
        accounts.insert(a);
    for (const auto& [a, b] : daily)
        accounts.insert(a);
    const int decimals = AmountDecimals();
    for (const auto& account : accounts) {
        const auto d = daily.find(account);
        const TurnoverBlock db = d == daily.end() ? TurnoverBlock{} : d->second;
        // Daily amounts plus archive amounts, a missing side counting as zero: 30 in the daily
        // copy and 100 in the archive give 130. MonthRuleRow takes the daily block on its own as
        // well as this total.
        TurnoverBlock total = db;
        if (const auto a = archive.find(account); a != archive.end())
            total.Add(a->second);
        SheetRow row = MonthRuleRow(db, total, Month, decimals);
        row.Sm = account;
        if (SheetRowHasAmounts(row))
            AppendSheetRow(*Rows, row);
    }
    Rows->First();
    return true;
}

void RemoveExcludedAccountKinds(data::MemTable& Rows) {
    std::set<std::string> excluded;
    std::unique_ptr<data::MemTable> kinds;
    // If the query brings no table, the set stays empty and no row is removed.
    if (common::ServerSqlTable("SELECT Ms_id FROM DBPelva.MS WHERE MS_Vid IN (2, 3, 4)", {}, 1,
                               kinds)) {
        kinds->Open();
        for (kinds->First(); !kinds->Eof(); kinds->Next())
            excluded.insert(kinds->Fields(0).AsString());
    }
    Rows.First();
    while (!Rows.Eof()) {
        // Delete puts the cursor on the record that followed, so moving on as well would skip it:
        // with two excluded accounts in a row, the second would stay.
        if (excluded.count(Rows.FieldByName("Sm").AsString()))
            Rows.Delete();
        else
            Rows.Next();
    }
    Rows.First();
}

// Each case sets the form's captions and export fields before Show, because Show opens the preview
// that uses them. The progress object is declared before the form, so the form is destroyed first
// on leaving the scope. An unknown kind does nothing.
void RunTurnoverReport(int Kind, int Year, int Month, int Grouping, const std::string& Filter,
                       int Format, int Language) {
    std::unique_ptr<data::MemTable> rows;
    switch (Kind) {
    case 833:
    case 8833: {
        Progress progress("Създаване на справка ОБОРОТНА ВЕДОМОСТ");
        auto f = ui::MakeForm<TFormR833>();
        progress.Step();
        BuildTurnoverSheet(rows, Year, Month, Month, 0, Filter, 0);
        progress.Step();
        RemoveExcludedAccountKinds(*rows);
        progress.Step();
        // 8833 differs from 833 only in headings and path; the rows come from the same call.
        if (Kind == 8833) {
            f->UseEnglishHeadings();
            f->PathL.SetCaption("(3-888)№8833 Register of turnover");
        } else {
            f->PathL.SetCaption("(3-308)№833 Оборотна ведомост");
        }
        f->Mon.SetCaption(std::to_string(Month));
        f->PreviewCaption = "Оборотна ведомост";
        Show(*f, *rows, Month, Year);
        return;
    }
    case 831: {
        Progress progress("Създаване на справка - ОБОРОТНА ВЕДОМОСТ- ВЧЕРА");
        auto f = ui::MakeForm<TFormR833>();
        progress.Step();
        BuildYesterdayTurnoverSheet(rows, Year, Month);
        progress.Step();
        // Rounding comes before SetRows copies the rows, so the sums in the summary add up the
        // rounded amounts of the lines.
        rows = Rounded(std::move(rows));
        RemoveExcludedAccountKinds(*rows);
        progress.Step();
        f->QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ - ВЧЕРА");
        f->PathL.SetCaption("(3-311)№831 Оборотна ведомост - вчера");
        f->Mon.SetCaption(std::to_string(Month));
        f->PreviewCaption = "Оборотна ведомост - вчера";
        Show(*f, *rows, Month, Year);
        return;
    }
    case 832: {
        Progress progress("Създаване на справка ОБОРОТНА ВЕДОМОСТ - по групи сметки");
        auto f = ui::MakeForm<TFormR832>();
        progress.Step();
        // Covers month 1 to the chosen month, and the grouping is passed on to the server.
        BuildTurnoverSheet(rows, Year, 1, Month, Grouping, Filter, 0);
        progress.Step();
        rows = Rounded(std::move(rows));
        RemoveExcludedAccountKinds(*rows);
        progress.Step();
        std::unique_ptr<data::MemTable> groups;
        if (common::ServerSqlTable("SELECT AGroup_Id, AGroup_Text FROM DBPelva.AGroup", {}, 1,
                                   groups)) {
            groups->Open();
            for (groups->First(); !groups->Eof(); groups->Next())
                f->GroupNames[groups->Fields(0).AsString()] = groups->Fields(1).AsString();
        }
        f->PathL.SetCaption("(3-308)№832 Оборотна ведомост - по групи сметки");
        f->Mon.SetCaption(std::to_string(Month));
        f->PreviewCaption = "Оборотна ведомост - по групи сметки";
        Show(*f, *rows, Month, Year);
        return;
    }
    case 834: {
        Progress progress("Създаване на справка ОБОРОТНА ВЕДОМОСТ-от началото на годината ");
        auto f = ui::MakeForm<TFormR831>();
        progress.Step();
        // Starts at month 0, unlike the grouped sheet, which starts at 1.
        BuildTurnoverSheet(rows, Year, 0, Month, 0, Filter, Language);
        progress.Step();
        const common::ClientSession& s = common::CurrentSession();
        const auto bulstat = s.FirmData.find("f_bulstat");
        f->Bulstat.SetCaption("ЕИК: " +
                              (bulstat == s.FirmData.end() ? std::string() : bulstat->second));
        f->Mon.SetCaption(std::to_string(Month));
        f->PathL.SetCaption("(3-308)№834 Оборотна ведомост - от началото на годината");
        f->PreviewCaption = "Оборотна ведомост - от началото на годината";
        // OnPreview hands these three to the preview form, so they must be set before Show.
        f->SAPExp = 834;
        f->EGod = Year;
        f->EMes = Month;
        // Format here is 0 or 1, one less than the answer in the dialog.
        if (Format == 1) {
            f->UseExtendedFormat();
            // Only languages 2 and 3 look up stored headings, which are kept under Kod 1 and 2,
            // hence Language - 1 in the query.
            if (Language == 2 || Language == 3) {
                std::unique_ptr<data::MemTable> lang;
                if (common::ServerSqlTable(
                        "SELECT Balans, God, Mes, Suma, Aktiv, Pasiv, TekGod, PreGod, Razdeli "
                        "FROM DBPelva.Oborotna_Lang WHERE Kod = :k",
                        {{"k", Language - 1}}, 1, lang)) {
                    lang->Open();
                    lang->First();
                    // No record for the language leaves the headings of the extended format in
                    // place.
                    if (!lang->Eof()) {
                        std::array<std::string, 9> texts;
                        // Texts are filled by position, so the column order of the query is the
                        // order UseHeadings receives.
                        for (int i = 0; i < 9; ++i)
                            texts[static_cast<std::size_t>(i)] = lang->Fields(i).AsString();
                        f->UseHeadings(texts);
                    }
                }
            }
        }
        Show(*f, *rows, Month, Year);
        return;
    }
    default:
        return;
    }
}

void RunTurnoverSheetForPeriod(int Year, int MonthFrom, int MonthTo) {
    Progress progress("Създаване на справка ОБОРОТНА ВЕДОМОСТ за период ");
    auto f = ui::MakeForm<TFormR831>();
    progress.Step();
    std::unique_ptr<data::MemTable> rows;
    BuildTurnoverSheet(rows, Year, MonthFrom, MonthTo, 0, "", 0);
    progress.Step();
    f->UsePeriodHeadings(MonthFrom, MonthTo);
    f->PathL.SetCaption("(3-308)№836 ОБОРОТНА ВЕДОМОСТ ЗА ПЕРИОД");
    f->PreviewCaption = f->PathL.Caption();
    // The month only serves the no-data message here: a period 3 to 6 without rows names Март.
    Show(*f, *rows, MonthFrom, Year);
}

// ---------------------------------------------------------------- the entries

void AskTurnoverSheet(const std::string& Title, const std::string& Option) {
    const int kind = core::SameText(Option, "eng") ? 8833 : 833;
    int year = DefaultYear(), month = DefaultMonth();
    reporting::ReportInfoOpen(Title);
    // Steps are 0 year, 1 month, 2 confirmation. Going on adds one row to the info window and
    // going back removes one, so at step n it holds n rows of answers. The variables keep their
    // last answers when a question is asked again.
    int step = 0;
    while (step >= 0 && step < 3) {
        if (step == 0) {
            if (reporting::AskYearStep(year, false) != kStepOk)
                break;
            reporting::ReportInfoAdd("Година", std::to_string(year));
            step = 1;
        } else if (step == 1) {
            const int r = reporting::AskMonthStep(month, true);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 0;
            } else if (r == kStepOk) {
                reporting::ReportInfoAdd("Месец", std::to_string(month));
                step = 2;
            } else {
                break;
            }
        } else {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 1;
            } else {
                // The report runs only on OK; any answer but Back ends the loop and reaches
                // ReportInfoClose.
                if (r == kStepOk)
                    RunTurnoverReport(kind, year, month, 0, "", 0, 1);
                break;
            }
        }
    }
    reporting::ReportInfoClose();
}

void AskTurnoverSheetByGroups(const std::string& Title) {
    int year = DefaultYear(), month = DefaultMonth(), grouping = 1;
    reporting::ReportInfoOpen(Title);
    // Here there is no way back: a refusal at any question falls through to ReportInfoClose and no
    // report is run.
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            if (reporting::AskAccountGrouping(grouping)) {
                reporting::ReportInfoAdd("Групиране по", grouping == 1   ? "Раздели"
                                                         : grouping == 2 ? "Групи"
                                                                         : "Сметки");
                if (reporting::ConfirmReportCreation())
                    RunTurnoverReport(832, year, month, grouping, "", 0, 1);
            }
        }
    }
    reporting::ReportInfoClose();
}

void AskTurnoverSheetYearToDate(const std::string& Title) {
    int year = DefaultYear(), month = DefaultMonth(), format = 0, language = 1;
    reporting::ReportInfoOpen(Title);
    // Same stepping as AskTurnoverSheet, with the format at step 2 and the confirmation at step 3.
    // The language belongs to step 2 and adds no row of its own, so one row per completed step
    // still holds.
    int step = 0;
    while (true) {
        if (step == 0) {
            if (reporting::AskYearStep(year, false) != kStepOk)
                break;
            reporting::ReportInfoAdd("Година", std::to_string(year));
            step = 1;
        } else if (step == 1) {
            const int r = reporting::AskMonthStep(month, true);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 0;
                continue;
            }
            if (r != kStepOk)
                break;
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            step = 2;
        } else if (step == 2) {
            format = 0;
            const int r = reporting::AskTwoOptionsStep(
                " Посочете вид на справката ", "Компресиран (стандартен)",
                "Разширен - с описание на сметките", format, true);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 1;
                continue;
            }
            if (r != kStepOk)
                break;
            if (format == 2) {
                reporting::ReportInfoAdd("Формат", "Разширен - с описание на сметките");
                language = 1;
                const int l = reporting::AskRadioChoiceStep(
                    "Изберете език ", "Български", "English", "Алтернативен ", language, true, "");
                // Back from the language drops the format row and keeps step at 2, so the format
                // is asked again.
                if (l == kStepBack) {
                    reporting::ReportInfoRemoveRows(1);
                    continue;
                }
                if (l != kStepOk)
                    break;
            } else {
                // Any answer but 2 counts as the compressed format, so format - 1 below can only
                // be 0 or 1.
                format = 1;
                reporting::ReportInfoAdd("Формат", "Компресиран (стандартен)");
            }
            step = 3;
        } else {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 2;
                continue;
            }
            if (r == kStepOk)
                RunTurnoverReport(834, year, month, 0, "", format - 1, language);
            break;
        }
    }
    reporting::ReportInfoClose();
}

void AskTurnoverSheetYesterday(const std::string& Title) {
    int year = DefaultYear(), month = DefaultMonth();
    reporting::ReportInfoOpen(Title);
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            // Kind 831 uses only the year and the month; the remaining arguments just fill the
            // shared signature.
            if (reporting::ConfirmReportCreation())
                RunTurnoverReport(831, year, month, 0, "", 0, 1);
        }
    }
    reporting::ReportInfoClose();
}

void AskTurnoverSheetForPeriod(const std::string& Title) {
    int year = DefaultYear(), from = 1, to = 12;
    reporting::ReportInfoOpen(Title);
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        while (true) {
            // Both months are set back on each round, so a rejected period starts again from 1 and
            // 12.
            from = 1;
            to = 12;
            if (!reporting::AskMonthFrom(from))
                break;
            reporting::ReportInfoAdd("От месец", std::to_string(from));
            if (!reporting::AskMonthTo(to))
                break;
            reporting::ReportInfoAdd("До месец", std::to_string(to));
            // On a rejected pair the two month rows go, while the year row stays because the year
            // is not asked again.
            if (!common::CheckMonthOrder(from, to)) {
                // A period that ends before it begins is asked again.
                reporting::ReportInfoRemoveRows(2);
                continue;
            }
            if (reporting::ConfirmReportCreation())
                RunTurnoverSheetForPeriod(year, from, to);
            break;
        }
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
