// Outputs of prepared pages: XLSX read back from its XML, the PNG of a page, the plain text and
// CSV grids, and printing through lp.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/report/CompositeReport.h"
#include "platform/report/Output.h"
#include "platform/report/tests/SalesLayout.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace output_test {

using reporttest::TSalesLayout;

// A sheet cell as read back: number is true when the cell stores its value directly and false when
// it points into the shared strings.
struct Cell {
    std::string text;
    bool number = false;
    int style = 0;
};

// Cells of the first sheet by reference ("B7"), with shared strings resolved.
std::map<std::string, Cell> ReadSheet(const std::string& xlsx) {
    // Cells refer to shared strings by position, so an entry is added for each si element, even an
    // empty one; skipping one would shift all later texts.
    std::vector<std::string> shared;
    pugi::xml_document ss;
    const std::string ssXml = reporttest::ZipEntry(xlsx, "xl/sharedStrings.xml");
    if (ss.load_string(ssXml.c_str()))
        for (pugi::xml_node si : ss.child("sst").children("si")) {
            std::string s;
            // A string with mixed formatting is split over several t elements, so their texts are
            // joined.
            for (const pugi::xpath_node& t : si.select_nodes(".//t"))
                s += t.node().text().get();
            shared.push_back(s);
        }
    std::map<std::string, Cell> cells;
    pugi::xml_document sheet;
    const std::string xml = reporttest::ZipEntry(xlsx, "xl/worksheets/sheet1.xml");
    // A missing or unreadable sheet gives an empty map, which the caller turns into a failure with
    // its own assertion.
    if (!sheet.load_string(xml.c_str()))
        return cells;
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c")) {
            Cell cell;
            cell.style = c.attribute("s").as_int();
            const std::string v = c.child("v").text().get();
            // Type "s" means the value is an index into the shared strings; at() throws if the
            // index is out of range. Anything else is taken as a number, with its text kept as
            // written.
            if (std::string(c.attribute("t").as_string()) == "s")
                cell.text = shared.at(static_cast<std::size_t>(std::stoi(v)));
            else {
                cell.text = v;
                cell.number = true;
            }
            cells[c.attribute("r").as_string()] = cell;
        }
    return cells;
}

// Drops the column letters: "B7" gives "7" and "AB12" gives "12". It needs a reference with a
// digit in it, as substr would throw without one.
std::string RowOf(const std::string& ref) {
    return ref.substr(ref.find_first_of("0123456789"));
}

TEST(OutputTest, XlsxHoldsACellPerTextWithNumbersAsNumbers) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // Totals worked out from the table itself, keyed by warehouse, with the empty key for the
    // grand total. They are independent of what the report printed.
    const auto sums = reporttest::SalesTotals(layout->Sales);
    auto pages = layout->QRep.Prepare();
    reporttest::TempDir dir;
    const std::string path = dir.File("sales.xlsx");
    XlsxOptions opt;
    opt.SheetName = "Продажби: 2019/05";
    SaveXlsx(*pages, path, opt);

    const std::string workbook = reporttest::ZipEntry(path, "xl/workbook.xml");
    // The colon and the slash are not allowed in Excel sheet names and are dropped, so "2019/05"
    // becomes "201905".
    EXPECT_NE(workbook.find("name=\"Продажби 201905\""), std::string::npos) << workbook;
    const std::string sheetXml = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheetXml.find("<col "), std::string::npos) << "column widths";

    const auto cells = ReadSheet(path);
    ASSERT_FALSE(cells.empty());
    // Maps a text to the row it stands on. A text that occurs more than once keeps the row visited
    // last, so the lookups below use captions expected once.
    std::map<std::string, std::string> rowOfText;
    int details = 0, headers = 0;
    for (const auto& [ref, c] : cells) {
        if (!c.number)
            rowOfText[c.text] = RowOf(ref);
        if (c.text.rfind("Артикул ", 0) == 0)
            ++details;
        if (c.text == "Склад: Склад 2")
            ++headers;
    }
    EXPECT_EQ(details, 120);
    EXPECT_EQ(headers, 1);
    // The warehouse total is a number on the row of its caption; the grand total too.
    for (const auto& [caption, key] : std::vector<std::pair<std::string, std::string>>{
             {"Общо за Склад 3:", "Склад 3"}, {"Всичко:", ""}}) {
        ASSERT_TRUE(rowOfText.count(caption)) << caption;
        bool found = false;
        for (const auto& [ref, c] : cells)
            if (RowOf(ref) == rowOfText[caption] && c.number) {
                EXPECT_NEAR(std::stod(c.text), sums.at(key), 1e-6);
                found = true;
            }
        EXPECT_TRUE(found) << caption;
    }
    // Captions are bold: their style differs from the plain data texts'.
    int captionStyle = -1, dataStyle = -1;
    for (const auto& [ref, c] : cells) {
        if (c.text == "Всичко:")
            captionStyle = c.style;
        if (c.text == "Артикул 1000")
            dataStyle = c.style;
    }
    EXPECT_NE(captionStyle, dataStyle);
}

