// Report runs: groups with their totals, page breaks and "Страница X от Y" in the PDF, changes
// made to a layout before its run, suppressed and child bands, generations, empty data,
// stretching memos and composite reports.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/report/CompositeReport.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/tests/SalesLayout.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace engine_test {

using reporttest::TSalesLayout;

// The line of a text that holds `what`, "" when none.
std::string LineWith(const std::string& text, const std::string& what) {
    // Only the first occurrence counts. In "a\nbc\nd" a search for "c" finds index 3, with line
    // breaks at 1 and 4, so the result is substr(2, 2), "bc". On the first or last line the
    // missing break is npos, handled apart because npos + 1 would wrap to 0 and the length would
    // be wrong.
    const std::size_t at = text.find(what);
    if (at == std::string::npos)
        return {};
    const std::size_t start = text.rfind('\n', at);
    const std::size_t end = text.find('\n', at);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end == std::string::npos
                           ? std::string::npos
                           : end - (start == std::string::npos ? 0 : start + 1));
}

// The mask is the same as on the layout's totals; if one changes, the other must follow or the
// expected strings no longer match.
std::string Money(double v) {
    return core::FormatFloat("# ##0.00", v);
}

TEST(EngineTest, TwoGroupLayoutPrintsHeadersGroupTotalsGrandTotalAndPageXofYInThePdf) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // Worked out directly from the rows, independent of the report's own SUM. It is taken before
    // the run because it moves the table's cursor, which it puts back on the first row.
    const auto sums = reporttest::SalesTotals(layout->Sales);
    auto pages = layout->QRep.Prepare();
    const int n = pages->PageCount();
    ASSERT_GE(n, 3); // 120 rows with group bands do not fit on two pages

    reporttest::TempDir dir;
    const std::string pdf = dir.File("sales.pdf");
    SavePdf(*pages, pdf, {"Продажби", "Pelva", "тест"});
    SavePagePng(*pages, 0, reporttest::OutputDir() + "/sales_page1.png", 96);

    const std::string text = reporttest::PdfText(pdf);
    // The run, the PDF and the picture above are exercised on all machines; what follows needs the
    // text of the PDF and is skipped without the tool.
    if (reporttest::FindTool("pdftotext").empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::vector<std::string> pdfPages = reporttest::SplitPages(text);
    ASSERT_EQ(static_cast<int>(pdfPages.size()), n);
    for (int i = 0; i < n; ++i)
        EXPECT_NE(pdfPages[static_cast<std::size_t>(i)].find("Страница " + std::to_string(i + 1) +
                                                             " от " + std::to_string(n)),
                  std::string::npos)
            << "page " << i + 1;

    // Position of the previous warehouse's footer in the text. Each header must come after it, so
    // a warehouse printed out of order or before the last one was closed fails here.
    std::size_t last = 0;
    for (int w = 1; w <= 3; ++w) {
        const std::string sklad = "Склад " + std::to_string(w);
        const std::size_t header = text.find("Склад: " + sklad);
        ASSERT_NE(header, std::string::npos) << sklad;
        EXPECT_GT(header, last) << "warehouses print in order";
        for (const char* g : {"А", "Б"}) {
            // For warehouse 1 group "А" holds 20 * 100 + 1.25 * 190 = 2237.50 and group "Б" 20 *
            // 100 + 1.25 * 590 = 2737.50. A group sum that was not reset would show 4975.00 on the
            // second line.
            const std::string line = LineWith(text, "Общо за " + sklad + " група " + g + ":");
            EXPECT_NE(line.find(Money(sums.at(sklad + "/" + g))), std::string::npos)
                << sklad << g << ": " << line;
        }
        // The colon straight after the name tells the warehouse footer from the group footers,
        // where "група" stands in between.
        const std::size_t footer = text.find("Общо за " + sklad + ":");
        ASSERT_NE(footer, std::string::npos);
        EXPECT_GT(footer, header);
        EXPECT_NE(LineWith(text, "Общо за " + sklad + ":").find(Money(sums.at(sklad))),
                  std::string::npos);
        last = footer;
    }
    const std::string total = LineWith(text, "Всичко:");
    EXPECT_NE(total.find(Money(sums.at(""))), std::string::npos) << total;
    EXPECT_NE(pdfPages.back().find("Всичко:"), std::string::npos) << "summary on the last page";
    // The header caption is looked for on the first and the last page, as it has to repeat.
    EXPECT_NE(pdfPages.front().find("Продажби по складове"), std::string::npos);
    EXPECT_NE(pdfPages.back().find("Продажби по складове"), std::string::npos);

    const std::string fonts = reporttest::FindTool("pdffonts");
    if (!fonts.empty()) {
        const std::string list = reporttest::Run({fonts, pdf}).out;
        EXPECT_NE(list.find("DejaVu"), std::string::npos) << list;
        // pdffonts lists yes or no for each font, including whether it is embedded, so a "no"
        // standing alone between spaces is what must not appear.
        EXPECT_EQ(list.find(" no  "), std::string::npos) << "every font embedded:\n" << list;
    }
}

