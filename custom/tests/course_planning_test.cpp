// The production-course planning form on both roads: a reservation of fabrics (350) confirmed in
// two parts and posted, the chipboard-parts course (348) adding up the semi-product of two orders
// against its free stock, the refusals of a wrong quantity and an unknown warehouse, an empty
// save that takes no number; and the semi-product rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/DocumentNumbers.h"
#include "common/Settings.h"
#include "custom/furniture/CourseRules.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "custom/posting/ProductionCourseRowViews.h"
#include "custom/posting/SubstituteRecipe.h"
#include "documents/DocumentServices.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/CustomerOrders.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"

namespace custom {
namespace course_planning_test {

// The semi-product's code differs from the product's in one character. Modes 300 and 400 put 9 in
// the sixth place, so both courses meet on the same article (10203040 gives 10203940); mode 600
// puts 7 there, and mode 700 changes the seventh place instead, giving 10203080.
TEST(CourseRules, SemiProductCodeAndName) {
    EXPECT_EQ(SemiProductCode(300, "10203040"), "10203940");
    EXPECT_EQ(SemiProductCode(400, "10203040"), "10203940");
    EXPECT_EQ(SemiProductCode(600, "10203040"), "10203740");
    EXPECT_EQ(SemiProductCode(700, "10203040"), "10203080");
    // The name gets a prefix for the mode and loses the words that mark the variant, but the
    // blanks around a dropped word stay: "Диван ляв" ends in a blank, and dropping "ДЕСЕН" leaves
    // two blanks after "Масив". Mode 700 only adds its prefix and keeps "ляв". The blanks matter,
    // because the same text returns in grid rows and messages.
    EXPECT_EQ(SemiProductName(300, "Диван ляв"), "ПДЧ Диван ");
    EXPECT_EQ(SemiProductName(600, "ДЕСЕН диван ляв"), "Масив  диван ");
    EXPECT_EQ(SemiProductName(700, "Рамка ляв"), "Рамка Рамка ляв");
}

// The cases sit on both sides of each limit: up to 0 days is red, 1 to 7 green, from 8 on black.
// The value streamed after the check tells which case failed.
TEST(CourseRules, LateDaysColourTheLine) {
    const struct {
        int Days;
        ui::Color Colour;
    } cases[] = {
        {-3, ui::clRed}, {0, ui::clRed}, {1, ui::clGreen}, {7, ui::clGreen}, {8, ui::clBlack}};
    for (const auto& c : cases)
        EXPECT_EQ(LateColour(c.Days), c.Colour) << c.Days;
}

TEST(CourseRules, EachModeShowsItsOwnColumns) {
    const struct {
        int DType;
        const char* First;
        const char* Fourth; // the fourth column's title
        std::size_t Count;
    } cases[] = {{100, "NDoc", "Клиент №", 17},
                 {200, "NRes", "Заявка №", 18},
                 {500, "NDoc", "Клиент наименование", 11},
                 {700, "KMNDoc", "Архивен номер", 17}};
    for (const auto& c : cases) {
        const auto cols = SourceColumns(c.DType);
        // Must be an ASSERT: the lines below index columns 0 and 3, which a shorter list would not
        // have.
        ASSERT_EQ(cols.size(), c.Count) << c.DType;
        EXPECT_EQ(cols[0].FieldName, c.First) << c.DType;
        EXPECT_EQ(cols[3].Title, c.Fourth) << c.DType;
    }
    // The line break is part of the title, so the comparison covers the two-row heading too.
    EXPECT_EQ(DocumentColumns(300)[4].Title, "Остатък\n(за разкрой)");
    EXPECT_EQ(DocumentColumns(400)[0].FieldName, "LotID");
    EXPECT_EQ(DocumentColumns(800).size(), SourceColumns(800).size());
}

TEST(CourseRules, EveryModeHasItsTypeAndCaption) {
    // The result is used without a null check here, so a mode missing from the table would crash
    // the test program instead of failing one check. A mode that isn't in the table, such as 900,
    // gives nullptr.
    EXPECT_STREQ(FindCourseMode(100)->ConfirmCaption, "Потърждаване за налични дамаски");
    EXPECT_STREQ(FindCourseMode(300)->ConfirmCaption, "Включване в курс за ПДЧ ");
    EXPECT_EQ(FindCourseMode(500)->SNOM, 613);
    EXPECT_EQ(FindCourseMode(800)->SNOM, 339);
    EXPECT_EQ(FindCourseMode(900), nullptr);
}

// Wednesday 15.07.2026, noon.
const core::DateTime kDay = core::EncodeDateTime(2026, 7, 15, 12, 0, 0, 0);

// Shared ground of the form's tests: a small catalogue with one recipe, helpers that store orders
// and stock, and helpers that drive the form as a user would. Each test starts from its own orders
// and stock, then checks the form's tables, the database and the ledger.
class CoursePlanning : public testkit::FirmModes {
protected:
    void SetUp() override {
        // Set before the base set-up, so that it already runs on the test day.
        driver_.Clock().Set(kDay); // the orders' week
        FirmModes::SetUp();
    }
    void Prepare(testkit::TestServer& s) override {
        // The fabrics and the semi-products are kept by warehouse and article.
        s.FirmExec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id IN ('611', '302')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka) VALUES ('D-1', "
                   "'Диван ляв', '302'), ('F-1', 'Дамаска синя', '302'), ('10203040', 'Диван "
                   "ляв', '302'), ('F-2', 'Дамаска червена', '302')");
        s.FirmExec(
            "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад')");
        // One D-1 takes 2 of fabric F-1 by recipe R1. The expected fabric quantities follow from
        // this: 5 pieces need 10.
        s.FirmExec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
                   "('D-1', 'R1', 1, 'Диван с дамаска')");
        s.FirmExec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, "
                   "Need_KolBrutto, Need_Text) VALUES ('D-1', 'R1', 1, 'F-1', 2, 'Дамаска')");
    }
    // Stores an order of one line, dated the Monday of the test week, then sets directly in the
    // tables what the form needs besides: the recipe on the line and the expected date on the
    // order. Call it before opening the form or leaving its date, since the source list is loaded
    // then.
    void Order(const std::string& number, const std::string& article, double qty) {
        testkit::StoreCustomerOrder(Server(), number, "1", core::EncodeDate(2026, 7, 13),
                                    {{"1", article, "302", qty, 10, "бр"}});
        Exec("UPDATE DBSys.ZaiaveniKol SET Perfo = 'R1' WHERE NDoc = '" + number + "'");
        Exec("UPDATE DBSys.F_Zaiavki SET ExpDate = '2026-07-20' WHERE NDoc = '" + number + "'");
    }
    // Brings stock in from account 401 at a value of 3 per unit, dated before the test day so that
    // balances at that day include it. The ASSERT leaves only this helper; the calling test goes
    // on after a failed posting.
    void Stock(const testkit::StockPath& path, double qty) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), path, {"401", "", ""}, qty * 3, qty,
                                               "01.07.2026", &why))
            << why;
    }
    // The mode has to be set before FormShow, which prepares the form for it. Mode 300 has its
    // source list right after this, while 100 still waits for a period and 500 for a warehouse.
    std::unique_ptr<TVuskelSpr_Frm> Open(int mode) {
        auto f = std::make_unique<TVuskelSpr_Frm>(nullptr);
        f->DType = mode;
        f->FormShow();
        return f;
    }
    // The archive-number notice and the print offer after each save, answered.
    bool Save(TVuskelSpr_Frm& f) {
        testkit::AnswerAfterSave(driver_);
        return f.SaveBtnClick();
    }
    // Types a quantity and presses the button for the current source line. The change handler has
    // to run in between, because it judges the quantity and marks the button: too large a quantity
    // sets its Tag to -1.
    bool Confirm(TVuskelSpr_Frm& f, const std::string& qty) {
        f.CNFKol.SetText(qty);
        f.CNFKolChange();
        return f.MarkForProd_BtnClick();
    }
    // Reads the quantity at the test day from the ledger itself, not from the form, adding up
    // whatever lies below the given path. Value and price are filled by the call and dropped.
    double Qty(const std::string& path) {
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountStockAtDate(path + "/*/*/*", qty, value, kDay, price);
        return qty;
    }
};

