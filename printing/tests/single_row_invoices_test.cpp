// The single-row invoice layouts over their print tables: columns by the row's kind, notes
// under goods rows, the name column's width, continuation texts and footers that stay the same
// in the preview and in prints from it, the empty and the incomplete print table.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Paths.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/Output.h"
#include "platform/report/TextFit.h"
#include "platform/ui/Application.h"
#include "printing/SingleRowInvoices.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace single_row_invoices_test {

using layouttest::PrintRow;

// The tests build a print table with Job, open it in a layout, preview it and look up items on the
// prepared pages by component name. Positions on a page are compared with the layout's own
// components, so the checks follow the layout when its columns move.
class SingleRow : public layouttest::LayoutTest {
protected:
    // In the order of their codes (the rows carry UID): a goods row with the note "бележка", one
    // with an empty note, a service row, a text row.
    std::vector<PrintRow> KindsOfRows() {
        PrintRow a;
        a.No = 1;
        a.Id = "100";
        a.Text = "Стока с бележка";
        a.UID = "бележка";
        // Each goods or service row starts as a copy of the one before, so a field set earlier
        // carries on: the service row has no note because the second row's UID was emptied.
        PrintRow b = a;
        b.No = 2;
        b.Id = "101";
        b.Text = "Стока без бележка";
        b.UID = "";
        PrintRow c = b;
        c.No = 3;
        c.RowType = 23;
        c.Id = "102";
        c.Text = "Услуга";
        // The text row starts from a fresh PrintRow, and it clears Mrka1 itself so that it has no
        // unit.
        PrintRow d;
        d.No = 4;
        d.RowType = 24;
        d.Id = "103";
        d.Text = "Текстов ред";
        d.Mrka1 = "";
        return {a, b, c, d};
    }
    // Finds the item called `name` that stands in the same row as `mat`, on the first page only.
    // Items belong to one row when their tops differ by less than 5; a one-line row box is 23
    // high, so the next row is too far down to match by mistake.
    const report::PageItem* ItemOfRow(const report::PreparedPages& p, const std::string& name,
                                      const report::PageItem* mat) {
        for (const report::PageItem* it : p.FindItems(0, name))
            if (std::abs(it->Top - mat->Top) < 5)
                return it;
        // Null is an expected answer: it tells the caller that this row printed no such item.
        return nullptr;
    }
};

TEST_P(SingleRow, ColumnsNotesAndBoxesFollowTheRowKind) {
    const PrintJobTables& job = Job(KindsOfRows());
    auto l = ui::MakeForm<TPrintOtsFaktSRow>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    ASSERT_EQ(previews_, 1);
    const report::PreparedPages& p = *preview_;
    const auto mats = p.FindItems(0, "Mat");
    ASSERT_EQ(mats.size(), 4u);
    // The text row: only its text, across to the right edge of the value column.
    EXPECT_EQ(mats[3]->Text, "Текстов ред");
    // The layout's positions are counted within the band and the item's on the page. The
    // difference between the two left edges of Mat is the shift between them: with Mat at 30 in
    // the band and 70 on the page, 40 is added to the right edge of obsum.
    EXPECT_DOUBLE_EQ(mats[3]->Left + mats[3]->Width,
                     l->obsum.Left() + l->obsum.Width() + (mats[3]->Left - l->Mat.Left()));
    for (const char* col : {"mrka", "kol", "edcena", "suma", "OtsPrc", "OtsSum", "obsum"}) {
        // The same column is looked up in the text row and in a goods row, so a column missing
        // from the whole page cannot pass for one hidden by the row's kind.
        EXPECT_EQ(ItemOfRow(p, col, mats[3]), nullptr) << col;
        EXPECT_NE(ItemOfRow(p, col, mats[1]), nullptr) << col;
    }
    // The name column returns to OrgWidth for goods rows, although the same component prints the
    // wider text row.
    EXPECT_DOUBLE_EQ(mats[1]->Width, l->OrgWidth);
    // The goods row with a note is boxed together with its note; the one without has its box.
    EXPECT_EQ(ItemOfRow(p, "Shape", mats[0]), nullptr);
    EXPECT_NE(ItemOfRow(p, "Shape", mats[1]), nullptr);
    EXPECT_NE(ItemOfRow(p, "Shape", mats[2]), nullptr);
    EXPECT_EQ(Texts(p, 0, "QRNote"), std::vector<std::string>{"бележка"});
    // Six lines make one frame: the row gives its upper part and the note band its lower part,
    // with no line between the goods and their note.
    EXPECT_EQ(p.FindItems(0, "Row").size(), 3u);      // left, right and top of the noted row
    EXPECT_EQ(p.FindItems(0, "NoteBand").size(), 3u); // bottom, left and right of its note
    const auto pdf = PdfPages(p, "srow");
    ASSERT_FALSE(pdf.empty());
    EXPECT_NE(pdf[0].find("бележка"), std::string::npos);
    EXPECT_NE(pdf[0].find("Текстов ред"), std::string::npos);
    EXPECT_NE(pdf[0].find("Доставчик ЕООД"), std::string::npos);
    KeepPng(p, "TPrintOtsFaktSRow");
}

