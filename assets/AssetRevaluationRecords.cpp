// The revaluation's posting records and their generation.
#include "assets/AssetRevaluationRecords.h"

#include <cmath>
#include <optional>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "documents/DocumentRegister.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace assets {

namespace {

// nStat is the running number over the whole posting, while GroupInf and TextGroup only tell
// whether this is the first or the second entry of one asset. Accounts, levels and amounts stay
// unset until the debit and credit setters below fill them.
ledger::MonthPostingRecord RevaluationRecord(int nStat, bool first) {
    ledger::MonthPostingRecord r;
    r.GroupInf = first ? "1" : "2";
    r.NStat = nStat;
    r.TextInf = "Преоценка по чл.33 от ЗС";
    r.TextGroup = first ? "Първа статия" : "Втора статия";
    r.StopOp = "Преоценка";
    return r;
}

// Fills only the debit half. Each record also needs SetRevaluationCredit with the same amount,
// otherwise the entry does not balance.
void SetRevaluationDebit(ledger::MonthPostingRecord& r, const std::string& account,
                         const std::array<std::string, 5>& levels, double amount) {
    r.SmDt = account;
    for (int i = 0; i < 5; ++i)
        r.DtAn[i] = levels[i];
    r.SumDt = amount;
}

void SetRevaluationCredit(ledger::MonthPostingRecord& r, const std::string& account,
                          const std::array<std::string, 5>& levels, double amount) {
    r.SmKt = account;
    for (int i = 0; i < 5; ++i)
        r.KtAn[i] = levels[i];
    r.SumKt = amount;
}

// Matches the three StepProgress calls of a successful generation: levels resolved, records built,
// posting written.
constexpr int kRevaluationSteps = 3;

// "Генериране на статиите" while it lives.
struct RevaluationProgress {
    RevaluationProgress() { ui::ShowProgress("Генериране на статиите", kRevaluationSteps); }
    // A copy would call CloseProgress a second time from its own destructor.
    RevaluationProgress(const RevaluationProgress&) = delete;
    RevaluationProgress& operator=(const RevaluationProgress&) = delete;
    ~RevaluationProgress() { ui::CloseProgress(); }
};

void WarnRevaluation(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// True for a coefficient of exactly 1 as well, although such a row yields no records. It only
// tells that the user entered something, so no question is asked about the row.
bool RevaluationRowPosts(const RevaluationRow& r) {
    return common::IsNonZeroFloat(r.Suma) || common::IsNonZeroFloat(r.K);
}

// The side's levels after its variant resolved them from the account and levels given; false
// when the resolution gives no path (the account dialog cancelled).
bool ResolveRevaluationSide(const std::string& account, const std::string& variant,
                            std::array<std::string, 5>& levels) {
    // The posting context is shared state and serves as both input and output: the account and
    // levels go in here, the resolver works on them, and the result is read back from the same
    // fields. The caller has to save and restore the context around these calls.
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    p.An1 = levels[0];
    p.An2 = levels[1];
    p.An3 = levels[2];
    p.An4 = levels[3];
    p.An5 = levels[4];
    std::string resolved;
    common::ResolvePostingScheme(variant, resolved);
    // Returns before levels is assigned, so a cancelled side keeps the values it came with.
    if (core::Trim(resolved).empty())
        return false;
    levels = {p.An1, p.An2, p.An3, p.An4, p.An5};
    // Blank levels become "0", the same filler that UnresolvedRevaluationLevels uses for unused
    // positions.
    for (auto& l : levels)
        if (core::Trim(l).empty())
            l = "0";
    return true;
}

} // namespace

// A new value in Suma takes precedence over the coefficient K, and then the depreciation fields
// keep their defaults. With K, balance and depreciation scale together: Saldo 1000, Amortiz 400
// and K 1.2 give 1200 and 480, differences 200 and 80. With neither, New_Saldo and New_Amort come
// out as 0 and the After and Difference fields are left alone.
RevaluationOutcome RevaluationOutcomeOf(const RevaluationRow& r) {
    RevaluationOutcome o;
    if (common::IsNonZeroFloat(r.Suma)) {
        o.New_Saldo = r.Suma;
        o.ValueAfter = r.Suma;
        o.ValueDifference = r.Suma - r.Saldo;
        return o;
    }
    o.New_Saldo = r.K * r.Saldo;
    o.New_Amort = r.K * r.Amortiz;
    if (common::IsNonZeroFloat(r.K)) {
        o.ValueAfter = o.New_Saldo;
        o.ValueDifference = o.New_Saldo - r.Saldo;
        o.DepreciationAfter = o.New_Amort;
        o.DepreciationDifference = o.New_Amort - r.Amortiz;
    }
    return o;
}

// Starting levels before the variants are applied. The balance side begins with the inventory
// number, whereas depreciation and reserve put the balance account first and shift the rest by
// one.
RevaluationLevels UnresolvedRevaluationLevels(const RevaluationRow& row) {
    RevaluationLevels l;
    l.Balance = {row.Inv_N, row.Zveno, row.MOL, "0", "0"};
    l.Depreciation = {row.BalSm, row.Inv_N, row.Zveno, "0", "0"};
    l.Reserve = l.Depreciation;
    return l;
}

std::vector<ledger::MonthPostingRecord>
RevaluationRecords(const std::vector<RevaluationRow>& rows,
                   const std::vector<RevaluationLevels>& levels, std::string_view amountMask) {
    // The two vectors are parallel: levels[i] belongs to rows[i], including rows that post
    // nothing.
    if (levels.size() != rows.size())
        throw core::Error("Липсват аналитичностите на преоценката!");
    std::vector<ledger::MonthPostingRecord> out;
    int n = 1;
    const auto up = [&](double x) { return common::RoundUpByMask(amountMask, x); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RevaluationRow& r = rows[i];
        const RevaluationLevels& l = levels[i];
        // Runs before the zero tests, so a bad number stops the whole generation instead of being
        // skipped. NaN passes both "< 0" comparisons, hence the separate isfinite checks.
        if (r.K < 0 || r.Suma < 0 || !std::isfinite(r.K) || !std::isfinite(r.Suma))
            throw core::Error("Невалиден коефициент! (инв.№ " + r.Inv_N + ")");
        // Revaluation to a given value: the accumulated depreciation is first written off against
        // the asset, then the net value is brought to Suma. With Saldo 1000, Amortiz 400 and Suma
        // 900, the first entry moves 400 and leaves 600, and the second debits the asset with 300
        // against the reserve, giving 900.
        if (common::IsNonZeroFloat(r.Suma)) {
            bool first = true;
            const double am = up(r.Amortiz);
            if (common::IsNonZeroFloat(am)) {
                auto rec = RevaluationRecord(n++, first);
                SetRevaluationDebit(rec, r.AmSmetka, l.Depreciation, am);
                SetRevaluationCredit(rec, r.BalSm, l.Balance, am);
                out.push_back(std::move(rec));
                // Cleared only when the write-off was really posted. Without depreciation the
                // difference entry becomes the asset's first one.
                first = false;
            }
            const double diff = r.Suma - (r.Saldo - r.Amortiz);
            // The size is rounded without its sign; the direction below comes from the unrounded
            // difference.
            const double amount = up(std::fabs(diff));
            if (common::IsNonZeroFloat(amount)) {
                auto rec = RevaluationRecord(n++, first);
                if (diff > 0) {
                    SetRevaluationDebit(rec, r.BalSm, l.Balance, amount);
                    SetRevaluationCredit(rec, r.PreSm, l.Reserve, amount);
                } else {
                    SetRevaluationDebit(rec, r.PreSm, l.Reserve, amount);
                    SetRevaluationCredit(rec, r.BalSm, l.Balance, amount);
                }
                out.push_back(std::move(rec));
            }
            continue;
        }
        if (common::IsZeroFloat(r.K))
            continue;
        const bool rise = r.K > 1;
        // A coefficient of 1 gives zero here and the row is left out.
        const double value = up(std::fabs(r.Saldo * r.K - r.Saldo));
        if (common::IsZeroFloat(value))
            continue;
        const double dep = up(std::fabs(r.Amortiz * r.K - r.Amortiz));
        auto first = RevaluationRecord(n++, true);
        auto second = RevaluationRecord(n++, false);
        // For Saldo 1000, Amortiz 400 and K 1.2, the asset rises by 200 against the reserve and
        // depreciation by 80 out of it, so the reserve gains 120 net. K 0.5 turns the sides round:
        // 500 off the asset, 200 off depreciation, and the reserve loses 300.
        if (rise) {
            SetRevaluationDebit(first, r.BalSm, l.Balance, value);
            SetRevaluationCredit(first, r.PreSm, l.Reserve, value);
            SetRevaluationDebit(second, r.PreSm, l.Reserve, dep);
            SetRevaluationCredit(second, r.AmSmetka, l.Depreciation, dep);
        } else {
            SetRevaluationDebit(first, r.PreSm, l.Reserve, value);
            SetRevaluationCredit(first, r.BalSm, l.Balance, value);
            SetRevaluationDebit(second, r.AmSmetka, l.Depreciation, dep);
            SetRevaluationCredit(second, r.PreSm, l.Reserve, dep);
        }
        out.push_back(std::move(first));
        out.push_back(std::move(second));
    }
    return out;
}

} // namespace assets

