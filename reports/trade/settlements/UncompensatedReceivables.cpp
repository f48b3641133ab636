// The customers' receivables not offset: one bound read over the balances and postings of the
// customer accounts (formula 4), and the server's template over its rows.
#include "reports/trade/settlements/UncompensatedReceivables.h"

#include <exception>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"
#include "reports/trade/settlements/FormulaAccounts.h"

namespace trade {

namespace {

// Sums zero-padded sub-selects into one row per customer and hands the rows to the server's
// template. ReportUncompensatedReceivables runs the two steps and calls
// PreviewUncompensatedReceivables, which gets its table from ReadUncompensatedReceivables. That
// one takes the accounts from FormulaAccounts, has ReceivablesQuery build the SQL and runs it with
// bound values. The names :y, :jan, :d1 and :d2 in the SQL text must match the keys put into
// values.
constexpr const char* kTitle = "Вземания от клиенти некомпенсирани";

// One sub-select per array: the customer's column `column` from `what`, 0 in the others.
std::string Part(const std::string& table, const std::string& column, const std::string& what,
                 const std::string& where, const std::string& having) {
    std::string s = "SELECT An1";
    // UNION ALL matches columns by position, so each sub-select must list the four figures in this
    // one order. For column "Prod" the text becomes "SELECT An1, 0 AS NS, SUM(SumDt) AS Prod, 0 AS
    // Kredit, 0 AS Plateno".
    for (const char* c : {"NS", "Prod", "Kredit", "Plateno"})
        s += ", " + (column == c ? what : std::string("0")) + " AS " + c;
    s += " FROM " + table + " WHERE " + where + " GROUP BY Smetka, An1";
    if (!having.empty())
        s += " HAVING " + having;
    return s;
}

std::string ReceivablesQuery(const std::string& accounts) {
    std::vector<std::string> parts;
    for (const char* a : {"A", "D"}) {
        const std::string alias = std::string("DbSys") + a, x = std::string("_") + a;
        const std::string balances = alias + ".S_AMS" + x, lines = alias + ".S_MST" + x;
        const std::string in = "Smetka IN " + accounts;
        const std::string period = in + " AND Storno = 0 AND DataSch >= :d1 AND DataSch <= :d2";
        parts.push_back(Part(balances, "NS", "SUM(DtNach - KtNach)", in + " AND Godina = :y",
                             "SUM(DtNach - KtNach) <> 0"));
        // Carries the opening balance of the year forward to the day before the period. For a
        // period from 15.03.2026 it adds the postings from 01.01 to 14.03; for one from 01.01 the
        // range is empty and the balance stands alone.
        parts.push_back(Part(lines, "NS", "SUM(SumDt - SumKt)",
                             in + " AND Storno = 0 AND DataSch >= :jan AND DataSch < :d1",
                             "SUM(SumDt - SumKt) <> 0"));
        parts.push_back(Part(lines, "Prod", "SUM(SumDt)", period + " AND SumDt > 0", ""));
        // The debit lines are split by sign and NED so that none is counted twice: above zero to
        // Prod, below zero to Kredit for 789 and to Plateno for the rest.
        parts.push_back(
            Part(lines, "Kredit", "SUM(SumDt)", period + " AND NED = 789 AND SumDt < 0", ""));
        parts.push_back(Part(lines, "Plateno", "SUM(SumKt)", period, ""));
        parts.push_back(
            Part(lines, "Plateno", "SUM(SumDt)", period + " AND NED <> 789 AND SumDt < 0", ""));
    }
    std::string u;
    // Plain UNION would drop equal rows: a customer with 100 on two accounts would count 100
    // instead of 200.
    for (const auto& p : parts)
        u += (u.empty() ? "" : " UNION ALL ") + p;
    // The left join keeps customers absent from Klienty, with a null name. Rounding to 4 places
    // drops rows whose figures are only floating-point residue.
    return "SELECT u.An1 AS IDKl, k.Text_Text AS ImeKl, SUM(u.NS) AS NS, SUM(u.Prod) AS Prod,"
           " SUM(u.Kredit) AS Kredit, SUM(u.Plateno) AS Plateno FROM (" +
           u +
           ") u LEFT JOIN DBKart.Klienty k ON k.Id = u.An1 GROUP BY u.An1, k.Text_Text"
           " HAVING ROUND(SUM(u.NS), 4) <> 0 OR ROUND(SUM(u.Prod), 4) <> 0"
           " OR ROUND(SUM(u.Kredit), 4) <> 0 OR ROUND(SUM(u.Plateno), 4) <> 0"
           " ORDER BY k.Text_Text, u.An1";
}

enum ReceivableStep { kReceivablePeriod, kReceivableConfirm };

} // namespace

std::unique_ptr<data::MemTable> ReadUncompensatedReceivables(core::DateTime From,
                                                             core::DateTime To) {
    const auto accounts = FormulaAccounts(4);
    // Without accounts there is no list to put after "Smetka IN", so the read ends before any SQL
    // is built.
    if (accounts.empty())
        return nullptr;
    const int year = core::DecodeDate(From).year;
    common::SqlValues values{{"y", year},
                             {"jan", core::ToIsoDate(core::EncodeDate(year, 1, 1))},
                             {"d1", core::ToIsoDate(From)},
                             {"d2", core::ToIsoDate(To)}};
    const std::string in = BoundInList("a", accounts, values);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(ReceivablesQuery(in), values, 1, rows) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    return rows;
}

bool PreviewUncompensatedReceivables(core::DateTime From, core::DateTime To) {
    auto w = PreviewOfRows([&] { return ReadUncompensatedReceivables(From, To); }, "Няма  данни");
    if (!w)
        return false;
    if (!w->Inicial(3, 313, 3158, kTitle, "1", 3, 0, "0", "0"))
        return false;
    // The layout's variables are typed texts: the period prints without the quotes of an
    // expression.
    w->SetVariable("Period",
                   "От дата " + core::DateToStr(From) + " до дата " + core::DateToStr(To));
    // Period must be set before this call, which lays out the pages with it.
    if (!w->ShowReport())
        return false;
    w->ShowModal();
    return true;
}

void ReportUncompensatedReceivables() {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    reporting::ReportStepChain chain(kTitle);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kReceivablePeriod:
            if (chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""),
                             kReceivableConfirm))
                chain.Add("Период", core::DateToStr(from) + " - " + core::DateToStr(to));
            break;
        case kReceivableConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The summary window is closed first, so that it does not stay up beside the modal
                // preview.
                chain.Close();
                PreviewUncompensatedReceivables(from, to);
            }
            break;
        }
    }
}

} // namespace trade
