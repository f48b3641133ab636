// The customers' payment delays by invoice and the largest balances on both roads: days overdue
// and brackets at the month's end, a paid invoice gone, the rankings with their row count and
// threshold, and the month's end as the prints write it.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/posting/InvoiceDelays.h"
#include "reports/trade/settlements/InvoiceDelayReports.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace invoice_delays_test {

using Texts = std::vector<std::string>;

TEST(InvoiceDelayDates, MonthEndAndBrackets) {
    // The day and month are written without leading zeros, and February is tried in a leap year
    // and in a common one.
    const std::tuple<int, int, const char*> ends[] = {{2012, 2, "29.2.2012"},
                                                      {2011, 2, "28.2.2011"},
                                                      {2012, 4, "30.4.2012"},
                                                      {2012, 12, "31.12.2012"}};
    for (const auto& [y, m, text] : ends)
        EXPECT_EQ(MonthEndText(y, m), text);
    // The pairs stand on both sides of each edge: 29 and 30, 60 and 61, 90 and 91, 120 and 121.
    // Zero days, which an invoice not yet due also gets, falls in the first bracket.
    const std::pair<int, int> brackets[] = {{0, 1},  {29, 1}, {30, 2},  {60, 2},  {61, 3},
                                            {90, 3}, {91, 4}, {120, 4}, {121, 5}, {400, 5}};
    for (const auto& [days, bracket] : brackets)
        EXPECT_EQ(DelayBracket(days), bracket) << days;
}

// The tests store balances and invoices for 2012, build a report and read the printed texts back
// from the caught preview pages.
class InvoiceDelays : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2012;
        common::CurrentSession().AmountMask = "0.00";
        // Formula 4 points the customers' reports at account 411, where the balances of these
        // tests are stored. OR REPLACE lets the insert succeed even when a row with the same key
        // is there already.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД');"
             "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');");
    }
    // A balance row of the year on `account` (months as "DtM3" = value).
    void Balance(const std::string& account, const std::string& partner, const std::string& doc,
                 const std::vector<std::pair<const char*, double>>& months) {
        // Columns and values grow in step, each entry with its own leading comma, so the lists can
        // follow FDate directly and an empty list still gives valid SQL. {"KtM2", 20}, {"DtM3", 5}
        // becomes ", KtM2, DtM3" and ", 20.000000, 5.000000".
        std::string cols, vals;
        for (const auto& [c, v] : months) {
            cols += std::string(", ") + c;
            vals += ", " + std::to_string(v);
        }
        Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, FDate" + cols +
             ") VALUES (2012, '" + account + "', '" + partner + "', '" + doc + "', '2012-03-01'" +
             vals + ")");
    }
    // Sales invoice 1500 of customer 15: 120.00, due `due`.
    void Invoice1500(const std::string& due) {
        // SUD is one text of 34 parts joined by "@@", read by position: part 33 is the amount and
        // part 34 the due date. The empty parts before them must stay, or both would move to other
        // positions.
        std::string sud;
        for (int i = 1; i <= 34; ++i)
            sud += (i > 1 ? "@@" : "") +
                   std::string(i == 33 ? "120.00" : (i == 34 ? due.c_str() : ""));
        // The two records belong together through the same year, month, Sar1 and Sar2. The due
        // date is written into SUD alone, not into F_PROD, so the date the report prints comes
        // from there.
        Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, Sar1, Sar2, ObSuma)"
             " VALUES ('1500', '15', 2012, 3, '2012-03-01', 5, 5, 120);"
             "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES"
             " (2012, 3, 789, 5, 5, 1, 20, '" +
             sud + "')");
        // The invoice also needs its debit on 411, under the same partner and number; the payment
        // test later credits this very row.
        Balance("411", "15", "1500", {{"DtM3", 120}});
    }
    void Catch() {
        // Dropping the old pages first means a report that prints nothing cannot be judged by the
        // pages of the one before it. The catcher has to be in place before the report is built.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(InvoiceDelays, DaysOverdueAndBracketAtTheMonthEnd) {
    // Days are counted to 31.3.2012: from 10.03 that is 21; from 10.01 it is 21 + 29 + 31 = 81,
    // with the leap day. An invoice due on 10.04 is still listed, with 0 days rather than a
    // negative number.
    const struct {
        const char* due;
        Texts rows; // group, invoice, due date, amount, remainder, days
    } cases[] = {
        {"10.03.2012", {"Група: До 29 дни|1500|10.03.2012|120.00|120.00|21"}},
        {"10.01.2012", {"Група: От 61 до 90 дни|1500|10.01.2012|120.00|120.00|81"}},
        {"10.04.2012", {"Група: До 29 дни|1500|10.04.2012|120.00|120.00|0"}},
    };
    for (const auto& c : cases) {
        // Each case stores the same invoice 1500, so the rows of the previous case have to go
        // first or the amounts would add up.
        Exec("DELETE FROM DBSys.F_PROD; DELETE FROM DbSysD.SYS_VR_D; DELETE FROM DbSysD.S_AMS_D");
        Invoice1500(c.due);
        Catch();
        ASSERT_TRUE(
            BuildCustomerPaymentDelays("3135. Закъснения на клиенти по фактури", 2012, 3, "15"))
            << driver_.LastMessage();
        EXPECT_EQ(Rows({"GrName", "NDoc", "SrokPl", "DtM6", "DtM4", "DtM5"}), c.rows) << c.due;
    }
    // These checks see the pages of the last case, since Catch() drops the earlier ones. The
    // number "3135. " in front of the title passed in does not reach the print, and the month's
    // end is added to it.
    EXPECT_EQ(Printed("flabel"), (Texts{"Закъснения на клиенти по фактури към 31.3.2012"}));
    EXPECT_EQ(Printed("ClName"), (Texts{"За клиент: Бета ООД"}));
    EXPECT_EQ(Printed("AllSumDtM4"), (Texts{"120.00"}));
}

