// The payment history on both roads: the server's payments by kind, counterparty and group, the
// document kind printed beside each invoice, the chain of its parameters, and the kind's texts.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/settlements/PaymentHistoryReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace payment_history_test {

using Texts = std::vector<std::string>;

// Several type numbers share a text, such as 7072 and 7073, and both 9001 and 0 give "БИ". The
// number is streamed so that a failing pair can be told from its neighbours.
TEST(PaymentDocumentTexts, ByDocumentType) {
    const std::pair<int, const char*> cases[] = {
        {725, "Платено в брой"}, {789, "Платено в брой"}, {888, "МО"},   {7072, "ПКО"},
        {7073, "ПКО"},           {7076, "РКО"},           {7077, "РКО"}, {7079, "АВ отчет"},
        {7080, "Закр. ф-ри"},    {7081, "П-л за прихв."}, {9001, "БИ"},  {0, "БИ"}};
    for (const auto& [ned, text] : cases)
        EXPECT_EQ(PaymentDocumentText(ned), text) << ned;
}

// Fixture with a small ledger for March 2012, the two customer invoices and the supplier invoice
// it pays. Each test queues its dialog answers and CatchPreview first, then runs the report and
// reads the printed items from pages_.
class PaymentHistory : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2012;
        // Printed amounts follow this mask: 240 is expected as "240.00".
        common::CurrentSession().AmountMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Customer 15 is in group G1 and customer 16 in G2, so filtering by G1 must leave just the
        // payment of invoice 1500.
        Exec("INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('G1', 'Търговци');"
             "INSERT INTO DBKart.Cust_SubGrp (Id, Id1, Text_Text) VALUES ('G1', 'S1', 'Юг');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa, PodGrupa) VALUES"
             " ('15', 'Бета ООД', 'G1', 'S1'), ('16', 'Алфа ЕООД', 'G2', ''),"
             " ('20', 'Доставчик 20', '', '');"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData, SrokPL, ObSuma) VALUES"
             " ('1500', '15', '2012-03-01', '2012-03-15', 240), ('1501', '16', '2012-02-20',"
             " '2012-03-20', 90);"
             "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, SrokPl, ObSuma) VALUES"
             " ('20', 'D-9', '2012-03-02', '2012-03-30', 100);");
        // Customers: a cash order paying 1500, a manual posting paying 1501, a transfer between
        // two customer accounts and a debit line, neither a payment.
        Line(1, "411", "15", "1500", 7073, "7", "2012-03-10", 0, 240, "501", "", "");
        // Credits the whole 90 of invoice 1501 and is the one March payment of customer 16 under
        // "all payments".
        Line(2, "411", "16", "1501", 888, "8", "2012-03-12", 0, 90, "453", "", "");
        // The opposite account 412 also carries customer 16, which makes this a transfer. It is
        // left out of "all payments" but listed with 5.00 under PaymentKind::Other.
        Line(3, "411", "16", "1501", 888, "9", "2012-03-13", 0, 5, "412", "16", "");
        // Type 7011 has no text of its own, so this line prints as "БИ" when PaymentKind::Other
        // lists it.
        Line(4, "411", "15", "1500", 7011, "10", "2012-03-01", 240, 0, "702", "", "");
        Line(5, "411", "15", "1500", 7073, "11", "2012-04-02", 0, 1, "501", "", ""); // April
        // Suppliers: a cash order paying D-9.
        Line(6, "501", "", "", 7077, "12", "2012-03-14", 0, 100, "401", "20", "D-9");
    }
    // Adds one ledger line. The values are pasted into the SQL text, so they must not contain
    // quotes, and the year is fixed at 2012, so the date must fall in that year.
    void Line(int n, const char* account, const char* an1, const char* an2, int ned,
              const char* ndoc, const char* date, double dt, double kt, const char* korSm,
              const char* korAn1, const char* korAn2) {
        // n serves as line number and as both SAR keys, so it must differ from line to line. The
        // month is cut from the date: "2012-04-02" gives 04, stored as month 4.
        const std::string d = date, sn = std::to_string(n);
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc,"
             " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KorSm, KorAn1, KorAn2) VALUES ('" +
             std::string(account) + "', '" + an1 + "', '" + an2 + "', 2012, " + d.substr(5, 2) +
             ", " + sn + ", " + std::to_string(ned) + ", '" + ndoc + "', '" + d + "', " + sn +
             ", " + sn + ", 1, 1, " + std::to_string(dt) + ", " + std::to_string(kt) + ", '" +
             korSm + "', '" + korAn1 + "', '" + korAn2 + "')");
    }
    // Fills in the period, the side and the sort. The payment kind, the filter and its values are
    // left for the test to set.
    PaymentHistoryParams March(bool suppliers = false) {
        PaymentHistoryParams p;
        p.Query.From = core::EncodeDate(2012, 3, 1);
        p.Query.To = core::EncodeDate(2012, 3, 31);
        p.Query.Suppliers = suppliers;
        p.Sort = 3;
        return p;
    }
    // Must run before the report is built, since pages_ is filled when the preview opens.
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    // The texts of the named items, row by row joined by "|".
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    Texts Printed(const std::string& name) const { return Rows({name}); }
    // Queues the answer in advance: the message box is modal, so nothing after the report call
    // could press its button.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    common::CatalogLookupImpl lookup_;
    // Filled by the preview handler and reset between cases, so that one case can't read the pages
    // of another.
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(PaymentHistory, PaymentsWithTheirDocumentKindAndInvoice) {
    const struct {
        const char* what;
        PaymentKind kind;
        bool suppliers;
        const char *counterparty, *group;
        Texts rows; // DataDoc|NDoc|VDoc|invoice|SumKt
    } cases[] = {
        {"all payments of customers",
         PaymentKind::All,
         false,
         "",
         "",
         {"10.03.2012|7|ПКО|1500|240.00", "12.03.2012|8|МО|1501|90.00"}},
        {"in cash", PaymentKind::Cash, false, "", "", {"10.03.2012|7|ПКО|1500|240.00"}},
        {"by bank: none", PaymentKind::Bank, false, "", "", {}},
        // "Други" asks no credit amount: the sale's debit line is listed with its 0.00.
        {"others",
         PaymentKind::Other,
         false,
         "",
         "",
         {"01.03.2012|10|БИ|1500|0.00", "12.03.2012|8|МО|1501|90.00", "13.03.2012|9|МО|1501|5.00"}},
        {"one customer", PaymentKind::All, false, "16", "", {"12.03.2012|8|МО|1501|90.00"}},
        {"a customer code that is SQL", PaymentKind::All, false, "15' OR '1'='1", "", {}},
        {"a customer group", PaymentKind::All, false, "", "G1", {"10.03.2012|7|ПКО|1500|240.00"}},
        {"suppliers", PaymentKind::All, true, "", "", {"14.03.2012|12|РКО|D-9|100.00"}},
    };
    // Each case is a full run of the report: drop the old pages, queue the answers, build,
    // compare. "what" names the case in a failure.
    for (const auto& c : cases) {
        // A case without data prints nothing; with the old pages kept, it would be compared with
        // the rows of the case before it.
        pages_.reset();
        CatchPreview();
        PaymentHistoryParams p = March(c.suppliers);
        p.Query.Kind = c.kind;
        p.Query.Counterparty = c.counterparty;
        p.Query.Group = c.group;
        // Filter 2 goes with a group and 1 with a counterparty; 1 also serves the cases that name
        // neither, where the empty code restricts nothing.
        p.Filter = *c.group ? 2 : 1;
        // The message box appears just in the runs without rows, so its answer is queued for those
        // alone.
        if (c.rows.empty())
            Ok();
        const bool shown = BuildPaymentHistory(p);
        EXPECT_EQ(shown, !c.rows.empty()) << c.what << driver_.LastMessage();
        // QRExpr2 is the printed invoice number. VDoc is the text made from the document type, for
        // example 7073 becomes "ПКО".
        EXPECT_EQ(Rows({"DataDoc", "NDoc", "VDoc", "QRExpr2", "SumKt"}), c.rows) << c.what;
        if (c.rows.empty()) {
            EXPECT_EQ(driver_.LastMessage(),
                      "Няма  данни за справката!\r\n(отговарящи на посочените критерии)")
                << c.what;
        }
    }
}

