// Texts that fit their boxes: shrinking to a floor size before wrapping, row boxes that grow
// with a stretching text, and the check that finds cut texts and texts printed over others.
#include <gtest/gtest.h>

#include "platform/data/MemTable.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"

namespace report {
namespace text_fit_test {

const std::string kIban = "BG80BNBG96611020345678BG80BNBG9661X"; // 35 characters

PageItem TextAt(std::string name, std::string text, double l, double t, double w, double h) {
    PageItem it;
    it.Name = std::move(name);
    it.Text = std::move(text);
    it.Left = l;
    it.Top = t;
    it.Width = w;
    it.Height = h;
    return it;
}

TEST(TextFitTest, FindsCutTextsAndTextsOverOthersButNotTextsThatFit) {
    struct Case {
        const char* what;
        std::vector<PageItem> items;
        std::vector<std::string> faulty; // names, in the order found
    };
    PageItem rightAligned = TextAt("Sum", "1 234 567.89", 0, 0, 40, 16);
    rightAligned.Alignment = ui::TextAlignment::Right;
    PageItem wrapped = TextAt("Addr", kIban + " " + kIban, 0, 0, 150, 16);
    wrapped.WordWrap = true;
    PageItem autoSized = TextAt("Cap", "Банков код / банкова сметка", 0, 0, 60, 16);
    autoSized.Clip = false;
    const std::vector<Case> cases = {
        {"short texts apart",
         {TextAt("A", "Адрес", 0, 0, 100, 16), TextAt("B", "София", 100, 0, 100, 16)},
         {}},
        {"an IBAN wider than its box is cut", {TextAt("Iban", kIban, 0, 0, 120, 16)}, {"Iban"}},
        {"a right-aligned number wider than its box is cut", {rightAligned}, {"Sum"}},
        {"a wrapped text taller than its box is cut", {wrapped}, {"Addr"}},
        {"a text printed whole over the value beside it",
         {autoSized, TextAt("Val", "BG80", 60, 0, 100, 16)},
         {"Cap"}},
        {"boxes that meet without their texts meeting",
         {TextAt("A", "ДДС", 0, 0, 200, 16), TextAt("B", "20", 150, 0, 50, 16)},
         {}},
    };
    for (const Case& c : cases) {
        PreparedPage page;
        page.Items = c.items;
        std::vector<std::string> names;
        for (const TextFault& f : FindTextFaults(page))
            names.push_back(f.Name);
        EXPECT_EQ(names, c.faulty) << c.what;
    }
}

TEST(TextFitTest, AValueShrinksToItsFloorBeforeItWrapsAndItsRowBoxGrowsWithIt) {
    data::MemTable t;
    t.AddFieldDef("Text", data::FieldType::String, 200);
    t.CreateDataSet();
    t.AppendRecord({kIban});
    t.AppendRecord({std::string("Много дълго наименование на артикул, което не се събира на един "
                                "ред дори със ситен шрифт")});
    Report r;
    r.SetDataSet(&t);
    QRBand row(nullptr, "Row", &r);
    row.SetHeight(20);
    QRShape box(nullptr, "Box", &row);
    box.SetBounds(0, 0, 300, 20);
    QRDBText text(nullptr, "Text", &row);
    text.SetDataField("Text");
    text.SetBounds(2, 2, 240, 16);
    text.SetWordWrap(true);
    text.SetAutoStretch(true);
    text.SetShrinkFloor(7);

    const auto pages = r.Prepare();
    const auto texts = pages->FindItems(0, "Text");
    const auto boxes = pages->FindItems(0, "Box");
    ASSERT_EQ(texts.size(), 2u);
    // The IBAN needs more than 240 at 9 points: it fits on its line a point or two smaller.
    ASSERT_GT(MeasureText(ui::Font{}, kIban, 0).Width, 240);
    EXPECT_LT(texts[0]->Font.Size, 9);
    EXPECT_GE(texts[0]->Font.Size, 7);
    EXPECT_NEAR(boxes[0]->Height, 20, 0.01);
    // The long name wraps at the floor; its row and the row's box grow by the same.
    EXPECT_EQ(texts[1]->Font.Size, 7);
    EXPECT_GT(texts[1]->Height, 16);
    EXPECT_NEAR(boxes[1]->Height, 20 + texts[1]->Height - 16, 0.01);
    EXPECT_TRUE(FindTextFaults(*pages).empty()) << DescribeFaults(FindTextFaults(*pages));
}

} // namespace text_fit_test
} // namespace report
