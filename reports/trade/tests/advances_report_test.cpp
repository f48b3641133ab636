// The advances at a date on both roads: the balances per partner from the opening and the year's
// postings up to the date, signed by the partner kind, the currency variant, the steps under the
// summary window and the print.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/settlements/AdvancesReport.h"
#include "reports/trade/settlements/TKlientiAvansFr.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace advances_report_test {

using Texts = std::vector<std::string>;

// Stores a small set of 2012 postings and checks the advances report built from them, by its
// printed texts. SetUp writes the account formulas, partners, one opening balance and seven lines
// through Line; the tests then call BuildAdvancesReport directly or go through the steps of
// ReportAdvancesReceived. Each modal window needs its answer queued on driver_ before the call
// that opens it. CatchPreview must likewise come before the build, since it is what fills pages_,
// the pages Printed reads.
class Advances : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2012;
        // Fixed masks make the printed amounts comparable as plain text, such as "500.00".
        s.AmountMask = "0.00";
        s.CurrencyAmountMask = "0.00";
        // The expected figures rest on these formula rows: 412 is the customers' account in leva,
        // 4121 the one in currency and 402 the suppliers'. Rows 28 and 29 are not added here,
        // which the test without accounts relies on. Customer 17 gets only an opening credit of
        // 40, so its row shows that openings count without any posting.
        Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (8, '412:1'), (9, "
             "'4121:1,2'),"
             " (18, '402:1');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД'),"
             " ('16', 'Алфа ЕООД'), ('17', 'Гама АД'), ('20', 'Доставчик 20');"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, KtNach) VALUES"
             " (2012, '412', '17', 40);");
        Line(1, "412", "15", "", "2012-03-10", 0, 500, 0, 0); // received
        Line(2, "412", "16", "", "2012-03-05", 0, 200, 0, 0); // received and closed
        Line(3, "412", "16", "", "2012-03-20", 200, 0, 0, 0);
        Line(4, "412", "17", "", "2012-04-02", 0, 300, 0, 0); // after the date
        Line(5, "412", "99", "", "2012-03-02", 0, 70, 0, 0);  // not in the catalogue
        Line(6, "402", "20", "", "2012-03-31", 80, 0, 0, 0);  // given, on the date
        // The only line with a quantity: 195.58 in leva for 100 in currency. It is on 4121, so it
        // shows in the currency report and in the total one but not in the report in leva.
        Line(7, "4121", "15", "2", "2012-03-11", 0, 195.58, 0, 100);
    }
    // One posting line of the daily array.
    void Line(int n, const char* account, const char* an1, const char* an2, const char* date,
              double dt, double kt, double kolDt, double kolKt) {
        // The number n also serves as No, SAR1 and SAR2, so each call needs its own n to stand as
        // a separate document. The month is cut from the ISO date: "2012-03-10" gives "03".
        const std::string d = date, sn = std::to_string(n);
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch,"
             " SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt, KorSm) VALUES ('" +
             std::string(account) + "', '" + an1 + "', '" + an2 + "', 2012, " + d.substr(5, 2) +
             ", " + sn + ", 7073, '" + d + "', " + sn + ", " + sn + ", 1, 1, " +
             std::to_string(dt) + ", " + std::to_string(kt) + ", " + std::to_string(kolDt) + ", " +
             std::to_string(kolKt) + ", '501')");
    }
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    std::shared_ptr<report::PreparedPages> pages_;
};

