// The chipboard-parts course and its production on a fresh installation, on both roads, through
// windows only: the semi-product warehouses entered in their card (4/702/756) and set on
// "Разширени настройки" (4/802/881), a sofa entered in the materials card (4/702/755), its
// chipboard recipe "10" of the seed's material 2 in 1/300/333, the material bought into warehouse
// 1 (1/704/725) and an order of 5 sofas entered on screen (1/703/610); 1/300/348 takes the order
// into a course and posts it, 1/300/368 produces the course's semi-product from the material and
// the course's cutting list prints its one line. The firm is what the first start seeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/FeatureDispatch.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/UpholsteryOrders.h"
#include "app/tests/WarehouseEntry.h"
#include "catalogs/TFmKart_Mat.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "platform/core/DateTime.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "reporting/TPreview_form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_cutting_course_test {

const char* const kSofa = "10203040";
const char* const kSemi = "10203940"; // the sofa's chipboard parts

// The upholstery maker's day, its set-up and stock read shared.
class FirstDayCuttingCourse : public UpholsteryOrders {
protected:
    // The chipboard warehouses on "Разширени настройки": the materials in warehouse 1, the free
    // and the ready parts in 507 and 508.
    void SetCourseWarehouses() {
        driver_.OnModal("Form881", [this](ui::Form& form) {
            auto& f = static_cast<admin::TForm881&>(form);
            const std::string page = "Разширени настройки";
            f.ASelectPage(f.AFindPage(page));
            admin::SettingsPageView& p = *f.PageByCaption(page);
            driver_.SetText(*p.Find("SklMat_PDCh"), "1");
            driver_.SetText(*p.Find("SklSemiFree_PDCh"), "507");
            driver_.SetText(*p.Find("SklSemiRedy_PDCh"), "508");
            EXPECT_TRUE(p.Save()) << Shown();
            form.ForgetTypedWork(); // saved; the page's fields stay as typed
            form.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 802, 881, "Настройка на системата");
    }
    // The sofa, a finished product, entered in the materials card (4/702/755).
    void EnterSofa() {
        driver_.OnModal("FmKart_Mat", [this](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_Mat&>(f);
            driver_.Click(card.btnNew);
            driver_.SetText(card.Num, kSofa);
            driver_.SetText(card.edName, "Диван ляв");
            driver_.SetText(card.edFirstMr, "1");
            driver_.SetText(card.edPrDDS, "20");
            driver_.SetText(card.edSmetka303, "303");
            driver_.SetText(card.edSmetka303_pr, "701");
            driver_.SetText(card.edSmetka304, "304"); // sold as goods on the order
            driver_.SetText(card.edSmetka304_pr, "702");
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, 755, "Картотека материали и стоки");
    }
    // The sofa's chipboard recipe "10": 2 of the seed's material 2 a piece, in the recipe window
    // of 1/300/333.
    void EnterRecipe() {
        auto f = ui::MakeForm<production::TRecepForm>();
        f->Show();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, kSofa);
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "10");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, "Разкрой");
        driver_.SetText(f->KolE, "1");
        driver_.OnModal("ResourcesForm", [this](ui::Form& form) {
            auto& d = dynamic_cast<production::TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, "2");
            driver_.Focus(d.KolE);
            driver_.SetText(d.KolE, "2");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << Shown();
    }
};

TEST_P(FirstDayCuttingCourse, AnOrderOnScreenIsCutProducedAndPrinted) {
    EnterWarehouse(driver_, "507", "ПДЧ свободни");
    EnterWarehouse(driver_, "508", "Готово ПДЧ");
    SetCourseWarehouses();
    EnterSofa();
    ASSERT_EQ(
        Value("SELECT count(*) FROM DBKart.Mat WHERE Id = ?", {std::string(kSofa)}).AsLargeInt(), 1)
        << Shown();
    EnterRecipe();
    ASSERT_FALSE(HasFatalFailure());
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", "2", "100", "200", "40", true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_DOUBLE_EQ(Stock("302/1/2"), 100) << Shown();
    EnterOrder("20", "5", kSofa);
    ASSERT_FALSE(HasFatalFailure());

    // The order into a chipboard course.
    OpenFeature(1, 300, 348, "Курс за ПДЧ");
    auto* course = Child<custom::TVuskelSpr_Frm>();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->DType, 300);
    ASSERT_TRUE(course->MemTB) << Shown();
    ASSERT_EQ(course->MemTB->RecordCount(), 1) << Shown();
    EXPECT_EQ(course->MemTB->FieldByName("NDoc").AsString(), "20");
    EXPECT_EQ(course->RecNum.Caption(), "10");
    ASSERT_EQ(course->MT_Damas.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(course->MT_Damas.FieldByName("obKol").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(course->MT_Damas.FieldByName("Nalkol").AsFloat(), 100);
    driver_.SetText(course->CNFKol, "5");
    driver_.Click(course->MarkForProd_Btn);
    ASSERT_EQ(course->TBMatKols.RecordCount(), 1) << Shown();
    EXPECT_EQ(course->TBMatKols.FieldByName("MatID").AsString(), kSemi);
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(course->SaveBtnClick()) << Shown();
    const std::string number = course->KursNom.Text();
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(Value("SELECT ZKol || '/' || RedyKol FROM DBProd.PROD_SEMI1 WHERE NDoc = ?", {number})
                  .AsString(),
              "5.0/0.0");

    // The course produced from the material.
    OpenFeature(1, 300, 368, "Производство (разкрояване) на ПДЧ");
    auto* production = Opened<custom::TVuskel_SemiProd>();
    ASSERT_NE(production, nullptr);
    EXPECT_EQ(production->Dtype, 368);
    driver_.SetText(production->CRNum, number);
    ASSERT_TRUE(production->CRNumExit()) << Shown();
    ASSERT_EQ(production->TempTB.RecordCount(), 1);
    EXPECT_EQ(production->TempTB.FieldByName("SMID").AsString(), kSemi);
    EXPECT_DOUBLE_EQ(production->TempTB.FieldByName("CRKol").AsFloat(), 5);
    ASSERT_TRUE(production->TypeProduced("5")) << Shown();
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(production->SaveBtnClick()) << Shown();
    driver_.ProcessMessages();
    EXPECT_EQ(Value("SELECT RedyKol FROM DBProd.PROD_SEMI1 WHERE NDoc = ?", {number}).AsFloat(), 5);
    EXPECT_DOUBLE_EQ(Stock("302/1/2"), 90);
    EXPECT_DOUBLE_EQ(Stock(std::string("611/508/") + kSemi + "/*"), 5);

    // The course's cutting list.
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    course->KursNom.SetText(number);
    ASSERT_TRUE(course->PrintKursBtnClick(10)) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "NumberText"),
              std::vector<std::string>{"№ " + number + " от " + today_});
    EXPECT_EQ(testkit::PrintedRows(pages, {"Rn", "MatID", "Qty"}),
              std::vector<std::string>{"1|" + std::string(kSemi) + "|5"});
    course->Close();
}

PELVA_BOTH_MODES(FirstDayCuttingCourse);

} // namespace first_day_cutting_course_test
} // namespace app
