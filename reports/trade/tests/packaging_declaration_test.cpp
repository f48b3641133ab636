// The packaging declaration: 991 builds Spr_Ekopak from the finished goods sold and their
// packaging, asks before replacing a built period, 1113 prints it; 1110 lists the packaging kinds.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/ecotax/PackagingDeclarationReport.h"
#include "reports/trade/tests/SalesLinesFixture.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ShownMessages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace packaging_declaration_test {

using Texts = std::vector<std::string>;
namespace sr = sales::invoice_rows;
using sales_lines_fixture::AnswerMarch;
using sales_lines_fixture::StoreSale;

// The tests share three sales of March 2026 and one packaging, PK. Those of the declaration build
// Spr_Ekopak through Build, or through the server method directly, and check it with Stored; the
// printing tests catch the preview in pages_. Others fill a ledger of their own with Exec. In all
// of them the answers are queued in the order the forms open, before the report is called.
class PackagingDeclaration : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Quantities, amounts and prices are checked as text with two decimals, so the three masks
        // are fixed here.
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().PriceMask = "0.00";
        common::CurrentSession().AmountDecimals = 2;
        common::SetCatalogLookup(&lookup_);
        reporting::InstallPreviewWindow();
        // "P" packed in "PK": a bottle taxed 0.04 and a label 0.06 a pack; "N" has no packaging.
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (1, 313, 3139, 1, '789');"
             "INSERT OR REPLACE INTO DBKart.MEKOTAX (Kod, Text_Text, Mjarka, EkTak1) VALUES"
             " ('ST', 'Стъкло', 'кг', 0.2), ('HA', 'Хартия', 'кг', 0.3);"
             "INSERT OR REPLACE INTO DBKart.MEKOPAK (OpakowkaID, NRed, OtpadakID, Ime, OEkotax,"
             " Kol, St) VALUES ('PK', 1, 'ST', 'Бутилка', 0.1, 0.2, 0.04),"
             " ('PK', 2, 'HA', 'Етикет', 0.1, 0.2, 0.06);"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, VidTo) VALUES"
             " ('P', 'Портокалов сок', 'PK'), ('N', 'Без опаковка', '');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
             " ('303', 'GP', 1, 2), ('304', 'S', 1, 2)");
        // One invoice carries both goods, so the declaration must keep a row for each: P with a
        // tax of 5 × (0.04 + 0.06) = 0.50, and N with a tax of 0.
        AddSale(1, "1500", "2026-03-05", "15", {{"P", 5, 50, "303"}, {"N", 2, 20, "303"}});
        // Not declared: goods of another account and a sale in euro.
        AddSale(2, "1501", "2026-03-06", "15", {{"P", 7, 70, "304"}});
        AddSale(3, "1502", "2026-03-07", "15", {{"P", 9, 90, "303"}});
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    // Account decides whether a line is declared: ForGroup30 gives 303 the kind GP and 304 the
    // kind S, and the expected declaration holds just the goods of 303.
    struct Line {
        std::string Mat;
        double Kol, Suma;
        std::string Account;
    };
    // Stores a sale in both places the reports need: the document with its header and goods rows,
    // and the invoice's row in F_PROD. The same sar goes into both, and into Sar1 and Sar2 alike,
    // so it ties the two together and must differ from sale to sale.
    void AddSale(std::int64_t sar, const std::string& number, const std::string& isoDay,
                 const std::string& cust, const std::vector<Line>& lines) {
        sr::HeaderWriter h;
        // The currency hangs on the number of the sale: 3 gets currency 2 and the others get 1. A
        // new sale in leva must therefore not use the number 3.
        h.SetENDoc(number).SetCustId(cust).SetValuta(sar == 3 ? "2" : "1");
        // The header is stored as the first row, ahead of the goods rows.
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const Line& l : lines) {
            sr::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(l.Mat).SetKol1(l.Kol).SetSuma(l.Suma).SetSmetka(l.Account);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        StoreSale(Server().OpenFirm()->Db(), sar, number, isoDay, rows);
        // Year and month are written as 2026 and 3 whatever isoDay says, so a sale added here has
        // to be dated in March 2026.
        Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec,"
             " OtData, Sar1, Sar2) VALUES ('" +
             number + "', '" + cust + "', 2026, 3, '" + isoDay + "', " + std::to_string(sar) +
             ", " + std::to_string(sar) + ")");
    }

    // overwrite is the button pressed on the question about existing data, and null means that the
    // question is not expected. Passing null when the period is already built, or a button when it
    // is not, leaves the queue out of step with the forms.
    void Build(const char* overwrite) {
        AnswerMarch(driver_);
        if (overwrite)
            driver_.OnModal("MessageForm", driver_.PressButton(overwrite));
        // No ends the run at the question, so the confirmation form is queued just for Yes or for
        // a first build.
        if (!overwrite || std::string(overwrite) == "Yes")
            driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
        BuildPackagingDeclarationData("991. Подготовка на данни за декларацията за опаковки");
        // An answer left over means that an expected form did not open.
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    }
    // Each row becomes date|invoice|customer|goods|quantity|tax|unit tax|Dop. The numbers are
    // formatted to fixed decimals, so rounding noise in the doubles can't fail a comparison, and
    // the ORDER BY makes the sequence stable: N comes before P within an invoice.
    Texts Stored() {
        Texts out;
        const auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare(
            "SELECT Data, NDoc, Cust, ID, Kol, Suma, EdCena, Dop FROM DBSys.Spr_Ekopak ORDER BY"
            " Data, NDoc, ID");
        while (st.Step())
            out.push_back(st.ColumnText(0) + "|" + st.ColumnText(1) + "|" + st.ColumnText(2) + "|" +
                          st.ColumnText(3) + "|" + core::FormatFloat("0.00", st.ColumnDouble(4)) +
                          "|" + core::FormatFloat("0.00", st.ColumnDouble(5)) + "|" +
                          core::FormatFloat("0.00", st.ColumnDouble(6)) + "|" +
                          core::FormatFloat("0", st.ColumnDouble(7)));
        return out;
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// P is taxed 0.04 + 0.06 = 0.10 a unit, so 5 units give 0.50. N has no packaging and is still
// declared, with zero tax.
const Texts kMarch{"2026-03-05|1500|15|N|2.00|0.00|0.00|0",
                   "2026-03-05|1500|15|P|5.00|0.50|0.10|0"};

TEST_P(PackagingDeclaration, BuildsTheDeclarationOfTheFinishedGoodsInLeva) {
    Build(nullptr);
    EXPECT_EQ(Stored(), kMarch);
}

// Built again: No leaves the stored rows as they were, Yes replaces them once.
TEST_P(PackagingDeclaration, AskedBeforeTheOverwrite) {
    Build(nullptr);
    // A rebuild would write the same figures again, so Dop is set to 7 as a mark: it survives No
    // and goes back to 0 after Yes.
    Exec("UPDATE DBSys.Spr_Ekopak SET Dop = 7");
    Build("No");
    EXPECT_EQ(driver_.LastMessage(),
              "Съществуват данни за този период!\r\nЖелаете ли да бъдат препокрити?");
    EXPECT_EQ(Stored(), (Texts{"2026-03-05|1500|15|N|2.00|0.00|0.00|7",
                               "2026-03-05|1500|15|P|5.00|0.50|0.10|7"}));
    Build("Yes");
    // The quantity of P is 5.00 and not 10.00, so Yes deletes the old rows before writing, rather
    // than adding to them.
    EXPECT_EQ(Stored(), kMarch);
}

// Yes and then Exit on the confirmation: nothing deleted, nothing written.
TEST_P(PackagingDeclaration, ExitAfterYesKeepsTheRows) {
    Build(nullptr);
    AnswerMarch(driver_);
    // Yes alone must not delete anything: the confirmation form comes after it and can still be
    // left, so the deletion has to wait for that form.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn2"));
    BuildPackagingDeclarationData("991");
    EXPECT_EQ(Stored(), kMarch);
}

// A key stored before gains quantity and tax alike; a quantity of 0 gives a unit tax of 0.
TEST_P(PackagingDeclaration, AStoredKeyGainsQuantityAndTax) {
    // The first row has the key of the P line about to be built: the quantity becomes 1 + 5 = 6,
    // the tax 0.10 + 0.50 = 0.60 and the unit tax 0.60/6 = 0.10. The February row has a quantity
    // of 0 and a stale unit tax of 5, which must turn into 0.00 although the row lies outside the
    // period built.
    Exec("INSERT INTO DBSys.Spr_Ekopak (Data, NDoc, Cust, ID, EdCena, Kol, Dop, Suma) VALUES"
         " ('2026-03-05', '1500', '15', 'P', 0, 1, 0, 0.1),"
         " ('2026-02-05', '1400', '15', 'P', 5, 0, 0, 0)");
    // The server method is called directly because the forms would first ask about the rows
    // already stored. With false the existing rows stay and the new figures are added to them.
    EXPECT_EQ(Ws().Proxy().BuildPackagingDeclaration("01.03.2026", "31.03.2026", "789", false, 2),
              2);
    EXPECT_EQ(Stored(), (Texts{"2026-02-05|1400|15|P|0.00|0.00|0.00|0",
                               "2026-03-05|1500|15|N|2.00|0.00|0.00|0",
                               "2026-03-05|1500|15|P|6.00|0.60|0.10|0"}));
}

TEST_P(PackagingDeclaration, NoInvoicesInThePeriod) {
    AnswerMarch(driver_);
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    // The message is queued after the confirmation, since the sales are looked for once the user
    // has confirmed.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Without a WHERE this marks every stored document as reversed, so none of the sales is left
    // to declare, although their rows in F_PROD remain.
    Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1");
    BuildPackagingDeclarationData("991");
    EXPECT_EQ(driver_.LastMessage(), "Липсват фактури за продажба за този период!");
    EXPECT_TRUE(Stored().empty());
}

TEST_P(PackagingDeclaration, PrintsTheDeclarationOfThePeriod) {
    // The printing reads what 991 stored, so the period has to be built first.
    Build(nullptr);
    AnswerMarch(driver_);
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::CatchPreviewPages(driver_, pages_);
    PrintPackagingDeclaration("1113. Декларация за опаковките");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(
        testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText3", "ColText4", "ColText5"}),
        (Texts{"1|1500 / 05.03.2026|1|2.00|0.00", "2|1500 / 05.03.2026|1|5.00|0.50"}));
    // The total of the tax column: 0.00 for N and 0.50 for P.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSuma"), Texts{"0.50"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "Per"),
              Texts{"За периода от 01.03.2026 г.   до   31.03.2026 г."});
}

