// The production-course prints on both roads, read back from their pages and their PDF: the pack
// labels (NumPacks labels a line, each with its own bar code), the model list folding a
// position's batches, the cutting list of a course saved on the planning form and the
// reservation list with three decimals; every layout with long values keeps its texts apart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "common/Settings.h"
#include "custom/furniture/CoursePrints.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "platform/core/DateTime.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/CustomerOrders.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StockMovements.h"

namespace custom {
namespace course_prints_test {

// Builds the prints of a production course against a seeded test server and compares the texts
// read back from the prepared pages by the name of their layout object. Most cases insert lines of
// course 3 with Line, call one print function and prepare its report; a refused print comes back
// empty, with the reason in the driver's last message. Two cases first plan and save through
// TVuskelSpr_Frm, so their figures come from stored orders and recipes. The last case needs no
// server and checks the layouts alone for overlapping texts.
const core::DateTime kDay = core::EncodeDateTime(2026, 7, 15, 12, 0, 0, 0);

class CoursePrints : public testkit::FirmModes {
protected:
    // The clock is set before the base SetUp, so whatever that runs already has the fixed day. The
    // cutting list later prints this day as its own date.
    void SetUp() override {
        driver_.Clock().Set(kDay);
        FirmModes::SetUp();
    }
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id IN ('611', '302')");
        // D-1 has '2' in DDSRejim and D-2 has NULL; the label cases expect two labels for a D-1
        // line and one for a D-2 line.
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka, DDSRejim) VALUES "
                   "('D-1', 'Диван ляв', '302', '2'), ('D-2', 'Фотьойл', '302', NULL), ('F-1', "
                   "'Дамаска синя', '302', NULL), ('10203040', 'Диван ляв', '302', NULL)");
        // The label is expected to show "Диван с дамаска", so the text from '#' on must not reach
        // the paper.
        s.FirmExec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
                   "('D-1', 'R1', 1, 'Диван с дамаска#стар')");
        // Need_Text differs from the card name of F-1 on purpose of the check below: the label
        // shows the name from the card, "Дамаска синя", followed by the quantity 2.
        s.FirmExec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, "
                   "Need_KolBrutto, Need_Text) VALUES ('D-1', 'R1', 1, 'F-1', 2, 'Дамаска')");
    }
    // A production course's line.
    void Line(int rowId, const std::string& mat, const std::string& order, double kol) {
        // The values are joined straight into the SQL, so mat and order must not contain quotes.
        // Lines given the same rowId are batches of one position.
        Exec("INSERT INTO DBProd.Prod_Kurs (RecId, NDoc, DataSch, MatId, ZNum, Cust, ZKol, OrgRec, "
             "RowId, Exped_Date) VALUES ('R1', '3', '2026-07-14', '" +
             mat + "', '" + order + "', '1', " + std::to_string(kol) + ", 'R1', " +
             std::to_string(rowId) + ", '2026-07-20')");
    }
    // Takes the print over and destroys it on return, leaving the caller just the pages. A failure
    // is recorded with EXPECT because ASSERT cannot be used in a function that returns a value;
    // callers therefore test the pages themselves.
    testkit::PreviewPages Printed(std::unique_ptr<CoursePrint> p) {
        EXPECT_TRUE(p) << driver_.LastMessage();
        if (!p)
            return nullptr;
        return p->Layout->GetReport().Prepare();
    }
    // The process id and the mode are part of the file name, so parallel runs and the two modes do
    // not overwrite each other's PDF.
    std::string PdfOf(const testkit::PreviewPages& pages, const std::string& name) {
        const std::string path = testing::TempDir() + "/" + name + "-" +
                                 std::to_string(::getpid()) + "-" +
                                 std::to_string(static_cast<int>(GetParam())) + ".pdf";
        report::SavePdf(*pages, path);
        return reporttest::PdfText(path);
    }
};

