// The finished-goods stock on the first day on the Qt front end (offscreen), in local mode on a
// fresh data directory with no rows but the program's own: warehouse "300" (4/702/756), a colour
// and a fabric (4/702/758, 755) and warehouses 800 and 850 entered, the upholstery variants
// turned on (4/802/881), the fabric bought into 800 (1/704/725), an order 22 of article 1 whose
// line takes a variant through F11 (1/703/610), the fabric reserved (1/300/350) and the order
// taken into a course (1/300/351); the production accounts (6/30/311), the expense kind's
// account (4/337/3363), a workshop (4/702/757) and the report's places (4/802/881) set, the piece
// reported produced into 300 (1/380/3712); then 3/312/701 shows the piece with its course and
// order, it is marked ("Маркирай цялата заявка" of the row's menu) and posted as a loading order,
// whose print is previewed. Each step is saved as a screenshot under
// <build>/app/screenshots/finishedday-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/TFormHelp.h"
#include "custom/furniture/TVuskelNal_Frm.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"
#include "production/costs/TFmKart_Uk60MSM.h"
#include "production/costs/TProNasForm.h"
#include "production/costs/TSmetkaForm.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "production/papers/TOVloMLForm.h"
#include "reporting/TPreview_form.h"
#include "sales/TProforma.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_first_day_finished_stock_test {

constexpr const char* kPassword = "Готова-продукция 5";

custom::TVuskelSpr_Frm* Course() {
    return Child<custom::TVuskelSpr_Frm>();
}

production::TOPLForm* Report() {
    if (auto* f = Child<production::TOPLForm>())
        return f;
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* f = dynamic_cast<production::TOPLForm*>(ui::App().Components(i)))
            return f;
    return nullptr;
}

class GuiFirstDayFinishedStock : public GuiFirstDaySteps {
protected:
    GuiFirstDayFinishedStock() : GuiFirstDaySteps("finishedday") {}
    // A readiness that closes with Enter the notices shown on the way, each pictured.
    std::function<bool()> PastNotices(std::function<bool()> ready, const std::string& name) {
        return [this, ready, name] {
            if (auto* m = ModalAs<ui::MessageForm>();
                m != nullptr && m->ModalResult() == ui::mrNone) {
                notices_.push_back(m->MessageText());
                Shot(*m, name + "-notice-" + std::to_string(notices_.size()));
                fe_->SendKey(ui::VK_RETURN);
                return false;
            }
            return ready();
        };
    }
    // The system settings' page opened, `fill` typed on it, saved, the saved notice closed and
    // the window left.
    void AddSettingsPage(testkit::GuiScript& script, const std::string& name,
                         const std::string& page,
                         std::function<void(admin::SettingsPageView&)> fill, std::string* saved) {
        AddOpen(script, name + "-open", 4, 802, 881);
        script.Add(
            name, [] { return ModalAs<admin::TForm881>() != nullptr; },
            [=, this] {
                auto& f = *ModalAs<admin::TForm881>();
                for (ui::TreeNode* n : f.TreeView1.Nodes())
                    if (n->Text() == page) {
                        f.TreeView1.UserSelect(n);
                        break;
                    }
                admin::SettingsPageView* p = f.PageByCaption(page);
                ASSERT_NE(p, nullptr);
                fill(*p);
                Shot(f, name);
                EXPECT_TRUE(fe_->ClickControl(p->SaveBtn));
            });
        AddMessage(script, name + "-saved", saved);
        script.Add(
            name + "-exit", [] { return ModalAs<admin::TForm881>() != nullptr; },
            [this] { EXPECT_TRUE(fe_->ClickControl(ModalAs<admin::TForm881>()->BitBtn1)); });
    }
    void AddVariantOrder(testkit::GuiScript& script);
    void AddCourseStep(testkit::GuiScript& script, const std::string& name, int menu3);
    void AddProductionSettings(testkit::GuiScript& script);
    void AddProductionReport(testkit::GuiScript& script);
    void AddLoadingOrder(testkit::GuiScript& script);

    std::string colour_, fabric_, unit_, variant_, course_, loading_, previewed_;
    std::string variantsSaved_, placesSaved_;
    std::vector<std::string> notices_, said_;
    std::string pieceCourse_, pieceOrder_, marked_;
    int reserved_ = -1, taken_ = -1, products_ = -1, included_ = -1;
};