TEST_P(InvoiceDelays, APaymentRemovesTheInvoice) {
    Invoice1500("10.03.2012");
    // The payment of 120.00 on 20.03.
    Exec("UPDATE DbSysD.S_AMS_D SET KtM3 = 120 WHERE An2 = '1500'");
    // With 120 debit and 120 credit in March nothing remains, so the report has no rows: it shows
    // the message, which needs a queued answer, and returns false.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildCustomerPaymentDelays("3135", 2012, 3, ""));
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

TEST_P(InvoiceDelays, LargestBalancesFirstAtMostTheRowsAsked) {
    // Customers 101 to 122 owe 10.00 to 220.00, rising with the code. The debts are from February
    // and must be carried to the end of March to be found.
    for (int i = 1; i <= 22; ++i) {
        const std::string code = std::to_string(100 + i);
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('" + code +
             "', 'Клиент " + code + "')");
        Balance("411", code, "F" + code, {{"DtM2", 10.0 * i}});
    }
    Catch();
    ASSERT_TRUE(BuildTopDebtBalances("Клиенти с най-големи задължения", 4, 2012, 3, 20, 0));
    const Texts codes = Printed("ColText1");
    // A fatal check, since front() and back() on an empty vector are undefined. Twenty of 22 rows
    // are kept, from 122 down to 103, so the two smallest debts, of 101 and 102, fall out.
    ASSERT_EQ(codes.size(), 20u);
    EXPECT_EQ(codes.front(), "122");
    EXPECT_EQ(codes.back(), "103");
    EXPECT_EQ(Rows({"ColText1", "ColText2", "ColText3"}).front(), "122|Клиент 122|220.00");
    EXPECT_EQ(Printed("mainlabel"), (Texts{"Клиенти с най-големи общи задължения към 31.3.2012"}));

    // The threshold after the ranking: 5 rows asked, those above 200.00 remain.
    Catch();
    ASSERT_TRUE(BuildTopDebtBalances("3137", 4, 2012, 3, 5, 200));
    // The five largest are 220, 210, 200, 190 and 180. The limit is strict, so the customer with
    // exactly 200.00 drops out as well and two rows remain, fewer than asked.
    EXPECT_EQ(Printed("ColText1"), (Texts{"122", "121"}));
    EXPECT_EQ(Printed("SCap"), (Texts{"(задължения над 200.00лв.)"}));
    // No debt exceeds 500, so this run ends with the message instead of a preview.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildTopDebtBalances("3137", 4, 2012, 3, 20, 500));
}

TEST_P(InvoiceDelays, SuppliersByCreditBalance) {
    // The fixture sets up formula 4 for customers; suppliers are ranked through formula 3 on
    // account 401, which this test adds.
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (3, '401:1,2');"
         "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('20', 'Доставчик 20'),"
         " ('21', 'Доставчик 21')");
    Balance("401", "20", "D-1", {{"KtM1", 50}});
    Balance("401", "21", "D-2", {{"KtM1", 80}});
    Balance("401", "21", "D-3", {{"KtM2", 20}, {"DtM3", 5}});
    Catch();
    ASSERT_TRUE(
        BuildTopDebtBalances("Най-големи общи задължения към доставчици", 3, 2012, 3, 20, 0));
    // Supplier balances are credit less debit, summed over the documents: 80 + 20 - 5 = 95 for 21,
    // which puts it ahead of 20 with 50.
    EXPECT_EQ(Rows({"ColText1", "ColText3"}), (Texts{"21|95.00", "20|50.00"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313)№3138 Най-големи общи задължения към доставчици"}));
}

// From the steps: an amount that is no number and a row count of 0 or below ask again; an empty
// count gives 20 rows; the threshold keeps the balances above it.
TEST_P(InvoiceDelays, RankingStepsRefuseBadInput) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('16', 'Алфа ЕООД')");
    Balance("411", "15", "F1", {{"DtM2", 150}});
    Balance("411", "16", "F2", {{"DtM2", 50}});
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2012");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    // Makes an answer that types a text and confirms. The inner function is run later, when the
    // form opens, so it holds copies of text and ok; a reference to the parameter text would be
    // dangling by then.
    const auto type = [&](const char* text) {
        return [this, text, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), text);
            ok(f);
        };
    };
    driver_.OnModal("TFormNomProt", type("сто"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The amount and the row count are asked through the same form class, so the label is checked
    // to prove that the amount step came back and not the next one.
    driver_.OnModal("TFormNomProt", [&](ui::Form& f) {
        EXPECT_EQ(driver_.LastMessage(), "Невалидна сума!"); // and the amount asked again
        EXPECT_EQ(static_cast<ui::Label*>(f.FindControl("TextL"))->Caption(), "Задължения над");
        type("100")(f);
    });
    // Three answers for the row count: 0 and -3 are turned down and the form returns, then the
    // empty text is accepted as 20.
    driver_.OnModal("TFormNomProt", type("0"));
    driver_.OnModal("TFormNomProt", type("-3"));
    driver_.OnModal("TFormNomProt", type(""));
    Texts summary;
    // The summary lines are collected while this form is open, before ok lets the report go on.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    Catch();
    ReportDebtsAboveAmount("Клиенти с най-големи задължения");
    // An answer left over would mean that some step was not asked again, which the report's rows
    // alone would not show.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"Година=2012", "Месец=3", "Задължения над=100", "Брой редове=20"}));
    // Of the debts 150 and 50, the first is above the threshold of 100.
    EXPECT_EQ(Rows({"ColText1", "ColText3"}), (Texts{"15|150.00"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(InvoiceDelays);

} // namespace invoice_delays_test
} // namespace trade