TEST_P(SingleRow, WithoutPricesNoRowPrintsAPriceAndTheNameEndsAtTheUnit) {
    const PrintJobTables& job = Job(KindsOfRows());
    auto l = ui::MakeForm<TPrintOtsFaktSRow>();
    // The flag is set before the tables are opened and the preview is made, so it holds for the
    // whole document.
    l->NoPrices = true;
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    const report::PreparedPages& p = *preview_;
    for (const char* col : {"edcena", "suma", "OtsPrc", "OtsSum", "obsum"})
        EXPECT_TRUE(p.FindItems(0, col).empty()) << col;
    const auto mats = p.FindItems(0, "Mat");
    ASSERT_EQ(mats.size(), 4u);
    // This holds for the text row too: without prices it also ends where the unit column begins.
    // Both edges are layout positions, so no shift to the page is needed.
    for (const report::PageItem* m : mats)
        EXPECT_DOUBLE_EQ(m->Width, l->mrka.Left() - l->Mat.Left());
}

TEST_P(SingleRow, LongNamesGrowTheRowBoxByTheLinesTheyWrapTo) {
    // One, two and three lines at the name column's width; wide letters wrap sooner.
    struct Case {
        std::string text;
        // Each line of text adds 23 to the box: one line gives 23, two give 46 and three give 69.
        // The row of Ж is a single word without spaces, so it also shows that a word too wide for
        // the column is broken.
        int height;
    } cases[] = {{"Артикул 1", 23},
                 {"Профилна стоманена тръба с квадратно сечение", 46},
                 {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", 46},
                 {"Профилна стоманена тръба с квадратно сечение 40х40х2 мм, горещо "
                  "поцинкована, 6 метра",
                  69}};
    std::vector<PrintRow> rows;
    for (const Case& c : cases) {
        PrintRow r;
        // The size is read before the row is added, so the numbers run from 1.
        r.No = static_cast<int>(rows.size()) + 1;
        r.Text = c.text;
        rows.push_back(r);
    }
    const PrintJobTables& job = Job(rows);
    auto l = ui::MakeForm<TPrintOtsFaktSRow>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    const auto shapes = preview_->FindItems(0, "Shape");
    // The counts must agree before the loop, which uses one index for both the boxes and the
    // cases.
    ASSERT_EQ(shapes.size(), std::size(cases));
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(shapes[i]->Height, cases[i].height) << cases[i].text;
    // Every name is whole in its box.
    const auto faults = report::FindTextFaults(*preview_);
    // Only faults of the name column fail this test; those of other items are passed over.
    for (const report::TextFault& f : faults)
        EXPECT_NE(f.Name, "Mat") << report::DescribeFaults(faults);
}

TEST_P(SingleRow, QuantitiesTakeTheSessionsDecimals) {
    PrintRow r;
    r.No = 1;
    r.Text = "Стока";
    r.Kol1 = 1234.567;
    const PrintJobTables& job = Job({r});
    common::ClientSession& s = common::CurrentSession();
    const std::string kept = s.QuantityMask;
    // The three-decimal mask is in the session only while the form is being made. It is put back
    // before the tables are opened, so "1 234.567" can appear only if the layout takes the mask
    // over at its creation.
    s.QuantityMask = core::BuildNumberMask(3);
    auto l = ui::MakeForm<TPrintOtsFaktSRow>();
    s.QuantityMask = kept;
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "kol"), std::vector<std::string>{"1 234.567"});
}

