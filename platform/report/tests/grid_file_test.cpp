// Grid texts: what is written reads back unchanged, and a text from outside is refused naming
// what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Error.h"
#include "platform/report/GridFile.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace grid_file_test {

// Returns the message of the core::Error that ReadGrid throws, or the marker "(read)" when the
// text is accepted. A caller that looks for an expected fragment therefore fails on an accepted
// text too, with no check of its own.
std::string Refusal(const std::string& text) {
    try {
        ReadGrid(text);
    } catch (const core::Error& e) {
        return e.what();
    }
    return "(read)";
}

TEST(GridFile, RichTextMergesAndSizesReadBackUnchanged) {
    Grid g;
    g.Cols = 6;
    g.Rows = 5;
    g.ColWidth[0] = 28;
    g.ColWidth[2] = 140;
    g.RowHeight[3] = 40;
    GridFileCell caption;
    // Two runs with opposite looks: the second has an empty font, size 0 and an empty colour, and
    // these must come back just as empty rather than filled in from the first run. The leading
    // space of the second run has to survive as well.
    caption.Runs = {{"Актив", "Arial", 12, true, false, "#FF0000"},
                    {" общо", "", 0, false, false, ""}};
    // Cell keys are column first, then row. From {1, 1} this span covers columns 1 to 3 and rows 1
    // to 2, inside a grid of 6 by 5.
    caption.SpanX = 3;
    caption.SpanY = 2;
    caption.Align = GridAlign::Center;
    caption.VAlign = GridVAlign::Bottom;
    caption.Bg = "#FFFFCC";
    g.Cells[{1, 1}] = caption;
    GridFileCell formula;
    formula.Text = "SUM(1:1,1:3)";
    formula.Font = "DejaVu Sans";
    formula.Size = 9;
    formula.Italic = true;
    formula.Align = GridAlign::Right;
    g.Cells[{4, 2}] = formula;
    GridFileCell tokens;
    // Line breaks inside the text and at its very end must survive, which a reader that trims or
    // folds white space would break.
    tokens.Text = "1:1\n1:3\nSUM\n;\n";
    g.Cells[{4, 3}] = tokens;
    GridFileCell blank;
    // A text of blanks alone must not be taken for an empty cell.
    blank.Text = "  ";
    g.Cells[{5, 4}] = blank;

    const std::string text = WriteGrid(g);
    const Grid back = ReadGrid(text);
    EXPECT_EQ(back, g) << text;
    // Writing the grid again must give the same text byte for byte, so the output depends on the
    // content of the grid alone.
    EXPECT_EQ(WriteGrid(back), text);
}

TEST(GridFile, TextsFromOutsideAreRefusedNamingWhatIsWrong) {
    // An opened grid of 3 by 3 without its closing tag. Cases append their content and the closing
    // tag, except the one that passes it as it stands to get the XML error.
    const std::string head = "<gsgrid cols=\"3\" rows=\"3\">";
    EXPECT_NE(Refusal(head + "<script/></gsgrid>").find("непознат елемент \"script\""),
              std::string::npos);
    EXPECT_NE(Refusal(head + "<cell c=\"1\" r=\"1\" onload=\"x\"/></gsgrid>")
                  .find("непознат атрибут \"onload\""),
              std::string::npos);
    // Indexes start at 0, so with 3 columns the last valid one is 2, and 3 is the first value out
    // of range.
    EXPECT_NE(Refusal(head + "<cell c=\"3\" r=\"1\"/></gsgrid>").find("невалидна стойност \"3\""),
              std::string::npos);
    // Column 1 with a span of 3 would reach column 3, one past the last; the start is valid and
    // only the extent is refused.
    EXPECT_NE(Refusal(head + "<cell c=\"1\" r=\"1\" spanx=\"3\"/></gsgrid>")
                  .find("излиза извън таблицата"),
              std::string::npos);
    EXPECT_NE(
        Refusal(head + "<cell c=\"1\" r=\"1\"/><cell c=\"1\" r=\"1\"/></gsgrid>").find("два пъти"),
        std::string::npos);
    EXPECT_NE(Refusal(head + "<cell c=\"1\" r=\"1\" color=\"red\"/></gsgrid>")
                  .find("невалидна стойност \"red\""),
              std::string::npos);
    EXPECT_NE(Refusal("<workbook/>").find("непознат елемент \"workbook\""), std::string::npos);
    EXPECT_NE(Refusal(head).find("не е валиден XML"), std::string::npos);

    std::string many = "<gsgrid cols=\"2\" rows=\"2\">";
    // The children alone number kMaxGridElements; it is the root element, counted with them, that
    // takes the text over the limit.
    for (int i = 0; i < kMaxGridElements; ++i)
        many += "<col c=\"1\" w=\"10\"/>";
    EXPECT_NE(Refusal(many + "</gsgrid>").find("повече от 5000 елемента"), std::string::npos);
    // Blanks are not XML either, so getting the size message shows that the length is tested
    // before the text is parsed.
    EXPECT_NE(Refusal(std::string(kMaxGridBytes + 1, ' ')).find("по-голям от 2 MB"),
              std::string::npos);
    // 1000 columns by 100000 rows make 100 million cells, so a text of a few bytes is refused for
    // the size it declares.
    EXPECT_NE(Refusal("<gsgrid cols=\"1000\" rows=\"100000\"/>").find("повече от 1000000 клетки"),
              std::string::npos);
    // An empty text is no error: it reads as a default grid.
    EXPECT_EQ(ReadGrid(""), Grid{});
}