TEST_P(PackagingDeclaration, ListsThePackagingKindsWithTheirComponents) {
    testkit::CatchPreviewPages(driver_, pages_);
    ReportEcoTaxCommercialPackaging();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The heading takes the name of the first component, Бутилка, next to the code of the
    // packaging.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PackL"), Texts{"Код опаковка: PK  Бутилка"});
    // The rate comes from MEKOTAX and the tax from MEKOPAK. The seeded values agree: 0.2 of glass
    // at 0.2 gives 0.04, and 0.2 of paper at 0.3 gives 0.06.
    EXPECT_EQ(
        testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText3", "ColText6", "ColText7"}),
        (Texts{"1|ST|Стъкло|0.20|0.04", "2|HA|Хартия|0.30|0.06"}));
}

// 1112: the finished goods' issues against a 70x account, per category and subcategory of their
// packaging's components; a product without a packaging is only warned about and listed.
TEST_P(PackagingDeclaration, SoldGoodsPackagingByCategory) {
    // The categories are set here because SetUp leaves them out. The first two ledger rows differ
    // in their number alone, which shows whether equal issues get merged. The issue of 7 from
    // account 304 is not of the kind GP and must not be counted.
    Exec("UPDATE DBKart.MEKOTAX SET GrOtp = '1', abrw = '1a' WHERE Kod = 'ST';"
         "UPDATE DBKart.MEKOTAX SET GrOtp = '2', abrw = '2a' WHERE Kod = 'HA';"
         "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc,"
         " DataSch, SAR1, SAR2, SARN, NStat, KolKt, KorSm, BelK) VALUES"
         " ('303', '1', 'P', 2026, 3, 1, 789, '1500', '2026-03-05', 1, 1, 2, 1, 5, '702', 0),"
         " ('303', '1', 'P', 2026, 3, 2, 789, '1500', '2026-03-05', 1, 1, 2, 1, 5, '702', 0),"
         " ('303', '1', 'N', 2026, 3, 3, 789, '1500', '2026-03-05', 1, 1, 3, 1, 2, '702', 0),"
         " ('304', '1', 'P', 2026, 3, 4, 789, '1501', '2026-03-06', 2, 2, 2, 1, 7, '702', 0)");
    AnswerMarch(driver_);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Texts listed;
    // The list of goods without packaging follows the warning. Its rows are read inside the
    // handler, while the form is still open, and OK is clicked last.
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
            listed.push_back(w.CDSHelp.FieldByName("Smetka").AsString() + "|" +
                             w.CDSHelp.FieldByName("Shiff").AsString() + "|" +
                             w.CDSHelp.FieldByName("Name").AsString() + "|" +
                             w.CDSHelp.FieldByName("Kol").AsString());
        driver_.Click(w.OkBtn);
    });
    testkit::CatchPreviewPages(driver_, pages_);
    ReportSoldGoodsPackaging("1112. Опаковки на продадените стоки");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // One message for the whole run: N raises the warning, and the report is still printed for P.
    EXPECT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(listed, (Texts{"303|N|Без опаковка|2"}));
    // Two equal lines of 5 both count: 10 packs of 0.2 of each component.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText4", "ColText5"}),
              (Texts{"1|1a Стъкло|2.00|2.00", "2|2a Хартия|2.00|2.00"}));
}