// Order 22 of customer 1 for one piece of article 1 whose line takes, through F11, a variant in
// the colour with 2 of the fabric a piece.
void GuiFirstDayFinishedStock::AddVariantOrder(testkit::GuiScript& script) {
    AddOrder(
        script, "12", "22", "1", "1", nullptr,
        [this](documents::TAFOtsStoki&) {
            fe_->SendKey(ui::VK_TAB, ui::ssShift); // back to the article
        },
        [this](testkit::GuiScript& s) { AddVariant(s, "16", &colour_, &fabric_); });
}

// The course window of the menu row with the order's one line: 1 confirmed, the document saved
// with its archive numbers, the window closed.
void GuiFirstDayFinishedStock::AddCourseStep(testkit::GuiScript& script, const std::string& name,
                                             int menu3) {
    const std::string today = core::DateToStr(testkit::Today());
    AddOpen(script, name + "-open", 1, 300, menu3);
    if (menu3 == 350)
        // The reservations' period: today's orders.
        script.Add(
            name + "-period", [] { return Course() != nullptr && MainIdle(); },
            [=, this] {
                auto& f = *Course();
                TypeDate(f.BDate, today);
                fe_->SendKey(ui::VK_TAB);
                TypeDate(f.EndDate, today);
                fe_->SendKey(ui::VK_TAB);
            });
    script.Add(
        name,
        [] {
            auto* f = Course();
            return f != nullptr && MainIdle() && f->MemTB && f->MemTB->RecordCount() == 1;
        },
        [=, this] {
            auto& f = *Course();
            if (menu3 == 351)
                variant_ = f.RecNum.Caption();
            Retype(f.CNFKol, "1");
            Shot(f, name);
            EXPECT_TRUE(fe_->ClickControl(f.MarkForProd_Btn));
        });
    script.Add(
        name + "-confirmed", [] { return Course() != nullptr && MainIdle(); },
        [=, this] {
            auto& f = *Course();
            (menu3 == 350 ? reserved_ : taken_) = f.TempTb.RecordCount();
            Shot(f, name + "-confirmed");
            awaitedMessages_ = &said_; // the source list reloaded after the save
            EXPECT_TRUE(fe_->ClickControl(f.SaveBtn));
        });
    AddStored(script, name + "-doc", false);
    script.Add(
        name + "-saved", [] { return Course() != nullptr && MainIdle(); },
        [=, this] {
            awaitedMessages_ = nullptr;
            auto& f = *Course();
            if (menu3 == 351)
                course_ = f.KursNom.Text();
            Shot(f, name + "-saved");
            f.Close();
        });
}

// 6/30/311: 611 added to the production accounts, materials issued from 302, products received
// on 303; then 4/337/3363: expense kind 2 on 601; then a workshop; then the report's places.
void GuiFirstDayFinishedStock::AddProductionSettings(testkit::GuiScript& script) {
    AddOpen(script, "31-open-production-settings", 6, 30, 311);
    script.Add(
        "31-production-settings", [] { return ModalAs<production::TProNasForm>() != nullptr; },
        [this] {
            auto& s = *ModalAs<production::TProNasForm>();
            Shot(s, "31-production-settings");
            EXPECT_TRUE(fe_->ClickControl(s.BtnNewOsn));
        });
    script.Add(
        "32-production-account", [] { return ModalAs<production::TSmetkaForm>() != nullptr; },
        [this] {
            auto& d = *ModalAs<production::TSmetkaForm>();
            Retype(d.SmetkaE, "611");
            Retype(d.TextE, "Основно производство");
            Shot(d, "32-production-account");
            EXPECT_TRUE(fe_->ClickControl(d.OKBtn));
        });
    AddProductionPlaces(script, "33-production-settings-typed", "303");
    script.Add("34-production-settings-saved", PastNotices(MainIdle, "34"), [] {});
    AddCard<production::TFmKart_Uk60MSM>(
        script, "35-expense-kind", 4, 337, 3363,
        [this](production::TFmKart_Uk60MSM& c) {
            Retype(c.VidRazhod, "2");
            Retype(c.MSmetka, "601");
            EXPECT_TRUE(fe_->ClickControl(c.VidRazhod));
        },
        nullptr);
    AddCard<catalogs::TFmKart_Zvena>(
        script, "36-workshop", 4, 702, 757,
        [this](catalogs::TFmKart_Zvena& c) { Retype(c.edName, "Цех"); }, &unit_);
    AddSettingsPage(
        script, "37-production-places", "Доп. настройки за производство",
        [this](admin::SettingsPageView& p) {
            const std::pair<const char*, const std::string*> fields[] = {
                {"NZvenoE1", nullptr}, {"MOLE1", nullptr},    {"NZvenoE2", &unit_},
                {"MOLE2", nullptr},    {"NZvenoE3", nullptr}, {"MOLE3", nullptr}};
            const std::string fixed[] = {"850", "1", "", "1", "300", "1"};
            int i = 0;
            for (const auto& [name, text] : fields) {
                ui::Control* c = p.Find(name);
                ASSERT_NE(c, nullptr) << name;
                if (p.Tabs() != nullptr)
                    p.Tabs()->UserSelectPage(p.TabOf(*c));
                Retype(*c, text ? *text : fixed[i]);
                ++i;
            }
        },
        &placesSaved_);
}

