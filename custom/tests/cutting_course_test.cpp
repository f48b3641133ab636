// The production by cutting course on both roads: a chipboard course of two orders of one
// semi-product produced whole, beyond the course and with a save the server refuses; the
// refusals of the window, the reversal, and the rules of the kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Settings.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "custom/posting/CuttingCourse.h"
#include "custom/posting/CuttingCourseRowViews.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"

namespace custom {
namespace cutting_course_test {

namespace ct = cutting_rows;

// Checks the code rules of the cutting kinds, then runs the production window TVuskel_SemiProd and
// the server behind it on a seeded course 7. Leaving the course number loads the course into
// TempTB, TypeProduced enters a quantity on the current row, and SaveBtnClick stores the document.
// The results are read from its rows (3681 orders served, 3682 materials, 3683 surplus), from the
// stock balances and from RedyKol in PROD_SEMI1. RedyKol links the steps: a save raises it, the
// reversal lowers it, and what remains up to ZKol limits the next save.
TEST(CuttingKinds, SemiProductCodesAndCourseNumbers) {
    // A kind replaces one digit of the product code: 368 puts 9 in sixth place, 336 puts 7 there,
    // and 338 puts 8 in seventh place.
    EXPECT_EQ(CuttingSemiCode(*FindCuttingKind(368), "10203040"), "10203940");
    EXPECT_EQ(CuttingSemiCode(*FindCuttingKind(336), "10203040"), "10203740");
    EXPECT_EQ(CuttingSemiCode(*FindCuttingKind(338), "10203040"), "10203080");
    // A code of five characters has no sixth digit to replace, and the answer is an empty string
    // instead of an error.
    EXPECT_EQ(CuttingSemiCode(*FindCuttingKind(368), "10203"), "");
    EXPECT_STREQ(FindCuttingKind(340)->Table, "Prod_Semi2"); // the carcass rules
    // An unknown kind gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(FindCuttingKind(350), nullptr);
    // The first suffix stays with the product and the second is dropped.
    EXPECT_EQ(CuttingProduct("10203040.L7.2"), "10203040.L7");
    // Surrounding spaces are trimmed, while a sign, a point, a letter or a quote makes the check
    // throw.
    EXPECT_EQ(CheckedCourseNumber(" 12 "), "12");
    for (const char* bad : {"1.5", "12a", "' OR 1=1 --", "-3"})
        EXPECT_THROW(CheckedCourseNumber(bad), core::Error) << bad;
}

// Wednesday 15.07.2026.
const core::DateTime kDay = core::EncodeDateTime(2026, 7, 15, 12, 0, 0, 0);

// Course 7 asks for 4 and 6 pieces that share one semi-product, 10203940, so the window shows a
// single row of 10.
class CuttingCourse : public testkit::FirmModes {
protected:
    void SetUp() override {
        driver_.Clock().Set(kDay);
        FirmModes::SetUp();
        // These settings decide where stock is looked for and booked: the cases find materials
        // under 302/506, parts made for the course under 611/508 and surplus parts under 611/507.
        common::SetNastr(1, 300, 333, 506, "506");
        common::SetNastr(1, 300, 333, 507, "507");
        common::SetNastr(1, 300, 333, 508, "508");
    }
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id IN ('611', '302')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka) VALUES ('10203040', "
                   "'Диван ляв', '302'), ('10203940', 'ПДЧ Диван', '611'), ('M-1', 'ПДЧ лист', "
                   "'302'), ('M-2', 'Кант', '302')");
        s.FirmExec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
                   "('10203040', '10', 1, 'Разкрой')");
        // A piece takes 2 of M-1 and 0.5 of M-2, so ten pieces need 20 and 5. The expected
        // quantities below follow from these two figures.
        s.FirmExec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, "
                   "Need_KolBrutto, Need_Text) VALUES ('10203040', '10', 1, 'M-1', 2, 'Лист'), "
                   "('10203040', '10', 2, 'M-2', 0.5, 'Кант')");
        // Course 7 of the chipboard parts: two orders of the same semi-product.
        s.FirmExec("INSERT INTO DBProd.PROD_SEMI1 (RowId, NDoc, DataSch, ZNum, Cust, MatId, RecID, "
                   "ZKol, RedyKol) VALUES (1, '7', '2026-07-14', '4', '1', '10203040', '10', 4, "
                   "0), (2, '7', '2026-07-14', '6', '1', '10203040.B', '10', 6, 0)");
    }
    // The receipt is dated before the test day, so the balances at kDay include it. A failed
    // ASSERT leaves just this helper; the calling case goes on.
    void Stock(const std::string& mat, double qty) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "506", mat}, {"401", "", ""},
                                               qty * 2, qty, "01.07.2026", &why))
            << why;
    }
    // Dtype is set before FormShow, so the window opens already knowing its kind.
    std::unique_ptr<TVuskel_SemiProd> Open(int dtype = 368) {
        auto f = std::make_unique<TVuskel_SemiProd>(nullptr);
        f->Dtype = dtype;
        f->FormShow();
        return f;
    }
    // Types the course number and runs the exit handler, which does the loading. A failure is
    // recorded, but the window is still returned.
    std::unique_ptr<TVuskel_SemiProd> Loaded(const std::string& course = "7") {
        auto f = Open();
        f->CRNum.SetText(course);
        EXPECT_TRUE(f->CRNumExit()) << driver_.LastMessage();
        return f;
    }
    // For saves that should succeed: the answer to the question after saving is prepared first.
    // Cases expecting a refusal call SaveBtnClick directly.
    bool Save(TVuskel_SemiProd& f) {
        testkit::AnswerAfterSave(driver_);
        return f.SaveBtnClick();
    }
    // The three wildcards take in the levels below the given account, store and article; value and
    // price are read but not used.
    double Qty(const std::string& path) {
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountStockAtDate(path + "/*/*/*", qty, value, kDay, price);
        return qty;
    }
    // Takes the last stored document of kind 368 and keeps its rows of one record type, in their
    // stored order.
    std::vector<ledger::DocumentRow> Rows(std::int64_t kind) {
        std::vector<ledger::DocumentRow> out;
        for (const auto& r : testkit::LastStoredRows(*Server().BorrowFirm(), 368))
            if (r.TipRec == kind)
                out.push_back(r);
        return out;
    }
    int OpenCourses() {
        data::MemTable t;
        data::LoadDataSetFromBytes(OpenCuttingCourseRows(*Server().BorrowFirm(), 368), t);
        return static_cast<int>(t.RecordCount());
    }
};