TEST_P(CoursePlanning, AReservationConfirmedInTwoPartsPostsOneLine) {
    Order("5", "D-1", 5);
    Stock({"302", "800", "F-1"}, 50);
    auto f = Open(100);
    EXPECT_EQ(f->MarkForProd_Btn.Caption(), "Потърждаване за налични дамаски");
    EXPECT_FALSE(f->MemTB); // nothing until a date is left
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit()) << driver_.LastMessage();
    // An ASSERT, since the field reads below need a current row.
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    EXPECT_EQ(f->MT_Damas.RecordCount(), 1);
    // The needs grid names its columns as the user knows them.
    std::map<std::string, std::string> captions;
    for (const data::FieldDef& d : f->MT_Damas.FieldDefs())
        captions[d.Name] = d.DisplayLabel;
    EXPECT_EQ(captions["obKol"], "Необходимо кол-во");
    EXPECT_EQ(captions["Nalkol"], "Налично кол-во");
    EXPECT_EQ(captions["difkol"], "Остатък");
    EXPECT_EQ(captions["Smetka"], "Сметка");
    EXPECT_EQ(captions["OldMat"], "Заменен материал");
    ASSERT_TRUE(Confirm(*f, "2"));
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    // The source line stays while something is left of it: 5 ordered less 2 confirmed leaves 3.
    EXPECT_DOUBLE_EQ(
        f->MemTB->FieldByName("ZKol").AsFloat() - f->MemTB->FieldByName("OrgKol").AsFloat(), 3);
    ASSERT_EQ(f->TempTb.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->TempTb.FieldByName("OrgKol").AsFloat(), 2);
    ASSERT_TRUE(Confirm(*f, "3"));
    EXPECT_EQ(f->MemTB->RecordCount(), 0);
    // The second part joins the line already confirmed, 2 + 3 = 5, instead of adding a second one.
    ASSERT_EQ(f->TempTb.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->TempTb.FieldByName("OrgKol").AsFloat(), 5);
    ASSERT_TRUE(f->TBMatKols.Locate("MatID", {data::Value("F-1")}));
    // The need follows the whole confirmed quantity: 5 pieces at 2 of F-1 each make 10.
    EXPECT_DOUBLE_EQ(f->TBMatKols.FieldByName("NKol").AsFloat(), 10);
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    EXPECT_EQ(f->TempTb.RecordCount(), 0);
    EXPECT_EQ(Number("SELECT ZKol FROM DBProd.PROD_RESERVE WHERE ZNum = '5' AND MatId = 'D-1'"), 5);
    EXPECT_EQ(Number("SELECT OrgKol FROM DBSys.ZaiaveniKol WHERE NDoc = '5'"), 5);
    // The two counts are added so that the check holds whichever of the two tables keeps the
    // document. One document is expected, although the quantity was confirmed twice.
    EXPECT_EQ(Number("SELECT (SELECT count(*) FROM DBSysA.Sys_Vd_A WHERE Ned = 350) + (SELECT "
                     "count(*) FROM DBSysD.Sys_Vd_D WHERE Ned = 350)"),
              1);
    // Saving moves the reserved fabric from 800 to 850: 10 arrive there and 50 - 10 = 40 remain.
    EXPECT_DOUBLE_EQ(Qty("302/850/F-1"), 10);
    EXPECT_DOUBLE_EQ(Qty("302/800/F-1"), 40);
    // The order line is now reserved in full, so loading the same period again finds nothing and
    // says so.
    EXPECT_FALSE(f->BDateExit());
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
}

