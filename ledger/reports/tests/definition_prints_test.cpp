// The prints of the statement definitions and annex settings: the wrapping of expression lists,
// the line heights, the kinds each print takes, the firm's name and "Няма  данни".
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/reports/statements/StatementDefinitionPrints.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace ledger {
namespace definition_prints_test {

// Checks how the definition prints split expression lists and size their rows, then runs the
// prints themselves against rows put in the database. The first two tests call the wrapping and
// height functions directly with tables of cases. The others go through a fixture that queues an
// answer for the preview window, keeps the prepared pages from it and compares item texts and
// distances by item name. The preview answer has to be queued before the print call, and the pages
// are dropped between two prints in one test.
TEST(DefinitionPrints, ExpressionListsWrapAfterEveryGroupOfItems) {
    const struct {
        const char* Text;
        int PerLine;
        std::vector<std::string> Lines;
    } cases[] = {
        {"a,b,c,d", 1, {"a,", "b,", "c,", "d"}},
        {"a,b,c,d,e", 2, {"a,b,", "c,d,", "e"}},
        {"a,b,c,d,e,f,g", 3, {"a,b,c,", "d,e,f,", "g"}},
        {"a,b,", 2, {"a,b,", ""}},
        {"401", 6, {"401"}},
        {"", 2, {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrappedExpressionLines(c.Text, c.PerLine), c.Lines) << c.Text;
        // Starts at 0, which no case expects, so the check fails if the function leaves the count
        // unset.
        int lines = 0;
        const std::string wrapped = WrapExpressionLines(c.Text, c.PerLine, lines);
        EXPECT_EQ(lines, static_cast<int>(c.Lines.size())) << c.Text;
        // The lines are joined by single spaces, one fewer than the lines: "a,b,c,d,e" by two
        // becomes "a,b, c,d, e", three lines and two spaces. The case texts must hold no spaces of
        // their own for this count to work.
        EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), ' '), lines - 1) << c.Text;
    }
}

// From two lines up, Band is 16n + 37, Cell 16n + 5, Ident 8n + 2 and Memo 16n, so three lines
// give 85, 53, 26 and 48. One line does not follow this: its band of 73 is higher than the 69 of
// two lines.
TEST(DefinitionPrints, LineHeightsByLineCount) {
    const struct {
        int Lines;
        AnnexRowHeights Heights;
    } cases[] = {
        {1, {73, 37, 18, 15}},
        {2, {69, 37, 18, 32}},
        {3, {85, 53, 26, 48}},
        {4, {101, 69, 34, 64}},
    };
    for (const auto& c : cases) {
        const AnnexRowHeights h = AnnexRowSize(c.Lines);
        EXPECT_EQ(h.Band, c.Heights.Band) << c.Lines;
        EXPECT_EQ(h.Cell, c.Heights.Cell) << c.Lines;
        EXPECT_EQ(h.Ident, c.Heights.Ident) << c.Lines;
        EXPECT_EQ(h.Memo, c.Heights.Memo) << c.Lines;
    }
}

// Fixture for the prints that need a database, a session and a preview window. A test inserts its
// rows, calls CatchPreview, prints, and then reads pages_.
class DefinitionPrintRuns : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        reporting::InstallPreviewWindow();
        common::CurrentSession().FirmData["f_text"] = "Пелва ООД";
    }
    // Queues one OK for a message window, so it must be called before the print that raises the
    // message.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void CatchPreview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            // The preview holds its report in one of two pointers of different types; the casts
            // give both branches of the conditional a common type. With neither set, pages_ ends
            // up null and the test's ASSERT_TRUE stops it.
            report::PageSource* source = p.QR ? static_cast<report::PageSource*>(p.QR)
                                              : static_cast<report::PageSource*>(p.QRCR);
            // The shared pointer lets the test read the pages after the preview has closed.
            pages_ = source ? source->Prepared() : nullptr;
            caption_ = f.Caption();
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Goes through the pages in order. It dereferences pages_ unchecked, so assert pages_ first,
    // and use the returned pointers before pages_ is reset or replaced.
    std::vector<const report::PageItem*> Items(const std::string& name) const {
        std::vector<const report::PageItem*> out;
        for (int p = 0; p < pages_->PageCount(); ++p)
            for (const report::PageItem* it : pages_->FindItems(p, name))
                out.push_back(it);
        return out;
    }
    // Returns copies of the texts, which stay usable after pages_ is reset, unlike the pointers
    // from Items.
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto* it : Items(name))
            out.push_back(it->Text);
        return out;
    }
    std::shared_ptr<report::PreparedPages> pages_;
    std::string caption_;
    reporttest::TempDir dir_;
};

