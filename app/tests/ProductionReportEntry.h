// The production of a firm's first day through its windows: the accounts of main production
// (6/30/311), the intermediate account of the default expense kind (4/337/3363), a workshop
// (4/702/757), the report's warehouses on the system settings' production page (4/802/881) and a
// production report of finished products (1/380/3712) with one product line.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "app/FeatureDispatch.h"
#include "catalogs/CodeListCards.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "production/costs/TFmKart_Uk60MSM.h"
#include "production/costs/TProNasForm.h"
#include "production/costs/TSmetkaForm.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "production/papers/TOVloMLForm.h"

namespace app {

// The accounts of main production typed into 6/30/311: 611 added to the list of production
// accounts, the issue and receipt accounts chosen over the card's (materials issued from 302,
// products received on `receipt`), the production and the work-in-progress accounts 611.
inline void TypeProductionSettings(ui::TestDriver& driver, const std::string& receipt) {
    driver.OnModal("*", [&driver, receipt](ui::Form& f) {
        auto& s = dynamic_cast<production::TProNasForm&>(f);
        driver.OnModal("TSmetkaForm", [&driver](ui::Form& a) {
            auto& d = dynamic_cast<production::TSmetkaForm&>(a);
            driver.SetText(d.SmetkaE, "611");
            driver.SetText(d.TextE, "Основно производство");
            driver.Click(d.OKBtn);
        });
        driver.Click(s.BtnNewOsn);
        s.RGIzp.SetItemIndex(1);
        s.RadioGroupClick(s.RGIzp);
        driver.SetText(s.EdIzp, "302");
        driver.SetText(s.EdPro, "611");
        s.RGZapr.SetItemIndex(1);
        s.RadioGroupClick(s.RGZapr);
        driver.SetText(s.EdZapr, receipt);
        driver.SetText(s.EdNP, "611");
        driver.Click(s.BtnZapis);
        if (!f.CheckModalEnd())
            f.SetModalResult(ui::mrCancel);
    });
    OpenFeature(6, 30, 311, "Настройка на модул Производство");
}

// The intermediate account of expense kind 2 (the default of a group without its kind)
// entered in its card file (4/337/3363; the seed has none).
inline void TypeExpenseKindAccount(ui::TestDriver& driver) {
    driver.OnModal("*", [&driver](ui::Form& f) {
        auto& card = dynamic_cast<production::TFmKart_Uk60MSM&>(f);
        driver.Click(card.btnNew);
        driver.SetText(card.VidRazhod, "2");
        driver.Focus(card.MSmetka);
        driver.SetText(card.MSmetka, "601");
        driver.Focus(card.VidRazhod);
        driver.Click(card.btnOK);
        if (!f.CheckModalEnd())
            f.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 337, 3363, "Сметки по видове разходи");
}

// A workshop entered in its card file (4/702/757); its number.
inline std::string EnterWorkshop(ui::TestDriver& driver) {
    std::string unit;
    driver.OnModal("*", [&driver, &unit](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKart_Zvena&>(f);
        driver.Click(card.btnNew);
        unit = card.Num.Text();
        driver.SetText(card.edName, "Цех");
        driver.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0);
        driver.Click(card.btnExit);
        if (!f.CheckModalEnd())
            f.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 702, 757, "Картотека - Звена");
    return unit;
}

// The report's warehouses and workshop with the seed's person 1 on "Доп. настройки за
// производство": the materials taken from `materials`, made in `unit`, received into `products`.
inline void SetProductionPlaces(ui::TestDriver& driver, const std::string& materials,
                                const std::string& unit, const std::string& products) {
    driver.OnModal("Form881", [&](ui::Form& form) {
        auto& f = static_cast<admin::TForm881&>(form);
        const std::string page = "Доп. настройки за производство";
        f.ASelectPage(f.AFindPage(page));
        admin::SettingsPageView* p = f.PageByCaption(page);
        ASSERT_NE(p, nullptr);
        const std::pair<const char*, std::string> fields[] = {
            {"NZvenoE1", materials}, {"MOLE1", "1"},         {"NZvenoE2", unit},
            {"MOLE2", "1"},          {"NZvenoE3", products}, {"MOLE3", "1"}};
        for (const auto& [name, text] : fields) {
            ui::Control* c = p->Find(name);
            ASSERT_NE(c, nullptr) << name;
            driver.SetText(*c, text);
        }
        EXPECT_TRUE(p->Save());
        form.ForgetTypedWork();
        form.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 802, 881, "Настройка на системата");
}

// The report 3712 of `day` opened from its menu row with the places of the settings, `qty` of
// the product by its recipe in one line, its one material (of a group without an expense kind)
// as the recipe gives it, saved.
inline void SaveProductionReport(ui::TestDriver& driver, const std::string& day,
                                 const std::string& product, const std::string& recipe,
                                 const std::string& qty) {
    const auto shown = [&driver] {
        std::string all;
        for (const auto& m : driver.Messages())
            all += m.Text + "\n";
        return all;
    };
    OpenFeature(1, 380, 3712, "Отчет за производство на готова продукция");
    production::TOPLForm* f = nullptr;
    for (ui::Form* w : ui::App().MDIChildren())
        if (auto* r = dynamic_cast<production::TOPLForm*>(w))
            f = r;
    for (int i = 0; f == nullptr && i < ui::App().ComponentCount(); ++i)
        f = dynamic_cast<production::TOPLForm*>(ui::App().Components(i));
    ASSERT_NE(f, nullptr);
    driver.SetText(f->DataE, day);
    driver.Focus(f->IzdBtn);
    driver.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<production::TOPLIzdKForm&>(form);
        driver.SetText(d.NMatE, product);
        driver.SetText(d.NRecE, recipe);
        driver.SetText(d.KolE, qty);
        // The material's group has no expense kind: the default one, as the message says.
        driver.OnModal("MessageForm", driver.PressButton("OK"));
        driver.OnModal("OVloMLForm", [&driver](ui::Form& m) {
            driver.Click(dynamic_cast<production::TOVloMLForm&>(m).OKBitBtn);
        });
        driver.Click(d.OKBitBtn);
    });
    driver.Click(f->IzdBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u) << shown();
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(f->OkBtn);
    driver.ProcessMessages();
}

} // namespace app