TEST(EngineTest, PagesBreakBeforeTheFooterAndEveryPageRepeatsItsHeaders) {
    auto layout = ui::MakeForm<TSalesLayout>();
    auto pages = layout->QRep.Prepare();
    // The footer stands on the bottom margin of 10 mm: 287 mm from the top is about 1084.7 units,
    // less the footer's height of 24 gives about 1060.7.
    const double footerTop = MmToPixels(297 - 10) - layout->PageFooter.Height();
    int details = 0;
    for (int p = 0; p < pages->PageCount(); ++p) {
        EXPECT_EQ(pages->FindItems(p, "TitleL").size(), 1u);
        EXPECT_EQ(pages->FindItems(p, "ColName").size(), 1u);
        const auto rows = pages->FindItems(p, "DetailName");
        details += static_cast<int>(rows.size());
        // The item sits 1 unit below the top of its band of 18, so Top + 17 is the lower edge of
        // the whole band, which must not run into the footer.
        for (const PageItem* it : rows)
            EXPECT_LE(it->Top + 17, footerTop) << "page " << p + 1;
        const auto footer = pages->FindItems(p, "PageOfPages");
        ASSERT_EQ(footer.size(), 1u);
        // The 4 is the item's own offset inside the footer band.
        EXPECT_NEAR(footer[0]->Top, footerTop + 4, 0.01);
    }
    // Counted over all pages, so a row lost or printed twice at a page break would show.
    EXPECT_EQ(details, 120);
    // Detail rows follow one another 18 pixels apart.
    const auto first = pages->FindItems(0, "DetailName");
    ASSERT_GE(first.size(), 2u);
    EXPECT_NEAR(first[1]->Top - first[0]->Top, 18, 0.01);
}

TEST(EngineTest, ChangesBeforeTheRunShowAndASuppressedBandIsAbsent) {
    auto layout = ui::MakeForm<TSalesLayout>();
    Report& r = layout->QRep;
    // Components are found in the report by name, so these names are part of what code that
    // adjusts a layout depends on.
    r.FindAs<QRDBText>("DetailSuma")->SetLeft(560);
    // The base type is enough where only a general property is changed.
    r.FindAs<QRPrintable>("DetailKol")->SetEnabled(false);
    r.FindAs<QRLabel>("ColName")->SetCaption("Наименование на стоката");
    r.FindAs<QRExpr>("GrupaL")->SetExpression("'Стокова група ' + Sales.Grupa");
    // Removal takes the label out of the report; the object itself is a member of the layout and
    // lives on.
    ASSERT_TRUE(r.Remove("TitleL"));
    EXPECT_EQ(r.Find("TitleL"), nullptr);
    EXPECT_FALSE(r.Remove("NoSuchComponent"));
    // Group "Б" footers are left out by their before-print handler.
    layout->FooterGrupa.BeforePrint = [&](QRBand&, bool& print) {
        // The handler reads the current row, so the footer must run while the table still stands
        // on the group that is ending. If the table had already moved on, the "А" footers would
        // see "Б" and be dropped instead.
        print = layout->Sales.FieldByName("Grupa").AsString() != "Б";
    };

    auto pages = r.Prepare();
    const double left = MmToPixels(10);
    int sums = 0;
    for (int p = 0; p < pages->PageCount(); ++p) {
        // Positions on a page count from the paper's edge: the left margin of 10 mm plus the
        // item's place in its band.
        for (const PageItem* it : pages->FindItems(p, "DetailSuma"))
            EXPECT_NEAR(it->Left, left + 560, 0.01);
        EXPECT_TRUE(pages->FindItems(p, "DetailKol").empty());
        EXPECT_TRUE(pages->FindItems(p, "TitleL").empty());
        sums += static_cast<int>(pages->FindItems(p, "GrupaSum").size());
    }
    EXPECT_EQ(sums, 3); // one per warehouse, group "А" only

    reporttest::TempDir dir;
    SavePdf(*pages, dir.File("changed.pdf"));
    const std::string text = reporttest::PdfText(dir.File("changed.pdf"));
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("Наименование на стоката"), std::string::npos);
    EXPECT_NE(text.find("Стокова група А"), std::string::npos);
    EXPECT_EQ(text.find("Продажби по складове"), std::string::npos);
    EXPECT_NE(text.find("Общо за Склад 2 група А:"), std::string::npos);
    // With the colon this matches the footer text alone; the header "Стокова група Б" still
    // prints.
    EXPECT_EQ(text.find("група Б:"), std::string::npos);
}

