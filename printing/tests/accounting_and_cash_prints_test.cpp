// The memorial order, the advance reports in leva and currency and the cash slip printed from
// their posted rows: the rows and labels each fills, the settings and masks they follow, their
// missing-document and empty-slip messages and the router's roads to them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/AccountingAndCashPrints.h"
#include "printing/CashLayouts.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/WarehouseLayouts.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"

namespace printing {
namespace accounting_and_cash_prints_test {

using postedtest::StoredDocument;
using postedtest::StoreDocument;
using postedtest::Values;

// One row of a print table: its text and number fields by name.
struct Row {
    // Fields that are not Float, whole numbers and dates included, so a row number is compared as
    // the text "1".
    std::map<std::string, std::string> Text;
    // Float fields. A null becomes an empty optional rather than 0, so a test can tell a blank
    // amount from a zero one.
    std::map<std::string, std::optional<double>> Number;
};

// Copies the whole data set by walking its cursor, so the rows stay readable after the form has
// moved on or gone.
std::vector<Row> RowsOf(data::DataSet& ds) {
    std::vector<Row> rows;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        Row r;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            data::Field& f = ds.Fields(i);
            if (f.DataType() == data::FieldType::Float)
                r.Number[f.FieldName()] =
                    f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
            else
                r.Text[f.FieldName()] = f.AsString();
        }
        rows.push_back(std::move(r));
    }
    // Puts the cursor back on the first row. The preview hook reads the tables before it asks for
    // the prepared pages, and would otherwise leave them at the end.
    ds.First();
    return rows;
}

