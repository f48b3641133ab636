// The recalculation of a budget year over its rows in memory. The sums see the elements'
// values of this run, and formula sections are computed after every sum, the sections a
// formula names first, so that a result section shows the figures of this month and currency.
#include "bank/posting/BudgetRecalculation.h"

#include <map>
#include <set>

#include "bank/posting/BudgetAmounts.h"
#include "bank/posting/BudgetFormula.h"
#include "ledger/posting/AccountExpr.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace bank {

namespace {

// Recomputes a year in three passes that must keep their order: elements from their own amounts,
// then groups, subgroups and plain sections from the elements, then formula sections from rows
// found by designation. The passes communicate through the fields of the shared rows, and the sets
// of visited rows hold pointers into that vector, so it must not grow or be reordered meanwhile.
// RecalculateBudget is the entry and settles the options. BudgetActualsFromBooks can supply the
// actuals and uses BudgetPeriodForms to build its expressions.
class Recalculation {
public:
    // The rows, options and actuals are kept by reference and must outlive the object. Month must
    // be 1..12, as m_ indexes the month arrays from 0.
    Recalculation(std::vector<BudgetRow>& rows, const BudgetRecalcOptions& o,
                  const BudgetActuals& actuals)
        : rows_(rows), o_(o), actuals_(actuals), m_(o.Month - 1) {}

    void Run() {
        for (auto& r : rows_)
            if (r.Rtp == kBudgetElement)
                Element(r);
        for (auto& r : rows_)
            if (r.Rtp != kBudgetElement && !IsFormula(r))
                Sums(r);
        for (auto& r : rows_)
            if (IsFormula(r))
                Formula(r);
    }

private:
    double Round(double v) const { return BudgetRoundUp(v, o_.Decimals); }
    double Convert(double v) const { return v / o_.Rate; }
    double Difference(double budget, double actual) const {
        return Round(o_.ActualMinusBudget ? actual - budget : budget - actual);
    }
    // Only a section's Nastr is a formula; in an element the same field holds account expressions.
    static bool IsFormula(const BudgetRow& r) {
        return r.Rtp == kBudgetSection && !core::Trim(r.Nastr).empty();
    }

    // Writes the converted figures to separate fields and leaves BujSum, Bj and Ds untouched, so a
    // later run with another rate starts from the same base amounts.
    void Element(BudgetRow& r) {
        r.RBujSum = Round(Convert(r.BujSum));
        for (int n = 0; n < 12; ++n) {
            r.RBj[n] = Round(Convert(r.Bj[n]));
            r.RDs[n] = Round(Convert(r.Ds[n]));
        }
        if (o_.Vid == 0)
            return;
        double a = 0, c = 0;
        if (actuals_)
            actuals_(r.Nastr, a, c);
        // Vid is a pair of bits: 1 keeps the month's actual, 2 the accumulated one, 3 both. With 2
        // the month's result is still formed, from the RDs part alone.
        if ((o_.Vid & 1) == 0)
            a = 0;
        if ((o_.Vid & 2) == 0)
            c = 0;
        // RDs is already converted, so only the actual is divided by the rate: with rate 2, RDs 10
        // and an actual of 50 the result is 10 + 25 = 35.
        r.Res[m_] = Round(Round(r.RDs[m_]) + Round(Convert(a)));
        r.Dif = Difference(r.RBj[m_], r.Res[m_]);
        if (!o_.Full)
            return;
        r.CumBj = Round(Convert(r.Cb[m_]));
        // Here both parts are still in the base currency and are added before the one conversion:
        // Cd 20 and an actual of 80 at rate 2 give 50.
        r.CumRes = Round(Convert(Round(r.Cd[m_]) + c));
        r.CumDif = Difference(Round(r.CumBj), Round(r.CumRes));
    }

