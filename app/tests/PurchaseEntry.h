// A purchase invoice entered in the 725 window as a clerk enters it: the header, one goods line
// into a warehouse through its dialog (the stock account's levels answered), the archive numbers
// confirmed and no print.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "purchases/TDostForm.h"
#include "purchases/TStokForm.h"
#include "reporting/TFormAccount.h"

namespace app {

// The levels of the account asked for next; a level the line already gives is hidden and kept.
inline void AnswerAccountLevels(ui::TestDriver& driver, const std::vector<std::string>& levels) {
    driver.OnModal("FormAccount", [&driver, levels](ui::Form& f) {
        auto& d = dynamic_cast<reporting::TFormAccount&>(f);
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (d.Zip(static_cast<int>(i) + 1).Visible())
                driver.SetText(d.Zip(static_cast<int>(i) + 1), levels[i]);
        driver.Click(d.BitBtn1);
    });
}

// The shown purchase window, the last opened.
inline purchases::TDostForm* OpenedPurchase() {
    purchases::TDostForm* found = nullptr;
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<purchases::TDostForm*>(f); t != nullptr && f->Visible())
            found = t;
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* t = dynamic_cast<purchases::TDostForm*>(ui::App().Components(i));
            t != nullptr && t->Visible())
            found = t;
    return found;
}

// A purchase invoice (1/704/725) of the supplier, numbered `number`, dated `day`: `quantity` of
// the article into the warehouse (1 unless named) for `value` and `vat`, saved without printing;
// a material through the materials' button. `shown` names the messages for a failure.
inline void EnterPurchase(ui::TestDriver& driver, const std::string& day,
                          const std::string& supplier, const std::string& number,
                          const std::string& article, const std::string& quantity,
                          const std::string& value, const std::string& vat, bool material = false,
                          const std::string& warehouse = "1") {
    const auto shown = [&driver] {
        std::string all;
        for (const auto& m : driver.Messages())
            all += m.Text + "\n";
        return all;
    };
    OpenFeature(1, 704, 725, "Фактура покупки");
    auto* f = OpenedPurchase();
    ASSERT_NE(f, nullptr) << shown();
    driver.SetText(f->SchDataE, day);
    driver.Focus(f->VidDocE); // the date shows the VAT regime
    driver.SetText(f->DDSRejimEd, "1");
    driver.SetText(f->VidDocE, "1");
    driver.SetText(f->NDocE, number);
    driver.SetText(f->DataDocE, day);
    driver.SetText(f->VidPL, "1");
    driver.SetText(f->SrokPlE, day);
    driver.SetText(f->NIzpE, supplier);
    driver.Focus(f->KodPridE);
    driver.SetText(f->KodPridE, "1");
    driver.Focus(f->StojnE);
    driver.OnModal("StokForm", [&driver, article, quantity, value, warehouse](ui::Form& d) {
        auto& line = dynamic_cast<purchases::TStokForm&>(d);
        driver.SetText(line.NSkladE, warehouse);
        driver.Focus(line.NMatE);
        driver.SetText(line.NMatE, article);
        // The stock account's levels: the warehouse and the article.
        AnswerAccountLevels(driver, {warehouse, article});
        driver.Focus(line.KolE);
        driver.SetText(line.KolE, quantity);
        driver.Focus(line.StojnE);
        driver.SetText(line.StojnE, value);
        driver.Focus(line.DanOsn);
        line.OKBitBtnClick();
    });
    driver.OnModal("StokForm", driver.PressKey(ui::VK_ESCAPE));
    driver.Click(material ? static_cast<ui::Control&>(f->MatBtn) : f->StokaB);
    ASSERT_EQ(f->Rows.Count(), 1) << shown();
    driver.SetText(f->StojnE, value);
    driver.SetText(f->DDSE, vat);
    driver.Focus(f->RedSG);
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    driver.Click(f->OkBtn);
    ASSERT_EQ(driver.PendingAnswers(), 0) << shown();
    driver.ProcessMessages();
    if (auto* left = OpenedPurchase()) // the next invoice, opened after a save
        left->Close();
    driver.ProcessMessages();
}

} // namespace app