TEST(EngineTest, EachRunRestartsTotalsAndHandlerStateWhileLearnedValuesCarryOver) {
    auto layout = ui::MakeForm<TSalesLayout>();
    Report& r = layout->QRep;
    // rows is cleared by the handler at each run, while learnedPages is kept on purpose, so the
    // second run can use what the first one found out.
    int runs = 0, rows = 0, learnedPages = 0;
    r.BeforePrint = [&](Report&, bool&) {
        ++runs;
        rows = 0; // a row counter starts again with every run
    };
    // The extra labels have no owner and hang on bands of the layout. They are declared after it,
    // so they are destroyed first, and they must stay alive through both runs.
    QRLabel rowNo(nullptr, "RowNo", &layout->Detail);
    rowNo.SetBounds(0, 1, 18, 16);
    // The handler may replace the text about to print through v; the counter advances once for
    // each printed row.
    rowNo.OnPrint = [&](QRPrintable&, std::string& v) { v = std::to_string(++rows); };
    QRLabel pageText(nullptr, "PageText", &layout->PageFooter);
    pageText.SetBounds(0, 4, 200, 16);
    pageText.OnPrint = [&](QRPrintable&, std::string& v) {
        v = learnedPages ? "Страница " + std::to_string(r.PageNumber()) + " от " +
                               std::to_string(learnedPages)
                         : "";
    };
    // The summary prints on the last page, so the page number at that moment is the page count. It
    // is stored once, and the label's handler prints nothing on pages laid out before then.
    layout->Summary.AfterPrint = [&](QRBand&, bool printed) {
        if (printed && learnedPages == 0)
            learnedPages = r.PageNumber();
    };

    auto first = r.Prepare();
    auto second = r.Prepare();
    EXPECT_EQ(runs, 2);
    // Each Prepare counts as one run, even with "X от Y" in the footer.
    EXPECT_EQ(r.Generation(), 2);
    EXPECT_FALSE(r.Running());
    const int n = second->PageCount();
    ASSERT_EQ(first->PageCount(), n);
    for (auto* pages : {first.get(), second.get()}) {
        const auto rowsOnFirst = pages->FindItems(0, "RowNo");
        ASSERT_FALSE(rowsOnFirst.empty());
        EXPECT_EQ(rowsOnFirst.front()->Text, "1");
        const auto total = pages->FindItems(n - 1, "Total");
        ASSERT_EQ(total.size(), 1u);
        // The total is the same in both runs; if it carried over, the second would show twice the
        // amount.
        EXPECT_EQ(total[0]->Text, Money(reporttest::SalesTotals(layout->Sales).at("")));
    }
    EXPECT_EQ(first->FindItems(0, "PageText")[0]->Text, "");
    // Page indexes start at 0, so index 1 is the page that prints number 2.
    EXPECT_EQ(second->FindItems(1, "PageText")[0]->Text, "Страница 2 от " + std::to_string(n));
}