    // Accepts elements alone, so the sum of a subgroup is not counted again in its group or
    // section. A group takes all its elements, those inside its subgroups included.
    bool Under(const BudgetRow& parent, const BudgetRow& e) const {
        if (e.Rtp != kBudgetElement || e.Rzd != parent.Rzd)
            return false;
        if (parent.Rtp == kBudgetSection)
            return true;
        if (e.Grp != parent.Grp)
            return false;
        return parent.Rtp == kBudgetGroup || e.SubGr == parent.SubGr;
    }

    void Sums(BudgetRow& r) {
        BudgetRow s; // the sums of the elements
        for (const auto& e : rows_) {
            if (!Under(r, e))
                continue;
            // Base amounts are summed first and converted afterwards. Two elements of 1 at rate 3
            // show 0.34 each with two decimals, while their group shows 2/3 rounded up, 0.67, not
            // 0.68.
            s.BujSum += e.BujSum;
            for (int n = 0; n < 12; ++n) {
                s.Bj[n] += e.Bj[n];
                s.Ds[n] += e.Ds[n];
            }
            // Results and differences were converted in Element, so they are added and rounded
            // without another conversion.
            s.Res[m_] += e.Res[m_];
            s.Dif += e.Dif;
            s.CumBj += e.CumBj;
            s.CumRes += e.CumRes;
            s.CumDif += e.CumDif;
        }
        r.BujSum = Round(s.BujSum);
        r.RBujSum = Round(Convert(s.BujSum));
        for (int n = 0; n < 12; ++n) {
            r.Bj[n] = Round(s.Bj[n]);
            r.Ds[n] = Round(s.Ds[n]);
            r.RBj[n] = Round(Convert(s.Bj[n]));
            r.RDs[n] = Round(Convert(s.Ds[n]));
        }
        if (o_.Vid == 0)
            return;
        r.Res[m_] = Round(s.Res[m_]);
        r.Dif = Round(s.Dif);
        r.CumBj = Round(s.CumBj);
        r.CumRes = Round(s.CumRes);
        r.CumDif = Round(s.CumDif);
    }

    // The first row of the year with the designation (in the rows' order).
    const BudgetRow* Named(const std::string& ozn) const {
        for (const auto& r : rows_)
            if (r.Ozn == ozn)
                return &r;
        return nullptr;
    }

    // The member pointer selects the column the formula runs on, so one text such as "A-B" is
    // computed separately for the yearly sum and for each month.
    double Eval(const BudgetRow& r, double BudgetRow::*field) const {
        return Eval(r, [field](const BudgetRow& x) { return x.*field; });
    }
    double Eval(const BudgetRow& r, BudgetMonths BudgetRow::*field, int n) const {
        return Eval(r, [field, n](const BudgetRow& x) { return (x.*field)[n]; });
    }
    template <typename Get> double Eval(const BudgetRow& r, Get get) const {
        try {
            return Round(EvalBujFormula(
                r.Nastr,
                [&](const std::string& ozn) -> std::optional<double> {
                    const BudgetRow* x = Named(ozn);
                    if (x == nullptr)
                        return std::nullopt;
                    return get(*x);
                },
                o_.AmountDecimals));
        } catch (const BujFormulaError&) {
            // Replaces the parser's error by one that names the row, since the formula text alone
            // does not tell the user where to look.
            throw core::Error("Грешка във формулата на ред " + r.Ozn + "!");
        }
    }