// 1/380/3712 of today: one piece of article 1 by the variant's recipe, its fabric as the recipe
// gives it, saved.
void GuiFirstDayFinishedStock::AddProductionReport(testkit::GuiScript& script) {
    const std::string today = core::DateToStr(testkit::Today());
    AddOpen(script, "38-open-production-report", 1, 380, 3712);
    script.Add("38-production-report",
               PastNotices([] { return Report() != nullptr && MainIdle(); }, "38"), [=, this] {
                   auto& f = *Report();
                   TypeDate(f.DataE, today);
                   Shot(f, "38-production-report");
                   EXPECT_TRUE(fe_->ClickControl(f.IzdBtn));
               });
    script.Add(
        "39-product", [] { return ModalAs<production::TOPLIzdKForm>() != nullptr; },
        [this] {
            auto& d = *ModalAs<production::TOPLIzdKForm>();
            Enter(d.NMatE, "1");
            Enter(d.NRecE, variant_);
            Retype(d.KolE, "1");
            Shot(d, "39-product");
            EXPECT_TRUE(fe_->ClickControl(d.OKBitBtn));
        });
    // The fabric's group has no expense kind: the default one, as the notice says.
    script.Add("40-material",
               PastNotices([] { return ModalAs<production::TOVloMLForm>() != nullptr; }, "40"),
               [this] {
                   auto& m = *ModalAs<production::TOVloMLForm>();
                   Shot(m, "40-material");
                   EXPECT_TRUE(fe_->ClickControl(m.OKBitBtn));
               });
    script.Add(
        "41-production-report-lines",
        PastNotices(
            [] { return Report() != nullptr && MainIdle() && !Report()->Doc.Izdelia.empty(); },
            "41"),
        [this] {
            auto& f = *Report();
            products_ = static_cast<int>(f.Doc.Izdelia.size());
            Shot(f, "41-production-report-lines");
            EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
        });
    AddStored(script, "42-production-report", false);
    script.Add("42-production-report-closed", MainIdle, [] {
        if (auto* f = Report())
            f->Close();
    });
}

custom::TVuskelNal_Frm* Stock() {
    return Child<custom::TVuskelNal_Frm>();
}

// 3/312/701: the delivery customer typed loads the stock, the piece marked and included, the
// loading order posted and its print previewed by its number.
void GuiFirstDayFinishedStock::AddLoadingOrder(testkit::GuiScript& script) {
    AddOpen(script, "43-open-stock", 3, 312, 701);
    script.Add(
        "44-stock", [] { return Stock() != nullptr && MainIdle(); },
        [this] {
            auto& f = *Stock();
            EXPECT_EQ(f.Sklad.Text(), "300");
            Retype(f.DeliveryCust, "1");
            Shot(f, "44-stock");
            fe_->SendKey(ui::VK_TAB);
        });
    script.Add(
        "45-stock-loaded",
        [] { return Stock() != nullptr && MainIdle() && Stock()->NalTb.RecordCount() == 1; },
        [this] {
            auto& f = *Stock();
            pieceCourse_ = f.NalTb.FieldByName("KursNom").AsString();
            pieceOrder_ = f.NalTb.FieldByName("KursZNum").AsString();
            Shot(f, "45-stock-loaded");
            EXPECT_TRUE(fe_->ClickGridCell(f.DBGrid, 0, 0));
            f.MarkOrderItem.Click(); // "Маркирай цялата заявка" of the row's context menu
        });
    script.Add(
        "46-piece-marked",
        [] {
            auto* f = Stock();
            return f != nullptr && MainIdle() && f->NalTb.FieldByName("ScanFl").AsInteger() == 1;
        },
        [this] {
            auto& f = *Stock();
            marked_ = f.MRows.Text();
            Shot(f, "46-piece-marked");
            EXPECT_TRUE(fe_->ClickControl(f.IncludeBtn));
        });
    script.Add(
        "47-piece-included",
        [] { return Stock() != nullptr && MainIdle() && Stock()->SaveTB.RecordCount() == 1; },
        [this] {
            auto& f = *Stock();
            included_ = f.SaveTB.RecordCount();
            Shot(f, "47-piece-included");
            EXPECT_TRUE(fe_->ClickControl(f.SaveBtn));
        });
    AddStored(script, "48-loading-order", false);
    script.Add(
        "49-loading-order-saved",
        [] {
            auto* f = Stock();
            return f != nullptr && MainIdle() && !core::Trim(f->TovNom.Text()).empty();
        },
        [this] {
            auto& f = *Stock();
            loading_ = f.TovNom.Text();
            Shot(f, "49-loading-order-saved");
            EXPECT_TRUE(fe_->ClickControl(f.TovNom));
            if (!f.TovNom.Focused())
                f.TovNom.SetFocus();
            fe_->SendKey(ui::VK_RETURN); // the loading order of that number printed
        });
    script.Add(
        "50-loading-order-preview", [] { return ModalAs<reporting::TPreview_form>() != nullptr; },
        [this] {
            auto& p = *ModalAs<reporting::TPreview_form>();
            previewed_ = p.Caption();
            Shot(p, "50-loading-order-preview");
            EXPECT_TRUE(fe_->ClickControl(p.CloseBTN));
        });
}

