// The goods hand-over protocol: the firm from its table, the client from the invoice its rows
// name, the figures of its rows and totals, the print without money, its failures and the roads
// to it (router, hook, reprint by number).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/AccountingAndCashPrints.h"
#include "printing/HandoverProtocolPrint.h"
#include "printing/PageCountInvoices.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/Reprints.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"

namespace printing {
namespace handover_protocol_print_test {

using postedtest::StoredDocument;
using postedtest::StoreDocument;
using postedtest::Values;

// One goods row as the preview's data set held it. The figures are optional so that a NULL field
// stays distinct from a stored 0, which the print without money relies on.
struct Row {
    int No = 0;
    std::string Id, Text, Mrka;
    std::optional<double> Kol, EdCena, Suma, DDS, ObSum;
};

// What one preview showed.
struct Preview {
    std::string Title;
    std::map<std::string, std::string> Head; // text fields by name
    std::optional<double> Suma, DDS, All;
    std::vector<Row> Rows;
    bool MoneyShown = true;
    std::string Pdf;
};

// Reads a numeric field of the current record and gives nullopt for NULL, where a plain AsFloat
// could not tell an absent amount from zero.
std::optional<double> NumberOf(data::DataSet& ds, const char* field) {
    data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
}

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// Replaces the preview window with a function that copies what the form holds into shown_,
// together with the text of the PDF made from its pages. A test stores a protocol, prints it and
// then checks those copies, so nothing depends on the form after the preview returns.
class HandoverProtocol : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallHandoverProtocolPrint();
        report::SetPreviewWindowFactory([this](ui::Component& form, report::PageSource& source) {
            // The cast is to a reference, so a preview of any other form throws std::bad_cast
            // instead of being recorded as a protocol.
            auto& l = dynamic_cast<TFmPrnFakt&>(form);
            Preview s;
            s.Title = source.Title();
            l.tbPrintF.First();
            for (const char* f :
                 {"WidDoc",   "NoDoc",        "DateDoc",      "Nm1",         "Addr1",
                  "DanN1",    "BankCode1",    "Bank1",        "BULSTAT1",    "MOL1",
                  "Nm2",      "Addr2",        "DanN2",        "BankCode2",   "Bank2",
                  "BULSTAT2", "MOL2",         "NachPl",       "WidDocK",     "SrokPl",
                  "Poluchil", "PoluchilAddr", "PoluchilPass", "PoluchilEGN", "Creator",
                  "Info",     "Slovom",       "ARH"})
                s.Head[f] = l.tbPrintF.FieldByName(f).AsString();
            s.Suma = NumberOf(l.tbPrintF, "Suma");
            s.DDS = NumberOf(l.tbPrintF, "DDS");
            s.All = NumberOf(l.tbPrintF, "All");
            // Walks the goods rows from the first to the end, which leaves the cursor past the
            // last row. The values are copied here because the tests look at them after printing
            // has finished.
            for (l.tbSud.First(); !l.tbSud.Eof(); l.tbSud.Next()) {
                data::DataSet& d = l.tbSud;
                s.Rows.push_back({static_cast<int>(d.FieldByName("No").AsInteger()),
                                  d.FieldByName("Id").AsString(), d.FieldByName("Text").AsString(),
                                  d.FieldByName("Mrka").AsString(), NumberOf(d, "Kol"),
                                  NumberOf(d, "EdCena"), NumberOf(d, "Suma"), NumberOf(d, "DDS"),
                                  NumberOf(d, "ObSum")});
            }
            // True only while all five controls are enabled, so one disabled control is enough to
            // make it false. The test without money therefore also searches the PDF for the
            // figures and captions.
            s.MoneyShown = l.EdCena.Enabled() && l.Suma.Enabled() && l.ObSum.Enabled() &&
                           l.AllDoc.Enabled() && l.H6.Enabled();
            const auto pages = source.Prepared();
            // Only the first preview is kept as a picture. A test that clears shown_ between its
            // cases makes the next preview the first again.
            if (shown_.empty())
                KeepPng(*pages, "handover_protocol");
            // The counter gives each preview its own PDF name, handover1, handover2 and so on, and
            // the texts of its pages are joined into one string for searching.
            for (const std::string& p : PdfPages(*pages, "handover" + std::to_string(++previews_)))
                s.Pdf += p;
            // Has to stay last, since s is moved from and the picture check above needs shown_ as
            // it was before this preview.
            shown_.push_back(std::move(s));
        });
        common::ClientSession& s = common::CurrentSession();
        // The PDF checks search for formatted text such as "2.50" and "22.50", so the masks are
        // set here and not left to whatever the session held.
        s.QuantityMask = "#,##0.000";
        s.AmountMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт М8'), "
             "('M2', 'Шайба')");
        // Each measure has a long and a short text. The printed row shows the short one: measure 2
        // appears as "кг".
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'килограм', 'кг')");
        Exec("INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('2', 'По банков път')");
        // The firm table holds one name and value per row. The old rows go first so that each name
        // has a single value. The bank and representative set here show only when no invoice is
        // linked, as the invoice has its own.
        Exec("DELETE FROM DBPelva.Firma WHERE ST_Name IN ('F_text', 'City', 'FAddr_text', "
             "'F_DN', 'F_BKodSm', 'F_Banka', 'F_BULSTAT', 'FUpaln_lice');"
             "INSERT INTO DBPelva.Firma (ST_Name, ST_Value) VALUES ('F_text', 'Пелва Фирма АД'), "
             "('City', 'Пловдив'), ('FAddr_text', 'ул. Лозе 1'), ('F_DN', 'BG111222333'), "
             "('F_BKodSm', 'BG80BNBG96611020345678'), ('F_Banka', 'Фирмена Банка'), "
             "('F_BULSTAT', '111222333'), ('FUpaln_lice', 'Петър Управителев')");
        // Two invoices of two clients in the register of invoices.
        StoreInvoice(500, "Клиент Алфа ООД", "Алфа Банка");
        StoreInvoice(501, "Клиент Бета ЕООД", "Бета Банка");
        // Ties an invoice number to the stored document: 0000000777 leads to 12-500 (Alfa) and
        // 0000000778 to 12-501 (Beta). 0000000999 is left unregistered on purpose, for the row
        // that names no known invoice.
        Exec("INSERT INTO DBSys.F_PROD (NDoc, Godina, Mesec, Sar1, Sar2) VALUES "
             "('0000000777', 2026, 12, 12, 500), ('0000000778', 2026, 12, 12, 501)");
    }
    void TearDown() override {
        // Clears the setting that one test turns on, so that the tests after it print with money
        // again.
        common::SetNastr(3, 405, 408, 999, "");
        RoutedPrintTest::TearDown();
    }

    // Stores an invoice whose numbered fields feed the protocol's head. Fields 17 to 26 hold the
    // client and the recipient, with 18 and 19 joined into "София, ул. Роза 1". Fields 27 to 29
    // hold the firm's bank, bank code and representative, which override the firm table. Fields 33
    // to 37 hold the payment term and the recipient's address and papers.
    void StoreInvoice(std::int64_t sar2, const std::string& client, const std::string& bank) {
        StoredDocument d;
        d.Ned = 9721;
        d.Sar1 = 12;
        d.Sar2 = sar2;
        d.Rows = {{20, Values(40, {{2, "1"},
                                   {5, "2"},
                                   {6, "1"},
                                   {17, client},
                                   {18, "София"},
                                   {19, "ул. Роза 1"},
                                   {21, bank},
                                   {22, "BG11ALFA"},
                                   {23, "Иван Клиентов"},
                                   {24, "Георги Получателев"},
                                   {25, "BG999888777"},
                                   {26, "999888777"},
                                   {27, "Банка по фактурата"},
                                   {28, "BG22FIRM"},
                                   {29, "Мария Издателева"},
                                   {33, "30.12.2026"},
                                   {35, "Русе"},
                                   {36, "ЛК 123"},
                                   {37, "8001011234"}})}};
        StoreDocument(Server(), d);
    }
    // Fixes the document kind at 9723. In the rows passed in, 97230 marks the header and 97231 a
    // goods row.
    void Store(std::int64_t sar2, std::vector<postedtest::StoredRow> rows) {
        RoutedPrintTest::Store(9723, sar2, std::move(rows));
    }
    static std::string Head(const std::string& number) {
        return Values(3, {{1, number}, {2, "15.12.2026"}});
    }
    // A goods row: material, measure, quantity (4), value (6) and the invoice's number (23).
    static std::string Goods(const std::string& mat, const std::string& measure,
                             const std::string& qty, const std::string& value,
                             const std::string& invoice = "0000000777") {
        // Quantity and value are passed as text and stored unchecked, which lets the failure test
        // put in "2а" or "10,5". Unless a test says otherwise, the row names the invoice of Alfa.
        return Values(24, {{1, mat}, {3, measure}, {4, qty}, {6, value}, {23, invoice}});
    }

    // One entry per preview in the order shown, filled by the preview function set in SetUp. An
    // empty list after a print means that no preview was opened.
    std::vector<Preview> shown_;
};