TEST_P(CoursePlanning, AReversedReservationGivesTheLineAndTheFabricBack) {
    Order("5", "D-1", 5);
    Stock({"302", "800", "F-1"}, 50);
    auto f = Open(100);
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit());
    ASSERT_TRUE(Confirm(*f, "5"));
    ASSERT_TRUE(Save(*f));
    // The reversal finds the document by its pair of archive numbers. No WHERE is needed, as this
    // test makes a single reservation.
    const std::int64_t sar1 = Value("SELECT Sar1 FROM DBProd.PROD_RESERVE").AsLargeInt(),
                       sar2 = Value("SELECT Sar2 FROM DBProd.PROD_RESERVE").AsLargeInt();
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 350, sar1, sar2, rev1, rev2));
    // The reversal has to undo each effect of the save: the reservation row, the reserved quantity
    // on the order line and the fabric movement. Only then can the line be offered again, as the
    // last check shows.
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.PROD_RESERVE"), 0);
    EXPECT_EQ(Number("SELECT OrgKol FROM DBSys.ZaiaveniKol WHERE NDoc = '5'"), 0);
    EXPECT_DOUBLE_EQ(Qty("302/850/F-1"), 0);
    EXPECT_DOUBLE_EQ(Qty("302/800/F-1"), 50);
    ASSERT_TRUE(f->BDateExit());
    EXPECT_EQ(f->MemTB->RecordCount(), 1);
}