TEST_F(GuiFirstDayFinishedStock, APieceProducedIsLoadedAndPrinted) {
    ::setenv("PELVA_ADMIN_PASSWORD", kPassword, 1);
    testkit::GuiScript script;
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    script.Add(
        "login", [] { return Logo() != nullptr; }, [&] { TypeLogin(*Logo(), kPassword, "local"); });
    AddWarehouse(script, "02-warehouse-300", "300", "Готова продукция");
    AddCard<catalogs::TFmKart>(
        script, "04-colour", 4, 702, 758,
        [this](catalogs::TFmKart& c) { Retype(*c.FindControlAs<ui::Edit>("edName"), "Син"); },
        &colour_);
    AddCard<catalogs::TFmKart_Mat>(
        script, "05-fabric", 4, 702, 755,
        [this](catalogs::TFmKart_Mat& c) {
            Retype(c.edName, "Дамаска синя");
            Retype(c.edGr, "8");
            Retype(c.edSmetka, "302");
        },
        &fabric_);
    AddWarehouse(script, "06-warehouse-800", "800", "Дамаски");
    AddWarehouse(script, "07-warehouse-850", "850", "Резервирани дамаски");
    AddSettingsPage(
        script, "03-variants", "Специални настройки производство",
        [this](admin::SettingsPageView& p) {
            ui::Control* box = p.Find("NED344_Vuskel");
            ASSERT_NE(box, nullptr);
            if (p.Tabs() != nullptr)
                p.Tabs()->UserSelectPage(p.TabOf(*box));
            EXPECT_TRUE(fe_->ClickControl(*box));
        },
        &variantsSaved_);
    const std::string supplier = "1";
    AddPurchase(script, "08", yesterday, "0000000100", supplier, fabric_, "10", "200", "40", true,
                "800");
    AddVariantOrder(script);
    AddCourseStep(script, "25-reserve", 350);
    AddCourseStep(script, "28-course", 351);
    AddProductionSettings(script);
    AddProductionReport(script);
    AddLoadingOrder(script);
    script.Add("51-main", MainIdle, [this] {
        if (auto* f = Stock())
            f->Close();
        EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2));
    });

    RunWholeScript(script, 6000);
    EXPECT_FALSE(colour_.empty());
    EXPECT_FALSE(fabric_.empty());
    EXPECT_EQ(variant_.size(), 6u) << variant_;
    EXPECT_EQ(reserved_, 1);
    EXPECT_EQ(taken_, 1);
    EXPECT_FALSE(course_.empty());
    EXPECT_EQ(products_, 1);
    // The piece in the stock with its course and order, loaded and printed.
    EXPECT_EQ(pieceCourse_ + "/" + pieceOrder_, course_ + "/22");
    EXPECT_EQ(marked_, "1");
    EXPECT_EQ(included_, 1);
    EXPECT_FALSE(loading_.empty());
    EXPECT_FALSE(previewed_.empty());
    EXPECT_EQ(variantsSaved_, "Настройките \"Специални настройки производство\"  са записани!");
    EXPECT_NE(placesSaved_.find("са записани"), std::string::npos) << placesSaved_;
    // The fabric's group took the default expense kind, as the report said.
    EXPECT_EQ(notices_, std::vector<std::string>{"Не същестува вид разход за група материали N 8 "
                                                 "по подразбиране - 2 вид разход!"});
    // The reservation's source list reloaded empty: the order is reserved.
    EXPECT_EQ(said_, std::vector<std::string>{"Няма  данни за справката!"});
}

} // namespace gui_first_day_finished_stock_test
} // namespace app