TEST(EngineTest, ReportsWithoutDataPrintNothingUnlessAskedTo) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // The rows go but the fields stay, so expressions such as Sales.Suma still resolve.
    layout->Sales.EmptyDataSet();
    EXPECT_EQ(layout->QRep.Prepare()->PageCount(), 0);
    // With this set, one page comes out with header, summary and footer but no group or detail
    // bands; a sum over no rows prints as "0.00", not as an empty text.
    layout->QRep.PrintIfEmpty = true;
    auto pages = layout->QRep.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_TRUE(pages->FindItems(0, "DetailName").empty());
    EXPECT_TRUE(pages->FindItems(0, "SkladL").empty());
    ASSERT_EQ(pages->FindItems(0, "Total").size(), 1u);
    EXPECT_EQ(pages->FindItems(0, "Total")[0]->Text, "0.00");
    EXPECT_EQ(pages->FindItems(0, "PageOfPages")[0]->Text, "Страница 1 от 1");

    bool print = false;
    // Setting the flag to false calls the whole run off. It wins over PrintIfEmpty, which is still
    // on at this point.
    layout->QRep.BeforePrint = [&](Report&, bool& p) { p = print; };
    EXPECT_EQ(layout->QRep.Prepare()->PageCount(), 0);
}

TEST(EngineTest, NeedDataFeedsADetailBandWithoutDataset) {
    Report r;
    // No band type is passed, and the band then works as a detail band, printing once for each
    // row.
    QRBand detail(nullptr, "Detail", &r);
    detail.SetHeight(20);
    QRLabel line(nullptr, "Line", &detail);
    QRBand summary(nullptr, "Summary", &r, BandType::Summary);
    QRExpr count(nullptr, "Count", &summary);
    count.SetExpression("COUNT");
    int next = 0;
    // Without a dataset this handler drives the detail band: it fills in the next row and sets
    // more, and the first false ends the run. Rows 1 to 5 print; with next at 5 the caption is
    // left alone.
    r.OnNeedData = [&](Report&, bool& more) {
        more = next < 5;
        if (more)
            line.SetCaption("ред " + std::to_string(++next));
    };
    auto pages = r.Prepare();
    const auto lines = pages->FindItems(0, "Line");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back()->Text, "ред 5");
    // COUNT follows the rows supplied by the handler, with no dataset behind it.
    EXPECT_EQ(pages->FindItems(0, "Count")[0]->Text, "5");
}

TEST(EngineTest, ChildBandsFollowTheirParentOnlyWhenItPrints) {
    data::MemTable t;
    t.AddFieldDef("Txt", data::FieldType::String, 20);
    t.AddFieldDef("Note", data::FieldType::String, 20);
    t.CreateDataSet();
    t.AppendRecord({"едно", "бележка"});
    t.AppendRecord({"две", ""});
    t.AppendRecord({"три", "друга"});
    Report r;
    r.SetDataSet(&t);
    QRBand row(nullptr, "Row", &r);
    row.SetHeight(20);
    QRDBText txt(nullptr, "Txt", &row);
    txt.SetDataField("Txt");
    // The last argument ties the band to its parent: it prints right after it and is dropped
    // together with it.
    QRChildBand noteBand(nullptr, "NoteBand", &r, &row);
    noteBand.SetHeight(15);
    QRDBText note(nullptr, "Note", &noteBand);
    note.SetDataField("Note");
    row.BeforePrint = [&](QRBand&, bool& print) {
        print = t.FieldByName("Txt").AsString() != "три";
    };
    auto pages = r.Prepare();
    const auto txts = pages->FindItems(0, "Txt");
    const auto notes = pages->FindItems(0, "Note");
    ASSERT_EQ(txts.size(), 2u);
    ASSERT_EQ(notes.size(), 2u); // "едно" and "две" print; "три" and its note do not
    // Both texts have the same offset in their bands, so the distances are the band heights: 20
    // from a row to its note and 15 from the note to the next row.
    EXPECT_NEAR(notes[0]->Top, txts[0]->Top + 20, 0.01);
    EXPECT_NEAR(txts[1]->Top, notes[0]->Top + 15, 0.01);

    // A row handler that switches the note band off leaves it out.
    row.BeforePrint = [&](QRBand&, bool&) {
        // The switch stays as it was last set, so the handler has to set it for each row in both
        // directions; turning it off alone would also hide the later notes.
        noteBand.SetEnabled(!t.FieldByName("Note").AsString().empty());
    };
    pages = r.Prepare();
    // The new handler replaced the one that held back "три", so all three rows print; "две" has an
    // empty note, which leaves two notes.
    EXPECT_EQ(pages->FindItems(0, "Txt").size(), 3u);
    EXPECT_EQ(pages->FindItems(0, "Note").size(), 2u);
}