TEST(OutputTest, PageOneRendersAsAPngOfTheZoomedSize) {
    auto layout = ui::MakeForm<TSalesLayout>();
    auto pages = layout->QRep.Prepare();
    const std::vector<std::uint8_t> png = pages->RenderPng(0, 1.0);
    ASSERT_GT(png.size(), 1000u);
    // The eight bytes every PNG starts with. The escape \x89 ends before P because P is not a hex
    // digit.
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    // Reads a big-endian 32-bit number; the PNG header has the width at byte 16 and the height at
    // byte 20.
    auto be32 = [&](std::size_t at) {
        return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    };
    EXPECT_EQ(be32(16), 794);  // A4 at 96 dots per inch: 210 mm
    EXPECT_EQ(be32(20), 1123); // 297 mm
    // Scale 0.5 halves the 794 pixels to 397.
    const std::vector<std::uint8_t> half = pages->RenderPng(0, 0.5);
    EXPECT_EQ((half[16] << 24) | (half[17] << 16) | (half[18] << 8) | half[19], 397);
    const std::string out = reporttest::OutputDir() + "/report_page1.png";
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_TRUE(core::FileExists(out));
    // Pages count from zero here, so PageCount() is the first index past the end.
    EXPECT_THROW(pages->RenderPng(pages->PageCount()), core::Error);
}

TEST(OutputTest, TextAndCsvKeepTheLayoutsColumns) {
    auto layout = ui::MakeForm<TSalesLayout>();
    auto pages = layout->QRep.Prepare();
    const std::string text = ExportText(*pages);
    std::size_t feeds = 0;
    for (char c : text)
        feeds += c == '\f';
    // A form feed stands between pages and not after the last one, hence one fewer than the pages.
    EXPECT_EQ(static_cast<int>(feeds), pages->PageCount() - 1);
    // Detail rows: name at the left, the right-aligned sum ending in the sum column.
    std::vector<std::string> lines = core::SplitLines(text);
    std::string row;
    for (const std::string& l : lines)
        if (l.find("Артикул 1001") != std::string::npos)
            row = l;
    ASSERT_FALSE(row.empty());
    // Columns are counted in characters, but a Cyrillic letter takes two bytes in UTF-8, so the
    // row is converted before it is measured.
    const auto u = core::ToU32(row);
    EXPECT_EQ(core::FromU32(u.substr(u.size() - 6)), "101.25");
    // 620 / 9.6 is about 64.6, which comes to 65 characters; the right-aligned sum ends exactly
    // there.
    EXPECT_EQ(static_cast<int>(u.size()), 65); // (520 + 100) / 9.6 characters
    EXPECT_EQ(core::Pos("Артикул 1001", row), 3);

    const std::string csv = ExportCsv(*pages);
    // Empty fields hold the place of columns with no text in this row: two before the name and one
    // before the sum. This keeps the rows aligned when opened as a table.
    EXPECT_NE(csv.find("\r\n;;Артикул 1001;2;;101.25\r\n"), std::string::npos);
    EXPECT_NE(csv.find("Страница 1 от"), std::string::npos);

    // A one-field table with a separator and quotes in its value. The field must come out quoted
    // with the inner quotes doubled: a;b "c" becomes "a;b ""c""".
    data::MemTable t;
    t.AddFieldDef("Name", data::FieldType::String, 40);
    t.CreateDataSet();
    t.AppendRecord({"a;b \"c\""});
    Report r;
    r.SetDataSet(&t);
    // A report can be built without a form: the owners are null and the band and text are tied to
    // it by pointer. They are declared after the report, so they go first.
    QRBand d(nullptr, "D", &r);
    QRDBText f(nullptr, "F", &d);
    f.SetDataField("Name");
    EXPECT_EQ(ExportCsv(*r.Prepare()), "\"a;b \"\"c\"\"\"\r\n");
}

