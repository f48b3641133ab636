// The analytic reports and cuts: entries, runner and naming.
#include "ledger/reports/registers/AnalyticCutReports.h"

#include <map>
#include <tuple>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/posting/AnalyticCuts.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/reports/ReportParameters.h"
#include "ledger/reports/registers/TFormR845.h"
#include "ledger/reports/registers/TRazrezRUF.h"
#include "ledger/reports/registers/TRazrezRUSKF.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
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

// Three wizards fill an AnalyticCutArgs and, once confirmed, pass it to RunAnalyticCutReport. The
// runner calls LoadAnalyticCut, which has the server compute the cut, unpacks the two streams into
// heads and bodies and writes the names of levels and codes into both. The rows then go to a form
// chosen by the kind of data, which previews them. The levels of a cut travel as texts such as
// "An2", whose last character is the level number; much of the naming depends on that form. Each
// wizard closes the summary window after its last step or when it is left.
const char* const kCutTitle = "Аналитична справка - друг разрез";
const char* const kNoLevel = "Не е зададено нито едно аналитично ниво.";

// A missing stream, a failed conversion and a core::Error all come out as false, so the caller has
// one failure to report. The table is opened only after a successful load.
bool LoadOne(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
             std::unique_ptr<data::MemTable>& rows) {
    try {
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            return false;
    } catch (const core::Error&) {
        return false;
    }
    rows->Open();
    return true;
}

// Whether the invoice names of the cuts carry the VAT ledger's text (local setting 4/802/880/803).
bool WithVatLedgerText() {
    // A setting that cannot be read counts as switched off, so the report still comes out, with
    // plain invoice dates.
    try {
        return common::SettingTextToBool(common::GetNastrLocal(4, 802, 880, 803));
    } catch (const core::Error&) {
        return false;
    }
}

// The VAT ledger's text of the invoice posted as Sar1-Sar2: the ledger of 2007 on for an invoice
// dated after 2006, the older one before; empty when there is none or it cannot be read.
std::string VatLedgerText(int year, const data::Value& sar1, const data::Value& sar2) {
    const std::string sql =
        year > 2006 ? "SELECT VidStok FROM DBSys.DDSPROD_EURO WHERE Sar1 = :s1 AND Sar2 = :s2"
                    : "SELECT PredmSd FROM DBSys.S_DDDS WHERE SAR1 = :s1 AND SAR2 = :s2";
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ServerSqlTable(sql, {{"s1", sar1}, {"s2", sar2}}, 1, rows) || !rows)
            return {};
        rows->Open();
        rows->First();
        // Only the first matching row is used, and of it the single selected column.
        return rows->Eof() ? std::string() : core::Trim(rows->Fields(0).AsString());
    } catch (const core::Error&) {
        return {};
    }
}

// " / " and the date of the invoice that an invoice code of a settlement account names: for 40x
// the purchase invoice of the supplier (An1) and number (An2), for 41x the sales invoice of that
// number; with vatText, a blank and the invoice's VAT ledger text after the date. Empty when
// there is no such invoice.
std::string InvoiceDateName(const std::string& account, const std::string& an1,
                            const std::string& an2, bool vatText) {
    std::unique_ptr<data::MemTable> rows;
    bool ok = false;
    // The first two characters of the account choose the table: 401 looks in F_Dost by supplier
    // and number, 411 in F_PROD by number alone, where an1 plays no part. For other accounts no
    // query is made and the name stays empty.
    if (core::Copy(account, 1, 2) == "40")
        ok = common::ServerSqlTable("SELECT OtData, Sar1, Sar2 FROM DBSys.F_Dost WHERE NDost = :d "
                                    "AND NDoc = :n",
                                    {{"d", an1}, {"n", an2}}, 1, rows);
    else if (core::Copy(account, 1, 2) == "41")
        ok = common::ServerSqlTable("SELECT OtData, Sar1, Sar2 FROM DBSys.F_PROD WHERE NDoc = :n",
                                    {{"n", an2}}, 1, rows);
    if (!ok || !rows)
        return {};
    rows->Open();
    rows->First();
    if (rows->Eof())
        return {};
    // A date that cannot be parsed ends the naming here, before the VAT ledger is asked, since
    // that query needs the year of the date.
    const auto date = ParseDocumentDate(rows->Fields(0).AsString());
    if (!date)
        return {};
    std::string name = " / " + FormatDocumentDate(*date);
    // Fields 1 and 2 are Sar1 and Sar2 by their place in the SELECT lists above; both queries must
    // keep the same column order.
    if (vatText)
        name += " " + VatLedgerText(core::DecodeDate(*date).year, rows->Fields(1).AsValue(),
                                    rows->Fields(2).AsValue());
    return name;
}

