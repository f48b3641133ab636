// The shop reports and the warranty card printed from posted documents: the report of a shop
// document (306), the sales report of a shop with its cash invoice (307), the warranty card of a
// sales document, the missing document and the router's roads to them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ShopAndWarrantyPrints.h"
#include "printing/ShopReportAndWarrantyLayouts.h"
#include "printing/SingleRowInvoices.h"
#include "printing/TMag_DostPrint.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"

namespace printing {
namespace shop_and_warranty_prints_test {

using postedtest::StoredDocument;
using postedtest::StoreDocument;
using postedtest::Values;
using Strings = std::vector<std::string>;

// What one preview showed.
struct Shown {
    // Layout is the class name of the form that Take recognised and stays empty for a form of
    // another class. Pdf joins the texts of the pages in page order with nothing between them, so
    // one search covers the whole print.
    std::string Layout, Title, Pdf;
    // A label that is switched off is kept as "<off>", which tells a hidden label from one printed
    // with an empty caption.
    std::map<std::string, std::string> Labels;      // captions of the head and summary
    // One entry per printed row, in print order, keyed by the component's name. The texts are
    // already formatted, so they show the effect of the masks.
    std::map<std::string, Strings> Columns;         // printed texts of the row components
    std::map<std::string, std::string> InvoiceHead; // the invoice's head row
    // Filled for TMag_DostPrint alone. The texts come from the table's Value field and not from
    // the page, so they keep the decimals that the printed column rounds away.
    Strings Stored;                                 // values of the report's work table
};

// Fixture that puts Take in the place of the preview window: each preview a print opens is read at
// once and added to shown_. A test stores a document, calls a print function and then checks
// shown_ for what was previewed and driver_ for the message boxes. The static helpers build the
// text of the stored rows by line index, counted from 0.
class ShopAndWarrantyPrints : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallShopAndWarrantyPrints();
        // The factory keeps a pointer to this fixture object. SetUp runs before each test, so the
        // factory is bound again to the object whose shown_ the test reads.
        report::SetPreviewWindowFactory(
            [this](ui::Component& form, report::PageSource& source) { Take(form, source); });
        // The expected texts below depend on these session values: the masks give "2.000" for a
        // quantity and "120.00" for an amount, and the firm's data fills the supplier's side of
        // the invoice (Nm2, Addr2, DanN2 and so on). Changing a value here means changing the
        // expectations too.
        common::ClientSession& s = common::CurrentSession();
        s.QuantityMask = "#,##0.000";
        s.AmountMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        s.CurrentUserName = "Мария Операторова";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        s.FirmData["faddr_text"] = "София, ул. Лозе 1";
        s.FirmData["fschet_text"] = "Анна Счетоводна";
        s.FirmData["f_dn"] = "BG121212121";
        s.FirmData["f_bulstat"] = "121212121";
        s.FirmData["f_banka"] = "Банка Едно";
        s.FirmData["f_bkodsm"] = "BG11BANK1234";
        s.FirmData["fboss_text"] = "Петър Управителев";
        // The shop reports print the short text, so "БР" in a row comes out as "бр.". The invoice
        // prints the code itself.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('БР', 'брой', 'бр.'), ('КГ', 'килограм', 'кг')");
        // PrnGarK decides whether a material gets lines on the warranty card. The values cover
        // both sides: 1 and 'True' count as set, while 0, 'Да' and NULL do not. The card test also
        // uses M9, which is deliberately not in this list.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrnGarK) VALUES "
             "('M1', 'Прахосмукачка Вихър', 1), ('M2', 'Миксер Торнадо', 'True'), "
             "('M3', 'Кабел без гаранция', 0), ('M4', 'Лампа с друг знак', 'Да'), "
             "('M5', 'Чаша без знак', NULL)");
    }

    // Copies everything a test may ask about into a Shown while the form is at hand, so the checks
    // made after the print function returns do not touch the form.
    void Take(ui::Component& form, report::PageSource& source) {
        Shown s;
        s.Title = source.Title();
        const auto pages = source.Prepared();
        // Reads the captions from the form's own label objects, keyed by component name. A
        // switched-off label gives the marker instead of its caption.
        auto labels = [&s](std::initializer_list<const report::QRCustomLabel*> ls) {
            for (const report::QRCustomLabel* l : ls)
                s.Labels[l->Name()] = l->Enabled() ? l->Caption() : "<off>";
        };
        auto columns = [&](std::initializer_list<const char*> names) {
            for (const char* n : names)
                s.Columns[n] = Texts(*pages, 0, n);
        };
        // The form's real class selects which components are read, since each layout has its own.
        // A form that matches no branch is still added with an empty Layout, so it counts in the
        // size checks and fails the Layout checks.
        if (auto* l = dynamic_cast<TMag_otchetfm*>(&form)) {
            s.Layout = "TMag_otchetfm";
            labels({&l->ARHLabel, &l->NumLabel, &l->DataLabel, &l->MAGlabel, &l->MOLLabel,
                    &l->MOL_POL, &l->SUMA, &l->Slovom});
            columns({"NoMat", "NameMat", "MeasureName", "PriceE", "Amount", "Value"});
        } else if (auto* l = dynamic_cast<TMag_DostPrint*>(&form)) {
            s.Layout = "TMag_DostPrint";
            labels({&l->ARHLabel, &l->NumLabel, &l->DataLabel, &l->MAGlabel, &l->MOLLabel,
                    &l->MAGPri, &l->MOLPri, &l->SUMA, &l->Slovom});
            // Walks the table from the first record to the end to collect the stored values. They
            // stand beside the printed column, so a test can tell rounding in the stored value
            // from rounding by the mask: 10.1235 is stored where 10.12 is printed.
            for (l->Table1.First(); !l->Table1.Eof(); l->Table1.Next())
                s.Stored.push_back(l->Table1.FieldByName("Value").AsString());
            columns({"NoMat", "NameMat", "MeasureName", "PriceE", "Amount", "Value"});
        } else if (auto* l = dynamic_cast<TPrintOtsFaktSRow_2007*>(&form)) {
            s.Layout = "TPrintOtsFaktSRow_2007";
            // The invoice's head is checked through the fields of HeadTb and not through labels,
            // so these values are the unmasked ones: "110" here, "110.00" in the printed totals.
            for (const char* f :
                 {"Nm1",      "Bulstat1", "DanN1",    "Addr1",     "Mol1",  "Poluchil", "WidDoc",
                  "NoDoc",    "DateDoc",  "SrokPl",   "DataDost",  "Arh",   "NachPl",   "Nm2",
                  "Addr2",    "DanN2",    "Bulstat2", "BankCode2", "Bank2", "Mol2",     "Creator",
                  "MiastoSd", "Suma",     "DDS",      "All",       "Slovom"})
                s.InvoiceHead[f] = l->HeadTb.FieldByName(f).AsString();
            columns({"Id", "Mat", "mrka", "kol", "edcena", "suma", "DanOsn", "DanStav", "DDSSuma",
                     "obsum", "SumSuma", "sum", "SumDanOsn", "SumDDS"});
        } else if (auto* l = dynamic_cast<TfmGar_Karta*>(&form)) {
            s.Layout = "TfmGar_Karta";
            labels({&l->NomerL, &l->DataL, &l->KlientL, &l->AdresL, &l->FakturaL, &l->RSvText});
            columns({"No", "Text"});
        }
        // The counter gives each preview of a test its own name, so a report and the invoice that
        // follows it do not share one.
        for (const std::string& p : PdfPages(*pages, "shop" + std::to_string(++previews_)))
            s.Pdf += p;
        // The picture's name depends on the layout alone, so a picture is kept only when the
        // layout differs from that of the preview before it. Clearing shown_ makes the next
        // preview count as new.
        if (shown_.empty() || shown_.back().Layout != s.Layout)
            KeepPng(*pages, s.Layout + "_print");
        // The move comes last because s.Layout is still needed for the picture's name above.
        shown_.push_back(std::move(s));
    }

    // The next message box is read and closed.
    void CloseBox() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }

    // The head of a shop sales report (307) of `lines` lines; line 17 the invoice flag.
    static std::string SalesHead(int lines, const std::string& invoice = "True",
                                 const std::string& total = "120") {
        // The first number of each pair is the line's index from 0. Lines that are not listed are
        // left to Values.
        std::vector<std::pair<int, std::string>> v{
            {0, "15.12.2026"},       {1, "123"}, {3, "1"},
            {4, "Магазин Център"},   {5, "5"},   {6, "Стоян Продавачев"},
            {8, "Гергана Приемаща"}, {9, total}};
        // The flag has index 17, so it exists only in a head of at least 18 lines: SalesHead(17)
        // ends at index 16 and ignores `invoice`, SalesHead(18) carries it.
        if (lines > 17)
            v.push_back({17, invoice});
        // The client takes the indexes 19 to 23 and is added as a block, so a head of 18 lines has
        // the flag but no client, and one of 24 lines has both.
        if (lines > 23)
            v.insert(v.end(), {{19, "Клиент Бета ООД"},
                               {20, "202020202"},
                               {21, "BG202020202"},
                               {22, "Варна, ул. Море 3"},
                               {23, "Веселин Купувачев"}});
        return Values(lines, v);
    }
    // A row of a shop sales report: material, name, measure, quantity, value and VAT.
    static std::string SalesRow(const std::string& mat, const std::string& name,
                                const std::string& qty, const std::string& value,
                                const std::string& dds) {
        // The value includes the VAT: a row of 120 with VAT 20 has a tax base of 100. Index 5 is
        // not set.
        return Values(7, {{0, mat}, {1, name}, {2, "БР"}, {3, qty}, {4, value}, {6, dds}});
    }
    // The head of a shop document (306).
    static std::string DostHead() {
        return Values(15, {{0, "14.12.2026"},
                           {1, "0000000306"},
                           {5, "1"},
                           {6, "Магазин Център"},
                           {7, "2"},
                           {8, "Магазин Запад"},
                           {11, "5"},
                           {12, "Стоян Продавачев"},
                           {13, "6"},
                           {14, "Гергана Приемаща"}});
    }
    // A row of a shop document whose value is the sum of lines 17, 31 and 24.
    static std::string DostRow(const std::string& mat, const std::string& qty,
                               const std::string& l17, const std::string& l31,
                               const std::string& l24, int lines = 32) {
        // The three parts are kept as text so that a test can pass something that is no number.
        // With "10.12345", "0.00001" and "0" the row's value is 10.12346 before rounding.
        std::vector<std::pair<int, std::string>> v{{0, mat}, {1, "Стока " + mat}, {2, "КГ"},
                                                   {9, qty}, {17, l17},           {24, l24}};
        // Index 31 exists only in a row of 32 lines or more. A shorter row, such as one of 25
        // lines, drops `l31` whatever was passed.
        if (lines > 31)
            v.push_back({31, l31});
        return Values(lines, v);
    }
    // A sales row (kind 22 and its kin) of material `mat` and quantity `qty` (line 5).
    static std::string CardRow(const std::string& mat, const std::string& qty) {
        return Values(8, {{1, mat}, {5, qty}});
    }
    // The document head (kind 20) with invoice, client and address.
    static std::string CardHead() {
        // Index 3 is the document's number, which the card shows as its invoice unless a row of
        // kind 96 gives another.
        return Values(
            20, {{3, "0000000777"}, {17, "Клиент Алфа ООД"}, {18, "Пловдив"}, {19, "ул. Роза 5"}});
    }

    // The previews in the order they were opened. Tests index it directly, so they first assert
    // its size.
    std::vector<Shown> shown_;
};

