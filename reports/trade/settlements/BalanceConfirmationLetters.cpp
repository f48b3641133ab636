// The balance confirmation letters: one bound read of the analytic balances of the year, summed
// to the end of the month per partner and currency, and the server's template over them.
#include "reports/trade/settlements/BalanceConfirmationLetters.h"

#include <exception>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"

namespace trade {

namespace {

// Where an account's balance goes: the column of the balance in the account's currency and,
// on currency accounts, the column of its leva equivalent.
struct LetterAccount {
    // Compared for equality in the query, so 411 does not take in 4111, which has its own entry.
    const char* Account;
    // Chooses the sign of the balance, not the column: 412 is a credit balance yet goes to AKolDt.
    bool Debit;             // a debit balance (else a credit balance)
    const char* Currency;   // the level holding the currency; nullptr: leva ('1')
    // Must spell one of kLetterColumns exactly; a name that matches none would leave 0 in all
    // eight columns.
    const char* Column;     // KolDt, KolKt, AKolDt, AKolKt
    // Required whenever Currency is set, because SubSelect compares it as a string and a null
    // pointer can't be compared that way.
    const char* LevaColumn; // SaldoDt, SaldoKt, ASaldoDt, ASaldoKt on currency accounts
};

// One entry per account. An entry in leva yields two sub-selects and one in currency four, so the
// eight leva and five currency accounts make 8 × 2 + 5 × 4 = 36.
constexpr LetterAccount kLetterAccounts[] = {
    {"411", true, nullptr, "KolDt", nullptr},    {"4111", true, nullptr, "KolDt", nullptr},
    {"416", true, nullptr, "KolDt", nullptr},    {"401", false, nullptr, "KolKt", nullptr},
    {"4011", false, nullptr, "KolKt", nullptr},  {"406", false, nullptr, "KolKt", nullptr},
    {"412", false, nullptr, "AKolDt", nullptr},  {"402", true, nullptr, "AKolKt", nullptr},
    {"4112", true, "An3", "KolDt", "SaldoDt"},   {"414", true, "An3", "KolDt", "SaldoDt"},
    {"4012", false, "An3", "KolKt", "SaldoKt"},  {"4121", false, "An2", "AKolDt", "ASaldoDt"},
    {"4021", true, "An2", "AKolKt", "ASaldoKt"},
};
// The order here is the column order of each sub-select. UNION ALL matches columns by position, so
// they all have to be written from this one list.
constexpr const char* kLetterColumns[] = {"KolDt",   "KolKt",   "AKolDt",   "AKolKt",
                                          "SaldoDt", "SaldoKt", "ASaldoDt", "ASaldoKt"};

// The balance at the end of the month on its side: the opening and the turnovers of months 1
// to Month.
std::string BalanceExpression(bool debit, int month) {
    // The balance's own side is added and the other subtracted. A debit balance for month 2
    // becomes SUM(DtNach - KtNach + DtM1 - KtM1 + DtM2 - KtM2); a balance on the opposite side
    // comes out negative.
    const std::string plus = debit ? "Dt" : "Kt", minus = debit ? "Kt" : "Dt";
    std::string s = "SUM(" + plus + "Nach - " + minus + "Nach";
    for (int m = 1; m <= month; ++m)
        s += " + " + plus + "M" + std::to_string(m) + " - " + minus + "M" + std::to_string(m);
    return s + ")";
}

// One sub-select of a table of balances: the partner, the currency and the eight columns, the
// balance in `column` and 0 in the others.
std::string SubSelect(const std::string& table, const std::string& mark, const LetterAccount& a,
                      const char* column, int month, bool withCustomer) {
    // The currency is cast to text so that it agrees in type with the literal '1' of the leva
    // accounts and with the join in LetterQuery.
    std::string s =
        "SELECT An1 AS Kod, " +
        (a.Currency ? "CAST(" + std::string(a.Currency) + " AS TEXT)" : std::string("'1'")) +
        " AS Val";
    for (const char* c : kLetterColumns)
        s += ", " +
             (std::string(c) == column ? BalanceExpression(a.Debit, month) : std::string("0")) +
             " AS " + c;
    // Table, mark and account come from constants in this file and are written into the text; the
    // year and the customer are bound as :y and :k. The parameter :k appears only with
    // withCustomer, so the caller must bind it in exactly that case.
    s += " FROM " + table + " WHERE Godina = :y AND Smetka = '" + a.Account + "' AND " + mark +
         " = 0";
    if (withCustomer)
        s += " AND An1 = :k";
    s += " GROUP BY An1";
    // A partner with balances in two currencies gives two rows instead of one mixed sum.
    if (a.Currency)
        s += ", " + std::string(a.Currency);
    return s;
}

// Builds one sub-select per account, database and kind of balance, joins them and sums them per
// partner and currency. Each sub-select fills a single column, so the outer sums merge the
// accounts sharing a column, such as 411, 4111 and 416 in KolDt.
std::string LetterQuery(int month, bool withCustomer) {
    std::vector<std::string> parts;
    for (const auto& a : kLetterAccounts)
        for (const char* array : {"DbSysA", "DbSysD"}) {
            // The suffix follows the database, giving DbSysA.S_AMS_A and DbSysD.S_AMS_D.
            const std::string suffix = std::string(array) == "DbSysA" ? "_A" : "_D";
            if (!a.Currency) {
                parts.push_back(SubSelect(std::string(array) + ".S_AMS" + suffix, "BelS", a,
                                          a.Column, month, withCustomer));
                continue;
            }
            // A currency account is read twice: the amount in currency from S_AMK and its leva
            // equivalent from S_AMS. Both reads carry the same partner and currency, so the outer
            // grouping puts them in one row.
            parts.push_back(SubSelect(std::string(array) + ".S_AMK" + suffix, "BelK", a, a.Column,
                                      month, withCustomer));
            parts.push_back(SubSelect(std::string(array) + ".S_AMS" + suffix, "BelS", a,
                                      a.LevaColumn, month, withCustomer));
        }
    // UNION ALL rather than UNION, which would drop one of two identical rows and lose a balance
    // when two accounts hold the same amount.
    std::string u;
    for (const auto& p : parts)
        u += (u.empty() ? "" : " UNION ALL ") + p;
    // The left joins keep a partner or currency that has no name in the catalogues. Only the four
    // Kol and AKol sums decide whether a row stays: a rest of 0.00004 rounds to 0 and drops out,
    // and a leva equivalent alone doesn't keep the row.
    return "SELECT u.Kod AS Kod, u.Val AS Val, SUM(u.SaldoDt) AS SDt, SUM(u.SaldoKt) AS SKt,"
           " SUM(u.KolKt) AS KKt, SUM(u.KolDt) AS KDt, SUM(u.ASaldoDt) AS ASd,"
           " SUM(u.ASaldoKt) AS ASKt, SUM(u.AKolKt) AS AKKt, SUM(u.AKolDt) AS AKDt,"
           " k.Text_Text AS ImeKlient, w.SText AS ImeVal FROM (" +
           u +
           ") u LEFT JOIN DBKart.Klienty k ON k.Id = u.Kod"
           " LEFT JOIN DBKart.Wid_Valuta w ON CAST(w.Id AS TEXT) = u.Val"
           " GROUP BY u.Kod, u.Val, k.Text_Text, w.SText"
           " HAVING ROUND(SUM(u.KolDt), 4) <> 0 OR ROUND(SUM(u.KolKt), 4) <> 0"
           " OR ROUND(SUM(u.AKolDt), 4) <> 0 OR ROUND(SUM(u.AKolKt), 4) <> 0"
           " ORDER BY u.Kod, u.Val";
}

enum LetterStep { kLetterYear, kLetterMonth, kLetterCustomer, kLetterConfirm };

} // namespace

// Returns null for a month outside 1 to 12 and for a failed read. The month is checked first
// because it becomes part of the column names, and 13 would ask for DtM13.
std::unique_ptr<data::MemTable> ReadBalanceLetterRows(int Year, int Month,
                                                      const std::string& Customer) {
    if (Month < 1 || Month > 12)
        return nullptr;
    const std::string customer = core::Trim(Customer);
    // The customer is bound only when the trimmed code is not empty, the same condition that puts
    // :k into the query. An empty code therefore reads all partners.
    common::SqlValues values{{"y", Year}};
    if (!customer.empty())
        values.emplace_back("k", customer);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(LetterQuery(Month, !customer.empty()), values, 1, rows) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    return rows;
}

// Gives the user's name alone, or with a number in brackets when the setting is on. With number 7,
// pad "0" and width 3 the bracket holds the prefix from the settings followed by 007.
std::string LetterIssuer() {
    const common::ClientSession& s = common::CurrentSession();
    const std::string number = std::to_string(s.CurrentUserNo);
    std::string name;
    common::KartNoToName("FBDATA", "SPotr", "SPOtrNm" + s.LanguageSuffix, number, name, true);
    std::string issuer = core::Trim(name);
    if (!common::ReadBoolSetting(1, 703, 789, 3005))
        return issuer;
    // A width that is not a number falls back to 2.
    const int width =
        core::TryStrToInt(core::Trim(common::GetNastr(1, 703, 789, 3007))).value_or(2);
    const std::string pad = common::GetNastr(1, 703, 789, 3008);
    std::string shown = number;
    // Only a one-character pad is repeated, since each turn then lengthens the text by one and the
    // loop ends. An empty pad would never end it and goes to the other branch, as does a longer
    // one, which is put in front once. A number already wider than the width is kept whole.
    if (core::Length(pad) == 1) {
        while (core::Length(shown) < width)
            shown = pad + shown;
    } else {
        shown = pad + shown;
    }
    return issuer + "    (" + common::GetNastr(1, 703, 789, 3006) + shown + " )";
}

// Rows come first, then the template, its variables and the report; a failure at any stage returns
// false and skips the later ones. The variables are set after Inicial and before ShowReport, so
// the report is produced with them in place.
bool PreviewBalanceLetters(int Year, int Month, const std::string& Customer) {
    auto w = PreviewOfRows([&] { return ReadBalanceLetterRows(Year, Month, Customer); },
                           "Липсват данни ");
    if (!w)
        return false;
    // Stays 0 unless the setting is on; then the configured number is used, or 1 when it can't be
    // read as a number.
    int variant = 0;
    if (common::ReadBoolSetting(3, 315, 1, 3))
        variant = core::TryStrToInt(core::Trim(common::GetNastr(3, 315, 1, 4))).value_or(1);
    if (!w->Inicial(3, 315, 3155, "Потвърдително писмо", "1", 3, variant, "0", "0"))
        return false;
    // The letters are dated with the last day of the month, up to which the balances are summed:
    // February 2024 gives the 29th.
    const int last = core::DaysInMonth(Year, Month);
    w->SetVariable("KymData", core::DateToStr(core::EncodeDate(Year, Month, last)));
    w->SetVariable("Godina", std::to_string(Year));
    w->SetVariable("Kod1", LetterIssuer());
    if (!w->ShowReport())
        return false;
    w->ShowModal();
    return true;
}

void ReportCustomerSupplierBalances(const std::string& MenuCaption) {
    // The session's working year and January are offered first; later visits start from the last
    // values.
    int year = common::CurrentSession().WorkYear, month = 1;
    std::string customer;
    reporting::ReportStepChain chain(MenuCaption);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kLetterYear:
            if (chain.Answer(reporting::AskYearStep(year, false), kLetterMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kLetterMonth: {
            const int r = reporting::AskMonthStep(month, true);
            // A month out of range is stopped before it reaches the chain, so the step repeats and
            // ReadBalanceLetterRows isn't called with it.
            if (r == reporting::kStepOk && (month < 1 || month > 12))
                break; // not a month: the step again
            if (chain.Answer(r, kLetterCustomer))
                chain.Add("Месец", std::to_string(month));
            break;
        }
        case kLetterCustomer: {
            // A copy is edited, so the stored customer changes only with an accepted answer.
            std::string code = customer;
            const int r = reporting::AskCatalogCodeExStep(
                code, "Клиент", "FBDATA", "Klienty", "Id", "Text_Text", "", true,
                "Клиент №#120@Наименование#300", "", 999, 999, 999);
            if (chain.Answer(r, kLetterConfirm)) {
                // After trimming, an empty code means all customers; it stays empty for the query
                // and only the summary shows the words for it.
                customer = core::Trim(code);
                chain.Add("Клиент", customer.empty() ? std::string("За всички") : customer);
            }
            break;
        }
        case kLetterConfirm:
            // The chain closes before the letters are read and shown. The result isn't needed, as
            // no further step depends on it.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                PreviewBalanceLetters(year, month, customer);
            }
            break;
        }
    }
}

} // namespace trade