TEST_P(CoursePrints, TwoPacksOfTwoLinesPrintFourLabelsWithTheirBarCodes) {
    Line(1, "D-1.A", "5", 1);
    Line(2, "D-1.B", "6", 1);
    auto print = PackLabelsPrint("3", "");
    ASSERT_TRUE(print) << driver_.LastMessage();
    const testkit::PreviewPages pages = print->Layout->GetReport().Prepare();
    // The numbering restarts with the second line: two lines of two packs give 1 and 2, then 1 and
    // 2 again, not 1 to 4.
    EXPECT_EQ(testkit::PrintedTexts(pages, "PackNo"),
              (std::vector<std::string>{"1 - 2", "2 - 2", "1 - 2", "2 - 2"}));
    // A code is course/order/article with batch/pack/packs, so 3/5/D-1.A/2/2 is the second of two
    // packs of D-1.A for order 5.
    const std::vector<std::string> codes = {"3/5/D-1.A/1/2", "3/5/D-1.A/2/2", "3/6/D-1.B/1/2",
                                            "3/6/D-1.B/2/2"};
    std::vector<std::string> made;
    // First makes the loop independent of where the cursor stands after the report has been
    // prepared.
    for (print->Rows->First(); !print->Rows->Eof(); print->Rows->Next())
        made.push_back(print->Rows->FieldByName("BarCode").AsString());
    EXPECT_EQ(made, codes);
    EXPECT_EQ(testkit::PrintedTexts(pages, "CourseLine")[0], "Курс № 3 / 14.07.2026 г.");
    EXPECT_EQ(testkit::PrintedTexts(pages, "RecipeLine")[0], "Диван с дамаска");
    EXPECT_EQ(testkit::PrintedTexts(pages, "NeedsText")[0], "F-1 - Дамаска синя   2 ");
    std::string text = PdfOf(pages, "pack-labels");
    // Text taken out of a PDF may have its spaces placed differently, so they are removed and the
    // strings searched for are written without them.
    std::erase(text, ' ');
    if (!text.empty()) { // pdftotext is installed
        EXPECT_NE(text.find("пакет2-2"), std::string::npos) << text;
        EXPECT_NE(text.find("Артикуленкод:D-1.B"), std::string::npos) << text;
    }
    // Without the bar code reader the case ends here, with the checks above already made.
    const std::string zbar = reporttest::FindTool("zbarimg");
    if (zbar.empty())
        return;
    std::string read;
    for (int p = 0; p < pages->PageCount(); ++p) {
        const std::string png = testing::TempDir() + "/pack-label-" + std::to_string(::getpid()) +
                                "-" + std::to_string(p) + ".png";
        // The page is drawn at 300 / 96 = 3.125 times its size, which gives the reader more pixels
        // for each bar.
        const auto bytes = pages->RenderPng(p, 300.0 / 96.0);
        // The stream is a temporary, destroyed at the end of this statement; the file is thereby
        // flushed and closed before the reader opens it.
        std::ofstream(png, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        read += reporttest::Run({zbar, "--quiet", "--raw", png}).out;
    }
    // The codes are looked up in the joined output of the pages, so the order in which they were
    // read does not matter.
    for (const auto& c : codes)
        EXPECT_NE(read.find(c), std::string::npos) << c << " in " << read;
}

TEST_P(CoursePrints, ALineWithoutPacksPrintsOneLabel) {
    Line(1, "D-2", "5", 1);
    EXPECT_EQ(testkit::PrintedTexts(Printed(PackLabelsPrint("3", "")), "PackNo"),
              std::vector<std::string>{"1 - 1"});
}

// Three batches share row 1, and their quantities 2 + 1 + 1 print as a single 4; row 2 stays apart
// with its 1.
TEST_P(CoursePrints, TheModelListFoldsAPositionsBatches) {
    Line(1, "D-1.A", "5", 2);
    Line(1, "D-1.B", "5", 1);
    Line(1, "D-1.C", "5", 1);
    Line(2, "D-2", "6", 1);
    const auto pages = Printed(ModelListPrint("3", ""));
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "Kol"), (std::vector<std::string>{"4", "1"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "ListTitle")[0],
              "Списък на моделите включвни в курс № 3/ 14.07.2026");
}

