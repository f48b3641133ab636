// The demo firm's day of the upholstery maker: "Настройка Вускел" ticked on the special
// production page of the system settings (4/802/881), cards entered through their catalogue
// windows and an order 610 whose line takes an upholstery variant through F11.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmOrders.h"
#include "catalogs/TFmKart.h"
#include "common/ReportSteps.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "ledger/BalancesAtDate.h"
#include "platform/ui/Keys.h"
#include "testing/PickLists.h"
#include "testing/day/TestDay.h"

namespace app {

class UpholsteryOrders : public DemoFirmOrders {
protected:
    void SetUp() override {
        DemoFirmOrders::SetUp();
        steps_ = common::GetReportStepHooks();
        InstallShellServices(); // the account's levels asked in the purchase
    }
    void TearDown() override {
        common::SetReportStepHooks(steps_);
        DemoFirmOrders::TearDown();
    }
    void TurnVariantsOn() {
        driver_.OnModal("Form881", [this](ui::Form& form) {
            auto& f = static_cast<admin::TForm881&>(form);
            const std::string page = "Специални настройки производство";
            f.ASelectPage(f.AFindPage(page));
            admin::SettingsPageView* p = f.PageByCaption(page);
            ASSERT_NE(p, nullptr);
            ui::Control* box = p->Find("NED344_Vuskel");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Caption(), "Настройка Вускел");
            driver_.Click(*box);
            driver_.OnModal("MessageForm", driver_.PressButton("OK")); // "... са записани!"
            driver_.Click(p->SaveBtn);
            form.ForgetTypedWork();
            form.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 802, 881, "Настройка на системата");
    }
    // A new card of the catalogue behind menu 4/702/`menu3` with its name (and group and stock
    // account); its code.
    std::string NewCard(int menu3, const std::string& caption, const std::string& name,
                        const std::string& group = "", const std::string& account = "") {
        std::string code;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            auto* edit = card.FindControlAs<ui::Edit>("edName");
            ASSERT_NE(edit, nullptr);
            driver_.SetText(*edit, name);
            if (!group.empty())
                driver_.SetText(*card.FindControlAs<ui::Edit>("edGr"), group);
            if (!account.empty())
                driver_.SetText(*card.FindControlAs<ui::Edit>("edSmetka"), account);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, menu3, caption);
        return code;
    }
    struct Variant {
        std::string product, caption;
        std::vector<std::string> fabrics; // offered in the fabric's pick list
    };
    // Order `number` of `qty` of article 1 whose line takes, through F11, a variant in the colour
    // with `perPiece` of the fabric a piece.
    Variant EnterVariantOrder(const std::string& number, const std::string& qty,
                              const std::string& colour, const std::string& fabric,
                              double perPiece) {
        Variant v;
        driver_.OnModal("VuskelRec_Frm", [&](ui::Form& form) {
            auto& d = dynamic_cast<custom::TVuskelRec_Frm&>(form);
            v.product = d.MatID.Text();
            v.caption = d.Caption();
            // Leaving the main colour asks whether a changed colour makes a new variant.
            driver_.Focus(d.RColor);
            driver_.SetText(d.RColor, colour);
            driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
            driver_.Focus(d.ZDColor);
            driver_.SetText(d.ZDColor, colour);
            driver_.Focus(d.NrPilow);
            EXPECT_EQ(d.CLRName.Caption(), "Син");
            EXPECT_EQ(d.ZDColorName.Caption(), "Син");
            testkit::AnswerPickList(driver_, "Id", v.fabrics, data::Value(fabric));
            d.NewRow();
            d.MemTB.FieldByName("Kol").SetAsFloat(perPiece);
            EXPECT_TRUE(d.PostRow()) << Shown();
            driver_.Click(d.SaveBtn);
        });
        EnterOrder(number, qty, "1", [this](documents::TAFOtsStoki& d) {
            driver_.Focus(d.edMat);
            driver_.PressKey(ui::VK_F11)(d);
        });
        return v;
    }
    // 1/300/350 opened from the dispatcher with today's orders loaded; null when it did not open.
    custom::TVuskelSpr_Frm* OpenTodaysReservations() {
        OpenFeature(1, 300, 350, "350. Резервиране на дамаски за заявки");
        auto* f = Child<custom::TVuskelSpr_Frm>();
        if (f == nullptr)
            return nullptr;
        driver_.SetText(f->BDate, today_);
        driver_.SetText(f->EndDate, today_);
        EXPECT_TRUE(f->BDateExit()) << Shown();
        return f;
    }
    // `qty` of the course window's line confirmed into its document, which is saved with its
    // archive numbers taken and no print; false when the line or the save was refused.
    bool ConfirmAndSave(custom::TVuskelSpr_Frm& f, const std::string& qty) {
        driver_.SetText(f.CNFKol, qty);
        driver_.Click(f.MarkForProd_Btn);
        if (f.TempTb.RecordCount() != 1)
            return false;
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        return f.SaveBtnClick();
    }
    double Stock(const std::string& path) {
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountStockAtDate(path, qty, value, testkit::Today(), price);
        return qty;
    }
    common::ReportStepHooks steps_;
};

} // namespace app
