// The page file read back, HTML and RTF of prepared pages, and dataset spreadsheets (XLSX and
// ODS) read back from their XML.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/report/DocumentOutput.h"
#include "platform/report/PageFile.h"
#include "platform/report/Picture.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace export_outputs_test {

using reporttest::ZipEntry;

// Binary mode keeps the bytes as they are on disk, which the cuts and byte edits below depend on.
// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// All texts get the same name and the same 200 by 18 box, so a test tells items apart by their
// index on the page. The caller sets number, mask, font and alignment afterwards where it needs
// them.
PageItem TextItem(std::string text, double left, double top) {
    PageItem it;
    it.Name = "QRLabel1";
    it.Text = std::move(text);
    it.Left = left;
    it.Top = top;
    it.Width = 200;
    it.Height = 18;
    return it;
}

// Two pages: texts (one a number with its mask, one bold and right-aligned), a line and, on the
// second page, a picture.
std::shared_ptr<PreparedPages> SamplePages() {
    // The order of the items matters: the tests reach the number as Items[1] of the first page and
    // the picture as Items[1] of the second.
    auto pages = std::make_shared<PreparedPages>();
    PreparedPage& p1 = pages->AddPage(210, 297);
    // One text carries what each format has to escape: angle brackets, ampersand and quotes for
    // HTML, braces for RTF, and Cyrillic letters for RTF's Unicode escapes.
    p1.Items.push_back(TextItem("Оборотна ведомост <1> & \"Ко\" {x}", 40, 30));
    PageItem sum = TextItem("1 234.50", 300, 60);
    // The number and its mask are kept beside the shown text "1 234.50", so the page file has to
    // carry all three and not just the text.
    sum.Number = 1234.5;
    sum.Mask = "### ##0.00";
    sum.Font.Bold = true;
    sum.Alignment = ui::TextAlignment::Right;
    sum.Source = PrintableKind::Expr;
    p1.Items.push_back(sum);
    PageItem line;
    line.Kind = ItemKind::Shape;
    line.Shape = ShapeKind::HorLine;
    line.Left = 40;
    line.Top = 90;
    line.Width = 500;
    line.Height = 2;
    line.PenWidth = 2;
    p1.Items.push_back(line);
    // The picture is a drawing of the first page itself, which gives real PNG bytes without a
    // fixture on disk. It has to be taken after the first page's items are in place.
    const std::vector<std::uint8_t> png = pages->RenderPng(0, 0.2);
    PreparedPage& p2 = pages->AddPage(297, 210);
    p2.Items.push_back(TextItem("Страница 2", 40, 30));
    PageItem pic;
    pic.Kind = ItemKind::Image;
    pic.Image = Picture::FromBytes(png);
    pic.Left = 40;
    pic.Top = 80;
    pic.Width = 60;
    pic.Height = 80;
    pic.Stretch = true;
    p2.Items.push_back(pic);
    return pages;
}

// Compares the loaded pages with the ones saved, first by counts, then by text and drawing, and
// last by the properties that neither text nor drawing would prove, such as the mask and the
// source kind.
TEST(ExportOutputsTest, ThePageFileLoadsBackPageForPage) {
    const auto pages = SamplePages();
    reporttest::TempDir dir;
    const std::string path = dir.File("report.QRP");
    SavePageFile(*pages, path);
    const auto back = LoadPageFile(path);

    // Fatal on a mismatch, because the loop below indexes both pages.
    ASSERT_EQ(back->PageCount(), 2);
    EXPECT_EQ(back->PageWidthMm(1), 297);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(back->Page(p)->Items.size(), pages->Page(p)->Items.size());
        EXPECT_EQ(back->PageText(p), pages->PageText(p));
        // Drawn the same: every kept property reaches the picture.
        EXPECT_EQ(back->RenderPng(p, 0.5), pages->RenderPng(p, 0.5));
    }
    // The page handle stays in a local while sum refers into it, so the reference does not hang on
    // a temporary.
    const auto page0 = back->Page(0);
    const PageItem& sum = page0->Items[1];
    EXPECT_EQ(sum.Number, 1234.5);
    EXPECT_EQ(sum.Mask, "### ##0.00");
    EXPECT_TRUE(sum.Font.Bold);
    EXPECT_EQ(sum.Source, PrintableKind::Expr);
    // Fatal when there is no picture, since the next line dereferences it.
    ASSERT_TRUE(back->Page(1)->Items[1].Image);
    EXPECT_EQ(back->Page(1)->Items[1].Image->Bytes(), pages->Page(1)->Items[1].Image->Bytes());
}