// Rows enough for three landscape pages.
constexpr int kThreePages = 50;

TEST_P(SingleRow, ContinuationTextsAndFootersAreTheSameInPreviewAndPrints) {
    const PrintJobTables& job = Job(Goods(kThreePages));
    auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    // The preview and two more runs of the same report are compared, so anything a run leaves
    // behind in the form, such as a page number or a total, would show as a difference in the next
    // one.
    auto first = preview_;
    auto print1 = l->QRep.Prepare();
    auto print2 = l->QRep.Prepare();
    for (const auto& run : {first, print1, print2}) {
        const report::PreparedPages& p = *run;
        // The checks below name pages 0, 1 and 2, so they need exactly three. A change in the row
        // height or the page size may call for another number of rows.
        ASSERT_EQ(p.PageCount(), 3);
        EXPECT_TRUE(Texts(p, 0, "ProdLB").empty());
        // Page indexes start at 0 and printed numbers at 1: the page with index 1 continues from
        // №1 and itself continues on №3.
        EXPECT_EQ(Texts(p, 1, "ProdLB"), std::vector<std::string>{"Продължение от страница №1"});
        EXPECT_EQ(Texts(p, 2, "ProdLB"), std::vector<std::string>{"Продължение от страница №2"});
        EXPECT_EQ(Texts(p, 0, "PCount"), std::vector<std::string>{"Продължава на страница №2"});
        EXPECT_EQ(Texts(p, 1, "PCount"), std::vector<std::string>{"Продължава на страница №3"});
        EXPECT_TRUE(Texts(p, 2, "PCount").empty());
        // The last page carries the footer without the continuation text.
        EXPECT_TRUE(Texts(p, 2, "PrintedCap").empty());
        // The last page has a footer of its own with separately named components, so "Печат" is
        // looked up as PgPrintedCap there and as PrintedCap on the earlier pages.
        EXPECT_EQ(Texts(p, 2, "PgPrintedCap"), std::vector<std::string>{"Печат"});
        EXPECT_EQ(Texts(p, 0, "PrintedCap"), std::vector<std::string>{"Печат"});
        // The row numbers of all pages are put in one list. Its size with its first and last
        // number catches rows lost or repeated where a page breaks.
        std::vector<std::string> numbers;
        for (int pg = 0; pg < 3; ++pg)
            for (const std::string& t : Texts(p, pg, "No"))
                numbers.push_back(t);
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kThreePages));
        EXPECT_EQ(numbers.front(), "1");
        EXPECT_EQ(numbers.back(), std::to_string(kThreePages));
        // The sum stands on the last page and must be the same in each run; one carried over from
        // the run before would come out larger.
        EXPECT_EQ(Texts(p, 2, "sum"), std::vector<std::string>{"500.00"});
    }
    // The PDF is made from the last of the three runs, so the texts are also checked in a file
    // exported after the report has been run repeatedly.
    const auto pdf = PdfPages(*print2, "srow2007");
    ASSERT_EQ(pdf.size(), 3u);
    EXPECT_NE(pdf[0].find("Продължава на страница №2"), std::string::npos);
    EXPECT_NE(pdf[2].find("Продължение от страница №2"), std::string::npos);
    EXPECT_EQ(pdf[2].find("Продължава на страница"), std::string::npos);
    KeepPng(*first, "TPrintOtsFaktSRow_2007");
}

