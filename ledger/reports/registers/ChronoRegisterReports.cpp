// The wizard and print of the chronological register for a month.
#include "ledger/reports/registers/ChronoRegisterReports.h"

#include <algorithm>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "ledger/reports/registers/TFormR847.h"
#include "ledger/reports/registers/TFormR849.h"
#include "ledger/reports/registers/TFormr847_N.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

// "Level name: code. code name" of each given level, empty for the others.
std::array<std::string, 5> ChronoLevelTexts(const std::string& account, const ChronoAnalytics& an) {
    // The slots start empty and keep their level's position: codes {"12", "", "5"} fill slots 0
    // and 2 and leave slot 1 empty, so callers can copy slot i straight to caption i.
    std::array<std::string, 5> out;
    for (int i = 0; i < 5; ++i) {
        const std::string code = core::Trim(an[static_cast<std::size_t>(i)]);
        if (code.empty())
            continue;
        std::string level, text;
        // Levels are numbered from 1 in the catalog helpers but from 0 in the array, hence i + 1.
        common::GetAnalyticLevelName(account, i + 1, level);
        common::GetAnalyticText(account, i + 1, code, 0, "", text);
        out[static_cast<std::size_t>(i)] = level + ": " + code + ". " + text;
    }
    return out;
}

std::string ChronoAccountName(const std::string& account) {
    std::string name;
    // The session's language suffix is part of the lookup, so the name follows the language of the
    // session. A failed lookup gives an empty name instead of an error, and the print goes on
    // without it.
    if (!common::KartNoToName("FBDATA", "MS", "MS" + common::CurrentSession().LanguageSuffix,
                              account, name, true))
        return {};
    return name;
}

// Asks the account until one is given (optional: an empty one is taken); false when the step
// is left.
bool AskRegisterAccount(std::string& account, ChronoAnalytics& an, const std::string& label,
                        bool optional) {
    // The account is cleared on each round, so a refused answer is not carried into the next one.
    // The level codes are written to the caller's array only when the account is accepted; when
    // the step is left, that array is unchanged while the account may not be.
    for (;;) {
        int levels = 0;
        reporting::Analytics chosen;
        account.clear();
        if (!reporting::AskAccountAnalytics(label, account, chosen, levels))
            return false;
        account = core::Trim(account);
        // With optional set, an empty account ends the loop as a valid answer, which the partial
        // register takes as "no correspondent filter".
        if (!account.empty() || optional) {
            for (std::size_t i = 0; i < an.size(); ++i)
                an[i] = core::Trim(chosen[i]);
            return true;
        }
        ui::ShowPlainMessage("Липсва сметка!");
    }
}

void ShowNoMonthData(int year, int month) {
    const auto& fs = core::ProcessFormatSettings();
    // The month is clamped before it becomes an index from 0, so 13 would read the twelfth name
    // and 0 the first, not a place outside the array.
    ui::ShowPlainMessage("Няма  данни за " +
                         fs.LongMonthNames[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)] +
                         " " + std::to_string(year) + " година");
}

void PrintChronoRegisterSummary(int year, int month, const std::string& account,
                                const ChronoAnalytics& an, bool byEntryDate) {
    // The lines are read first, so a month without them costs no balance reads and no form. Errors
    // are not caught here: they pass to the wizard, which shows their text.
    const auto lines = ChronoRegisterLines(year, month, account, an, byEntryDate);
    if (lines.empty()) {
        ShowNoMonthData(year, month);
        return;
    }
    const core::DateTime start = core::EncodeDate(year, month, 1);
    const core::DateTime end = core::EncodeDate(year, month, core::DaysInMonth(year, month));
    auto f = ui::MakeForm<TFormr847_N>();
    f->Year.SetCaption(std::to_string(year));
    f->Mon.SetCaption(std::to_string(month));
    f->AccZ.SetCaption(account);
    f->AccT.SetCaption(ChronoAccountName(account));
    const auto levels = ChronoLevelTexts(account, an);
    for (std::size_t i = 0; i < levels.size(); ++i)
        f->An[i]->SetCaption(levels[i]);
    // The lines are summed up per document for the print, but the totals come from their own
    // server read of the whole month, so the grouping has no influence on them.
    f->SetRows(SummarizeChronoLines(lines), ChronoRegisterTotals(account, an, start, end));
    f->R833.Preview();
}

