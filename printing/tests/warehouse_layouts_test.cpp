// The layouts of the warehouse documents over rows the print procedures would give them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "printing/WarehouseLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace warehouse_layouts_test {

// Fills the datasets of print forms with a handful of rows in memory, previews the forms and
// compares the printed items and the PDF text with expected strings. A test makes a form, creates
// its tables, posts a head and rows and calls PreviewDocument, after which the fixture's preview_
// holds the pages to look at. The conversion protocol differs: its table is already open once the
// form is made. Settings and session data live outside the forms, so a test writes them before it
// makes the form that depends on them.
struct Row {
    std::string NoMat, NameMat;
    double Amount, Price;
    // The default is the warehouse that Iskane puts in its head, so rows that don't name a
    // warehouse belong to the printed request.
    std::string Skl = "1";
    int SarN = 0;
};

// The caller names the measure field because the datasets spell it differently: "Mesure" in the
// issue request and the transfer receipt, "Measure" in the receipt. withSkl is set for the issue
// request alone, the one form here whose rows are given a warehouse and an order number.
void FillRows(data::MemTable& t, const std::vector<Row>& rows, const char* measure,
              bool withSkl = false) {
    for (const Row& r : rows) {
        t.Append();
        t.FieldByName("NoMat").SetValue(r.NoMat);
        t.FieldByName("NameMat").SetValue(r.NameMat);
        t.FieldByName(measure).SetValue(std::string("бр."));
        t.FieldByName("Amount").SetValue(r.Amount);
        t.FieldByName("Price").SetValue(r.Price);
        // Value is stored as a finished product, so a price of 0 also gives a value of 0. Over
        // kRows the values are 10, 7 and 30, together 47: the text row adds its 7 to the total
        // although its figures print empty.
        t.FieldByName("Value").SetValue(r.Amount * r.Price);
        if (withSkl) {
            t.FieldByName("PrNoSkl").SetValue(r.Skl);
            t.FieldByName("SarN").SetValue(r.SarN);
        }
        t.Post();
    }
}

// Gives the expected wording by sending the total, as text with two decimals ("47.00"), through
// the same conversion function. The tests therefore check that the right total reaches the label,
// not how the words are spelled.
std::string Words(double total) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", total);
    std::string w;
    common::AmountInWords(buf, "1", w);
    return w;
}

// Two coded rows (2 x 5.00 and 3 x 10.00, together 40.00) and a text row without a code.
const std::vector<Row> kRows = {{"1001", "Болт М8", 2, 5},
                                {"", "Забележка: доставка до обекта", 7, 1},
                                {"1002", "Гайка М8", 3, 10}};

class WarehouseLayouts : public layouttest::LayoutTest {
protected:
    // Joins the text of all pages, so a search doesn't depend on the page a text falls on. It
    // exports the current preview_, so a preview has to come first.
    std::string PdfText(const std::string& name) {
        std::string all;
        for (const std::string& p : PdfPages(*preview_, name))
            all += p;
        return all;
    }

    // The issue request of warehouse 1 over rows.
    auto Iskane(const std::vector<Row>& rows) {
        auto l = ui::MakeForm<TFormPrintIskane>();
        // The tables have to exist before the first Append.
        l->CreateTables();
        l->HeadCDS.Append();
        l->HeadCDS.FieldByName("NomDoc").SetValue(std::string("0000000077"));
        l->HeadCDS.FieldByName("Date").SetValue(std::string("15.12.2026"));
        l->HeadCDS.FieldByName("PolNameZve").SetValue(std::string("Цех 2"));
        l->HeadCDS.FieldByName("PolMol").SetValue(std::string("Петър Иванов"));
        // This number picks the rows to print: those whose PrNoSkl is "1" appear and those of
        // other warehouses are left out.
        l->HeadCDS.FieldByName("PrNoSkl").SetValue(std::string("1"));
        l->HeadCDS.Post();
        FillRows(l->BodyCDS, rows, "Mesure", true);
        return l;
    }
};