TEST(OutputTest, PrintingSendsThePdfToTheNamedQueueWithoutAShell) {
    auto layout = ui::MakeForm<TSalesLayout>();
    auto pages = layout->QRep.Prepare();
    reporttest::TempDir dir;
    // A stand-in for lp that records its arguments and the file it was given.
    const std::string fake = dir.File("fake-lp");
    const std::string log = dir.File("args.txt");
    // One argument goes on each line, so an argument split by a shell would add lines and change
    // the count. The last argument is the file, and its first four bytes are appended to show that
    // it really was a PDF at that moment.
    std::ofstream(fake)
        << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; last=\"$a\"; done > " << log
        << "\nhead -c 4 \"$last\" >> " << log << "\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);

    PrintOptions opt;
    opt.Program = fake;
    // No queue is named yet. The missing log proves that the program was not started at all.
    EXPECT_EQ(PrintPages(*pages, opt), PrintStatus::NoPrinter);
    EXPECT_FALSE(core::FileExists(log));

    opt.Queue = "Office_Laser-2";
    EXPECT_EQ(PrintPages(*pages, opt), PrintStatus::Sent);
    std::vector<std::string> args = core::SplitLines(*core::ReadWholeFile(log));
    // The lines are -d, the queue, the file path and the four bytes of the file. A single copy
    // adds no -n option.
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "-d");
    EXPECT_EQ(args[1], "Office_Laser-2");
    EXPECT_EQ(args[3], "%PDF");

    opt.Copies = 2;
    EXPECT_EQ(PrintPages(*pages, opt), PrintStatus::Sent);
    args = core::SplitLines(*core::ReadWholeFile(log));
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], "-d");
    EXPECT_EQ(args[1], "Office_Laser-2");
    EXPECT_EQ(args[2], "-n");
    EXPECT_EQ(args[3], "2");
    // The file is passed by absolute path, so it cannot be taken for an option and does not depend
    // on the working directory.
    EXPECT_EQ(args[4].front(), '/');
    EXPECT_EQ(args[5], "%PDF");
    EXPECT_FALSE(core::FileExists(args[4])) << "the temporary PDF is removed";

    // Names that start with a dash, contain spaces, shell characters or slashes, or are not ASCII
    // are refused with an error, although no shell is involved. A leading dash would otherwise be
    // read by lp as an option.
    for (const char* bad : {"-x", "a b", "q;rm -rf ~", "../q", "q$(id)", "очередь"}) {
        opt.Queue = bad;
        EXPECT_THROW(PrintPages(*pages, opt), core::Error) << bad;
        EXPECT_FALSE(IsValidQueueName(bad)) << bad;
    }
    opt.Queue = "Office";
    // Both a program that cannot be started and one that ends with a failure code must raise an
    // error, so a lost print is not reported as sent.
    opt.Program = dir.File("no-such-lp");
    EXPECT_THROW(PrintPages(*pages, opt), core::Error);
    opt.Program = "/bin/false";
    EXPECT_THROW(PrintPages(*pages, opt), core::Error);
}