TEST(ExportOutputsTest, ADamagedPageFileIsRefusedNeverHalfRead) {
    reporttest::TempDir dir;
    const std::string good = dir.File("good.QRP");
    SavePageFile(*SamplePages(), good);
    // A good file is the base for the damaged ones. The cuts below go in steps of 7 bytes, 0, 7,
    // 14 and so on, so the first of them is an empty file.
    const std::string bytes = Slurp(good);
    const std::string bad = dir.File("bad.QRP");
    // True only when loading throws core::Error and the message holds the path of the bad file. A
    // load that succeeds gives false, and an exception of another type escapes and fails the test.
    auto refused = [&](const std::string& content) {
        core::WriteFileAtomically(bad, content);
        try {
            LoadPageFile(bad);
        } catch (const core::Error& e) {
            return std::string(e.what()).find(bad) != std::string::npos;
        }
        return false;
    };
    // Every cut of the file, the file with a byte more, another file's bytes, a huge count.
    for (std::size_t n = 0; n < bytes.size(); n += 7)
        EXPECT_TRUE(refused(bytes.substr(0, n))) << "cut at " << n;
    // A complete file with one byte left over must fail too, so it is not enough for the loader to
    // stop after the last page.
    EXPECT_TRUE(refused(bytes + "x"));
    EXPECT_TRUE(refused("%PDF-1.5 " + bytes));
    std::string huge = bytes;
    // All four bytes become 0xFF, so a 32-bit count there reads as 4294967295 in either byte
    // order. The loader has to refuse it with its own error; a std::bad_alloc from trying to
    // reserve that much would not be caught by refused.
    huge[12] = huge[13] = huge[14] = huge[15] = '\xff';
    EXPECT_TRUE(refused(huge));
    EXPECT_THROW(LoadPageFile(dir.File("missing.QRP")), core::Error);
}

