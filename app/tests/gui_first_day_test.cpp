// The first day on the Qt front end (offscreen), local mode on a fresh data directory: the
// login, the firm's data typed into 4/802/803, a customer and an article typed into their
// cards, goods brought in through the server, a goods invoice entered in the 789 window, saved
// and printed to the preview. Each step is saved as a screenshot under
// <build>/app/screenshots/firstday-*.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/workstation/TFormFirma.h"
#include "app/TFormMess.h"
#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "catalogs/workstation/TFmKart_Customer.h"
#include "catalogs/workstation/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TArhNoForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/TPreview_form.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace gui_first_day_test {

constexpr const char* kPassword = "Първи-ден 1";

class GuiFirstDay : public GuiProgram {
protected:
    GuiFirstDay() : GuiProgram("firstday") {}

    // A step's readiness that waits for what a click should bring about; when it has not come
    // after a second, the click is given again (on the offscreen platform under load a focus
    // change between the press and the release can cancel a click, as Qt cancels a button's
    // click when it loses the focus while pressed).
    std::function<bool()> After(std::function<bool()> done,
                                std::function<ui::Control*()> clickAgain) {
        auto ticks = std::make_shared<int>(0);
        return [this, done, clickAgain, ticks] {
            if (done())
                return true;
            if (++*ticks % 25 == 0)
                if (ui::Control* c = clickAgain()) {
                    std::cerr << "click again: " << c->Name() << "\n";
                    fe_->ClickControl(*c);
                }
            return false;
        };
    }
    static sales::TNewOtsFAFakt* Invoice() {
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* invoice = dynamic_cast<sales::TNewOtsFAFakt*>(f))
                return invoice;
        return nullptr;
    }
    // A step that closes the message shown next (a message box or the coded message window)
    // with Enter, keeping its text.
    void AddMessage(testkit::GuiScript& script, const std::string& name, std::string* text) {
        script.Add(
            name,
            [] { return ModalAs<ui::MessageForm>() != nullptr || ModalAs<TFormMess>() != nullptr; },
            [=, this] {
                ui::Form& shown = *ui::App().ActiveModalForm();
                if (text)
                    *text = ModalAs<TFormMess>() ? ModalAs<TFormMess>()->MessL.Caption()
                                                 : ModalAs<ui::MessageForm>()->MessageText();
                Shot(shown, name);
                fe_->SendKey(ui::VK_RETURN);
            });
    }
};

