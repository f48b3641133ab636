// The kind-29 invoice check: only the period's invoices 788 and 789 of both arrays whose own rows
// (matched on both archive numbers) hold a row of kind 29 are listed, with their totals signed
// and to two decimals; an empty period says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ledger/reports/InvoiceRowsKind29.h"
#include "platform/report/PreparedPages.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/invoices/TErrorFakt.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace ledger {
namespace invoice_rows_kind29_test {

using Texts = std::vector<std::string>;

// One stored document of the tests, filled by position, so the order of the members matters.
// Number and Total stay text, which lets a case hold a malformed value such as "15x" or a decimal
// comma as in "-12,5".
struct Invoice {
    int Ned;
    std::int64_t Sar1, Sar2;
    // Must be in the form yyyy-mm-dd, since Store cuts day, month and year out by position.
    const char* Day;
    const char* Number;
    const char* Customer;
    const char* Total;
    const char* Payment; // the head row's sixth value
    bool Kind29;
    bool Archive;
};

class InvoiceRowsKind29 : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        reporting::InstallReportSteps();
        reporting::InstallPreviewWindow();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'),"
             " ('16', 'Бета ЕООД');");
    }
    // Writes the document into the current arrays first and then, for an archived one, moves its
    // rows across. The head row comes from the writer's own kind and values, so the test doesn't
    // repeat its layout.
    void Store(const Invoice& i) {
        sales::invoice_rows::HeaderWriter h;
        // Turns "2012-03-10" into "10.03.2012": two characters from 8, two from 5, four from 0.
        h.SetSchDate(std::string(i.Day).substr(8, 2) + "." + std::string(i.Day).substr(5, 2) + "." +
                     std::string(i.Day).substr(0, 4));
        h.SetENDoc(i.Number).SetNachPl(i.Payment).SetCustId(i.Customer).SetSumDDSText(i.Total);
        // The head and one row of kind 21 are there for each invoice, so a document without kind
        // 29 still has rows of its own.
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())},
                                             {21, {"1", "Стока"}}};
        if (i.Kind29)
            rows.push_back({29, {"Забележка"}});
        // The 2012 and 3 are fixed, also for the invoice dated 2012-04-02, so that one differs
        // from its neighbours by its day.
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), i.Ned, 2012, 3, i.Sar1, i.Sar2, i.Day,
                                   rows);
        if (i.Archive) {
            // Both numbers are needed: documents 100-1 and 100-2 share the first, and a key on it
            // alone would move the two together.
            const std::string key =
                " WHERE SAR1 = " + std::to_string(i.Sar1) + " AND SAR2 = " + std::to_string(i.Sar2);
            // The copies must run before the deletes, which remove the rows they read. SELECT *
            // relies on both arrays having the same columns in the same order.
            Exec("INSERT INTO DbSysA.SYS_VD_A SELECT * FROM DbSysD.SYS_VD_D" + key +
                 "; INSERT INTO DbSysA.SYS_VR_A SELECT * FROM DbSysD.SYS_VR_D" + key +
                 "; DELETE FROM DbSysD.SYS_VD_D" + key + "; DELETE FROM DbSysD.SYS_VR_D" + key +
                 ";");
        }
    }
    // Runs the feature over March 2012 and keeps the preview's pages.
    void Run(const char* from = "01.03.2012", const char* to = "31.03.2012") {
        // One press of BitBtn1 serves two forms: it confirms the period after its dates are typed,
        // and is the whole answer to TFormSprCr.
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFormPeriodi", [this, ok, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            ok(f);
        });
        driver_.OnModal("TFormSprCr", ok);
        AnalyseInvoiceRowsKind29("3219. Фактури с редове от вид 29");
    }
    // Call it before Run, because the preview opens inside the feature's call. The pages are taken
    // before Escape closes the form, and the shared pointer keeps them for the checks that follow.
    void CatchPreview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            pages_ = dynamic_cast<reporting::TPreview_form&>(f).QR->Prepared();
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(InvoiceRowsKind29, OnlyInvoicesWithTheirOwnRowOfKind29AreListed) {
    // Two of the seven must remain: 100-1 from the current arrays and 101-3 from the archive.
    const Invoice invoices[] = {
        {789, 100, 1, "2012-03-10", "1500", "15", "1234.05", "2", true, false},
        // The same first archive number, no row of kind 29.
        {789, 100, 2, "2012-03-12", "1501", "15", "50", "2", false, false},
        {788, 101, 3, "2012-03-15", "1502", "16", "-12,5", "2", true, true},
        // Paid in cash (sixth value 1): left out.
        {789, 102, 4, "2012-03-16", "1503", "15", "10", "1", true, false},
        {789, 103, 5, "2012-04-02", "1504", "15", "10", "2", true, false}, // after the period
        {790, 104, 6, "2012-03-20", "1505", "15", "10", "2", true, false}, // not an invoice
        {789, 105, 7, "2012-03-21", "15x", "15", "10", "2", true, false},  // no number
    };
    for (const Invoice& i : invoices)
        Store(i);
    CatchPreview();
    Run();
    EXPECT_EQ(Printed("SarnL"), (Texts{"1500", "1502"}));
    EXPECT_EQ(Printed("SudL"), (Texts{"10.03.2012", "15.03.2012"}));
    EXPECT_EQ(Printed("NedL"), (Texts{"789", "788"}));
    EXPECT_EQ(Printed("ArchiveL"), (Texts{"100-1", "101-3"}));
    EXPECT_EQ(Printed("CustomerL"), (Texts{"15-Алфа ООД", "16-Бета ЕООД"}));
    // The comma in "-12,5" is read as a decimal point and the missing digit is filled in, giving
    // "-12.50".
    EXPECT_EQ(Printed("TotalL"), (Texts{"1234.05", "-12.50"}));
    // The number "3219." is cut from the caption but the blank after it stays, hence the leading
    // space.
    EXPECT_EQ(Printed("Titl"), (Texts{" Фактури с редове от вид 29"}));
    EXPECT_EQ(Printed("per"), (Texts{"За периода: 01.03.2012-31.03.2012"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313) №3219. Фактури с редове от вид 29"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    // Zero shows that each queued form really opened.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(InvoiceRowsKind29, AnEmptyPeriodSaysSo) {
    // This invoice would be listed for March, so the message can come only from the February
    // period.
    Store({789, 100, 1, "2012-03-10", "1500", "15", "1234.05", "2", true, false});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Run("01.02.2012", "29.02.2012");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(InvoiceRowsKind29);

TEST(InvoiceTotalText, PrintsTwoDecimalsAndTheSign) {
    // Both parts carry the sign. For {0, -5} the whole part has none to give, so the minus must
    // come from the hundredths, and 5 is padded to "05".
    const struct {
        long long Whole, Hundredths;
        const char* Text;
    } cases[] = {{1234, 5, "1234.05"},
                 {1234, 50, "1234.50"},
                 {-12, -50, "-12.50"},
                 {0, -5, "-0.05"},
                 {0, 0, "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(trade::InvoiceTotalText(c.Whole, c.Hundredths), c.Text) << c.Text;
}

} // namespace invoice_rows_kind29_test
} // namespace ledger