TEST(ExportOutputsTest, HtmlPlacesEveryTextEscapedOnItsPage) {
    // The second value is expected in the author tag and the third in the creator tag, so swapping
    // them breaks the checks below.
    PdfInfo info{"Ведомост", "Pelva v.1.2", "Иван"};
    const std::string html = ExportHtml(*SamplePages(), info);
    EXPECT_NE(html.find("Оборотна ведомост &lt;1&gt; &amp; &quot;Ко&quot; {x}"), std::string::npos);
    // Looks for the raw form as well, because an escaped copy in one place would not rule out an
    // unescaped one elsewhere.
    EXPECT_EQ(html.find("<1>"), std::string::npos);
    EXPECT_NE(html.find("<meta name=\"author\" content=\"Pelva v.1.2\">"), std::string::npos);
    EXPECT_NE(html.find("<meta name=\"creator\" content=\"Иван\">"), std::string::npos);
    EXPECT_NE(html.find("text-align:right;"), std::string::npos);
    // The picture is embedded as a data URI, so the HTML needs no image file next to it.
    EXPECT_NE(html.find("data:image/png;base64,iVBORw0KGgo"), std::string::npos);
    std::size_t pages = 0;
    // The search restarts one character after each hit; from the hit itself it would find the same
    // place forever.
    for (std::size_t at = html.find("class=\"page\""); at != std::string::npos;
         at = html.find("class=\"page\"", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2u);
    // The second page is landscape, which shows that each page takes its own size and not that of
    // the first.
    EXPECT_NE(html.find("<div class=\"page\" style=\"width:297.0mm;height:210.0mm\">"),
              std::string::npos);
}

TEST(ExportOutputsTest, RtfWritesCyrillicAsUnicodeAndBreaksPages) {
    const std::string rtf = ExportRtf(*SamplePages(), PdfInfo{"", "Pelva v.1.2", "Иван"});
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    // "О" is U+041E (1054); braces and backslashes of the text are escaped.
    EXPECT_NE(rtf.find("\\u1054?"), std::string::npos);
    // An unescaped brace from the text would open or close an RTF group and upset the balance
    // counted below.
    EXPECT_NE(rtf.find("\\{x\\}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\author Pelva v.1.2}"), std::string::npos);
    EXPECT_NE(rtf.find("\\page"), std::string::npos);
    EXPECT_NE(rtf.find("\\qr"), std::string::npos);
    EXPECT_EQ(rtf.find("Оборотна"), std::string::npos) << "no raw UTF-8";
    // Walks the braces the way an RTF reader does. A backslash skips the character after it, so
    // {a\{b} goes 1, stays 1, then 0. The depth may not fall below zero on the way and must end at
    // zero.
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

// Three records whose order and values the spreadsheet tests rely on: a plain one, one with angle
// brackets in its name, and one with a null name, a negative sum and a null date. Fields are
// defined before CreateDataSet, and records are appended after it.
void FillTurnover(data::MemTable& t) {
    t.AddFieldDef("Sm", data::FieldType::String, 10);
    t.AddFieldDef("Name", data::FieldType::String, 40);
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.AddFieldDef("Data", data::FieldType::Date);
    t.CreateDataSet();
    t.AppendRecord({"601", "Материали", 150.25, core::EncodeDate(2019, 3, 1)});
    t.AppendRecord({"602", "Услуги <ВиК>", 20.0, core::EncodeDate(2019, 3, 2)});
    t.AppendRecord({"703", nullptr, -5.5, nullptr});
}

TEST(ExportOutputsTest, ADataSetXlsxHasItsSheetCaptionsAndTypedCellsAndKeepsTheRow) {
    data::MemTable t;
    FillTurnover(t);
    t.First();
    // Standing on the second of three records tells a restored position apart from one left at the
    // start or the end.
    t.Next();
    reporttest::TempDir dir;
    const std::string path = dir.File("data.xlsx");
    SaveDataSetXlsx(t, DataSetSheet{}, path);
    EXPECT_EQ(t.FieldByName("Sm").AsString(), "602") << "the current row is kept";

    EXPECT_NE(ZipEntry(path, "xl/workbook.xml").find("name=\"Pelva\""), std::string::npos);
    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_string(ZipEntry(path, "xl/worksheets/sheet1.xml").c_str()));
    // Keyed by cell reference such as "C2". The nodes are handles into the parsed document, so it
    // must outlive the map. Asking for an absent cell gives a null node, which reads as empty.
    std::map<std::string, pugi::xml_node> cells;
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c"))
            cells[c.attribute("r").as_string()] = c;
    // Text cells hold an index into this part, so texts are looked for here and not in the sheet.
    // It is searched as raw XML, hence the escaped brackets.
    const std::string strings = ZipEntry(path, "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("Услуги &lt;ВиК&gt;"), std::string::npos);
    EXPECT_NE(strings.find(">Sm<"), std::string::npos) << "captions";
    EXPECT_STREQ(cells["A2"].attribute("t").as_string(), "s") << "Sm is text";
    // A number cell has no type attribute, which reads back as an empty string.
    EXPECT_STREQ(cells["C2"].attribute("t").as_string(), "");
    EXPECT_DOUBLE_EQ(cells["C2"].child("v").text().as_double(), 150.25);
    // The cell holds the plain day number of the date; the dd.mm.yyyy format checked in the styles
    // makes it show as a date. Captions take row 1, so the first record is on row 2.
    EXPECT_DOUBLE_EQ(cells["D2"].child("v").text().as_double(), core::EncodeDate(2019, 3, 1).value);
    EXPECT_DOUBLE_EQ(cells["C4"].child("v").text().as_double(), -5.5);
    EXPECT_FALSE(cells["B4"].child("v")) << "null stays empty";
    EXPECT_NE(ZipEntry(path, "xl/styles.xml").find("dd.mm.yyyy"), std::string::npos);
}

TEST(ExportOutputsTest, SheetStylesReachTheWorkbook) {
    data::MemTable t;
    FillTurnover(t);
    DataSetSheet sheet;
    sheet.SheetName = "Budget";
    sheet.ColumnCaptions = false;
    sheet.Columns = {{"Name", 150, true}, {"Suma", 0, false}};
    CellStyle head;
    head.FontSize = 14;
    head.Bold = true;
    head.Align = CellAlign::Center;
    // One heading row with one cell. With the captions off it takes row 1, and the three records
    // fall on rows 2 to 4.
    sheet.Heading = {{{"Заглавие", head}}};
    sheet.DataStyle.Top = CellBorder::Thin;
    // Called with the data set on the record being written. It reads Sm, which is not among the
    // exported columns, so a style can depend on a field that is not shown.
    sheet.RowStyle = [](data::DataSet& ds) {
        CellStyle s;
        if (ds.FieldByName("Sm").AsString() == "602")
            s.Fill = 0x0000CCFF;
        return s;
    };
    reporttest::TempDir dir;
    const std::string path = dir.File("budget.xlsx");
    SaveDataSetXlsx(t, sheet, path);
    EXPECT_NE(ZipEntry(path, "xl/workbook.xml").find("name=\"Budget\""), std::string::npos);
    const std::string styles = ZipEntry(path, "xl/styles.xml");
    EXPECT_NE(styles.find("<sz val=\"14\"/>"), std::string::npos);
    // The fill keeps red in the lowest byte: 0x0000CCFF is red FF, green CC, blue 00. The workbook
    // wants alpha, red, green, blue, so it becomes FFFFCC00.
    EXPECT_NE(styles.find("rgb=\"FFFFCC00\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("wrapText=\"1\""), std::string::npos);
    EXPECT_NE(styles.find("<top style=\"thin\">"), std::string::npos);
    const std::string xml = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(xml.find("<c r=\"A1\""), std::string::npos);
    EXPECT_EQ(xml.find("<c r=\"C2\""), std::string::npos) << "only the two columns";
    EXPECT_NE(xml.find("<c r=\"B4\""), std::string::npos) << "data from row 2";

    // A column naming a field the table lacks is an error, not an empty column.
    sheet.Columns = {{"Nema", 0, false}};
    EXPECT_THROW(SaveDataSetXlsx(t, sheet, dir.File("bad.xlsx")), core::Error);
}

TEST(ExportOutputsTest, CsvIsUtf8WithBomSemicolonsAndCrlfWithValuesAsShown) {
    data::MemTable t;
    FillTurnover(t);
    // A value with the separator and quotes in it has to be quoted as a whole, with its inner
    // quotes doubled.
    t.AppendRecord({"704", "Стока; \"А\"", 1234.5, nullptr});
    reporttest::TempDir dir;
    const std::string path = dir.File("data.csv");
    DataSetSheet sheet;
    // The last value replaces the field name as caption, and "0.00" on Suma is the mask that turns
    // 20 into 20.00 and -5.5 into -5.50.
    sheet.Columns = {{"Sm", 0, false, {}, {}, "Сметка"},
                     {"Name", 0, false},
                     {"Suma", 0, false, {}, "0.00"},
                     {"Data", 0, false}};
    SaveDataSetCsv(t, sheet, path);
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file is compared, so order, line ends and the empty fields for nulls all count.
    // The last hex escape ends where it should because the letter after it is Cyrillic and not a
    // hex digit.
    EXPECT_EQ(text, "\xEF\xBB\xBFСметка;Name;Suma;Data\r\n"
                    "601;Материали;150.25;01.03.2019\r\n"
                    "602;Услуги <ВиК>;20.00;02.03.2019\r\n"
                    "703;;-5.50;\r\n"
                    "704;\"Стока; \"\"А\"\"\";1234.50;\r\n");
    // No .part file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(ExportOutputsTest, ACsvThatCannotBeWrittenNamesTheFileAndLeavesNothing) {
    data::MemTable t;
    FillTurnover(t);
    reporttest::TempDir dir;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string path = dir.File("missing/data.csv");
    try {
        SaveDataSetCsv(t, DataSetSheet{}, path);
        FAIL() << "written";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(ExportOutputsTest, OdsIsAnOpenDocumentSpreadsheetWithTheRows) {
    data::MemTable t;
    FillTurnover(t);
    reporttest::TempDir dir;
    const std::string path = dir.File("data.ods");
    SaveDataSetOds(t, DataSetSheet{}, path);

    int err = 0;
    // Opened with libzip directly because the order and compression of the entries matter here,
    // not just their content. OpenDocument wants mimetype first and stored uncompressed, so that
    // the type can be read from the start of the file.
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
    // The name belongs to the open archive, so it is checked before zip_close.
    EXPECT_STREQ(st.name, "mimetype");
    EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
    zip_close(z);
    EXPECT_EQ(ZipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    EXPECT_NE(ZipEntry(path, "META-INF/manifest.xml").find("content.xml"), std::string::npos);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ZipEntry(path, "content.xml").c_str()));
    // pugixml does not resolve namespaces; the prefix is simply part of the name, here and in the
    // lookups below.
    pugi::xml_node table = doc.select_node("//table:table").node();
    EXPECT_STREQ(table.attribute("table:name").as_string(), "Pelva");
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node r : table.children("table:table-row"))
        rows.push_back(r);
    // The caption row and three records. Fatal on a mismatch, because the rows are indexed next.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_STREQ(rows[0].first_child().child("text:p").text().get(), "Sm");
    // Two steps from the first cell reach the third column, Suma; the one after it is Data.
    pugi::xml_node sum = rows[1].child("table:table-cell").next_sibling().next_sibling();
    EXPECT_STREQ(sum.attribute("office:value-type").as_string(), "float");
    EXPECT_DOUBLE_EQ(sum.attribute("office:value").as_double(), 150.25);
    EXPECT_STREQ(sum.next_sibling().attribute("office:date-value").as_string(), "2019-03-01");
    // The parser has already undone the escaping, so the text is compared with its plain brackets.
    EXPECT_STREQ(rows[2].child("table:table-cell").next_sibling().child("text:p").text().get(),
                 "Услуги <ВиК>");
}

} // namespace export_outputs_test
} // namespace report