// What one preview showed.
struct Preview {
    // Title is the page source's own title. Pdf is the text of all pages joined, so a search does
    // not depend on the page a text fell on.
    std::string Title, Pdf;
    // Captions by component name, limited to the labels the hook lists for that form. Asking at()
    // for another name throws.
    std::map<std::string, std::string> Labels;
    // Head is filled for the memorial order alone. The other forms leave it empty and put their
    // lines in Rows.
    std::vector<Row> Head, Rows;
};

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// Stores posted rows, calls the real print procedure and catches its result in a preview hook
// instead of a window. The tests then compare what the hook copied from the form with what they
// stored, and look for the same figures in the PDF text, which also covers the layout and its
// masks.
class AccountingAndCashPrints : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        // Must follow the base SetUp, which first sets the already registered document kinds
        // aside. The prints installed here are then the ones the router test reaches.
        InstallAccountingAndCashPrints();
        // Runs in place of the preview window, during the print call. It copies all it needs into
        // a Preview, because the tests look at the result after the print procedure has returned.
        report::SetPreviewWindowFactory([this](ui::Component& form, report::PageSource& source) {
            Preview p;
            p.Title = source.Title();
            std::string png;
            // Stores captions under the component's own name, so the tests look them up by the
            // names the form uses.
            auto labels = [&p](std::initializer_list<report::QRCustomLabel*> ls) {
                for (report::QRCustomLabel* l : ls)
                    p.Labels[l->Name()] = l->Caption();
            };
            if (auto* mo = dynamic_cast<TMOfm*>(&form)) {
                png = "memorial_order";
                labels({&mo->ArhCap, &mo->F_Text, &mo->FSchet, &mo->SustavilCap});
                p.Head = RowsOf(mo->SROTb);
                p.Rows = RowsOf(mo->SRTb);
            } else if (auto* av = dynamic_cast<TfmRepValOtchet*>(&form)) {
                // The leva form also passes the cast to TfmRepValOtchet, so this second cast tells
                // the two reports apart. Testing for the common type first lets both share the
                // label and row copying below.
                png = dynamic_cast<TfmRepAVOtchet*>(&form) ? "advance_report"
                                                           : "currency_advance_report";
                labels({&av->ARHNL, &av->QRLabel6, &av->QRLabel7, &av->QRLabel8, &av->QRLabel26,
                        &av->QRLabel27, &av->AvansSumL, &av->OtchetenoL, &av->OstatakL});
                // BulSt is reached through the leva type, so Labels has no such key for the
                // currency report.
                if (auto* leva = dynamic_cast<TfmRepAVOtchet*>(&form))
                    labels({&leva->BulSt});
                p.Rows = RowsOf(av->RowsCDS);
            } else if (auto* slip = dynamic_cast<TPrnCashFrm*>(&form)) {
                png = "cash_slip";
                labels({&slip->ArhLabel, &slip->QRLabel1, &slip->Cap, &slip->Dat});
                p.Rows = RowsOf(slip->Table1);
            }
            const auto pages = source.Prepared();
            // insert() reports true the first time a name is seen, so a test that previews the
            // same form twice keeps one picture, that of the first preview.
            if (kept_.insert(png).second)
                KeepPng(*pages, png);
            // The running number gives each preview its own PDF name, such as accounting1 and
            // accounting2, so a second print in one test does not take the first one's file.
            for (const std::string& page :
                 PdfPages(*pages, "accounting" + std::to_string(++previews_)))
                p.Pdf += page;
            shown_.push_back(std::move(p));
        });
        // Fixed masks make the expected texts exact. The currency mask has three decimals and the
        // amount mask two, so 500 reads "500.000" under one and "500.00" under the other, which
        // shows which mask a print followed.
        common::ClientSession& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.CurrencyAmountMask = "#,##0.000";
        // These three values are expected back in the labels F_Text, FSchet and BulSt.
        s.FirmData["f_text"] = "Пелва Фирма АД";
        s.FirmData["fschet_text"] = "Анна Счетоводна";
        s.FirmData["f_bulstat"] = "111222333";
        // Names for the codes the stored rows use. Client K9, document kind 99 and goods Z9 also
        // occur in the tests but are not added here. INSERT OR REPLACE lets this run over a row
        // that already has the same key.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Доставчик "
             "Гама')");
        Exec("INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('A1', 'Хляб Добруджа')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text) VALUES ('K', 'кг')");
    }
    void TearDown() override {
        // The cash slip test writes this setting directly and not through Setting(), so the base
        // class does not know to clear it. Clearing it here also covers a test that stopped early
        // at a failed ASSERT.
        common::SetNastr(1, 703, 800, 6, "");
        RoutedPrintTest::TearDown();
    }
    // Reads the expected name from the database, so the memorial order test does not depend on how
    // the test data spells it.
    std::string UserName() {
        return Value("SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = 1").AsString();
    }

    // A posting: debit account and codes (3..7), amounts (2, 10), credit and codes (11..15).
    static std::string Posting(const std::string& amount, const std::string& amount10,
                               std::vector<std::pair<int, std::string>> more) {
        // The fixed values come after the caller's, and Values() lets the later entry win, so a
        // caller cannot override positions 0, 2, 8 and 10. There are 17 positions, so the caller's
        // indexes must stay within 0 to 16; Values() does not check them.
        more.insert(more.end(), {{0, "501"}, {2, amount}, {8, "411"}, {10, amount10}});
        return Values(17, more);
    }

    // Previews in the order they were shown. It stays empty when a print stops at a message before
    // reaching its preview.
    std::vector<Preview> shown_;
    std::set<std::string> kept_;
};