TEST_P(SingleRow, FooterTextsStayClearOfEachOther) {
    const PrintJobTables& job = Job(Goods(60));
    // The telephone is set because the Tel item is among the footer items looked for below. It
    // belongs to the shared layout session, so it is cleared again once both previews are made.
    report::LayoutSession().SupportPhone = "Поддръжка: 0700 00 000";
    auto portrait = ui::MakeForm<TPrintOtsFaktSRow>();
    portrait->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(portrait->PreviewDocument());
    auto first = preview_;
    auto landscape = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    landscape->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(landscape->PreviewDocument());
    report::LayoutSession().SupportPhone.clear();
    for (const auto& p : {first, preview_}) {
        // A second page is needed, because PCount is printed only where the document continues,
        // and the lookup below expects to find it on the first page.
        ASSERT_GE(p->PageCount(), 2);
        std::vector<const report::PageItem*> items;
        for (const char* n : {"PrintedCap", "PrintedAt", "Tel", "MakerL", "PelvaLogo", "PCount"}) {
            const auto found = p->FindItems(0, n);
            ASSERT_EQ(found.size(), 1u) << n;
            items.push_back(found[0]);
        }
        // Starting j after i compares each pair once and no item with itself: six items give 15
        // pairs.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const report::PageItem& a = *items[i];
                const report::PageItem& b = *items[j];
                // Two rectangles are apart when one ends before the other begins, across or down.
                // Touching counts as apart: an item at 10 with a width of 50 may be followed by
                // one at 60.
                const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                                   a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
                EXPECT_TRUE(apart) << a.Name << " " << b.Name;
            }
    }
}

// A single page has no page before or after it to name, so both continuation texts must be
// missing.
TEST_P(SingleRow, AOnePageInvoiceHasNoContinuationText) {
    const PrintJobTables& job = Job(Goods(3));
    auto l = ui::MakeForm<TPrintOtsFaktSRow_2014>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    ASSERT_EQ(preview_->PageCount(), 1);
    EXPECT_TRUE(Texts(*preview_, 0, "ProdLB").empty());
    EXPECT_TRUE(Texts(*preview_, 0, "PCount").empty());
    EXPECT_TRUE(preview_->FindItems(0, "PhdNoDoc").empty());
    // The head's totals with the stored amount mask of the layout.
    EXPECT_EQ(Texts(*preview_, 0, "VS"), std::vector<std::string>{"120.00"});
    KeepPng(*preview_, "TPrintOtsFaktSRow_2014");
}

TEST_P(SingleRow, TheVatSummaryLinePrintsItsGround) {
    PrintRow r;
    r.No = 1;
    r.RowType = 24;
    // A row of type 24 with exactly this text is not printed as it stands: the layout puts the
    // row's Osnovanie in the name column.
    r.Text = "_DDS_";
    const PrintJobTables& job = Job({r});
    // Osnovanie is written straight into the finished table. The update needs no condition, since
    // the table holds this one row.
    common::WorkSession().Db().Execute("UPDATE temp.\"" + job.RowsTable() +
                                       "\" SET Osnovanie = 'чл. 21'");
    auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "Mat"), std::vector<std::string>{"чл. 21"});
}