TEST_P(HandoverProtocol, TheClientComesFromTheFirstInvoiceTheRowsName) {
    // The first row names no registered invoice, the second the invoice of Alfa, the third one
    // of Beta: the client is Alfa.
    Store(1, {{97230, Head("4711")},
              {97231, Goods("M1", "1", "4", "10", "0000000999")},
              {97231, Goods("M2", "2", "3", "7.5")},
              {97231, Goods("M1", "1", "2", "5", "0000000778")}});
    // The last two arguments are the keys the document was stored under. They come back in the
    // head as the archive number "12-1".
    PrintGoodsHandoverProtocol(2026, 12, 12, 1);
    ASSERT_EQ(shown_.size(), 1u);
    const Preview& s = shown_[0];
    EXPECT_EQ(s.Title, "");
    const std::map<std::string, std::string> want = {
        {"WidDoc", "ПРОТОКОЛ ЗА ПРЕДАДЕНИ СТОКИ"},
        {"NoDoc", "0000004711"},
        {"DateDoc", "15.12.2026"},
        {"Nm1", "Клиент Алфа ООД"},
        {"Addr1", "София, ул. Роза 1"},
        {"DanN1", "BG999888777"},
        {"BankCode1", "BG11ALFA"},
        {"Bank1", "Алфа Банка"},
        {"BULSTAT1", "999888777"},
        {"MOL1", "Иван Клиентов"},
        {"Nm2", "Пелва Фирма АД"},
        {"Addr2", "Пловдив, ул. Лозе 1"},
        {"DanN2", "BG111222333"},
        {"BULSTAT2", "111222333"},
        // The invoice's lines replace the firm table's bank and representative.
        {"BankCode2", "BG22FIRM"},
        {"Bank2", "Банка по фактурата"},
        {"MOL2", "Мария Издателева"},
        {"NachPl", "По банков път"},
        {"WidDocK", "1"},
        {"SrokPl", "30.12.2026"},
        {"Poluchil", "Георги Получателев"},
        {"PoluchilAddr", "Русе"},
        {"PoluchilPass", "ЛК 123"},
        {"PoluchilEGN", "8001011234"},
        {"Info", ""},
        {"ARH", "12-1"},
        {"Slovom", "С думи ВСИЧКО:  Двадесет и два лева и 50 стотинки"},
    };
    // Using at() makes a field that was never copied throw, where operator[] would quietly offer
    // an empty text.
    for (const auto& [field, value] : want)
        EXPECT_EQ(s.Head.at(field), value) << field;
    // The total is the sum of the three row values, 10 + 7.5 + 5. The protocol carries no tax, so
    // the amount with tax is the same 22.5.
    EXPECT_EQ(s.Suma, 22.5);
    EXPECT_EQ(s.All, 22.5);
    EXPECT_EQ(s.DDS, 0.0);
    ASSERT_EQ(s.Rows.size(), 3u);
    EXPECT_EQ(s.Rows[0].No, 1);
    EXPECT_EQ(s.Rows[2].No, 3);
    EXPECT_EQ(s.Rows[0].Text, "Болт М8");
    EXPECT_EQ(s.Rows[1].Mrka, "кг");
    // Quantity 4 and value 10: unit price 2.5, no tax.
    EXPECT_EQ(s.Rows[0].Kol, 4.0);
    EXPECT_EQ(s.Rows[0].EdCena, 2.5);
    EXPECT_EQ(s.Rows[0].Suma, 10.0);
    EXPECT_EQ(s.Rows[0].DDS, 0.0);
    EXPECT_EQ(s.Rows[0].ObSum, 10.0);
    EXPECT_TRUE(s.MoneyShown);
    for (const char* t :
         {"ПРОТОКОЛ ЗА ПРЕДАДЕНИ СТОКИ", "0000004711", "Клиент Алфа ООД", "Пелва Фирма АД",
          "Болт М8", "2.50", "22.50", "Двадесет и два", "ИН по ЗДДС"})
        EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    // The third row names the invoice of Beta, yet once Alfa's has been found, later invoices must
    // not reach the page.
    EXPECT_FALSE(Has(s.Pdf, "Клиент Бета")) << s.Pdf;
    EXPECT_FALSE(Has(s.Pdf, "НДР")) << s.Pdf;
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(HandoverProtocol, NumbersAndAProtocolWithoutInvoice) {
    struct Case {
        const char* Number;
        const char* Printed;
    };
    // Numbers shorter than ten characters are padded with zeros on the left, so 4711 gains six.
    // Ten characters stay as they are, and eleven print in full without being cut.
    const Case cases[] = {
        {"4711", "0000004711"}, {"1234567890", "1234567890"}, {"12345678901", "12345678901"}};
    // Every case stores its own document, 12-10 to 12-12. The increment waits until the print
    // call, so storing and printing use the same key.
    std::int64_t sar2 = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        shown_.clear();
        // Quantity 0 with value 3 covers the division behind the unit price, and the empty last
        // argument leaves the row without an invoice.
        Store(sar2, {{97230, Head(c.Number)}, {97231, Goods("M1", "1", "0", "3", "")}});
        PrintGoodsHandoverProtocol(2026, 12, 12, sar2++);
        ASSERT_EQ(shown_.size(), 1u);
        const Preview& s = shown_[0];
        EXPECT_EQ(s.Head.at("NoDoc"), c.Printed);
        // No linked invoice: the client side stays empty, the firm's own bank stays.
        EXPECT_EQ(s.Head.at("Nm1"), "");
        EXPECT_EQ(s.Head.at("Bank2"), "Фирмена Банка");
        EXPECT_EQ(s.Head.at("MOL2"), "Петър Управителев");
        // A quantity of 0 prices 0.
        ASSERT_EQ(s.Rows.size(), 1u);
        // The unit price is value divided by quantity. With a quantity of 0 it is set to 0, while
        // the row's value still counts in the total of 3.
        EXPECT_EQ(s.Rows[0].EdCena, 0.0);
        EXPECT_EQ(s.All, 3.0);
        EXPECT_TRUE(Has(s.Head.at("Slovom"), "Три")) << s.Head.at("Slovom");
        EXPECT_TRUE(Has(s.Pdf, c.Printed)) << s.Pdf;
    }
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(HandoverProtocol, TheWorkstationSettingPrintsWithoutMoney) {
    // Has to be set before printing. TearDown empties it again.
    common::SetNastr(3, 405, 408, 999, "1");
    Store(20, {{97230, Head("20")}, {97231, Goods("M1", "1", "4", "10")}});
    PrintGoodsHandoverProtocol(2026, 12, 12, 20);
    ASSERT_EQ(shown_.size(), 1u);
    const Preview& s = shown_[0];
    EXPECT_FALSE(s.MoneyShown);
    // The totals must be NULL, not 0: an optional holding 0.0 would still count as true and fail
    // here.
    EXPECT_FALSE(s.Suma);
    EXPECT_FALSE(s.All);
    EXPECT_EQ(s.Head.at("Slovom"), "");
    EXPECT_EQ(s.Head.at("Nm1"), "Клиент Алфа ООД");
    // The print loses only its money: goods, client and quantity stay. The value 10 and the unit
    // price 10 / 4 = 2.50 must be gone from the page along with their captions.
    for (const char* t : {"Болт М8", "Клиент Алфа ООД", "4.00"})
        EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    for (const char* t : {"2.50", "10.00", "Ед. цена", "Обща сума", "ВСИЧКО"})
        EXPECT_FALSE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
}

TEST_P(HandoverProtocol, FailuresShowTheirMessageAndPreviewNothing) {
    // A header without goods rows. The document is found, so the message is about missing data and
    // not about a missing document.
    Store(30, {{97230, Head("30")}});
    // The first goods row is valid and the second is not, which shows that one bad row stops the
    // whole protocol. Row numbers in the messages count the header as row 1, so the second goods
    // row is reported as row 3.
    Store(31, {{97230, Head("31")},
               {97231, Goods("M1", "1", "4", "10")},
               {97231, Goods("M2", "1", "2а", "10")}});
    // A decimal comma is refused, not read as 10.5 or cut to 10.
    Store(32, {{97230, Head("32")}, {97231, Goods("M1", "1", "4", "10,5")}});
    // The record has only five fields and the value belongs in the sixth, so it is reported as an
    // empty text.
    Store(33, {{97230, Head("33")}, {97231, Values(5, {{1, "M1"}, {4, "1"}})}});
    struct Case {
        std::int64_t Sar2;
        const char* Message;
    };
    const Case cases[] = {
        {404, "Документът не е намерен в SYS_VR!!!"},
        {30, "Няма  данни"},
        {31, "ПРОТОКОЛ ЗА ПРЕДАДЕНИ СТОКИ Арх.№12-31, ред 3: количеството \"2а\" не е число. "
             "Протоколът не е отпечатан."},
        {32, "ПРОТОКОЛ ЗА ПРЕДАДЕНИ СТОКИ Арх.№12-32, ред 2: стойността \"10,5\" не е число. "
             "Протоколът не е отпечатан."},
        {33, "ПРОТОКОЛ ЗА ПРЕДАДЕНИ СТОКИ Арх.№12-33, ред 2: стойността \"\" не е число. "
             "Протоколът не е отпечатан."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sar2);
        // Answers whatever message box comes up with OK, so that the print call can return.
        driver_.OnModal("*", driver_.PressButton("OK"));
        PrintGoodsHandoverProtocol(2026, 12, 12, c.Sar2);
        EXPECT_TRUE(shown_.empty());
        ASSERT_FALSE(driver_.Messages().empty());
        // Messages pile up over the cases, so the newest one belongs to this case. The count of
        // five after the loop shows that no case said anything more.
        EXPECT_EQ(driver_.Messages().back().Text, c.Message);
        EXPECT_EQ(TimesSaid(c.Message), 1);
    }
    EXPECT_EQ(driver_.Messages().size(), 5u);
}

TEST_P(HandoverProtocol, TheRouterTheHookAndTheReprintReachTheProtocol) {
    Store(40, {{97230, Head("40")}, {97231, Goods("M1", "1", "1", "1")}});
    PrintPostedDocument(9723, 1, "", core::EncodeDate(2026, 12, 15), 12, 40);
    documents::PostedDocument doc;
    doc.Ned = 9723;
    doc.Godina = 2026;
    doc.Mesec = 12;
    doc.Sar1 = 12;
    doc.Sar2 = 40;
    documents::ReprintPostedDocument(doc);
    // Links protocol number 40 to the keys of the stored document, which is what the reprint by
    // number needs to find it.
    Exec("CREATE TABLE IF NOT EXISTS DBSys.S_PROtIzp (NProt VARCHAR(10) NOT NULL PRIMARY KEY, "
         "Godina INTEGER, Mesec INTEGER, SAr1 INTEGER, SAr2 INTEGER);"
         "INSERT INTO DBSys.S_PROtIzp VALUES ('40', 2026, 12, 12, 40)");
    common::ReportStepHooks steps;
    // Stands in for the dialog that asks for the protocol number: it fills in 40 and returns true,
    // as if the user had accepted.
    steps.AskCatalogCodeEx = [](std::string& code, const common::CatalogCodeQuery&) {
        code = "40";
        return true;
    };
    common::SetReportStepHooks(steps);
    ReprintIssueProtocolByNumber();
    // The hooks are shared by the whole program, so they are emptied before the first ASSERT,
    // which could otherwise leave the test early with the fake answer still in place.
    common::SetReportStepHooks({});
    // One preview for each road. All three must show the same document, with its number 40 padded
    // to ten digits.
    ASSERT_EQ(shown_.size(), 3u);
    for (const Preview& s : shown_)
        EXPECT_EQ(s.Head.at("NoDoc"), "0000000040");
    EXPECT_TRUE(driver_.Messages().empty());
}

// The tests above are parameterised and run only once they are instantiated, which this line does
// for the fixture.
PELVA_BOTH_MODES(HandoverProtocol);

} // namespace handover_protocol_print_test
} // namespace printing