TEST(OutputTest, PrintingTakesRangeTwoSidedAndTitleAsArgumentsOnly) {
    auto layout = ui::MakeForm<TSalesLayout>();
    auto pages = layout->QRep.Prepare();
    reporttest::TempDir dir;
    const std::string fake = dir.File("fake-lp");
    const std::string log = dir.File("args.txt");
    std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << log
                        << "\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    PrintOptions opt;
    opt.Program = fake;
    opt.Queue = "Office";
    opt.FirstPage = 2;
    opt.LastPage = 5;
    opt.TwoSided = true;
    // The text before the run of letters takes 25 bytes, since the seven Cyrillic letters count
    // double. With 300 more it goes well past 255 and must be cut, while the quotes and $(id) must
    // arrive untouched.
    opt.Title = "Справка \"x\"; $(id)\r\n" + std::string(300, 'a');
    EXPECT_EQ(PrintPages(*pages, opt), PrintStatus::Sent);
    std::vector<std::string> args = core::SplitLines(*core::ReadWholeFile(log));
    // Seven option words, then the title and the file path. A line break left in the title would
    // add a line here.
    ASSERT_EQ(args.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 7),
              (std::vector<std::string>{"-d", "Office", "-P", "2-5", "-o",
                                        "sides=two-sided-long-edge", "-t"}));
    // one argument, control characters dropped, cut at 255 bytes on a character boundary
    EXPECT_EQ(args[7].rfind("Справка \"x\"; $(id)aaa", 0), 0u);
    EXPECT_LE(args[7].size(), 255u);
    EXPECT_EQ(args[8].front(), '/');
    // The Cyrillic letter takes two bytes, which makes 256. A cut at byte 255 would leave half of
    // it, so the whole letter goes and 254 remain.
    opt.Title = std::string(254, 'a') + "ж";
    EXPECT_EQ(PrintPages(*pages, opt), PrintStatus::Sent);
    EXPECT_EQ(core::SplitLines(*core::ReadWholeFile(log))[7], std::string(254, 'a'));

    // A range that ends before it starts is an error; it is neither swapped nor ignored.
    opt.FirstPage = 3;
    opt.LastPage = 2;
    EXPECT_THROW(PrintPages(*pages, opt), core::Error);
}

TEST(OutputTest, AReportThatAsksTwoSidedIsPrintedSoAloneAndInAComposite) {
    auto layout = ui::MakeForm<TSalesLayout>();
    reporttest::TempDir dir;
    const std::string fake = dir.File("fake-lp");
    const std::string log = dir.File("args.txt");
    // The script overwrites the log on each start, so the log describes the latest print alone.
    std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << log
                        << "\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    PrintOptions opt;
    opt.Program = fake;
    opt.Queue = "Office";
    auto twoSided = [&] {
        const auto args = core::SplitLines(*core::ReadWholeFile(log));
        return std::find(args.begin(), args.end(), "sides=two-sided-long-edge") != args.end();
    };
    QRCompositeReport job;
    // The composite keeps a pointer to the same report, so changing Duplex below affects both ways
    // of printing.
    job.Reports = {&layout->QRep};
    // TwoSided is never set in the options here, so the argument can come only from the report's
    // own flag. The false round shows that it is absent unless asked for.
    for (bool duplex : {false, true}) {
        layout->QRep.Duplex = duplex;
        EXPECT_EQ(PrintRun(layout->QRep, opt), PrintStatus::Sent);
        EXPECT_EQ(twoSided(), duplex);
        EXPECT_EQ(PrintRun(job, opt), PrintStatus::Sent);
        EXPECT_EQ(twoSided(), duplex);
    }
}