// ---------------------------------------------------------------- 307

TEST_P(ShopAndWarrantyPrints, ASalesReportWithTheInvoiceFlagPrintsTheReportThenTheInvoice) {
    // Supplies the invoice's MiastoSd, which is checked below.
    Setting(1, 703, 789, 515, "Варна");
    // The second row has quantity 0 on purpose: its unit price cannot be found by division, and
    // the print must still go through without a message.
    Store(307, 123,
          {{3071, SalesHead(24)},
           {3072, SalesRow("1001", "Хляб Добруджа", "4", "120", "20")},
           {3072, SalesRow("1002", "Сирене", "0", "12", "2")}});
    PrintShopSalesInvoice(2026, 12, 12, 123);
    ASSERT_EQ(shown_.size(), 2u);
    const Shown& report = shown_[0];
    EXPECT_EQ(report.Layout, "TMag_otchetfm");
    EXPECT_EQ(report.Title, "Стоково-паричен отчет");
    // The head holds "123". With the invoice asked for, the report shows the number filled with
    // zeros to ten digits, the same number the invoice carries.
    EXPECT_EQ(report.Labels.at("NumLabel"), "№0000000123");
    EXPECT_EQ(report.Labels.at("ARHLabel"), "Арх.№12-123");
    EXPECT_EQ(report.Labels.at("MAGlabel"), "1 - Магазин Център");
    EXPECT_EQ(report.Labels.at("MOLLabel"), "5 - Стоян Продавачев");
    EXPECT_EQ(report.Labels.at("MOL_POL"), "Гергана Приемаща");
    // The report's total is the one given in the head, 120, and not the sum of the rows, which is
    // 120 + 12 = 132. The amount in words follows the head too.
    EXPECT_EQ(report.Labels.at("SUMA"), "120.00 лв.");
    EXPECT_TRUE(Has(report.Labels.at("Slovom"), "Сто и двадесет")) << report.Labels.at("Slovom");
    EXPECT_EQ(report.Columns.at("Value"), (Strings{"120.00", "12.00"}));
    EXPECT_EQ(report.Columns.at("MeasureName"), (Strings{"бр.", "бр."}));
    for (const char* t : {"№0000000123", "15.12.2026", "Хляб Добруджа", "Сирене", "120.00 лв."})
        EXPECT_TRUE(Has(report.Pdf, t)) << t << "\n" << report.Pdf;

    const Shown& inv = shown_[1];
    EXPECT_EQ(inv.Layout, "TPrintOtsFaktSRow_2007");
    EXPECT_EQ(inv.Title, "");
    // The due date and the delivery date both repeat the document's date. The sums come from the
    // rows and not from the head's total: bases 100 + 10 = 110, VAT 20 + 2 = 22, together 132.
    const std::map<std::string, std::string> head = {{"Nm1", "Клиент Бета ООД"},
                                                     {"Bulstat1", "202020202"},
                                                     {"DanN1", "BG202020202"},
                                                     {"Addr1", "Варна, ул. Море 3"},
                                                     {"Mol1", "Веселин Купувачев"},
                                                     {"Poluchil", ""},
                                                     {"WidDoc", "Ф А К Т У Р А"},
                                                     {"NoDoc", "0000000123"},
                                                     {"DateDoc", "15.12.2026"},
                                                     {"SrokPl", "15.12.2026"},
                                                     {"DataDost", "15.12.2026"},
                                                     {"Arh", "12-123"},
                                                     {"NachPl", "В брой"},
                                                     {"Nm2", "Пелва Фирма АД"},
                                                     {"Addr2", "София, ул. Лозе 1"},
                                                     {"DanN2", "BG121212121"},
                                                     {"Bulstat2", "121212121"},
                                                     {"BankCode2", "BG11BANK1234"},
                                                     {"Bank2", "Банка Едно"},
                                                     {"Mol2", "Петър Управителев"},
                                                     {"Creator", "Мария Операторова"},
                                                     {"MiastoSd", "Варна"},
                                                     {"Suma", "110"},
                                                     {"DDS", "22"},
                                                     {"All", "132"}};
    for (const auto& [field, want] : head)
        EXPECT_EQ(inv.InvoiceHead.at(field), want) << field;
    EXPECT_TRUE(Has(inv.InvoiceHead.at("Slovom"), "С думи ВСИЧКО: "))
        << inv.InvoiceHead.at("Slovom");
    // The words follow the invoice's own total of 132, while the report before it spells out 120.
    EXPECT_TRUE(Has(inv.InvoiceHead.at("Slovom"), "Сто тридесет и два"))
        << inv.InvoiceHead.at("Slovom");
    // Value 120 with VAT 20: tax base 100, and for 4 pieces a unit price of 25; a quantity of 0
    // prices 0.
    EXPECT_EQ(inv.Columns.at("Id"), (Strings{"1001", "1002"}));
    EXPECT_EQ(inv.Columns.at("Mat"), (Strings{"Хляб Добруджа", "Сирене"}));
    EXPECT_EQ(inv.Columns.at("mrka"), (Strings{"БР", "БР"}));
    // The invoice prints quantities with two decimals, although the session's quantity mask has
    // three.
    EXPECT_EQ(inv.Columns.at("kol"), (Strings{"4.00", "0.00"}));
    EXPECT_EQ(inv.Columns.at("edcena"), (Strings{"25.00", "0.00"}));
    EXPECT_EQ(inv.Columns.at("suma"), (Strings{"100.00", "10.00"}));
    EXPECT_EQ(inv.Columns.at("DanOsn"), (Strings{"100.00", "10.00"}));
    // The rate is the same for both rows, as their amounts imply: 20 on 100 and 2 on 10 are each
    // 20 percent.
    EXPECT_EQ(inv.Columns.at("DanStav"), (Strings{"20", "20"}));
    EXPECT_EQ(inv.Columns.at("DDSSuma"), (Strings{"20.00", "2.00"}));
    EXPECT_EQ(inv.Columns.at("obsum"), (Strings{"120.00", "12.00"}));
    // The totals add up the rows: 100 + 10 for the base, 20 + 2 for the VAT, and 110 + 22 = 132
    // for the whole.
    EXPECT_EQ(inv.Columns.at("SumSuma"), Strings{"110.00"});
    EXPECT_EQ(inv.Columns.at("SumDanOsn"), Strings{"110.00"});
    EXPECT_EQ(inv.Columns.at("SumDDS"), Strings{"22.00"});
    EXPECT_EQ(inv.Columns.at("sum"), Strings{"132.00"});
    for (const char* t : {"ФАКТУРА", "0000000123", "Клиент Бета ООД", "Пелва Фирма АД", "В брой",
                          "Мария Операторова", "Варна", "25.00", "100.00", "132.00"})
        EXPECT_TRUE(Has(inv.Pdf, t)) << t << "\n" << inv.Pdf;
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ShopAndWarrantyPrints, OnlyAHeadLongerThanSeventeenLinesWithATrueFlagAsksForTheInvoice) {
    struct Case {
        const char* Name;
        std::string Head;
        bool Invoice;
    };
    // Each case changes one condition: a head too short to hold the flag, a flag that is false, a
    // flag whose text is not read as true, and last the shortest head that does ask for the
    // invoice.
    const Case cases[] = {
        {"17 lines", SalesHead(17), false},
        {"flag off", SalesHead(18, "False"), false},
        {"flag not a boolean", SalesHead(18, "Да"), false},
        {"18 lines, flag on", SalesHead(18), true},
    };
    // Each case gets its own document number, 200 to 203, so no case reads the rows stored by an
    // earlier one.
    std::int64_t sar2 = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the previews of the case before, so that index 0 is this case's report.
        shown_.clear();
        Store(307, sar2, {{3071, c.Head}, {3072, SalesRow("1001", "Хляб", "1", "12", "2")}});
        // The number is raised only after its old value has been passed, so the print looks for
        // the document just stored.
        PrintShopSalesInvoice(2026, 12, 12, static_cast<std::int32_t>(sar2++));
        ASSERT_EQ(shown_.size(), c.Invoice ? 2u : 1u);
        // The head holds "123" in all four cases. The zeros appear only where an invoice is asked
        // for.
        EXPECT_EQ(shown_[0].Labels.at("NumLabel"), c.Invoice ? "№0000000123" : "№123");
        // A head without the client's lines leaves the client empty.
        if (c.Invoice) {
            EXPECT_EQ(shown_[1].InvoiceHead.at("Nm1"), "");
        }
    }
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ShopAndWarrantyPrints, ASalesReportAmountThatIsNoNumberPrintsEmptyWithOneWarning) {
    // Two amounts are unreadable here, the head's total "сто" and the first row's value "x", yet a
    // single box is expected.
    Store(307, 300,
          {{3071, SalesHead(18, "False", "сто")},
           {3072, SalesRow("1001", "Хляб", "4", "x", "2")},
           {3072, SalesRow("1002", "Сирене", "2", "24", "4")}});
    // The answer is set before the print is called, because the box opens while the print is still
    // running.
    CloseBox();
    PrintShopSalesInvoice(2026, 12, 12, 300);
    ASSERT_EQ(shown_.size(), 1u);
    // An unreadable total leaves both the figure and the words empty instead of showing zero.
    EXPECT_EQ(shown_[0].Labels.at("SUMA"), "");
    EXPECT_EQ(shown_[0].Labels.at("Slovom"), "");
    // Only the row with the bad value loses it. The row after it prints as usual.
    EXPECT_EQ(shown_[0].Columns.at("Value"), (Strings{"", "24.00"}));
    ASSERT_EQ(driver_.Messages().size(), 1u);
    // The warning names the first unreadable value. Rows are counted from 1 and include the head,
    // so the head's total is in row 1.
    EXPECT_TRUE(Has(driver_.LastMessage(), "ред 1")) << driver_.LastMessage();
    EXPECT_TRUE(Has(driver_.LastMessage(), "\"сто\"")) << driver_.LastMessage();
}