TEST_P(CuttingCourse, TenProducedServeBothOrdersAndCountTheNeedsOnce) {
    Stock("M-1", 100);
    Stock("M-2", 50);
    EXPECT_EQ(OpenCourses(), 1);
    auto f = Loaded();
    EXPECT_EQ(f->CRData.Caption(), "От 14.07.2026 г.");
    EXPECT_TRUE(f->CRNum.ReadOnly());
    ASSERT_EQ(f->TempTB.RecordCount(), 1);
    // The two orders, 10203040 and 10203040.B, fold into one row, because the batch does not
    // change the semi-product.
    EXPECT_EQ(f->TempTB.FieldByName("SMID").AsString(), "10203940");
    EXPECT_EQ(f->TempTB.FieldByName("SMName").AsString(), "ПДЧ Диван");
    EXPECT_DOUBLE_EQ(f->TempTB.FieldByName("CRKol").AsFloat(), 10);
    EXPECT_FALSE(f->SaveBtn.Enabled());
    ASSERT_TRUE(f->TypeProduced("10"));
    EXPECT_TRUE(f->SaveBtn.Enabled());
    EXPECT_EQ(f->TotalKol.Caption(), "10");
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    const auto served = Rows(3681);
    ASSERT_EQ(served.size(), 2u);
    EXPECT_DOUBLE_EQ(ct::ServedRow(served[0]).Kol(), 4);
    EXPECT_DOUBLE_EQ(ct::ServedRow(served[1]).Kol(), 6);
    const auto mats = Rows(3682);
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_DOUBLE_EQ(ct::MaterialRow(mats[0]).Kol(), 20); // for 10, not for 20
    EXPECT_DOUBLE_EQ(ct::MaterialRow(mats[1]).Kol(), 5);
    // The produced quantity stands on the first material row and is 0 on the second, so adding up
    // the column gives 10 and not 20.
    EXPECT_DOUBLE_EQ(ct::MaterialRow(mats[0]).SemiKol(), 10);
    EXPECT_DOUBLE_EQ(ct::MaterialRow(mats[1]).SemiKol(), 0);
    EXPECT_TRUE(Rows(3683).empty());
    // Both course rows are now filled, 4 of 4 and 6 of 6, which is why the course leaves the open
    // list below.
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.PROD_SEMI1 WHERE RedyKol = ZKol"), 2);
    EXPECT_DOUBLE_EQ(Qty("302/506/M-1"), 80);
    EXPECT_DOUBLE_EQ(Qty("302/506/M-2"), 45);
    EXPECT_DOUBLE_EQ(Qty("611/508/10203940"), 10);
    EXPECT_EQ(OpenCourses(), 0);
    auto again = Open();
    again->CRNum.SetText("7");
    // A finished course is refused on exit, and the number stays editable so that another can be
    // typed.
    EXPECT_FALSE(again->CRNumExit());
    EXPECT_EQ(driver_.LastMessage(), "Посоченият курс вече е изпълнен!");
    EXPECT_FALSE(again->CRNum.ReadOnly());
}