TEST_P(SingleRow, GuideLinesStandBetweenTheValueColumnsOfRowsAndNotes) {
    std::vector<PrintRow> rows = KindsOfRows();
    // The second row gets a note here, so two rows have one: a short note that fits its band, and
    // a long one whose 120 letters without a space force it to wrap and the band to grow.
    rows[1].UID = "дълга бележка, която не се побира на един ред: " + std::string(120, 'x');
    const PrintJobTables& job = Job(rows);
    auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    // What the print procedure does for the customer form of the notes.
    l->PrnVuskel = true;
    for (int i = 1; i <= 9; ++i) {
        // The lines are found by names built from their number, 1 to 9. The cast to a reference
        // throws if a component is of another type, so a wrong one cannot go unnoticed.
        dynamic_cast<report::QRShape&>(*l->FindComponent("RLine" + std::to_string(i)))
            .SetEnabled(true);
        dynamic_cast<report::QRShape&>(*l->FindComponent("NLine" + std::to_string(i)))
            .SetEnabled(true);
    }
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    const auto pages = preview_; // kept past the next preview
    const report::PreparedPages& p = *pages;
    // Every goods or service row has its nine lines, at the same places, as high as the row;
    // the text row's text crosses the columns up to the VAT, which keep their lines.
    const auto rowsOnPage = p.FindItems(0, "Mat");
    ASSERT_EQ(rowsOnPage.size(), 4u);
    std::vector<double> xs;
    for (int i = 1; i <= 9; ++i) {
        const auto lines = p.FindItems(0, "RLine" + std::to_string(i));
        ASSERT_EQ(lines.size(), i <= 6 ? 3u : 4u) << i;
        xs.push_back(lines[0]->Left);
        // Line r can be paired with row r because the text row is the last: where it has no line,
        // the first three rows still match by index.
        for (std::size_t r = 0; r < lines.size(); ++r) {
            EXPECT_DOUBLE_EQ(lines[r]->Left, xs.back());
            // Taking the layout's top of Mat from its top on the page gives the top of the row's
            // band, where the line starts.
            EXPECT_DOUBLE_EQ(lines[r]->Top, rowsOnPage[r]->Top - l->Mat.Top());
            // The row is 6 higher than its name, so the line grows together with a name that
            // wraps.
            EXPECT_DOUBLE_EQ(lines[r]->Height, rowsOnPage[r]->Height + 6);
        }
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    // The first line stands 3 to the left of the unit column; the part in brackets moves that
    // layout position to the page.
    EXPECT_DOUBLE_EQ(xs.front(), l->mrka.Left() - 3 + (rowsOnPage[0]->Left - l->Mat.Left()));
    // The two noted rows: the notes end before the first line; the note lines run from the
    // top of each note band 50 past its laid-out bottom, never past its bottom as printed (the
    // long note's band grows).
    const auto notes = p.FindItems(0, "QRNote");
    ASSERT_EQ(notes.size(), 2u);
    std::vector<const report::PageItem*> sides;
    // NoteBand also names the bottom and the right side of each note. Taking only vertical lines
    // left of the first guide line leaves one left side per note, whose height is that of the band
    // as printed.
    for (const report::PageItem* it : p.FindItems(0, "NoteBand"))
        if (it->Shape == report::ShapeKind::VertLine && it->Left < xs.front())
            sides.push_back(it);
    ASSERT_EQ(sides.size(), 2u);
    // The short note keeps the band's height of 20. The long one must grow it, but to less than
    // 70, which is as far as a note line reaches: 20 and the 50 past the laid-out bottom.
    EXPECT_DOUBLE_EQ(sides[0]->Height, 20);
    EXPECT_GT(sides[1]->Height, 20);
    EXPECT_LT(sides[1]->Height, 70);
    for (int n = 0; n < 2; ++n)
        EXPECT_LE(notes[n]->Left + notes[n]->Width, xs.front());
    for (int i = 1; i <= 9; ++i) {
        const auto lines = p.FindItems(0, "NLine" + std::to_string(i));
        ASSERT_EQ(lines.size(), 2u) << i;
        for (int n = 0; n < 2; ++n) {
            // The line names count from 1 and xs from 0. Equal left edges make each note line
            // continue the line of the row above it.
            EXPECT_DOUBLE_EQ(lines[n]->Left, xs[i - 1]);
            EXPECT_DOUBLE_EQ(lines[n]->Top, sides[n]->Top);
            EXPECT_LE(lines[n]->Height, sides[n]->Height);
            // A note line may end up to 1 short of the side of its band, but by the check before
            // it may not pass it.
            EXPECT_GE(lines[n]->Height, sides[n]->Height - 1);
        }
    }
    // Without the customer form the lines stay off.
    // A print from the preview draws the same lines.
    const auto printed = l->QRep.Prepare();
    for (int i = 1; i <= 9; ++i) {
        const std::string n = "RLine" + std::to_string(i);
        EXPECT_EQ(printed->FindItems(0, n).size(), p.FindItems(0, n).size()) << n;
    }
    // A new form is needed here, because the lines switched on above stay on in the first one.
    auto plain = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    plain->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(plain->PreviewDocument());
    EXPECT_TRUE(preview_->FindItems(0, "RLine1").empty());
    EXPECT_TRUE(preview_->FindItems(0, "NLine1").empty());
    // The picture is taken from the pages kept earlier, as preview_ now holds the document without
    // lines.
    KeepPng(p, "TPrintOtsFaktSRow_2007_lines");
}

TEST_P(SingleRow, TheLandscapeLayoutsFreeThemselvesWhenClosed) {
    auto& a = ui::CreateForm<TPrintOtsFaktSRow_2007>(ui::App());
    auto& b = ui::CreateForm<TPrintOtsFaktSRow_2014>(ui::App());
    // The references a and b must not be used once the forms are gone. A Ref can still be asked
    // then, and it turns false when its form is freed.
    ui::Ref<ui::Form> ra(&a), rb(&b);
    a.Close();
    b.Close();
    // The messages are processed before the check, so that a release left waiting by Close has
    // taken place.
    driver_.ProcessMessages();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
}

TEST_P(SingleRow, NoRowsOrAMissingFieldPrintNothing) {
    // One answer is prepared for each of the two refused previews, before the message boxes open.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    {
        const PrintJobTables& job = Job({});
        auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        EXPECT_FALSE(l->PreviewDocument());
        EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    }
    {
        // With these arguments the rows table has rows but no field Kol1, and the message must
        // name both the table and the field.
        const PrintJobTables& job = Job(Goods(2), true, false);
        auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        EXPECT_FALSE(l->PreviewDocument());
        EXPECT_EQ(driver_.LastMessage(), "Таблицата " + job.RowsTable() + " няма поле Kol1");
    }
    // Neither refusal may open a preview, so the count is still 0 after both.
    EXPECT_EQ(previews_, 0);
}