// ---------------------------------------------------------------- 306

TEST_P(ShopAndWarrantyPrints, AShopDocumentPrintsItsHeadRowsAndTheSumOfRoundedValues) {
    // The last row has a kind that the report does not know. It must add neither a printed row nor
    // a message, so the checks below expect three rows and no box.
    Store(306, 400,
          {{3061, DostHead()},
           {3062, DostRow("A1", "2", "10.12345", "0.00001", "0")},
           {3062, DostRow("A2", "4", "2.5", "0.25", "0.00005")},
           // A row without line 31 counts it 0.
           {3062, DostRow("A3", "1", "1", "", "2", 25)},
           {9999, "непознат ред"}});
    PrintShopGoodsMoneyReport(2026, 12, 12, 400);
    ASSERT_EQ(shown_.size(), 1u);
    const Shown& s = shown_[0];
    EXPECT_EQ(s.Layout, "TMag_DostPrint");
    EXPECT_EQ(s.Title, "Стоково-паричен отчет");
    EXPECT_EQ(s.Labels.at("ARHLabel"), "Арх.№12-400");
    EXPECT_EQ(s.Labels.at("NumLabel"), "№0000000306");
    EXPECT_EQ(s.Labels.at("DataLabel"), "14.12.2026");
    EXPECT_EQ(s.Labels.at("MAGlabel"), "1 - Магазин Център");
    EXPECT_EQ(s.Labels.at("MOLLabel"), "5 - Стоян Продавачев");
    EXPECT_EQ(s.Labels.at("MAGPri"), "2 - Магазин Запад");
    EXPECT_EQ(s.Labels.at("MOLPri"), "6 - Гергана Приемаща");
    // 10.12346 -> 10.1235; 2.75005 -> 2.75 (half to even); 3; total 15.8735.
    EXPECT_EQ(s.Labels.at("SUMA"), "15.87 лв.");
    // The words are made from the total rounded to two decimals: 15.8735 gives fifteen and 87.
    EXPECT_TRUE(Has(s.Labels.at("Slovom"), "Петнадесет")) << s.Labels.at("Slovom");
    EXPECT_TRUE(Has(s.Labels.at("Slovom"), "87")) << s.Labels.at("Slovom");
    EXPECT_EQ(s.Columns.at("NoMat"), (Strings{"A1", "A2", "A3"}));
    EXPECT_EQ(s.Columns.at("NameMat"), (Strings{"Стока A1", "Стока A2", "Стока A3"}));
    EXPECT_EQ(s.Columns.at("MeasureName"), (Strings{"кг", "кг", "кг"}));
    EXPECT_EQ(s.Columns.at("Amount"), (Strings{"2.000", "4.000", "1.000"}));
    // Each row's value is stored rounded to four decimals, and these stored values are what the
    // total adds up: 10.1235 + 2.75 + 3 = 15.8735.
    EXPECT_EQ(s.Stored, (Strings{"10.1235", "2.75", "3"}));
    EXPECT_EQ(s.Columns.at("Value"), (Strings{"10.12", "2.75", "3.00"}));
    // The price is the row's value divided by its quantity: 10.1235 / 2 = 5.06175 prints 5.06,
    // 2.75 / 4 = 0.6875 prints 0.69, and 3 / 1 prints 3.00.
    EXPECT_EQ(s.Columns.at("PriceE"), (Strings{"5.06", "0.69", "3.00"}));
    for (const char* t :
         {"СТОКОВО-ПАРИЧЕН ОТЧЕТ", "Приемащ магазин", "2 - Магазин Запад", "6 - Гергана Приемаща",
          "Пелва Фирма АД", "Анна Счетоводна", "15.87 лв.", "Стока A2"})
        EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ShopAndWarrantyPrints, AShopRowPartThatIsNoNumberLeavesItsValueOutOfTheTotal) {
    // One unreadable part spoils the whole value of its row: the readable 10 of A1 is not printed
    // and not counted, so the total is the 5 of A2 alone.
    Store(306, 401,
          {{3061, DostHead()},
           {3062, DostRow("A1", "2", "10", "x", "0")},
           {3062, DostRow("A2", "1", "5", "0", "0")}});
    CloseBox();
    PrintShopGoodsMoneyReport(2026, 12, 12, 401);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Columns.at("Value"), (Strings{"", "5.00"}));
    EXPECT_EQ(shown_[0].Labels.at("SUMA"), "5.00 лв.");
    ASSERT_EQ(driver_.Messages().size(), 1u);
    // The head is row 1, so the first goods row, the one with the "x", is row 2.
    EXPECT_TRUE(Has(driver_.LastMessage(), "ред 2")) << driver_.LastMessage();
}

