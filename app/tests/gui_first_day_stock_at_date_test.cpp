// The stock at a date on the first day on the Qt front end (offscreen), local mode on a fresh
// data directory: an article typed into its card, goods brought in as on the first day, then
// 3/312/713 from the main menu through its steps to the preview, which lists the article with
// its quantity. Each step is saved as a screenshot under <build>/app/screenshots/stockdate-*.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "catalogs/workstation/TFmKart_Mat.h"
#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace gui_first_day_stock_at_date_test {

constexpr const char* kPassword = "Първи-ден 2";

class GuiFirstDayStockAtDate : public GuiProgram {
protected:
    GuiFirstDayStockAtDate() : GuiProgram("stockdate") {}

    // A step of the report: the modal window of that name, set up and confirmed with its button.
    void AddStep(testkit::GuiScript& script, const std::string& name, const char* window,
                 const char* button, std::function<void(ui::Form&)> fill = {}) {
        script.Add(
            name, [window] { return Modal(window) != nullptr; },
            [=, this] {
                ui::Form& f = *Modal(window);
                if (fill)
                    fill(f);
                Shot(f, name);
                EXPECT_TRUE(fe_->ClickControl(*f.FindControl(button))) << name;
            });
    }
};

TEST_F(GuiFirstDayStockAtDate, StockAtDateOfTheFirstDay) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string articleCode, goodsWhy, preview;
    bool goodsIn = false;
    const core::DateTime yesterday(core::Date().value - 1);

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddOpen(script, "02-open-articles", 4, 702, 755);
    script.Add(
        "03-new-article", [] { return ModalAs<catalogs::TFmKart_Mat>() != nullptr; },
        [&] {
            auto& c = *ModalAs<catalogs::TFmKart_Mat>();
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            articleCode = c.Num.Text();
            Retype(c.edName, "Кафе на зърна");
            Retype(c.edFirstMr, "2");
            Retype(c.edSmetka304, "304");
            Shot(c, "03-new-article");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add(
        "04-article-saved",
        [] {
            auto* c = ModalAs<catalogs::TFmKart_Mat>();
            return c != nullptr && !c->Fl;
        },
        [&] { EXPECT_TRUE(fe_->ClickControl(ModalAs<catalogs::TFmKart_Mat>()->btnExit)); });
    script.Add("05-goods-in", MainIdle, [&] {
        goodsIn = testkit::BringGoodsIn(common::ConnectedServer(), articleCode, 20,
                                        core::DateToStr(yesterday), &goodsWhy);
    });
    AddOpen(script, "06-open-stock-at-date", 3, 312, 713);
    AddStep(script, "07-date", "FormData", "BitBtn1",
            [&](ui::Form& f) { f.FindControl("kasData")->SetText(core::DateToStr(core::Date())); });
    AddStep(script, "08-subject", "FMatOrStoka", "BitBtn1", [](ui::Form& f) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(1);
    });
    AddStep(script, "09-warehouse", "SkladForm", "BitBtn1");
    AddStep(script, "10-article", "MaterialForm", "BitBtn1");
    AddStep(script, "11-group", "FGrupa1", "BitBtn1");
    AddStep(script, "13-confirm", "FormSprCr", "BitBtn1");
    script.Add(
        "14-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            preview = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, "14-preview");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("15-main", MainIdle, [&] {
        Shot(*MainForm, "15-main");
        ui::App().Terminate();
    });

    RunWholeScript(script);
    EXPECT_TRUE(goodsIn) << goodsWhy;
    for (const std::string& want :
         {articleCode, std::string("Кафе на зърна"), std::string("Склад №"), std::string("20")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

} // namespace gui_first_day_stock_at_date_test
} // namespace app
