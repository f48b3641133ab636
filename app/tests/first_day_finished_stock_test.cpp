// The finished-goods stock on a fresh installation, on both roads, through windows only:
// warehouse "300" entered through its card (4/702/756), 3/312/701 and 702 open on it with an
// empty stock; then a piece of article 1 made for an order of the seed's customer: an upholstery
// variant taken on the order's line (1/703/610), its fabric bought (1/704/725) and reserved
// (1/300/350), the reservation taken into a production course (1/300/351), and the piece
// reported produced by 1/380/3712 on the finished-goods account 303 (6/30/311) into warehouse 300
// (the production page of 4/802/881). 701 shows the piece, marks it and posts one loading order
// whose print lists it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/tests/ProductionReportEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/UpholsteryOrders.h"
#include "app/tests/WarehouseEntry.h"
#include "custom/furniture/TInteraktiv_Vuskel_frm.h"
#include "custom/furniture/TVuskelNal_Frm.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "reporting/TPreview_form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_finished_stock_test {

class FirstDayFinishedStock : public UpholsteryOrders {
protected:
    // One piece of article 1 for order 22 of customer 1 taken into a production course and
    // reported produced into warehouse 300; the course's number.
    std::string ProducePiece() {
        TurnVariantsOn();
        const std::string colour = NewCard(758, "Картотека - Цветове", "Син");
        const std::string fabric =
            NewCard(755, "Картотека материали и стоки", "Дамаска синя", "8", "302");
        EXPECT_FALSE(fabric.empty()) << Shown();
        EnterWarehouse(driver_, "800", "Дамаски");
        EnterWarehouse(driver_, "850", "Резервирани дамаски");
        const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
        EnterPurchase(driver_, yesterday, "1", "0000000100", fabric, "10", "200", "40", true,
                      "800");
        EnterVariantOrder("22", "1", colour, fabric, 2);
        const std::string variant =
            Value("SELECT Perfo FROM DBSys.ZaiaveniKol WHERE NDoc = '22'").AsString();
        EXPECT_EQ(variant.size(), 6u) << Shown();

        auto* reserve = OpenTodaysReservations();
        EXPECT_NE(reserve, nullptr);
        if (reserve == nullptr)
            return "";
        EXPECT_TRUE(ConfirmAndSave(*reserve, "1")) << Shown();
        reserve->Close();
        driver_.ProcessMessages();

        OpenFeature(1, 300, 351, "Курс за производство");
        auto* course = Child<custom::TVuskelSpr_Frm>();
        EXPECT_NE(course, nullptr);
        if (course == nullptr)
            return "";
        EXPECT_EQ(course->DType, 200);
        EXPECT_TRUE(course->MemTB && course->MemTB->RecordCount() == 1) << Shown();
        EXPECT_EQ(course->RecNum.Caption(), variant);
        EXPECT_TRUE(ConfirmAndSave(*course, "1")) << Shown();
        const std::string number = course->KursNom.Text();
        course->Close();
        driver_.ProcessMessages();

        TypeProductionSettings(driver_, "303");
        TypeExpenseKindAccount(driver_);
        const std::string unit = EnterWorkshop(driver_);
        SetProductionPlaces(driver_, "850", unit, "300");
        SaveProductionReport(driver_, today_, "1", variant, "1");
        // The piece took the fabric reserved for it.
        EXPECT_DOUBLE_EQ(Stock("302/850/" + fabric), 0) << Shown();
        return number;
    }
};

TEST_P(FirstDayFinishedStock, APieceProducedIsLoadedAndPrinted) {
    EnterWarehouse(driver_, "300", "Готова продукция");
    ASSERT_EQ(Value("SELECT count(*) FROM DBKart.Skld WHERE Id = '300'").AsLargeInt(), 1)
        << Shown();
    OpenFeature(3, 312, 701, "Наличност на готовата продукция по бройки");
    auto* f = Opened<custom::TVuskelNal_Frm>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Sklad.Text(), "300");
    EXPECT_FALSE(f->NalDate.Text().empty()); // today, read-only
    ASSERT_TRUE(f->LoadStock()) << Shown();
    EXPECT_EQ(f->NalTb.RecordCount(), 0);
    OpenFeature(3, 312, 702, "Анализ на наличността на готовата продукция");
    auto* a = Opened<custom::TInteraktiv_Vuskel_frm>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->RGVid.ItemIndex(), 0);
    EXPECT_EQ(a->Sklad.Text(), "300");

    const std::string course = ProducePiece();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(course.empty()) << Shown();
    // The course's record of the piece for the order, and the piece on the finished goods.
    EXPECT_EQ(Value("SELECT NDoc || '/' || MatId || '/' || ZNum || '/' || Cust || '/' || ZKol "
                    "FROM DBProd.Prod_Kurs")
                  .AsString(),
              course + "/1/22/1/1.0");
    EXPECT_DOUBLE_EQ(Stock("303/300/1"), 1) << Shown();
    ASSERT_TRUE(f->LoadStock()) << Shown();
    ASSERT_EQ(f->NalTb.RecordCount(), 1);
    EXPECT_EQ(f->NalTb.FieldByName("KursNom").AsString() + "/" +
                  f->NalTb.FieldByName("KursZNum").AsString(),
              course + "/22");
    ASSERT_TRUE(f->SetMark(true));
    driver_.Click(f->IncludeBtn);
    ASSERT_EQ(f->SaveTB.RecordCount(), 1);
    driver_.SetText(f->DeliveryCust, "1");
    ASSERT_TRUE(f->DeliveryCustExit()) << Shown();
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << Shown();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    ASSERT_TRUE(f->PrintOrder()) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "ZNumText"), std::vector<std::string>{"22"});
    // The print router reaches the same print by the document's number.
    testkit::PreviewPages routed;
    testkit::CatchPreviewPages(driver_, routed);
    documents::FindDocumentKind(701)->Print(
        documents::MakePostedDocument(701, 0, f->TovNom.Text(), testkit::Today(), 0, 0));
    EXPECT_EQ(testkit::PrintedTexts(routed, "ZNumText"), std::vector<std::string>{"22"});
    f->Close();
    a->Close();
}

PELVA_BOTH_MODES(FirstDayFinishedStock);

} // namespace first_day_finished_stock_test
} // namespace app