// The names of the levels and codes of the rows: for each level of `levels` whose name fields
// the rows have, its KodText (the level's name for the row's account) and Text (the code's name;
// an invoice's date for the invoices of a cut by supplier or customer, then invoice).
void FillAnalyticNames(data::MemTable& rows, const std::vector<std::string>& levels) {
    // The three maps hold names already looked up, so a code repeated over many rows is asked for
    // once. They live for one call, so heads and bodies each fill their own.
    std::map<std::pair<std::string, int>, std::string> levelNames;
    std::map<std::tuple<std::string, int, std::string>, std::string> codeNames;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> invoiceNames;
    // The order matters: a cut by An1 then An2 gets invoice dates, a cut by An2 then An1 gets the
    // ordinary code names.
    const bool invoices = levels.size() >= 2 && levels[0] == "An1" && levels[1] == "An2";
    // The setting is read once per call, and only for a cut that can show invoices.
    const bool vatText = invoices && WithVatLedgerText();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string account = rows.FieldByName("Smetka").AsString();
        rows.Edit();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string& level = levels[i];
            // Rows lacking either name field skip the level, which lets the same function serve
            // heads and lines with different fields.
            data::Field* kod = rows.FindField(LevelKodTextField(level));
            data::Field* text = rows.FindField(LevelTextField(level));
            if (!kod || !text)
                continue;
            // Takes the number from the last character, "An3" giving 3, so the level text must not
            // be empty and must end in a single digit.
            const int digit = level.back() - '0';
            const auto lk = std::make_pair(account, digit);
            // Indexing the map creates the entry and the lookup fills it in place. A name left
            // empty is kept too and is not asked for again on the next row.
            if (!levelNames.count(lk))
                common::GetAnalyticLevelName(account, digit, levelNames[lk]);
            const std::string code = rows.FieldByName(level).AsString();
            std::string name;
            if (invoices && i == 1) {
                // The supplier or customer is part of the key because the same invoice number can
                // occur under more than one of them.
                const auto ik = std::make_tuple(account, rows.FieldByName("An1").AsString(), code);
                if (!invoiceNames.count(ik))
                    invoiceNames[ik] = InvoiceDateName(account, std::get<1>(ik), code, vatText);
                name = invoiceNames[ik];
            }
            // Covers the levels that are not invoices and also an invoice for which no date was
            // found; both get the ordinary name of the code.
            if (name.empty()) {
                const auto ck = std::make_tuple(account, digit, code);
                if (!codeNames.count(ck))
                    common::GetAnalyticText(account, digit, code, 0, "", codeNames[ck]);
                name = codeNames[ck];
            }
            kod->SetAsString(levelNames[lk]);
            text->SetAsString(name);
        }
        rows.Post();
    }
    // Puts the table back on its first row, as the loop has left it at the end.
    rows.First();
}

// The levels in use end at the first blank: "An2", "", "An1" gives "An2" alone. Everything here
// that counts or names levels goes through this function, so they agree on the number.
std::vector<std::string> CutLevels(const std::array<std::string, 5>& cut) {
    std::vector<std::string> levels;
    for (const auto& c : cut) {
        if (core::Trim(c).empty())
            break;
        levels.push_back(core::Trim(c));
    }
    return levels;
}

std::string KindText(int kind) {
    return kind == 2 ? "Количество" : kind == 3 ? "Стойност и количество" : "Стойност";
}

// Both 0 and 1 read as "Всички": the wizards preset 0, while AnalyticCutArgs starts at 1.
std::string FilterText(int filter) {
    return filter == 2 ? "Без стари нулеви салда" : filter == 3 ? "Без нулеви салда" : "Всички";
}

// "АН2-Фактура": a level of the cut as the summary shows it.
std::string CutCaption(const std::string& account, const std::string& level) {
    std::string name;
    // The level must not be empty; AddCutRows ensures this by passing only what CutLevels returns.
    const int digit = level.back() - '0';
    common::GetAnalyticLevelName(account, digit, name);
    return "АН" + std::to_string(digit) + "-" + name;
}