TEST_P(CoursePlanning, TheChipboardCourseAddsUpTheSemiProductOfTwoOrders) {
    // The settings name the warehouses of the chipboard parts: free ones are taken from 507 and
    // those set aside for a course go to 508. They must be in place before the form opens.
    common::SetNastr(1, 300, 333, 507, "507");
    common::SetNastr(1, 300, 333, 508, "508");
    Order("6", "10203040", 3);
    Order("7", "10203040", 4);
    Stock({"611", "507", "10203940"}, 5);
    auto f = Open(300);
    ASSERT_TRUE(f->MemTB) << driver_.LastMessage();
    // The source list keeps one line per order, although both are for the same article; the adding
    // up happens in the materials table.
    ASSERT_EQ(f->MemTB->RecordCount(), 2);
    // Moving in the source list proposes the line's remainder.
    f->MemTB->Last();
    EXPECT_EQ(f->CNFKol.Text(), f->MemTB->FieldByName("OstKol").AsString());
    f->MemTB->First();
    EXPECT_EQ(f->CNFKol.Text(), f->MemTB->FieldByName("OstKol").AsString());
    ASSERT_TRUE(Confirm(*f, f->CNFKol.Text()));
    // After the first confirmation the form stands on the other order and proposes its remainder,
    // so the same call confirms both lines whole, whichever came first.
    ASSERT_TRUE(Confirm(*f, f->CNFKol.Text()));
    ASSERT_EQ(f->TBMatKols.RecordCount(), 1);
    f->TBMatKols.First();
    EXPECT_EQ(f->TBMatKols.FieldByName("MatID").AsString(), "10203940");
    EXPECT_EQ(f->TBMatKols.FieldByName("MatName").AsString(), "ПДЧ Диван ");
    // 3 + 4 = 7 parts are needed, 5 are free, so 7 - 5 = 2 remain to be made.
    EXPECT_DOUBLE_EQ(f->TBMatKols.FieldByName("NKol").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(f->TBMatKols.FieldByName("AKol").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(f->TBMatKols.FieldByName("RKol").AsFloat(), 2);
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    EXPECT_EQ(f->KursNom.Text(), "1");
    EXPECT_EQ(Number("SELECT sum(ZKol) FROM DBProd.PROD_SEMI1"), 7);
    EXPECT_EQ(Number("SELECT sum(Stage1) FROM DBSys.ZaiaveniKol"), 7);
    // Only what is free can move: 5 of the 7 go from 507 to 508, which empties 507. The course and
    // the order lines still record the full 7, so a shortage known when confirming does not stop
    // the save.
    EXPECT_DOUBLE_EQ(Qty("611/508/10203940"), 5);
    EXPECT_DOUBLE_EQ(Qty("611/507/10203940"), 0);
}

TEST_P(CoursePlanning, TheCarcassCourseTakesTheReadyChipboardParts) {
    common::SetNastr(1, 300, 333, 507, "507");
    common::SetNastr(1, 300, 333, 508, "508");
    common::SetNastr(1, 300, 333, 512, "508"); // the carcasses are built from the ready parts
    Order("6", "10203040", 3);
    Stock({"611", "507", "10203940"}, 5);
    {
        // The chipboard course must be saved first, as it puts 3 ready parts into 508 for the
        // carcass course to draw on. The block closes that form before the next one opens.
        auto f = Open(300);
        ASSERT_TRUE(Confirm(*f, "3"));
        ASSERT_TRUE(Save(*f));
    }
    auto f = Open(400);
    ASSERT_TRUE(f->MemTB) << driver_.LastMessage();
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->MemTB->FieldByName("ZKol").AsFloat(), 3); // ready of the course
    // Of the 5 parts in stock only the 3 moved by the first course count here; the 2 left in 507
    // don't.
    EXPECT_EQ(f->SemiNalEd.Text(), "3");
    f->CNFKol.SetText("4");
    f->CNFKolChange();
    EXPECT_EQ(f->MarkForProd_Btn.Tag(), -1); // more than the free parts
    ASSERT_TRUE(Confirm(*f, "2"));
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    EXPECT_EQ(Number("SELECT ZKol FROM DBProd.Prod_Semi2"), 2);
    // The carcass course also writes its progress back to the chipboard line it draws on, and that
    // leaves 3 - 2 = 1 for a later course.
    EXPECT_EQ(Number("SELECT Stage1 FROM DBProd.PROD_SEMI1"), 2);
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->MemTB->FieldByName("OstKol").AsFloat(), 1);
}

TEST_P(CoursePlanning, AChipboardCourseShortAtTheSaveIsNotPosted) {
    common::SetNastr(1, 300, 333, 507, "507");
    common::SetNastr(1, 300, 333, 508, "508");
    Order("6", "10203040", 3);
    Stock({"611", "507", "10203940"}, 5);
    auto f = Open(300);
    ASSERT_TRUE(Confirm(*f, "3"));
    // Meanwhile 4 of the free parts go elsewhere.
    std::string why;
    // Posted after the confirmation, so the form's own figures are out of date: 5 - 4 = 1 free
    // part is left against the 3 it counted on. The save therefore has to read the stock again.
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "509", "10203940"},
                                           {"611", "507", "10203940"}, 12, 4, "02.07.2026", &why))
        << why;
    EXPECT_FALSE(f->SaveBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество.\r\nЗа позиция: 10203940 - ПДЧ "
                                     "Диван \r\nНеобходимо кол-во: 3\r\nНалично кол-во: 1");
    // A refused save keeps the confirmed line and leaves the button enabled, so the user can try
    // again without entering the line anew.
    EXPECT_EQ(f->TempTb.RecordCount(), 1);
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.PROD_SEMI1"), 0);
    EXPECT_TRUE(f->SaveBtn.Enabled());
}

