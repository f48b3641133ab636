// The invoices issued against proformas on both roads: the proforma's amount at its rate (a rate
// of 0 taken as 1), the invoice's total from its head row, the difference; invoices of the
// period's months outside the period's days left out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/orders/ProformaReports.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace proforma_reports_test {

using Texts = std::vector<std::string>;

// Four proformas with an invoice each, chosen so that every one tests a different rule: conversion
// by rate, the zero rate, the period's edge and the unused proforma.
class ProformaReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             // 77: 100.00 at 1.95583 invoiced as 51.13; 78 at the rate 0 invoiced as 40.00;
             // 79 invoiced on 01.04, outside the period; 80 not used.
             "INSERT INTO DBSys.F_Proformi (NDoc, NCust, Used, Suma, ValKurs, UsedInFakt, VidVal,"
             " Data) VALUES ('77', '15', 1, 100, 1.95583, '1500', '2', '2026-03-01'),"
             " ('78', '15', 1, 50, 0, '1501', '1', '2026-03-02'),"
             " ('79', '15', 1, 10, 1, '1502', '1', '2026-03-03'),"
             " ('80', '15', 0, 10, 1, '1503', '1', '2026-03-03')");
        Invoice(1, "1500", "10.03.2026", "51.13");
        Invoice(2, "1501", "11.03.2026", "40");
        // The month argument has to agree with the day, since the document is stored under the
        // month and the head carries the day.
        Invoice(3, "1502", "01.04.2026", "10", 4);
        Invoice(4, "1503", "12.03.2026", "10");
    }
    // Stores an invoice in two places: the document with its head row, which holds the total and
    // the day, and the F_PROD row, which leads from the invoice number to that document.
    void Invoice(std::int64_t sar2, const char* number, const char* day, const char* total,
                 int month = 3) {
        sales::invoice_rows::HeaderWriter h;
        h.SetSchDate(day).SetDocDate(day).SetENDoc(number).SetCustId("15").SetSumDDSText(total);
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2026, month, 1, sar2,
                                   "2026-03-10", {{h.TipRec(), data::SudValues(h.Sud())}});
        // Year, month and the two archive numbers must equal those given to AddStoredDocument
        // above, otherwise the number leads to no head and the invoice has no total.
        Exec(std::string("INSERT INTO DBSys.F_PROD (NDoc, NCust, Godina, Mesec, SAR1, SAR2)"
                         " VALUES ('") +
             number + "', '15', 2026, " + std::to_string(month) + ", 1, " + std::to_string(sar2) +
             ")");
    }
};

TEST_P(ProformaReports, ProformaAtItsRateAgainstTheInvoice) {
    // The period reaches to the end of April, so the invoice of 79 from 01.04 is included here,
    // unlike in the printed report below.
    auto rows =
        InvoicesFromProformasRows(core::EncodeDate(2026, 3, 1), core::EncodeDate(2026, 4, 30));
    // The result is a pointer that the loop dereferences, so a null has to end the test here.
    ASSERT_TRUE(rows);
    Texts got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(rows->FieldByName("ndoc").AsString() + "|" +
                      rows->FieldByName("fdoc").AsString() + "|" +
                      core::FormatFloat("0.00", rows->FieldByName("SumaProf").AsFloat()) + "|" +
                      core::FormatFloat("0.00", rows->FieldByName("SumaFakt").AsFloat()) + "|" +
                      rows->FieldByName("DataFakt").AsString());
    // Rows come by currency first, 78 and 79 in currency 1 before 77 in currency 2. The rate
    // divides: 100/1.95583=51.13. Proforma 80 is absent although its invoice exists, because its
    // Used is 0.
    EXPECT_EQ(got, (Texts{"78|1501|50.00|40.00|11.03.2026", "79|1502|10.00|10.00|01.04.2026",
                          "77|1500|51.13|51.13|10.03.2026"}));
}