TEST_P(AccountingAndCashPrints, TheMemorialOrderPrintsOneLinePerPosting) {
    // Kind 1 is the head and kind 2 a posting. The row of kind 7 must be passed over without a
    // line or a message, so five stored rows give three printed ones.
    Store(888, 1,
          {{1, Values(6, {{4, "0000000031"}, {5, "15.12.2026"}})},
           {2, Posting("120", "99", {{4, "12"}, {11, "A"}, {12, "B"}, {15, "C"}, {16, "Заплати"}})},
           {2, Posting("0", "75", {{16, "Осигуровки"}})},
           {2, Posting("", "80", {{16, "Аванс"}})},
           {7, "непознат ред"}});
    // Year, month, Sar1, Sar2 and document kind. Store() uses 12 for Sar1 unless told otherwise,
    // which is why the archive label reads 12-1.
    PrintMemorialOrder(2026, 12, 12, 1, 888);
    ASSERT_EQ(shown_.size(), 1u);
    const Preview& p = shown_[0];
    EXPECT_EQ(p.Title, "Счетоводна справка (Мемориален ордер)");
    EXPECT_EQ(p.Labels.at("ArhCap"), "Арх.№12-1");
    EXPECT_EQ(p.Labels.at("F_Text"), "Пелва Фирма АД");
    EXPECT_EQ(p.Labels.at("FSchet"), "Анна Счетоводна");
    EXPECT_EQ(p.Labels.at("SustavilCap"), UserName());
    ASSERT_EQ(p.Head.size(), 1u);
    EXPECT_EQ(p.Head[0].Text.at("NDoc"), "0000000031");
    ASSERT_EQ(p.Rows.size(), 3u);
    // Codes are joined to the account with slashes and empty ones are skipped. The first posting
    // has debit code 4 = "12", giving "501/12", and credit codes 11, 12 and 15, giving "411/A/B/C"
    // with no gap for the empty 13 and 14.
    struct Want {
        const char* Debit;
        const char* Kredit;
        const char* Osnovanie;
        std::optional<double> Suma;
    };
    // Line 2 unless it is 0, then line 10; an empty line 2 reads as 0.
    const Want want[] = {{"501/12", "411/A/B/C", "Заплати", 120},
                         {"501", "411", "Осигуровки", 75},
                         {"501", "411", "Аванс", 80}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Rows[i].Text.at("Debit"), want[i].Debit);
        EXPECT_EQ(p.Rows[i].Text.at("Kredit"), want[i].Kredit);
        EXPECT_EQ(p.Rows[i].Text.at("Osnovanie"), want[i].Osnovanie);
        EXPECT_EQ(p.Rows[i].Number.at("Suma"), want[i].Suma);
    }
    for (const char* t : {"СЧЕТОВОДНА СПРАВКА", "0000000031", "15.12.2026", "501/12", "411/A/B/C",
                          "120.00", "75.00", "Заплати", "Арх.№12-1"})
        EXPECT_TRUE(Has(p.Pdf, t)) << t << "\n" << p.Pdf;
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(AccountingAndCashPrints, AMemorialOrderAmountThatIsNotANumberPrintsEmptyWithAWarning) {
    // Kind 999 goes through the same print as 888. Position 10 holds a usable 5, yet the sum must
    // stay empty: the second amount replaces a zero, not an unreadable text.
    Store(999, 2, {{1, Values(6, {{4, "7"}})}, {2, Posting("1.2.3", "5", {})}});
    // The answer is set up before printing because the warning appears inside the print call and
    // has to be closed for it to go on.
    driver_.OnModal("*", driver_.PressButton("OK"));
    PrintMemorialOrder(2026, 12, 12, 2, 999);
    ASSERT_EQ(shown_.size(), 1u);
    ASSERT_EQ(shown_[0].Rows.size(), 1u);
    // Tests that there is no value at all; a stored 0 would fail here.
    EXPECT_FALSE(shown_[0].Rows[0].Number.at("Suma"));
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_TRUE(Has(driver_.Messages()[0].Text, "ред 2")) << driver_.Messages()[0].Text;
    EXPECT_TRUE(Has(driver_.Messages()[0].Text, "1.2.3")) << driver_.Messages()[0].Text;
}