TEST_P(SingleRow, TheBarcodeLayoutShowsTheIbanFormAndTheCorrectedInvoice) {
    const PrintJobTables& job = Job(Goods(2));
    report::LayoutSession().SupportPhone = "Поддръжка: 0700 00 000";
    struct Case {
        bool iban, reference;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        auto l = ui::MakeForm<TPrintOtsFaktSRow_BARCODE>();
        l->IbanFl = c.iban;
        l->KrIzvFl = c.reference;
        // The text is given in both cases, so whether KrCap is printed depends on the flag alone.
        l->KrIzvText = "към фактура №0000000007 от 01.12.2026";
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        const report::PreparedPages& p = *preview_;
        // Both rows carry the same code, so it is expected once for each row.
        EXPECT_EQ(Texts(p, 0, "EAN"), (std::vector<std::string>{"3800000000001", "3800000000001"}));
        // The caption of the bank goes away in the IBAN form, while the caption of the VAT account
        // stays and changes its wording.
        EXPECT_EQ(p.FindItems(0, "BankCap").size(), c.iban ? 0u : 1u);
        EXPECT_EQ(Texts(p, 0, "BDDSCap"),
                  std::vector<std::string>{c.iban ? "BIC/IBAN ДДС сметка" : "ДДС сметка"});
        EXPECT_EQ(Texts(p, 0, "KrCap").size(), c.reference ? 1u : 0u);
        // One page: the footer after the summary is the one with the telephone.
        EXPECT_TRUE(Texts(p, 0, "PCount").empty());
        EXPECT_EQ(Texts(p, 0, "Tel2"), std::vector<std::string>{"Поддръжка: 0700 00 000"});
        if (c.iban)
            KeepPng(p, "TPrintOtsFaktSRow_BARCODE");
    }
    report::LayoutSession().SupportPhone.clear();
}