TEST_P(CoursePlanning, TheServerChecksTheFreePartsAgain) {
    namespace cr = course_rows;
    Stock({"611", "507", "10203940"}, 1);
    // The document is built by hand and sent straight to the server, so the form's own check can't
    // be what stops it. Header, order line and material go in as record kinds 1, 2 and 3.
    cr::HeaderWriter h(3481);
    h.SetData("15.07.2026").SetNDoc("9").SetDType("300");
    cr::LineWriter l(3482);
    l.SetLineNo("1").SetData("13.07.2026").SetNDoc("6").SetCust("1").SetMatId("10203040").SetKol(3);
    cr::MaterialWriter m(3483);
    m.SetSmetka("6").SetFromSkl("507").SetToSkl("508").SetMatID("10203940").SetKol(3);
    std::string why;
    std::int64_t sar1 = 0, sar2 = 0;
    EXPECT_FALSE(testkit::SaveThroughSobra(
        Ws().Proxy(), 348,
        testkit::DocumentStream(
            {{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}, {3, m.TipRec(), m.Sud()}}),
        sar1, sar2, &why));
    // The server reports the missing quantity, 3 asked less 1 free = 2, while the form's message
    // gives both the needed and the available one.
    EXPECT_NE(why.find("Недостиг на 10203940: 2"), std::string::npos) << why;
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.PROD_SEMI1"), 0);
    EXPECT_EQ(Number("SELECT Stage1 FROM DBSys.ZaiaveniKol"), 0);
}

TEST_P(CoursePlanning, AWrongQuantityIsRefusedAndNothingMoves) {
    Order("5", "D-1", 5);
    Stock({"302", "800", "F-1"}, 50);
    auto f = Open(100);
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit());
    // One text that is no number and one number below zero; both get the same refusal. The change
    // handler is not called here, so the button's own check has to catch them.
    for (const char* bad : {"две", "-1"}) {
        f->CNFKol.SetText(bad);
        EXPECT_FALSE(f->MarkForProd_BtnClick()) << bad;
        EXPECT_EQ(driver_.LastMessage(), "Невалидно количество!");
    }
    EXPECT_EQ(f->TempTb.RecordCount(), 0);
}

TEST_P(CoursePlanning, AnEmptySaveTakesNoNumber) {
    auto f = Open(300);
    EXPECT_FALSE(f->SaveBtnClick());
    // The next number is still 1, the first of the series: the refused save left no gap.
    EXPECT_EQ(common::GetNextDocNumber("VUSKELSEMI1", false), 1);
}

TEST_P(CoursePlanning, TheDispatchOrderWaitsForAWarehouseOfTheCatalogue) {
    auto f = Open(500);
    EXPECT_FALSE(f->MemTB);
    // Warehouse 777 is not among those the fixture stores.
    f->SklEdit.SetText("777");
    EXPECT_FALSE(f->SklEditExit());
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
}

TEST_P(CoursePlanning, ADispatchOrderTakesTheLinesOfItsWarehouse) {
    Order("5", "D-1", 5);
    auto f = Open(500);
    f->SklEdit.SetText("1");
    ASSERT_TRUE(f->SklEditExit()) << driver_.LastMessage();
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    ASSERT_TRUE(Confirm(*f, "2"));
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    EXPECT_EQ(f->KursNom.Text(), "1");
    // SQLite writes a real number with its decimal part when joining it to text, hence "2.0".
    EXPECT_EQ(Value("SELECT Skl || '/' || ZNum || '/' || ZKol FROM DBProd.Prod_Exped").AsString(),
              "1/5/2.0");
    // The dispatched 2 are noted on the order line, and the reloaded list subtracts them: 5 - 2 =
    // 3.
    EXPECT_EQ(Number("SELECT Stage1 FROM DBSys.ZaiaveniKol WHERE NDoc = '5'"), 2);
    // The list is loaded again: what is left of the line waits for the next order.
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->MemTB->FieldByName("OstKol").AsFloat(), 3);
}

TEST_P(CoursePlanning, ThePeriodLoadsNothingWhenItStartsAfterItsEnd) {
    Order("5", "D-1", 5);
    auto f = Open(100);
    f->BDate.SetText("19.07.2026");
    // An unfinished or reversed period is a normal state while the user is still typing, so it
    // loads nothing and stays silent. The "no data" message is kept for a valid period without
    // lines.
    EXPECT_FALSE(f->BDateExit()); // the end date is still empty
    f->EndDate.SetText("13.07.2026");
    EXPECT_FALSE(f->BDateExit());
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_FALSE(f->MemTB);
}