TEST_P(AccountingAndCashPrints, TheAdvanceReportSumsAndNamesItsRows) {
    const std::string head = Values(13, {{1, "15"},
                                         {2, "10.12.2026"},
                                         {3, "12"},
                                         {4, "Иван Подотчетов"},
                                         {8, "7"},
                                         {9, "01.12.2026"},
                                         {10, "600"},
                                         {11, "1000"},
                                         {12, "150"}});
    // Kind 70791 is the head and 70792 a row. In a row, position 1 is the document type, 2 the
    // amount, 16 the client and 17 the document number.
    Store(7079, 3,
          {{70791, head},
           {70792, Values(18, {{1, "Фактура"}, {2, "450"}, {16, "K1"}, {17, "0000000123"}})},
           {70792, Values(18, {{1, "Командировъчни"}, {2, "300"}})},
           {70792, Values(18, {{1, "Касов бон"}, {2, "5"}, {16, "K9"}, {17, "44"}})}});
    PrintAdvanceReport(2026, 12, 12, 3);
    ASSERT_EQ(shown_.size(), 1u);
    const Preview& p = shown_[0];
    EXPECT_EQ(p.Title, "Aвансов отчет");
    // The accounted sum comes from the head and not from the rows: 600 + 150 = 750, while the rows
    // add up to 450 + 300 + 5 = 755. The remainder is 1000 - 750 = 250.
    const std::map<std::string, std::string> labels = {{"ARHNL", "Арх.№12-3"},
                                                       {"QRLabel6", "на 12-Иван Подотчетов"},
                                                       {"QRLabel7", "аванс №7 от 01.12.2026"},
                                                       {"QRLabel26", "15"},
                                                       {"QRLabel27", "10.12.2026"},
                                                       {"AvansSumL", "1 000.00"},
                                                       {"OtchetenoL", "750.00"},
                                                       {"OstatakL", "250.00"},
                                                       {"BulSt", "111222333"}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(p.Labels.at(name), caption) << name;
    ASSERT_EQ(p.Rows.size(), 3u);
    // A known client gives type, number and client name; a row without a client gives the type
    // alone. For K9, which has no name, the whole text is blank, type included, though the code
    // itself is still kept in Kontrag.
    const char* names[] = {"Фактура №0000000123 от Доставчик Гама", "Командировъчни", ""};
    const char* kontrag[] = {"K1", "", "K9"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Rows[i].Text.at("Napravl"), std::to_string(i + 1));
        EXPECT_EQ(p.Rows[i].Text.at("KontragName"), names[i]);
        EXPECT_EQ(p.Rows[i].Text.at("Kontrag"), kontrag[i]);
    }
    EXPECT_EQ(p.Rows[0].Text.at("NomDoc"), "0000000123");
    EXPECT_EQ(p.Rows[0].Number.at("Stoin"), 450.0);
    for (const char* t :
         {"АВАНСОВ ОТЧЕТ", "Фактура №0000000123 от Доставчик", "Командировъчни",
          "на 12-Иван Подотчетов", "аванс №7 от 01.12.2026", "1 000.00", "250.00", "111222333",
          "Сума на авансите:", "Отчетено до мемента:", "Остатък за отчитане:"})
        EXPECT_TRUE(Has(p.Pdf, t)) << t << "\n" << p.Pdf;
}

TEST_P(AccountingAndCashPrints, AnAdvanceReportWithoutAdvanceKeepsTheAdvanceCaption) {
    // No advance number; a head without rows still prints.
    Store(7079, 4, {{70791, Values(13, {{1, "16"}, {2, "нe е дата"}, {11, "100"}})}});
    PrintAdvanceReport(2026, 12, 12, 4);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Labels.at("QRLabel7"), "аванс №");
    // A date text that cannot be read leaves the caption blank. The two missing accounted amounts
    // count as 0, so the remainder below is the full 100.
    EXPECT_EQ(shown_[0].Labels.at("QRLabel27"), "");
    EXPECT_EQ(shown_[0].Labels.at("OstatakL"), "100.00");
    EXPECT_TRUE(shown_[0].Rows.empty());
    EXPECT_TRUE(Has(shown_[0].Pdf, "АВАНСОВ ОТЧЕТ")) << shown_[0].Pdf;
}

