// The reservation of fabrics on a fresh installation, on both roads: an order of 5 of the seed's
// article 1 for customer 1 entered through its window (1/703/610), then 1/300/350 opened from the
// dispatcher loads it for the day (a double click on the line previews the order), confirms it
// whole and posts document 350; the reservation register holds the line and the order line's
// reserved quantity is 5. The firm is what the first start seeds; the test adds no rows of its
// own.
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmOrders.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"

namespace app {
namespace first_day_course_reservation_test {

class FirstDayCourseReservation : public DemoFirmOrders {};

TEST_P(FirstDayCourseReservation, AnOrderEnteredOnScreenIsReservedAndPosted) {
    EnterOrder("20", "5");
    ASSERT_FALSE(HasFatalFailure());
    OpenFeature(1, 300, 350, "350. Резервиране на дамаски за заявки");
    auto* f = Child<custom::TVuskelSpr_Frm>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DType, 100);
    EXPECT_FALSE(f->MemTB); // nothing loaded before the period is given
    driver_.SetText(f->BDate, today_);
    driver_.SetText(f->EndDate, today_);
    ASSERT_TRUE(f->BDateExit()) << Shown();
    ASSERT_EQ(f->MemTB->RecordCount(), 1) << Shown();
    EXPECT_EQ(f->MemTB->FieldByName("NDoc").AsString(), "20");
    // A double click on the line previews its order.
    reporting::InstallPreviewWindow();
    testkit::PreviewPages order;
    testkit::CatchPreviewPages(driver_, order);
    ASSERT_TRUE(f->ZGridDblClickCell()) << Shown();
    EXPECT_TRUE(order) << Shown();
    driver_.SetText(f->CNFKol, "5");
    driver_.Click(f->MarkForProd_Btn);
    ASSERT_EQ(f->TempTb.RecordCount(), 1) << Shown();
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    ASSERT_TRUE(f->SaveBtnClick()) << Shown();
    EXPECT_EQ(Value("SELECT ZNum || '/' || Cust || '/' || MatId || '/' || ZKol FROM "
                    "DBProd.PROD_RESERVE")
                  .AsString(),
              "20/1/1/5.0");
    EXPECT_EQ(Value("SELECT OrgKol FROM DBSys.ZaiaveniKol WHERE NDoc = '20'").AsFloat(), 5);
    EXPECT_EQ(Value("SELECT (SELECT count(*) FROM DBSysA.Sys_Vd_A WHERE Ned = 350) + (SELECT "
                    "count(*) FROM DBSysD.Sys_Vd_D WHERE Ned = 350)")
                  .AsLargeInt(),
              1);
}

PELVA_BOTH_MODES(FirstDayCourseReservation);

} // namespace first_day_course_reservation_test
} // namespace app