// Does for a period of the caller's choice what AnswerMarch does for March. The handler runs
// later, so the dates are copied into it, while driver is held by reference and must outlive the
// queued answer.
void AnswerPeriod(ui::TestDriver& driver, const std::string& from, const std::string& to) {
    const auto ok = driver.PressButton("BitBtn1");
    driver.OnModal("TFormPeriodi", [&driver, ok, from, to](ui::Form& f) {
        driver.SetText(*f.FindControl("Start"), from);
        driver.SetText(*f.FindControl("Fin"), to);
        ok(f);
    });
}

// 1111 from the current ledger: the sales rows of customers in the catalogue, a deleted row (5)
// left out, a reversal (9) kept; the totals of the four amounts.
TEST_P(PackagingDeclaration, EcoTaxDueFromTheSalesLedger) {
    // Apart from the two rows expected, each row fails on one point: 1502 has flag 5, 1503 names
    // customer 99, who is not in the catalogue, 1504 has Vid 2, and 1505 belongs to April.
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент 15');"
         "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2, Counter,"
         " DataDoc, IdCust, CustName, PazSum, DDSSum, ObSum, EkoTaxa, FlagStorno) VALUES"
         " (2026, 3, 1, '1500', 1, 1, 1, '2026-03-05', '15', 'Клиент 15', 100, 20, 120, 0.5, 0),"
         " (2026, 3, 1, '1501', 2, 2, 2, '2026-03-06', '15', 'Клиент 15', -10, -2, -12, -0.1, 9),"
         " (2026, 3, 1, '1502', 3, 3, 3, '2026-03-07', '15', 'Клиент 15', 50, 10, 60, 0.2, 5),"
         " (2026, 3, 1, '1503', 4, 4, 4, '2026-03-08', '99', 'Няма го', 50, 10, 60, 0.2, 0),"
         " (2026, 3, 2, '1504', 5, 5, 5, '2026-03-09', '15', 'Клиент 15', 50, 10, 60, 0.2, 0),"
         " (2026, 4, 1, '1505', 6, 6, 6, '2026-04-01', '15', 'Клиент 15', 50, 10, 60, 0.2, 0)");
    AnswerMarch(driver_);
    testkit::CatchPreviewPages(driver_, pages_);
    ReportEcoTaxDue("Дължима екотакса по фактури");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The last column joins Sar1 and Sar2 of the row, and the reversal keeps its negative amounts.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText3", "ColText4",
                                            "ColText5", "ColText6", "ColText7", "ColText8"}),
              (Texts{"05.03.2026|1500|15 - Клиент 15|100.00|20.00|120.00|0.50|1-1",
                     "06.03.2026|1501|15 - Клиент 15|-10.00|-2.00|-12.00|-0.10|2-2"}));
    // The reversal is subtracted: 0.50 - 0.10 = 0.40 here, and 120 - 12 = 108.00 in the total
    // below.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SumEko"), Texts{"0.40"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SumOb"), Texts{"108.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "OtDoLabel"), Texts{"От 01.03.2026 до 31.03.2026 г."});
}