namespace assets {

// Every check and question comes before WriteMonthPosting, so a false return from them leaves the
// posting unwritten. The two output pointers may be null and are set only on their own exits,
// never cleared, so the caller must initialise what they point to.
bool GenerateRevaluationEntries(int Godina, const std::vector<RevaluationRow>& Rows,
                                std::string* missingAsset, bool* refusedReplacement) {
    // Covers rows that will not post too, and stops at the first blank account or variant.
    for (const RevaluationRow& r : Rows)
        for (const std::string* s :
             {&r.BalSmVar, &r.BalSm, &r.AmSmetka, &r.PreSm, &r.PreSmVar, &r.AmSmetkaVar})
            if (core::Trim(*s).empty()) {
                WarnRevaluation("На инвентарен номер " + core::Trim(r.Inv_N) +
                                " не е зададен вариант или сметка!\r\nОбработката не може да "
                                "продължи!");
                if (missingAsset != nullptr)
                    *missingAsset = core::Trim(r.Inv_N);
                return false;
            }
    bool ask = true;
    for (const RevaluationRow& r : Rows) {
        if (!ask || RevaluationRowPosts(r))
            continue;
        const int answer = ui::ShowMessageDialog(
            "На инвентарен №" + core::Trim(r.Inv_N) +
                " не е зададен коефициент и няма да бъде преоценен!\r\nЖелеате ли да "
                "продължи генерирането?",
            ui::mtConfirmation, "PELVA'98", {ui::mbYes, ui::mbNo, ui::mbAll});
        // "All" silences the question for the remaining rows; any answer other than Yes or All
        // abandons the generation.
        if (answer == ui::mrAll)
            ask = false;
        else if (answer != ui::mrYes)
            return false;
    }
    if (!documents::AskMonthPostingReplacement(Godina, 12, kRevaluationKind)) {
        if (refusedReplacement != nullptr)
            *refusedReplacement = true;
        return false;
    }
    // The step window of the generation, closed before any message.
    std::optional<RevaluationProgress> progress(std::in_place);
    const common::PostingContext kept = common::CurrentPostingContext();
    std::vector<RevaluationLevels> levels;
    bool resolved = true;
    for (const RevaluationRow& r : Rows) {
        RevaluationLevels l = UnresolvedRevaluationLevels(r);
        // After one cancelled resolution no further dialogs are opened, but the loop still adds a
        // level set for each row.
        if (resolved && RevaluationRowPosts(r))
            resolved = ResolveRevaluationSide(r.AmSmetka, r.AmSmetkaVar, l.Depreciation) &&
                       ResolveRevaluationSide(r.AmSmetka, r.PreSmVar, l.Reserve) &&
                       ResolveRevaluationSide(r.BalSm, r.BalSmVar, l.Balance);
        levels.push_back(std::move(l));
    }
    // Restored before the result is tested, so a cancelled resolution also leaves the caller's
    // context as it was.
    common::CurrentPostingContext() = kept;
    if (!resolved)
        return false;
    ui::StepProgress(kRevaluationSteps, 1);
    std::string why;
    try {
        const auto records = RevaluationRecords(Rows, levels, common::CurrentSession().AmountMask);
        ui::StepProgress(kRevaluationSteps, 1);
        if (!ledger::WriteMonthPosting(Godina, 12, kRevaluationKind, records, why)) {
            progress.reset();
            WarnRevaluation(why);
            return false;
        }
    } catch (const core::Error& e) {
        // Closes the step window before the warning appears. Only core::Error is turned into a
        // message here; other exceptions pass to the caller, and the optional's destructor closes
        // the window.
        progress.reset();
        WarnRevaluation(e.what());
        return false;
    }
    ui::StepProgress(kRevaluationSteps, 1);
    progress.reset();
    ui::ShowPlainMessage("Генерирането на статиите завърши!");
    return true;
}

} // namespace assets
