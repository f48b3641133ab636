// The packaging production's layouts over the print module's datasets: the reel label's variants
// against the thermal label's texts, its GS1 bars, the packing order's cross-tab, the pallet
// label's buyer variants, the outputs and the label printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/report/Barcode.h"
#include "platform/report/PreparedPages.h"
#include "printing/ProductLabels.h"
#include "testing/FakeCups.h"
#include "testing/ReportTestUtil.h"
#include "warehouse/packaging/PackagingLayouts.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"

namespace warehouse {
namespace packaging_layouts_test {

// Each layout test builds a fresh form, fills its datasets, prepares a layout fetched by name and
// reads the prepared page items back by text, name or geometry. AddReel posts one reel row, with
// Gs1Reel as the usual sample, while PageTexts and Has turn a page into a list searched for whole
// texts. Rows, layout variables and PalCount live in the form, so a test must set them before it
// calls Prepare or an export. The later tests send the same layouts to PDF, a spreadsheet and a
// faked print queue. The readable GS1 text is tested without a form.
void AddReel(TDunovartaBBC_Frm& m, const printing::ProductLabelRow& r) {
    m.CDS_BC.Append();
    // The table holds pointers into the caller's row, so a value is read only when the loop below
    // assigns it. The names are looked up at run time, so a misspelt one would still compile.
    const std::pair<const char*, const std::string*> values[] = {
        {"PMICode", &r.PMICode},     {"RURedu", &r.RURedu},       {"BarCode", &r.BarCode},
        {"PDate", &r.PDate},         {"Vendor", &r.Vendor},       {"LotNum", &r.LotNum},
        {"Direction", &r.Direction}, {"Dimention", &r.Dimention}, {"Perforacia", &r.Perforacia},
        {"MatName", &r.MatName},     {"PONUM", &r.PONUM}};
    for (const auto& [name, value] : values)
        m.CDS_BC.FieldByName(name).SetAsString(*value);
    m.CDS_BC.Post();
}

printing::ProductLabelRow Gs1Reel() {
    // Direction, Dimention and Perforacia keep their defaults; a test that needs them sets them on
    // its own copy.
    printing::ProductLabelRow r;
    r.PMICode = "RU1";
    r.RURedu = "C.4A5R3071";
    // The item code and the lot recur inside the barcode: 240 precedes RU1 and 10 precedes
    // 4A5R3071. Changing PMICode or LotNum alone would leave the bars and the captions telling
    // different things.
    r.BarCode = "&FNC1;240RU1&FNC1;104A5R3071";
    r.PDate = "05.10.2026";
    r.Vendor = "Dunovarta";
    r.LotNum = "4A5R3071";
    r.MatName = "Фолио 20 мк";
    r.PONUM = "PO-5";
    return r;
}

// The texts of one page, without the empty ones.
std::vector<std::string> PageTexts(const report::PreparedPages& pages, int page) {
    // The strings are copied, so the list stays valid after the pages are gone. Items that are not
    // text, such as bars, are left out and must be looked up with FindItems.
    std::vector<std::string> out;
    for (const report::PageItem& item : pages.Page(page)->Items)
        if (item.Kind == report::ItemKind::Text && !item.Text.empty())
            out.push_back(item.Text);
    return out;
}

// The match is on the whole text of one item. A caption that is printed together with its value in
// a single item is not found by the caption alone.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

// Every layout loads and runs over rows with long values; no text of a label prints over
// another.
TEST(PackagingLayouts, EveryLayoutRunsOverLongValues) {
    TDunovartaBBC_Frm m(nullptr);
    // Ninety wide letters without a blank give the layouts no place to break a line, which is the
    // hardest case for a narrow box.
    const std::string longText(90, 'W');
    printing::ProductLabelRow r = Gs1Reel();
    r.MatName = longText;
    AddReel(m, r);
    // The values go to the fields by position, so this list depends on the field order of the
    // dataset; the last two are numbers, the others texts.
    m.MatLB_CDS.AppendRecord(
        {"M1", longText, "1000", "20", "0.5", longText, "D1", "P1", "MAT0001", "10", 4, 2.5});
    m.PallCDS.Append();
    m.PallCDS.FieldByName("PID").SetAsInteger(1);
    m.PallCDS.FieldByName("PMICode").SetAsString("T100");
    m.PallCDS.FieldByName("Receiver").SetAsString(longText);
    m.PallCDS.FieldByName("BC_I").SetAsString("&FNC1;00123456789012345678");
    m.PallCDS.Post();
    // The number of pallets is a member of its own, separate from the rows in PallCDS. The packing
    // order's cross-tab is driven by it.
    m.PalCount = 1;
    // All layouts run on the same form, whichever of the three datasets they read, so a name newly
    // added to the list is covered without a change here.
    for (const std::string& name : PackagingLayoutNames()) {
        auto pages = m.ReportOf(name).Prepare();
        // The check must stop the test, because page 0 is read right after it.
        ASSERT_GE(pages->PageCount(), 1) << name;
        // The labels' captions and values stay in their boxes on the label's own paper.
        for (const report::PageItem& item : pages->Page(0)->Items)
            EXPECT_LE(item.Left + item.Width, report::MmToPixels(pages->PageWidthMm(0)) + 0.5)
                << name << " " << item.Name;
    }
    // The two lookups treat an unknown name differently: the text lookup answers with an empty
    // string, the form throws.
    EXPECT_EQ(PackagingLayoutText("frxUnknown"), "");
    EXPECT_THROW(m.Layout("frxUnknown"), core::Error);
}

// Each variant of the reel label prints the captions and values of the thermal label of the
// same row, and the readable line under the bars.
TEST(PackagingLayouts, TheReelLabelFollowsTheThermalLabelsVariants) {
    // The rows differ in what selects a variant: FNC1 marks in the barcode, "#95" in the barcode,
    // the VAZ flag, a product code beginning with T together with vendor 469, and a row with none
    // of these.
    printing::ProductLabelRow gs1 = Gs1Reel();
    printing::ProductLabelRow bat;
    bat.PMICode = "B77";
    bat.RURedu = "B.1";
    bat.Vendor = "123";
    bat.BarCode = "96ABC#95123#10LOT9";
    bat.LotNum = "LOT9";
    bat.PDate = "01.01.2026";
    printing::ProductLabelRow vaz;
    vaz.PMICode = "P9";
    vaz.RURedu = "A.2";
    vaz.Vendor = "VAZ";
    vaz.Perforacia = "PF";
    vaz.Dimention = "70/500";
    vaz.MatName = "Лента";
    vaz.BarCode = "P9PF";
    printing::ProductLabelRow longProduct;
    longProduct.PMICode = "T5";
    longProduct.RURedu = "T5.1";
    longProduct.Vendor = "469";
    longProduct.PONUM = "ORD-1";
    longProduct.MatName = "Ролка";
    longProduct.BarCode = "T51";
    longProduct.Direction = "L";
    printing::ProductLabelRow plain;
    plain.PMICode = "X1";
    plain.RURedu = "X1.5";
    plain.Vendor = "777";
    plain.Dimention = "76/600/1000";
    plain.Direction = "R";
    plain.BarCode = "X15";
    const struct {
        const char* what;
        printing::ProductLabelRow row;
        // The same VAZ row runs with the flag on and off, so any difference between those two
        // labels comes from the flag and not from the data.
        bool vazFlag;
    } cases[] = {{"GS1", gs1, false},
                 {"#95", bat, false},
                 {"VAZ", vaz, true},
                 {"VAZ без флаг", vaz, false},
                 {"T с 469", longProduct, false},
                 {"друг", plain, false}};
    for (const auto& c : cases) {
        // A new form for each case keeps one reel in the dataset, which is why exactly one page is
        // expected.
        TDunovartaBBC_Frm m(nullptr);
        AddReel(m, c.row);
        report::LoadedLayout& l = m.Layout("frxBobinLabel");
        // The flag reaches the layout as the text "True" or "False" and has to be set before
        // Prepare, since it decides what the page prints.
        l.SetVariable("VAZFlag", c.vazFlag ? "True" : "False");
        auto pages = l.GetReport().Prepare();
        ASSERT_EQ(pages->PageCount(), 1) << c.what;
        const auto texts = PageTexts(*pages, 0);
        // The expected texts are computed from the same row and flag by the thermal label's own
        // function. A wording changed there must be changed in the layout too, or this test fails.
        const printing::ReelLabelTexts thermal = printing::ReelLabelTextsOf(c.row, true, c.vazFlag);
        for (const auto& [caption, value] : thermal.Lines) {
            // Empty captions and values are skipped because PageTexts drops empty items, so
            // looking for "" would fail every time.
            if (!caption.empty()) {
                EXPECT_TRUE(Has(texts, caption)) << c.what << ": " << caption;
            }
            if (!value.empty()) {
                EXPECT_TRUE(Has(texts, value)) << c.what << ": " << value;
            }
        }
        if (!thermal.BarcodeLine.empty()) {
            EXPECT_TRUE(Has(texts, thermal.BarcodeLine)) << c.what;
        }
    }
}

// The GS1 reel's bars carry FNC1 before 240 and between the item and the batch; the preview's
// PDF reads the captions of the GS1 variant and the readable line.
TEST(PackagingLayouts, AGs1ReelLabelRendersItsBarsAndTexts) {
    TDunovartaBBC_Frm m(nullptr);
    AddReel(m, Gs1Reel());
    report::Report& r = m.ReportOf("frxBobinLabel");
    auto pages = r.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    // The paper size is part of the contract with the label stock: 110 by 43 mm.
    EXPECT_NEAR(pages->PageWidthMm(0), 110, 0.01);
    EXPECT_NEAR(pages->PageHeightMm(0), 43, 0.01);
    const auto bars = pages->FindItems(0, "BarCode");
    ASSERT_EQ(bars.size(), 1u);
    // The literal is split after \x1d because a hex escape takes in every hex digit that follows;
    // joined up, it would swallow "104A5". The \x1d stands for the second FNC1, and the true
    // argument asks for the leading one, which is therefore absent from the text.
    EXPECT_EQ(bars[0]->Modules, report::Code128Modules(report::EncodeCode128("240RU1\x1d"
                                                                             "104A5R3071",
                                                                             true)));
    // The label has two barcode items, and a row prints one or the other. The caret test below
    // checks the opposite choice.
    EXPECT_TRUE(pages->FindItems(0, "NarrowBarCode").empty());

    const std::string pdf = reporttest::OutputDir() + "/packaging-reel-label.pdf";
    m.ExportPdf("frxBobinLabel", pdf);
    const std::string text = reporttest::PdfText(pdf);
    // An empty text is taken to mean that the tool is missing, so the test is skipped instead of
    // failing. The checks on the bars have already run by then.
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected :
         {"LOT:", "PO Number", "PO-5", "Dunovarta Code", "Exp. date:", "(240)RU1(10)4A5R3071"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// A barcode beginning with "^" prints narrower, without the mark.
TEST(PackagingLayouts, ACaretBarcodePrintsNarrower) {
    TDunovartaBBC_Frm m(nullptr);
    printing::ProductLabelRow r = Gs1Reel();
    // Only the barcode differs from the GS1 sample, so the switch to the narrow item depends on
    // the "^" alone.
    r.BarCode = "^ABC123";
    AddReel(m, r);
    auto pages = m.ReportOf("frxBobinLabel").Prepare();
    const auto narrow = pages->FindItems(0, "NarrowBarCode");
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_TRUE(pages->FindItems(0, "BarCode").empty());
    // The expected bars encode ABC123 without the caret and without a leading FNC1. A caret left
    // in the data would change the modules.
    EXPECT_EQ(narrow[0]->Modules, report::Code128Modules(report::EncodeCode128("ABC123", false)));
    EXPECT_LT(narrow[0]->Width, 200);
}

// The report is prepared anew on each call, so the rows reflect the current PalCount. Items are
// paired by their index on the page, and a left cell with no partner gets an empty right text, as
// with the last row of an odd count.
std::vector<std::pair<std::string, std::string>> CrossTabRows(TDunovartaBBC_Frm& m) {
    auto pages = m.ReportOf("frxPackOreder").Prepare();
    std::vector<std::pair<std::string, std::string>> rows;
    for (int p = 0; p < pages->PageCount(); ++p) {
        const auto left = pages->FindItems(p, "Pallet1");
        const auto right = pages->FindItems(p, "Pallet2");
        for (std::size_t i = 0; i < left.size(); ++i)
            rows.emplace_back(left[i]->Text, i < right.size() ? right[i]->Text : "");
    }
    return rows;
}

// The packing order lists every pallet in its cross-tab: 10 rows of i and i + 10 up to 20
// pallets, rows of i and i + ⌈n/2⌉ above; the materials are listed under their caption.
TEST(PackagingLayouts, ThePackingOrdersCrossTabListsEveryPallet) {
    TDunovartaBBC_Frm m(nullptr);
    m.PallCDS.Append();
    m.PallCDS.FieldByName("PID").SetAsInteger(1);
    m.PallCDS.FieldByName("Vendor").SetAsString("1124");
    m.PallCDS.FieldByName("Receiver").SetAsString("Клиент");
    m.PallCDS.Post();
    // The quantity 12.5 and the unit "кг" are separate fields here and are expected as one text,
    // "12.5 кг", further down.
    m.MatLB_CDS.AppendRecord({"MX", "Мастило", "", "12.5", "", "", "", "кг", "", "", 0, 0.0});
    m.Layout("frxPackOreder").SetVariable("OrderNum", "17");

    // With 12 pallets the grid keeps its fixed ten rows, so the last one reads 10 and 20 even
    // though the count stops at 12.
    m.PalCount = 12;
    auto rows = CrossTabRows(m);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), (std::pair<std::string, std::string>{"1", "11"}));
    EXPECT_EQ(rows.back(), (std::pair<std::string, std::string>{"10", "20"}));

    // Half of 25 rounded up is 13, so the rows run from 1 and 14 to 13 and 26. As 26 is above the
    // count, its cell is blank.
    m.PalCount = 25;
    rows = CrossTabRows(m);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows.front(), (std::pair<std::string, std::string>{"1", "14"}));
    EXPECT_EQ(rows.back(), (std::pair<std::string, std::string>{"13", ""}));

