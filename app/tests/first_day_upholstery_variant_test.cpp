// The upholstery variant on a fresh installation, on both roads: "Настройка Вускел" ticked on the
// special production page of the system settings (4/802/881), a colour entered in 4/702/758 and a
// fabric (group 8) in 4/702/755, then an order 610 of the seed's customer 1 for article 1 whose
// line opens "Избор на дамаски " with F11 in the article field; the variant saved there is one 333,
// numbered by the order's day, and the order keeps it on its line. The fabric bought into
// warehouse 800 (1/704/725, the warehouses entered in 4/702/756) is then reserved for the order
// by 1/300/350 through the variant's needs. The firm is what the first start seeds; every row the
// path needs is entered through its window.
#include <gtest/gtest.h>

#include <string>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmOrders.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/WarehouseEntry.h"
#include "catalogs/TFmKart.h"
#include "common/ReportSteps.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Keys.h"
#include "testing/PickLists.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_upholstery_variant_test {

class FirstDayUpholsteryVariant : public DemoFirmOrders {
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
    double Stock(const std::string& path) {
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountStockAtDate(path, qty, value, testkit::Today(), price);
        return qty;
    }
    common::ReportStepHooks steps_;
};

TEST_P(FirstDayUpholsteryVariant, F11OnTheOrderLineSavesTheVariantAndTheLineKeepsIt) {
    // A day of the open year whose month and day are past 9, as the variant's number writes them.
    driver_.Clock().Set(core::EncodeDateTime(2019, 11, 15, 12, 0, 0, 0));
    today_ = "15.11.2019";
    TurnVariantsOn();
    ASSERT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 390 AND Nomer = "
                    "3912 AND VidNastr = 122")
                  .AsString(),
              "True")
        << Shown();
    const std::string colour = NewCard(758, "Картотека - Цветове", "Син");
    const std::string fabric = NewCard(755, "Картотека материали и стоки", "Дамаска синя", "8");
    ASSERT_FALSE(colour.empty()) << Shown();
    ASSERT_FALSE(fabric.empty()) << Shown();

    const Variant v = EnterVariantOrder("21", "1", colour, fabric, 2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(v.product, "1");
    EXPECT_EQ(v.caption, "Избор на дамаски ");
    EXPECT_EQ(v.fabrics, std::vector<std::string>{fabric});
    // The variant is numbered by the order's day: its year's last digit, its month and day as
    // one character each (10 and on as "A", "B", ...), then the first counter of the day.
    const std::string variant = "9BF001";
    EXPECT_EQ(Value("SELECT Data FROM DBSys.F_Zaiavki WHERE NDoc = '21'").AsString().substr(0, 10),
              "2019-11-15");
    EXPECT_EQ(Value("SELECT group_concat(ReceptaID) FROM DBProd.Recepti WHERE IzdelieID = '1' "
                    "AND LENGTH(ReceptaID) = 6")
                  .AsString(),
              variant);
    EXPECT_EQ(Value("SELECT NeedId || ' ' || Need_KolBrutto FROM DBProd.RECNEEDS WHERE "
                    "IzdelieID = '1' AND ReceptaID = ?",
                    {variant})
                  .AsString(),
              fabric + " 2.0");
    EXPECT_EQ(Value("SELECT (SELECT count(*) FROM DBSysA.Sys_Vd_A WHERE Ned = 333) + (SELECT "
                    "count(*) FROM DBSysD.Sys_Vd_D WHERE Ned = 333)")
                  .AsLargeInt(),
              1);
    // The order keeps the variant on its line.
    EXPECT_EQ(Value("SELECT Perfo FROM DBSys.ZaiaveniKol WHERE NDoc = '21'").AsString(), variant)
        << Shown();
}

TEST_P(FirstDayUpholsteryVariant, TheVariantsFabricBoughtIsReservedForTheOrder) {
    TurnVariantsOn();
    const std::string colour = NewCard(758, "Картотека - Цветове", "Син");
    const std::string fabric =
        NewCard(755, "Картотека материали и стоки", "Дамаска синя", "8", "302");
    ASSERT_FALSE(fabric.empty()) << Shown();
    // The fabrics' store and the reserved fabrics' store of the reservation.
    EnterWarehouse(driver_, "800", "Дамаски");
    EnterWarehouse(driver_, "850", "Резервирани дамаски");
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", fabric, "10", "200", "40", true, "800");
    ASSERT_FALSE(HasFatalFailure());
    const std::string stock = "302/800/" + fabric;
    ASSERT_DOUBLE_EQ(Stock(stock), 10) << Shown();
    const Variant v = EnterVariantOrder("22", "3", colour, fabric, 2);
    ASSERT_FALSE(HasFatalFailure());
    const std::string variant =
        Value("SELECT Perfo FROM DBSys.ZaiaveniKol WHERE NDoc = '22'").AsString();
    ASSERT_EQ(variant.size(), 6u) << Shown();

    OpenFeature(1, 300, 350, "350. Резервиране на дамаски за заявки");
    auto* f = Child<custom::TVuskelSpr_Frm>();
    ASSERT_NE(f, nullptr);
    driver_.SetText(f->BDate, today_);
    driver_.SetText(f->EndDate, today_);
    ASSERT_TRUE(f->BDateExit()) << Shown();
    ASSERT_EQ(f->MemTB->RecordCount(), 1) << Shown();
    EXPECT_EQ(f->MemTB->FieldByName("Perfo").AsString(), variant);
    // The needs of the whole line: 2 of the fabric a piece against the 10 bought.
    EXPECT_EQ(f->RecNum.Caption(), variant);
    ASSERT_EQ(f->MT_Damas.RecordCount(), 1) << Shown();
    EXPECT_EQ(f->MT_Damas.FieldByName("NEEDID").AsString(), fabric);
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("obKol").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("Nalkol").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("difkol").AsFloat(), 4);
    driver_.SetText(f->CNFKol, "3");
    driver_.Click(f->MarkForProd_Btn);
    ASSERT_EQ(f->TempTb.RecordCount(), 1) << Shown();
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    ASSERT_TRUE(f->SaveBtnClick()) << Shown();
    EXPECT_EQ(Value("SELECT ZNum || '/' || MatId || '/' || RecID || '/' || ZKol FROM "
                    "DBProd.PROD_RESERVE")
                  .AsString(),
              "22/1/" + variant + "/3.0");
    // The reserved fabric moved from the fabrics' store.
    EXPECT_DOUBLE_EQ(Stock(stock), 4);
    EXPECT_DOUBLE_EQ(Stock("302/850/" + fabric), 6);
    f->Close();
}

PELVA_BOTH_MODES(FirstDayUpholsteryVariant);

} // namespace first_day_upholstery_variant_test
} // namespace app