TEST_P(ShopAndWarrantyPrints, AShopDocumentWithoutRowsPrintsItsHead) {
    // A goods row with empty text counts as no row: nothing is printed in the columns and the
    // total is 0.00, but the report still opens with its head.
    Store(306, 402, {{3061, DostHead()}, {3062, ""}});
    PrintShopGoodsMoneyReport(2026, 12, 12, 402);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(shown_[0].Columns.at("NoMat").empty());
    EXPECT_EQ(shown_[0].Labels.at("SUMA"), "0.00 лв.");
    EXPECT_TRUE(Has(shown_[0].Pdf, "2 - Магазин Запад")) << shown_[0].Pdf;
}

// ---------------------------------------------------------------- warranty card

TEST_P(ShopAndWarrantyPrints, TheWarrantyCardHasOneLinePerPieceNumberedThroughTheCard) {
    // Supplies the text of the card's RSvText label for documents of kind 789.
    Setting(1, 703, 788, 58, "Гаранцията не покрива механични повреди.");
    // The rows mix several kinds with flagged and unflagged materials. M2 gets its three lines
    // from two rows of different kinds, 2 + 1. M3, M4 and M5 have no accepted flag and M9 is not
    // among the materials, so none of them gets a line.
    Store(789, 500,
          {{20, CardHead()},
           {66, Values(3, {{1, "0000000042"}, {2, "15.12.2026"}})},
           {22, CardRow("M1", "2.3")},
           {25, CardRow("M3", "5")},
           {27, CardRow("M2", "2")},
           {59, CardRow("M4", "1")},
           {97, CardRow("M2", "1")},
           {23, CardRow("M1", "1")},
           {22, CardRow("M5", "1")},
           {22, CardRow("M9", "1")}});
    PrintWarrantyCard(2026, 12, 789, 12, 500);
    ASSERT_EQ(shown_.size(), 1u);
    const Shown& s = shown_[0];
    EXPECT_EQ(s.Layout, "TfmGar_Karta");
    EXPECT_EQ(s.Title, "Гаранционна карта");
    // The numbering runs on from one material to the next: M2 starts at 4 and not again at 1.
    EXPECT_EQ(s.Columns.at("No"), (Strings{"1", "2", "3", "4", "5", "6"}));
    // No line of M1 comes after those of M2, although the row of kind 23 for M1 stands behind them
    // in the document.
    EXPECT_EQ(s.Columns.at("Text"),
              (Strings{"Прахосмукачка Вихър", "Прахосмукачка Вихър", "Прахосмукачка Вихър",
                       "Миксер Торнадо", "Миксер Торнадо", "Миксер Торнадо"}));
    // The card's number and date come from the row of kind 66, the client, address and invoice
    // number from the row of kind 20.
    EXPECT_EQ(s.Labels.at("NomerL"), "0000000042");
    EXPECT_EQ(s.Labels.at("DataL"), "oт 15.12.2026");
    EXPECT_EQ(s.Labels.at("KlientL"), "Клиент Алфа ООД");
    // Town and street are two separate lines of the head, joined here with one space.
    EXPECT_EQ(s.Labels.at("AdresL"), "Пловдив ул. Роза 5");
    EXPECT_EQ(s.Labels.at("FakturaL"), "0000000777");
    EXPECT_EQ(s.Labels.at("RSvText"), "Гаранцията не покрива механични повреди.");
    for (const char* t : {"ГАРАНЦИОННА КАРТА №", "0000000042", "Клиент Алфа ООД", "Миксер Торнадо",
                          "Гаранцията не покрива механични повреди."})
        EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    EXPECT_FALSE(Has(s.Pdf, "Кабел без гаранция"));
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ShopAndWarrantyPrints, TheProtocolHeadGivesTheClientAndNoTextSettingHidesItsLabel) {
    // Both a row of kind 20 and one of kind 96 are present, with different clients, so the checks
    // show which one wins: number, client and address are all taken from kind 96.
    Store(
        9716, 501,
        {{20, CardHead()},
         {96,
          Values(11, {{1, "П-0000009"}, {8, "Клиент Гама ЕТ"}, {9, "Русе"}, {10, "ул. Дунав 1"}})},
         {22, CardRow("M2", "1")}});
    PrintWarrantyCard(2026, 12, 9716, 12, 501);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Labels.at("FakturaL"), "П-0000009");
    EXPECT_EQ(shown_[0].Labels.at("KlientL"), "Клиент Гама ЕТ");
    EXPECT_EQ(shown_[0].Labels.at("AdresL"), "Русе ул. Дунав 1");
    // No text was set for this document's kind, so the label is switched off and not merely left
    // empty.
    EXPECT_EQ(shown_[0].Labels.at("RSvText"), "<off>");
    EXPECT_EQ(shown_[0].Columns.at("No"), Strings{"1"});
}