// A period across 2006 and 2007 is refused and asked again; a period of 2006 reads the older
// ledger's sales register.
TEST_P(PackagingDeclaration, EcoTaxDueNeverAcrossTheChangeOfRules) {
    // Invoice 901 differs from 900 in WReg, 2 instead of 1, and must stay out of the sales.
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент 15');"
         "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, NDoc, DataDoc, SAR1, SAR2, NOKL,"
         " Klient, PazSum, DDSSum, OBSum, EkoTaxa, FlagStorno) VALUES"
         " (2006, 12, 1, 1, '900', '2006-12-05', 7, 8, '15', 'Клиент 15', 10, 2, 12, 0.3, 0),"
         " (2006, 12, 2, 1, '901', '2006-12-05', 9, 9, '15', 'Клиент 15', 10, 2, 12, 0.3, 0)");
    // Two days are enough to cross the year boundary. The refusal must bring the period form back,
    // so a second answer is queued behind the message.
    AnswerPeriod(driver_, "31.12.2006", "01.01.2007");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    AnswerPeriod(driver_, "01.12.2006", "31.12.2006");
    testkit::CatchPreviewPages(driver_, pages_);
    ReportEcoTaxDue("Дължима екотакса по фактури");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(testkit::MessageTexts(driver_),
              (Texts{"Некоректно избран период!\r\nИзбраният период не мове да включва "
                     "едновременно 2006г. и 2007г."}));
    // Sar1 and Sar2 differ in this row, so 7-8 shows that both are printed and in which order.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText2", "ColText3", "ColText7", "ColText8"}),
              (Texts{"900|15 - Клиент 15|0.30|7-8"}));
}

// TEST_P bodies run only for a suite that is instantiated, which this line does for both modes.
PELVA_BOTH_MODES(PackagingDeclaration);

} // namespace packaging_declaration_test
} // namespace trade