TEST_P(SingleRow, TheConfiguredLogoWidthWidensTheLogoPastEighty) {
    const PrintJobTables& job = Job(Goods(1));
    struct Case {
        const char* width;
        int narrower; // how much the supplier's name loses
    } cases[] = {{"80", 0}, {"60", 0}, {"120", 40}, {"abc", 0}};
    // This setting stays at "1" for all the cases, while 5552 carries the width that changes.
    common::SetNastr(1, 703, 789, 5553, "1");
    for (const Case& c : cases) {
        common::SetNastr(1, 703, 789, 5552, c.width);
        auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
        // The sizes are read before the tables are opened and give the layout's own values to
        // compare with. A new form for each case keeps one widening from adding to the next.
        const int name = l->Nm2.Width(), logo = l->Logo.Width(), left = l->Logo.Left();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        // Only the part above 80 counts: 120 takes 40 from the name, adds 40 to the logo and moves
        // its left edge by 40, so the right edge stays in place. A width of 60 or a text that is
        // no number changes nothing.
        EXPECT_EQ(l->Nm2.Width(), name - c.narrower) << c.width;
        EXPECT_EQ(l->Logo.Width(), logo + c.narrower) << c.width;
        EXPECT_EQ(l->Logo.Left(), left - c.narrower) << c.width;
    }
    // The fixed size: width and height of the settings, the left edge moved by the difference.
    common::SetNastr(1, 703, 789, 5554, "1");
    common::SetNastr(1, 703, 789, 5552, "150");
    common::SetNastr(1, 703, 789, 5555, "60");
    auto l = ui::MakeForm<TPrintOtsFaktSRow_2007>();
    const int logo = l->Logo.Width(), left = l->Logo.Left();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(l->Logo.Width(), 150);
    EXPECT_EQ(l->Logo.Height(), 60);
    EXPECT_EQ(l->Logo.Left(), left - std::abs(logo - 150));
    // The portrait layout with the supplier's name moved left: its logo ends with the address.
    common::SetNastr(1, 703, 789, 700, "1");
    auto p = ui::MakeForm<TPrintOtsFaktSRow>();
    // The setting is emptied as soon as the form is made, and this form is never opened or
    // previewed, so the checks that follow show what happens at creation.
    common::SetNastr(1, 703, 789, 700, "");
    EXPECT_EQ(p->Nm2.Left(), p->Addr2Cap.Left());
    EXPECT_EQ(p->Logo.Width(), 150);
    EXPECT_EQ(p->Logo.Height(), 60);
    // 120 + 30 is the logo's width of 150, so its right edge falls on the right edge of Addr2.
    EXPECT_EQ(p->Logo.Left(), p->Addr2.Left() + p->Addr2.Width() - 120 - 30);
    // Empties the settings this test has filled, apart from 700, which is already empty.
    for (int kind : {5552, 5553, 5554, 5555})
        common::SetNastr(1, 703, 789, kind, "");
}

TEST_P(SingleRow, TheServersLogoAndTheDocumentNumberBarcode) {
    const PrintJobTables& job = Job(Goods(1));
    common::WorkSession().Db().Execute("UPDATE temp.\"" + job.HeadTable() +
                                       "\" SET An2 = '0000000042'");
    const std::string bmp = dir_.File("logo.bmp");
    // The picture has to be written before the cases are set up, because the first case reads the
    // file back. The session's logo is the content of the file, not its path.
    WriteBmp(bmp);
    common::ClientSession& s = common::CurrentSession();
    const std::string kept = s.Logo1;
    struct Case {
        std::string logo;
        // One flag serves for the logo and the barcode: the first case expects both and the second
        // neither.
        bool printed;
        const char* barcodeSetting;
    } cases[] = {{*core::ReadWholeFile(bmp), true, "1"}, {"not a picture", false, ""}};
    for (const Case& c : cases) {
        s.Logo1 = c.logo;
        common::SetNastr(1, 703, 789, 4024, c.barcodeSetting);
        auto l = ui::MakeForm<TPrintOtsFaktSRow>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        // Content that is not a picture does not stop the document: the preview opens and only the
        // logo is left out.
        EXPECT_EQ(preview_->FindItems(0, "Logo").size(), c.printed ? 1u : 0u);
        const auto bars = preview_->FindItems(0, "NumBarcode");
        if (c.printed) {
            // The count is asserted first, because the next check reads bars[0].
            ASSERT_EQ(bars.size(), 1u);
            EXPECT_FALSE(bars[0]->Modules.empty());
        } else {
            EXPECT_TRUE(bars.empty());
        }
    }
    // The session's logo and the barcode setting are put back, as both outlive the forms made
    // here.
    s.Logo1 = kept;
    common::SetNastr(1, 703, 789, 4024, "");
}

PELVA_BOTH_MODES(SingleRow);

} // namespace single_row_invoices_test
} // namespace printing