void AddCutRows(const std::string& account, const std::array<std::string, 5>& cut) {
    // Counts the place in the cut, not the analytic level: a cut that starts with "An3" shows
    // "Разрез ниво 1" beside a caption beginning "АН3-".
    int i = 0;
    for (const auto& level : CutLevels(cut))
        reporting::ReportInfoAdd("Разрез ниво " + std::to_string(++i), CutCaption(account, level));
}

} // namespace

bool LoadAnalyticCut(const AnalyticCutArgs& a, std::unique_ptr<data::MemTable>& Heads,
                     std::unique_ptr<data::MemTable>& Bodies) {
    // Cleared first, so that the early returns below leave the caller with no rows from an earlier
    // load.
    Heads.reset();
    Bodies.reset();
    const auto levels = CutLevels(a.Cut);
    // Checked before the server is called, and needed by the naming further down, which works from
    // this list.
    if (levels.empty()) {
        ui::ShowMessageDialog(kNoLevel, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    std::unique_ptr<data::Stream> head, body;
    std::string headIdx, bodyIdx;
    std::int64_t hSize = 0, bSize = 0, hIdx = 0, bIdx = 0;
    bool ok = false;
    try {
        // Without Period the last month is sent as 12, whatever MonthTo holds. A false result
        // means there are no rows for the criteria, while a core::Error is a failure; the two get
        // different messages.
        ok = common::ConnectedServer().RazrezAN(
            a.Year, a.Month, a.Account, a.Cut[0], a.Cut[1], a.Cut[2], a.Cut[3], a.Cut[4],
            a.Codes[0], a.Codes[1], a.Codes[2], a.Codes[3], a.Codes[4], a.Kind, a.Filter,
            a.ReportType, head, body, headIdx, bodyIdx, hSize, bSize, hIdx, bIdx, a.Period,
            a.Period ? a.MonthTo : 12);
    } catch (const core::Error& e) {
        ShowReportError(e.what());
        return false;
    }
    if (!ok) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return false;
    }
    // Both tables must load. If one fails, both are dropped, so the caller gets heads and bodies
    // together or neither.
    if (!LoadOne(head, hSize, hIdx, Heads) || !LoadOne(body, bSize, bIdx, Bodies)) {
        Heads.reset();
        Bodies.reset();
        ShowReportError("Възникна грешка при изтегляне на данните от TStream!");
        return false;
    }
    FillAnalyticNames(*Heads, levels);
    FillAnalyticNames(*Bodies, levels);
    return true;
}

void RunAnalyticCutReport(const AnalyticCutArgs& a) {
    std::unique_ptr<data::MemTable> heads, bodies;
    // LoadAnalyticCut has already shown its message when it fails, so nothing more is said here.
    if (!LoadAnalyticCut(a, heads, bodies) || a.Mode == 1)
        return;
    AnalyticReportView view;
    view.Levels = CutLevels(a.Cut);
    view.Kind = a.Kind;
    view.Filter = a.Filter;
    view.ReportType = a.ReportType;
    view.Period = a.Period;
    view.Year = a.Year;
    view.Month = a.Month;
    view.MonthTo = a.MonthTo;
    // Declared after heads and bodies and so destroyed before them: the form receives references
    // to the two tables and must not outlive them.
    ui::Owned<TRazrezRUF> f;
    // Kind 3, value and quantity together, has its own form. The rest of the function works
    // through TRazrezRUF, so both forms must offer the same labels, SetData and R833.
    if (a.Kind == 3)
        f = ui::MakeForm<TRazrezRUSKF>();
    else
        f = ui::MakeForm<TRazrezRUF>();
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    if (a.ReportType == 2) {
        f->QRL.SetCaption("АНАЛИТИЧНА СПРАВКА");
        f->PathL.SetCaption("(3-308)№837. Аналитична справка");
    } else {
        f->QRL.SetCaption("АНАЛИТИЧНА СПРАВКА - ДРУГ РАЗРЕЗ");
        f->PathL.SetCaption(a.Period ? "(3-308)№839. Аналитична справка за период - друг разрез"
                                     : "(3-308)№838. Аналитична справка - друг разрез");
    }
    f->SetData(*bodies, *heads, view);
    // Taken from the title label, so it has to follow the branches above that set it.
    f->PreviewCaption = f->QRL.Caption();
    f->R833.Preview();
}

// ---------------------------------------------------------------- the entries

void AskAnalyticReport() {
    AnalyticCutArgs a;
    a.Year = DefaultReportYear();
    a.Month = DefaultReportMonth();
    a.ReportType = 2;
    int levels = 1;
    reporting::ReportInfoOpen("Аналитична справка");
    // Each question is nested in the success of the one before, so leaving any of them drops
    // straight to ReportInfoClose and no report is run.
    if (reporting::AskYear(a.Year)) {
        reporting::ReportInfoAdd("Година", std::to_string(a.Year));
        if (reporting::AskMonth(a.Month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(a.Month));
            if (reporting::AskAnalyticLevel(levels)) {
                reporting::ReportInfoAdd("Ан.ниво", std::to_string(levels));
                // The cut follows the natural order of the levels: an answer of 3 gives "An1",
                // "An2", "An3" and leaves the rest blank, where CutLevels stops. The second bound
                // keeps the index inside the array of five.
                for (int i = 0; i < levels && i < 5; ++i)
                    a.Cut[static_cast<std::size_t>(i)] = "An" + std::to_string(i + 1);
                if (reporting::AskAccount("Аналитична справка за ", a.Account)) {
                    reporting::ReportInfoAdd("Сметка", a.Account);
                    if (reporting::AskDataKind(a.Kind)) {
                        reporting::ReportInfoAdd("Вид", KindText(a.Kind));
                        a.Filter = 0; // the first answer, "Всички", preset
                        if (reporting::AskBalanceFilter(a.Filter)) {
                            reporting::ReportInfoAdd("Ограничение", FilterText(a.Filter));
                            if (reporting::ConfirmReportCreation())
                                RunAnalyticCutReport(a);
                        }
                    }
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

void AskAnalyticCutByMonth() {
    // The values are the order of the questions and also the indexes of added. Moving on and back
    // is done by adding or subtracting one, so a new step needs its place here, a case below and a
    // larger array.
    enum Step { kYear, kMonth, kAccount, kKind, kFilter, kCut, kConfirm };
    AnalyticCutArgs a;
    a.Year = DefaultReportYear();
    a.Month = DefaultReportMonth();
    reporting::Analytics an;
    int levels = 0;
    bool keepsQuantities = false;
    // The summary rows each step added, removed when the step is left with Back.
    std::array<int, 7> added{};
    reporting::ReportInfoOpen(kCutTitle);
    int step = kYear;
    while (true) {
        int r = kStepOk;
        int rows = 0;
        switch (step) {
        case kYear:
            // The Back handling below counts on this first step not answering kStepBack, because
            // there is no step before it to return to.
            r = reporting::AskYearStep(a.Year, false);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("Година", std::to_string(a.Year));
                rows = 1;
            }
            break;
        case kMonth:
            r = reporting::AskMonthStep(a.Month, true);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("Месец", std::to_string(a.Month));
                rows = 1;
            }
            break;
        case kAccount:
            // The last day of the chosen month goes along with the question: February 2024 gives
            // 29 February. The year and the month must therefore be settled first.
            r = reporting::AskAccountAnalyticsStep(
                "Разрез за", a.Account, an, levels, true,
                core::EndOfMonth(core::EncodeDate(a.Year, a.Month, 1)));
            if (r == kStepOk) {
                reporting::ReportInfoAdd("Сметка", a.Account);
                rows = 1;
                for (std::size_t i = 0; i < an.size(); ++i) {
                    // Blank codes are stored as well, so a second pass through this step
                    // overwrites the filter codes of the first.
                    a.Codes[i] = core::Trim(an[i]);
                    if (!a.Codes[i].empty()) {
                        reporting::ReportInfoAdd("За Ан. ниво " + std::to_string(i + 1),
                                                 a.Codes[i]);
                        // The count must match the rows really added, as Back removes exactly that
                        // many: an account with two codes makes 3.
                        ++rows;
                    }
                }
                std::string kolYN;
                // Worked out anew for each account, since it decides whether the kind is asked and
                // where Back from the filter leads.
                keepsQuantities =
                    common::KartNoToName("FBDATA", "MS", "MS_KolYN", a.Account, kolYN, true) &&
                    core::Trim(kolYN) == "1";
                // Returns to value only, so that a kind chosen for an earlier account does not
                // remain when the new one skips that question.
                a.Kind = 1;
            }
            break;
        case kKind:
            // Without quantities the question is passed over. The continue goes around the code
            // after the switch, so no rows are recorded for this step and its entry in added stays
            // 0.
            if (!keepsQuantities) {
                step = kFilter;
                continue;
            }
            r = reporting::AskDataKindStep(a.Kind, true);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("Вид", KindText(a.Kind));
                rows = 1;
            }
            break;
        case kFilter:
            a.Filter = 0; // the first answer, "Всички", preset
            r = reporting::AskBalanceFilterStep(a.Filter, true);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("Ограничение", FilterText(a.Filter));
                rows = 1;
            }
            break;
        case kCut:
            r = reporting::AskAnalyticCutStep(a.Account, levels, a.Cut[0], a.Cut[1], a.Cut[2],
                                              a.Cut[3], a.Cut[4], true);
            if (r == kStepOk) {
                AddCutRows(a.Account, a.Cut);
                // AddCutRows adds one row per entry of CutLevels, so the same list gives the
                // number to remove later.
                rows = static_cast<int>(CutLevels(a.Cut).size());
            }
            break;
        default:
            r = reporting::ConfirmReportCreationStep(true);
            break;
        }
        if (r == kStepBack) {
            // From the filter, Back goes to the account when the kind was not asked; otherwise it
            // goes one step up. The rows removed belong to the step being returned to, because the
            // step being left has not added its own.
            step = step == kFilter && !keepsQuantities ? kAccount : step - 1;
            reporting::ReportInfoRemoveRows(added[static_cast<std::size_t>(step)]);
            added[static_cast<std::size_t>(step)] = 0;
            continue;
        }
        // Any answer other than OK or Back ends the wizard without a report.
        if (r != kStepOk)
            break;
        if (step == kConfirm) {
            RunAnalyticCutReport(a);
            break;
        }
        added[static_cast<std::size_t>(step)] = rows;
        ++step;
    }
    reporting::ReportInfoClose();
}

void AskAnalyticCutByPeriod() {
    AnalyticCutArgs a;
    a.Year = DefaultReportYear();
    a.Period = true;
    int from = DefaultReportMonth(), to = DefaultReportMonth(), levels = 0;
    reporting::Analytics an;
    reporting::ReportInfoOpen(kCutTitle);
    // The lambda lets each step leave with a plain return while the ReportInfoClose after it still
    // runs.
    [&] {
        if (!reporting::AskYear(a.Year))
            return;
        reporting::ReportInfoAdd("Година", std::to_string(a.Year));
        if (!reporting::AskMonthFrom(from))
            return;
        reporting::ReportInfoAdd("От месец", std::to_string(from));
        if (!reporting::AskMonthTo(to))
            return;
        reporting::ReportInfoAdd("До месец", std::to_string(to));
        if (!reporting::AskAccountAnalytics("Разрез за", a.Account, an, levels))
            return;
        reporting::ReportInfoAdd("Сметка", a.Account);
        for (std::size_t i = 0; i < an.size(); ++i) {
            a.Codes[i] = core::Trim(an[i]);
            if (!a.Codes[i].empty())
                reporting::ReportInfoAdd("За Ан. ниво " + std::to_string(i + 1), a.Codes[i]);
        }
        if (!reporting::AskDataKind(a.Kind))
            return;
        reporting::ReportInfoAdd("Вид", KindText(a.Kind));
        a.Filter = 0; // the first answer, "Всички", preset
        if (!reporting::AskBalanceFilter(a.Filter))
            return;
        reporting::ReportInfoAdd("Ограничение", FilterText(a.Filter));
        if (!reporting::AskAnalyticCut(a.Account, levels, a.Cut[0], a.Cut[1], a.Cut[2], a.Cut[3],
                                       a.Cut[4]))
            return;
        AddCutRows(a.Account, a.Cut);
        if (!reporting::ConfirmReportCreation())
            return;
        // The two months are kept in locals during the questions and enter the arguments only
        // after confirmation; with Period set, Month is the first month of the span.
        a.Month = from;
        a.MonthTo = to;
        RunAnalyticCutReport(a);
    }();
    reporting::ReportInfoClose();
}

} // namespace ledger
