// The chipboard-parts course on the first day on the Qt front end (offscreen), in local mode on a
// fresh data directory with no rows but the program's own: the semi-product warehouses entered
// and set on "Разширени настройки", a sofa and its chipboard recipe "10" entered, the material
// bought, an order of 5 sofas typed into 1/703/610, then 1/300/348 takes the order into a course,
// 1/300/368 produces it and the course's cutting list is previewed. Each step is saved as a
// screenshot under <build>/app/screenshots/cuttingday-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "catalogs/TFmKart_Mat.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_cutting_course_test {

// Builds one script of named steps, each a readiness condition and an action, and nothing runs
// until RunWholeScript is called at the end of the test. The helpers and the test body append
// steps in the order a user would work, as each step depends on data entered earlier. Steps look
// up their windows afresh instead of keeping pointers. Results travel through locals captured by
// reference: the course number read after saving is typed into later windows, and the rest is
// checked after the run.
constexpr const char* kPassword = "Първи-ден 8";
// The same number is typed on the product card, in the recipe head and in the order, so the three
// refer to one product.
constexpr const char* kSofa = "10203040";

// Finds the open course window. Windows of the same class with another DType are passed over, and
// null means none is open, so conditions test the result before using it.
custom::TVuskelSpr_Frm* Course() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<custom::TVuskelSpr_Frm*>(f); t && t->DType == 300)
            return t;
    return nullptr;
}

// Searches the components of the main form, unlike Course(), which goes through the MDI children.
// Null covers both a missing main form and a closed window; the cutting-list step relies on the
// latter to know that production is finished.
custom::TVuskel_SemiProd* Production() {
    ui::Form* main = ui::App().MainForm();
    if (main == nullptr)
        return nullptr;
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* f = dynamic_cast<custom::TVuskel_SemiProd*>(main->Components(i)))
            return f;
    return nullptr;
}

// AddSettings and AddRecipe append steps without running them. Those steps hold `this`, so the
// fixture must outlive the script's run.
class GuiFirstDayCuttingCourse : public GuiFirstDaySteps {
protected:
    GuiFirstDayCuttingCourse() : GuiFirstDaySteps("cuttingday") {}
    // A readiness that closes with Enter the notices shown on the way.
    std::function<bool()> PastNotices(std::function<bool()> ready) {
        // This condition has a side effect: it sends Enter to an unanswered message and reports
        // not ready, so `ready` is asked on a later call. A message that already has a modal
        // result gets no second Enter. `ready` is captured by value because the returned function
        // outlives the parameter.
        return [this, ready] {
            if (auto* m = ModalAs<ui::MessageForm>();
                m != nullptr && m->ModalResult() == ui::mrNone) {
                fe_->SendKey(ui::VK_RETURN);
                return false;
            }
            return ready();
        };
    }
    void AddSettings(testkit::GuiScript& script);
    void AddRecipe(testkit::GuiScript& script);
};

// The chipboard warehouses on "Разширени настройки": materials in 1, free parts in 507, ready
// parts in 508.
void GuiFirstDayCuttingCourse::AddSettings(testkit::GuiScript& script) {
    AddOpen(script, "04-open-settings", 4, 802, 881);
    script.Add(
        "05-settings", [] { return ModalAs<admin::TForm881>() != nullptr; },
        [this] {
            auto& f = *ModalAs<admin::TForm881>();
            const std::string page = "Разширени настройки";
            f.ASelectPage(f.AFindPage(page));
            admin::SettingsPageView& p = *f.PageByCaption(page);
            // Warehouses 507 and 508 are entered by the two steps queued before these settings.
            p.Find("SklMat_PDCh")->SetText("1");
            p.Find("SklSemiFree_PDCh")->SetText("507");
            p.Find("SklSemiRedy_PDCh")->SetText("508");
            Shot(f, "05-settings");
            EXPECT_TRUE(p.Save());
            f.ForgetTypedWork(); // saved; the page's fields stay as typed
            // The page was already stored by Save, so the window can be left with a cancel result.
            f.SetModalResult(ui::mrCancel);
        });
}

// The sofa's recipe "10": 2 of the seed's material 2 a piece.
void GuiFirstDayCuttingCourse::AddRecipe(testkit::GuiScript& script) {
    AddOpen(script, "07-open-recipes", 1, 300, 333);
    script.Add("08-recipe",
               PastNotices([] { return Child<production::TRecepForm>() != nullptr && MainIdle(); }),
               [this] {
                   auto& f = *Child<production::TRecepForm>();
                   Enter(f.NMatE, kSofa);
                   Enter(f.NRecE, "10");
               });
    // The caption is the name typed on the sofa's card, so its appearance shows that the number
    // was resolved to that product before the head is filled in.
    script.Add("09-recipe-head", PastNotices([] {
                   auto* f = Child<production::TRecepForm>();
                   return f != nullptr && MainIdle() && f->NMatL.Caption() == "Диван ляв";
               }),
               [this] {
                   auto& f = *Child<production::TRecepForm>();
                   Retype(f.RecTextE, "Разкрой");
                   Retype(f.KolE, "1");
                   Shot(f, "09-recipe-head");
                   EXPECT_TRUE(fe_->ClickControl(f.ResBtn));
               });
    script.Add("10-recipe-need",
               PastNotices([] { return ModalAs<production::TResourcesForm>() != nullptr; }),
               [this] {
                   auto& d = *ModalAs<production::TResourcesForm>();
                   Enter(d.NeedIDE, "1");
                   Enter(d.NResE, "2");
                   // With the recipe quantity at 1, a need of 2 means that 5 sofas take 2 x 5 = 10
                   // of the material.
                   Retype(d.KolE, "2");
                   Shot(d, "10-recipe-need");
                   EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
               });
    // Waits for the need to arrive as the single row of the recipe; saving earlier could store a
    // recipe without its material.
    script.Add("11-recipe-save", PastNotices([] {
                   auto* f = Child<production::TRecepForm>();
                   return f != nullptr && MainIdle() && f->Redove.size() == 1;
               }),
               [this] {
                   auto& f = *Child<production::TRecepForm>();
                   Shot(f, "11-recipe-save");
                   EXPECT_TRUE(fe_->ClickControl(f.ZapisBtn));
               });
    AddStored(script, "12-recipe", false);
}