// With the period cut to March, 79 drops out and each currency keeps a single invoice, so each
// total equals one amount.
TEST_P(ProformaReports, StepsPrintTheDifferenceByCurrency) {
    std::shared_ptr<report::PreparedPages> pages;
    reporting::InstallPreviewWindow();
    // The answers to the windows are prepared before the report starts, since each window blocks
    // until it is closed.
    testkit::CatchPreviewPages(driver_, pages);
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    ReportInvoicesFromProformas("Издадени фактури по проформа-фактури");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText3"), (Texts{"78", "77"}));
    // The difference is invoice minus proforma: 40.00-50.00=-10.00, and 51.13 against the
    // converted 51.13 gives zero.
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText8"), (Texts{"-10.00", "0.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "TotalFakt"), (Texts{"40.00", "51.13"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "per2"), Texts{"За периода: 01.03.2026 - 31.03.2026"});
}

TEST_P(ProformaReports, IssuedProformasUnconfirmedOrAll) {
    IssuedProformasQuery q;
    q.From = core::EncodeDate(2026, 3, 1);
    q.To = core::EncodeDate(2026, 3, 31);
    // The query is captured by reference, so each call sees the fields changed since the last one,
    // and the changes add up down the test.
    const auto read = [&] {
        auto rows = IssuedProformasRows(q);
        Texts got;
        // A null result gets a text of its own, so the later expectations of an empty list accept
        // only a real table without rows.
        if (!rows)
            return Texts{"no rows"};
        for (rows->First(); !rows->Eof(); rows->Next())
            got.push_back(rows->FieldByName("NDoc").AsString() + "|" +
                          core::FormatFloat("0.00", rows->FieldByName("Suma").AsFloat()));
        return got;
    };
    // The query's default keeps to the unconfirmed proformas, and 80 is the only one whose Used is
    // 0.
    EXPECT_EQ(read(), Texts{"80|10.00"});
    q.OnlyUnconfirmed = false;
    // The rate 0 of 78 taken as 1.
    EXPECT_EQ(read(), (Texts{"77|51.13", "78|50.00", "79|10.00", "80|10.00"}));
    // This sort puts currency before number, which moves 77, the only one in currency 2, to the
    // end.
    q.Sort = 3;
    EXPECT_EQ(read(), (Texts{"78|50.00", "79|10.00", "80|10.00", "77|51.13"}));
    q.Customer = "16";
    EXPECT_EQ(read(), Texts{});
    // The apostrophes must count as part of the customer number. Read as SQL, they would make the
    // condition true for every row and bring back all four proformas instead of none.
    q.Customer = "15' OR '1'='1";
    EXPECT_EQ(read(), Texts{});
}

TEST_P(ProformaReports, IssuedProformasStepsGroupByCustomer) {
    std::shared_ptr<report::PreparedPages> pages;
    reporting::InstallPreviewWindow();
    testkit::CatchPreviewPages(driver_, pages);
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TProffForm", [&](ui::Form& f) {
        // Without this choice only 80 would be printed, as the default of the query above shows.
        driver_.Select(*f.FindControl("StKolRG"), 1); // all
        ok(f);
    });
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    // Confirmed without choosing a customer, so the report covers all of them.
    driver_.OnModal("TNDostForm", ok);
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("StKolRG"), 1); // by customer
        ok(f);
    });
    driver_.OnModal("TFormSprCr", ok);
    ReportClientOrders820("Издадени проформа-фактури");
    // Zero pending answers proves that every prepared window really opened; a step left out would
    // leave its answer waiting.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "Label3"), Texts{"Издадени проформа-фактури - всички"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "GRExpr"), Texts{"15 - Алфа ООД"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText1"), (Texts{"77", "78", "79", "80"}));
    // The total adds the converted amounts, 51.13+50.00+10.00+10.00, and not the raw sums, which
    // would give 170.00.
    EXPECT_EQ(testkit::PrintedTexts(pages, "Total"), Texts{"121.13"});
}

PELVA_BOTH_MODES(ProformaReports);

} // namespace proforma_reports_test
} // namespace trade