TEST_P(CoursePrints, AWorkCardCarriesTheOperationsAndThePillowSlips) {
    // Rec_tochki = 2 makes the slip text of D-1 appear twice, the copies joined by a line break.
    Exec("UPDATE DBProd.Recepti SET Rec_tochki = 2 WHERE IzdelieID = 'D-1'");
    // The operation is stored as a need under the recipe number 9999. The card of D-1 lists it
    // alone, without the fabric F-1 that belongs to recipe R1.
    Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, "
         "Need_Text) VALUES ('D-1', '9999', 1, 'OP1', 0, 'Кроене на дамаска')");
    Line(1, "D-1.A", "5", 1);
    Line(2, "D-2", "6", 1);
    const auto pages = Printed(WorkCardsPrint("3", ""));
    ASSERT_TRUE(pages);
    const auto ops = testkit::PrintedTexts(pages, "OpsText");
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0], "OP1 Кроене на дамаска :" + std::string(85, '.'));
    // rfind with position 0 tests that the text starts with this word. D-2 has no rows under 9999
    // and so gets the fixed block.
    EXPECT_EQ(ops[1].rfind("Кроене: ", 0), 0u) << ops[1]; // the fixed block
    const auto slips = testkit::PrintedTexts(pages, "PillowText");
    ASSERT_EQ(slips.size(), 2u);
    EXPECT_EQ(slips[0], "Поръчка № 5 /  г.   Изделие №: D-1  -  Диван ляв   Изработил:\r\n"
                        "Поръчка № 5 /  г.   Изделие №: D-1  -  Диван ляв   Изработил:");
    EXPECT_EQ(testkit::PrintedTexts(pages, "CodeLine")[1], "Артикулен код: D-2");
}

TEST_P(CoursePrints, APictureLabelOfTheArticlesColourWithItsBatch) {
    const std::string png = "89504E470D0A1A0A0000000D4948445200000001000000010806000000"
                            "1F15C4890000000D4944415478DA63F8FFFF3F0005FE02FE0DEFA62E00"
                            "00000049454E44AE426082";
    Exec("UPDATE DBKart.Mat SET Color = '7' WHERE Id = 'D-1'");
    // Both pictures hold the same bytes and differ in number and colour. The article has colour 7,
    // so the picture of colour 8 must not add a second label.
    Exec("INSERT INTO DBKart.Mat_Pics (Id, PNum, PIC, ColorId) VALUES ('D-1', 1, X'" + png +
         "', '7'), ('D-1', 2, X'" + png + "', '8')");
    Line(1, "D-1.LOT12345678901", "5", 1);
    Line(2, "D-2", "6", 1);
    const auto pages = Printed(PictureLabelsPrint("3", ""));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->PageCount(), 1);
    // The batch is cut to its first ten characters, LOT12345678901 to LOT1234567. D-2 has neither
    // picture nor batch and adds no label.
    EXPECT_EQ(testkit::PrintedTexts(pages, "LotNum"), std::vector<std::string>{"LOT1234567"});
}

TEST_P(CoursePrints, ACourseWithoutLinesPrintsNothing) {
    EXPECT_FALSE(PackLabelsPrint("3", ""));
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    // An argument that is not a plain number is refused with its own message, not reported as a
    // course without data.
    EXPECT_FALSE(CuttingListPrint(300, "1 OR 1"));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на курс!");
}

TEST_P(CoursePrints, TheCuttingListOfACourseSavedOnThePlanningForm) {
    common::SetNastr(1, 300, 333, 507, "507");
    common::SetNastr(1, 300, 333, 508, "508");
    testkit::StoreCustomerOrder(Server(), "6", "1", core::EncodeDate(2026, 7, 13),
                                {{"1", "10203040", "302", 3, 10, "бр"}});
    auto f = std::make_unique<TVuskelSpr_Frm>(nullptr);
    // DType chooses the kind of planning and is set before FormShow: 300 leads to the cutting
    // course here, 100 to the fabric reservation below.
    f->DType = 300;
    f->FormShow();
    ASSERT_TRUE(f->MemTB) << driver_.LastMessage();
    f->CNFKol.SetText("3");
    f->CNFKolChange();
    ASSERT_TRUE(f->MarkForProd_BtnClick()) << driver_.LastMessage();
    // The answer is prepared before the click, because the question comes up while SaveBtnClick is
    // still running.
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << driver_.LastMessage();
    EXPECT_EQ(f->PrintKursBtn.Caption(), "Отпечатване на курс");
    EXPECT_FALSE(f->PrnLabelBtn.Visible());
    testkit::PreviewPages pages;
    // The catcher has to be in place before the print button is clicked; it fills pages, which
    // must therefore outlive the click.
    testkit::CatchPreviewPages(driver_, pages);
    ASSERT_TRUE(f->PrintKursBtnClick(10)) << driver_.LastMessage();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleText"),
              std::vector<std::string>{"Курс за разкрой"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "NumberText"),
              std::vector<std::string>{"№ 1 от 15.07.2026"});
    // The order is for product 10203040, while the list names its semi-product 10203940, with 9 as
    // the sixth digit.
    EXPECT_EQ(testkit::PrintedRows(pages, {"Rn", "MatID", "Qty"}),
              std::vector<std::string>{"1|10203940|3"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "CutCap"),
              std::vector<std::string>{"Разкроено количество"});
}

