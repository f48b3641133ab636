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
    std::string saved, product, caption;
    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddVariantSetting(script, "", &saved);
    AddOrder(
        script, "order", "31", "1", "1", nullptr,
        [this](documents::TAFOtsStoki& d) {
            fe_->SendKey(ui::VK_TAB, ui::ssShift); // back to the article
            if (!d.edMat.Focused()) {
                EXPECT_TRUE(fe_->ClickControl(d.edMat));
            }
            Shot(d, "09-goods-line");
            EXPECT_TRUE(d.edMat.Focused());
            fe_->SendKey(ui::VK_F11);
        },
        [&](testkit::GuiScript& s) {
            s.Add(
                "10-upholstery", [] { return ModalAs<custom::TVuskelRec_Frm>() != nullptr; },
                [&] {
                    auto& d = *ModalAs<custom::TVuskelRec_Frm>();
                    product = d.MatID.Text();
                    caption = d.Caption();
                    Shot(d, "10-upholstery");
                    EXPECT_TRUE(fe_->ClickControl(d.CalcelBtn));
                });
        });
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
