// The fresh installation's shop, entered through the windows only, on both roads: a markup and a
// liabilities account opened in the chart (4/802/804), the shop's accounts saved on the settings
// page "Магазин" (4/802/881) with the seed's 3042, 4532 and 702, a source code (6/67/676), a
// shop (4/702/756) and the delivery (1/706/306) of the seed's material 1 from warehouse 1.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TFormnom.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/PurchaseEntry.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "ledger/reports/registers/TForm804a.h"
#include "platform/ui/Application.h"
#include "shop/TMag_DostForm.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/TMag_OTCForm.h"
#include "shop/TMag_PremRed.h"
#include "testing/AfterSaveAnswers.h"

namespace app {

class ShopFirstDay : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        steps_ = common::GetReportStepHooks();
        InstallShellServices(); // as the program's start does
    }
    void TearDown() override {
        common::SetReportStepHooks(steps_);
        common::SetPostingAccountDialog(nullptr);
        DemoFirmDay::TearDown();
    }
    void NewAccount(const std::string& account, const std::string& name) {
        driver_.OnModal("Form804a", [&](ui::Form& f) {
            auto& chart = dynamic_cast<ledger::TForm804a&>(f);
            driver_.Click(chart.sbnew);
            driver_.SetText(chart.DBSm, account);
            driver_.SetText(chart.Smtext, name);
            driver_.Click(chart.btnRec);
            driver_.Click(chart.BitBtn2); // "Изход"
        });
        OpenFeature(4, 802, 804, "Сметкоплан");
    }
    void SaveShopAccounts() {
        driver_.OnModal("MessageForm", driver_.PressButton("OK")); // Saved
        driver_.OnModal("Form881", [this](ui::Form& form) {
            auto& f = static_cast<admin::TForm881&>(form);
            f.ASelectPage(f.AFindPage("Магазин"));
            admin::SettingsPageView& page = *f.PageByCaption("Магазин");
            for (auto [edit, account] :
                 {std::pair{"MagSm", "3042"}, std::pair{"NadSm", "378"}, std::pair{"DDSSm", "4532"},
                  std::pair{"ZadSm", "409"}, std::pair{"PrihodiSm", "702"}})
                driver_.SetText(*page.Find(edit), account);
            static_cast<ui::ComboBox&>(*page.Find("MagSmVid")).SetItemIndex(0); // shop, goods
            driver_.Click(page.SaveBtn);
            form.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 802, 881, "Настройка на системата");
    }
    // A source code of 6/67/676: 1 a warehouse, 2 another shop.
    void NewSourceCode(const std::string& id = "1", const std::string& text = "От склад") {
        driver_.OnModal("Formnom", [id, text](ui::Form& f) {
            auto& rows = static_cast<TFormnom&>(f).tbNom;
            rows.Append();
            rows.FieldByName("Id").SetAsString(id);
            rows.FieldByName("Text_Text").SetAsString(text);
            rows.Post();
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(6, 67, 676, "Код на приход в магазина");
    }
    // A shop entered in 4/702/756 with MOL 1; its code.
    std::string NewShop(const std::string& name = "Магазин Център") {
        std::string code;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_Skld&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            driver_.SetText(card.DBEdit2, name);
            driver_.SetText(card.IdMol, "1");
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, 756, "Картотека - Складове");
        return code;
    }
    // Five pieces of material 1 from warehouse 1 (MOL 1) into the shop: warehouse 50.00, markup
    // 10.00, VAT 12.00, sale 72.00; with source "2" from the shop `from` instead.
    void Deliver(const std::string& shopCode, const std::string& source = "1",
                 const std::string& from = "1") {
        OpenFeature(1, 706, 306, "Доставка в магазин");
        auto* f = Opened<shop::TMag_DostForm>();
        ASSERT_NE(f, nullptr) << Shown();
        f->MaskEdit2.SetText(today_);
        f->MaskEdit2Exit();
        f->MaskEdit1.SetText(today_);
        f->MaskEdit1Exit();
        f->Edit5.SetText(source);
        f->Edit5Exit();
        for (auto [edit, code] :
             {std::pair{&f->Edit3, from}, std::pair{&f->Edit1, std::string("1")},
              std::pair{&f->Edit8, shopCode}, std::pair{&f->Edit10, std::string("1")}}) {
            edit->SetText(code);
            edit->OnExit(*edit);
        }
        driver_.OnModal("Mag_DostFormRed", [this, from](ui::Form& form) {
            auto& d = static_cast<shop::TMag_DostFormRed&>(form);
            d.Edit1.SetText("1");
            AnswerAccountLevels(driver_, {from, "1"}); // 304 by warehouse and material
            d.Edit1Exit();
            d.Edit2.SetText("5");
            d.Edit2Exit();
            d.Edit3.SetText("50");
            d.Edit3Exit();
            d.Edit9.SetText("10");
            d.Edit9Exit();
            driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // above the stock
            d.BitBtn1Click();
        });
        f->BitBtn3Click();
        testkit::AnswerAfterSave(driver_);
        f->BitBtn1Click();
        Close();
    }

    // The delivery of the first day: five pieces of material 1 in the shop at 72.00 for sale,
    // markup 10.00 and VAT 12.00; the shop's code.
    std::string ShopWithGoods() {
        NewAccount("378", "Търговска надценка");
        NewAccount("409", "Задължения на магазина");
        SaveShopAccounts();
        NewSourceCode();
        const std::string shopCode = NewShop();
        EXPECT_FALSE(shopCode.empty()) << Shown();
        Deliver(shopCode);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.MMagazin").AsLargeInt(), 1) << Shown();
        return shopCode;
    }
    // The sales report (1/706/307) of two pieces at 14.40 handed in as 28.80 cash by MOL 1.
    void ReportSale(const std::string& shopCode) {
        OpenFeature(1, 706, 307, "Отчет на магазин");
        auto* report = Opened<shop::TMag_OTCForm>();
        ASSERT_NE(report, nullptr) << Shown();
        Dates(*report, today_);
        Leave(report->Edit8, shopCode);
        Leave(report->Edit10, "1");
        Leave(report->Edit1, "1");
        Leave(report->Edit5, "28.80");
        driver_.OnModal("Mag_OTCRed", [](ui::Form& form) {
            auto& d = static_cast<shop::TMag_PremRed&>(form);
            d.Edit1.SetText("1"); // the revenue account 702 has no levels to ask
            d.Edit1Exit();
            d.Edit2.SetText("2");
            d.Edit2Exit();
            EXPECT_EQ(d.Edit7.Text(), "28.80");
            EXPECT_EQ(d.Edit6.Text(), "4.80");
            EXPECT_EQ(d.Edit4.Text(), "4.00");
            d.BitBtn1Click();
        });
        report->BitBtn3Click();
        testkit::AnswerAfterSave(driver_);
        report->BitBtn1Click();
        Close();
    }
    static void Leave(ui::Edit& edit, const std::string& text) {
        edit.SetText(text);
        edit.OnExit(edit);
    }
    static void Dates(shop::ShopDocumentFrame& f, const std::string& day) {
        f.MaskEdit2.SetText(day);
        f.MaskEdit2Exit();
        f.MaskEdit1.SetText(day);
        f.MaskEdit1Exit();
    }
    void Close() {
        for (ui::Form* w : ui::App().MDIChildren())
            w->Release();
        driver_.ProcessMessages();
    }
    double Sum(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return Value(sql, params).AsFloat();
    }

    common::ReportStepHooks steps_;
};

} // namespace app