// A reservation short of its fabric, opened with dates of the week and the whole line typed.
class FabricSubstitution : public CoursePlanning {
protected:
    // Brings the form to the point where a fabric can be replaced. 5 pieces need 10 of F-1 but
    // only 4 are there, while F-2 has 50. Answering Yes to the question turns the confirmation
    // into editing: nothing is confirmed yet, and the same button now saves the changes. The
    // checks are EXPECTs because an ASSERT can't be used in a function that returns a value.
    std::unique_ptr<TVuskelSpr_Frm> ShortLine() {
        Order("5", "D-1", 5);
        Stock({"302", "800", "F-1"}, 4);
        Stock({"302", "800", "F-2"}, 50);
        auto f = Open(100);
        f->BDate.SetText("13.07.2026");
        f->EndDate.SetText("19.07.2026");
        EXPECT_TRUE(f->BDateExit());
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        EXPECT_FALSE(Confirm(*f, "5"));
        EXPECT_TRUE(f->DMSEdit);
        EXPECT_EQ(f->MarkForProd_Btn.Caption(), "Запис на промените");
        return f;
    }
};

TEST_P(FabricSubstitution, TheSubstituteRecipeIsNumberedForTheStockDay) {
    auto f = ShortLine();
    // An article outside the catalogue is refused without ending the editing, so the next call can
    // still take F-2.
    EXPECT_FALSE(f->TakeSubstitute("NOPE"));
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв материал в картотеката!");
    ASSERT_TRUE(f->TakeSubstitute("F-2"));
    EXPECT_EQ(f->MT_Damas.FieldByName("OldMat").AsString(), "F-1");
    // This press does two things: it stores the recipe copy with the new fabric and confirms the
    // waiting line under it.
    ASSERT_TRUE(f->MarkForProd_BtnClick()) << driver_.LastMessage();
    EXPECT_FALSE(f->DMSEdit);
    ASSERT_EQ(f->TempTb.RecordCount(), 1);
    // S, then the last digit of the year, the month, the day and a three-digit counter. Month and
    // day take one character each, with letters from 10 on, so 15.07.2026 gives 6, 7 and F.
    EXPECT_EQ(f->TempTb.FieldByName("Perfo").AsString(), "S67F001");
    EXPECT_EQ(f->TempTb.FieldByName("OrgRec").AsString(), "R1");
    EXPECT_EQ(Value("SELECT NeedId FROM DBProd.RECNEEDS WHERE ReceptaID = 'S67F001'").AsString(),
              "F-2");
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    // The reservation keeps both recipes, the substitute it uses and the one the order came with.
    EXPECT_EQ(Value("SELECT RecID || '/' || OrgRec FROM DBProd.PROD_RESERVE").AsString(),
              "S67F001/R1");
    // The substitute takes over the need per piece: 5 x 2 = 10 of F-2.
    EXPECT_DOUBLE_EQ(Qty("302/850/F-2"), 10);
}

TEST_P(FabricSubstitution, AFailedCopyLeavesTheLineWithItsRecipe) {
    // A test fault: the store refuses every line of a substitute recipe.
    Exec("CREATE TRIGGER DBProd.RefuseSubstitutes BEFORE INSERT ON RECNEEDS WHEN "
         "NEW.ReceptaID LIKE 'S%' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto f = ShortLine();
    ASSERT_TRUE(f->TakeSubstitute("F-2"));
    EXPECT_FALSE(f->MarkForProd_BtnClick());
    EXPECT_EQ(driver_.LastMessage(), kSubstitutionRefused);
    EXPECT_EQ(f->RecNum.Caption(), "R1");
    EXPECT_EQ(f->TempTb.RecordCount(), 0);
    // No half-made recipe may stay behind: a row in Recepti without its needs would also use up a
    // number.
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.Recepti WHERE ReceptaID LIKE 'S%'"), 0);
}

TEST_P(CoursePlanning, SubstituteNumbersCountPerProductAndDay) {
    auto firm = Server().BorrowFirm();
    EXPECT_EQ(NextSubstituteNumber(*firm, "D-1", core::EncodeDate(2028, 3, 5)), "S835001");
    // Stored by hand as a recipe of D-1, so the next number for that product and day is 002.
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol) VALUES ('D-1', 'S835001', 1)");
    EXPECT_EQ(NextSubstituteNumber(*firm, "D-1", core::EncodeDate(2028, 3, 5)), "S835002");
    // The last day of a year reaches the highest letters: month 12 is C and day 31 is V. The
    // counter starts again at 001 for the new day.
    EXPECT_EQ(NextSubstituteNumber(*firm, "D-1", core::EncodeDate(2029, 12, 31)), "S9CV001");
}