    // Works depth first: formula sections named as operands are finished before this one reads
    // them. If X is "Y" and Y is "X", the call for X enters Y, which enters X again; X is still in
    // visiting_, and the circle is reported instead of recursing without end.
    void Formula(BudgetRow& r) {
        if (done_.count(&r) != 0)
            return;
        if (!visiting_.insert(&r).second)
            throw core::Error("Кръгова формула в ред " + r.Ozn);
        for (const auto& ozn : BujFormulaOperands(r.Nastr)) {
            const BudgetRow* x = Named(ozn);
            if (x != nullptr && IsFormula(*x))
                Formula(const_cast<BudgetRow&>(*x));
        }
        // Computed from the operands' base amounts and then converted, so the rate is applied
        // once. Res, CumBj and CumRes below come from operands already converted.
        r.BujSum = Eval(r, &BudgetRow::BujSum);
        r.RBujSum = Round(Convert(r.BujSum));
        for (int n = 0; n < 12; ++n) {
            r.Bj[n] = Eval(r, &BudgetRow::Bj, n);
            r.RBj[n] = Round(Convert(r.Bj[n]));
            r.Ds[n] = Eval(r, &BudgetRow::Ds, n);
            r.RDs[n] = Round(Convert(r.Ds[n]));
        }
        if ((o_.Vid & 1) != 0) {
            r.Res[m_] = Eval(r, &BudgetRow::Res, m_);
            // The difference is taken from this row's own two figures; the formula is not applied
            // to the operands' differences.
            r.Dif = Difference(Round(r.RBj[m_]), Round(r.Res[m_]));
        }
        if ((o_.Vid & 2) != 0) {
            r.CumBj = Eval(r, &BudgetRow::CumBj);
            r.CumRes = Eval(r, &BudgetRow::CumRes);
            r.CumDif = Difference(Round(r.CumBj), Round(r.CumRes));
        }
        visiting_.erase(&r);
        done_.insert(&r);
    }

    std::vector<BudgetRow>& rows_;
    const BudgetRecalcOptions& o_;
    const BudgetActuals& actuals_;
    const int m_;
    std::set<const BudgetRow*> visiting_, done_;
};

} // namespace

// Empty terms are dropped and spaces around a term trimmed: "501,, -502" with 'G' gives
// "G501,-G502". The sign stays in front of the letter.
std::string BudgetPeriodForms(const std::string& nastr, char letter) {
    std::string out;
    std::string term;
    const auto flush = [&] {
        const std::string t = core::Trim(term);
        term.clear();
        if (t.empty())
            return;
        if (!out.empty())
            out += ',';
        if (t[0] == '+' || t[0] == '-')
            out += t.substr(0, 1) + letter + t.substr(1);
        else
            out += letter + t;
    };
    for (const char c : nastr) {
        if (c == ',')
            flush();
        else
            term += c;
    }
    flush();
    return out;
}

void RecalculateBudget(std::vector<BudgetRow>& rows, const BudgetRecalcOptions& options,
                       const BudgetActuals& actuals) {
    if (options.Month < 1 || options.Month > 12)
        throw core::Error("Невалидeн месец!");
    BudgetRecalcOptions o = options;
    // Written as a negation so that NaN is caught as well as zero and negative rates. The options
    // are copied because the caller's are const.
    if (!(o.Rate > 0))
        o.Rate = 1;
    Recalculation(rows, o, actuals).Run();
}

// Both results are set to 0 first, so a blank setting, or a bit missing from vid, returns 0.
void BudgetActualsFromBooks(data::Session& db, int god, int month, int vid, int decimals,
                            const std::string& nastr, double& monthly, double& accumulated) {
    monthly = accumulated = 0;
    if (core::Trim(nastr).empty())
        return;
    const auto firm = ledger::ReadDecimals(db);
    ledger::SessionExprSource source(db, 0, firm.Amount, firm.Quantity);
    const auto sum = [&](char letter) {
        double total = 0;
        std::string item;
        // The added comma closes the last expression, so the loop needs no separate step after it.
        const std::string forms = BudgetPeriodForms(nastr, letter) + ",";
        for (const char c : forms) {
            if (c != ',') {
                item += c;
                continue;
            }
            // A term that does not parse adds nothing. Each value is rounded to the firm's
            // decimals before it is added, and the total is rounded to the requested ones: 1.20
            // and 1.30 give 2.50, and 3 with no decimals.
            if (const auto e = ledger::ParseAccountExpr(core::UpperCase(item), false))
                total +=
                    BudgetRoundUp(ledger::EvaluateAccountExpr(*e, month, god, source), firm.Amount);
            item.clear();
        }
        return BudgetRoundUp(total, decimals);
    };
    if ((vid & 1) != 0)
        monthly = sum('M');
    if ((vid & 2) != 0)
        accumulated = sum('G');
}

} // namespace bank