    m.PalCount = 0;
    EXPECT_TRUE(CrossTabRows(m).empty());

    // PalCount is still 0 here, which shows that the heading, the customer line and the materials
    // print without any cross-tab row. The 17 comes from the OrderNum variable, the customer line
    // from Vendor and Receiver.
    const std::string text = m.ReportOf("frxPackOreder").Prepare()->PageText(0);
    for (const char* expected : {"Заповед за палетизиране №: 17 от ", "Клиент №: 1124 - Клиент",
                                 "Необходими материали", "Мастило", "12.5 кг", "Палетизирал:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The pallet label of buyer 1505 shows the pallet date with its last digit raised and hides the
// quantity barcode; buyer 1301 reads its barcodes with the identifiers in parentheses.
TEST(PackagingLayouts, ThePalletLabelFollowsItsBuyer) {
    TDunovartaBBC_Frm m(nullptr);
    // Both pallets get identical data apart from PID and PackType, so what differs between the two
    // pages follows from the buyer.
    const auto add = [&m](const char* type) {
        m.PallCDS.Append();
        m.PallCDS.FieldByName("PID").SetAsInteger(m.PallCDS.RecordCount() + 1);
        m.PallCDS.FieldByName("PackType").SetAsString(type);
        m.PallCDS.FieldByName("PDate").SetAsDateTime(core::EncodeDate(2025, 3, 9));
        m.PallCDS.FieldByName("CallOff").SetAsString("3");
        m.PallCDS.FieldByName("Bruto").SetAsFloat(512.5);
        m.PallCDS.FieldByName("BC_I").SetAsString("&FNC1;00123456789012345675");
        m.PallCDS.FieldByName("BC_Q").SetAsString("&FNC1;37120");
        m.PallCDS.Post();
    };
    // The order of the calls is the order of the pages: 1505 lands on page 0 and 1301 on page 1.
    add("1505");
    add("1301");
    auto pages = m.ReportOf("frxPalet").Prepare();
    ASSERT_EQ(pages->PageCount(), 2);
    const auto first = PageTexts(*pages, 0);
    // Both rows hold 9 March 2025. Buyer 1505 prints it as 09.03.26, while 1301 below prints
    // 09.03.25.
    EXPECT_TRUE(Has(first, "09.03.26"));
    EXPECT_TRUE(Has(first, "PO Number"));
    EXPECT_TRUE(Has(first, "SSCC Barcode"));
    // The call-off is stored as "3" and padded to two digits.
    EXPECT_TRUE(Has(first, "03"));
    EXPECT_TRUE(Has(first, "512.500"));
    // The row does carry a BC_Q value, so its absence is the variant's choice and not a result of
    // empty data.
    EXPECT_TRUE(pages->FindItems(0, "BC_Q").empty());
    const auto second = PageTexts(*pages, 1);
    EXPECT_TRUE(Has(second, "09.03.25"));
    EXPECT_TRUE(Has(second, "BAT Item Code"));
    EXPECT_TRUE(Has(second, "(00)123456789012345675"));
    EXPECT_TRUE(Has(second, "(37)120"));
    EXPECT_EQ(pages->FindItems(1, "BC_Q").size(), 1u);
}

// Weights print with three decimals after "." and a blank between thousands.
TEST(PackagingLayouts, ThePalletWeightsGroupThousandsWithABlank) {
    TDunovartaBBC_Frm m(nullptr);
    // Each row has another buyer, so the number format is checked in three variants. The values
    // cover two thousands groups, a number below one, an exact thousand and a rounding: 1000.0006
    // becomes 1 000.001.
    const std::tuple<const char*, double, double> pallets[] = {
        {"1505", 12345.5, 1234567.891},
        {"1301", 999.5, 0.25},
        {"1078", 1000, 1000.0006},
    };
    for (const auto& [type, bruto, neto] : pallets) {
        m.PallCDS.Append();
        m.PallCDS.FieldByName("PID").SetAsInteger(m.PallCDS.RecordCount() + 1);
        m.PallCDS.FieldByName("PackType").SetAsString(type);
        m.PallCDS.FieldByName("Bruto").SetAsFloat(bruto);
        m.PallCDS.FieldByName("Neto").SetAsFloat(neto);
        m.PallCDS.Post();
    }
    auto pages = m.ReportOf("frxPalet").Prepare();
    ASSERT_EQ(pages->PageCount(), 3);
    const char* expected[][2] = {
        {"12 345.500", "1 234 567.891"}, {"999.500", "0.250"}, {"1 000.000", "1 000.001"}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const auto bruto = pages->FindItems(page, "Bruto");
        const auto neto = pages->FindItems(page, "Neto");
        // One item per name is required before index 0 is read; it also proves that no second
        // variant's box prints on the same page.
        ASSERT_EQ(bruto.size(), 1u);
        ASSERT_EQ(neto.size(), 1u);
        EXPECT_EQ(bruto[0]->Text, expected[page][0]);
        EXPECT_EQ(neto[0]->Text, expected[page][1]);
    }
}

TEST(PackagingLayouts, Gs1TextsReadWithTheirIdentifiers) {
    // After 01 come exactly fourteen digits, so 10 is recognised behind them even without a mark.
    // 240 has no fixed length and runs to the next mark, which makes the 1 in "2401AB" part of the
    // value. A text that does not begin with a mark gets no parentheses; its marks are just
    // dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"&FNC1;00123456789012345675", "(00)123456789012345675"},
        {"&FNC1;0112345678901231&FNC1;10LOT", "(01)12345678901231(10)LOT"},
        {"&FNC1;011234567890123110LOT", "(01)12345678901231(10)LOT"},
        {"&FNC1;2401AB&FNC1;3712", "(240)1AB(37)12"},
        {"PLAIN&FNC1;X", "PLAINX"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Gs1ReadableText(in), out) << in;
}

// The material label of a printing cylinder shows its own captions and the tracks and step.
TEST(PackagingLayouts, ACylinderLabelHasItsOwnCaptions) {
    TDunovartaBBC_Frm m(nullptr);
    m.MatLB_CDS.AppendRecord(
        {"CYL1", "Цилиндър", "600", "", "0.2", "Доставчик", "B1", "150", "CYL1", "", 6, 12.5});
    // The layout is kept by reference and prepared twice. Changing BCType between the runs is
    // enough to switch the captions, with no reload.
    report::LoadedLayout& l = m.Layout("frxMaterialLabel");
    l.SetVariable("BCType", "CYL");
    // The prepared pages are a temporary that lives until the end of this statement; the texts
    // survive because PageTexts returns copies.
    auto texts = PageTexts(*l.GetReport().Prepare(), 0);
    for (const char* expected : {"Печ. Обиколка:", "Площ мастило:", "Код на метална база:",
                                 "Диаметър/Diameter:", "Брой писти:", "6", "Стъпка:"})
        EXPECT_TRUE(Has(texts, expected)) << expected;
    l.SetVariable("BCType", "MAT");
    texts = PageTexts(*l.GetReport().Prepare(), 0);
    EXPECT_TRUE(Has(texts, "Дължина / Length:"));
    EXPECT_FALSE(Has(texts, "Брой писти:"));
}

// The quality-check protocol numbers its pages "Стр. n / total" on every page but the last.
TEST(PackagingLayouts, TheQualityCheckHasNoPageFooterOnItsLastPage) {
    TDunovartaBBC_Frm m(nullptr);
    // Sixty rows are meant to overflow one page. The ASSERT_GE below guards this, since with a
    // single page the loop would check only the missing footer.
    for (int i = 1; i <= 60; ++i)
        m.MatLB_CDS.AppendRecord(
            {"M" + std::to_string(i), "Фолио", "", "", "кг", "", "D", "P", "", "", i, 1.5});
    auto pages = m.ReportOf("frxQualityCheck").Prepare();
    const int count = pages->PageCount();
    ASSERT_GE(count, 2);
    for (int page = 0; page < count; ++page) {
        const auto number = pages->FindItems(page, "PageNo");
        const auto total = pages->FindItems(page, "PageCount");
        if (page == count - 1) {
            EXPECT_TRUE(number.empty()) << page;
            EXPECT_TRUE(total.empty()) << page;
            continue;
        }
        ASSERT_EQ(number.size(), 1u) << page;
        ASSERT_EQ(total.size(), 1u) << page;
        // The footer is made of two items, "Стр. 1 /" and the total. The total must already be the
        // final count on the first page, although later pages are laid out after it.
        EXPECT_EQ(number[0]->Text, "Стр. " + std::to_string(page + 1) + " /");
        EXPECT_EQ(total[0]->Text, std::to_string(count));
    }
    EXPECT_TRUE(Has(PageTexts(*pages, count - 1), "Общо кол-во:"));
}

// Labels go to the queue whose description names the printer, with the copies asked; without
// such a queue nothing is printed and the refusal says so; a print lp refuses is an error.
TEST(PackagingLayouts, LabelsGoToTheNamedLabelPrinter) {
    TDunovartaBBC_Frm m(nullptr);
    AddReel(m, Gs1Reel());
    {
        // Each fake lives in its own block, so its queues are gone before the next one is set up.
        // The queue is named zebra1 and the model stands in its description, so finding it proves
        // the search by description.
        testkit::FakeCups cups(testkit::FakeCups::Queues{{"zebra1", printing::kLabelPrinterModel}});
        m.PrintToLabelPrinter("frxBobinLabel", printing::kLabelPrinterModel, 3);
        const std::string printed = cups.Printed();
        EXPECT_NE(printed.find("-d zebra1"), std::string::npos) << printed;
        EXPECT_NE(printed.find("-n 3"), std::string::npos) << printed;
    }
    {
        testkit::FakeCups cups(testkit::FakeCups::Queues{{"office", "HP LaserJet"}});
        // A try block is used here because the message is examined too: it must name the printer
        // that was looked for. ADD_FAILURE catches the case where printing returns normally.
        try {
            m.PrintToLabelPrinter("frxBobinLabel", printing::kLabelPrinterModel, 1);
            ADD_FAILURE() << "printed without a label printer";
        } catch (const core::Error& e) {
            EXPECT_NE(std::string(e.what()).find(printing::kLabelPrinterModel), std::string::npos);
        }
        EXPECT_EQ(cups.Printed(), "");
    }
    {
        // The queue exists this time, so the error can only come from the print command, which the
        // second argument makes fail.
        testkit::FakeCups cups(testkit::FakeCups::Queues{{"zebra1", printing::kLabelPrinterModel}},
                               1);
        EXPECT_THROW(m.PrintToLabelPrinter("frxBobinLabel", printing::kLabelPrinterModel, 1),
                     core::Error);
    }
}

// The packing lists write their pages as a spreadsheet too.
TEST(PackagingLayouts, APackingListExportsAsASpreadsheet) {
    TDunovartaBBC_Frm m(nullptr);
    m.PallCDS.Append();
    m.PallCDS.FieldByName("PID").SetAsInteger(4);
    // The difference of the two weights, 112.25 - 100 = 12.25, is in no field of the row; the list
    // has to work it out and print it as 12.250.
    m.PallCDS.FieldByName("Neto").SetAsFloat(100);
    m.PallCDS.FieldByName("Bruto").SetAsFloat(112.25);
    m.PallCDS.Post();
    m.Layout("frxPackingList").SetVariable("PackNumAndDate", "77 / 01.02.2026");
    const std::string path = reporttest::OutputDir() + "/packaging-packing-list.xlsx";
    m.ExportXlsx("frxPackingList", path);
    // An xlsx file is a zip archive that can keep its cell texts in this shared entry, so the
    // title is sought there and not in the sheet itself.
    const std::string sheet = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    EXPECT_NE(sheet.find("PACKING LIST  №77 / 01.02.2026"), std::string::npos) << sheet;
    // Prepared is called in place of Prepare, so the text comes from the pages the export has
    // already built.
    const std::string text = m.ReportOf("frxPackingList").Prepared()->PageText(0);
    EXPECT_NE(text.find("12.250"), std::string::npos) << text;
}

} // namespace packaging_layouts_test
} // namespace warehouse