TEST_P(WarehouseLayouts, TheIssueRequestPrintsTheRowsOfItsWarehouseInTheirOrder) {
    std::vector<Row> rows = kRows;
    // The order numbers run against the order of insertion, so a layout that printed the rows as
    // inserted would give 1001 first instead of 1002.
    rows[0].SarN = 3;
    rows[1].SarN = 2;
    rows[2].SarN = 1;
    // A row of warehouse 2 with order number 0 would come first on the page if the warehouse were
    // not filtered.
    rows.push_back({"2001", "Друг склад", 1, 99, "2", 0});
    auto l = Iskane(rows);
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "NameMat"),
              (std::vector<std::string>{"Гайка М8", "Забележка: доставка до обекта", "Болт М8"}));
    // The row without a code prints no figures.
    EXPECT_EQ(Texts(*preview_, 0, "AmountE"), (std::vector<std::string>{"3.00", "", "2.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "PriceE"), (std::vector<std::string>{"10.00", "", "5.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "ValueE"), (std::vector<std::string>{"30.00", "", "10.00"}));
    const std::string pdf = PdfText("iskane");
    for (const char* t : {"Искане", "за отпускане на материали (стоки)", "0000000077", "Цех 2",
                          "Петър Иванов", "Поискал :", "Краен получател"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;
    EXPECT_EQ(pdf.find("Друг склад"), std::string::npos);
    EXPECT_EQ(l->Caption(), "Искане за разход - печат");
}

TEST_P(WarehouseLayouts, TheIssueRequestWordsLabelFollowsItsSettings) {
    // One combination of settings with the label it should give. Off68 "True" replaces the words
    // with Text67 in the size Size69; Keep3025 "True" leaves the bare caption.
    struct Case {
        const char* Name;
        const char* Off68;
        const char* Text67;
        const char* Size69;
        const char* Keep3025;
        bool ZeroTotal;
        std::string Want;
        int WantSize; // 0: not checked
    };
    // The words are those of 47, the sum of the three values. An empty replacement text leaves the
    // bare "СЛОВОМ", and a size that is not a number ends as 6.
    const Case cases[] = {
        {"words", "False", "", "", "False", false, "СЛОВОМ: " + Words(47), 0},
        {"zero total", "False", "", "", "False", true, "", 0},
        {"replaced, empty text", "True", "", "", "False", false, "СЛОВОМ", 0},
        {"replaced", "True", "Платимо до 7 дни", "9", "False", false, "Платимо до 7 дни", 9},
        {"replaced, bad size", "True", "Платимо до 7 дни", "голям", "False", false,
         "Платимо до 7 дни", 6},
        {"kept by 3025", "False", "", "", "True", false, "СЛОВОМ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All four settings are written in each round, so that no value from the case before
        // decides the next one.
        common::SetNastr(1, 703, 788, 68, c.Off68);
        common::SetNastr(1, 703, 788, 67, c.Text67);
        common::SetNastr(1, 703, 788, 69, c.Size69);
        common::SetNastr(1, 703, 789, 3025, c.Keep3025);
        std::vector<Row> rows = kRows;
        // Zero prices make the values zero through FillRows, while the rows and their quantities
        // stay. The total is then 0 and the label prints empty.
        if (c.ZeroTotal)
            for (Row& r : rows)
                r.Price = 0;
        auto l = Iskane(rows);
        ASSERT_TRUE(l->PreviewDocument());
        // The label is looked up on the last page, and it must occur there exactly once.
        const auto items = preview_->FindItems(preview_->PageCount() - 1, "QRLabel16");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->Text, c.Want);
        if (c.WantSize) {
            EXPECT_EQ(items[0]->Font.Size, c.WantSize);
        }
    }
}

TEST_P(WarehouseLayouts, TheIssueRequestShowsLogoTwoOnlyWhenAskedAndPresent) {
    const std::string bmp = dir_.File("logo2.bmp");
    WriteBmp(bmp);
    // The session keeps the picture as the bytes of its file, so the file is read back in binary
    // mode, which leaves line-end bytes untouched.
    std::ifstream in(bmp, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    struct Case {
        const char* Flag73;
        bool HasLogo;
        bool Want;
    };
    // The logo needs both conditions: the setting "True" and some bytes in the session. The other
    // two cases each take one of them away.
    for (const Case& c :
         {Case{"True", true, true}, Case{"True", false, false}, Case{"False", true, false}}) {
        SCOPED_TRACE(std::string(c.Flag73) + (c.HasLogo ? " with logo" : " without"));
        common::SetNastr(1, 703, 788, 73, c.Flag73);
        common::CurrentSession().Logo2 = c.HasLogo ? bytes : std::string();
        auto l = Iskane(kRows);
        // The width is taken before the preview because the preview narrows the text to make room
        // for the logo.
        const int hdWidth = l->HDText.Width();
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_EQ(preview_->FindItems(0, "Logo").size(), c.Want ? 1u : 0u);
        if (c.Want) {
            // The logo's right edge lies 5 units inside the right edge of the frame. The heading
            // text gives up the logo's width and another 5: a text 300 wide beside a logo of 80
            // would become 215.
            EXPECT_EQ(l->Logo.Left() + l->Logo.Width(),
                      l->QRShape11.Left() + l->QRShape11.Width() - 5);
            EXPECT_EQ(l->HDText.Width(), hdWidth - 5 - l->Logo.Width());
        }
    }
}

TEST_P(WarehouseLayouts, TheTransferReceiptNumbersItsRowsAndWritesTheTotalInWords) {
    auto l = ui::MakeForm<TFormPrintPrem>();
    l->CreateTables();
    l->DETTb.Append();
    l->DETTb.FieldByName("NomDoc").SetValue(std::string("0000000012"));
    l->DETTb.FieldByName("PrNameSkl").SetValue(std::string("Централен склад"));
    l->DETTb.FieldByName("PolNameZve").SetValue(std::string("Магазин 3"));
    l->DETTb.Post();
    FillRows(l->MATTb, kRows, "Mesure");
    ASSERT_TRUE(l->PreviewDocument());
    // The text row takes number 2 although its value prints empty, so numbering doesn't depend on
    // a material code.
    EXPECT_EQ(Texts(*preview_, 0, "NRed"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Texts(*preview_, 0, "Stoinost"), (std::vector<std::string>{"10.00", "", "30.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "SumStoinost"), std::vector<std::string>{"47.00"});
    EXPECT_EQ(Texts(*preview_, 0, "QRLabel40"), std::vector<std::string>{"СЛОВОМ: " + Words(47)});
    // Printed from the preview: the same numbers.
    const auto printed = l->QuickRep1.Prepare();
    EXPECT_EQ(Texts(*printed, 0, "NRed"), (std::vector<std::string>{"1", "2", "3"}));
    const std::string pdf = PdfText("prem");
    for (const char* t : {"СКЛАДОВА РАЗПИСКА", "Склад - отправител:", "Централен склад",
                          "Магазин 3", "Забележка: доставка до обекта"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;

    // A zero total and a hidden total leave the words empty.
    l->MATTb.First();
    // Value alone is set to 0; quantities and prices stay. The second preview of the same form
    // must therefore sum the values anew instead of keeping the 47 or multiplying quantity by
    // price.
    while (!l->MATTb.Eof()) {
        l->MATTb.Edit();
        l->MATTb.FieldByName("Value").SetValue(0.0);
        l->MATTb.Post();
        l->MATTb.Next();
    }
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "QRLabel40"), std::vector<std::string>{""});
}

TEST_P(WarehouseLayouts, TheReceiptNumbersItsRowsFromOneInEveryRun) {
    auto l = ui::MakeForm<TSklRazRUF>();
    l->CreateTables();
    l->SROCDS.Append();
    l->SROCDS.FieldByName("NDoc").SetValue(std::string("0000000005"));
    l->SROCDS.FieldByName("DostName").SetValue(std::string("Доставчик ЕООД"));
    l->SROCDS.FieldByName("SklName").SetValue(std::string("Склад Суровини"));
    l->SROCDS.Post();
    FillRows(l->SRCDS, kRows, "Measure");
    // The caption is set from outside, before the preview, and the PDF check below expects to find
    // it on the page.
    l->SRKindL.SetCaption("за приемане на ММП");
    ASSERT_TRUE(l->PreviewDocument());
    const std::vector<std::string> numbers{"1", "2", "3"};
    EXPECT_EQ(Texts(*preview_, 0, "Nred"), numbers);
    // Preparing the same report again must restart the counter. A counter carried over from the
    // preview would print 4, 5, 6.
    for (int run = 0; run < 2; ++run) {
        const auto printed = l->SklRazQR.Prepare();
        EXPECT_EQ(Texts(*printed, 0, "Nred"), numbers) << run;
    }
    EXPECT_EQ(Texts(*preview_, 0, "NameMat")[1], "Забележка: доставка до обекта");
    EXPECT_EQ(Texts(*preview_, 0, "AmountE"), (std::vector<std::string>{"2.00", "", "3.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "PriceE"), (std::vector<std::string>{"5.00", "", "10.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "SumSt"), std::vector<std::string>{"47.00"});
    // The receipt has its own "СЛОВОМ:" caption: the words come without the prefix.
    EXPECT_EQ(Texts(*preview_, 0, "SlovL"), std::vector<std::string>{Words(47)});
    const std::string pdf = PdfText("sklraz");
    for (const char* t :
         {"СКЛАДОВА РАЗПИСКА", "за приемане на ММП", "СЛОВОМ:", "Доставчик ЕООД", "Склад Суровини"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;
}

TEST_P(WarehouseLayouts, TheReceiptHidesTheWordsWhenPricesAreHidden) {
    // With this setting the words are missing as an item, which differs from the transfer
    // receipt's zero total, where the label is there with empty text.
    common::SetNastr(1, 703, 789, 302, "True");
    auto l = ui::MakeForm<TSklRazRUF>();
    l->CreateTables();
    FillRows(l->SRCDS, kRows, "Measure");
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_TRUE(preview_->FindItems(0, "SlovL").empty());
}

TEST_P(WarehouseLayouts, TheAccountingNotePrintsItsEntries) {
    auto l = ui::MakeForm<TMOfm>();
    l->CreateTables();
    l->SROTb.Append();
    l->SROTb.FieldByName("NDoc").SetValue(std::string("0000000031"));
    l->SROTb.FieldByName("Data").SetValue(std::string("15.12.2026"));
    l->SROTb.Post();
    struct Entry {
        int No;
        const char* Text;
        const char* Debit;
        const char* Kredit;
        double Suma;
    };
    for (const Entry& x : {Entry{1, "Начисляване на заплати", "604", "421", 1200.5},
                           Entry{2, "Осигуровки", "605", "461", 210}}) {
        l->SRTb.Append();
        l->SRTb.FieldByName("Nomer").SetValue(x.No);
        l->SRTb.FieldByName("Osnovanie").SetValue(std::string(x.Text));
        l->SRTb.FieldByName("Debit").SetValue(std::string(x.Debit));
        l->SRTb.FieldByName("Kredit").SetValue(std::string(x.Kredit));
        l->SRTb.FieldByName("Suma").SetValue(x.Suma);
        l->SRTb.Post();
    }
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "Debit"), (std::vector<std::string>{"604", "605"}));
    // Thousands are separated by a space and two decimals are filled in: 1200.5 prints as "1
    // 200.50".
    EXPECT_EQ(Texts(*preview_, 0, "Suma"), (std::vector<std::string>{"1 200.50", "210.00"}));
    const std::string pdf = PdfText("mo");
    for (const char* t : {"СЧЕТОВОДНА СПРАВКА", "0000000031", "Начисляване на заплати",
                          "Да се запише за:", "Съставил"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;
}

TEST_P(WarehouseLayouts, TheConversionProtocolIsReadyForRowsAndPrintsWithoutThem) {
    // The firm's name has to be in the session before the form is made, since the caption is
    // checked before any preview.
    common::CurrentSession().FirmData["f_text"] = "Пелва Фирма АД";
    auto l = ui::MakeForm<TPremCodePfm>();
    ASSERT_TRUE(l->PrnCDS.Active());
    EXPECT_EQ(l->PrnCDS.RecordCount(), 0);
    EXPECT_EQ(l->F_TExt.Caption(), "Пелва Фирма АД");
    // A preview without rows must still succeed and open one window. The row posted afterwards
    // appears because the same form is previewed again.
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(previews_, 1);
    l->PrnCDS.Append();
    l->PrnCDS.FieldByName("OtKod").SetValue(std::string("1001"));
    l->PrnCDS.FieldByName("OtKol").SetValue(4.0);
    l->PrnCDS.FieldByName("KumKod").SetValue(std::string("2002"));
    l->PrnCDS.FieldByName("kumKol").SetValue(2.0);
    l->PrnCDS.Post();
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "KumKod"), std::vector<std::string>{"2002"});
    EXPECT_NE(PdfText("premcode").find("ШИФЪР В ШИФЪР"), std::string::npos);
}

// TEST_P bodies run only when their suite is instantiated, which this line does for the tests
// above.
PELVA_BOTH_MODES(WarehouseLayouts);

} // namespace warehouse_layouts_test
} // namespace printing