// Each case builds one report to 31.03.2012 and compares codes, amounts and currency amounts in
// print order. The total for customer 15 is 500 + 195.58 = 695.58, and 16 drops out because 200
// credit less 200 debit is zero. A null path skips the heading checks. The suppliers' line dated
// 31.03 shows that the date itself is included.
TEST_P(Advances, BalancesPerPartnerKindAndAmounts) {
    const struct {
        const char* what;
        int report, partners, sort;
        Texts codes, amounts, currencies;
        const char *path, *title;
    } cases[] = {
        // 15 received 500; 16 closed; 17 only its opening (the April line is after the date);
        // 99 is not a customer.
        {"customers in leva by name",
         1,
         1,
         1,
         {"15", "17"},
         {"500.00", "40.00"},
         {},
         "(3-313) №3220 Получени аванси по клиенти",
         "ПОЛУЧЕНИ АВАНСИ ПО КЛИЕНТИ"},
        {"customers in leva by code",
         1,
         1,
         2,
         {"15", "17"},
         {"500.00", "40.00"},
         {},
         nullptr,
         nullptr},
        {"customers in currency", 2, 1, 1, {"15"}, {"195.58"}, {"100.00"}, nullptr, nullptr},
        {"customers in total", 3, 1, 1, {"15", "17"}, {"695.58", "40.00"}, {}, nullptr, nullptr},
        {"suppliers, a debit balance on the date",
         1,
         2,
         1,
         {"20"},
         {"80.00"},
         {},
         "(3-313) №3220 Предоставени аванси към доставчици",
         "ПРЕДОСТАВЕНИ АВАНСИ КЪМ ДОСТАВЧИЦИ"},
    };
    for (const auto& c : cases) {
        // Cleared so that a case without a preview cannot pass on the pages of the case before it.
        pages_.reset();
        CatchPreview();
        ASSERT_TRUE(BuildAdvancesReport("31.03.2012", c.report, c.partners, c.sort))
            << c.what << driver_.LastMessage();
        EXPECT_EQ(Printed("IdKl"), c.codes) << c.what;
        EXPECT_EQ(Printed("QRExpr4"), c.amounts) << c.what;
        EXPECT_EQ(Printed("QRExpr2"), c.currencies) << c.what;
        if (c.path) {
            EXPECT_EQ(Printed("PathL"), Texts{c.path}) << c.what;
            EXPECT_EQ(Printed("QRMemo1"), Texts{c.title}) << c.what;
        }
        EXPECT_EQ(Printed("MesGodL"), Texts{"към дата 31.03.2012"}) << c.what;
    }
    // The progress window must be gone once the reports are built.
    EXPECT_EQ(ui::ProgressForm(), nullptr);
}

// Two ways to end without a report: a partner kind with no account set up, and a date with no
// figures. Both must return false after a message.
TEST_P(Advances, NothingOrNoAccountsIsAMessageAndNoPreview) {
    CatchPreview();
    Ok();
    // Accountable persons: no formula rows 28 and 29.
    EXPECT_FALSE(BuildAdvancesReport("31.03.2012", 1, 3, 1));
    EXPECT_NE(driver_.LastMessage().find("Не е настроена сметка в 6.75.755"), std::string::npos)
        << driver_.LastMessage();
    Ok();
    // The opening and all the postings belong to 2012, so nothing is found for 2011. The accounts
    // exist this time, hence the other message.
    EXPECT_FALSE(BuildAdvancesReport("31.12.2011", 1, 1, 1));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_FALSE(pages_);
    EXPECT_EQ(ui::ProgressForm(), nullptr);
}

// The date that is not a date is asked again; Back removes the row of the step left; the
// summary window closes after the preview.
TEST_P(Advances, StepsWithBackAndTheSummary) {
    const auto ok = driver_.PressButton("BitBtn1");
    const auto back = driver_.PressButton("BackBtn");
    std::vector<Texts> summaries;
    const auto summary = [&] {
        Texts rows;
        reporting::infotest::AddReportInfoLines(rows);
        summaries.push_back(rows);
    };
    const auto date = [&](const char* text) {
        // text is captured by value because the handler runs after the outer lambda has returned;
        // a reference to its parameter would dangle by then.
        return [&, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), text);
            ok(f);
        };
    };
    // The answers are used in the order they are queued, so this list is the script of the dialog:
    // wrong date, right date, Back from the next step, the date again, then forward to the end.
    driver_.OnModal("TFormData", date("31.02.2012"));
    driver_.OnModal("TFormData", date("31.03.2012"));
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        // The rows are read before the button is pressed, while the step is still open.
        summary();
        back(f);
    });
    driver_.OnModal("TFormData", date("31.03.2012"));
    driver_.OnModal("TStojnKolForm", ok); // "Клиенти"
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        // Index 2 is the third choice, the report that BuildAdvancesReport takes as 3, so the
        // amounts below equal those of the total case.
        driver_.Select(*f.FindControl("StKolRG"), 2); // "Аванси общо"
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1); // by partner code
        ok(f);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        summary();
        ok(f);
    });
    CatchPreview();
    ReportAdvancesReceived("Справка за аванси");
    // Zero pending answers proves that every queued window was really opened.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0], (Texts{"Към Дата=31.03.2012"}));
    // The date was answered again after Back yet appears once, so the earlier row was replaced and
    // not doubled.
    EXPECT_EQ(summaries[1],
              (Texts{"Към Дата=31.03.2012", "Аванси по=Клиенти", "Вид на справката=Аванси общо",
                     "Сортиране по=По номер контрагент"}));
    EXPECT_EQ(Printed("QRExpr4"), (Texts{"695.58", "40.00"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(Advances);

} // namespace advances_report_test
} // namespace trade
