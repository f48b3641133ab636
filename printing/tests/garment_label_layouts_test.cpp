// The garment labels and the issue request's label on their own pages: each page, and the PDF
// page made of it, has the size of its label, and a care label of a 40-character name with every
// size and a long composition keeps each text in its box, clear of the size captions.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "platform/report/LayoutFile.h"
#include "platform/report/Output.h"
#include "platform/report/TextFit.h"
#include "printing/GarmentLabelLayouts.h"
#include "printing/GarmentLabelSizes.h"
#include "printing/TPrnSabreluLabel_Frm.h"
#include "testing/LayoutOverlaps.h"

namespace printing {
namespace garment_label_layouts_test {

// Page items are measured in pixels at 96 to the inch and page sizes in millimetres, so every
// comparison between the two divides by this factor. A 40 mm wide label is about 151.2 pixels.
constexpr double kPixelsPerMm = 96 / 25.4;

// Loads the named layout, sets its variables and returns the prepared pages. The layout sits in a
// function static, so it outlives the call, but the next call destroys it when it assigns the new
// one: finish with one result before asking for another.
std::shared_ptr<report::PreparedPages> Filled(const char* form) {
    static std::unique_ptr<report::LoadedLayout> layout;
    layout = report::LoadLayout(GarmentLabelLayoutText(form), {}, form);
    report::LoadedLayout& l = *layout;
    // Only this form takes the bare sizes, because it prints its own captions above them (BG, D,
    // USA, GB, E-I). For code ABCDEFG12344 the D size is then "36", while the other forms get " D
    // 36" with the caption inside the text. The std::string makes this a comparison of text, not
    // of pointers.
    const GarmentLabelSizes sizes =
        GarmentSizesOf("ABCDEFG12344", std::string(form) == "TPrnOskevSMarka_frm");
    l.SetVariable("HasSize", "1");
    l.SetVariable("BGSize", sizes.BGSize);
    l.SetVariable("DSize", sizes.DSize);
    l.SetVariable("USASize", sizes.USASize);
    l.SetVariable("UKSize", sizes.UKSize);
    l.SetVariable("EISize", sizes.EISize);
    const std::string name = "Рокля дамска дълга с ръкав и джобове Мод"; // 40 characters
    l.SetVariable("ArtName", name);
    l.SetVariable("Name", name);
    l.SetVariable("ArtNum", "ABCDEF");
    l.SetVariable("Model", "ABCDEFG");
    l.SetVariable("Color", "123");
    l.SetVariable("Content", "80% памук, cotton\r\n20% вискоза, viscose");
    l.SetVariable("treatment", "ABCDE");
    l.SetVariable("TreatDesc", "Пране на 30°\r\nБез белина\r\nГладене до 110°");
    l.SetVariable("MadeInBG", "България");
    l.SetVariable("MadeINEng", "Bulgaria");
    l.SetVariable("BCPrn", "5901234123457");
    l.SetVariable("BCode", "5901234123457");
    l.SetVariable("ShowPrice", "1");
    l.SetVariable("Price", "129.90 лв.");
    // The first element spells out std::pair so that the type of the whole list can be deduced.
    // Both halves become const char*, which lets texts of different lengths share one list.
    for (const auto& [v, text] : {std::pair{"QRLabel5", "Модел/style"},
                                  {"QRLabel7", "Арт.N/style N."},
                                  {"QRLabel1", "Размер/size"},
                                  {"QRMemo2", "Цвят/color"},
                                  {"QRMemo3", "Състав / content"},
                                  {"QRMemo5", "Цена/price"}})
        l.SetVariable(v, text);
    l.SetVariable("WebAddress", "www.oskev.bg");
    return l.GetReport().Prepare();
}

// The PDF page's size in millimetres, read from its MediaBox.
std::pair<double, double> PdfPageMm(const report::PreparedPages& pages, const std::string& name) {
    // The name becomes the file name, so callers pass a different one for each report to keep the
    // PDFs apart.
    const std::string path = testing::TempDir() + "/" + name + ".pdf";
    report::SavePdf(pages, path);
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), {});
    // The match points into pdf, which therefore has to stay alive and unchanged until both
    // numbers are read. A file without a matching box gives 0 by 0, which fails the callers' size
    // checks.
    std::smatch m;
    if (!std::regex_search(pdf, m, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))")))
        return {0, 0};
    // PDF units are 72 to the inch: a width of 113.39 points gives 113.39 * 25.4 / 72 = 40 mm.
    return {std::stod(m[1]) * 25.4 / 72, std::stod(m[2]) * 25.4 / 72};
}

