// The upholstery variant from the main menu on the Qt front end (offscreen), on a fresh firm:
// "Настройка Вускел" ticked in the system settings (4/802/881), then an order of the seeded
// customer typed into 1/703/610, whose goods line opens "Избор на дамаски " with the line's
// article on F11 in the article field. Screenshots under <build>/app/screenshots/upholstery-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/Format.h"
#include "sales/TProforma.h"
#include "testing/GuiScript.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_upholstery_variant_menu_test {

constexpr const char* kPassword = "Местна-парола 7";

class GuiUpholsteryVariantMenu : public GuiFirstDaySteps {
protected:
    GuiUpholsteryVariantMenu() : GuiFirstDaySteps("upholstery") {}
};

TEST_F(GuiUpholsteryVariantMenu, F11OnAnOrderLineOpensTheDialogWithTheProduct) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    const std::string today = core::DateToStr(testkit::Today());
    std::string saved, product, caption;
    bool dialogSeen = false;
    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddVariantSetting(script, "", &saved);
    AddOpen(script, "06-open-order", 1, 703, 610);
    script.Add(
        "07-order-header", [] { return Child<sales::TProforma>() != nullptr && MainIdle(); },
        [&] {
            sales::TProforma& f = *Child<sales::TProforma>();
            const auto header = [&] {
                for (ui::Control* c :
                     {static_cast<ui::Control*>(&f.SchDate),
                      static_cast<ui::Control*>(&f.MaskEditd), static_cast<ui::Control*>(&f.SrokPL),
                      static_cast<ui::Control*>(&f.DataDanS)})
                    c->SetText(today);
                f.Sdel.SetText("1");
                f.WidDoc.SetText("1");
                f.edValuta.SetText("1");
                f.LVal.SetText("1");
                f.NachPl.SetText("2");
                f.Napr.SetText("1");
            };
            header();
            Retype(f.edID, "1");
            fe_->SendKey(ui::VK_RETURN); // the customer's card fills the header
            header();
            f.NaprExit();
            f.ENDoc.SetText("31");
            f.btnnewClick(); // the line menu runs modally
        });
    script.Add(
        "08-line-menu", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [this] {
            EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnStok")));
        });
    script.Add(
        "09-goods-line", [] { return ModalAs<documents::TAFOtsStoki>() != nullptr; },
        [&] {
            auto& d = *ModalAs<documents::TAFOtsStoki>();
            Enter(d.edSklad, "1");
            Enter(d.edMat, "1");
            Retype(d.mKol, "1");
            fe_->SendKey(ui::VK_TAB, ui::ssShift); // back to the article
            if (!d.edMat.Focused()) {
                EXPECT_TRUE(fe_->ClickControl(d.edMat));
            }
            Shot(d, "09-goods-line");
            EXPECT_TRUE(d.edMat.Focused());
            fe_->SendKey(ui::VK_F11);
        });
    script.Add(
        "10-upholstery", [] { return ModalAs<custom::TVuskelRec_Frm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<custom::TVuskelRec_Frm>();
            dialogSeen = true;
            product = d.MatID.Text();
            caption = d.Caption();
            Shot(d, "10-upholstery");
            EXPECT_TRUE(fe_->ClickControl(d.CalcelBtn));
        });
    script.Add(
        "11-goods-line-again",
        [&] { return dialogSeen && ModalAs<documents::TAFOtsStoki>() != nullptr; },
        [&] {
            auto& d = *ModalAs<documents::TAFOtsStoki>();
            Enter(d.mPrice, "10");
            Shot(d, "11-goods-line");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add(
        "12-no-more-goods",
        [] {
            return ModalAs<documents::TAFOtsStoki>() != nullptr &&
                   Child<sales::TProforma>()->LineCount() == 1;
        },
        [this] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add(
        "13-line-menu-exit", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [this] {
            EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnExit")));
        });
    script.Add(
        "14-order-lines", [] { return Child<sales::TProforma>() != nullptr && MainIdle(); },
        [this] { EXPECT_TRUE(fe_->ClickControl(Child<sales::TProforma>()->OkBtn)); });
    AddStored(script, "15-order", false);
    script.Add("16-exit", MainIdle, [this] {
        if (auto* f = Child<sales::TProforma>())
            f->Close();
        EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2));
    });
    RunWholeScript(script);
    EXPECT_EQ(saved, "Настройките \"Специални настройки производство\"  са записани!");
    EXPECT_EQ(product, "1");
    EXPECT_EQ(caption, "Избор на дамаски ");
}

} // namespace gui_upholstery_variant_menu_test
} // namespace app