TEST_P(CoursePrints, TheReservationListShowsThreeDecimals) {
    testkit::StoreCustomerOrder(Server(), "5", "1", core::EncodeDate(2026, 7, 13),
                                {{"1", "D-1", "302", 5, 10, "бр"}});
    // The stored order line is tied to recipe R1, which says how much fabric a piece needs.
    Exec("UPDATE DBSys.ZaiaveniKol SET Perfo = 'R1' WHERE NDoc = '5'");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "800", "F-1"}, {"401", "", ""},
                                           150, 50, "01.07.2026", &why))
        << why;
    auto f = std::make_unique<TVuskelSpr_Frm>(nullptr);
    f->DType = 100;
    f->FormShow();
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit()) << driver_.LastMessage();
    f->CNFKol.SetText("5");
    f->CNFKolChange();
    ASSERT_TRUE(f->MarkForProd_BtnClick());
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << driver_.LastMessage();
    EXPECT_EQ(f->PrintKursBtn.Caption(), "Печат на резервация");
    f->KursNom.SetText("1");
    const auto pages = Printed(CuttingListPrint(100, "1"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleText")[0], "Резервация на дамаски");
    // Five pieces at 2 of F-1 each make 10, printed as 10.000; the cutting list above shows its 3
    // without decimals.
    EXPECT_EQ(testkit::PrintedRows(pages, {"MatID", "Qty"}),
              std::vector<std::string>{"F-1|10.000"});
}

PELVA_BOTH_MODES(CoursePrints);

// Every layout filled with long values keeps each text in its own box.
TEST(CourseLayouts, LongValuesStayInTheirBoxes) {
    // An unbroken run of 120 wide letters offers no space to wrap at, which strains the width of a
    // box.
    const std::string longText(120, 'W');
    for (const char* name :
         {"frxPrn_Semi1", "frxPrn_Main", "frxPacks", "frxWCard", "frxBustarovLB"}) {
        data::MemTable t;
        // The order matters: the loop below addresses NeedTexts, OpsText and PillowText by their
        // positions 22, 26 and 27 to give them two lines. A field inserted before them shifts
        // these numbers.
        const char* const fields[] = {"Rn",        "MatID",   "MatName",    "Shown",    "RowId",
                                      "MatId",     "Product", "ZNum",       "Cust",     "CustName",
                                      "ZDataText", "ExpText", "FCity",      "PPC_Nom",  "RecDesc",
                                      "RecName",   "OrgRec",  "CuItemID",   "HeadFL",   "KolText",
                                      "PackNo",    "BarCode", "NeedTexts",  "RecipeId", "ZDColor",
                                      "WCode",     "OpsText", "PillowText", "LotNum",   "PIC"};
        for (const char* f : fields)
            t.AddFieldDef(f, data::FieldType::String, 200);
        t.CreateDataSet();
        std::vector<data::Value> row(t.FieldCount(), data::Value(longText));
        for (const int multi : {22, 26, 27})
            row[multi] = data::Value(longText + "\r\n" + longText);
        t.AppendRecord(row);
        // One table is bound under three dataset names, so the same row serves a layout whichever
        // of them it reads.
        auto l = report::LoadLayout(CourseLayoutText(name),
                                    {{"TBSemi", &t}, {"PrnMain", &t}, {"PrnRec", &t}}, name);
        for (const char* v :
             {"Title", "NDoc", "DocDate", "QtyCap", "CutCap", "FirmaName", "KursNom", "KursData"})
            l->SetVariable(v, longText);
        const auto pages = l->GetReport().Prepare();
        // EXPECT lets the loop go on after a failure, and the name tells which layout has the
        // overlap.
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << name;
    }
}

} // namespace course_prints_test
} // namespace custom