// Every item of the page inside the page.
void ExpectWithinPage(const report::PreparedPages& pages) {
    const auto page = pages.Page(0);
    for (const auto& it : page->Items) {
        EXPECT_LE((it.Left + it.Width) / kPixelsPerMm, page->WidthMm + 0.01) << it.Name;
        EXPECT_LE((it.Top + it.Height) / kPixelsPerMm, page->HeightMm + 0.01) << it.Name;
    }
}

TEST(GarmentLabelLayouts, EachPageHasItsLabelsSize) {
    const struct {
        const char* Form;
        double Width, Height;
    } cases[] = {
        {"TPrnOskevBarcode_Frm", 40, 110},
        {"TPrnOskevSMarka_frm", 38.6, 136.3},
        {"TOskevSmallBarcode_Frm", 43.7, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Form);
        const auto pages = Filled(c.Form);
        // The later checks look at page 0 alone, so a label that spills onto a second page has to
        // stop the test here.
        ASSERT_EQ(pages->PageCount(), 1);
        EXPECT_NEAR(pages->PageWidthMm(), c.Width, 0.01);
        EXPECT_NEAR(pages->PageHeightMm(), c.Height, 0.01);
        const auto [w, h] = PdfPageMm(*pages, c.Form);
        // The PDF gets a wider tolerance than the prepared page. Rounding a side to whole points
        // shifts it by up to half a point, about 0.18 mm, which still fits in 0.2.
        EXPECT_NEAR(w, c.Width, 0.2);
        EXPECT_NEAR(h, c.Height, 0.2);
        ExpectWithinPage(*pages);
        // Comparing the description with an empty string, instead of testing a flag, puts the
        // faults themselves into the failure output.
        EXPECT_EQ(report::DescribeFaults(report::FindTextFaults(*pages)), "");
        EXPECT_TRUE(testkit::LayoutOverlaps(*pages).empty());
    }
    TPrnSabreluLabel_Frm label(nullptr);
    // Both reports are members of the label form, so the pointers hold only while label lives.
    // They are prepared without any data, as only the page size matters here.
    for (report::Report* r : {&label.QRep, &label.QuickRep1}) {
        const auto pages = r->Prepare();
        EXPECT_NEAR(pages->PageWidthMm(), 69, 0.01);
        EXPECT_NEAR(pages->PageHeightMm(), 39, 0.01);
        const auto [w, h] = PdfPageMm(*pages, r->Name());
        EXPECT_NEAR(w, 69, 0.2);
        EXPECT_NEAR(h, 39, 0.2);
    }
    EXPECT_DOUBLE_EQ(label.QRep.Page.LeftMargin, 0.5);
    EXPECT_DOUBLE_EQ(label.QRep.Page.RightMargin, 0.5);
}

// The care label with a 40-character name: the name stays above the size captions, each
// caption over its own size.
TEST(GarmentLabelLayouts, TheCareLabelsLongNameKeepsClearOfTheSizeCaptions) {
    const auto pages = Filled("TPrnOskevSMarka_frm");
    const auto page = pages->Page(0);
    const report::PageItem* name = nullptr;
    // Starts far below any page so that the first caption replaces it. If no caption were found,
    // the position check would pass on its own, and the comparison of the collected captions is
    // what fails.
    double captionsTop = 1e9;
    std::string captions;
    for (const auto& it : page->Items) {
        if (it.Name == "ArtNameText")
            name = &it;
        // The length test comes first because size() is unsigned: for a name shorter than three
        // characters the subtraction would wrap round and compare would throw.
        if (it.Name.size() > 3 && it.Name.compare(it.Name.size() - 3, 3, "Cap") == 0) {
            captionsTop = std::min(captionsTop, it.Top);
            captions += it.Text + " ";
        }
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text, "Рокля дамска дълга с ръкав и джобове Мод");
    // The captions are joined in the order of the page's items, each followed by a space, so this
    // also fixes their order and number.
    EXPECT_EQ(captions, "BG D USA GB E-I ");
    EXPECT_LE(name->Top + name->Height, captionsTop);
    EXPECT_EQ(report::DescribeFaults(report::FindTextFaults(*pages)), "");
}

} // namespace garment_label_layouts_test
} // namespace printing