TEST(GridFile, AGridAsXlsxKeepsItsTextsMergesSizesAndLooks) {
    Grid g;
    g.Cols = 4;
    g.Rows = 4;
    g.ColWidth[0] = 28;
    g.ColWidth[2] = 150;
    g.RowHeight[3] = 40;
    g.Cells[{0, 1}].Text = "1"; // a header number stays out
    g.Cells[{1, 1}].Text = "Актив";
    g.Cells[{1, 1}].SpanX = 2;
    g.Cells[{1, 1}].SpanY = 2;
    GridFileCell rich;
    rich.Runs = {{"Сума ", "", 0, true, false, "#FF0000"}, {"лв.", "", 0, false, true, ""}};
    g.Cells[{3, 3}] = rich;
    GridFileCell bold;
    bold.Runs = {{"Общо", "Arial", 12, true, false, ""}};
    g.Cells[{1, 3}] = bold;

    reporttest::TempDir dir;
    const std::string path = dir.File("grid.xlsx");
    SaveGridXlsx(g, path);
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    EXPECT_NE(sheet.find("<mergeCell ref=\"A1:B2\"/>"), std::string::npos) << sheet;
    const auto row3 = sheet.find("<row r=\"3\"");
    ASSERT_NE(row3, std::string::npos) << sheet;
    // At 96 pixels to the inch, 40 pixels are 40 * 72 / 96 = 30 points, the unit of row heights in
    // a sheet.
    EXPECT_EQ(sheet.find("ht=\"30\""), sheet.find("ht=", row3)) << sheet; // 40 pixels
    // Grid column 2 is sheet column 2, that is B; index 0 is the header column, which has no place
    // in the sheet.
    EXPECT_NE(sheet.find("<col min=\"2\" max=\"2\""), std::string::npos) << sheet;
    // The cell type "s" makes the value an index into the shared strings. Index 0 for A1 means
    // that the header number took no slot before it.
    EXPECT_NE(sheet.find("<c r=\"A1\" s=\"1\" t=\"s\"><v>0</v>"), std::string::npos) << sheet;
    EXPECT_NE(strings.find("Актив"), std::string::npos);
    EXPECT_EQ(strings.find(">1<"), std::string::npos) << "header number exported";
    // The two pieces keep their own looks.
    EXPECT_NE(strings.find("<r><rPr><b/>"), std::string::npos) << strings;
    // Colours are stored with their opacity in front, so #FF0000 becomes FFFF0000.
    EXPECT_NE(strings.find("FFFF0000"), std::string::npos) << strings;
    EXPECT_NE(strings.find("<i/>"), std::string::npos) << strings;
    // The font of the cell with a single run is looked for in the workbook's styles, not in the
    // shared strings.
    EXPECT_NE(reporttest::ZipEntry(path, "xl/styles.xml").find("Arial"), std::string::npos);
}

TEST(GridFile, ASheetsFormulasValuesAndBorders) {
    Grid g;
    g.Cols = 4;
    g.Rows = 4;
    // Keys are column, then row: {2, 1} is B1 and {1, 3} is A3.
    const std::pair<std::pair<int, int>, std::string> texts[] = {
        {{1, 1}, "600.5"},
        {{2, 1}, "=A1*3"},
        {{3, 1}, "0012"},
        {{1, 2}, "-7"},
        {{2, 2}, "31.05.2022"},
        {{3, 2}, "31.02.2022"},
        {{1, 3}, "=CONCATENATE(\"08:15\")"},
        {{2, 3}, "=Приходи"}};
    for (const auto& [at, text] : texts)
        g.Cells[at].Text = text;
    GridSheetOptions options;
    options.TypedValues = true;
    // Only the listed cells become formulas. {2, 3} also starts with an equals sign but is left
    // out, so its text must land among the shared strings.
    options.Formulas = {{2, 1}, {1, 3}};
    // {3, 3} has a border and no text, so the export has to write a cell for it from the options
    // alone.
    options.Borders = {{{1, 1}, 1}, {{3, 3}, 8}};
    reporttest::TempDir dir;
    const std::string path = dir.File("sheet.xlsx");
    SaveGridXlsx(g, path, options);
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    // The date in B2 is stored as a day count: 1 January 2022 is 44562, and 31 May comes 150 days
    // later, giving 44712.
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "<v>600.5</v>"},
        {"B1", "<f>A1*3</f>"},
        {"A2", "<v>-7</v>"},
        {"B2", "<v>44712</v>"}, // the day's serial number
        {"A3", "<f>CONCATENATE(\"08:15\")</f>"},
        {"C3", "<c r=\"C3\" s="}, // a border alone
    };
    for (const auto& [ref, content] : cells) {
        // The search is cut to the cell's own element, so a value in a neighbouring cell cannot
        // satisfy the check. If no closing tag follows, end is npos and substr takes the rest of
        // the sheet.
        const auto at = sheet.find(std::string("<c r=\"") + ref + "\"");
        ASSERT_NE(at, std::string::npos) << ref << "\n" << sheet;
        const auto end = sheet.find("</c>", at);
        EXPECT_NE(sheet.substr(at, end - at).find(content), std::string::npos)
            << ref << ": " << sheet.substr(at, end - at);
    }
    // Texts that only look like values stay texts; a text not marked a formula is no formula.
    for (const char* text : {"0012", "31.02.2022", "=Приходи"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    const std::string styles = reporttest::ZipEntry(path, "xl/styles.xml");
    EXPECT_NE(styles.find("dd.mm.yyyy"), std::string::npos);
    EXPECT_NE(styles.find("<bottom style=\"thin\">"), std::string::npos);
    EXPECT_NE(styles.find("<top style=\"thin\">"), std::string::npos);
}

} // namespace grid_file_test
} // namespace report