TEST(OutputTest, QueueListDefaultAndDuplexComeFromCups) {
    reporttest::TempDir dir;
    auto script = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name)) << "#!/bin/sh\n" << text;
        std::filesystem::permissions(dir.File(name), std::filesystem::perms::owner_all);
    };
    // Asked with -d it names the default queue, otherwise it lists three names. "bad name"
    // contains a space, is not a valid queue name and must be left out of the list.
    script("lpstat", "if [ \"$1\" = -d ]; then echo 'system default destination: Lab'; else "
                     "printf 'Office\\nbad name\\nLab\\n'; fi\n");
    // The queue is expected as the second argument. Lab offers a two-sided mode besides None,
    // while Office has no Duplex entry at all.
    script("lpoptions", "if [ \"$2\" = Lab ]; then echo 'Duplex/2-Sided Printing: *None "
                        "DuplexNoTumble'; else echo 'PageSize/Media Size: *A4 Letter'; fi\n");
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.File("") + ":" + oldPath).c_str(), 1);
    const char* printer = std::getenv("PRINTER");
    // The value is copied because a later setenv may invalidate the text getenv returned. The
    // pointer itself is used afterwards only to tell whether PRINTER was set.
    const std::string oldPrinter = printer ? printer : "";
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    EXPECT_EQ(ListPrinterQueues(), (std::vector<std::string>{"Office", "Lab"}));
    EXPECT_EQ(DefaultPrinterQueue(), "Lab");
    ::setenv("PRINTER", "Office", 1);
    // The PRINTER variable takes precedence over the default that lpstat reports, which is still
    // Lab.
    EXPECT_EQ(DefaultPrinterQueue(), "Office");
    EXPECT_TRUE(PrinterSupportsDuplex("Lab"));
    EXPECT_FALSE(PrinterSupportsDuplex("Office"));
    // An invalid or empty name gives a plain false, unlike printing, which throws on an invalid
    // one.
    EXPECT_FALSE(PrinterSupportsDuplex("-p"));
    EXPECT_FALSE(PrinterSupportsDuplex(""));
    // A failing lpoptions counts as no two-sided printing and raises no error, even for a queue
    // that had it a moment ago.
    script("lpoptions", "exit 1\n");
    EXPECT_FALSE(PrinterSupportsDuplex("Lab"));
    ::setenv("PATH", oldPath.c_str(), 1);
    if (printer)
        ::setenv("PRINTER", oldPrinter.c_str(), 1);
    else
        ::unsetenv("PRINTER");
}

TEST(OutputTest, QueueDescriptionsComeFromCups) {
    reporttest::TempDir dir;
    std::ofstream(dir.File("lpstat"))
        << "#!/bin/sh\n[ \"$1 $2\" = '-l -p' ] || exit 1\n"
        << "printf '\\tDescription: before any printer\\n'\n"
        << "printf 'printer Office is idle.  enabled since Jan 1\\n'\n"
        << "printf '\\tForm mounted:\\n\\tDescription: HP LaserJet\\n'\n"
        << "printf 'printer -bad is idle.\\n\\tDescription: Bad\\n'\n"
        << "printf 'printer Lbl1 disabled since Jan 1 -\\n\\tDescription:   Citizen CL-S621\\n'\n"
        << "printf 'printer Plain is idle.\\n'\n";
    std::filesystem::permissions(dir.File("lpstat"), std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.File("") + ":" + oldPath).c_str(), 1);
    // PATH is put back right after this call and before the first assertion, because a failing
    // ASSERT returns from the test at once.
    const std::vector<PrinterQueue> queues = ListPrinterQueueDescriptions();
    ::setenv("PATH", oldPath.c_str(), 1);
    // Five descriptions and printers are not five queues: the stray description belongs to none,
    // and "-bad" is dropped together with its own, which must not replace the one of Office.
    ASSERT_EQ(queues.size(), 3u);
    EXPECT_EQ(queues[0].Name, "Office");
    EXPECT_EQ(queues[0].Description, "HP LaserJet");
    EXPECT_EQ(queues[1].Name, "Lbl1");
    // The spaces before the description are trimmed.
    EXPECT_EQ(queues[1].Description, "Citizen CL-S621");
    EXPECT_EQ(queues[2].Name, "Plain");
    // A queue without a description is still listed, with an empty text and not with the one of
    // the queue before it.
    EXPECT_EQ(queues[2].Description, "");
}

} // namespace output_test
} // namespace report