TEST_P(AccountingAndCashPrints, TheCurrencyAdvanceReportUsesTheCurrencyAmountMask) {
    // Positions differ from the leva head: 9 is the currency code, the advance's date moves to 12
    // and the second accounted amount to 13. So 300 + 50 = 350 is accounted for, and 500 - 350 =
    // 150 remains.
    const std::string head = Values(14, {{1, "16"},
                                         {2, "11.12.2026"},
                                         {3, "12"},
                                         {4, "Иван"},
                                         {8, "8"},
                                         {9, "2"},
                                         {10, "300"},
                                         {11, "500"},
                                         {12, "05.12.2026"},
                                         {13, "50"}});
    Store(7078, 5,
          {{70781, head},
           {70782, Values(22, {{0, "1"},
                               {1, "0000000456"},
                               {2, "Хотел"},
                               {3, "2"},
                               {4, "100"},
                               {5, "1.95583"},
                               {6, "90"},
                               {7, "176.02"},
                               {21, "09.12.2026"}})},
           {70782, Values(22, {{0, "99"}, {3, "2"}, {7, "1"}})}});
    PrintCurrencyAdvanceReport(2026, 12, 12, 5);
    ASSERT_EQ(shown_.size(), 1u);
    const Preview& p = shown_[0];
    EXPECT_EQ(p.Title, "Валутен авансов отчет");
    const std::map<std::string, std::string> labels = {{"QRLabel7", "аванс №8 от 05.12.2026"},
                                                       {"QRLabel8", "EUR"},
                                                       {"AvansSumL", "500.000"},
                                                       {"OtchetenoL", "350.000"},
                                                       {"OstatakL", "150.000"}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(p.Labels.at(name), caption) << name;
    ASSERT_EQ(p.Rows.size(), 2u);
    const Row& r = p.Rows[0];
    EXPECT_EQ(r.Text.at("VidDoc"), "1");
    EXPECT_EQ(r.Text.at("An5"), "Фактура");
    EXPECT_EQ(r.Text.at("VidValuta"), "2 EUR");
    EXPECT_EQ(r.Text.at("DataDoc"), "09.12.2026");
    EXPECT_EQ(r.Text.at("Dop"), "Хотел");
    EXPECT_EQ(r.Number.at("KolValuta"), 100.0);
    EXPECT_EQ(r.Number.at("Kurs"), 1.95583);
    EXPECT_EQ(r.Number.at("KolRealValuta"), 90.0);
    EXPECT_EQ(r.Number.at("Stoin"), 176.02);
    // Document kind 99 has no name, so the description is blank and the row still prints.
    EXPECT_EQ(p.Rows[1].Text.at("An5"), "");
    for (const char* t : {"АВАНСОВ ОТЧЕТ ЗА ВАЛУТА", "1 - Фактура", "EUR", "500.000", "150.000"})
        EXPECT_TRUE(Has(p.Pdf, t)) << t << "\n" << p.Pdf;
}

TEST_P(AccountingAndCashPrints, TheCashSlipTakesItsTitleFromTheWorkstation) {
    // Kind 20 is the head with number and date, kind 22 a goods row with the net amount at 8 and
    // the VAT at 9. The row totals are 2.5 + 0.5 = 3 and 3.33 + 0.67 = 4, so the slip's total is
    // 7.00 and its VAT 1.17, both looked for in the PDF.
    const std::vector<postedtest::StoredRow> rows = {
        {20, Values(5, {{3, "17"}, {4, "15.12.2026"}})},
        {22, Values(10, {{1, "A1"}, {3, "K"}, {5, "2"}, {7, "1.5"}, {8, "2.5"}, {9, "0.5"}})},
        {22, Values(10, {{1, "Z9"}, {3, "K"}, {5, "1"}, {7, "4"}, {8, "3.33"}, {9, "0.67"}})}};
    Store(800, 6, rows);
    PrintCashReceiptSlip(2026, 12, 12, 6);
    // Set between two prints of the same document, so the first shows the default title and the
    // second the configured one.
    common::SetNastr(1, 703, 800, 6, "Фискален бон");
    PrintCashReceiptSlip(2026, 12, 12, 6);
    ASSERT_EQ(shown_.size(), 2u);
    const Preview& p = shown_[0];
    EXPECT_EQ(p.Title, "Касова бележка");
    EXPECT_EQ(p.Labels.at("Cap"), "КАСОВА БЕЛЕЖКА №17");
    EXPECT_EQ(p.Labels.at("Dat"), "От дата:15.12.2026");
    EXPECT_EQ(p.Labels.at("QRLabel1"), "3.(313.793) Отпечатване на Касова бележка");
    EXPECT_EQ(p.Labels.at("ArhLabel"), "Арх.№12-6");
    ASSERT_EQ(p.Rows.size(), 2u);
    EXPECT_EQ(p.Rows[0].Text.at("No"), "1");
    EXPECT_EQ(p.Rows[1].Text.at("No"), "2");
    EXPECT_EQ(p.Rows[0].Text.at("Ime"), "Хляб Добруджа");
    EXPECT_EQ(p.Rows[0].Text.at("MrkaT"), "кг");
    EXPECT_EQ(p.Rows[0].Number.at("Kol1"), 2.0);
    EXPECT_EQ(p.Rows[0].Number.at("EdCena"), 1.5);
    EXPECT_EQ(p.Rows[0].Number.at("SumbezDDS"), 2.5);
    EXPECT_EQ(p.Rows[0].Number.at("DDSSum"), 0.5);
    EXPECT_EQ(p.Rows[0].Number.at("ObSum"), 3.0);
    for (const char* t :
         {"КАСОВА БЕЛЕЖКА №17", "От дата:15.12.2026", "Хляб Добруджа", "Арх.№12-6", "1.17",
          // amounts in the session's amount mask, row and total
          "2.50", "7.00"})
        EXPECT_TRUE(Has(p.Pdf, t)) << t << "\n" << p.Pdf;
    EXPECT_EQ(shown_[1].Title, "Фискален бон");
    // The caption is the configured title in capitals followed by the number, so the capitals must
    // work for Cyrillic letters too.
    EXPECT_EQ(shown_[1].Labels.at("Cap"), "ФИСКАЛЕН БОН №17");
    EXPECT_EQ(shown_[1].Labels.at("QRLabel1"), "3.(313.793) Отпечатване на Фискален бон");
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(AccountingAndCashPrints, MissingDocumentsAndAnEmptySlipSaySo) {
    // A head with no goods rows. Unlike the advance report, which prints in that state, the slip
    // must stop with a message.
    Store(800, 7, {{20, Values(5, {{3, "18"}})}});
    struct Case {
        const char* Name;
        std::function<void()> Print;
        const char* Message;
        // Whether the message is of the plain sort, which the test lets pass without a prepared
        // answer; the others need OK pressed.
        bool Plain;
    };
    const Case cases[] = {
        {"888", [] { PrintMemorialOrder(2026, 12, 12, 404, 888); },
         "Документът не е намерен в SYS_VR!!!", true},
        {"7079", [] { PrintAdvanceReport(2026, 12, 12, 404); },
         "Документът не е намерен в SYS_VR!!!", false},
        {"7078", [] { PrintCurrencyAdvanceReport(2026, 12, 12, 404); },
         "Документът не е намерен в SYS_VR!!!", false},
        {"800", [] { PrintCashReceiptSlip(2026, 12, 12, 404); },
         "Документът не е намерен в SYS_VR!!!", false},
        {"empty slip", [] { PrintCashReceiptSlip(2026, 12, 12, 7); }, "Няма  данни за справката!",
         false},
    };
    std::size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Plain)
            driver_.OnModal("*", driver_.PressButton("OK"));
        c.Print();
        // Messages pile up across the cases, so the count must grow by exactly one each time. A
        // second message from one print would fail here.
        ASSERT_EQ(driver_.Messages().size(), ++n);
        EXPECT_EQ(driver_.Messages().back().Text, c.Message);
        EXPECT_EQ(driver_.Messages().back().Plain, c.Plain);
        EXPECT_TRUE(shown_.empty());
    }
}