TEST_P(CoursePlanning, ACancelledLineGoesBackToTheSourceList) {
    Order("5", "D-1", 5);
    Stock({"302", "800", "F-1"}, 50);
    auto f = Open(100);
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit());
    ASSERT_TRUE(Confirm(*f, "5"));
    ASSERT_EQ(f->MemTB->RecordCount(), 0);
    // The cancellation works on the current confirmed line, so the cursor is put on it first.
    f->TempTb.First();
    ASSERT_TRUE(f->CancelReservClick());
    EXPECT_EQ(f->TempTb.RecordCount(), 0);
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    // The line returns with nothing confirmed on it, and its fabric need leaves the materials
    // table too.
    EXPECT_DOUBLE_EQ(f->MemTB->FieldByName("OrgKol").AsFloat(), 0);
    EXPECT_EQ(f->TBMatKols.RecordCount(), 0);
}

TEST_P(CoursePlanning, AProductionCourseOfReservedLinesFillsTheCourses) {
    Order("5", "D-1", 5);
    Stock({"302", "800", "F-1"}, 50);
    {
        auto f = Open(100);
        f->BDate.SetText("13.07.2026");
        f->EndDate.SetText("19.07.2026");
        ASSERT_TRUE(f->BDateExit());
        ASSERT_TRUE(Confirm(*f, "5"));
        ASSERT_TRUE(Save(*f));
    }
    auto f = Open(200);
    ASSERT_TRUE(f->MemTB) << driver_.LastMessage();
    ASSERT_EQ(f->MemTB->RecordCount(), 1);
    // The course's source lines are reservations, not orders, so the line carries the
    // reservation's number.
    EXPECT_EQ(f->MemTB->FieldByName("NRes").AsString(), "1");
    ASSERT_TRUE(Confirm(*f, "5")) << driver_.LastMessage();
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    EXPECT_EQ(f->KursNom.Text(), "1");
    EXPECT_EQ(Value("SELECT NDoc || '/' || ZNum || '/' || MatId || '/' || RecId || '/' || ZKol "
                    "FROM DBProd.Prod_Kurs")
                  .AsString(),
              "1/5/D-1/R1/5.0");
    // The quantity taken into the course is noted on the reservation, which is now used up: 5 of
    // 5.
    EXPECT_EQ(Number("SELECT DKol FROM DBProd.PROD_RESERVE"), 5);
}

// Reservations of two orders share their line number; a course over one of them takes only
// its own reservation.
TEST_P(CoursePlanning, ACourseTakesOnlyItsOwnReservationOfALineNumberTwoShare) {
    Order("5", "D-1", 5);
    Order("6", "D-1", 4);
    Stock({"302", "800", "F-1"}, 50);
    // Each pass makes a reservation of its own. The first takes a whole order line, so the second
    // finds only the other one, with its 4 pieces. Together they need 18 of the 50 in stock.
    for (const char* qty : {"5", "4"}) {
        auto f = Open(100);
        f->BDate.SetText("13.07.2026");
        f->EndDate.SetText("19.07.2026");
        ASSERT_TRUE(f->BDateExit());
        ASSERT_TRUE(Confirm(*f, qty)) << driver_.LastMessage();
        ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    }
    // The condition this test rests on: both reservations really carry the same line number.
    // Without it the result below would prove nothing.
    ASSERT_EQ(Number("SELECT count(DISTINCT RowId) FROM DBProd.PROD_RESERVE"), 1);
    auto f = Open(200);
    ASSERT_TRUE(f->MemTB) << driver_.LastMessage();
    ASSERT_EQ(f->MemTB->RecordCount(), 2);
    f->MemTB->First();
    ASSERT_TRUE(Confirm(*f, "3")) << driver_.LastMessage();
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    // One reservation took the three, the other none.
    EXPECT_EQ(Value("SELECT group_concat(DKol, ',') FROM (SELECT DKol FROM DBProd.PROD_RESERVE "
                    "ORDER BY DKol)")
                  .AsString(),
              "0.0,3.0");
}

