// The wizard and print of the chronological register for a month.
#include "ledger/windows/ChronoRegisterReports.h"

#include <algorithm>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "ledger/windows/TFormR847.h"

namespace ledger {

namespace {

// "Level name: code. code name" of each given level, empty for the others.
std::array<std::string, 5> LevelTexts(const std::string& account, const ChronoAnalytics& an) {
    std::array<std::string, 5> out;
    for (int i = 0; i < 5; ++i) {
        const std::string code = core::Trim(an[static_cast<std::size_t>(i)]);
        // A skipped level leaves its slot empty instead of moving later ones up: with codes at
        // levels 1 and 3, out[0] and out[2] are filled, so the texts keep their places on the
        // form.
        if (code.empty())
            continue;
        // Declared inside the loop so that a name a lookup leaves unset cannot carry over from the
        // level before.
        std::string level, text;
        common::GetAnalyticLevelName(account, i + 1, level);
        common::GetAnalyticText(account, i + 1, code, 0, "", text);
        out[static_cast<std::size_t>(i)] = level + ": " + code + ". " + text;
    }
    return out;
}

// Asks the account until one is given; false when the step is left.
bool AskRegisterAccount(std::string& account, ChronoAnalytics& an) {
    for (;;) {
        int levels = 0;
        reporting::Analytics chosen;
        account.clear();
        // Leaving here keeps the levels in an as the caller passed them, but account has already
        // been cleared.
        if (!reporting::AskAccountAnalytics("", account, chosen, levels))
            return false;
        // Spaces alone count as no account, so they bring the message and another round.
        account = core::Trim(account);
        if (!account.empty()) {
            for (std::size_t i = 0; i < an.size(); ++i)
                an[i] = core::Trim(chosen[i]);
            return true;
        }
        ui::ShowPlainMessage("Липсва сметка!");
    }
}

} // namespace

// Loads the lines first, so a month without any ends with a message before totals are computed or
// a form is made. Otherwise the form gets its captions, then the date kind and the rows with their
// totals; the preview comes last because it shows what was set.
void PrintChronoRegisterFull(int year, int month, const std::string& account,
                             const ChronoAnalytics& an, bool byEntryDate) {
    const auto lines = ChronoRegisterLines(year, month, account, an, byEntryDate);
    if (lines.empty()) {
        const auto& fs = core::ProcessFormatSettings();
        // LongMonthNames is indexed from 0, so May (5) is index 4; the clamp keeps the index
        // within 0 to 11 for a month out of range.
        ui::ShowPlainMessage("Няма  данни за " + fs.LongMonthNames[static_cast<std::size_t>(
                                                     std::clamp(month, 1, 12) - 1)] +
                             " " + std::to_string(year) + " година");
        return;
    }
    const core::DateTime start = core::EncodeDate(year, month, 1);
    // The last day depends on the year: for February 2012 the totals run from the 1st to the 29th.
    const core::DateTime end = core::EncodeDate(year, month, core::DaysInMonth(year, month));
    const ChronoTotals totals = ChronoRegisterTotals(account, an, start, end);
    auto f = ui::MakeForm<TFormR847>();
    f->Year.SetCaption(std::to_string(year));
    f->Mon.SetCaption(std::to_string(month));
    f->AccZ.SetCaption(account);
    std::string name;
    // When the lookup fails, AccT keeps the caption the form was created with.
    if (common::KartNoToName("FBDATA", "MS", "MS" + common::CurrentSession().LanguageSuffix,
                             account, name, true))
        f->AccT.SetCaption(name);
    const auto levels = LevelTexts(account, an);
    for (std::size_t i = 0; i < levels.size(); ++i)
        f->An[i]->SetCaption(levels[i]);
    f->SetDateKind(byEntryDate);
    f->SetRows(lines, totals);
    f->R833.Preview();
}

// Every question is nested in the one before, so leaving at any step skips the rest and falls
// through to ReportInfoClose. Each answer is added to the summary window before the next question
// is asked.
void RunChronoRegisterFull(const std::string& caption) {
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
                    reporting::ReportInfoAdd("Дата ", byEntryDate ? "Дата на въвеждане"
                                                                  : "Счетоводна дата");
                    if (reporting::ConfirmReportCreation()) {
                        try {
                            PrintChronoRegisterFull(year, month, account, an, byEntryDate);
                        } catch (const std::exception& e) {
                            // An error from the print ends here as a message, so the summary
                            // window is still closed below.
                            ui::ShowPlainMessage(e.what());
                        }
                    }
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