TEST(EngineTest, AStretchingMemoMakesItsBandTaller) {
    data::MemTable t;
    t.AddFieldDef("Text", data::FieldType::String, 200);
    t.CreateDataSet();
    t.AppendRecord({"кратко"});
    t.AppendRecord({std::string("Дълъг текст на реда, който не се събира на един ред в тясната "
                                "колона и трябва да се пренесе на няколко реда")});
    t.AppendRecord({"последен"});
    Report r;
    r.SetDataSet(&t);
    QRBand row(nullptr, "Row", &r);
    row.SetHeight(20);
    QRMemo memo(nullptr, "Memo", &row);
    memo.SetBounds(0, 2, 150, 16);
    // The memo may grow past its height of 16 when its text wraps in the 150 units of width, and
    // the band has to follow.
    memo.SetAutoStretch(true);
    QRDBText text(nullptr, "TextField", &row);
    text.SetDataField("Text");
    text.SetBounds(200, 2, 100, 16);
    memo.OnPrint = [&](QRPrintable&, std::string& v) { v = t.FieldByName("Text").AsString(); };
    auto pages = r.Prepare();
    const auto memos = pages->FindItems(0, "Memo");
    ASSERT_EQ(memos.size(), 3u);
    // The short text needs no more than its 16 units, so the first band keeps its 20.
    EXPECT_NEAR(memos[1]->Top - memos[0]->Top, 20, 0.01);
    EXPECT_GT(memos[1]->Height, 40);
    // The band grows by exactly what the memo gained: a memo 64 high would make it 20 + 48 = 68.
    EXPECT_NEAR(memos[2]->Top - memos[1]->Top, 20 + (memos[1]->Height - 16), 0.01);
}

TEST(EngineTest, ForcedNewPagePerGroupStartsEachGroupButTheFirstOnANewPage) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // Four rows for each warehouse would fit together on one page, so any page break in this test
    // comes from the setting and not from lack of room.
    layout->Sales.EmptyDataSet();
    for (int w = 1; w <= 3; ++w)
        for (int i = 0; i < 4; ++i)
            layout->Sales.AppendRecord({"Склад " + std::to_string(w), "А", "x", 1.0, 1.0});
    layout->GroupSklad.SetForceNewPage(true);
    auto pages = layout->QRep.Prepare();
    // Three pages and not four: a break before the first group would leave an empty page at the
    // front.
    ASSERT_EQ(pages->PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const auto h = pages->FindItems(p, "SkladL");
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(h[0]->Text, "Склад: Склад " + std::to_string(p + 1));
        EXPECT_EQ(pages->FindItems(p, "PageOfPages")[0]->Text,
                  "Страница " + std::to_string(p + 1) + " от 3");
    }
}

TEST(EngineTest, FirstPageHeaderAndLastPageFooterOptions) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // The options touch just the outer pages: the second page has its header again, and the first
    // still has its footer.
    layout->QRep.Options.FirstPageHeader = false;
    layout->QRep.Options.LastPageFooter = false;
    auto pages = layout->QRep.Prepare();
    const int n = pages->PageCount();
    EXPECT_TRUE(pages->FindItems(0, "TitleL").empty());
    EXPECT_EQ(pages->FindItems(1, "TitleL").size(), 1u);
    EXPECT_EQ(pages->FindItems(0, "PageOfPages").size(), 1u);
    EXPECT_TRUE(pages->FindItems(n - 1, "PageOfPages").empty());
}

TEST(EngineTest, MissingFieldsAndBadExpressionsStopTheRunWithTheirNames) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // A wrong field name is accepted here and found only when the report runs; the message must
    // name the field so that the layout can be corrected.
    layout->DetailKol.SetDataField("Kolichestvo");
    try {
        layout->QRep.Prepare();
        ADD_FAILURE() << "ran with a missing field";
    } catch (const core::Error& e) {
        EXPECT_NE(e.Message().find("Kolichestvo"), std::string::npos) << e.Message();
    }
    // The first mistake is put right so that the next failure can come only from the total's
    // expression.
    layout->DetailKol.SetDataField("Kol");
    layout->Total.SetExpression("SUM(Sales.Cena)");
    EXPECT_THROW(layout->QRep.Prepare(), core::Error);
    // A run that ends in an error must clear its running state, otherwise the report would refuse
    // all later runs as if it were still busy.
    EXPECT_FALSE(layout->QRep.Running());
    // An unknown field is found at run time, but a missing bracket is a syntax error and is
    // refused as soon as the expression is set.
    EXPECT_THROW(layout->Total.SetExpression("SUM(Sales.Suma"), core::Error);
}