void PrintChronoRegisterFull(int year, int month, const std::string& account,
                             const ChronoAnalytics& an, bool byEntryDate) {
    // Same order as in the summary print: lines, test for an empty month, then totals and form. A
    // core::Error from the reads is left to the caller.
    const auto lines = ChronoRegisterLines(year, month, account, an, byEntryDate);
    if (lines.empty()) {
        ShowNoMonthData(year, month);
        return;
    }
    const core::DateTime start = core::EncodeDate(year, month, 1);
    // The last day follows the year as well as the month: February 2024 ends on the 29th, February
    // 2023 on the 28th.
    const core::DateTime end = core::EncodeDate(year, month, core::DaysInMonth(year, month));
    const ChronoTotals totals = ChronoRegisterTotals(account, an, start, end);
    auto f = ui::MakeForm<TFormR847>();
    f->Telefon.SetCaption("  TIRVASOL  Ltd.  ");
    f->Year.SetCaption(std::to_string(year));
    f->Mon.SetCaption(std::to_string(month));
    f->AccZ.SetCaption(account);
    f->AccT.SetCaption(ChronoAccountName(account));
    const auto levels = ChronoLevelTexts(account, an);
    for (std::size_t i = 0; i < levels.size(); ++i)
        f->An[i]->SetCaption(levels[i]);
    // The form is told which date RepData holds, as the lines themselves do not carry that.
    f->SetDateKind(byEntryDate);
    f->SetRows(lines, totals);
    f->R833.Preview();
}