TEST_P(CoursePlanning, TheSourceListGoesIntoASpreadsheet) {
    Order("5", "D-1", 5);
    auto f = Open(100);
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit());
    // The process number and the mode make the name unique, so runs side by side don't overwrite
    // each other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("course-source-" + std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<int>(GetParam())) + ".xlsx"))
                                 .string();
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    // Answered No, so that the test doesn't try to open the file in another program.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    f->SpeedButton1Click();
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel ?");
    // An xlsx file is a zip archive that keeps cell texts in a shared table and sheet names in the
    // workbook part, so the two are read separately.
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    EXPECT_NE(reporttest::ZipEntry(path, "xl/workbook.xml").find("Pelva Help"), std::string::npos);
    for (const char* text : {"Заявка № \t", "Продуктов код", "Диван ляв"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    std::filesystem::remove(path);
}

// The course number offers the mode's own courses, the latest first.
TEST_P(CoursePlanning, TheCourseNumberOffersTheModesCourses) {
    // Course 3 has two lines but must be offered once. Course 9 lies in another mode's table and
    // must not appear.
    Exec("INSERT INTO DBProd.PROD_SEMI1 (RowId, NDoc, DataSch, ZNum, Cust, MatId, ZKol) VALUES "
         "(1, '3', '2026-07-10', '4', '1', '10203040', 1), (2, '3', '2026-07-10', '5', '1', "
         "'10203040', 1), (3, '4', '2026-07-12', '6', '1', '10203040', 1)");
    Exec("INSERT INTO DBProd.Prod_Masiv (RowId, NDoc, DataSch, ZNum, Cust, MatId, ZKol) VALUES "
         "(1, '9', '2026-07-01', '4', '1', '10203040', 1)");
    auto f = Open(300);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("3"));
    ASSERT_TRUE(f->KursNomDblClick()) << driver_.LastMessage();
    EXPECT_EQ(offered, (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(f->KursNom.Text(), "3");
    // Left without a choice, the number stays.
    testkit::AnswerPickList(driver_, "NDoc", offered);
    // The pick list is closed without a value this time: the call reports false.
    EXPECT_FALSE(f->KursNomDblClick());
    EXPECT_EQ(f->KursNom.Text(), "3");
    // The dispatch order keeps no courses to offer.
    EXPECT_FALSE(Open(500)->KursNomDblClick());
}

// In the production course the lines of every course are offered; the chosen line's course is
// taken.
TEST_P(CoursePlanning, TheProductionCourseOffersItsLinesAndTakesTheirCourse) {
    // As text, "12" would sort before "2", so these two numbers show that the list isn't ordered
    // that way.
    Exec("INSERT INTO DBProd.Prod_Kurs (RecId, NDoc, DataSch, MatId, ZNum, Cust, ZKol) VALUES "
         "('R1', '12', '2026-07-10', 'D-1', '5', '1', 2), ('R1', '2', '2026-07-09', '10203040', "
         "'6', '1', 1)");
    auto f = Open(200);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "MatID", offered, data::Value("D-1"));
    ASSERT_TRUE(f->KursNomDblClick()) << driver_.LastMessage();
    EXPECT_EQ(offered, (std::vector<std::string>{"10203040", "D-1"})); // course 2 before 12
    EXPECT_EQ(f->KursNom.Text(), "12");
}

// A double click on an order line previews the customer order by its archive numbers and date.
TEST_P(CoursePlanning, ADoubleClickOnAnOrderLinePrintsTheOrder) {
    Order("5", "D-1", 5);
    auto f = Open(100);
    f->BDate.SetText("13.07.2026");
    f->EndDate.SetText("19.07.2026");
    ASSERT_TRUE(f->BDateExit()) << driver_.LastMessage();
    std::vector<std::string> printed;
    auto& print = documents::Services().PrintPostedDocument;
    // The print service is shared by the whole program, so the real one is kept and put back
    // afterwards.
    const auto before = print;
    print = [&printed](std::int64_t ned, bool fromSave, const std::string& number,
                       core::DateTime day, std::int64_t sar1, std::int64_t sar2) {
        printed.push_back(std::to_string(ned) + "|" + (fromSave ? "1" : "0") + "|" + number + "|" +
                          core::DateToStr(day) + "|" + std::to_string(sar1) + "-" +
                          std::to_string(sar2));
    };
    const bool shown = f->ZGridDblClickCell();
    // Restored before the ASSERT, which would leave the test at once. The replacement refers to
    // the local list and must not outlive it.
    print = before;
    ASSERT_TRUE(shown);
    EXPECT_EQ(
        printed,
        std::vector<std::string>{
            "610|0|5|13.07.2026|" +
            Value("SELECT Sar1 || '-' || Sar2 FROM DBSys.F_Zaiavki WHERE NDoc = '5'").AsString()});
    // Other modes print no order.
    EXPECT_FALSE(Open(300)->ZGridDblClickCell());
}

PELVA_BOTH_MODES(CoursePlanning);
// A derived fixture is a suite of its own in GoogleTest, so its parameterised tests need their own
// instantiation in order to run.
PELVA_BOTH_MODES(FabricSubstitution);

} // namespace course_planning_test
} // namespace custom