TEST(EngineTest, AHandlerCannotStartTheSameReportAgainWhileItRuns) {
    auto layout = ui::MakeForm<TSalesLayout>();
    // The inner call throws, and the error travels out of the handler and ends the outer run as
    // well.
    layout->Summary.BeforePrint = [&](QRBand&, bool&) { layout->QRep.Prepare(); };
    EXPECT_THROW(layout->QRep.Prepare(), core::Error);
    // With the handler removed the same report runs again, which shows that the refused call left
    // nothing behind.
    layout->Summary.BeforePrint = nullptr;
    EXPECT_GT(layout->QRep.Prepare()->PageCount(), 0);
}

TEST(EngineTest, CompositeReportAppendsReportsWithPageNumbersPerReportOrThroughout) {
    auto a = ui::MakeForm<TSalesLayout>();
    auto b = ui::MakeForm<TSalesLayout>();
    b->Sales.EmptyDataSet();
    for (int i = 0; i < 3; ++i)
        b->Sales.AppendRecord({"Склад 9", "А", "осчетоводяване", 1.0, 2.0});
    QRCompositeReport job;
    // The handler adds to the list at each Prepare. The second Prepare below still finds the same
    // number of pages, so the list has to be empty when the handler is called. The job holds plain
    // pointers, and a and b must outlive its runs.
    job.OnAddReports = [&](QRCompositeReport& c) {
        c.Reports.push_back(&a->QRep);
        c.Reports.push_back(&b->QRep);
    };
    // The length of the long report alone, to compare with the job's.
    const int na = a->QRep.Prepare()->PageCount();
    auto pages = job.Prepare();
    const int total = pages->PageCount();
    ASSERT_EQ(total, na + 1); // the short report starts a page of its own
    const int first = total - 1;
    EXPECT_EQ(pages->FindItems(first, "SkladL")[0]->Text, "Склад: Склад 9");
    // By default the numbers are those of each report: the long one counts total - 1 pages and the
    // short one is 1 of 1.
    EXPECT_EQ(pages->FindItems(0, "PageOfPages")[0]->Text,
              "Страница 1 от " + std::to_string(total - 1));
    EXPECT_EQ(pages->FindItems(first, "PageOfPages")[0]->Text, "Страница 1 от 1");

    // Numbers now run through the whole job, so the same last page changes from "1 от 1" to the
    // number and count of all pages.
    job.GlobalPageNumbers = true;
    pages = job.Prepare();
    EXPECT_EQ(pages->FindItems(first, "PageOfPages")[0]->Text,
              "Страница " + std::to_string(total) + " от " + std::to_string(total));
    EXPECT_EQ(pages->FindItems(0, "PageOfPages")[0]->Text,
              "Страница 1 от " + std::to_string(total));
}

// A writer that keeps what it is given, to compare with the prepared pages.
struct RecordingWriter : PageWriter {
    // Counted apart because they need not match: a job that takes two runs calls Begin twice but
    // End once.
    int Begins = 0, Ends = 0;
    std::vector<PreparedPage> Pages;
    void Begin() override {
        ++Begins;
        // A second Begin means the pages start over. Without this the list could hold pages of the
        // earlier run, whose totals were not yet known.
        Pages.clear();
    }
    // Keeps a copy, so the comparison does not depend on the page living on after the call.
    void Write(const PreparedPage& page) override { Pages.push_back(page); }
    void End() override { ++Ends; }
};

// Names and texts in layout order; positions and fonts are not compared.
std::string TextsOf(const PreparedPage& page) {
    std::string out;
    for (const PageItem& it : page.Items)
        out += it.Name + "=" + it.Text + "\n";
    return out;
}