TEST_F(GuiFirstDayCuttingCourse, AnOrderIsCutProducedAndItsCourseListed) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    std::string number, previewed;
    std::vector<std::string> said;
    // Starting values of -1 cannot pass the final checks for 1 and 5, so a step that never wrote
    // its result is noticed.
    int lines = -1;
    double produced = -1;

    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddWarehouse(script, "02-warehouse-507", "507", "ПДЧ свободни");
    AddWarehouse(script, "03-warehouse-508", "508", "Готово ПДЧ");
    AddSettings(script);
    AddCard<catalogs::TFmKart_Mat>(
        script, "06-sofa", 4, 702, 755,
        [this](catalogs::TFmKart_Mat& c) {
            Retype(c.Num, kSofa);
            Retype(c.edName, "Диван ляв");
            Retype(c.edFirstMr, "1");
            Retype(c.edPrDDS, "20");
            c.edSmetka.SetText(""); // a product, not a material
            c.edSmetka_pr.SetText("");
            Retype(c.edSmetka303, "303");
            Retype(c.edSmetka303_pr, "701");
            Retype(c.edSmetka304, "304"); // sold as goods on the order
            Retype(c.edSmetka304_pr, "702");
        },
        nullptr);
    AddRecipe(script);
    // The purchase's steps read the supplier and the material when they run.
    const std::string supplier = "1", material = "2";
    AddPurchase(script, "13", yesterday, "0000000100", supplier, material, "100", "200", "40",
                true);
    AddOrder(script, "14", "20", kSofa, "5", &lines);

    AddOpen(script, "15-open-course", 1, 300, 348);
    // The single row is the order's one line. MemTB is tested for null before its records are
    // counted.
    script.Add(
        "16-course",
        [] {
            auto* f = Course();
            return f != nullptr && MainIdle() && f->MemTB && f->MemTB->RecordCount() == 1 &&
                   f->MT_Damas.Active();
        },
        [&] {
            auto& f = *Course();
            // Takes the whole ordered quantity, 5 of 5, leaving nothing for the source list when
            // it reloads after the save.
            Retype(f.CNFKol, "5");
            Shot(f, "16-course");
            EXPECT_TRUE(fe_->ClickControl(f.MarkForProd_Btn));
        });
    script.Add(
        "17-course-confirmed",
        [] { return Course() != nullptr && MainIdle() && Course()->TBMatKols.RecordCount() == 1; },
        [&] {
            auto& f = *Course();
            Shot(f, "17-course-confirmed");
            // Set before the click so that a message raised by the save itself is caught, and
            // cleared in the step after the save.
            awaitedMessages_ = &said; // the source list reloaded after the save
            EXPECT_TRUE(fe_->ClickControl(f.SaveBtn));
        });
    AddStored(script, "18-course", false);
    // The window stays open after saving, so the emptied material table is the sign of completion.
    // The previous step required one row there, so this zero cannot be the initial state.
    script.Add(
        "19-course-saved",
        [] {
            auto* f = Course();
            return f != nullptr && MainIdle() && f->TBMatKols.RecordCount() == 0;
        },
        [&] {
            awaitedMessages_ = nullptr;
            number = Course()->KursNom.Text();
            Shot(*Course(), "19-course-saved");
        });

    AddOpen(script, "20-open-production", 1, 300, 368);
    script.Add(
        "21-production", [] { return Production() != nullptr && MainIdle(); },
        [&] {
            auto& f = *Production();
            // `number` is still empty while the script is being built; the capture by reference
            // lets this action read the value stored by the saved course.
            Enter(f.CRNum, number);
        });
    script.Add(
        "22-produced",
        [] {
            auto* f = Production();
            return f != nullptr && MainIdle() && f->TempTB.RecordCount() == 1;
        },
        [&] {
            auto& f = *Production();
            EXPECT_TRUE(f.TypeProduced("5"));
            // Read back from the table row instead of the typed text, so the final check covers
            // what the window actually recorded.
            produced = f.TempTB.FieldByName("RPKol").AsFloat();
            Shot(f, "22-produced");
            EXPECT_TRUE(fe_->ClickControl(f.SaveBtn));
        });
    AddStored(script, "23-production", false);
    script.Add(
        "24-cutting-list", [] { return Production() == nullptr && MainIdle() && Course(); },
        [&] {
            auto& f = *Course();
            // Names the saved course explicitly, so the list does not depend on what the field
            // holds after the save.
            f.KursNom.SetText(number);
            EXPECT_TRUE(fe_->ClickControl(f.PrintKursBtn));
        });
    script.Add(
        "25-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [&] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            // The caption is copied before Escape dismisses the preview.
            previewed = p.Caption();
            Shot(p, "25-preview");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add("26-main", MainIdle, [] {
        if (auto* f = Course())
            f->Close();
        ui::App().Terminate();
    });

    RunWholeScript(script, 4000);
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(number.empty());
    // The order is in the course now: the reloaded source list is empty.
    EXPECT_EQ(said, std::vector<std::string>{"Няма  данни за справката!"});
    EXPECT_DOUBLE_EQ(produced, 5);
    EXPECT_FALSE(previewed.empty());
}

} // namespace gui_first_day_cutting_course_test
} // namespace app