TEST_P(ShopAndWarrantyPrints, ACardWithoutFlaggedMaterialsOpensNothingAndSaysNothing) {
    // The quantities are above zero, so it is only the flags (0 for M3, 'Да' for M4) that leave
    // the card without lines. No answer to a box is prepared, as none may open.
    Store(788, 502, {{20, CardHead()}, {22, CardRow("M3", "4")}, {22, CardRow("M4", "1")}});
    PrintWarrantyCard(2026, 12, 788, 12, 502);
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(ShopAndWarrantyPrints, AQuantityBeyondTheCardsLimitIsRefusedWithAMessage) {
    // The row for M2 could be printed on its own, but the refusal covers the whole card: no
    // preview opens, not even for the valid row.
    Store(789, 503, {{20, CardHead()}, {22, CardRow("M2", "2")}, {22, CardRow("M1", "999999999")}});
    CloseBox();
    PrintWarrantyCard(2026, 12, 789, 12, 503);
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(driver_.Messages().size(), 1u);
    // The message gives the refused row, the third when the head is counted as the first, and the
    // limit of 10000.
    EXPECT_TRUE(Has(driver_.LastMessage(), "ред 3")) << driver_.LastMessage();
    EXPECT_TRUE(Has(driver_.LastMessage(), "10000")) << driver_.LastMessage();
}

TEST_P(ShopAndWarrantyPrints, TheRoutersWarrantyStepPrintsTheCardOnlyWithTheSettingOn) {
    Store(788, 504, {{20, CardHead()}, {22, CardRow("M1", "1")}});
    // With the setting off the step ends before its question, so there is neither a card nor a
    // message box.
    AskPrintWarrantyCard(2026, 12, 788, 12, 504);
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(driver_.Messages().empty());
    Setting(4, 802, 880, 853, "True");
    // The "Yes" must be waiting before the second call, since the question opens inside it and the
    // card is printed only after the answer.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    AskPrintWarrantyCard(2026, 12, 788, 12, 504);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Layout, "TfmGar_Karta");
    EXPECT_EQ(driver_.LastMessage(), "Желаете ли разпечатване на Гаранцинна карта?");
}

// ---------------------------------------------------------------- missing and router

TEST_P(ShopAndWarrantyPrints, AMissingDocumentSaysSoAndOpensNothing) {
    // Plain marks the kind of box the print uses. The shop reports show a plain one, the card one
    // that has a caption and has to be closed by a button.
    struct Case {
        const char* Name;
        std::function<void()> Print;
        bool Plain;
    };
    // The number 404 is not stored by this test, so each print looks for a document that is not
    // there.
    const Case cases[] = {
        {"306", [] { PrintShopGoodsMoneyReport(2026, 12, 12, 404); }, true},
        {"307", [] { PrintShopSalesInvoice(2026, 12, 12, 404); }, true},
        {"card", [] { PrintWarrantyCard(2026, 12, 789, 12, 404); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The driver keeps the messages of the earlier cases, so each case checks that exactly one
        // was added.
        const std::size_t before = driver_.Messages().size();
        // Only the box that is not plain needs a prepared press of OK.
        if (!c.Plain)
            CloseBox();
        c.Print();
        ASSERT_EQ(driver_.Messages().size(), before + 1);
        EXPECT_EQ(driver_.Messages().back().Text, "Документът не е намерен в SYS_VR!!!");
        EXPECT_EQ(driver_.Messages().back().Plain, c.Plain);
        if (!c.Plain) {
            EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
        }
    }
    EXPECT_TRUE(shown_.empty());
}

TEST_P(ShopAndWarrantyPrints, TheRouterReachesBothShopReports) {
    Store(306, 600, {{3061, DostHead()}, {3062, DostRow("A1", "1", "1", "0", "0")}});
    // A head of 17 lines cannot ask for the invoice, so document 307 adds one preview and the
    // total stays at two.
    Store(307, 601, {{3071, SalesHead(17)}, {3072, SalesRow("1001", "Хляб", "1", "12", "2")}});
    // The router gets a full date where the print functions take the year and month as separate
    // numbers.
    PrintPostedDocument(306, 0, "", core::EncodeDate(2026, 12, 15), 12, 600);
    PrintPostedDocument(307, 1, "", core::EncodeDate(2026, 12, 15), 12, 601);
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[0].Layout, "TMag_DostPrint");
    // The archive number ends with the number of the document asked for, which shows that each
    // call reached its own document and not just the right layout.
    EXPECT_EQ(shown_[0].Labels.at("ARHLabel"), "Арх.№12-600");
    EXPECT_EQ(shown_[1].Layout, "TMag_otchetfm");
    EXPECT_EQ(shown_[1].Labels.at("ARHLabel"), "Арх.№12-601");
}

// The tests above are written with TEST_P, and gtest runs those only for a suite that has been
// instantiated, so this line has to stay and name the fixture.
PELVA_BOTH_MODES(ShopAndWarrantyPrints);

} // namespace shop_and_warranty_prints_test
} // namespace printing