TEST(EngineTest, PagesWrittenAsTheyAreLaidOutAreThePreparedPages) {
    auto a = ui::MakeForm<TSalesLayout>();
    auto b = ui::MakeForm<TSalesLayout>();
    b->Sales.EmptyDataSet();
    for (int i = 0; i < 3; ++i)
        b->Sales.AppendRecord({"Склад 9", "А", "осчетоводяване", 1.0, 2.0});
    QRCompositeReport job;
    job.OnAddReports = [&](QRCompositeReport& c) {
        c.Reports.push_back(&a->QRep);
        c.Reports.push_back(&b->QRep);
    };
    // One way of producing the same pages twice, once prepared in memory and once sent to a
    // writer.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<PreparedPages>()> prepare;
        std::function<int(PageWriter&)> write;
        int runs; // runs of report a for one write
    };
    // The cases share the reports and must run in this order. The second changes the footer to
    // plain page numbers, the third changes it back, and the fourth turns on numbering through the
    // job, which stays on. The lambdas hold references, so these settings take effect when prepare
    // is called.
    const std::vector<Case> cases = {
        {"page X of Y", [&] { return a->QRep.Prepare(); },
         [&](PageWriter& w) { return a->QRep.WriteTo(w); }, 2},
        {"page numbers only",
         [&] {
             a->PageOfPages.SetData(SysDataKind::PageNumber);
             return a->QRep.Prepare();
         },
         [&](PageWriter& w) { return a->QRep.WriteTo(w); }, 1},
        {"composite, counts per report",
         [&] {
             a->PageOfPages.SetData(SysDataKind::PageOfPages);
             return job.Prepare();
         },
         [&](PageWriter& w) { return job.WriteTo(w); }, 2},
        {"composite, counts through the job",
         [&] {
             job.GlobalPageNumbers = true;
             return job.Prepare();
         },
         [&](PageWriter& w) { return job.WriteTo(w); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepared = c.prepare();
        // Read after prepare, so that the difference below counts only the runs made by the write.
        const int generation = a->QRep.Generation();
        RecordingWriter w;
        ASSERT_EQ(c.write(w), prepared->PageCount());
        EXPECT_EQ(a->QRep.Generation(), generation + c.runs);
        // The writer is restarted for each run but closed once. A total page count costs a second
        // run, plain numbers do not.
        EXPECT_EQ(w.Begins, c.runs);
        EXPECT_EQ(w.Ends, 1);
        ASSERT_EQ(static_cast<int>(w.Pages.size()), prepared->PageCount());
        for (int p = 0; p < prepared->PageCount(); ++p)
            EXPECT_EQ(TextsOf(w.Pages[static_cast<std::size_t>(p)]), TextsOf(*prepared->Page(p)))
                << "page " << p + 1;
    }

    // The file writers give what the outputs of the prepared pages give.
    reporttest::TempDir dir;
    // The footer is back to "X от Y" by now, so the file writers are tested with a count that has
    // to be known before the first page is final.
    const auto prepared = a->QRep.Prepare();
    auto text = TextPageWriter(dir.File("written.txt"), false);
    a->QRep.WriteTo(*text);
    // The writer object is still alive here, so the file must be complete once WriteTo returns.
    // Binary mode keeps line ends as they are for the exact comparison.
    std::ifstream in(dir.File("written.txt"), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, ExportText(*prepared, false));
    // The callback turns a page index, counted from 0, into a file name, giving one picture for
    // each page.
    auto png = PngPageWriter([&](int p) { return dir.File("page" + std::to_string(p) + ".png"); });
    a->QRep.WriteTo(*png);
    for (int p = 0; p < prepared->PageCount(); ++p)
        EXPECT_TRUE(core::FileExists(dir.File("page" + std::to_string(p) + ".png"))) << p;
    auto pdf = PdfPageWriter(dir.File("written.pdf"));
    a->QRep.WriteTo(*pdf);
    if (reporttest::FindTool("pdftotext").empty())
        GTEST_SKIP() << "pdftotext is not installed";
    const auto pdfPages = reporttest::SplitPages(reporttest::PdfText(dir.File("written.pdf")));
    const int n = prepared->PageCount();
    ASSERT_EQ(static_cast<int>(pdfPages.size()), n);
    // The last page must carry the right total although the pages went to the file as they were
    // laid out.
    EXPECT_NE(pdfPages.back().find("Страница " + std::to_string(n) + " от " + std::to_string(n)),
              std::string::npos);
}

} // namespace engine_test
} // namespace report