namespace {

// The wizard of the registers for a month; summary: 846's row caption and print.
void RunChronoRegisterForMonth(const std::string& caption, bool summary) {
    // Both monthly registers share these questions, so a change in their order or wording reaches
    // both. Leaving a question skips the deeper ones and still arrives at ReportInfoClose.
    reporting::ReportInfoOpen(caption);
    int year = common::CurrentSession().WorkYear, month = 1;
    std::string account;
    ChronoAnalytics an;
    bool byEntryDate = false;
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            if (AskRegisterAccount(account, an)) {
                reporting::ReportInfoAdd("Сметка", account);
                if (reporting::AskDateGrouping(byEntryDate)) {
                    reporting::ReportInfoAdd(summary ? "Групиране по " : "Дата ",
                                             byEntryDate ? "Дата на въвеждане" : "Счетоводна дата");
                    if (reporting::ConfirmReportCreation()) {
                        // The print reads from the server and may throw; catching here shows the
                        // text and lets the summary window be closed below.
                        try {
                            if (summary)
                                PrintChronoRegisterSummary(year, month, account, an, byEntryDate);
                            else
                                PrintChronoRegisterFull(year, month, account, an, byEntryDate);
                        } catch (const std::exception& e) {
                            ui::ShowPlainMessage(e.what());
                        }
                    }
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

} // namespace

void RunChronoRegisterFull(const std::string& caption) {
    RunChronoRegisterForMonth(caption, false);
}

void RunChronoRegisterSummary(const std::string& caption) {
    RunChronoRegisterForMonth(caption, true);
}

void PrintChronoRegisterPartial(const std::string& account, const ChronoAnalytics& an,
                                core::DateTime from, core::DateTime to, bool byEntryDate,
                                const ChronoPartialFilter& filter, double amountFrom,
                                double amountTo) {
    // The correspondent and user filters are applied by the server in this read. The amount bounds
    // are not passed to it; they go to the form.
    const auto lines = ChronoRegisterPartialLines(account, an, from, to, byEntryDate, filter);
    auto f = ui::MakeForm<TFormR849>();
    // The bounds must be on the form before SetRows, which fills RHOS with them in force. That is
    // why the test for no data below counts RHOS and not lines: lines may hold rows of which none
    // lies within the bounds.
    f->FSuma1 = amountFrom;
    f->FSuma2 = amountTo;
    // The totals take just the account path and the period, so they stay the same whatever
    // correspondent, user or amount filter is set.
    f->SetRows(lines, ChronoRegisterTotals(account, an, from, to));
    if (f->RHOS.RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    const auto& fs = core::ProcessFormatSettings();
    // The caption is set when either bound differs from 0, the same test that switches the filter
    // on. Bounds 0 and 50 print as "От 0.00 до 50.00", with the process's decimal separator.
    if (ChronoAmountFilter{amountFrom, amountTo}.On())
        f->ZaSuma.SetCaption("За суми: От " + core::FormatFloat("0.00", amountFrom, fs) + " до " +
                             core::FormatFloat("0.00", amountTo, fs));
    f->Period.SetCaption(core::DateToStr(from) + "-" + core::DateToStr(to));
    f->AccZ.SetCaption(account);
    f->AccT.SetCaption(ChronoAccountName(account));
    const auto levels = ChronoLevelTexts(account, an);
    for (std::size_t i = 0; i < levels.size(); ++i)
        f->AN[i]->SetCaption(levels[i]);
    // The correspondent captions are set only for a non-blank account; its level texts are looked
    // up under that account, not under the register's own.
    const std::string corr = core::Trim(filter.CorrAccount);
    if (!corr.empty()) {
        f->QRK.SetCaption("Кореспондираща сметка");
        f->KAccZ.SetCaption(corr);
        f->KAccT.SetCaption(ChronoAccountName(corr));
        const auto corrLevels = ChronoLevelTexts(corr, filter.CorrAn);
        for (std::size_t i = 0; i < corrLevels.size(); ++i)
            f->KAN[i]->SetCaption(corrLevels[i]);
    }
    if (filter.User != 0) {
        f->QRLPtr.SetCaption("Потребител: ");
        std::string name;
        // The result of the lookup is not tested, so the user's number is printed even when no
        // name is found for it.
        common::KartNoToName("FBDATA", "SPotr", "SPOTRNm" + common::CurrentSession().LanguageSuffix,
                             std::to_string(filter.User), name, true);
        f->QRPtr.SetCaption(std::to_string(filter.User) + ". " + core::Trim(name));
    }
    f->SetDateKind(byEntryDate);
    f->R833.Preview();
}

void RunChronoRegisterPartial(const std::string& caption) {
    reporting::ReportInfoOpen(caption);
    // Both ends of the period are offered as today, without the time of day.
    core::DateTime from = core::DateOf(core::Now()), to = from;
    std::string account, user, lowText, highText;
    ChronoAnalytics an;
    ChronoPartialFilter filter;
    bool byEntryDate = false;
    // The steps sit in a lambda so that leaving one is a plain return, while cancelled, failed and
    // finished runs all reach the one ReportInfoClose at the end.
    const auto run = [&]() -> bool {
        if (!reporting::AskPeriod(from, to, false, ""))
            return false;
        reporting::ReportInfoAdd("за периода", core::DateToStr(from) + "-" + core::DateToStr(to));
        if (!AskRegisterAccount(account, an))
            return false;
        reporting::ReportInfoAdd("Сметка", account);
        if (!reporting::AskDateGrouping(byEntryDate))
            return false;
        reporting::ReportInfoAdd("Групиране по ",
                                 byEntryDate ? "Дата на въвеждане" : "Счетоводна дата");
        if (!AskRegisterAccount(filter.CorrAccount, filter.CorrAn, "Кореспондираща сметка", true))
            return false;
        if (!filter.CorrAccount.empty())
            reporting::ReportInfoAdd("Кореспондираща сметка", filter.CorrAccount);
        if (!reporting::AskUser(user))
            return false;
        // Blank or non-numeric text becomes 0 through atoi, and 0 means that the user is not
        // filtered.
        filter.User = std::atoi(core::Trim(user).c_str());
        if (filter.User != 0)
            reporting::ReportInfoAdd("Потребител", std::to_string(filter.User));
        double low = 0, high = 0;
        for (;;) {
            if (!reporting::AskNumberRange("Суми за филтриране", lowText, highText))
                return false;
            // A single bound is copied to the other side, so "100" with the second field blank
            // asks for exactly 100. Two blank fields stay blank through both copies and become 0
            // and 0, which leaves the filter off.
            if (core::Trim(lowText).empty())
                lowText = highText;
            if (core::Trim(highText).empty())
                highText = lowText;
            low = core::Trim(lowText).empty() ? 0 : core::ParseAmount(lowText);
            high = core::Trim(highText).empty() ? 0 : core::ParseAmount(highText);
            // A text that ParseAmount cannot read leads back to the question without a message.
            // The texts live outside the loop, so the next round starts from what was typed.
            if (low == core::kNotANumber || high == core::kNotANumber)
                continue;
            // Equal bounds are accepted; 200 and 100 bring the message and another round.
            if (low <= high || (low == 0 && high == 0))
                break;
            ui::ShowPlainMessage("Долната граница е по-голяма от горната!");
        }
        // The window shows the bounds as typed, after a blank one was filled from the other, while
        // the filter works with the parsed numbers.
        reporting::ReportInfoAdd("Суми", low != 0 || high != 0 ? "От " + lowText + " до " + highText
                                                               : std::string("без филтър"));
        if (!reporting::ConfirmReportCreation())
            return false;
        PrintChronoRegisterPartial(account, an, from, to, byEntryDate, filter, low, high);
        return true;
    };
    try {
        run();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