TEST_F(GuiFirstDay, TheFirstDayThroughTheWindows) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    std::string firmSaved, customerCode, articleCode, goodsWhy, preview;
    bool goodsIn = false;
    const std::string today = core::DateToStr(core::Date());

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddOpen(script, "02-open-firm-data", 4, 802, 803);
    script.Add(
        "03-firm-data", [] { return ModalAs<admin::TFormFirma>() != nullptr; },
        [&] {
            auto& w = *ModalAs<admin::TFormFirma>();
            Retype(w.F_Text, "Първи ден ЕООД");
            Retype(w.F_BULSTAT, "204060801");
            Retype(w.F_DN, "BG204060801");
            Retype(w.City, "Варна");
            Retype(w.FAddr_text, "ул. Морска 7");
            Shot(w, "03-firm-data");
            EXPECT_TRUE(fe_->ClickControl(w.OkBtn));
        });
    AddMessage(script, "04-firm-data-saved", &firmSaved);

    AddOpen(script, "05-open-customers", 4, 702, 777);
    script.Add(
        "06-new-customer", [] { return ModalAs<catalogs::TFmKart_Customer>() != nullptr; },
        [&] {
            auto& c = *ModalAs<catalogs::TFmKart_Customer>();
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            customerCode = c.Num.Text();
            Retype(c.edName, "Купувач АД");
            Retype(c.edBulStat, "131313139");
            Retype(c.edDanN, "BG131313139");
            Retype(c.edSity, "Русе");
            Retype(c.edAddr, "ул. Дунав 3");
            Retype(c.edMolfakt, "Иван Петров");
            Retype(c.edPolfakt, "Иван Петров");
            Retype(c.edPolfaktPass, "645123987");
            Shot(c, "06-new-customer");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add("07-customer-saved",
               After(
                   [] {
                       auto* c = ModalAs<catalogs::TFmKart_Customer>();
                       return c != nullptr && !c->Fl;
                   },
                   []() -> ui::Control* {
                       auto* c = ModalAs<catalogs::TFmKart_Customer>();
                       return c ? &c->btnOK : nullptr;
                   }),
               [&] {
                   auto& c = *ModalAs<catalogs::TFmKart_Customer>();
                   Shot(c, "07-customer-saved");
                   EXPECT_TRUE(fe_->ClickControl(c.btnExit));
               });

    AddOpen(script, "08-open-articles", 4, 702, 755);
    script.Add(
        "09-new-article", [] { return ModalAs<catalogs::TFmKart_Mat>() != nullptr; },
        [&] {
            auto& c = *ModalAs<catalogs::TFmKart_Mat>();
            EXPECT_TRUE(fe_->ClickControl(c.btnNew));
            articleCode = c.Num.Text();
            Retype(c.edName, "Кафе на зърна");
            Retype(c.edFirstMr, "2");
            Retype(c.edPrDDS, "20");
            Retype(c.edSmetka304, "304");
            Retype(c.edSmetka304_pr, "702");
            Shot(c, "09-new-article");
            EXPECT_TRUE(fe_->ClickControl(c.btnOK));
        });
    script.Add("10-article-saved",
               After(
                   [] {
                       auto* c = ModalAs<catalogs::TFmKart_Mat>();
                       return c != nullptr && !c->Fl;
                   },
                   []() -> ui::Control* {
                       auto* c = ModalAs<catalogs::TFmKart_Mat>();
                       return c ? &c->btnOK : nullptr;
                   }),
               [&] {
                   auto& c = *ModalAs<catalogs::TFmKart_Mat>();
                   Shot(c, "10-article-saved");
                   EXPECT_TRUE(fe_->ClickControl(c.btnExit));
               });

    script.Add("11-goods-in", MainIdle, [&] {
        const std::string yesterday = core::DateToStr(core::DateTime(core::Date().value - 1));
        goodsIn =
            testkit::BringGoodsIn(common::ConnectedServer(), articleCode, 20, yesterday, &goodsWhy);
    });
    AddOpen(script, "12-open-invoice", 1, 703, 789);
    script.Add(
        "13-invoice-header", [] { return Invoice() != nullptr && MainIdle(); },
        [&] {
            sales::TNewOtsFAFakt& f = *Invoice();
            f.SchDate.SetText(today);
            f.MaskEditd.SetText(today);
            f.SrokPL.SetText(today);
            Retype(f.edID, customerCode);
            fe_->SendKey(ui::VK_RETURN);                 // the customer's card fills the header
            EXPECT_EQ(f.edpoluPass.Text(), "645123987"); // from the customer's card
            f.Sdel.SetText("1");
            f.WidDoc.SetText("1");
            f.edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
            f.LVal.SetText("1");
            f.DDSRejimEd.SetText("1");
            f.NachPl.SetText("2");
            f.NachPlExit();
            f.Napr.SetText("1");
            f.NaprExit();
            Shot(f, "13-invoice-header");
            f.btnnewClick(); // the line menu runs modally
        });
    script.Add(
        "14-line-menu", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [&] {
            ui::Form& m = *Modal("FmMenuForFakt");
            Shot(m, "14-line-menu");
            EXPECT_TRUE(fe_->ClickControl(*m.FindControl("btnStok")));
        });
    script.Add(
        "15-goods-line", [] { return ModalAs<documents::TAFOtsStoki>() != nullptr; },
        [&] {
            auto& d = *ModalAs<documents::TAFOtsStoki>();
            Retype(d.edSklad, "1");
            fe_->SendKey(ui::VK_RETURN);
            Retype(d.edMat, articleCode);
            fe_->SendKey(ui::VK_RETURN);
            Retype(d.mKol, "3");
            fe_->SendKey(ui::VK_RETURN);
            Retype(d.mPrice, "50");
            fe_->SendKey(ui::VK_RETURN);
            Shot(d, "15-goods-line");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        });
    script.Add("16-no-more-goods",
               After(
                   [] {
                       return ModalAs<documents::TAFOtsStoki>() != nullptr &&
                              Invoice()->LineCount() == 1;
                   },
                   []() -> ui::Control* {
                       auto* d = ModalAs<documents::TAFOtsStoki>();
                       return d ? &d->OkBtn : nullptr;
                   }),
               [&] { fe_->SendKey(ui::VK_ESCAPE); });
    script.Add(
        "17-line-menu-exit", [this] { return Modal("FmMenuForFakt") != nullptr; },
        [&] { EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnExit"))); });
    script.Add(
        "18-invoice-lines", [] { return Invoice() != nullptr && MainIdle(); },
        [&] {
            Shot(*Invoice(), "18-invoice-lines");
            EXPECT_TRUE(fe_->ClickControl(Invoice()->OkBtn));
        });
    script.Add("19-archive-numbers",
               After([] { return ModalAs<documents::TArhNoForm>() != nullptr; },
                     []() -> ui::Control* {
                         sales::TNewOtsFAFakt* f = Invoice();
                         return f != nullptr && MainIdle() && !f->ZapisPressed ? &f->OkBtn
                                                                               : nullptr;
                     }),
               [&] {
                   auto& a = *ModalAs<documents::TArhNoForm>();
                   Shot(a, "19-archive-numbers");
                   EXPECT_TRUE(fe_->ClickControl(a.SpeedButton1));
               });
    script.Add(
        "20-print-question", [] { return ModalAs<ui::TDlgForm>() != nullptr; },
        [&] {
            auto& q = *ModalAs<ui::TDlgForm>();
            Shot(q, "20-print-question");
            EXPECT_TRUE(fe_->ClickControl(q.YesBtn));
        });
    script.Add(
        "21-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            preview = p.QRPreview1.Model().Pages()->PageText(0);
            Shot(p, "21-preview");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    // The main window after the preview, then the program ended.
    script.Add(
        "22-main", [] { return MainWindow() != nullptr; },
        [&] {
            Shot(*MainWindow(), "22-main");
            ui::App().Terminate();
        });

    RunWholeScript(script);
    EXPECT_FALSE(firmSaved.empty());
    EXPECT_FALSE(customerCode.empty());
    EXPECT_FALSE(articleCode.empty());
    EXPECT_TRUE(goodsIn) << goodsWhy;
    for (const char* want :
         {"204060801", "BG204060801", "ул. Морска 7", "Купувач АД", "Кафе на зърна"})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n" << preview;
}

} // namespace gui_first_day_test
} // namespace app