TEST_P(AccountingAndCashPrints, TheRouterReachesEveryPrint) {
    // The cash slip and memorial order documents are stored without a head row, and the two
    // advance reports with a head alone. All five must still print without a message.
    Store(800, 8, {{22, Values(10, {{1, "A1"}, {8, "1"}, {9, "0"}})}});
    Store(888, 9, {{2, Posting("1", "0", {})}});
    Store(999, 10, {{2, Posting("2", "0", {})}});
    Store(7078, 11, {{70781, Values(14, {{1, "11"}})}});
    Store(7079, 12, {{70791, Values(13, {{1, "12"}})}});
    // The router gets a date where the print procedures take year and month, so it must fall in
    // the December 2026 that Store() writes to.
    const core::DateTime date = core::EncodeDate(2026, 12, 15);
    for (const auto& [ned, sar2] :
         std::vector<std::pair<int, int>>{{800, 8}, {888, 9}, {999, 10}, {7078, 11}, {7079, 12}})
        PrintPostedDocument(ned, 1, "", date, 12, sar2);
    ASSERT_EQ(shown_.size(), 5u);
    const char* titles[] = {"Касова бележка", "Счетоводна справка (Мемориален ордер)",
                            "Счетоводна справка (Мемориален ордер)", "Валутен авансов отчет",
                            "Aвансов отчет"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(shown_[i].Title, titles[i]) << i;
    // The 888 document holds 1 and the 999 one holds 2. Both have the same title, so this amount
    // shows that the router passed on the right kind and number.
    EXPECT_EQ(shown_[2].Rows.at(0).Number.at("Suma"), 2.0);
    EXPECT_TRUE(driver_.Messages().empty());
}

PELVA_BOTH_MODES(AccountingAndCashPrints);

} // namespace accounting_and_cash_prints_test
} // namespace printing