// From the steps, customer 15 in March: the payments grouped per invoice, the captions of the
// customers' history and the summary rows.
TEST_P(PaymentHistory, StepsOfOneCustomer) {
    // A handler that takes the form, so the steps below can fill in their fields first and then
    // call it to confirm.
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    // The answers are queued in the order the steps open. TStojnKolForm comes up twice, first for
    // the payment kind and later for the sorting, so swapping those two answers would break the
    // test.
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TStojnKolForm", ok);   // "Всички плащания"
    driver_.OnModal("TWidDnevnikForm", ok); // by "Клиент"
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        ok(f);
    });
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        // With a customer the preset is "Дата на плащането"; the invoice is chosen.
        EXPECT_EQ(static_cast<ui::RadioGroup*>(f.FindControl("StKolRG"))->ItemIndex(), 1);
        driver_.Select(*f.FindControl("StKolRG"), 0);
        ok(f);
    });
    // The chosen parameters are collected while this last step is open, because the info window is
    // gone once the report returns.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    CatchPreview();
    ReportPaymentHistory("Хронология на плащанията от клиенти", 0);
    // Zero means that every queued step really opened; a skipped dialog would leave its answer
    // behind.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary,
              (Texts{"За периода=01.03.2012 - 31.03.2012", "Вид плащане=Всички плащания",
                     "Филтрирано по=Клиент", "За Клиент=15", "Сортиране по=Номер на фактура"}));
    // One group header is enough: of customer 15's three lines, one is a debit and one is dated in
    // April, which leaves the cash order for 1500.
    EXPECT_EQ(Printed("GrExpr"), (Texts{"Фактура №: 1500    Клиент: Бета ООД"}));
    // Both dates come from the invoice's row in F_PROD; the payment itself is dated 10.03.2012.
    EXPECT_EQ(Rows({"VDoc", "QRExpr2", "OtData", "SrokPL"}),
              (Texts{"ПКО|1500|01.03.2012|15.03.2012"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313)№Хронолoгия на плащанията от клиенти"}));
    EXPECT_EQ(Printed("CustFlt"), (Texts{"Клиент : 15 Бета ООД"}));
    EXPECT_EQ(Printed("Period"), (Texts{"За периода от 01.03.2012 - 31.03.2012"}));
    EXPECT_EQ(Printed("TotalSum"), (Texts{"240.00"}));
    // The run must not leave the info window behind after the preview.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(PaymentHistory);

} // namespace payment_history_test
} // namespace trade