// The row of kind 7 stands between two of kind 6, so the print must select by VidSp. Thirteen
// items at six to a line make lines of 6, 6 and 1, which gives the three-line band height of 85.
TEST_P(DefinitionPrintRuns, ResultsPrintTakesItsKindAndWrapsSixItemsToALine) {
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1, RId, RInSum) VALUES"
         " (1, 6, 'Извънредни приходи', '1,2,3,4,5,6,7,8,9,10,11,12,13', 'A1', '+B'),"
         " (2, 7, 'Резултат', '701', '', ''),"
         " (3, 6, 'Извънредни разходи', '609', '', '')");
    CatchPreview();
    PrintFrSettings("OtchDA", 6);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "");
    EXPECT_EQ(Texts("QRLabel1"),
              std::vector<std::string>{"СПРАВКА за извънредните приходи и разходи"});
    EXPECT_EQ(Texts("Pok"), (std::vector<std::string>{"Извънредни приходи", "Извънредни разходи"}));
    EXPECT_EQ(Texts("Frm"), std::vector<std::string>{"Пелва ООД"});
    EXPECT_EQ(Texts("Firm"), std::vector<std::string>{"Пелва ООД"});
    const auto pok = Items("Pok");
    ASSERT_EQ(pok.size(), 2u);
    // The first line is three lines of items high.
    EXPECT_NEAR(pok[1]->Top - pok[0]->Top, 85, 0.5);
    const auto memo = Texts("MP1");
    ASSERT_FALSE(memo.empty());
    EXPECT_NE(memo.front().find("1,2,3,4,5,6,"), std::string::npos) << memo.front();
    // The digits "13" stand side by side nowhere but in the last item, so finding them shows that
    // the short third line was kept.
    EXPECT_NE(memo.front().find("13"), std::string::npos);

    // Without the reset, a second print that showed no preview would be checked against the pages
    // of the first.
    pages_.reset();
    CatchPreview();
    PrintFrSettings("OtchDA", 7);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("QRLabel1"), std::vector<std::string>{"СПРАВКА за финансовите резултати"});
    EXPECT_EQ(Texts("Pok"), std::vector<std::string>{"Резултат"});
}

// With the table still empty the print ends in a message and no preview, so pages_ stays null.
// Later the seven items at three to a line make 3, 3 and 1, again a band of 85.
TEST_P(DefinitionPrintRuns, InterestPrintWrapsThreeItemsAndAnEmptyKindHasNoData) {
    PrintLihSettings("OtchDA");
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1, P2) VALUES"
         " (1, 5, 'Лихви', 'a,b,c,d,e,f,g', '621'), (2, 5, 'Други', '622', '')");
    CatchPreview();
    PrintLihSettings("OtchDA");
    ASSERT_TRUE(pages_);
    const auto pok = Items("Pok");
    ASSERT_EQ(pok.size(), 2u);
    EXPECT_NEAR(pok[1]->Top - pok[0]->Top, 85, 0.5);
    const std::string pdf = dir_.File("interest.pdf");
    report::SavePdf(*pages_, pdf);
    const std::string text = reporttest::PdfText(pdf);
    // An empty text ends the test as skipped here, but the row count and height have already been
    // checked above.
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* line : {"a,b,c,", "d,e,f,", "СПРАВКА за приходите и разходите от лихви",
                             "Настройка на", "идентификатор"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// One preview carries all three parts. The row of kind 9 goes to the first part and that of kind
// 11 to the third; the middle part has no rows, yet still prints the firm's name.
TEST_P(DefinitionPrintRuns, ReceivablesPrintHasItsThreePartsWithTheFirm) {
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1, P2, P3, P4) VALUES"
         " (1, 9, 'Вземания', '411', '4111', '4112', ''),"
         " (2, 11, 'Провизии', 'p1', 'p2', 'p3', 'p4')");
    CatchPreview();
    PrintWZPSettings("OtchDA");
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("Firm"), std::vector<std::string>{"Пелва ООД"});
    EXPECT_EQ(Texts("FirmB"), std::vector<std::string>{"Пелва ООД"});
    EXPECT_EQ(Texts("FirmC"), std::vector<std::string>{"Пелва ООД"});
    EXPECT_EQ(Texts("Pok"), std::vector<std::string>{"Вземания"});
    EXPECT_TRUE(Texts("PokB").empty());
    EXPECT_EQ(Texts("PokC"), std::vector<std::string>{"Провизии"});
    for (const char* cell : {"MP1C", "MP2C", "MP3C", "MP4C"})
        EXPECT_EQ(Texts(cell).size(), 1u) << cell;
    EXPECT_EQ(Texts("MP4C"), std::vector<std::string>{"p4"});
}

TEST_P(DefinitionPrintRuns, DefinitionPrintsOfTheStatements) {
    PrintBalanceSheetTable("balansF");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // The error for an unknown table needs its window answered, while no answer is queued for the
    // empty-table message above.
    Ok();
    PrintBalanceSheetTable("Nowhere");
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата Nowhere");
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt, PRazd, POtchSt) VALUES"
         " (1, 'Машини', '204', 'Капитал', '101')");
    CatchPreview();
    PrintBalanceSheetTable("balansF");
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("QRLabel1"), std::vector<std::string>{"БАЛАНСА"});
    EXPECT_EQ(Texts("AOtchSt"), std::vector<std::string>{"204"});
    EXPECT_EQ(Texts("POtchSt"), std::vector<std::string>{"101"});

    pages_.reset();
    // Seven accounts in TP_IN take two lines and the single one in PP_IN takes one; the row counts
    // the larger, 2, and not the sum. The second row is there to give the distance an end point.
    Exec("INSERT INTO DBSys.OtchPP_New (RowId, IPotok, TP_IN, PP_IN, TP_OUT, PP_OUT) VALUES"
         " (1, 'Постъпления', '501,502,503,504,505,506,507', '501', '401', '401'),"
         " (2, 'Плащания', '501', '', '401', '')");
    CatchPreview();
    PrintCashFlowDefinition("OtchPP_New");
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("QRLabel1"), std::vector<std::string>{"ПАРИЧЕН ПОТОК"});
    const auto flow = Items("IPotok");
    ASSERT_EQ(flow.size(), 2u);
    // Two receipt lines and one payment line: 16 * 3 + 40.
    EXPECT_NEAR(flow[1]->Top - flow[0]->Top, 88, 0.5);
}

// The TEST_P bodies need this instantiation to run; the two plain tests at the top do not depend
// on it.
PELVA_BOTH_MODES(DefinitionPrintRuns);

} // namespace definition_prints_test
} // namespace ledger