TEST_P(CuttingCourse, F10OffersTheOpenCoursesAndLoadsTheOneTaken) {
    // Course 8 has RedyKol equal to ZKol, 3 of 3, so it must be absent from the list.
    Exec("INSERT INTO DBProd.PROD_SEMI1 (RowId, NDoc, DataSch, ZNum, Cust, MatId, RecID, ZKol, "
         "RedyKol) VALUES (1, '8', '2026-07-15', '5', '1', '10203040', '10', 3, 3)");
    auto f = Open();
    std::vector<std::string> offered;
    // The choice is prepared before the key is pressed, because the list opens inside the key
    // handler. The titles offered are collected in the same step.
    testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("7"));
    int key = ui::VK_F10;
    f->CRNum.OnKeyDown(f->CRNum, key, ui::ssNone);
    EXPECT_EQ(offered, std::vector<std::string>{"7"}); // course 8 is produced
    EXPECT_EQ(f->CRNum.Text(), "7");
    EXPECT_TRUE(f->CRNum.ReadOnly());
    EXPECT_EQ(f->TempTB.RecordCount(), 1);
}

TEST_P(CuttingCourse, AProductWithoutItsRecipeIsNamedAndItsPartsAreNotSaved) {
    Stock("M-1", 100);
    Stock("M-2", 50);
    // 10204040 has no recipe. It gives the course a second semi-product, 10204940, and therefore a
    // second row in the window.
    Exec("INSERT INTO DBProd.PROD_SEMI1 (RowId, NDoc, DataSch, ZNum, Cust, MatId, RecID, ZKol, "
         "RedyKol) VALUES (3, '7', '2026-07-14', '8', '1', '10204040', '10', 2, 0)");
    auto f = Loaded();
    EXPECT_EQ(driver_.LastMessage(), "Липсва рецепта за 10204040!");
    ASSERT_EQ(f->TempTB.RecordCount(), 2);
    // TypeProduced works on the current row and then moves on, so the cursor is put on the first
    // row before typing.
    f->TempTB.First();
    ASSERT_TRUE(f->TypeProduced("10"));
    EXPECT_EQ(f->TempTB.FieldByName("SMID").AsString(), "10204940"); // on to the next row
    ASSERT_TRUE(f->TypeProduced("2"));
    // One product without a recipe stops the whole save: the ten pieces of the other product are
    // not stored either, and the sum of RedyKol stays 0.
    EXPECT_FALSE(f->SaveBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни!");
    EXPECT_EQ(Number("SELECT sum(RedyKol) FROM DBProd.PROD_SEMI1"), 0);
    EXPECT_EQ(f->TempTB.RecordCount(), 2);
}

TEST_P(CuttingCourse, TwelveProducedLeaveTwoFreeParts) {
    Stock("M-1", 100);
    Stock("M-2", 50);
    auto f = Loaded();
    ASSERT_TRUE(f->TypeProduced("12"));
    EXPECT_DOUBLE_EQ(f->TempTB.FieldByName("DifKol").AsFloat(), 2);
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    const auto surplus = Rows(3683);
    ASSERT_EQ(surplus.size(), 1u);
    EXPECT_DOUBLE_EQ(ct::SurplusRow(surplus[0]).Kol(), 2);
    // Materials are used for what was really made: 12 pieces at 2 each take 24, although the
    // course asked for 10.
    EXPECT_DOUBLE_EQ(ct::MaterialRow(Rows(3682)[0]).Kol(), 24);
    // The 12 parts split on booking: the 10 owed to the course and the 2 beyond it go to different
    // stores.
    EXPECT_DOUBLE_EQ(Qty("611/508/10203940"), 10);
    EXPECT_DOUBLE_EQ(Qty("611/507/10203940"), 2);
}

TEST_P(CuttingCourse, SevenProducedFillTheFirstRowAndPartOfTheSecond) {
    Stock("M-1", 100);
    Stock("M-2", 50);
    auto f = Loaded();
    ASSERT_TRUE(f->TypeProduced("7"));
    ASSERT_TRUE(Save(*f)) << driver_.LastMessage();
    // The quantity is handed out in row order: the first row takes its full 4 and the second gets
    // the remaining 3 of its 6.
    EXPECT_EQ(Number("SELECT RedyKol FROM DBProd.PROD_SEMI1 WHERE RowId = 1"), 4);
    EXPECT_EQ(Number("SELECT RedyKol FROM DBProd.PROD_SEMI1 WHERE RowId = 2"), 3);
    // The reversal gives the course its rows back.
    const auto sar = Value("SELECT Sar1 FROM DBSysD.Sys_Vd_D WHERE Ned = 368").AsLargeInt();
    const auto sar2 = Value("SELECT Sar2 FROM DBSysD.Sys_Vd_D WHERE Ned = 368").AsLargeInt();
    std::int64_t rev1 = 0, rev2 = 0;
    // The document is named by its pair of numbers, and the numbers of the reversal come back in
    // rev1 and rev2. Both the course rows and the stock must return to their state before the
    // save.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 368, sar, sar2, rev1, rev2));
    EXPECT_EQ(Number("SELECT sum(RedyKol) FROM DBProd.PROD_SEMI1"), 0);
    EXPECT_DOUBLE_EQ(Qty("302/506/M-1"), 100);
}

TEST_P(CuttingCourse, AFailedSaveKeepsTheTypedQuantities) {
    Stock("M-1", 100);
    Stock("M-2", 50);
    auto f = Loaded();
    ASSERT_TRUE(f->TypeProduced("10"));
    // Meanwhile another workstation produces 3 of the first order.
    Exec("UPDATE DBProd.PROD_SEMI1 SET RedyKol = 3 WHERE RowId = 1");
    std::string told;
    // The handler is registered before the click because the message is modal. It copies the text
    // and closes the box, so that SaveBtnClick can return.
    driver_.OnModal("MessageForm", [&](ui::Form& m) {
        told = dynamic_cast<ui::MessageForm&>(m).MessageText();
        driver_.Click(*m.FindControl("OK"));
    });
    EXPECT_FALSE(f->SaveBtnClick());
    // The figure in brackets is what the first row can still take: 4 ordered less the 3 produced
    // meanwhile.
    EXPECT_NE(told.find("произведено повече от остатъка по курса (1)"), std::string::npos) << told;
    EXPECT_DOUBLE_EQ(f->TempTB.FieldByName("RPKol").AsFloat(), 10);
    EXPECT_TRUE(f->SaveBtn.Enabled());
    // The 3 written by the other workstation are all that is left in the course; the refused save
    // added nothing and took no material.
    EXPECT_EQ(Number("SELECT sum(RedyKol) FROM DBProd.PROD_SEMI1"), 3);
    EXPECT_DOUBLE_EQ(Qty("302/506/M-1"), 100);
}

TEST_P(CuttingCourse, AShortMaterialStopsTheSave) {
    Stock("M-1", 15);
    Stock("M-2", 50);
    auto f = Loaded();
    ASSERT_TRUE(f->TypeProduced("10"));
    EXPECT_FALSE(f->SaveBtnClick());
    // M-2 would suffice with 50 against 5, so the message names M-1 alone, with 20 needed and 15
    // in stock.
    EXPECT_EQ(driver_.LastMessage(), "Недостиг на материали (M-1: нужни 20, налични 15)!");
    EXPECT_DOUBLE_EQ(f->TempTB.FieldByName("RPKol").AsFloat(), 10);
    EXPECT_EQ(Number("SELECT sum(RedyKol) FROM DBProd.PROD_SEMI1"), 0);
}

TEST_P(CuttingCourse, TheWindowRefusesWhatItCannotUse) {
    const struct {
        const char* Course;
        const char* Message;
    } cases[] = {{"7a", "Невалиден номер на курс!"},
                 {"99", "Не е намерен курс за ПДЧ с този номер!"}};
    for (const auto& c : cases) {
        auto f = Open();
        f->CRNum.SetText(c.Course);
        EXPECT_FALSE(f->CRNumExit()) << c.Course;
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Course;
        EXPECT_EQ(f->TempTB.RecordCount(), 0);
    }
    auto f = Loaded();
    // The check passes if the text is refused or if the quantity stays 0; it fails only when the
    // word is accepted and a quantity appears.
    EXPECT_FALSE(f->TypeProduced("две") && f->TempTB.FieldByName("RPKol").AsFloat() != 0);
    EXPECT_EQ(driver_.LastMessage(), "Невалидно количество!");
    // The button is disabled while nothing is entered, so it is enabled by hand to reach the check
    // inside the click itself.
    f->SaveBtn.SetEnabled(true);
    EXPECT_FALSE(f->SaveBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Не са въведени данни!");
    EXPECT_EQ(f->TempTB.RecordCount(), 1); // the window stays with its rows
    // A negative quantity is accepted as input but becomes 0, and with nothing produced the save
    // button is off again.
    ASSERT_TRUE(f->TypeProduced("-3"));
    EXPECT_DOUBLE_EQ(f->TempTB.FieldByName("RPKol").AsFloat(), 0);
    EXPECT_FALSE(f->SaveBtn.Enabled());
}

TEST_P(CuttingCourse, TheServerRefusesMoreThanTheCourseRowHolds) {
    Stock("M-1", 100);
    // The document is written by hand and sent past the window, so the refusal must come from the
    // server.
    ct::HeaderWriter h(3680);
    h.SetData("15.07.2026").SetNDoc("1").SetCourse("7");
    ct::ServedWriter s(3681);
    s.SetDataSch("14.07.2026")
        .SetNDoc("7")
        .SetRowId("1")
        .SetZNum("4")
        .SetCust("1")
        .SetMatID("10203040");
    // Five pieces are claimed for the first order, whose course row holds 4 with none produced
    // yet.
    s.SetKol(5);
    std::string why;
    std::int64_t sar1 = 0, sar2 = 0;
    // The stream carries the header as record 1 and the served row as record 2, without materials.
    EXPECT_FALSE(testkit::SaveThroughSobra(
        Ws().Proxy(), 368,
        testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, s.TipRec(), s.Sud()}}), sar1, sar2,
        &why));
    EXPECT_NE(why.find("произведено повече от остатъка по курса (4)"), std::string::npos) << why;
    EXPECT_EQ(Number("SELECT sum(RedyKol) FROM DBProd.PROD_SEMI1"), 0);
}

// Supplies the two modes as parameters; without them GoogleTest has nothing to run the TEST_P
// cases with.
PELVA_BOTH_MODES(CuttingCourse);

} // namespace cutting_course_test
} // namespace custom
