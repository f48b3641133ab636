// A warehouse entered in its card file (4/702/756) as a clerk enters it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "catalogs/TFmKart_Skld.h"
#include "platform/ui/TestDriver.h"

namespace app {

// Warehouse `code` named `name`, kept by the seed's person 1.
inline void EnterWarehouse(ui::TestDriver& driver, const std::string& code,
                           const std::string& name) {
    driver.OnModal("*", [&driver, code, name](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKart_Skld&>(f);
        driver.Click(card.btnNew);
        driver.SetText(card.Num, code);
        driver.SetText(card.DBEdit2, name);
        driver.SetText(card.IdMol, "1");
        driver.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0) << code;
        driver.Click(card.btnExit);
        if (!f.CheckModalEnd())
            f.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 702, 756, "Картотека - Складове");
}

} // namespace app
